#pragma once

#include "platform/jpeg_decoder.h"

#include <QImage>
#include <QWidget>

namespace vorpex {

// An image control that shows its picture unscaled from its top-left corner. Its JPEG settings
// apply to every JPEG picture it loads.
class TFEJpeg : public QWidget
{
    Q_OBJECT
public:
    explicit TFEJpeg(QWidget *parent = nullptr);

    const JpegSettings &JPEGProperties() const { return m_settings; }
    // Takes effect with the next picture loaded.
    void setJPEGProperties(const JpegSettings &settings) { m_settings = settings; }

    // Throws Error when the file cannot be shown; the control then keeps its picture.
    void loadFromFile(const QString &storedPath);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    JpegSettings m_settings;
    QImage m_picture;
};

} // namespace vorpex
