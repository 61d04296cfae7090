/*
 * Paints a summer landscape in separate pieces, each drawn straight onto the QPainter it is given.
 * The pieces share one palette and cover whatever lies beneath them, so a picture is built from
 * back to front: sky, sun and clouds, then the hills, then the meadow over their lower edge, then
 * trees and bushes. Random detail comes from an Rng started with the caller's seed. The meadow and
 * the tree leave their own pen and brush on the painter, so set both before drawing anything else.
 */
#include "scenery.h"

#include <QRadialGradient>

#include <array>
#include <cmath>

namespace vorpex::art {

namespace {
const QColor kSkyTop(92, 170, 228);
const QColor kSkyHorizon(214, 238, 248);
const QColor kFarHill(150, 196, 170);
const QColor kMidHill(118, 184, 104);
const QColor kNearHill(104, 176, 84);
const QColor kGrassTop(126, 193, 86);
const QColor kGrassBottom(78, 150, 56);
const QColor kLeaf(84, 160, 66);

// Builds a closed shape with a flat base at bottom and a top edge made of two sine waves. Their
// weights 0.6 and 0.4 add up to 1, so the ridge stays within amplitude of base: base 100 and
// amplitude 9 keep it between 91 and 109. The shape overhangs the width by about 2 on both sides
// to keep its ends out of sight. width must not be zero, as x is divided by it.
QPainterPath hillLine(qreal width, qreal base, qreal amplitude, qreal phase, qreal waves,
                      qreal bottom)
{
    QPainterPath path;
    path.moveTo(-2, bottom);
    for (int x = -2; x <= int(width) + 2; x += 2) {
        const qreal t = x / width;
        const qreal y = base - amplitude * (0.6 * std::sin(t * waves * M_PI + phase) +
                                            0.4 * std::sin(t * waves * 2.3 * M_PI + phase * 1.7));
        path.lineTo(x, y);
    }
    path.lineTo(width + 2, bottom);
    path.closeSubpath();
    return path;
}

void puff(QPainterPath &path, qreal x, qreal y, qreal r)
{
    path.addEllipse(QPointF(x, y), r, r);
}
} // namespace

void paintSky(QPainter &p, const QRectF &area)
{
    p.fillRect(area, verticalGradient(area.top(), area.bottom(), kSkyTop, kSkyHorizon));
}

void paintSun(QPainter &p, QPointF centre, qreal radius)
{
    softSpot(p, QRectF(centre.x() - radius * 4, centre.y() - radius * 4, radius * 8, radius * 8),
             QColor(255, 248, 200, 120));
    // Gentle rays, drawn as faint wedges around the disc.
    p.save();
    p.translate(centre);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.save();
        // Twelve rays 30 degrees apart go once round the disc; the inner save and restore undoes
        // each turn, so the angles do not add up.
        p.rotate(i * 30 + 8);
        QPainterPath ray;
        ray.moveTo(radius * 1.25, -radius * 0.16);
        ray.lineTo(radius * 2.0, 0);
        ray.lineTo(radius * 1.25, radius * 0.16);
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 226, 120, 150));
        p.restore();
    }
    // The bright point lies up and left of the disc's centre, which makes it look like a ball. The
    // far rim is about 1.42 radii away, beyond the gradient's 1.3, and takes the last colour.
    QRadialGradient disc(-radius * 0.3, -radius * 0.3, radius * 1.3);
    disc.setColorAt(0, QColor(255, 251, 214));
    disc.setColorAt(0.6, QColor(255, 226, 102));
    disc.setColorAt(1, QColor(250, 196, 60));
    p.setBrush(disc);
    p.setPen(QPen(QColor(236, 168, 40), 1.2));
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.restore();
}

void paintCloud(QPainter &p, const QRectF &box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal x = box.left();
    const qreal y = box.top();
    QPainterPath cloud;
    // Puffs are placed by the box's width but sized by its height, so a very wide box pulls them
    // apart; the rounded bar below still joins them.
    puff(cloud, x + w * 0.22, y + h * 0.62, h * 0.36);
    puff(cloud, x + w * 0.42, y + h * 0.42, h * 0.46);
    puff(cloud, x + w * 0.64, y + h * 0.48, h * 0.40);
    puff(cloud, x + w * 0.80, y + h * 0.66, h * 0.30);
    cloud.addRoundedRect(QRectF(x + w * 0.12, y + h * 0.55, w * 0.78, h * 0.42), h * 0.2, h * 0.2);
    // The puffs overlap, and the default odd-even rule would leave holes where two cover the same
    // spot. Winding fill must be set before simplified() merges them into one outline.
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();
    softShadow(p, cloud, QPointF(1.5, 2.5), 4, QColor(70, 120, 170, 60));
    p.fillPath(cloud, verticalGradient(y, y + h, QColor(255, 255, 255), QColor(226, 238, 248)));
}

