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

// What an outline may cost. A window's shape goes to the display server as the rectangles of
// its row bands, and a few thousand crossing strips make millions of them: more than the
// server takes, and gigabytes on the way. Banding costs the sum, over the row bands, of the
// rectangles each band meets; both are bounded.
constexpr size_t kMaxMaskBandRects = 16384;
constexpr quint64 kMaxMaskBandingWork = 2'000'000;

// The outline in row bands, top to bottom and left to right, the rectangles of a band joined
// where they touch and equal neighbouring bands joined: the rectangles a region holds. Nothing
// when that would take more than the bounds above.
std::optional<MaskData> bandedMask(const MaskData &mask);
// The outline as a region, built within the bounds; nothing when it is too complex.
std::optional<QRegion> boundedRegionFromMask(const MaskData &mask);

// The pixels of a region inside a rectangle, counted in 64 bits.
qint64 coveredArea(const QRegion &region, const QRect &within);

// A window the player can hardly see or click is never what a skin meant: an outline must
// cover at least this share of its window.
constexpr qint64 kMinCoveredShare = 100; // one hundredth
// The outline a mask file's bytes give a window of that area: nothing when it is too complex
// or covers too little of the window; an empty region, a rectangular window, for bytes that
// are no mask record or hold no rectangle. An empty area is not checked for cover.
std::optional<QRegion> windowOutline(QByteArrayView bytes, const QRect &window);
// The rectangles of a region in row bands, top to bottom and left to right.
MaskData maskFromRegion(const QRegion &region);
// The rectangles that cover exactly the pixels of an image whose alpha is at least 128.
MaskData maskFromImageAlpha(const QImage &image);

} // namespace vorpex
