/*
 * Supplies the drawing helpers: repeatable random numbers, canvases at the current drawing scale,
 * colour arithmetic, outlines, and soft shadows, spots and grain. A living DrawingScale sets a
 * shared scale that newCanvas reads; the canvas carries it on as its device pixel ratio.
 * softShadow takes the scale from the painter's device instead, so it follows the picture being
 * painted even if the shared value has changed since.
 */
#include "paint_kit.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorpex::art {

std::uint32_t Rng::next()
{
    // The state moves on by a fixed step and may wrap, which is well defined for unsigned numbers.
    // The multiplications below wrap in the same way and must stay 64 bits wide.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

double Rng::unit()
{
    // The divisor is 2^32, one more than the largest value of next(), so the result stays below 1.
    return next() / 4294967296.0;
}

double Rng::range(double low, double high)
{
    return low + (high - low) * unit();
}

int Rng::below(int n)
{
    // Needs a positive n. The cast cuts off the fraction: for n = 6, a unit() of 0.99 gives 5.94
    // and so 5.
    return int(unit() * n);
}

namespace {
// One value for the whole process, so nested DrawingScale objects have to end in reverse order, as
// scoped locals do.
int g_drawingScale = 1;
} // namespace

DrawingScale::DrawingScale(int factor) : m_previous(g_drawingScale)
{
    g_drawingScale = factor;
}

DrawingScale::~DrawingScale()
{
    g_drawingScale = m_previous;
}

int DrawingScale::current()
{
    return g_drawingScale;
}

QSize designedSize(const QImage &image)
{
    return image.deviceIndependentSize().toSize();
}

QImage newCanvas(int width, int height, const QColor &fill)
{
    const int scale = g_drawingScale;
    // Only the pixel count grows with the scale: 100 by 50 at scale 2 gives 200 by 100 pixels,
    // still addressed as 100 by 50 by a painter.
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void beginSmooth(QPainter &p, QImage &image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    auto m = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(m(a.redF(), b.redF())), float(m(a.greenF(), b.greenF())),
                            float(m(a.blueF(), b.blueF())), float(m(a.alphaF(), b.alphaF())));
}

QColor tint(const QColor &c, qreal amount)
{
    // The target takes over the alpha of c, so mixing changes the colour but not the opacity.
    QColor target = amount >= 0 ? QColor(255, 255, 255, c.alpha()) : QColor(0, 0, 0, c.alpha());
    return mix(c, target, std::abs(amount));
}

QColor withAlpha(const QColor &c, int alpha)
{
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor &from, const QColor &to)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

QPainterPath roundedRect(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath chamferedRect(const QRectF &r, qreal cut)
{
    QPainterPath path;
    path.moveTo(r.left() + cut, r.top());
    path.lineTo(r.right() - cut, r.top());
    path.lineTo(r.right(), r.top() + cut);
    path.lineTo(r.right(), r.bottom() - cut);
    path.lineTo(r.right() - cut, r.bottom());
    path.lineTo(r.left() + cut, r.bottom());
    path.lineTo(r.left(), r.bottom() - cut);
    path.lineTo(r.left(), r.top() + cut);
    path.closeSubpath();
    return path;
}

namespace {
// Three box blurs in each direction approximate a Gaussian blur of the alpha channel.
void blurAlpha(std::vector<float> &a, int w, int h, int radius)
{
    if (radius <= 0)
        return;
    std::vector<float> tmp(a.size());
    // Each pass reads a and writes tmp, since the running sum still needs unblurred values behind
    // the current pixel. The swap then makes the result the input of the next pass.
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int len = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> float & {
                return horizontal ? a[size_t(line) * size_t(w) + size_t(i)]
                                  : a[size_t(i) * size_t(w) + size_t(line)];
            };
            auto out = [&](int i) -> float & {
                return horizontal ? tmp[size_t(line) * size_t(w) + size_t(i)]
                                  : tmp[size_t(i) * size_t(w) + size_t(line)];
            };
            float sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += (i >= 0 && i < len) ? at(i) : 0.f;
            for (int i = 0; i < len; ++i) {
                out(i) = sum / float(2 * radius + 1);
                // Sliding the window adds the pixel entering on the right and drops the one
                // leaving on the left, so the cost per pixel does not depend on the radius.
                const int add = i + radius + 1;
                const int drop = i - radius;
                sum += (add < len ? at(add) : 0.f) - (drop >= 0 ? at(drop) : 0.f);
            }
        }
        a.swap(tmp);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}
} // namespace

void softShadow(QPainter &p, const QPainterPath &shape, QPointF offset, qreal blur,
                const QColor &colour)
{
    // A blur of 6 gives radius 3 and margin 11: three passes spread the shape by up to 9 pixels,
    // and 2 are spare. A smaller margin would cut off the shadow's edge.
    const int radius = std::max(1, int(std::lround(blur / 2)));
    const int margin = radius * 3 + 2;
    const QRect bounds =
        shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    // The blur works on the pixels of the picture it is drawn into, so a finer picture gets a
    // finer shadow of the same spread.
    const int scale = std::max(1, int(std::lround(p.device()->devicePixelRatio())));
    QImage alpha(bounds.size() * scale, QImage::Format_ARGB32_Premultiplied);
    alpha.setDevicePixelRatio(scale);
    alpha.fill(Qt::transparent);
    {
        QPainter ap(&alpha);
        ap.setRenderHint(QPainter::Antialiasing);
        ap.translate(-bounds.topLeft());
        ap.fillPath(shape, Qt::black);
    }
    const int w = alpha.width();
    const int h = alpha.height();
    std::vector<float> a(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(alpha.constScanLine(y));
        for (int x = 0; x < w; ++x)
            a[size_t(y) * size_t(w) + size_t(x)] = float(qAlpha(line[x])) / 255.f;
    }
    blurAlpha(a, w, h, radius * scale);
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(scale);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float k = a[size_t(y) * size_t(w) + size_t(x)] * float(colour.alphaF());
            const int al = std::clamp(int(std::lround(k * 255)), 0, 255);
            // The format is premultiplied, so each colour channel is scaled by the alpha and never
            // exceeds it.
            line[x] = qRgba(colour.red() * al / 255, colour.green() * al / 255,
                            colour.blue() * al / 255, al);
        }
    }
    p.drawImage(QPointF(bounds.topLeft()) + offset, shadow);
}

