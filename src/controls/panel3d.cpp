/*
 * Keeps a caption and a picture and paints the caption over the stretched picture. Both picture
 * setters store the image and ask for a repaint, but only setPicture goes on to resize the panel.
 */
#include "controls/panel3d.h"

#include "controls/accessibility.h"
#include "platform/picture_scale.h"

#include <QPainter>

namespace vorpex {

TPanel3D::TPanel3D(QWidget *parent) : QWidget(parent) {}

void TPanel3D::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    announceNameChanged(this);
}

void TPanel3D::setPicture(const QImage &picture)
{
    // Handing the panel its own picture changes nothing, so a size given to it since then
    // survives.
    if (&picture == &m_picture)
        return;
    m_picture = picture;
    update();
    const QSize size = designedSizeOf(picture);
    if (size.width() > 0)
        resize(size.width(), height());
    // width() already reflects the resize above, so this step changes the height alone.
    if (size.height() > 0)
        resize(width(), size.height());
}

void TPanel3D::loadPictureKeepingSize(const QImage &picture)
{
    m_picture = picture;
    update();
}

QSize TPanel3D::sizeHint() const
{
    return m_picture.isNull() ? size() : designedSizeOf(m_picture);
}

void TPanel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPanel(painter);
}

void TPanel3D::paintPanel(QPainter &painter)
{
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    }
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}

} // namespace vorpex
