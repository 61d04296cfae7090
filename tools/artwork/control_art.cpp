/*
 * Paints the skinned controls' pictures, each on a fresh image and without state kept between
 * calls. A picture starts as a canvas in one of the skin's background colours and is built from
 * back to front: a shadow where it looks raised, the gradient fill, gloss or inner shading, and
 * the outline towards the end so that the fill cannot cover it. The skin's outline style picks the
 * corner shape through bodyShape, which most of the pictures use. Sizes come from the caller or
 * from the window layout, and the options panel and the score table also take inner positions from
 * that layout.
 */
#include "control_art.h"

#include "controls/caption_contrast.h"
#include "controls/key_colours.h"
#include "paint_kit.h"
#include "window_layout.h"

#include <QRadialGradient>

#include <cmath>

namespace vorpex::art {

namespace {

// The radius serves both shapes: it is the corner cut for a notched skin and the rounding for any
// other outline value. Callers pass the same rectangle either way, so insets and borders line up
// in both kinds of skin.
QPainterPath bodyShape(const SkinStyle &style, const QRectF &r, qreal radius)
{
    if (style.outline == OutlineShape::Notched)
        return chamferedRect(r, radius);
    return roundedRect(r, radius);
}

// Returns a reference into `look`, not a copy, so the result may only be used while that style
// object lives.
const ButtonColours &coloursFor(const ButtonStyle &look, ButtonState state)
{
    switch (state) {
    case ButtonState::Selected:
        return look.selected;
    case ButtonState::Down:
        return look.down;
    // Leaving the switch here sends Default, and any value outside the cases, to the normal
    // colours below.
    case ButtonState::Default:
        break;
    }
    return look.normal;
}

// The upper half's sheen; a pressed button gets only a trace of it.
void paintGloss(QPainter &p, const QRectF &body, qreal radius, const SkinStyle &style, bool pressed)
{
    // The strip starts 1.5 below the top and takes 46 percent of the height, so it ends about
    // halfway down. A body 36 high gets a sheen from 1.5 to 18.06, against a middle at 18.
    const QRectF glossRect(body.left() + 2, body.top() + 1.5, body.width() - 4,
                           body.height() * 0.46);
    // The radius shrinks with the inset so that both corners stay parallel, but never below 1: a
    // radius of 2.5 would give 0.5 and is raised to 1.
    const QPainterPath gloss = bodyShape(style, glossRect, std::max(1.0, radius - 2));
    p.fillPath(gloss, verticalGradient(glossRect.top(), glossRect.bottom(),
                                       QColor(255, 255, 255, pressed ? 40 : 170),
                                       QColor(255, 255, 255, pressed ? 0 : 30)));
}

// The shade a raised rim casts into a sunken field.
void innerShadowTop(QPainter &p, const QPainterPath &shape, const QRectF &r, int alpha, qreal depth)
{
    // The clip must not outlive this function, since callers go on to draw outlines whose outer
    // half would be cut off. Intersecting keeps a clip that the caller may already have set.
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), depth),
               verticalGradient(r.top(), r.top() + depth, QColor(60, 40, 10, alpha),
                                QColor(60, 40, 10, 0)));
    p.restore();
}

} // namespace

