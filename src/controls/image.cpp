/*
 * Holds one picture and paints it at its own size or stretched over the whole control. Each setter
 * schedules a repaint, and a new picture also makes layouts ask for the size hint again.
 */
#include "controls/image.h"

#include "platform/picture_loader.h"
#include "platform/picture_scale.h"

#include <QPainter>

namespace vorpex {

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::loadFromFile(const QString &storedPath)
{
    setPicture(loadPicture(storedPath, {}, devicePixelRatioF()));
}

void TImage::setPicture(const QImage &picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

void TImage::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

QSize TImage::sizeHint() const
{
    // A null picture has no designed size, so the default hint stands in.
    return m_picture.isNull() ? QWidget::sizeHint() : designedSizeOf(m_picture);
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
        return;
    }
    painter.drawImage(0, 0, m_picture);
}

} // namespace vorpex
