/*
 * Paints the backgrounds of the four windows and cuts each to its outline. A window painter starts
 * from a canvas in the style's `under` colour and works from back to front: surface, bottom
 * border, caption strip, then fields, frames and ornaments. finishWindow then draws the rim, ends
 * the painter and hands the image to cutToOutline, which returns the background together with its
 * mask. Positions are in designed pixels whatever the drawing scale, and the random detail starts
 * from seeds that do not depend on the scale.
 */
#include "window_art.h"

#include "paint_kit.h"
#include "scenery.h"
#include "wood.h"

#include <QRadialGradient>

#include <cmath>

namespace vorpex::art {

namespace {

// The main window's emblem is centred at y 13, half of this height, so the two belong together.
constexpr qreal kMainCaptionHeight = 26;
constexpr qreal kDialogCaptionHeight = 20;
constexpr qreal kMsgBoxCaptionHeight = 22;
constexpr qreal kRimWidth = 2;

QImage blankWindow(const SkinStyle &style, QSize size)
{
    return newCanvas(size.width(), size.height(), style.under);
}

// A scooped corner: the corner's quarter circle is cut away, like a ticket.
QPainterPath scoopedRect(const QRectF &r, qreal radius)
{
    // Each circle is centred on a corner of the rectangle, so only a quarter of it lies inside and
    // is removed. With a radius of 14, a 100 wide rectangle keeps its top edge from x 14 to x 86.
    // The radius must stay small enough that neighbouring circles do not meet.
    QPainterPath rect;
    rect.addRect(r);
    QPainterPath corners;
    for (const QPointF &c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        corners.addEllipse(c, radius, radius);
    return rect.subtracted(corners);
}

// The minimise and close marks on the caption strip, each on a small light tile.
void paintCaptionGlyphs(QPainter &p, const SkinStyle &style, const QRect &minimise,
                        const QRect &close)
{
    for (const QRect &spot : {minimise, close}) {
        // The half-pixel inset puts a pen of width 1 exactly on whole pixels. A 15 wide spot
        // starting at 0 gives a tile from 0.5 to 14.5, whose line fills the first and the last
        // pixel column.
        const QRectF tile = QRectF(spot).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath shape = roundedRect(tile, 3);
        p.fillPath(shape, verticalGradient(tile.top(), tile.bottom(), QColor(255, 255, 255, 210),
                                           QColor(255, 255, 255, 110)));
        p.setPen(QPen(withAlpha(style.glyph, 150), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    p.setPen(QPen(style.glyph, 1.8, Qt::SolidLine, Qt::RoundCap));
    // As a QRectF the right and bottom are the true edges, one more than QRect reports, and the
    // offsets below count on that.
    const QRectF m(minimise);
    p.drawLine(QPointF(m.left() + 3, m.bottom() - 3.5), QPointF(m.right() - 2, m.bottom() - 3.5));
    const QRectF c(close);
    const QPointF centre = c.center() + QPointF(0.5, 0.5);
    p.drawLine(centre + QPointF(-2.8, -3), centre + QPointF(2.8, 3));
    p.drawLine(centre + QPointF(-2.8, 3), centre + QPointF(2.8, -3));
}

// Faint fair-weather clouds in the meadow caption, a ruled band in the parchment one.
void paintCaptionDecoration(QPainter &p, const SkinStyle &style, qreal width, qreal height)
{
    // In a caption 26 high the rules lie at 2.5 and 22.5, clear of the caption line drawn later at
    // 25.5.
    if (style.outline == OutlineShape::Notched) {
        p.setPen(QPen(withAlpha(style.captionLine, 70), 0.8));
        p.drawLine(QPointF(0, 2.5), QPointF(width, 2.5));
        p.drawLine(QPointF(0, height - 3.5), QPointF(width, height - 3.5));
        return;
    }
    p.setPen(Qt::NoPen);
    // Each row holds a centre x, a centre y and a half width; the half height is 0.3 of the half
    // width. The first cloud spans x 204 to 256 and y 2.2 to 17.8. The positions are fixed and do
    // not follow the window's width.
    const qreal spots[][3] = {{230, 10, 26}, {300, 16, 20}, {380, 8, 30}, {440, 18, 18}};
    for (const auto &s : spots)
        softSpot(p, QRectF(s[0] - s[2], s[1] - s[2] * 0.3, s[2] * 2, s[2] * 0.6),
                 QColor(255, 255, 255, 150));
}

// The window's surface: a faint darkening towards the rim, so the window reads as a raised
// card, and for parchment a paper grain with a few old stains near the edges. Both stay far
// too faint to show at the corners of the pictures drawn on `under`.
void paintSurface(QPainter &p, const SkinStyle &style, QSize size)
{
    // Seven nested outlines fade inwards, with alpha 26, 23, 20 and so on down to 8. The rim
    // painted at the end covers the outer two, so the visible shading begins just inside it.
    for (int d = 0; d < 7; ++d) {
        p.setPen(QPen(QColor(90, 60, 20, 26 - d * 3), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(windowOutline(style, size, d + 0.5));
    }
    if (style.outline != OutlineShape::Notched) {
        // A faint pattern of dots, like printed card.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 160, 90, 22));
        // Odd rows are shifted by 6, half the column step, which staggers the dots. The columns
        // run 12 past the width so that the shifted rows still reach the right edge.
        for (int row = 0; row * 9 < size.height(); ++row) {
            for (int col = 0; col * 12 < size.width() + 12; ++col)
                p.drawEllipse(QPointF(col * 12 + (row % 2) * 6, row * 9 + 4), 1.3, 1.3);
        }
        return;
    }
    // The seed depends on the designed size alone, so a window gets the same stains at every
    // scale. Width and height weigh differently: 300 by 200 gives 2375900, while 200 by 300 gives
    // 1584100.
    Rng rng(std::uint64_t(size.width()) * 7919u + std::uint64_t(size.height()));
    QPainterPath all;
    all.addRect(QRectF(QPointF(0, 0), QSizeF(size)));
    // The number passed grows with the area, so 300 by 200 gives 2000.
    speckle(p, all, rng, size.width() * size.height() / 30, 12);
    for (int i = 0; i < 5; ++i) {
        // A vertical stain sits 4 pixels from the left or right edge at a random height; the
        // others sit 4 pixels from the top or bottom edge. The random draws depend on their order,
        // so one added here would move all the stains after it.
        const bool vertical = rng.unit() < 0.5;
        const qreal x =
            vertical ? (rng.unit() < 0.5 ? 4 : size.width() - 4) : rng.range(20, size.width() - 20);
        const qreal y = vertical ? rng.range(20, size.height() - 20)
                                 : (rng.unit() < 0.5 ? 4 : size.height() - 4);
        const qreal r = rng.range(14, 30);
        softSpot(p, QRectF(x - r, y - r * 0.7, 2 * r, 1.4 * r), QColor(150, 100, 40, 26));
    }
}

} // namespace

// The small emblem left of the main window's title: a sun over a hill for the meadow,
// a wax seal for parchment.
void paintEmblem(QPainter &p, const SkinStyle &style, QPointF centre)
{
    if (style.outline == OutlineShape::Notched) {
        QPainterPath seal;
        // Sixteen points make one full turn, with radii alternating between 9 and 8.2 for a
        // slightly uneven edge. The first point has to open the path with moveTo.
        for (int i = 0; i < 16; ++i) {
            const qreal a = i * M_PI / 8;
            const qreal r = i % 2 ? 8.2 : 9;
            const QPointF pt = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
            i ? seal.lineTo(pt) : seal.moveTo(pt);
        }
        seal.closeSubpath();
        // The highlight lies up and to the left of the centre, so the wax looks domed.
        QRadialGradient g(centre - QPointF(3, 3), 11);
        g.setColorAt(0, QColor(214, 80, 70));
        g.setColorAt(1, QColor(140, 30, 30));
        p.setPen(QPen(QColor(90, 20, 20), 0.8));
        p.setBrush(g);
        p.drawPath(seal);
        p.setPen(QPen(QColor(255, 200, 180, 160), 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 4.5, 4.5);
        return;
    }
    QPainterPath badge;
    badge.addEllipse(centre, 9, 9);
    // The hills reach well beyond the badge, so they are clipped to its circle. The state is
    // restored before the outline is drawn, or the clip would cut off the outer half of that line.
    p.save();
    p.setClipPath(badge);
    p.fillPath(badge, verticalGradient(centre.y() - 9, centre.y() + 9, QColor(120, 196, 244),
                                       QColor(214, 240, 252)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 70));
    p.drawEllipse(centre + QPointF(3, -3), 3.2, 3.2);
    p.setBrush(QColor(104, 180, 80));
    p.drawEllipse(QRectF(centre.x() - 14, centre.y() + 2, 22, 14));
    p.setBrush(QColor(84, 160, 64));
    p.drawEllipse(QRectF(centre.x() - 2, centre.y() + 4, 18, 12));
    p.restore();
    p.setPen(QPen(style.captionLine, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(badge);
}

// Shrinks the outline by inset on each side and takes the same amount off the corner. With a
// corner of 14 and an inset of 2.5 the radius is 11.5, and the curve still starts 14 from the
// window's side.
QPainterPath windowOutline(const SkinStyle &style, QSize size, qreal inset)
{
    const QRectF r(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset);
    // A low window gets smaller corners: at 40 high, a corner of 13 becomes 10.
    const qreal corner = std::min<qreal>(style.corner, size.height() / 4.0);
    // The lower limit of 1 keeps the radius positive when the inset is larger than the corner.
    if (style.outline == OutlineShape::Notched)
        return scoopedRect(r, std::max<qreal>(1, corner - inset));
    return roundedRect(r, std::max<qreal>(1, corner - inset));
}

// The outline is given in designed pixels, while the content may be a whole multiple of that size.
// The caller must have ended its painter on the content first.
WindowArt cutToOutline(const QImage &content, const QPainterPath &outline)
{
    // The outline is cut in designed pixels at every scale: the mask file serves the picture
    // of each scale, and a finer picture fills each of its pixels with finer detail.
    QImage shape;
    {
        // The inner block ends the painter before the shape is read below, and limits the designed
        // scale to this one canvas.
        const DrawingScale designed(1);
        const QSize size = designedSize(content);
        shape = newCanvas(size.width(), size.height());
        QPainter p;
        beginSmooth(p, shape);
        p.fillPath(outline, Qt::black);
    }
    WindowArt art;
    art.mask = maskFromImageAlpha(shape);
    // This format holds one QRgb per pixel without transparency, so the scan lines can be read and
    // written as that type.
    art.background = content.convertToFormat(QImage::Format_RGB32);
    const int scale = int(std::lround(content.devicePixelRatio()));
    for (int y = 0; y < art.background.height(); ++y) {
        // Integer division maps a block of fine pixels to one designed pixel. At scale 2,
        // background pixel (11, 7) looks up shape pixel (5, 3), so each designed pixel is kept or
        // cut as a whole.
        const auto *inside = reinterpret_cast<const QRgb *>(shape.constScanLine(y / scale));
        auto *out = reinterpret_cast<QRgb *>(art.background.scanLine(y));
        for (int x = 0; x < art.background.width(); ++x) {
            // The smooth edge becomes a hard one: alpha 127 is outside and 128 is inside. The key
            // colour marks a pixel as outside and so cannot be blended.
            if (qAlpha(inside[x / scale]) < 128)
                out[x] = kOutsideKey;
            else if (out[x] == kOutsideKey)
                out[x] = qRgb(254, 0, 255);
        }
    }
    return art;
}

// The strip runs square across the full width; cutToOutline shapes its corners later. Decoration
// goes on before the gloss, so the shine in the upper two fifths lies over it.
void paintCaptionStrip(QPainter &p, const SkinStyle &style, qreal width, qreal height)
{
    p.fillRect(QRectF(0, 0, width, height),
               verticalGradient(0, height, style.captionTop, style.captionBottom));
    paintCaptionDecoration(p, style, width, height);
    p.fillRect(
        QRectF(0, 1, width, height * 0.4),
        verticalGradient(1, height * 0.4, QColor(255, 255, 255, 110), QColor(255, 255, 255, 0)));
    p.setPen(QPen(style.captionLine, 1));
    // With a height of 26 the dark line fills row 25 and the light one row 26, so the strip takes
    // one row more than its height.
    p.drawLine(QPointF(0, height - 0.5), QPointF(width, height - 0.5));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(QPointF(0, height + 0.5), QPointF(width, height + 0.5));
}

void paintWindowRim(QPainter &p, const SkinStyle &style, const QPainterPath &outer,
                    const QPainterPath &inner)
{
    p.setBrush(Qt::NoBrush);
    // The pen is twice the rim's width because it is centred on the outline. Of its 4 pixels, the
    // outer 2 are cut away later and the inner 2 remain as the rim.
    p.setPen(QPen(style.rim, kRimWidth * 2));
    p.drawPath(outer);
    // finishWindow places this outline at 2.5, so the bright line covers the pixel from 2 to 3,
    // right beside the rim.
    p.setPen(QPen(style.rimLight, 1));
    p.drawPath(inner);
}

void paintTextField(QPainter &p, const SkinStyle &style, const QRectF &r)
{
    const QPainterPath shape = roundedRect(r, style.outline == OutlineShape::Notched ? 2 : 5);
    p.fillPath(shape, style.field);
    // The shadow under the top edge is a plain rectangle, so it needs the clip to stay inside the
    // rounded corners.
    p.save();
    p.setClipPath(shape);
    p.fillRect(
        QRectF(r.left(), r.top(), r.width(), 4),
        verticalGradient(r.top(), r.top() + 4, QColor(80, 60, 20, 45), QColor(80, 60, 20, 0)));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.fieldBorder, 1));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    // This light edge lies one pixel below r, so a field needs that much room beneath it.
    p.drawLine(QPointF(r.left() + 3, r.bottom() + 1), QPointF(r.right() - 3, r.bottom() + 1));
}

void paintPictureFrame(QPainter &p, const SkinStyle &style, const QRectF &picture, qreal thickness)
{
    // The rectangle passed in is the opening. The frame grows outwards from it by the thickness,
    // and the shadow falls beyond that, so the layout must leave space around the picture.
    const QRectF outer = picture.adjusted(-thickness, -thickness, thickness, thickness);
    softShadow(p, roundedRect(outer, 3), QPointF(2, 3), 6, QColor(50, 30, 10, 120));
    const WoodTone &wood = style.frameWood;
    // Four mitred boards, the grain running along each.
    const QPointF o[4] = {outer.topLeft(), outer.topRight(), outer.bottomRight(),
                          outer.bottomLeft()};
    const QPointF i[4] = {picture.topLeft(), picture.topRight(), picture.bottomRight(),
                          picture.bottomLeft()};
    // Sides 0 to 3 are top, right, bottom and left. Even sides are horizontal, which sets the
    // direction of the grain, and each board has its own seed so that no two repeat the same
    // pattern.
    for (int side = 0; side < 4; ++side) {
        QPainterPath board;
        board.moveTo(o[side]);
        board.lineTo(o[(side + 1) % 4]);
        board.lineTo(i[(side + 1) % 4]);
        board.lineTo(i[side]);
        board.closeSubpath();
        paintGrain(p, board, wood, side % 2 == 0, std::uint64_t(70 + side));
        // Light falls from above: the top and right boards are brighter.
        const int shade = side == 0 ? 40 : side == 1 ? 10 : side == 2 ? -50 : -25;
        p.fillPath(board, shade > 0 ? QColor(255, 255, 255, shade) : QColor(0, 0, 0, -shade));
        p.setPen(QPen(withAlpha(wood.outline, 150), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawLine(o[side], i[side]);
    }
    // The rectangles below rely on the empty brush set in the loop; with a brush they would paint
    // over the boards.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawRect(outer.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(wood.outline, 1.2));
    p.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    p.fillRect(picture, Qt::black);
    p.setPen(QPen(wood.outline, 1));
    // The line lies half a pixel outside the opening, on the frame, so a picture placed in the
    // opening does not hide it.
    p.drawRect(picture.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void paintGrassBorder(QPainter &p, const QRectF &strip, std::uint64_t seed)
{
    Rng rng(seed);
    QPainterPath ground;
    ground.moveTo(strip.left(), strip.bottom());
    // The two waves add up to at most 4, so the edge runs between 1 above the strip's top and 7
    // below it. The loop goes one step past the right side so that the ground has no gap there.
    for (qreal x = strip.left(); x <= strip.right() + 4; x += 4)
        ground.lineTo(x, strip.top() + 3 + 2.5 * std::sin(x * 0.045) + 1.5 * std::sin(x * 0.13));
    ground.lineTo(strip.right(), strip.bottom());
    ground.closeSubpath();
    p.fillPath(ground, verticalGradient(strip.top(), strip.bottom(), QColor(140, 204, 96),
                                        QColor(88, 160, 62)));
    // Tufts of blades along the edge and a sprinkling of flowers.
    for (qreal x = strip.left(); x < strip.right(); x += rng.range(1.5, 3.5)) {
        // The same wave as the ground's edge but 2 pixels lower, so the blades are rooted in the
        // ground; change both formulas together. With the wave at its highest and a blade of 8, a
        // tip reaches about 7 above the strip.
        const qreal base = strip.top() + 5 + 2.5 * std::sin(x * 0.045) + 1.5 * std::sin(x * 0.13);
        const qreal h = rng.range(3, 8);
        const QColor c = mix(QColor(70, 140, 50), QColor(170, 222, 110), rng.unit());
        p.setPen(QPen(c, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, base), QPointF(x + rng.range(-1.5, 1.5), base - h));
    }
    p.setPen(Qt::NoPen);
    const QColor petals[] = {QColor(255, 255, 255), QColor(255, 232, 100), QColor(255, 180, 200)};
    // About one flower for each 22 pixels of width: a strip of 300 gets 13.
    for (int i = 0; i < int(strip.width() / 22); ++i) {
        const QPointF at(rng.range(strip.left() + 6, strip.right() - 6),
                         rng.range(strip.top() + 6, strip.bottom() - 3));
        // The argument must match the number of petal colours above.
        p.setBrush(petals[rng.below(3)]);
        for (int k = 0; k < 5; ++k) {
            const qreal a = k * 2 * M_PI / 5;
            p.drawEllipse(at + QPointF(std::cos(a) * 1.5, std::sin(a) * 1.5), 1.2, 1.2);
        }
        p.setBrush(QColor(240, 170, 40));
        p.drawEllipse(at, 0.9, 0.9);
    }
}

// --- the four skinned windows ----------------------------------------------------------------

namespace {
// The rim along the window's outline, then everything outside it cut away.
WindowArt finishWindow(QPainter &p, const SkinStyle &style, const QImage &content)
{
    // The content's own size counts device pixels, so it is taken back to designed pixels, the
    // unit of the outlines.
    const QSize size = designedSize(content);
    // One path serves both the rim and the cut, so the rim follows the edge exactly.
    const QPainterPath outer = windowOutline(style, size);
    paintWindowRim(p, style, outer, windowOutline(style, size, kRimWidth + 0.5));
    // The painter draws on this same image, so it has to finish before the pixels are read.
    p.end();
    return cutToOutline(content, outer);
}

// The surface, the grass along the bottom (meadow) and the caption strip of a dialog.
void paintDialogBase(QPainter &p, const SkinStyle &style, QSize size, int grassSeed)
{
    paintSurface(p, style, size);
    // The grass comes before the caption strip. It is 10 high here against 16 in the main window,
    // and each caller passes its own seed so that the dialogs do not share one pattern.
    if (style.meadowBorder)
        paintGrassBorder(p, QRectF(0, size.height() - 10, size.width(), 10), grassSeed);
    paintCaptionStrip(p, style, size.width(), kDialogCaptionHeight);
}
} // namespace

// The word field, the caption marks, the groove and the picture frame take their places from the
// layout, so they follow a skin that moves its controls. The caption, the emblem and the bottom
// border depend only on the window's size.
WindowArt mainWindowArt(const SkinStyle &style, const MainLayout &layout)
{
    const QSize size = kMainSize;
    QImage content = blankWindow(style, size);
    QPainter p;
    beginSmooth(p, content);
    paintSurface(p, style, size);
    const qreal w = size.width();
    const qreal h = size.height();

    if (style.meadowBorder)
        paintGrassBorder(p, QRectF(0, h - 16, w, 16), 5);
    else {
        // An ink rule with a diamond at its middle along the bottom.
        p.setPen(QPen(withAlpha(style.rim, 150), 1));
        // The two halves leave a gap of 20 in the middle. The diamond is 10 wide, so 5 stay free
        // on either side of it.
        p.drawLine(QPointF(30, h - 9.5), QPointF(w / 2 - 10, h - 9.5));
        p.drawLine(QPointF(w / 2 + 10, h - 9.5), QPointF(w - 30, h - 9.5));
        QPainterPath diamond;
        diamond.moveTo(w / 2, h - 14);
        diamond.lineTo(w / 2 + 5, h - 9.5);
        diamond.lineTo(w / 2, h - 5);
        diamond.lineTo(w / 2 - 5, h - 9.5);
        diamond.closeSubpath();
        p.fillPath(diamond, style.accent);
    }

    paintCaptionStrip(p, style, w, kMainCaptionHeight);
    paintEmblem(p, style, QPointF(18, 13));
    paintCaptionGlyphs(p, style, layout.pbMinimize, layout.pbClose);

    // The field is drawn slightly larger than the label, which leaves its border visible around
    // the control.
    paintTextField(p, style, QRectF(layout.lWord).adjusted(-1.5, -1.5, 1.5, 0.5));

    // Engraved lines that group the score with its heading and set off the button column.
    p.setPen(QPen(style.groove, 1));
    const QRect &score = layout.LabelScore;
    const QRect &game = layout.LabelGame;
    // QRect's bottom is its last pixel row, so four rows stay free between the score and the dark
    // line. The light line in the row below makes the pair look engraved.
    p.drawLine(QPointF(layout.lScore.left(), score.bottom() + 5.5),
               QPointF(game.right() + 1, score.bottom() + 5.5));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(layout.lScore.left(), score.bottom() + 6.5),
               QPointF(game.right() + 1, score.bottom() + 6.5));

    paintPictureFrame(p, style, QRectF(layout.pJPEGBack), layout.pictureFrame);

    return finishWindow(p, style, content);
}

// Reads its positions from the designed places in the options namespace and not from a plan. A
// skin that moves the list or the preview therefore needs a painter of its own.
WindowArt optionsWindowArt(const SkinStyle &style)
{
    using namespace options;
    const QSize size = kOptionsSize;
    QImage content = blankWindow(style, size);
    QPainter p;
    beginSmooth(p, content);
    paintDialogBase(p, style, size, 6);
    const qreal w = size.width();
    // The picture-set list draws this part of the background under its rows.
    paintTextField(p, style, QRectF(clbgraphics).adjusted(-1.5, -1.5, 1.5, 1.5));
    paintPictureFrame(p, style, QRectF(jpegPreview), 5);
    // A groove under the language row and one above the close button.
    p.setPen(QPen(style.groove, 1));
    p.drawLine(QPointF(8, 58.5), QPointF(w - 8, 58.5));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(8, 59.5), QPointF(w - 8, 59.5));
    return finishWindow(p, style, content);
}

namespace {
// The foot is the middle of the base's lower edge, and s scales a cup 30 units high. At 1.1 that
// makes 33 pixels.
void paintTrophy(QPainter &p, QPointF foot, qreal s)
{
    const QColor gold(246, 196, 60);
    const QColor goldDark(170, 110, 20);
    p.setPen(QPen(goldDark, 1));
    p.setBrush(
        verticalGradient(foot.y() - 6 * s, foot.y(), QColor(150, 100, 60), QColor(100, 64, 36)));
    p.drawRect(QRectF(foot.x() - 8 * s, foot.y() - 6 * s, 16 * s, 6 * s));
    QPainterPath cup;
    cup.moveTo(foot.x() - 11 * s, foot.y() - 30 * s);
    cup.lineTo(foot.x() + 11 * s, foot.y() - 30 * s);
    cup.cubicTo(foot.x() + 11 * s, foot.y() - 17 * s, foot.x() + 4 * s, foot.y() - 14 * s,
                foot.x() + 2 * s, foot.y() - 12 * s);
    cup.lineTo(foot.x() + 3 * s, foot.y() - 6 * s);
    cup.lineTo(foot.x() - 3 * s, foot.y() - 6 * s);
    cup.lineTo(foot.x() - 2 * s, foot.y() - 12 * s);
    cup.cubicTo(foot.x() - 4 * s, foot.y() - 14 * s, foot.x() - 11 * s, foot.y() - 17 * s,
                foot.x() - 11 * s, foot.y() - 30 * s);
    cup.closeSubpath();
    // The gradient runs sideways across the cup with its brightest point at 35 percent, which
    // makes the metal look round.
    QLinearGradient g(foot.x() - 11 * s, 0, foot.x() + 11 * s, 0);
    g.setColorAt(0, goldDark);
    g.setColorAt(0.35, QColor(255, 240, 160));
    g.setColorAt(1, gold);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(goldDark, 2.4 * s));
    // The handles are full ellipses centred on the cup's sides. They are drawn before the cup so
    // that its body hides their inner halves.
    p.drawEllipse(QPointF(foot.x() - 11 * s, foot.y() - 24 * s), 4 * s, 4.5 * s);
    p.drawEllipse(QPointF(foot.x() + 11 * s, foot.y() - 24 * s), 4 * s, 4.5 * s);
    p.setPen(QPen(goldDark, 1));
    p.setBrush(g);
    p.drawPath(cup);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(QRectF(foot.x() - 7 * s, foot.y() - 28 * s, 3 * s, 9 * s));
}

void paintStar(QPainter &p, QPointF c, qreal r, const QColor &fill)
{
    QPainterPath star;
    // Ten points alternate between the full radius and 0.45 of it. The first angle points straight
    // up, because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = i % 2 ? r * 0.45 : r;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(tint(fill, -0.4), 0.9));
    p.setBrush(fill);
    p.drawPath(star);
}
} // namespace

// The ornaments are placed relative to the designed close button, so they move with it when that
// constant changes.
WindowArt highScoreWindowArt(const SkinStyle &style)
{
    using namespace highscore;
    const QSize size = kHighScoreSize;
    QImage content = blankWindow(style, size);
    QPainter p;
    beginSmooth(p, content);
    paintDialogBase(p, style, size, 7);
    // A trophy and three stars flank the close button.
    const qreal midY = bClose.center().y();
    // At this scale the trophy reaches from 15 above the button's middle to 18 below it.
    paintTrophy(p, QPointF(bClose.left() - 48, midY + 18), 1.1);
    paintStar(p, QPointF(bClose.right() + 36, midY - 4), 7, QColor(255, 214, 80));
    paintStar(p, QPointF(bClose.right() + 56, midY + 6), 9, QColor(255, 200, 60));
    paintStar(p, QPointF(bClose.right() + 78, midY - 2), 6, QColor(255, 224, 110));
    return finishWindow(p, style, content);
}

// Uses its own caption height and skips paintDialogBase, so it has no grass even in a skin that
// sets meadowBorder.
WindowArt msgBoxWindowArt(const SkinStyle &style)
{
    const QSize size = kMsgBoxSize;
    QImage content = blankWindow(style, size);
    QPainter p;
    beginSmooth(p, content);
    paintSurface(p, style, size);
    const qreal w = size.width();
    paintCaptionStrip(p, style, w, kMsgBoxCaptionHeight);
    return finishWindow(p, style, content);
}

} // namespace vorpex::art
