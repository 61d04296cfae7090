#pragma once

#include "paint_kit.h"

#include <QPainter>

namespace vorpex::art {

// The world of the gallows pictures: a summer meadow under a sky with a sun. Each part is
// drawn in the coordinates of the painter, so the same pieces serve pictures of any size.
void paintSky(QPainter &p, const QRectF &area);
void paintSun(QPainter &p, QPointF centre, qreal radius);
void paintCloud(QPainter &p, const QRectF &box);
// Rolling hills: far ones hazy and blue-green, near ones greener; horizon is the y where
// the meadow begins.
void paintHills(QPainter &p, qreal width, qreal horizon, std::uint64_t seed);
// The meadow from the horizon to the bottom: grass blades that grow longer towards the
// viewer, and a few flowers.
void paintMeadow(QPainter &p, const QRectF &area, std::uint64_t seed, int flowers);
void paintTree(QPainter &p, QPointF trunkFoot, qreal size);
void paintBush(QPainter &p, QPointF foot, qreal size, std::uint64_t seed);
// A soft dark patch where something stands on the grass.
void paintGroundShadow(QPainter &p, const QRectF &ellipse, int alpha = 90);

} // namespace vorpex::art
