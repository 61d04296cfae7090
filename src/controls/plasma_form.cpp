#include "controls/plasma_form.h"

#include "controls/mask_data.h"
#include "controls/picture_rescale.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/picture_scale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace vorpex {

namespace {
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

void makeBorderless(QWidget *window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    // Changing the flags hides a shown window.
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    if (shown)
        window->show();
}
} // namespace

TPlasmaForm::TPlasmaForm(QWidget *parent)
    : QWidget(parent), m_mask(std::make_unique<TPlasmaRegion>(this))
{
    takeParent(parent);
}

TPlasmaForm::~TPlasmaForm() = default;

void TPlasmaForm::setPicture(const QImage &picture, PictureKind kind)
{
    m_picture = kind == PictureKind::Bitmap ? picture : QImage();
    PictureChanged();
}

void TPlasmaForm::LoadPictureFromFile(const QString &storedPath)
{
    setPicture(loadPicture(storedPath, {}, devicePixelRatioF(), outline()),
               pictureKindOf(storedPath));
}

QRegion TPlasmaForm::outline() const
{
    return m_mask->hasRegion() ? m_mask->region() : QRegion();
}

void TPlasmaForm::PictureChanged()
{
    if (!m_picture.isNull()) {
        if (QWidget *window = parentWidget()) {
            window->setFixedSize(designedSizeOf(m_picture));
            // A hidden window hears of its new size only when it is shown.
            fillParent();
        } else {
            resize(designedSizeOf(m_picture));
        }
    }
    updateGeometry();
    update();
}

void TPlasmaForm::SetMask(std::unique_ptr<TPlasmaRegion> holder)
{
    if (holder)
        m_mask = std::move(holder);
    ApplyMask();
}

void TPlasmaForm::ApplyMask()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    if (m_mask->hasRegion()) {
        // A Wayland mask only clips input; the pixels outside stay unpainted and transparent.
        if (onWayland())
            window->setAttribute(Qt::WA_TranslucentBackground);
        window->setMask(m_mask->region());
    } else {
        window->clearMask();
    }
    window->update();
}

void TPlasmaForm::LoadMaskFromFile(const QString &storedPath)
{
    const QString path = resolvePath(storedPath);
    // Reported once per run: every skinning of every window meets the same file again.
    const auto refuse = [&path] { failOnce(QStringLiteral("Error Loading Mask: ") + path); };
    const FileContents contents = readRegularFile(path, kMaxMaskFileBytes);
    if (!contents.isRead())
        refuse();
    const QWidget *window = parentWidget();
    const std::optional<QRegion> region =
        windowOutline(contents.bytes, window ? window->rect() : QRect());
    if (!region)
        refuse();
    m_mask->AssignRegion(*region);
    ApplyMask();
}

void TPlasmaForm::Loaded()
{
    ApplyMask();
}

void TPlasmaForm::setParent(QWidget *parent)
{
    const bool shown = !isHidden();
    m_changingParent = true;
    QWidget::setParent(parent);
    m_changingParent = false;
    if (shown)
        show();
    takeParent(parent);
}

void TPlasmaForm::takeParent(QWidget *parent)
{
    if (!parent)
        return;
    parent->installEventFilter(this);
    fillParent();
    if (!parent->isWindow())
        fail(QStringLiteral("Please Drop on a Form"));
    makeBorderless(parent);
}

void TPlasmaForm::fillParent()
{
    if (QWidget *parent = parentWidget())
        setGeometry(parent->rect());
}

QSize TPlasmaForm::sizeHint() const
{
    return m_picture.isNull() ? QWidget::sizeHint() : designedSizeOf(m_picture);
}

bool TPlasmaForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentAboutToChange:
        if (QWidget *parent = parentWidget())
            parent->removeEventFilter(this);
        break;
    case QEvent::ParentChange:
        // Reached through QWidget's own setParent; ours applies the rule itself.
        if (!m_changingParent)
            guarded([this] { takeParent(parentWidget()); });
        break;
    // What Qt sends every widget of a window that went to another screen.
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        guarded([this] { followScreenScale(); });
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TPlasmaForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fillParent();
    // A hidden window took the pictures of the screens' highest ratio; shown, it has its own.
    if (watched == parentWidget() && event->type() == QEvent::Show)
        guarded([this] { followScreenScale(); });
    return QWidget::eventFilter(watched, event);
}

void TPlasmaForm::followScreenScale()
{
    QWidget *window = parentWidget();
    if (!window || !window->isWindow())
        return;
    const qreal ratio = window->devicePixelRatioF();
    if (ratio == m_picturesRatio)
        return;
    m_picturesRatio = ratio;
    rescalePictures(window, ratio);
    Q_EMIT picturesRescaled(ratio);
}

void TPlasmaForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Where the window system only clips input by the mask, nothing may be drawn outside it.
    if (m_mask->hasRegion())
        painter.setClipRegion(m_mask->region().translated(-pos()));
    // Windows that paint their whole surface themselves would otherwise show whatever was on
    // the screen where the skin's picture is missing or too small.
    if (!QRect(QPoint(0, 0), designedSizeOf(m_picture)).contains(rect()))
        painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
}

void TPlasmaForm::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_pressPoint = event->position().toPoint();
    event->accept();
}

void TPlasmaForm::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    constexpr Qt::KeyboardModifiers kHeldKeys =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (!m_moveable || event->buttons() != Qt::LeftButton || (event->modifiers() & kHeldKeys))
        return;
    QWidget *window = parentWidget();
    if (!window)
        return;
    // The window moves with the control, so the pointer keeps its spot on the picture.
    window->move(window->pos() + event->position().toPoint() - m_pressPoint);
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

} // namespace vorpex
