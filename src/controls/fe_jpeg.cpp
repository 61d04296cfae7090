#include "controls/fe_jpeg.h"

#include "platform/picture_loader.h"

#include <QPainter>

namespace vorpex {

TFEJpeg::TFEJpeg(QWidget *parent) : QWidget(parent) {}

void TFEJpeg::loadFromFile(const QString &storedPath)
{
    setPicture(loadPicture(storedPath, m_settings));
}

void TFEJpeg::setPicture(const QImage &picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

QSize TFEJpeg::sizeHint() const
{
    return m_picture.isNull() ? QWidget::sizeHint() : m_picture.size();
}

void TFEJpeg::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

} // namespace vorpex
