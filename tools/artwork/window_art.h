#pragma once

#include "controls/mask_data.h"
#include "skin_style.h"
#include "window_layout.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vorpex::art {

// Window backgrounds are stored as 24-bit bitmaps, which keep no alpha, so the pixels outside
// a window's outline are filled with this key colour (pure magenta). Every other pixel belongs
// to the window, and the window's mask covers exactly those pixels; no pixel inside the
// outline is ever this colour.
constexpr QRgb kOutsideKey = 0xFFFF00FF;

struct WindowArt
{
    QImage background;
    MaskData mask;
};

// The small emblem left of the main window's title, 18 pixels across: a sun over a hill for
// the meadow, a wax seal for parchment. It is the program's icon too.
void paintEmblem(QPainter &p, const SkinStyle &style, QPointF centre);

WindowArt mainWindowArt(const SkinStyle &style, const MainLayout &layout);
WindowArt optionsWindowArt(const SkinStyle &style);
WindowArt highScoreWindowArt(const SkinStyle &style);
WindowArt msgBoxWindowArt(const SkinStyle &style);

// The outline of a window of the given size in a skin's shape, moved inwards by `inset`.
QPainterPath windowOutline(const SkinStyle &style, QSize size, qreal inset = 0);

// Cuts drawn content to an outline: the mask takes the pixels the outline covers at least
// half, and everything else becomes the key colour.
WindowArt cutToOutline(const QImage &content, const QPainterPath &outline);

// The parts every skinned window shares.
void paintCaptionStrip(QPainter &p, const SkinStyle &style, qreal width, qreal height);
void paintWindowRim(QPainter &p, const SkinStyle &style, const QPainterPath &outer,
                    const QPainterPath &inner);
// A light, slightly sunken field for text drawn straight onto a background.
void paintTextField(QPainter &p, const SkinStyle &style, const QRectF &r);
// A wooden picture frame around a rectangle.
void paintPictureFrame(QPainter &p, const SkinStyle &style, const QRectF &picture, qreal thickness);
// A strip of meadow along the bottom of a window.
void paintGrassBorder(QPainter &p, const QRectF &strip, std::uint64_t seed);

} // namespace vorpex::art
