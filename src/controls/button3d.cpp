#include "controls/button3d.h"

#include "controls/accessibility.h"
#include "controls/button_caption.h"
#include "controls/caption_contrast.h"
#include "controls/key_colours.h"
#include "platform/picture_scale.h"
#include "platform/text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <optional>

namespace vorpex {

namespace {
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
const QString kDamagedKey = QStringLiteral("vorpex-damaged");
} // namespace

QImage TButton3D::damagedPicture()
{
    QImage marker(1, 1, QImage::Format_RGB32);
    marker.fill(Qt::white);
    marker.setText(kDamagedKey, QStringLiteral("1"));
    return marker;
}

bool TButton3D::isDamaged(const QImage &picture)
{
    return !picture.isNull() && picture.text(kDamagedKey) == u"1";
}

TButton3D::TButton3D(QWidget *parent) : TButton3D(QString(), parent) {}

TButton3D::TButton3D(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    resize(kNewSize);
    // Enter clicks the focused button in every window, not only in dialogs.
    setAutoDefault(true);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget *, QWidget *now) { focusMoved(now); });
}

TButton3D::~TButton3D()
{
    // The widget's own destructor moves the focus on, after this part of it is gone.
    disconnect(m_focusWatch);
}

void TButton3D::setButton_Default(const QImage &picture)
{
    if (&picture == &m_default)
        return;
    m_default = picture;
    update();
    if (isDamaged(picture))
        return;
    const QSize size = designedSizeOf(picture);
    if (size.width() > 0)
        resize(size.width(), height());
    if (size.height() > 0)
        resize(width(), size.height());
}

void TButton3D::setButton_Selected(const QImage &picture)
{
    if (&picture == &m_selected)
        return;
    m_selected = picture;
    update();
}

void TButton3D::setButton_Down(const QImage &picture)
{
    if (&picture == &m_down)
        return;
    m_down = picture;
    update();
}

void TButton3D::setButton_Hit(const QImage &picture)
{
    m_hit = picture;
    update();
}

void TButton3D::setButton_Missed(const QImage &picture)
{
    m_missed = picture;
    update();
}

void TButton3D::setMarkFills(const QColor &hit, const QColor &missed)
{
    m_hitFill = hit;
    m_missedFill = missed;
    update();
}

void TButton3D::setMark(Mark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    update();
    // A used letter is heard as a hit or a miss.
    announceNameChanged(this);
}

void TButton3D::setCancel(bool cancel)
{
    m_cancel = cancel;
    if (cancel && !m_cancelShortcut) {
        // A window shortcut is only live while its widget is visible and enabled.
        m_cancelShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(m_cancelShortcut, &QShortcut::activated, this, &TButton3D::click);
    }
    if (m_cancelShortcut)
        m_cancelShortcut->setEnabled(cancel);
}

QSize TButton3D::sizeHint() const
{
    return m_default.isNull() ? QPushButton::sizeHint() : designedSizeOf(m_default);
}

void TButton3D::focusMoved(QWidget *now)
{
    // Focus leaving for another window (or none) leaves this window's buttons as they are.
    if (!now || now->window() != window())
        return;
    if (qobject_cast<QPushButton *>(now))
        setActive(now == this);
    else
        setActive(isDefault());
}

void TButton3D::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    repaint();
}

