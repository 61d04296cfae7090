#include "game/result_banner.h"

#include "platform/fonts.h"

#include <QPainter>

#include <algorithm>

namespace vorpex {

namespace {
// Draws the picture over the area with its corners as they are and its edges and middle
// stretched, so that a small bevelled panel picture frames a larger area evenly.
void drawFramed(QPainter &painter, const QRect &area, const QImage &picture, int border)
{
    const qreal ratio = picture.devicePixelRatio();
    const int w = int(picture.width() / ratio);
    const int h = int(picture.height() / ratio);
    const int b = std::min({border, w / 2, h / 2, area.width() / 2, area.height() / 2});
    const int xs[] = {0, b, w - b, w};
    const int ys[] = {0, b, h - b, h};
    const int xd[] = {area.left(), area.left() + b, area.right() + 1 - b, area.right() + 1};
    const int yd[] = {area.top(), area.top() + b, area.bottom() + 1 - b, area.bottom() + 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF source(xs[column] * ratio, ys[row] * ratio,
                                (xs[column + 1] - xs[column]) * ratio,
                                (ys[row + 1] - ys[row]) * ratio);
            const QRectF target(xd[column], yd[row], xd[column + 1] - xd[column],
                                yd[row + 1] - yd[row]);
            if (!source.isEmpty() && !target.isEmpty())
                painter.drawImage(target, picture, source);
        }
    }
}
} // namespace

ResultBanner::ResultBanner(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lResult"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(designFont(11, true));
    hide();
}

void ResultBanner::showResult(const QString &title, const QString &line)
{
    m_title = title;
    m_line = line;
    // What a screen reader reads; the painting lays the two lines out itself.
    setText(title + u'\n' + line);
    setAccessibleName(title + QStringLiteral(". ") + line);
    show();
    raise();
    update();
}

void ResultBanner::setLook(const QImage &picture, const QColor &text)
{
    m_picture = picture;
    QPalette look = palette();
    look.setColor(QPalette::WindowText, text);
    setPalette(look);
    update();
}

void ResultBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_picture.isNull())
        painter.fillRect(rect(), palette().color(QPalette::Window));
    else
        drawFramed(painter, rect(), m_picture, kBorder);

    const QRect inside = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    QFont titleFont = font();
    titleFont.setPixelSize(font().pixelSize() + 5);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics lineMetrics(font());
    const QRect lineBox = lineMetrics.boundingRect(inside, Qt::AlignHCenter | Qt::TextWordWrap,
                                                   m_line);
    // Both lines as one block, centred in the banner.
    const int block = titleMetrics.height() + 2 + lineBox.height();
    const int top = inside.top() + std::max(0, (inside.height() - block) / 2);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(titleFont);
    painter.drawText(QRect(inside.left(), top, inside.width(), titleMetrics.height()),
                     Qt::AlignCenter | Qt::TextSingleLine,
                     titleMetrics.elidedText(m_title, Qt::ElideRight, inside.width()));
    painter.setFont(font());
    painter.drawText(QRect(inside.left(), top + titleMetrics.height() + 2, inside.width(),
                           inside.bottom() + 1 - (top + titleMetrics.height() + 2)),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_line);
}

} // namespace vorpex
