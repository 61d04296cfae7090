#pragma once

#include <QByteArrayView>
#include <QImage>

namespace vorpex {

// The bitmap every skin and the about window ship, uncompressed with 24 bits per pixel (or 32,
// as the pictures drawn at twice the size are) and the plain 40-byte header, decoded directly
// into the picture Qt's reader would give. Every other bitmap, and one whose rows do not all
// fit in the file, gives a null picture and is left to Qt's reader. Qt's reader spends ten
// times as long on each pixel.
QImage decodePlainBitmap(QByteArrayView bytes);
// The size a bitmap's header gives, for any kind of bitmap header; empty when there is none.
QSize bitmapSize(QByteArrayView bytes);

} // namespace vorpex
