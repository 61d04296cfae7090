/*
 * Paints the numbered pictures by laying stage-dependent pieces over a meadow, all in coordinates
 * of a 320 by 240 picture. writeGallowsPictures goes through the drawing scales and stages; for
 * each one gallowsPicture copies a meadow cached per scale and hands the copy to paintScene. That
 * function compares the stage number with the Stage thresholds and calls the piece painters from
 * back to front, so a later call covers an earlier one. The painters share one QPainter and set
 * the pen and brush they need themselves, restoring it only where they change the clip or the
 * transform.
 */
#include "gallows_scene.h"

#include "output_files.h"
#include "scenery.h"
#include "wood.h"

#include <QDir>
#include <QFile>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace vorpex::art {

namespace {

// The sky is painted 10 units past this line, to 180, and the meadow then starts exactly on it, so
// no strip of bare canvas can show between them.
constexpr qreal kHorizon = 170;

// The stage at which each piece first shows. Pieces are drawn back to front in the order of
// the table below, whatever the order in which they appear. The gallows is built in the
// first half; the figure then arrives whole on the crate, and the weather turns: picture 10,
// the first of the short set, is a calm enough start, 11 its middle and 12 the end.
enum Stage : int {
    // Picture 0 has no entry: it passes none of the thresholds and stays a bare meadow. The enum
    // is unscoped so that a plain int stage compares with it directly. An entry inserted in the
    // middle renumbers every later picture.
    Base = 1,
    Post,
    Feet,
    TopBeam,
    CornerBrace, // with the ladder
    Rope,
    Crate,
    Figure,
    Bird,
    Clouds,
    Wind,  // the cap blows away
    Storm, // the crate is knocked away: the figure clings to the rope, legs kicking
};
// Thirteen pictures are numbered 0 to 12, so the last stage must be 12. A stage added without
// raising the count stops the build here, but kFinishedGallowsStage is not checked and must be
// kept equal to Crate by hand.
static_assert(Storm == kGallowsPictureCount - 1);

// The figure stands on the crate, right below the rope's loop.
constexpr qreal kFigureX = 200;
const QColor kOutline(59, 42, 32);
const QColor kSkin(255, 214, 176);
const QColor kShirt(232, 92, 74);
const QColor kShirtStripe(250, 170, 150);
const QColor kTrousers(66, 112, 186);
const QColor kShoe(110, 70, 40);
const QColor kHair(112, 68, 36);

// The painters test moods for equality only, so the order here carries no meaning; moodAt decides
// which stage gets which.
enum class Mood { Happy, Uneasy, Worried, Scared, Dismayed };

// Tests the latest stage first, so the first match wins: stage 10 fails Storm (12) and Wind (11),
// passes Clouds (10) and gives Worried. Stages before the bird give Happy, which matters only from
// Figure on.
Mood moodAt(int stage)
{
    if (stage >= Storm)
        return Mood::Dismayed;
    if (stage >= Wind)
        return Mood::Scared;
    if (stage >= Clouds)
        return Mood::Worried;
    if (stage >= Bird)
        return Mood::Uneasy;
    return Mood::Happy;
}

QPen outlinePen(qreal width = 1.3)
{
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// --- the gallows ---------------------------------------------------------------------------

void paintBase(QPainter &p)
{
    paintBlock(p, QRectF(34, 205, 118, 11), 5, warmWood(), 11);
    paintNail(p, QPointF(80, 210));
    paintNail(p, QPointF(92, 210));
}

// The post ends at 206, one unit below the top of the base at 205, so the two join without a gap.
// Its top at 29 matches the upper edge of the beam.
void paintPost(QPainter &p)
{
    paintPlank(p, QPointF(85, 29), QPointF(85, 206), 14, warmWood(), 12);
}

void paintLeftFoot(QPainter &p)
{
    paintPlank(p, QPointF(82, 166), QPointF(52, 206), 8, warmWood(), 13);
    paintNail(p, QPointF(62, 199), 1.3);
}

// Mirrors the left foot about the post's centre at x = 85: 82 and 52 become 88 and 118, and the
// nail at 62 becomes 108. Change both feet together.
void paintRightFoot(QPainter &p)
{
    paintPlank(p, QPointF(88, 166), QPointF(118, 206), 8, warmWood(), 14);
    paintNail(p, QPointF(108, 199), 1.3);
}

void paintTopBeam(QPainter &p)
{
    paintPlank(p, QPointF(70, 35), QPointF(228, 35), 12, warmWood(), 15);
    // The end grain of the beam's free end.
    p.setPen(QPen(warmWood().outline, 1));
    // The beam is 12 wide around y = 35, so it covers 29 to 41, and this small rectangle takes the
    // same height over its end at x = 228.
    p.setBrush(warmWood().light);
    p.drawRect(QRectF(226, 29, 4, 12));
    paintNail(p, QPointF(81, 35));
    paintNail(p, QPointF(89, 35));
}

// Painted before the post and the beam although it appears after them, so that they cover its two
// ends.
void paintCornerBrace(QPainter &p)
{
    paintPlank(p, QPointF(84, 96), QPointF(142, 32), 9, warmWood(), 16);
    paintNail(p, QPointF(96, 80), 1.3);
    paintNail(p, QPointF(127, 44), 1.3);
}

void paintLadder(QPainter &p)
{
    const WoodTone tone = darkWood();
    const QPointF footL(40, 218), footR(56, 218), topL(69, 76), topR(79, 78);
    // Eight rungs split the rails into nine equal gaps, so none falls on a foot or a top. For i =
    // 3, t is 1/3 and the left end lies near (49.7, 170.7). The rungs come before the rails, which
    // then cover their ends.
    for (int i = 1; i <= 8; ++i) {
        const qreal t = i / 9.0;
        const QPointF a = footL + (topL - footL) * t;
        const QPointF b = footR + (topR - footR) * t;
        paintPlank(p, a, b, 3, tone, std::uint64_t(40 + i));
    }
    paintPlank(p, footL, topL, 4, tone, 31);
    paintPlank(p, footR, topR, 4, tone, 32);
}

void paintCrate(QPainter &p)
{
    const WoodTone tone = warmWood();
    // The front is centred on x = 200 by plain numbers, not through kFigureX. Moving the figure
    // therefore also means moving the crate, its shadows and the shout bubble.
    const QRectF front(180, 177, 40, 37);
    paintBlock(p, front, 7, tone, 21);
    // Framing boards and a diagonal, as on a real crate.
    p.setPen(QPen(tone.outline, 1));
    p.setBrush(tint(tone.base, 0.12));
    // Top, bottom, left, right: the uprights come last and cover the corners of the level boards.
    const QRectF boards[] = {
        {180, 177, 40, 6}, {180, 208, 40, 6}, {180, 177, 6, 37}, {214, 177, 6, 37}};
    for (const QRectF &b : boards)
        p.drawRect(b);
    // The diagonal joins two inner corners of the frame: six-unit boards leave an opening from
    // (186, 183) to (214, 208). The nails sit three units in from the outer corners, the middle of
    // each board crossing.
    paintPlank(p, QPointF(186, 208), QPointF(214, 183), 5, tone, 22);
    for (const QPointF &n :
         {QPointF(183, 180), QPointF(217, 180), QPointF(183, 211), QPointF(217, 211)})
        paintNail(p, n, 1.1);
}

void paintBird(QPainter &p)
{
    // Every part is an offset from this point, so changing it moves the whole bird. At y = 22 the
    // feet reach down to 30, just past the beam's upper edge at 29.
    const QPointF c(156, 22);
    p.setPen(outlinePen(1));
    // Tail, body, belly, wing, head.
    QPainterPath tail;
    tail.moveTo(c.x() + 6, c.y() + 2);
    tail.lineTo(c.x() + 15, c.y() - 1);
    tail.lineTo(c.x() + 14, c.y() + 5);
    tail.closeSubpath();
    p.setBrush(QColor(52, 110, 190));
    p.drawPath(tail);
    p.setBrush(QColor(78, 146, 222));
    p.drawEllipse(QPointF(c.x() + 1, c.y() + 2), 8, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 200));
    p.drawEllipse(QPointF(c.x() - 1, c.y() + 4.5), 5, 3.5);
    p.setPen(outlinePen(0.9));
    p.setBrush(QColor(60, 124, 204));
    p.drawEllipse(QPointF(c.x() + 3, c.y() + 1), 5, 3.3);
    p.setBrush(QColor(88, 156, 230));
    p.drawEllipse(QPointF(c.x() - 6, c.y() - 4), 5, 5);
    QPainterPath beak;
    beak.moveTo(c.x() - 10.5, c.y() - 5);
    beak.lineTo(c.x() - 15, c.y() - 3);
    beak.lineTo(c.x() - 10.5, c.y() - 2);
    beak.closeSubpath();
    p.setBrush(QColor(250, 160, 40));
    p.drawPath(beak);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(c.x() - 7.5, c.y() - 4.8), 1.2, 1.4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x() - 7.9, c.y() - 5.3), 0.45, 0.45);
    // Little feet on the beam.
    p.setPen(QPen(QColor(230, 140, 40), 1));
    p.drawLine(QPointF(c.x() - 1, c.y() + 8), QPointF(c.x() - 1, c.y() + 7));
    p.drawLine(QPointF(c.x() + 3, c.y() + 8), QPointF(c.x() + 3, c.y() + 7));
}