// Paints one state of a button. The picture's size is the same for the three states; the pressed
// look comes from moving the body down within it, weakening the shadow and gloss and adding shade
// under the top rim.
QImage buttonPicture(const SkinStyle &style, const ButtonStyle &look, ButtonState state, QSize size)
{
    QImage image = newCanvas(size.width(), size.height(), style.under);
    QPainter p;
    beginSmooth(p, image);
    const bool pressed = state == ButtonState::Down;
    // Low buttons get a smaller drop and a shallower inner shadow, and no ink rule, as these would
    // take up too much of the face. A height of 29 counts as low, 30 does not.
    const bool tiny = size.height() < 30;
    const qreal drop = tiny ? 1.5 : 2.5;
    // A pressed button sits lower and casts almost no shadow.
    const qreal shift = pressed ? drop * 0.6 : 0;
    // The drop is taken off the height in both positions, so pressing moves the body without
    // resizing it. At height 40 the drop is 2.5 and the body is 36 high: it spans 0.75 to 36.75
    // when raised and 2.25 to 38.25 when pressed, which still leaves 1.75 below.
    const QRectF body(0.75, 0.75 + shift, size.width() - 1.5, size.height() - 1.5 - drop);
    const QPainterPath shape = bodyShape(style, body, look.radius);
    const ButtonColours &c = coloursFor(look, state);
    softShadow(p, shape, QPointF(0, pressed ? 0.6 : drop * 0.8), pressed ? 1.2 : drop,
               QColor(60, 40, 20, pressed ? 70 : 110));
    p.fillPath(shape, verticalGradient(body.top(), body.bottom(), c.top, c.bottom));
    // This shade belongs between fill and gloss: earlier it would be painted over, later it would
    // dull the highlights.
    if (pressed)
        innerShadowTop(p, shape, body, 70, tiny ? 4 : 7);
    paintGloss(p, body, look.radius, style, pressed);
    // A bright inner line, then the border; the focused look has a stronger border.
    p.setBrush(Qt::NoBrush);
    // Inset by 1.4, the light line runs just inside the border drawn afterwards, and its radius is
    // reduced by the same amount to keep an even gap round the corners.
    const QRectF inner = body.adjusted(1.4, 1.4, -1.4, -1.4);
    p.setPen(QPen(QColor(255, 255, 255, pressed ? 60 : 150), 1));
    p.drawPath(bodyShape(style, inner, std::max(1.0, look.radius - 1.4)));
    if (style.outline == OutlineShape::Notched && !tiny) {
        // Parchment buttons carry a fine ink rule inside the edge.
        const QRectF rule = body.adjusted(3.5, 3.5, -3.5, -3.5);
        p.setPen(QPen(withAlpha(c.border, 110), 0.8));
        p.drawPath(chamferedRect(rule, std::max(1.0, look.radius - 2)));
    }
    p.setPen(QPen(c.border, state == ButtonState::Selected ? 2.0 : 1.3));
    p.drawPath(shape);
    // The painter works on the image by pointer, so it is ended before the image is handed to the
    // caller.
    p.end();
    return image;
}

