#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <optional>
#include <vector>

namespace vorpex {

// One rectangle of a window outline: it covers its left and top edges and stops before its
// right and bottom edges.
struct MaskRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    friend bool operator==(const MaskRect &, const MaskRect &) = default;
};

// A window outline as the Windows region data record stores it: a 32-byte header (header
// size 32, kind 1, rectangle count, rectangle bytes, bounding rectangle) followed by the
// rectangles, all little-endian.
struct MaskData
{
    MaskRect bounds;
    std::vector<MaskRect> rects;
};

constexpr quint32 kMaskHeaderSize = 32;
constexpr quint32 kMaskKindRectangles = 1;

// Reads a record. Anything but a 32-byte header of kind 1 whose rectangles the bytes really
// hold gives nothing; rectangles without area are left out.
std::optional<MaskData> parseMaskData(QByteArrayView bytes);
QByteArray encodeMaskData(const MaskData &mask);

// The outline as a region: the union of the rectangles.
QRegion regionFromMask(const MaskData &mask);
// The rectangles of a region in row bands, top to bottom and left to right.
MaskData maskFromRegion(const QRegion &region);
// The rectangles that cover exactly the pixels of an image whose alpha is at least 128.
MaskData maskFromImageAlpha(const QImage &image);

} // namespace vorpex