void paintRope(QPainter &p)
{
    const qreal x = kFigureX;
    const QColor rope(214, 180, 116);
    const QColor ropeDark(150, 116, 64);
    // A wide dark stroke under a narrower light one leaves an edge of 0.8 on each side. The
    // strands take their x from the enclosing function and run downwards from a, so this works
    // only for a vertical rope at that x with a above b. From 41 to 62 it draws six strands, at y
    // = 43, 46 and so on to 58.
    auto twisted = [&](QPointF a, QPointF b) {
        p.setPen(QPen(kOutline, 4.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(rope, 2.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(ropeDark, 0.9));
        for (qreal y = a.y() + 2; y < b.y() - 1; y += 3)
            p.drawLine(QPointF(x - 1.3, y), QPointF(x + 1.3, y - 1.6));
    };
    // Starts at 41, the lower edge of the beam, so the rope hangs from it without a gap.
    twisted(QPointF(x, 41), QPointF(x, 62));
    // Loop, then the coil that holds it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 4.4));
    p.drawEllipse(QPointF(x, 79), 7, 9.5);
    p.setPen(QPen(rope, 2.8));
    p.drawEllipse(QPointF(x, 79), 7, 9.5);
    p.setPen(outlinePen(0.9));
    // The straight part ends at 62 and the loop's top is at 69.5. Four wraps, 3 high and 2.4
    // apart, overlap slightly and span 61 to 71.2, which hides that break.
    for (int i = 0; i < 4; ++i) {
        const QRectF wrap(x - 4, 61 + i * 2.4, 8, 3);
        QLinearGradient g(wrap.left(), 0, wrap.right(), 0);
        g.setColorAt(0, ropeDark);
        g.setColorAt(0.45, tint(rope, 0.3));
        g.setColorAt(1, ropeDark);
        p.setBrush(g);
        p.drawRoundedRect(wrap, 1.5, 1.5);
    }
}

// --- the figure ----------------------------------------------------------------------------

const qreal kHeadY = 114;
// The head is half a unit less high than this radius, so its top is at 99.5, 11 units under the
// bottom of the loop at 88.5. Changes to either value or to the loop alter that distance.
const qreal kHeadR = 15;

void paintLeg(QPainter &p, bool left)
{
    // The sign mirrors the leg about the figure's centre line; the other paired parts use the same
    // trick.
    const qreal side = left ? -1 : 1;
    const QPointF hip(kFigureX + side * 5.5, 151);
    const QPointF ankle(kFigureX + side * 7, 169);
    p.setPen(QPen(kOutline, 7.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, ankle);
    p.setPen(QPen(kTrousers, 5.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, ankle);
    // The highlight is shifted to the right on both legs, not mirrored, because the light comes
    // from the sun's side.
    p.setPen(QPen(tint(kTrousers, 0.25), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip + QPointF(1.2, 1), ankle + QPointF(1.2, -1));
    p.setPen(outlinePen(1.1));
    QRadialGradient shoe(ankle.x() + side * 2 - 1, 170, 7);
    shoe.setColorAt(0, tint(kShoe, 0.3));
    shoe.setColorAt(1, kShoe);
    p.setBrush(shoe);
    // Shifted two units outwards so the toes point away from each other: the left shoe covers x =
    // 186 to 196, the right one 204 to 214.
    p.drawEllipse(QRectF(ankle.x() - 5 + side * 2, 169, 10, 6));
}

// Called after the legs, so the shirt and waistband cover the round upper ends of the trouser
// legs.
void paintBody(QPainter &p)
{
    const QRectF torso(kFigureX - 12, 126, 24, 29);
    const QPainterPath shape = roundedRect(torso, 8);
    p.setPen(Qt::NoPen);
    p.fillPath(shape, kShirt);
    p.save();
    // The clip keeps the square-cornered stripes, shading and waistband inside the rounded torso.
    // It must be lifted again before the outline, or the outer half of that stroke would be cut
    // off.
    p.setClipPath(shape);
    // Stripes start at y = 132, 139, 146 and 153. The last one disappears under the waistband,
    // which begins at 149.
    for (qreal y = torso.top() + 6; y < torso.bottom(); y += 7)
        p.fillRect(QRectF(torso.left(), y, torso.width(), 2.6), kShirtStripe);
    QLinearGradient shade(torso.left(), 0, torso.right(), 0);
    shade.setColorAt(0, QColor(0, 0, 0, 40));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(255, 255, 255, 50));
    p.fillRect(torso, shade);
    // Trousers' waistband.
    p.fillRect(QRectF(torso.left(), torso.bottom() - 6, torso.width(), 6), kTrousers);
    p.restore();
    p.setPen(outlinePen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(outlinePen(0.9));
    p.drawLine(QPointF(torso.left() + 1, torso.bottom() - 6),
               QPointF(torso.right() - 1, torso.bottom() - 6));
    // Two buttons.
    p.setBrush(QColor(255, 236, 160));
    p.drawEllipse(QPointF(kFigureX, 133), 1.3, 1.3);
    p.drawEllipse(QPointF(kFigureX, 140), 1.3, 1.3);
}

// A sleeve from the shoulder, bent at the elbow, to the hand: outline, then shirt over it.
void paintSleeve(QPainter &p, QPointF shoulder, QPointF elbow, QPointF hand)
{
    QPainterPath arm;
    arm.moveTo(shoulder);
    // The elbow is the control point of the curve, so the sleeve bends towards it without passing
    // through it.
    arm.quadTo(elbow, hand);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    p.setPen(QPen(kShirt, 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
}

// Stage 10 is Worried and still has hanging arms; the hands rise from stage 11. The raised hand is
// 16 units from the centre line, just past the head's radius of 15, so it touches the cheek. The
// arms must follow the head for the hands to lie over it.
void paintArm(QPainter &p, bool left, Mood mood)
{
    const qreal side = left ? -1 : 1;
    const QPointF shoulder(kFigureX + side * 10, 131);
    // Worried hands go up to the cheeks, calm ones hang down.
    const bool raised = mood == Mood::Scared || mood == Mood::Dismayed;
    const QPointF elbow =
        raised ? QPointF(kFigureX + side * 19, 138) : QPointF(kFigureX + side * 17, 141);
    const QPointF hand =
        raised ? QPointF(kFigureX + side * 16, 124) : QPointF(kFigureX + side * 20, 151);
    paintSleeve(p, shoulder, elbow, hand);
    p.setPen(outlinePen(1.1));
    p.setBrush(kSkin);
    p.drawEllipse(hand, 3.6, 3.6);
}

// At the end the crate is gone from under the feet: both hands hold the rope's loop above the
// head, arms stretched, and the head stays well clear of the loop.
void paintClingingArm(QPainter &p, bool left)
{
    // The shoulder is the same as in paintArm. The fist sits near the bottom of the loop and has
    // to be painted after the rope to close round it; the sleeve passes in front of the ear
    // because the head is painted first.
    const qreal side = left ? -1 : 1;
    const QPointF shoulder(kFigureX + side * 10, 131);
    const QPointF elbow(kFigureX + side * 19, 108);
    const QPointF hand(kFigureX + side * 5.5, 88);
    paintSleeve(p, shoulder, elbow, hand);
    // A fist round the rope: the rope runs through it.
    p.setPen(outlinePen(1.1));
    p.setBrush(kSkin);
    p.drawEllipse(hand, 4, 4);
    p.setPen(QPen(kOutline, 0.8));
    p.drawLine(hand + QPointF(-2.2, -1), hand + QPointF(2.2, -1));
    p.drawLine(hand + QPointF(-2.2, 1), hand + QPointF(2.2, 1));
}

// Little strokes beside the shoes: the legs kick in the air.
void paintKicking(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (const qreal side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            // Each stroke starts four units further out and five lower than the one before, then
            // runs outwards and slightly up. The middle one on the right goes from (221, 171) to
            // (226, 169).
            const QPointF from(kFigureX + side * (17 + i * 4), 166 + i * 5);
            p.drawLine(from, from + QPointF(side * 5, -2));
        }
    }
}

void paintEye(QPainter &p, QPointF at, Mood mood)
{
    // Fear makes the eye taller, and the last mood also shrinks the pupil, so more white shows
    // round it.
    const qreal open = mood == Mood::Dismayed ? 4.2 : mood == Mood::Scared ? 3.8 : 3.3;
    p.setPen(outlinePen(0.9));
    p.setBrush(Qt::white);
    p.drawEllipse(at, 2.8, open);
    const qreal pupil = mood == Mood::Dismayed ? 1.3 : 1.8;
    // The happy figure glances slightly down and to the side, the others slightly up. The
    // highlight is placed from the shifted pupil, so it follows the glance.
    const QPointF look = mood == Mood::Happy ? QPointF(0.3, 0.4) : QPointF(0, -0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(at + look, pupil, pupil * 1.15);
    p.setBrush(Qt::white);
    p.drawEllipse(at + look + QPointF(-0.6, -0.7), 0.6, 0.6);
}

void paintFace(QPainter &p, Mood mood)
{
    const qreal cx = kFigureX;
    const QPointF leftEye(cx - 5.5, kHeadY - 1), rightEye(cx + 5.5, kHeadY - 1);
    // Rosy cheeks for the calm moods, paler ones when frightened.
    const int blush = mood == Mood::Happy ? 120 : mood == Mood::Uneasy ? 90 : 50;
    softSpot(p, QRectF(cx - 13, kHeadY + 3, 7, 4.5), QColor(255, 120, 120, blush));
    softSpot(p, QRectF(cx + 6, kHeadY + 3, 7, 4.5), QColor(255, 120, 120, blush));
    paintEye(p, leftEye, mood);
    paintEye(p, rightEye, mood);

    // Brows: level and relaxed, then raised at the inner ends as the worry grows.
    const qreal lift = mood == Mood::Happy     ? 0
                       : mood == Mood::Uneasy  ? 0.8
                       : mood == Mood::Worried ? 2.0
                                               : 2.8;
    // Lift tilts the brow, while this raises all of it, which is what separates Scared from
    // Dismayed, as both have a lift of 2.8. Since y grows downwards, Worried puts the inner end at
    // 105.5 and the outer one at 108.1.
    const qreal high = mood == Mood::Dismayed ? 2.2 : mood == Mood::Scared ? 1.2 : 0;
    p.setPen(QPen(kHair, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (qreal side : {-1.0, 1.0}) {
        const qreal inner = cx + side * 2.5;
        const qreal outer = cx + side * 8.5;
        const qreal y = kHeadY - 6.5 - high;
        p.drawLine(QPointF(inner, y - lift), QPointF(outer, y + lift * 0.3));
    }

    const qreal my = kHeadY + 7;
    p.setPen(outlinePen(1.2));
    // A new mood needs a case here, or the face is painted without a mouth.
    switch (mood) {
    case Mood::Happy: {
        QPainterPath smile;
        smile.moveTo(cx - 5, my - 1);
        smile.quadTo(cx, my + 4.5, cx + 5, my - 1);
        smile.closeSubpath();
        p.setBrush(QColor(190, 60, 60));
        p.drawPath(smile);
        break;
    }
    case Mood::Uneasy: {
        QPainterPath mouth;
        mouth.moveTo(cx - 3.5, my + 0.5);
        mouth.quadTo(cx, my + 1.8, cx + 3.5, my + 0.2);
        // QPainter fills an open path as if it were closed, so a brush left on would turn this
        // line into a patch of colour.
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
        break;
    }
    case Mood::Worried: {
        QPainterPath wave;
        wave.moveTo(cx - 5, my + 1);
        wave.cubicTo(cx - 3, my - 1, cx - 1, my + 3, cx + 1, my + 1);
        wave.cubicTo(cx + 3, my - 1, cx + 4, my + 2, cx + 5, my + 1);
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        break;
    }
    case Mood::Scared:
        p.setBrush(QColor(150, 50, 50));
        p.drawEllipse(QPointF(cx, my + 1), 2.2, 2.6);
        break;
    case Mood::Dismayed: {
        p.setBrush(QColor(140, 44, 44));
        p.drawEllipse(QPointF(cx, my + 1.5), 3.6, 4.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 120, 120));
        // The tongue's lowest point is half a unit above that of the mouth, so it stays inside it.
        p.drawEllipse(QPointF(cx, my + 4.2), 2.2, 1.4);
        break;
    }
    }
}

void paintHead(QPainter &p, Mood mood)
{
    const qreal cx = kFigureX;
    p.setPen(outlinePen());
    p.setBrush(kSkin);
    // The ears come before the face, which covers their inner halves.
    p.drawEllipse(QPointF(cx - kHeadR + 0.5, kHeadY + 1), 3.2, 4);
    p.drawEllipse(QPointF(cx + kHeadR - 0.5, kHeadY + 1), 3.2, 4);
    // The gradient's centre is off to the upper right, so the head is lit from the side where the
    // sun stands.
    QRadialGradient face(cx + 5, kHeadY - 6, kHeadR * 1.6);
    face.setColorAt(0, tint(kSkin, 0.35));
    face.setColorAt(0.7, kSkin);
    face.setColorAt(1, tint(kSkin, -0.12));
    p.setBrush(face);
    p.drawEllipse(QPointF(cx, kHeadY), kHeadR, kHeadR - 0.5);
    // A tuft of hair.
    QPainterPath hair;
    hair.moveTo(cx - 9, kHeadY - 10);
    hair.quadTo(cx - 6, kHeadY - 19, cx - 1, kHeadY - 13);
    hair.quadTo(cx + 1, kHeadY - 21, cx + 5, kHeadY - 13);
    hair.quadTo(cx + 10, kHeadY - 18, cx + 10, kHeadY - 9);
    hair.quadTo(cx, kHeadY - 14, cx - 9, kHeadY - 10);
    p.setBrush(kHair);
    p.setPen(outlinePen(1));
    p.drawPath(hair);
    paintFace(p, mood);
}

// Goes over the hair, so it must follow paintHead. Its place comes from kFigureX and kHeadY, and
// paintFlyingCap moves this same drawing elsewhere by a transform.
void paintCapOnHead(QPainter &p)
{
    const qreal cx = kFigureX;
    QPainterPath crown;
    crown.moveTo(cx - 14, kHeadY - 6);
    crown.cubicTo(cx - 14, kHeadY - 22, cx + 14, kHeadY - 22, cx + 14, kHeadY - 6);
    crown.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(
        verticalGradient(kHeadY - 20, kHeadY - 6, QColor(90, 200, 120), QColor(40, 150, 80)));
    p.drawPath(crown);
    // Peak to the side and a button on top.
    QPainterPath peak;
    peak.moveTo(cx + 6, kHeadY - 7);
    peak.quadTo(cx + 20, kHeadY - 9, cx + 23, kHeadY - 5);
    peak.quadTo(cx + 16, kHeadY - 3, cx + 6, kHeadY - 5);
    peak.closeSubpath();
    p.setBrush(QColor(36, 130, 70));
    p.drawPath(peak);
    p.setBrush(QColor(250, 220, 80));
    // The crown's control points are at 22 above the head's centre, but such a curve climbs only
    // three quarters of the way from its ends at 6, to 18. The button at 18.5 therefore sits on
    // its top.
    p.drawEllipse(QPointF(cx, kHeadY - 18.5), 2.4, 2);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this runs
    // from 100 to 150 degrees, the upper left of the crown.
    p.drawArc(QRectF(cx - 9, kHeadY - 17, 12, 10), 100 * 16, 50 * 16);
}

// The tip is the topmost point and the drop hangs twice its size below it, so 4.4 gives a height
// of 8.8. The second curve mirrors the first and returns to the tip, which closes the shape.
void paintDrop(QPainter &p, QPointF tip, qreal size)
{
    QPainterPath drop;
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(size * 0.9, size * 1.2), tip + QPointF(size * 0.8, size * 2),
                 tip + QPointF(0, size * 2));
    drop.cubicTo(tip + QPointF(-size * 0.8, size * 2), tip + QPointF(-size * 0.9, size * 1.2), tip);
    p.setPen(QPen(QColor(40, 110, 180), 0.9));
    p.setBrush(
        verticalGradient(tip.y(), tip.y() + size * 2, QColor(200, 236, 255), QColor(90, 170, 240)));
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(tip + QPointF(-size * 0.25, size * 1.25), size * 0.2, size * 0.3);
}

void paintSweat(QPainter &p)
{
    paintDrop(p, QPointF(kFigureX - 22, kHeadY - 14), 4.4);
    paintDrop(p, QPointF(kFigureX - 26, kHeadY - 1), 3.6);
    paintDrop(p, QPointF(kFigureX + 16, kHeadY - 24), 4.2);
}

void paintShout(QPainter &p)
{
    const QRectF bubble(226, 84, 30, 28);
    QPainterPath shape = roundedRect(bubble, 11);
    QPainterPath tail;
    tail.moveTo(230, 104);
    tail.lineTo(218, 113);
    tail.lineTo(236, 108);
    tail.closeSubpath();
    // Uniting the tail with the bubble gives a single outline, with no line where they meet, and a
    // single shadow.
    shape = shape.united(tail);
    softShadow(p, shape, QPointF(1.5, 2), 3, QColor(0, 0, 0, 60));
    p.setPen(outlinePen(1.2));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    // Two exclamation marks drawn as shapes, so the picture needs no font.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 60, 50));
    for (qreal x : {236.0, 246.0}) {
        QPainterPath bar;
        bar.moveTo(x - 2.4, 89);
        bar.lineTo(x + 2.4, 89);
        bar.lineTo(x + 1.1, 102);
        bar.lineTo(x - 1.1, 102);
        bar.closeSubpath();
        p.drawPath(bar);
        p.drawEllipse(QPointF(x, 106.5), 1.9, 1.9);
    }
}

// --- the weather --------------------------------------------------------------------------

// A heavy cloud made of overlapping puffs, from light grey to slate.
void paintRainCloud(QPainter &p, const QRectF &box, const QColor &top, const QColor &bottom)
{
    QPainterPath cloud;
    const qreal w = box.width();
    const qreal h = box.height();
    // Each row holds a centre as fractions of the box's width and height, then an upright radius
    // as a fraction of the height; the level radius is 1.2 times that. In a 92 by 38 box the
    // middle puff is about 47 wide and 40 high. Puffs can reach past the box, whose edges only
    // guide the size.
    const qreal puffs[][3] = {{0.12, 0.62, 0.34},
                              {0.30, 0.42, 0.46},
                              {0.50, 0.36, 0.52},
                              {0.70, 0.46, 0.44},
                              {0.88, 0.62, 0.32}};
    for (const auto &pf : puffs)
        cloud.addEllipse(QPointF(box.left() + w * pf[0], box.top() + h * pf[1]), h * pf[2] * 1.2,
                         h * pf[2]);
    cloud.addRoundedRect(QRectF(box.left() + w * 0.06, box.top() + h * 0.5, w * 0.88, h * 0.45),
                         h * 0.2, h * 0.2);
    // The default odd-even rule would leave holes where two puffs overlap. The rule must be set
    // before simplified(), which uses it to merge the puffs into one outline.
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();
    softShadow(p, cloud, QPointF(1.5, 3), 5, QColor(30, 40, 60, 70));
    p.fillPath(cloud, verticalGradient(box.top(), box.bottom(), top, bottom));
}

// Grey clouds drift in from the left.
void paintGatheringClouds(QPainter &p)
{
    paintRainCloud(p, QRectF(-20, 8, 118, 40), QColor(214, 218, 226), QColor(160, 168, 182));
}

// The clouds close in on the sun, and gusts sweep the sky.
void paintWindyWeather(QPainter &p)
{
    paintRainCloud(p, QRectF(-26, 6, 150, 50), QColor(190, 194, 206), QColor(128, 136, 152));
    paintRainCloud(p, QRectF(226, 10, 92, 38), QColor(200, 204, 214), QColor(140, 148, 164));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Start x, start y and length of each gust.
    const qreal gusts[][3] = {{238, 96, 40}, {250, 118, 36}, {18, 120, 30}};
    for (const auto &g : gusts) {
        QPainterPath gust;
        gust.moveTo(g[0], g[1]);
        gust.cubicTo(g[0] + g[2] * 0.4, g[1] - 6, g[0] + g[2] * 0.7, g[1] + 5, g[0] + g[2], g[1]);
        // The arc starts at the bottom of its circle, which is exactly where the curve ended, so
        // the line runs on into the curl. For the first gust that point is (278, 96).
        gust.arcTo(QRectF(g[0] + g[2] - 4, g[1] - 8, 8, 8), -90, 220);
        p.drawPath(gust);
    }
}

// The cap the wind took, tumbling away to the right.
void paintFlyingCap(QPainter &p, QPointF at, qreal angle, qreal scale)
{
    // Transforms reach the points in reverse order: the cap's middle, (200, 102), moves to the
    // origin first, then it is scaled and turned about that point and at last carried to its
    // target. Without the first shift it would swing round the picture's corner.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(scale, scale);
    p.translate(-kFigureX, -(kHeadY - 12));
    paintCapOnHead(p);
    p.restore();
}

// The storm: a dark sky over everything, a bolt of lightning and rain.
void paintStorm(QPainter &p)
{
    // Half transparent, so the meadow stays visible but darker. paintScene calls this before any
    // shadow or wooden piece, which keeps the gallows and the figure at full brightness and the
    // rain behind them.
    p.fillRect(
        QRectF(0, 0, kGallowsWidth, kGallowsHeight),
        verticalGradient(0, kGallowsHeight, QColor(24, 30, 56, 150), QColor(20, 24, 40, 90)));
    paintRainCloud(p, QRectF(-30, -14, 200, 56), QColor(96, 100, 118), QColor(58, 62, 80));
    paintRainCloud(p, QRectF(140, -18, 200, 58), QColor(104, 108, 126), QColor(62, 66, 86));
    // The sun is gone behind the storm.
    paintRainCloud(p, QRectF(206, 4, 126, 62), QColor(92, 96, 114), QColor(54, 58, 76));
    QPainterPath bolt;
    bolt.moveTo(286, 30);
    bolt.lineTo(272, 64);
    bolt.lineTo(282, 64);
    bolt.lineTo(266, 104);
    bolt.lineTo(292, 56);
    bolt.lineTo(281, 56);
    bolt.lineTo(294, 30);
    bolt.closeSubpath();
    // With no offset and a pale colour the shadow serves as a glow round the bolt.
    softShadow(p, bolt, QPointF(0, 0), 6, QColor(255, 250, 190, 200));
    p.setPen(QPen(QColor(255, 214, 80), 1));
    p.setBrush(QColor(255, 252, 214));
    p.drawPath(bolt);
    Rng rng(97);
    p.setPen(QPen(QColor(200, 214, 240, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 110; ++i) {
        // The drops start left of the picture because each stroke slants four units to the right.
        const QPointF top(rng.range(-20, kGallowsWidth), rng.range(30, kGallowsHeight));
        p.drawLine(top, top + QPointF(4, 11));
    }
}

// --- composition ---------------------------------------------------------------------------

// The crate with the figure on it. At the end the crate lies on its side, knocked away to the
// right, and the figure hangs on to the rope by its hands.
void paintCrateAndFigure(QPainter &p, int stage)
{
    if (stage >= Storm) {
        p.save();
        // The pivot is the front's lower right corner. After a quarter turn clockwise and the
        // shift of 12, the front covers x = 232 to 269 and y = 174 to 214, so the crate still
        // rests on its old ground line.
        const QPointF edge(220, 214);
        p.translate(edge + QPointF(12, 0));
        p.rotate(90);
        p.translate(-edge);
        paintCrate(p);
        p.restore();
        const Mood mood = moodAt(stage);
        // Legs, body, head and arms must keep this order here and in the standing figure below,
        // since each covers the joints of the one before.
        paintLeg(p, true);
        paintLeg(p, false);
        paintKicking(p);
        paintBody(p);
        paintHead(p, mood);
        paintClingingArm(p, true);
        paintClingingArm(p, false);
        paintSweat(p);
        return;
    }
    p.save();
    paintCrate(p);
    if (stage >= Figure) {
        const Mood mood = moodAt(stage);
        paintLeg(p, true);
        paintLeg(p, false);
        paintBody(p);
        paintHead(p, mood);
        if (stage < Wind)
            paintCapOnHead(p);
        paintArm(p, true, mood);
        paintArm(p, false, mood);
        if (stage >= Wind)
            paintSweat(p);
    }
    p.restore();
}

// Soft shadows on the grass under whatever stands on it.
void paintShadows(QPainter &p, int stage)
{
    // Each shadow uses the threshold of the piece that casts it; change the two together. All are
    // painted before the pieces, so they stay beneath them.
    if (stage >= Base)
        paintGroundShadow(p, QRectF(26, 206, 140, 18), 110);
    if (stage >= Feet)
        paintGroundShadow(p, QRectF(42, 203, 24, 8), 70);
    if (stage >= CornerBrace)
        paintGroundShadow(p, QRectF(32, 213, 34, 9), 90);
    // At the end the crate lies further right and nothing stands under the feet.
    if (stage >= Storm) {
        paintGroundShadow(p, QRectF(226, 208, 56, 14), 120);
        paintGroundShadow(p, QRectF(184, 212, 32, 8), 50);
    } else if (stage >= Crate) {
        paintGroundShadow(p, QRectF(174, 206, 60, 16), 120);
    }
}

// Pieces add up from stage to stage, but the weather does not: one weather painter at most runs
// for a picture. Stage 5, for example, has a plain sky and adds the brace behind the post and the
// ladder in front of it.
void paintScene(QPainter &p, int stage)
{
    if (stage >= Clouds && stage < Wind)
        paintGatheringClouds(p);
    if (stage == Wind)
        paintWindyWeather(p);
    if (stage >= Storm)
        paintStorm(p);
    paintShadows(p, stage);
    // Back to front.
    if (stage >= CornerBrace)
        paintCornerBrace(p);
    if (stage >= Feet) {
        paintLeftFoot(p);
        paintRightFoot(p);
    }
    if (stage >= Base)
        paintBase(p);
    if (stage >= Post)
        paintPost(p);
    if (stage >= TopBeam)
        paintTopBeam(p);
    if (stage >= CornerBrace)
        paintLadder(p);
    // The bird stays for stages 9 to 11 and is gone in the storm.
    if (stage >= Bird && stage < Storm)
        paintBird(p);
    // The rope comes before the figure, so that in the last picture the fists lie over the loop.
    if (stage >= Rope)
        paintRope(p);
    if (stage >= Crate)
        paintCrateAndFigure(p, stage);
    if (stage == Wind)
        paintFlyingCap(p, QPointF(262, 66), 38, 0.9);
    if (stage >= Storm) {
        // Further right, lower, smaller and turned more than in the picture before, so the cap
        // seems to fly on.
        paintFlyingCap(p, QPointF(304, 126), 150, 0.7);
        paintShout(p);
    }
}

} // namespace

// Painted from far to near, since the hills cover the lower sky and the plants stand on the
// meadow. The painter is ended before the image is returned, so nothing still draws on it.
QImage meadowScenery()
{
    QImage image = newCanvas(kGallowsWidth, kGallowsHeight, Qt::white);
    QPainter p;
    beginSmooth(p, image);
    paintSky(p, QRectF(0, 0, kGallowsWidth, kHorizon + 10));
    paintSun(p, QPointF(270, 36), 15);
    paintCloud(p, QRectF(14, 40, 62, 26));
    paintCloud(p, QRectF(116, 58, 56, 22));
    paintCloud(p, QRectF(228, 64, 38, 15));
    paintHills(p, kGallowsWidth, kHorizon, 7);
    paintMeadow(p, QRectF(0, kHorizon, kGallowsWidth, kGallowsHeight - kHorizon), 8, 34);
    paintTree(p, QPointF(292, 198), 92);
    paintBush(p, QPointF(14, 244), 44, 9);
    paintBush(p, QPointF(262, 206), 24, 10);
    p.end();
    return image;
}

// The stage is not checked: 0 or less gives the bare meadow, and anything above 12 looks like the
// storm.
QImage gallowsPicture(int stage)
{
    // The meadow behind every stage, drawn once for each scale.
    static std::map<int, QImage> sceneries;
    auto scenery = sceneries.find(DrawingScale::current());
    if (scenery == sceneries.end())
        scenery = sceneries.emplace(DrawingScale::current(), meadowScenery()).first;
    // The copy gives each picture its own pixels, so the cached meadow never receives a gallows.
    QImage image = scenery->second.copy();
    QPainter p;
    beginSmooth(p, image);
    paintScene(p, stage);
    p.end();
    return image;
}

// Writes hang0 to hang12, then removes hang13 to hang19. The result of the removal is ignored, so
// files that do not exist do no harm.
void writeGallowsPictures(const QString &appDir)
{
    for (const int scale : kDrawingScales) {
        // Must stay in scope for the whole inner loop, because gallowsPicture picks its meadow by
        // DrawingScale::current().
        const DrawingScale drawing(scale);
        for (int stage = 0; stage < kGallowsPictureCount; ++stage)
            writeJpeg(appDir + u"/images/hang" + QString::number(stage) + u".jpg",
                      gallowsPicture(stage), 90);
    }
    // An earlier build drew twenty pictures; left in the folder, they would lengthen the set.
    for (int stage = kGallowsPictureCount; stage < kEarlierGallowsPictureCount; ++stage)
        QFile::remove(appDir + u"/images/hang" + QString::number(stage) + u".jpg");
}

} // namespace vorpex::art