// Paints the tile from the letter style's radius and a fill worked out by usedKeyLook. Hit and
// miss share one body size, but the miss sits 0.9 lower and casts no shadow.
QImage usedLetterPicture(const SkinStyle &style, bool hit, QSize size)
{
    QImage image = newCanvas(size.width(), size.height(), style.under);
    QPainter p;
    beginSmooth(p, image);
    const qreal drop = 1.5;
    const qreal shift = hit ? 0 : drop * 0.6;
    const QRectF body(0.75, 0.75 + shift, size.width() - 1.5, size.height() - 1.5 - drop);
    const QPainterPath shape = bodyShape(style, body, style.letter.radius);
    // The fill is the one the game paints on a key without pictures, measured against this
    // skin's untried key, so the shipped pictures follow the same rule.
    const QColor untried = mixed(style.letter.normal.top, style.letter.normal.bottom, 0.5);
    // The untried key is a gradient, while this comparison takes a single colour, so the midpoint
    // of its two ends stands for it. Only the resulting fill is used here; the tile's three shades
    // are derived from it.
    const UsedKeyLook look =
        usedKeyLook(untried, hit ? defaultHitFill() : defaultMissedFill(), Qt::black);
    const QColor top = mixed(look.fill, Qt::white, 0.12);
    const QColor bottom = mixed(look.fill, Qt::black, 0.06);
    const QColor border = mixed(look.fill, Qt::black, 0.45);
    if (hit) {
        // A hit runs from the lighter shade down to the darker one, as if lit from above. The miss
        // branch passes the same two shades in reverse, which makes its face look hollow.
        softShadow(p, shape, QPointF(0, drop * 0.8), drop, QColor(30, 70, 20, 110));
        p.fillPath(shape, verticalGradient(body.top(), body.bottom(), top, bottom));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(border, 1.6));
        p.drawPath(shape);
        // The tick, in the top right corner beside the letter.
        const QPointF o(body.right() - 9.5, body.top() + 2.5);
        QPainterPath tick;
        tick.moveTo(o + QPointF(0.5, 3.2));
        tick.lineTo(o + QPointF(2.6, 5.6));
        tick.lineTo(o + QPointF(6.8, 0.4));
        // The tick is stroked twice along one path. The white 3.4 stroke goes first and the dark
        // 1.9 stroke on top, leaving a white rim of 0.75 on either side that separates the tick
        // from the green.
        p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        p.setPen(QPen(border, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    } else {
        p.fillPath(shape, verticalGradient(body.top(), body.bottom(), bottom, top));
        innerShadowTop(p, shape, body, 80, 4);
        // Crossed out from corner to corner in the fill's dark shade.
        p.save();
        // Keeps the cross inside the tile's corners, which a stroke running from corner to corner
        // could otherwise overrun.
        p.setClipPath(shape);
        p.setPen(QPen(border, 1.8, Qt::DashLine, Qt::FlatCap));
        p.drawLine(body.topLeft() + QPointF(2, 2), body.bottomRight() - QPointF(2, 2));
        p.drawLine(body.topRight() + QPointF(-2, 2), body.bottomLeft() + QPointF(2, -2));
        // The letter keeps a clear spot in the middle; the cross shows in the corners.
        const QRectF spot(body.center().x() - body.width() * 0.26,
                          body.center().y() - body.height() * 0.3, body.width() * 0.52,
                          body.height() * 0.6);
        p.setPen(Qt::NoPen);
        // The gradient spans the whole body, not the ellipse, so its colour at any height equals
        // the tile's own fill and the cleared spot shows no edge. The ellipse begins a fifth of
        // the body height down; with a body 25 high that is 5, just below the inner shadow's depth
        // of 4.
        p.setBrush(verticalGradient(body.top(), body.bottom(), bottom, top));
        p.drawEllipse(spot);
        // Drops the clip before the outline is drawn, which would otherwise lose the outer half of
        // its stroke.
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(border, 1.3, Qt::DashLine));
        p.drawPath(shape);
    }
    p.end();
    return image;
}

// Builds the plate from two nested shapes: the wooden frame is filled whole, then the lighter
// field is painted over its middle, so the 4 pixel inset is what remains visible as the rim.
QImage plaquePicture(const SkinStyle &style, ButtonState state, QSize size)
{
    QImage image = newCanvas(size.width(), size.height(), style.under);
    QPainter p;
    beginSmooth(p, image);
    const bool pressed = state == ButtonState::Down;
    // Pressing shifts the plate down by 1 at an unchanged height. At height 30 it spans 0.75 to
    // 27.25, or 1.75 to 28.25 when pressed, so room for the shadow stays below it.
    const QRectF outer(0.75, 0.75 + (pressed ? 1 : 0), size.width() - 1.5, size.height() - 3.5);
    const qreal radius = style.outline == OutlineShape::Notched ? 6 : 9;
    const QPainterPath frame = bodyShape(style, outer, radius);
    softShadow(p, frame, QPointF(0, pressed ? 0.5 : 1.8), pressed ? 1 : 2.2,
               QColor(60, 40, 20, 110));
    // A wooden rim around a light field.
    const WoodTone &wood = style.frameWood;
    p.fillPath(frame, verticalGradient(outer.top(), outer.bottom(), wood.light, wood.base));
    const QRectF fieldRect = outer.adjusted(4, 4, -4, -4);
    // The inner radius is 3 less than the frame's, giving 3 for a notched skin and 6 for a rounded
    // one. A lower frame radius must stay above 3 for this to remain positive.
    const QPainterPath field = bodyShape(style, fieldRect, radius - 3);
    QColor top = style.panelTop;
    QColor bottom = style.panelBottom;
    // The focused plate borrows the big buttons' selected colours. The pressed one instead swaps
    // the panel's two ends and darkens the new top, so that the light seems to fall into a hollow.
    if (state == ButtonState::Selected) {
        top = style.big.selected.top;
        bottom = style.big.selected.bottom;
    } else if (pressed) {
        top = tint(style.panelBottom, -0.06);
        bottom = style.panelTop;
    }
    p.fillPath(field, verticalGradient(fieldRect.top(), fieldRect.bottom(), top, bottom));
    innerShadowTop(p, field, fieldRect, pressed ? 90 : 55, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(wood.outline, 200), 1));
    p.drawPath(field);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawPath(bodyShape(style, outer.adjusted(1.2, 1.2, -1.2, -1.2), radius - 1));
    p.setPen(QPen(wood.outline, 1.2));
    p.drawPath(frame);
    p.end();
    return image;
}

