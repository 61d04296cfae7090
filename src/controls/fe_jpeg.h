#pragma once

#include "controls/image.h"
#include "platform/jpeg_decoder.h"

namespace vorpex {

// The image control of the gallows pictures and picture-set previews: its JPEG settings apply
// to every JPEG picture it loads.
class TFEJpeg : public TImage
{
    Q_OBJECT
public:
    explicit TFEJpeg(QWidget *parent = nullptr);

    const JpegSettings &JPEGProperties() const { return m_settings; }
    // Takes effect with the next picture loaded.
    void setJPEGProperties(const JpegSettings &settings) { m_settings = settings; }

    void loadFromFile(const QString &storedPath) override;

private:
    JpegSettings m_settings;
};

} // namespace vorpex
