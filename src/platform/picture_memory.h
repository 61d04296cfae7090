#pragma once

#include <QImage>

#include <cstddef>

namespace vorpex {

// Pixel memory for new pictures. On the machines Vorpex is measured on, each fresh 4 KB page
// of memory costs a fault of several microseconds, and the background of a window at twice
// the scale fills almost a thousand of them; a picture of kLargePictureBytes or more therefore
// asks the system for huge pages (2 MB a fault) where it offers them on request. Smaller
// pictures, and systems that decline, take memory as usual.
constexpr size_t kLargePictureBytes = 1024 * 1024;

// Plain data, so a decoder that leaves by longjmp can hold it; the pixels are null when there
// is no memory. Freed by releasePixels, or by the picture made on it.
struct PixelMemory
{
    uchar *pixels = nullptr;
    QImageCleanupFunction release = nullptr;
    void *releaseInfo = nullptr;
};
PixelMemory allocatePixels(size_t bytes);
void releasePixels(const PixelMemory &memory);
// A picture on the memory, which it frees when the last copy goes.
QImage pictureOn(const PixelMemory &memory, int width, int height, qsizetype stride,
                 QImage::Format format);

// A new picture whose pixels are yet to be written.
QImage newPicture(int width, int height, QImage::Format format);

} // namespace vorpex