// Draws three ridges from far to near, each over the foot of the one behind. The nearest shape
// reaches 18 below horizon, so the meadow has to be painted afterwards to cover it.
void paintHills(QPainter &p, qreal width, qreal horizon, std::uint64_t seed)
{
    Rng rng(seed);
    const qreal bottom = horizon + 12;
    // Far hills fade into the sky.
    const QPainterPath far = hillLine(width, horizon - 22, 9, 0.8, 2.4, bottom);
    p.fillPath(far, verticalGradient(horizon - 36, horizon, tint(kFarHill, 0.15), kFarHill));
    // A row of tiny trees along the far ridge.
    p.save();
    p.setClipPath(far.united(QPainterPath()));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const qreal x = rng.range(0, width);
        const qreal t = x / width;
        // Repeats the curve of hillLine() with the far hill's numbers: base horizon - 22,
        // amplitude 9, phase 0.8, waves 2.4. Change both together, or the trees leave the ridge.
        const qreal ridge = horizon - 22 -
                            9 * (0.6 * std::sin(t * 2.4 * M_PI + 0.8) +
                                 0.4 * std::sin(t * 2.4 * 2.3 * M_PI + 0.8 * 1.7));
        const qreal r = rng.range(1.6, 3.0);
        p.setBrush(mix(kFarHill, QColor(70, 120, 90), rng.range(0.2, 0.35)));
        // The centre lies 0.9 r below the ridge and the clip cuts off what rises above it, so the
        // trees show as darker dabs inside the hill.
        p.drawEllipse(QPointF(x, ridge + r * 0.9), r * 0.8, r);
    }
    p.restore();
    const QPainterPath mid = hillLine(width, horizon - 8, 7, 2.6, 1.7, bottom);
    softShadow(p, mid, QPointF(0, -1), 4, QColor(255, 255, 255, 70));
    p.fillPath(mid, verticalGradient(horizon - 18, horizon + 4, tint(kMidHill, 0.12), kMidHill));
    const QPainterPath nearHill = hillLine(width, horizon + 1, 4, 4.1, 1.1, bottom + 6);
    p.fillPath(nearHill, verticalGradient(horizon - 4, horizon + 8, kNearHill, kGrassTop));
}

void paintMeadow(QPainter &p, const QRectF &area, std::uint64_t seed, int flowers)
{
    Rng rng(seed);
    p.fillRect(area, verticalGradient(area.top(), area.bottom(), kGrassTop, kGrassBottom));
    // Broad light and dark patches break up the flat colour.
    for (int i = 0; i < 14; ++i) {
        const qreal x = rng.range(area.left(), area.right());
        const qreal y = rng.range(area.top() + 4, area.bottom());
        const qreal w = rng.range(40, 90);
        const bool light = rng.unit() < 0.5;
        softSpot(p, QRectF(x - w / 2, y - w / 7, w, w / 3.5),
                 light ? QColor(190, 230, 120, 40) : QColor(40, 100, 30, 40));
    }
    const qreal depth = area.height();
    // The count grows with the area: 300 by 100 gives 2700 blades.
    const int blades = int(area.width() * depth * 0.09);
    for (int i = 0; i < blades; ++i) {
        // An exponent below 1 moves the values towards 1, the viewer's end: 0.5 becomes about
        // 0.57. The same t drives length, lean and pen width, so blades are 1.5 to 3.5 long at the
        // horizon and 8 to 10 at the bottom.
        const qreal t = std::pow(rng.unit(), 0.8);
        const qreal y = area.top() + 2 + t * (depth - 2);
        const qreal x = rng.range(area.left() - 2, area.right() + 2);
        const qreal length = 1.5 + t * 6.5 + rng.range(0, 2.0);
        const qreal lean = rng.range(-1.6, 1.6) * (0.5 + t);
        const QColor c = mix(QColor(52, 120, 40), QColor(170, 222, 110), rng.unit());
        p.setPen(QPen(withAlpha(c, int(rng.range(120, 220))), 0.7 + t * 0.5, Qt::SolidLine,
                      Qt::RoundCap));
        QPainterPath blade;
        blade.moveTo(x, y);
        blade.quadTo(x + lean * 0.3, y - length * 0.6, x + lean, y - length);
        p.drawPath(blade);
    }
    p.setPen(Qt::NoPen);
    const QColor petals[] = {QColor(255, 255, 255), QColor(255, 236, 110), QColor(255, 190, 210),
                             QColor(200, 180, 255)};
    for (int i = 0; i < flowers; ++i) {
        const qreal t = rng.unit();
        const qreal y = area.top() + 8 + t * (depth - 10);
        const qreal x = rng.range(area.left() + 3, area.right() - 3);
        const qreal r = 0.9 + t * 1.2;
        // The bound must match the number of petal colours above.
        p.setBrush(petals[rng.below(4)]);
        for (int k = 0; k < 5; ++k) {
            const qreal a = k * 2 * M_PI / 5;
            p.drawEllipse(QPointF(x + std::cos(a) * r, y + std::sin(a) * r), r * 0.75, r * 0.75);
        }
        p.setBrush(QColor(245, 180, 40));
        p.drawEllipse(QPointF(x, y), r * 0.6, r * 0.6);
    }
}

