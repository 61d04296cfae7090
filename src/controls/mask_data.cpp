/*
 * Converts window outlines between byte records, rectangle lists, images and Qt regions, and
 * bounds what an outline may cost. For a mask file, windowOutline runs the chain: parseMaskData
 * checks the record, bandedMask rewrites its rectangles as row bands or gives up, and
 * regionFromMask joins them. MaskRect excludes its right and bottom edges while QRect::right() and
 * bottom() include theirs, so conversions go through width and height.
 */
#include "controls/mask_data.h"

#include <QtEndian>

#include <algorithm>

namespace vorpex {

namespace {
quint32 u32At(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.data() + at);
}

qint32 i32At(QByteArrayView b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.data() + at);
}

MaskRect rectAt(QByteArrayView b, qsizetype at)
{
    return {i32At(b, at), i32At(b, at + 4), i32At(b, at + 8), i32At(b, at + 12)};
}

void appendU32(QByteArray &out, quint32 v)
{
    char buf[4];
    qToLittleEndian(v, buf);
    out.append(buf, 4);
}

void appendRect(QByteArray &out, const MaskRect &r)
{
    for (qint32 v : {r.left, r.top, r.right, r.bottom})
        appendU32(out, quint32(v));
}

bool hasArea(const MaskRect &r)
{
    return r.right > r.left && r.bottom > r.top;
}

// Region rectangles are ints; coordinates that cannot be a window's pixels are cut so that
// width and height never overflow.
QRect toQRect(const MaskRect &r)
{
    // The limits are 1048576 either way, so a width is at most 2097152. A rectangle wholly beyond
    // a limit loses its area: edges 2000000 and 3000000 both become 1048576.
    auto clamp = [](qint32 v) { return int(qBound(-(1 << 20), v, 1 << 20)); };
    const int left = clamp(r.left);
    const int top = clamp(r.top);
    return QRect(left, top, clamp(r.right) - left, clamp(r.bottom) - top);
}
} // namespace

std::optional<MaskData> parseMaskData(QByteArrayView bytes)
{
    if (bytes.size() < qsizetype(kMaskHeaderSize))
        return std::nullopt;
    if (u32At(bytes, 0) != kMaskHeaderSize || u32At(bytes, 4) != kMaskKindRectangles)
        return std::nullopt;
    // Two rectangles need 32 + 16 * 2 = 64 bytes. Bytes after the last rectangle are ignored.
    const quint64 count = u32At(bytes, 8);
    // In 64 bits, so a count near four billion cannot wrap around.
    if (quint64(bytes.size()) < kMaskHeaderSize + 16 * count)
        return std::nullopt;
    MaskData mask;
    mask.bounds = rectAt(bytes, 16);
    // The size check has bounded count by the bytes held, so this cannot reserve for rectangles
    // that are not there.
    mask.rects.reserve(size_t(count));
    for (quint64 i = 0; i < count; ++i) {
        const MaskRect r = rectAt(bytes, qsizetype(kMaskHeaderSize + 16 * i));
        if (hasArea(r))
            mask.rects.push_back(r);
    }
    return mask;
}

QByteArray encodeMaskData(const MaskData &mask)
{
    QByteArray out;
    out.reserve(qsizetype(kMaskHeaderSize + 16 * mask.rects.size()));
    appendU32(out, kMaskHeaderSize);
    appendU32(out, kMaskKindRectangles);
    appendU32(out, quint32(mask.rects.size()));
    appendU32(out, quint32(16 * mask.rects.size()));
    appendRect(out, mask.bounds);
    for (const MaskRect &r : mask.rects)
        appendRect(out, r);
    return out;
}

