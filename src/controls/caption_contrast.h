#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace vorpex {

// Relative luminance and contrast ratio (1 to 21) of colours as seen on a screen.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
// The colour a part t (0 to 1) of the way from one colour to another.
QColor mixed(const QColor &from, const QColor &to, double t);

// The contrast a caption needs against the picture behind it, and the one the picture
// button gives its captions: thin 11-pixel letters read better with some room above the floor.
constexpr double kReadableContrast = 3.0;
constexpr double kCaptionContrast = 4.0;

// The colour to draw a caption in over an area of a picture: the wanted colour where it
// reaches the contrast against every pixel of the area, else the nearest colour on the way to
// black (or, on a dark picture, to white) that does. The area is in the picture's pixels.
QColor readableCaptionColour(const QColor &wanted, const QImage &picture, const QRect &area,
                             double minimum = kReadableContrast);

// The red of a warning, darkened where the picture under the area is too dark for it.
QColor readableWarningColour(const QImage &picture, const QRect &area);

} // namespace vorpex
