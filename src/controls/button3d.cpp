#include "controls/button3d.h"

#include "controls/accessibility.h"
#include "controls/button_caption.h"
#include "controls/caption_contrast.h"
#include "platform/picture_scale.h"
#include "platform/text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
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

    const QImage &markPicture = m_mark == Mark::Hit ? m_hit : m_missed;
    const bool marked = !isEnabled() && m_mark != Mark::None && !markPicture.isNull();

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
        // A used letter's caption is plain, in the colour of an enabled caption.
        painter.setPen(readable(palette().color(QPalette::Active, QPalette::ButtonText)));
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
