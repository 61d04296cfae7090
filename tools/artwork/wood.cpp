/*
 * Paints timbers, blocks, nail heads and grain fills with QPainter. All but the nail lay down a
 * flat or gradient fill, then stroke wavy grain over it through one shared helper inside a clip,
 * with random numbers seeded by the caller. Timbers and fills restore the painter's state, while
 * blocks and nails leave their own pen and brush set.
 */
#include "wood.h"

#include <cmath>

namespace vorpex::art {

WoodTone warmWood()
{
    return {QColor(222, 170, 108), QColor(184, 128, 72), QColor(128, 82, 42), QColor(74, 46, 22)};
}

WoodTone darkWood()
{
    return {QColor(176, 122, 74), QColor(136, 88, 50), QColor(92, 58, 30), QColor(58, 36, 18)};
}

namespace {
// Grain lines across a rectangle given in its own frame: x along the fibres.
void grainLines(QPainter &p, const QRectF &r, const WoodTone &tone, Rng &rng, bool knots)
{
    const int lines = std::max(2, int(r.height() / 3));
    for (int i = 0; i < lines; ++i) {
        const qreal y0 = r.top() + (i + 0.5) * r.height() / lines + rng.range(-0.8, 0.8);
        const qreal amp = rng.range(0.3, 1.1);
        const qreal freq = rng.range(0.04, 0.12);
        const qreal phase = rng.range(0, 6.28);
        QPainterPath line;
        line.moveTo(r.left(), y0);
        for (qreal x = r.left(); x <= r.right(); x += 2)
            line.lineTo(x, y0 + amp * std::sin(x * freq + phase));
        p.setPen(QPen(withAlpha(tone.dark, int(rng.range(50, 110))), rng.range(0.5, 0.9)));
        p.drawPath(line);
    }
    // A width over 40 leaves room between the side margins of 12. The ring reaches at most 30% of
    // the height from its centre, within the 35% margins, but up to 12.6 sideways, so callers that
    // ask for knots clip first.
    if (knots && r.width() > 40) {
        const QPointF at(rng.range(r.left() + 12, r.right() - 12),
                         rng.range(r.top() + r.height() * 0.35, r.bottom() - r.height() * 0.35));
        const qreal w = std::min(7.0, r.height() * 0.35);
        p.setBrush(withAlpha(tone.dark, 130));
        p.setPen(QPen(withAlpha(tone.dark, 160), 0.7));
        p.drawEllipse(at, w, w * 0.45);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, w * 1.8, w * 0.85);
    }
}
} // namespace

void paintPlank(QPainter &p, QPointF from, QPointF to, qreal thickness, const WoodTone &tone,
                std::uint64_t seed)
{
    Rng rng(seed);
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    const qreal angle = std::atan2(d.y(), d.x()) * 180 / M_PI;
    p.save();
    p.translate(from);
    p.rotate(angle);
    const QRectF r(0, -thickness / 2, length, thickness);
    // The long side whose outward normal points towards the sun (upper right) is the bright one.
    const qreal rad = angle * M_PI / 180;
    // Turned by the angle, the local top edge's normal (0, -1) becomes (sin, -cos); its product
    // with the sun's direction (1, -1) is sin + cos. A timber running from right to left gives -1,
    // so its local bottom edge is lit.
    const bool flip = std::sin(rad) + std::cos(rad) < 0;
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(flip ? 1 : 0, tone.light);
    g.setColorAt(0.35, tone.base);
    g.setColorAt(flip ? 0 : 1, tone.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    // The inner save ends the clip before the outline is drawn, as half the pen's width lies
    // outside the rectangle.
    p.save();
    p.setClipRect(r);
    grainLines(p, r.adjusted(0, 1, 0, -1), tone, rng, length > 50);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tone.outline, 1.1));
    p.drawRect(r);
    p.restore();
}

void paintBlock(QPainter &p, const QRectF &front, qreal depth, const WoodTone &tone,
                std::uint64_t seed)
{
    Rng rng(seed);
    QPainterPath top;
    top.moveTo(front.topLeft());
    // With a depth of 10 the back edge lies 10 to the right and 8 up, outside the front rectangle.
    top.lineTo(front.left() + depth, front.top() - depth * 0.8);
    top.lineTo(front.right() + depth, front.top() - depth * 0.8);
    top.lineTo(front.topRight());
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.right() + depth, front.top() - depth * 0.8);
    side.lineTo(front.right() + depth, front.bottom() - depth * 0.8);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    p.setPen(QPen(tone.outline, 1.1));
    p.setBrush(tint(tone.light, 0.15));
    p.drawPath(top);
    p.setBrush(tone.light);
    p.drawPath(side);
    p.setPen(Qt::NoPen);
    p.setBrush(verticalGradient(front.top(), front.bottom(), tone.base, tone.dark));
    p.drawRect(front);
    p.save();
    p.setClipRect(front);
    grainLines(p, front.adjusted(0, 1, 0, -1), tone, rng, true);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tone.outline, 1.1));
    p.drawRect(front);
}

void paintNail(QPainter &p, QPointF at, qreal radius)
{
    p.setPen(QPen(QColor(40, 40, 44), 0.6));
    QRadialGradient g(at.x() - radius * 0.4, at.y() - radius * 0.4, radius * 1.5);
    g.setColorAt(0, QColor(220, 220, 226));
    g.setColorAt(1, QColor(90, 90, 100));
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
}

void paintGrain(QPainter &p, const QPainterPath &shape, const WoodTone &tone, bool horizontal,
                std::uint64_t seed)
{
    Rng rng(seed);
    const QRectF b = shape.boundingRect();
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    if (horizontal) {
        p.fillPath(shape, verticalGradient(b.top(), b.bottom(), tone.light, tone.base));
        grainLines(p, b, tone, rng, false);
    } else {
        // Local x now runs up the shape and y to the right, so the grain still follows x: a shape
        // 20 wide and 100 high becomes 100 by 20. The clip was set before the turn and stays on
        // the shape.
        p.translate(b.left(), b.bottom());
        p.rotate(-90);
        const QRectF r(0, 0, b.height(), b.width());
        QLinearGradient g(0, 0, 0, r.height());
        g.setColorAt(0, tone.base);
        g.setColorAt(1, tone.light);
        p.fillRect(r, g);
        grainLines(p, r, tone, rng, false);
    }
    p.restore();
}

} // namespace vorpex::art
