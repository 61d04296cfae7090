#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace vorpex {

// How a view wants its JPEG pictures decoded.
struct JpegSettings
{
    bool grayscale = false;
    bool bestQuality = true;         // the exact integer transform instead of the fast one
    int scaleDenominator = 1;        // 1, 2, 4 or 8: the picture is decoded at 1/n of its size
    bool smoothing = true;           // fancy upsampling and block smoothing
    bool progressiveDisplay = false; // progressive files go through buffered-image mode

    friend bool operator==(const JpegSettings &, const JpegSettings &) = default;
};

// Crafted files must not exhaust the machine.
constexpr int kMaxPictureSide = 8192;
constexpr int kMaxJpegScans = 100;

// Decodes a JPEG held in memory: RGB888, or Grayscale8 when the settings ask for grey; a
// colour picture of kLargePictureBytes or more as RGB32 (picture_memory.h).
// A damaged or refused file gives a null image and the reason in *error.
QImage decodeJpeg(QByteArrayView bytes, const JpegSettings &settings, QString *error);
// The size decodeJpeg would give, from the file's header alone; empty when the header cannot
// be read.
QSize jpegOutputSize(QByteArrayView bytes, const JpegSettings &settings);

} // namespace vorpex