// Draws the card for any size, but the list well and the button bay come straight from the options
// layout and are not scaled. With `listAndButtonBay` set, `size` must therefore be the size that
// layout was made for.
QImage groupPanelPicture(const SkinStyle &style, QSize size, bool listAndButtonBay)
{
    QImage image = newCanvas(size.width(), size.height(), style.under);
    QPainter p;
    beginSmooth(p, image);
    const QRectF card(0.75, 0.75, size.width() - 1.5, size.height() - 3);
    const qreal radius = style.outline == OutlineShape::Notched ? 8 : 10;
    const QPainterPath shape = bodyShape(style, card, radius);
    softShadow(p, shape, QPointF(0, 1.5), 2, QColor(60, 40, 20, 90));
    p.fillPath(shape,
               verticalGradient(card.top(), card.bottom(), style.panelTop, style.panelBottom));
    // The seed depends on the size alone, so panels of equal size start from the same seed in any
    // skin. The figure passed to speckle grows with the area: 200 by 120 gives 400.
    Rng rng(size.width() * 31 + size.height());
    speckle(p, shape, rng, size.width() * size.height() / 60, 10);
    if (listAndButtonBay) {
        const QRect list = options::clbSkins;
        const QRectF well = QRectF(list).adjusted(-1.5, -1.5, 1.5, 1.5);
        p.fillRect(well, style.field);
        p.setPen(QPen(style.fieldBorder, 1));
        p.setBrush(Qt::NoBrush);
        // The well reaches 1.5 beyond the list, and moving the line in by 0.5 centres it 1 pixel
        // outside. The frame thus covers 0.5 to 1.5 pixels out and never runs under the list.
        p.drawRect(well.adjusted(0.5, 0.5, -0.5, -0.5));
        // The buttons' bay: exactly the colour their corners are drawn on.
        const QRectF bay(options::bImportSkin.left() - 1, options::bImportSkin.top() - 2,
                         options::bImportSkin.width() + 2,
                         options::bDeleteSkin.bottom() + 1 - options::bImportSkin.top() + 4);
        // The bay reaches 2 pixels above the upper button and 2 below the lower one.
        // QRect::bottom() is the last row inside, hence the extra 1: for a top of 10 and a bottom
        // of 59, the height is 59 + 1 - 10 + 4 = 54, from 8 to 62. Its width follows the import
        // button only, so both buttons need the same left edge and width.
        p.fillRect(bay, style.under);
        p.setPen(QPen(style.groove, 1));
        p.drawLine(QPointF(bay.left() - 0.5, bay.top()), QPointF(bay.left() - 0.5, bay.bottom()));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawPath(bodyShape(style, card.adjusted(1.3, 1.3, -1.3, -1.3), radius - 1));
    p.setPen(QPen(style.panelBorder, 1.2));
    p.drawPath(shape);
    p.end();
    return image;
}

// Paints the table's background without text, using the layout's column edges and row height. Text
// drawn by the same constants will sit on the stripes, so those constants and this picture have to
// be renewed together.
QImage highScoreTablePicture(const SkinStyle &style)
{
    using namespace highscore;
    const QSize size = kTable;
    QImage image = newCanvas(size.width(), size.height(), style.under);
    QPainter p;
    beginSmooth(p, image);
    const QRectF card(0.75, 0.75, size.width() - 1.5, size.height() - 1.5);
    const qreal radius = style.outline == OutlineShape::Notched ? 8 : 9;
    const QPainterPath shape = bodyShape(style, card, radius);
    p.fillPath(shape, style.stripeA);
    p.save();
    // The bands, stripes and tints below are plain rectangles; this clip is what rounds or notches
    // them at the card's corners.
    p.setClipPath(shape);
    // Caption band.
    p.fillRect(QRectF(0, 0, size.width(), captionHeight),
               verticalGradient(0, captionHeight, style.tableBand, style.tableBandBottom));
    p.fillRect(QRectF(0, 1, size.width(), captionHeight * 0.45),
               verticalGradient(1, captionHeight * 0.45, QColor(255, 255, 255, 120),
                                QColor(255, 255, 255, 20)));
    p.setPen(QPen(style.panelBorder, 1));
    p.drawLine(QPointF(0, captionHeight + 0.5), QPointF(size.width(), captionHeight + 0.5));
    // Striped rows, every other one tinted.
    for (int row = 0; itemsTop + row * rowHeight < size.height(); ++row) {
        // Rows continue until one would start below the picture, so the last may be cut off. With
        // items from 20, rows of 16 and a height of 110, the sixth row starts at 100 and shows 10
        // pixels. The row height must be positive or the loop would not end.
        const QRectF r(0, itemsTop + row * rowHeight, size.width(), rowHeight);
        p.fillRect(r, row % 2 ? style.stripeB : style.stripeA);
    }
    // The rank column and the number columns carry a faint tint of their own.
    const QColor columnTint = withAlpha(style.tableBandBottom, 38);
    const qreal rowsBottom = size.height();
    // These tints are translucent and come after the rows, so the striping stays visible through
    // them.
    p.fillRect(QRectF(0, itemsTop, rankRight, rowsBottom - itemsTop), columnTint);
    p.fillRect(QRectF(wordsLeft - 6, itemsTop, wordsRight - wordsLeft + 12, rowsBottom - itemsTop),
               withAlpha(style.tableBandBottom, 22));
    p.fillRect(QRectF(scoreLeft - 6, itemsTop, scoreRight - scoreLeft + 12, rowsBottom - itemsTop),
               withAlpha(style.tableBandBottom, 22));
    p.setPen(QPen(withAlpha(style.panelBorder, 110), 1));
    // A divider stands midway between two columns: a name column ending at 150 and a words column
    // starting at 160 give 155. The added 0.5 centres the 1 pixel line on a pixel column, which
    // keeps it sharp.
    for (qreal x :
         {qreal(rankRight), (nameRight + wordsLeft) / 2.0, (wordsRight + scoreLeft) / 2.0})
        p.drawLine(QPointF(x + 0.5, itemsTop), QPointF(x + 0.5, rowsBottom));
    // Medals behind the first three ranks: gold, silver, bronze, light enough for the digits.
    const QColor medals[3] = {QColor(255, 216, 90), QColor(222, 228, 236), QColor(240, 184, 130)};
    for (int rank = 0; rank < 3; ++rank) {
        const QPointF c(rankRight / 2.0, itemsTop + rank * rowHeight + rowHeight / 2.0);
        QRadialGradient g(c.x() - 2, c.y() - 2, 8);
        g.setColorAt(0, tint(medals[rank], 0.5));
        g.setColorAt(1, medals[rank]);
        p.setBrush(g);
        p.setPen(QPen(tint(medals[rank], -0.35), 0.9));
        p.drawEllipse(c, 7, 6.6);
    }
    // Ends the clip so that the card's border is stroked at full width.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.panelBorder, 1.2));
    p.drawPath(shape);
    p.end();
    return image;
}

// Full and empty use the same rectangle and radius, so the two pictures match edge for edge and
// differ only in what lies inside.
QImage gaugePicture(const SkinStyle &style, bool full)
{
    const QSize size = kGauge;
    QImage image = newCanvas(size.width(), size.height(), style.under);
    QPainter p;
    beginSmooth(p, image);
    const QRectF r(0.75, 0.75, size.width() - 1.5, size.height() - 1.5);
    const qreal radius = style.outline == OutlineShape::Notched ? 5 : 10;
    const QPainterPath shape = bodyShape(style, r, radius);
    if (full) {
        p.fillPath(shape, verticalGradient(r.top(), r.bottom(), tint(style.gaugeFill, 0.25),
                                           style.gaugeFill));
        p.save();
        p.setClipPath(shape);
        // Candy stripes leaning forward.
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(style.gaugeFillStripe, 170));
        // Stripes are 9 wide and repeat at 18, leaving equal gaps. They lean right by 0.6 of the
        // height, so the first starts one height left of the picture; at height 20 its top edge
        // runs from -8 to 1 and already covers the upper left corner.
        for (int x = -size.height(); x < size.width() + size.height(); x += 18) {
            QPainterPath stripe;
            stripe.moveTo(x, size.height());
            stripe.lineTo(x + 9, size.height());
            stripe.lineTo(x + 9 + size.height() * 0.6, 0);
            stripe.lineTo(x + size.height() * 0.6, 0);
            stripe.closeSubpath();
            p.drawPath(stripe);
        }
        p.restore();
        paintGloss(p, r, radius, style, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(tint(style.gaugeFill, -0.45), 1.2));
        p.drawPath(shape);
    } else {
        p.fillPath(shape, verticalGradient(r.top(), r.bottom(), tint(style.gaugeTrough, -0.05),
                                           tint(style.gaugeTrough, 0.35)));
        innerShadowTop(p, shape, r, 80, 8);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(style.panelBorder, 1.2));
        p.drawPath(shape);
    }
    p.end();
    return image;
}

