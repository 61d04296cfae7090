#pragma once

#include "paint_kit.h"

#include <QPainter>

namespace vorpex::art {

struct WoodTone
{
    QColor light;
    QColor base;
    QColor dark;
    QColor outline;
};

WoodTone warmWood();
WoodTone darkWood();

// A squared timber from one point to another, lit from the upper right: a bright edge on
// the sunny side, a shaded edge opposite, grain along its length and a knot or two.
void paintPlank(QPainter &p, QPointF from, QPointF to, qreal thickness, const WoodTone &tone,
                std::uint64_t seed);
// A timber seen a little from above: a front face and a lighter top face.
void paintBlock(QPainter &p, const QRectF &front, qreal depth, const WoodTone &tone,
                std::uint64_t seed);
// An iron nail head.
void paintNail(QPainter &p, QPointF at, qreal radius = 1.6);
// A wood-grain fill for any shape, for frames and panels.
void paintGrain(QPainter &p, const QPainterPath &shape, const WoodTone &tone, bool horizontal,
                std::uint64_t seed);

} // namespace vorpex::art
