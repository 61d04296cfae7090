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

ResultBanner::Layout ResultBanner::layout() const
{
    Layout l;
    const QRect inside = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    l.titleFont = font();
    l.titleFont.setPixelSize(font().pixelSize() + 5);
    const QFontMetrics titleMetrics(l.titleFont);
    // A long word in a long language breaks the line; where the lines would run out of the
    // banner they take a smaller letter.
    l.lineFont = font();
    QRect lineBox;
    for (;;) {
        lineBox = QFontMetrics(l.lineFont)
                      .boundingRect(inside, Qt::AlignHCenter | Qt::TextWordWrap, m_line);
        l.fits = titleMetrics.height() + 2 + lineBox.height() <= inside.height() &&
                 lineBox.width() <= inside.width();
        if (l.fits || l.lineFont.pixelSize() <= kSmallestLineSize)
            break;
        l.lineFont.setPixelSize(l.lineFont.pixelSize() - 1);
    }
    l.fits = l.fits && titleMetrics.horizontalAdvance(m_title) <= inside.width();
    // Both lines as one block, centred in the banner.
    const int block = titleMetrics.height() + 2 + lineBox.height();
    const int top = inside.top() + std::max(0, (inside.height() - block) / 2);
    l.title = QRect(inside.left(), top, inside.width(), titleMetrics.height());
    l.line = QRect(inside.left(), l.title.bottom() + 3, inside.width(),
                   inside.bottom() - l.title.bottom() - 2);
    return l;
}

void ResultBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_picture.isNull())
        painter.fillRect(rect(), palette().color(QPalette::Window));
    else
        drawFramed(painter, rect(), m_picture, kBorder);

    const Layout l = layout();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(l.titleFont);
    painter.drawText(
        l.title, Qt::AlignCenter | Qt::TextSingleLine,
        QFontMetrics(l.titleFont).elidedText(m_title, Qt::ElideRight, l.title.width()));
    painter.setFont(l.lineFont);
    painter.drawText(l.line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_line);
}

} // namespace vorpex