QRegion regionFromMask(const MaskData &mask)
{
    // Built by unions: QRegion::setRects would trust the file's banding. Adding the rectangles
    // one by one costs time in the square of their number when they come in no order, so
    // halves are joined instead.
    std::vector<QRect> rects;
    rects.reserve(mask.rects.size());
    for (const MaskRect &r : mask.rects) {
        if (hasArea(r))
            rects.push_back(toQRect(r));
    }
    // The lambda takes itself as a parameter in order to recurse. Five rectangles split into two
    // and three, so the depth grows only with the logarithm of their number.
    const auto unionOf = [&rects](auto &self, size_t begin, size_t end) -> QRegion {
        if (end - begin == 0)
            return QRegion();
        if (end - begin == 1)
            return QRegion(rects[begin]);
        const size_t middle = begin + (end - begin) / 2;
        return self(self, begin, middle).united(self(self, middle, end));
    };
    return unionOf(unionOf, 0, rects.size());
}

// Sweeps down the bands between neighbouring edges. active holds the rectangles that cross the
// band, spans their joined columns, and openSpans the columns of the band still growing, written
// out once a different row of spans ends it. Rectangles (0, 0, 10, 10) and (5, 5, 15, 15) give
// edges 0, 5, 10, 15 and the spans 0-10, 0-15 and 5-15, so three rectangles come out.
std::optional<MaskData> bandedMask(const MaskData &mask)
{
    std::vector<QRect> rects;
    rects.reserve(mask.rects.size());
    for (const MaskRect &r : mask.rects) {
        // Area is tested after the cut to range, so the sweep meets no rectangle that the cut has
        // flattened.
        const QRect q = toQRect(r);
        if (!q.isEmpty())
            rects.push_back(q);
    }
    MaskData out;
    if (rects.empty())
        return out;

    // Row band edges: every top and bottom.
    std::vector<int> ys;
    ys.reserve(rects.size() * 2);
    for (const QRect &r : rects) {
        ys.push_back(r.top());
        ys.push_back(r.top() + r.height());
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    const auto bandOf = [&ys](int y) {
        return size_t(std::lower_bound(ys.begin(), ys.end(), y) - ys.begin());
    };

    // The work of the sweep below, known before any of it is done.
    quint64 work = 0;
    for (const QRect &r : rects) {
        // A rectangle from 0 to 15 over the edges 0, 5, 10 and 15 counts 3, the number of bands in
        // which it will be active.
        work += bandOf(r.top() + r.height()) - bandOf(r.top());
        if (work > kMaxMaskBandingWork)
            return std::nullopt;
    }

    // next only moves forward, so the rectangles must come in order of their tops.
    std::sort(rects.begin(), rects.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    using Span = std::pair<int, int>; // left, right (exclusive)
    // Points into rects, which must not be reordered or resized from here on.
    std::vector<const QRect *> active;
    std::vector<Span> spans;
    std::vector<Span> openSpans; // the band being extended downwards
    int openTop = 0;
    int openBottom = 0;
    size_t next = 0;
    // The limit is tested after a whole band is written, so the list can pass it by one band's
    // spans before the sweep gives up.
    const auto closeBand = [&]() -> bool {
        for (const auto &[l, r] : openSpans)
            out.rects.push_back({l, openTop, r, openBottom});
        openSpans.clear();
        return out.rects.size() <= kMaxMaskBandRects;
    };
    for (size_t b = 0; b + 1 < ys.size(); ++b) {
        const int top = ys[b];
        const int bottom = ys[b + 1];
        // Bottoms are exclusive: a rectangle that ends at this top does not cover the band.
        std::erase_if(active, [top](const QRect *r) { return r->top() + r->height() <= top; });
        while (next < rects.size() && rects[next].top() == top)
            active.push_back(&rects[next++]);

        spans.clear();
        for (const QRect *r : active)
            spans.emplace_back(r->left(), r->left() + r->width());
        std::sort(spans.begin(), spans.end());
        // Joins in place; joined never passes i, so no unread span is overwritten. As the spans
        // are sorted by left edge, comparing with the last joined one is enough: 0-10, 10-20,
        // 25-30 become 0-20, 25-30.
        size_t joined = 0;
        for (size_t i = 0; i < spans.size(); ++i) {
            if (joined > 0 && spans[i].first <= spans[joined - 1].second)
                spans[joined - 1].second = std::max(spans[joined - 1].second, spans[i].second);
            else
                spans[joined++] = spans[i];
        }
        spans.resize(joined);

        if (!openSpans.empty() && openBottom == top && spans == openSpans) {
            openBottom = bottom;
            continue;
        }
        if (!closeBand())
            return std::nullopt;
        openSpans = spans;
        openTop = top;
        openBottom = bottom;
    }
    if (!closeBand())
        return std::nullopt;

    // At least one rectangle with area entered the sweep, so front() exists.
    MaskRect bounds = out.rects.front();
    for (const MaskRect &r : out.rects) {
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    out.bounds = bounds;
    return out;
}

std::optional<QRegion> boundedRegionFromMask(const MaskData &mask)
{
    const std::optional<MaskData> banded = bandedMask(mask);
    if (!banded)
        return std::nullopt;
    return regionFromMask(*banded);
}

qint64 coveredArea(const QRegion &region, const QRect &within)
{
    qint64 area = 0;
    // A region's rectangles do not overlap, so no pixel is counted twice.
    for (const QRect &r : region.intersected(within))
        area += qint64(r.width()) * r.height();
    return area;
}

std::optional<QRegion> windowOutline(QByteArrayView bytes, const QRect &window)
{
    const std::optional<MaskData> mask = parseMaskData(bytes);
    if (!mask)
        return QRegion();
    const std::optional<QRegion> region = boundedRegionFromMask(*mask);
    if (!region)
        return std::nullopt;
    // Multiplying the cover avoids a fraction: a 200 by 100 window has 20000 pixels, so 199
    // covered pixels give 19900 and fail, while 200 pass.
    if (!region->isEmpty() && !window.isEmpty() &&
        coveredArea(*region, window) * kMinCoveredShare < qint64(window.width()) * window.height())
        return std::nullopt;
    return region;
}

MaskData maskFromRegion(const QRegion &region)
{
    MaskData mask;
    const QRect b = region.boundingRect();
    mask.bounds = {b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
    for (const QRect &r : region)
        mask.rects.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    if (region.isEmpty())
        mask.bounds = {};
    return mask;
}

MaskData maskFromImageAlpha(const QImage &image)
{
    // In this format each scan line is an array of QRgb with plain alpha. An image without an
    // alpha channel becomes opaque and gives one rectangle.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    MaskData mask;
    // Rows with the same runs merge into one band, as region data stores them.
    auto runsOf = [&](int y) {
        std::vector<std::pair<int, int>> runs;
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        int x = 0;
        while (x < img.width()) {
            while (x < img.width() && qAlpha(line[x]) < 128)
                ++x;
            const int start = x;
            while (x < img.width() && qAlpha(line[x]) >= 128)
                ++x;
            if (x > start)
                runs.emplace_back(start, x);
        }
        return runs;
    };
    std::vector<std::pair<int, int>> bandRuns;
    int bandTop = 0;
    auto closeBand = [&](int bottom) {
        for (const auto &[l, r] : bandRuns)
            mask.rects.push_back({l, bandTop, r, bottom});
    };
    for (int y = 0; y < img.height(); ++y) {
        auto runs = runsOf(y);
        // With three rows, the first transparent and the others opaque from 2 to 5, row 1 closes
        // an empty band that writes nothing, and the close after the loop writes (2, 1, 5, 3).
        if (runs != bandRuns) {
            closeBand(y);
            bandRuns = std::move(runs);
            bandTop = y;
        }
    }
    closeBand(img.height());
    if (!mask.rects.empty()) {
        MaskRect b = mask.rects.front();
        for (const MaskRect &r : mask.rects) {
            b.left = std::min(b.left, r.left);
            b.top = std::min(b.top, r.top);
            b.right = std::max(b.right, r.right);
            b.bottom = std::max(b.bottom, r.bottom);
        }
        mask.bounds = b;
    }
    return mask;
}

} // namespace vorpex