// Measures are hundredths of size, counted from the foot. The crown's centre is at 88 and its top
// blob reaches 42 higher, so a tree of size 100 stands 130 tall. The trunk comes first because the
// crown, which reaches down to 52, must hide its flat top at 70.
void paintTree(QPainter &p, QPointF foot, qreal size)
{
    const qreal s = size / 100.0;
    const QColor outline(58, 70, 34);
    paintGroundShadow(p, QRectF(foot.x() - 40 * s, foot.y() - 5 * s, 80 * s, 12 * s), 80);
    QPainterPath trunk;
    trunk.moveTo(foot.x() - 7 * s, foot.y());
    trunk.cubicTo(foot.x() - 4 * s, foot.y() - 30 * s, foot.x() - 5 * s, foot.y() - 50 * s,
                  foot.x() - 3 * s, foot.y() - 70 * s);
    trunk.lineTo(foot.x() + 4 * s, foot.y() - 70 * s);
    trunk.cubicTo(foot.x() + 5 * s, foot.y() - 50 * s, foot.x() + 4 * s, foot.y() - 30 * s,
                  foot.x() + 8 * s, foot.y());
    trunk.closeSubpath();
    QLinearGradient bark(foot.x() - 7 * s, 0, foot.x() + 8 * s, 0);
    bark.setColorAt(0, QColor(96, 62, 36));
    bark.setColorAt(0.6, QColor(140, 96, 58));
    bark.setColorAt(1, QColor(112, 74, 42));
    p.setPen(QPen(outline, 1));
    p.setBrush(bark);
    p.drawPath(trunk);

    QPainterPath crown;
    const QPointF c(foot.x(), foot.y() - 88 * s);
    const qreal blobs[][3] = {{-24, 8, 22},  {22, 10, 22}, {0, -16, 26},
                              {-14, -6, 22}, {14, -4, 24}, {0, 14, 22}};
    for (const auto &b : blobs)
        crown.addEllipse(QPointF(c.x() + b[0] * s, c.y() + b[1] * s), b[2] * s, b[2] * s);
    crown.setFillRule(Qt::WindingFill);
    crown = crown.simplified();
    softShadow(p, crown, QPointF(-3 * s, 4 * s), 6 * s, QColor(20, 60, 20, 90));
    QRadialGradient leaves(c.x() + 14 * s, c.y() - 22 * s, 60 * s);
    leaves.setColorAt(0, QColor(170, 222, 100));
    leaves.setColorAt(0.55, kLeaf);
    leaves.setColorAt(1, QColor(48, 110, 44));
    p.setPen(QPen(outline, 1.1));
    p.setBrush(leaves);
    p.drawPath(crown);
    // Light clumps on the sunny side.
    p.setPen(Qt::NoPen);
    for (const auto &b : {std::array<qreal, 3>{10, -22, 9}, {24, -6, 7}, {-8, -18, 6}})
        softSpot(p,
                 QRectF(c.x() + (b[0] - b[2]) * s, c.y() + (b[1] - b[2] * 0.8) * s, b[2] * 2 * s,
                        b[2] * 1.6 * s),
                 QColor(210, 245, 150, 150));
}

// Merges five circles, 8 units apart, into one outline; a unit is size / 40. Random shifts leave
// neighbours at most 12 apart sideways, while the smallest neighbouring radii, 7 and 8.5, already
// add up to 15.5, so the bush stays in one piece.
void paintBush(QPainter &p, QPointF foot, qreal size, std::uint64_t seed)
{
    Rng rng(seed);
    const qreal s = size / 40.0;
    QPainterPath bush;
    for (int i = 0; i < 5; ++i) {
        const qreal x = foot.x() + (i - 2) * 8 * s + rng.range(-2, 2) * s;
        const qreal r = (10 + rng.range(0, 5) - std::abs(i - 2) * 1.5) * s;
        bush.addEllipse(QPointF(x, foot.y() - r * 0.8), r, r);
    }
    bush.setFillRule(Qt::WindingFill);
    bush = bush.simplified();
    QRectF b = bush.boundingRect();
    p.save();
    // The circles reach 0.2 r below the foot; a clip that ends at foot.y gives the bush a flat
    // base. It replaces the caller's clip until restore().
    p.setClipRect(QRectF(b.left() - 5, b.top() - 5, b.width() + 10, foot.y() - b.top() + 5));
    p.setPen(QPen(QColor(40, 80, 30), 1));
    p.setBrush(verticalGradient(b.top(), foot.y(), QColor(128, 196, 80), QColor(52, 118, 44)));
    p.drawPath(bush);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(255, 255, 255, 200));
        const QPointF at(rng.range(b.left() + 4, b.right() - 4),
                         rng.range(b.top() + 3, foot.y() - 4));
        // The points are picked from the bounding box, whose corners lie outside the bush, so
        // fewer than six dots may appear.
        if (bush.contains(at))
            p.drawEllipse(at, 1.2 * s, 1.2 * s);
    }
    p.restore();
}

void paintGroundShadow(QPainter &p, const QRectF &ellipse, int alpha)
{
    softSpot(p, ellipse, QColor(24, 64, 16, alpha));
}

} // namespace vorpex::art
