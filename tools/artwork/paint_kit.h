#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cstdint>

namespace vorpex::art {

// A small generator with a fixed algorithm (splitmix64), so that every run draws the same
// texture on every machine; std distributions differ between standard libraries.
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint32_t next();
    double unit();                         // [0, 1)
    double range(double low, double high); // [low, high)
    int below(int n);                      // 0 .. n-1

private:
    std::uint64_t m_state;
};

// Every picture is drawn twice: at the designed size, and at twice the width and height for
// screens of high pixel density. Drawing code works in designed pixels throughout; a canvas
// made while a DrawingScale of 2 lives has twice as many pixels and a device pixel ratio of 2,
// so QPainter draws every stroke, text and detail at the finer resolution.
class DrawingScale
{
public:
    explicit DrawingScale(int factor);
    ~DrawingScale();
    DrawingScale(const DrawingScale &) = delete;
    DrawingScale &operator=(const DrawingScale &) = delete;

    static int current();

private:
    int m_previous;
};

// The scales every shipped picture is drawn at.
constexpr int kDrawingScales[] = {1, 2};

// The size of a picture in designed pixels, whatever its scale.
QSize designedSize(const QImage &image);

// A transparent canvas that QPainter draws on fastest, of the given size in designed pixels at
// the current drawing scale.
QImage newCanvas(int width, int height, const QColor &fill = Qt::transparent);
// An antialiased painter on an image.
void beginSmooth(QPainter &p, QImage &image);

QColor mix(const QColor &a, const QColor &b, qreal t);
// Towards white for a positive amount, towards black for a negative one.
QColor tint(const QColor &c, qreal amount);
QColor withAlpha(const QColor &c, int alpha);

QLinearGradient verticalGradient(qreal top, qreal bottom, const QColor &from, const QColor &to);
QPainterPath roundedRect(const QRectF &r, qreal radius);
// A rectangle with its corners cut off at 45 degrees.
QPainterPath chamferedRect(const QRectF &r, qreal cut);

// A shadow of a shape, blurred by the radius and moved by the offset.
void softShadow(QPainter &p, const QPainterPath &shape, QPointF offset, qreal blur,
                const QColor &colour);
// A soft glow or shadow spot: an ellipse fading out from its centre.
void softSpot(QPainter &p, const QRectF &ellipse, const QColor &centre);

// Sprinkles faint light and dark specks over a shape (paper and cloth grain).
void speckle(QPainter &p, const QPainterPath &shape, Rng &rng, int count, int alpha);

} // namespace vorpex::art