void TButton3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A disabled button is neither pressed nor active: it shows the normal picture.
    const bool down = isDown() && isEnabled();
    const bool active = m_active && isEnabled();

    const bool used = !isEnabled() && m_mark != Mark::None;
    const QImage &markPicture = m_mark == Mark::Hit ? m_hit : m_missed;
    const bool marked = used && !markPicture.isNull();

    const QImage &picture = marked ? markPicture : down ? m_down : active ? m_selected : m_default;
    if (isDamaged(picture)) {
        // The picture failed to draw: a plain rectangle in the drawing's pen and brush.
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture);
    } else if (m_default.isNull() && m_selected.isNull() && m_down.isNull()) {
        // A button no skin has reached shows the platform's own face, so a window whose skin
        // is missing still has buttons a player can see.
        QStyleOptionButton face;
        face.initFrom(this);
        if (down)
            face.state |= QStyle::State_Sunken;
        else
            face.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, this);
    }

    QRect captionRect = rect();
    if (down || active)
        captionRect.adjust(1, 1, -1, -1);
    painter.setFont(font());
    // A caption that the player cannot use any more must still be read: it reaches its
    // contrast against the picture behind it, whatever colours the platform gives.
    auto readable = [&](const QColor &wanted, std::optional<QRect> drawn = std::nullopt) {
        if (picture.isNull() || isDamaged(picture))
            return wanted;
        // The caption's place, in the picture's pixels: the picture is stretched to the button.
        const QRect glyphs =
            drawn ? *drawn : QFontMetrics(font()).boundingRect(captionRect, kCaptionFlags, text());
        const int w = std::max(1, width());
        const int h = std::max(1, height());
        const QRect under(glyphs.left() * picture.width() / w, glyphs.top() * picture.height() / h,
                          std::max(1, glyphs.width() * picture.width() / w),
                          std::max(1, glyphs.height() * picture.height() / h));
        return readableCaptionColour(wanted, picture, under, kCaptionContrast);
    };
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(captionRect, kCaptionFlags, text());
    } else if (marked) {
        // A used letter's caption is plain, in the colour of an enabled caption where that
        // reads on the mark's fill; the tick and the cross in the corners do not count.
        painter.setPen(letterOnFill(faceColour(markPicture),
                                    palette().color(QPalette::Active, QPalette::ButtonText)));
        painter.drawText(captionRect, kCaptionFlags, text());
    } else if (used) {
        painter.setPen(paintMarkFill(painter));
        painter.drawText(captionRect, kCaptionFlags, text());
    } else {
        // Engraved: a light copy one pixel down and right under the shadow-coloured caption.
        // The copy's place tells the caption's, without laying the text out once more.
        QRect copy;
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(captionRect.translated(1, 1), kCaptionFlags, text(), &copy);
        painter.setPen(readable(palette().color(QPalette::Dark), copy.translated(-1, -1)));
        painter.drawText(captionRect, kCaptionFlags, text());
    }

    if (active) {
        // Measured on the caption as stored, ampersands included.
        const QFontMetrics metrics(font());
        const QSize caption(metrics.horizontalAdvance(text()), metrics.height());
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        for (const QPoint &dot : focusFrameDots(captionFocusRect(size(), caption)))
            painter.fillRect(QRect(dot, QSize(1, 1)), Qt::black);
    }
}

QColor TButton3D::paintMarkFill(QPainter &painter) const
{
    const bool hit = m_mark == Mark::Hit;
    const QColor chosen = hit ? m_hitFill : m_missedFill;
    const QColor wanted = chosen.isValid() ? chosen : hit ? defaultHitFill() : defaultMissedFill();
    const QColor untried = m_default.isNull() || isDamaged(m_default)
                               ? palette().color(QPalette::Active, QPalette::Button)
                               : faceColour(m_default);
    const UsedKeyLook look =
        usedKeyLook(untried, wanted, palette().color(QPalette::Active, QPalette::ButtonText));

    // The fill keeps inside the picture's rim, so the key keeps its shape and its edge.
    const qreal inset = std::max(2.0, std::min(width(), height()) * 0.1);
    const QRectF face = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal mark = std::max(4.0, face.height() * 0.3);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.fill.darker(150), 1));
    painter.setBrush(look.fill);
    painter.drawRoundedRect(face, 2.5, 2.5);
    if (hit) {
        // The tick, in the top right corner beside the letter.
        const QPointF o(face.right() - mark - 1.5, face.top() + 1.5);
        QPainterPath tick;
        tick.moveTo(o + QPointF(0, mark * 0.5));
        tick.lineTo(o + QPointF(mark * 0.35, mark * 0.85));
        tick.lineTo(o + QPointF(mark, 0));
        painter.setPen(QPen(look.letter, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    } else {
        // Crossed out, dashed, from corner to corner; the letter keeps a clear spot.
        QPainterPath corners;
        corners.addRect(face);
        QPainterPath spot;
        spot.addEllipse(face.center(), face.width() * 0.3, face.height() * 0.32);
        painter.setClipPath(corners.subtracted(spot));
        painter.setPen(QPen(look.letter, 1.4, Qt::DashLine, Qt::FlatCap));
        const QRectF cross = face.adjusted(1.5, 1.5, -1.5, -1.5);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
    painter.restore();
    return look.letter;
}

void TButton3D::keyPressEvent(QKeyEvent *event)
{
    // A typed character clicks the button whose access key it is, as in a dialog where the
    // focus is on a button; Alt with the character works through the button's own shortcut.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((mods == Qt::NoModifier || mods == Qt::ShiftModifier) &&
        clickButtonWithAccessKey(event->text())) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool TButton3D::clickButtonWithAccessKey(const QString &typed)
{
    const std::u32string chars = toCodePoints(typed);
    if (chars.size() != 1 || chars[0] <= U' ' || chars[0] == U'\x7f')
        return false;
    for (QPushButton *button : window()->findChildren<QPushButton *>()) {
        if (button->window() != window() || !button->isVisible() || !button->isEnabled())
            continue;
        const char32_t key = accessKeyOf(button->text());
        if (key != 0 && sameLetter(key, chars[0])) {
            button->click();
            return true;
        }
    }
    return false;
}

bool TButton3D::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace vorpex