// Unlike the other pictures, the canvas takes the skin's field colour, and the box is rounded even
// in a notched skin.
QImage checkMarkPicture(const SkinStyle &style, bool checked)
{
    const QSize size = kCheckMark;
    QImage image = newCanvas(size.width(), size.height(), style.field);
    QPainter p;
    beginSmooth(p, image);
    const QRectF box(1, 1, size.width() - 2, size.height() - 2);
    const QPainterPath shape = roundedRect(box, 2.2);
    p.fillPath(shape, verticalGradient(box.top(), box.bottom(), QColor(255, 255, 255),
                                       tint(style.panelBottom, -0.04)));
    p.setPen(QPen(tint(style.fieldBorder, -0.25), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    if (checked) {
        const QColor ink =
            style.outline == OutlineShape::Notched ? style.accent : QColor(40, 140, 40);
        QPainterPath tick;
        // The tick has fixed coordinates, from 3.2 to 10.2 across and 3.4 to 9.2 down, so it does
        // not follow a change of kCheckMark.
        tick.moveTo(3.2, 6.6);
        tick.lineTo(5.6, 9.2);
        tick.lineTo(10.2, 3.4);
        p.setPen(QPen(ink, 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    }
    p.end();
    return image;
}

QImage smileyPicture(const SkinStyle &style, bool won)
{
    const QSize size = kSmiley;
    QImage image = newCanvas(size.width(), size.height(), style.under);
    QPainter p;
    beginSmooth(p, image);
    // The centre and radius are fixed too: the face spans 3 to 37 across and 2.5 to 36.5 down. The
    // features are placed relative to `c`, so they move with it but do not scale with `r`.
    const QPointF c(20, 19.5);
    const qreal r = 17;
    const QColor outline(110, 70, 20);
    QPainterPath face;
    face.addEllipse(c, r, r);
    softShadow(p, face, QPointF(0.5, 1.5), 2, QColor(60, 40, 20, 110));
    // The highlight lies up and to the left. Its radius of 27.2 just covers the farthest edge of
    // the face, about 26.2 from there, so the darkest colour falls at the lower right.
    QRadialGradient g(c.x() - 6, c.y() - 7, r * 1.6);
    g.setColorAt(0, QColor(255, 246, 170));
    g.setColorAt(0.6, won ? QColor(255, 214, 60) : QColor(250, 210, 90));
    g.setColorAt(1, won ? QColor(240, 170, 30) : QColor(220, 170, 70));
    p.setPen(QPen(outline, 1.3));
    p.setBrush(g);
    p.drawPath(face);
    p.setPen(Qt::NoPen);
    softSpot(p, QRectF(c.x() - 13, c.y() + 2, 8, 5), QColor(255, 110, 90, won ? 150 : 70));
    softSpot(p, QRectF(c.x() + 5, c.y() + 2, 8, 5), QColor(255, 110, 90, won ? 150 : 70));
    p.setPen(QPen(outline, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (won) {
        // Laughing eyes and a wide open smile.
        p.drawArc(QRectF(c.x() - 10, c.y() - 8, 7, 6), 20 * 16, 140 * 16);
        // drawArc counts in sixteenths of a degree, counter-clockwise from the right. Starting at
        // 20 and sweeping 140 degrees traces the top of the ellipse, an eye squeezed shut by
        // laughing.
        p.drawArc(QRectF(c.x() + 3, c.y() - 8, 7, 6), 20 * 16, 140 * 16);
        QPainterPath mouth;
        mouth.moveTo(c.x() - 9, c.y() + 2);
        mouth.quadTo(c.x(), c.y() + 3.5, c.x() + 9, c.y() + 2);
        mouth.quadTo(c.x() + 7, c.y() + 12, c.x(), c.y() + 12);
        mouth.quadTo(c.x() - 7, c.y() + 12, c.x() - 9, c.y() + 2);
        p.setPen(QPen(outline, 1.3));
        p.setBrush(QColor(180, 50, 50));
        p.drawPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 110, 110));
        p.drawEllipse(QPointF(c.x(), c.y() + 9.5), 4, 2.2);
        p.setBrush(Qt::white);
        // The upper lip sags to 2.75 below the centre in the middle, so teeth starting at 2.8 hang
        // right under it.
        p.drawRect(QRectF(c.x() - 6, c.y() + 2.8, 12, 1.8));
    } else {
        // Worried brows, sad eyes, a downturned mouth and a tear.
        p.drawLine(QPointF(c.x() - 10, c.y() - 7), QPointF(c.x() - 4, c.y() - 10));
        p.drawLine(QPointF(c.x() + 10, c.y() - 7), QPointF(c.x() + 4, c.y() - 10));
        p.setPen(Qt::NoPen);
        p.setBrush(outline);
        p.drawEllipse(QPointF(c.x() - 6, c.y() - 3), 2, 2.6);
        p.drawEllipse(QPointF(c.x() + 6, c.y() - 3), 2, 2.6);
        p.setPen(QPen(outline, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath mouth;
        mouth.moveTo(c.x() - 7, c.y() + 10);
        // The control point lies above both ends, so the middle rises to 6.5 below the centre
        // while the corners stay at 10, which turns the mouth down.
        mouth.quadTo(c.x(), c.y() + 3, c.x() + 7, c.y() + 10);
        p.drawPath(mouth);
        QPainterPath tear;
        const QPointF t(c.x() + 8, c.y() + 0.5);
        tear.moveTo(t);
        // The last control point is level with the end point, which makes the drop round at the
        // bottom; the second curve mirrors the first back to the tip.
        tear.cubicTo(t + QPointF(3, 4), t + QPointF(2.5, 7), t + QPointF(0, 7));
        tear.cubicTo(t + QPointF(-2.5, 7), t + QPointF(-3, 4), t);
        p.setPen(QPen(QColor(40, 110, 180), 0.9));
        p.setBrush(verticalGradient(t.y(), t.y() + 7, QColor(210, 240, 255), QColor(90, 170, 240)));
        p.drawPath(tear);
    }
    p.end();
    return image;
}

} // namespace vorpex::art