void softSpot(QPainter &p, const QRectF &ellipse, const QColor &centre)
{
    p.save();
    p.translate(ellipse.center());
    // The painter is scaled so that a unit circle fills the rectangle, which lets one circular
    // gradient serve an ellipse of any proportions.
    p.scale(ellipse.width() / 2, ellipse.height() / 2);
    QRadialGradient g(0, 0, 1);
    g.setColorAt(0, centre);
    // The stops keep the centre's colour and lower only its alpha: 80 in the middle falls to 40 at
    // 55 percent of the way and to 0 at the rim.
    g.setColorAt(0.55, withAlpha(centre, centre.alpha() / 2));
    g.setColorAt(1, withAlpha(centre, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

void speckle(QPainter &p, const QPainterPath &shape, Rng &rng, int count, int alpha)
{
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const QRectF b = shape.boundingRect();
    for (int i = 0; i < count; ++i) {
        // Each speck takes four numbers from rng, so a different count also changes whatever is
        // drawn later from the same generator.
        const QPointF at(rng.range(b.left(), b.right()), rng.range(b.top(), b.bottom()));
        const bool light = rng.unit() < 0.5;
        p.setBrush(light ? QColor(255, 255, 255, alpha) : QColor(90, 60, 20, alpha));
        const qreal r = rng.range(0.4, 1.1);
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

} // namespace vorpex::art
