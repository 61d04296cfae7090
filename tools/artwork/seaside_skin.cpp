/*
 * Describes one complete skin and draws its four windows: the colours, the places of the controls
 * and the pictures behind them. seasideSkin() gathers all of it in a SkinPlan and stores the art
 * functions uncalled, to be run later with a style. An art function opens a canvas, paints the
 * surface, the sea if there is one, the caption and then the ornaments, and ends in finish(),
 * which adds the rim, closes the painter and cuts the picture to the window's outline. The options
 * and high-score art ask for the same places that go into the plan, so their ornaments follow
 * controls that are moved.
 */
#include "seaside_skin.h"

#include "control_places.h"
#include "paint_kit.h"
#include "window_art.h"

#include <QRadialGradient>

#include <cmath>

namespace vorpex::art {

namespace {

constexpr qreal kCut = 13;            // the cut corners
constexpr qreal kTideAmplitude = 1.6; // the lower edge's swell
constexpr qreal kTidePeriod = 52;
// Caption heights. The 26 is repeated in pbCaption in seasideMain(), so change the two together.
constexpr qreal kMainCaption = 26;
constexpr qreal kDialogCaption = 20;
constexpr qreal kMsgBoxCaption = 22;
constexpr qreal kRim = 2;

WoodTone driftWood()
{
    return {QColor(226, 218, 202), QColor(184, 172, 152), QColor(128, 116, 98), QColor(84, 74, 62)};
}

// Cut corners; the windows tall enough for a band of sea get a gently swelling lower edge.
QPainterPath tideOutline(QSize size, qreal inset = 0)
{
    const qreal l = inset;
    const qreal t = inset;
    const qreal r = size.width() - inset;
    const qreal b = size.height() - inset;
    // Moving a 45-degree corner inwards in parallel shortens its cut by 2 - sqrt(2), about 0.59,
    // per unit, so 0.6 keeps the rim almost equally thick round the corner. An inset of 2.5 gives
    // a cut of 11.5.
    const qreal cut = std::max<qreal>(1, kCut - inset * 0.6);
    const bool tide = size.height() > 200;
    // Raising the line by 2.6 leaves room for the swell: at 1.6 either way the edge lies 1 to 4.2
    // above b and never drops out of the window.
    const qreal sea = b - (tide ? kTideAmplitude + 1 : 0);
    QPainterPath path;
    path.moveTo(l + cut, t);
    path.lineTo(r - cut, t);
    path.lineTo(r, t + cut);
    path.lineTo(r, sea - cut);
    path.lineTo(r - cut, sea);
    // Runs from right to left to carry on clockwise. The wave depends on x and not on the inset,
    // so nested outlines swell in step.
    for (qreal x = r - cut; x > l + cut; x -= 2) {
        const qreal swell = tide ? kTideAmplitude * std::sin(x * 2 * M_PI / kTidePeriod) : 0;
        path.lineTo(x, sea + swell);
    }
    path.lineTo(l + cut, sea);
    path.lineTo(l, sea - cut);
    path.lineTo(l, t + cut);
    path.closeSubpath();
    return path;
}

// The window's card: flat `under` wherever controls sit, a faint shade along the rim.
void paintSurface(QPainter &p, QSize size)
{
    // Six nested outlines fade inwards: alpha falls from 24 at inset 0.5 to 4 at inset 5.5.
    for (int d = 0; d < 6; ++d) {
        p.setPen(QPen(QColor(20, 70, 90, 24 - d * 4), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tideOutline(size, d + 0.5));
    }
}

// A band of sea along the bottom: two rows of waves with foam on their crests.
void paintSea(QPainter &p, QSize size, qreal height, std::uint64_t seed)
{
    const qreal w = size.width();
    const qreal bottom = size.height();
    const qreal top = bottom - height;
    Rng rng(seed);
    const QColor deep[2] = {QColor(94, 178, 204), QColor(46, 128, 168)};
    // The paler row comes first; the darker one starts 0.42 of the height lower and covers its
    // foot. The two sines add up to 2.2 at most, so a crest can rise that far above the band.
    for (int row = 0; row < 2; ++row) {
        const qreal base = top + row * height * 0.42;
        const qreal phase = row * 2.1;
        QPainterPath wave;
        wave.moveTo(0, bottom);
        for (qreal x = 0; x <= w + 4; x += 2)
            wave.lineTo(x, base + 1.4 * std::sin(x * 2 * M_PI / 34 + phase) +
                               0.8 * std::sin(x * 2 * M_PI / 13 + phase * 2));
        wave.lineTo(w, bottom);
        wave.closeSubpath();
        p.fillPath(wave, verticalGradient(base - 2, bottom, tint(deep[row], 0.25), deep[row]));
        // Foam on the crest.
        p.setPen(QPen(QColor(255, 255, 255, 210), 1.1, Qt::SolidLine, Qt::RoundCap));
        // Strokes start at least 14 apart and are at most 9 long, so a gap of 5 or more stays
        // between them.
        for (qreal x = rng.range(0, 8); x < w; x += rng.range(14, 26)) {
            const qreal len = rng.range(4, 9);
            QPainterPath foam;
            for (qreal s = 0; s <= len; s += 1) {
                const qreal xx = x + s;
                // The same curve as the wave above, raised by 0.6. Change both together, or the
                // foam leaves the crest.
                const QPointF pt(xx, base - 0.6 + 1.4 * std::sin(xx * 2 * M_PI / 34 + phase) +
                                         0.8 * std::sin(xx * 2 * M_PI / 13 + phase * 2));
                s == 0 ? foam.moveTo(pt) : foam.lineTo(pt);
            }
            p.drawPath(foam);
        }
    }
}

// The caption strip: light water with a fine swell line.
void paintCaption(QPainter &p, const SkinStyle &s, qreal width, qreal height)
{
    p.fillRect(QRectF(0, 0, width, height),
               verticalGradient(0, height, s.captionTop, s.captionBottom));
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.9));
    QPainterPath swell;
    for (qreal x = 0; x <= width; x += 2) {
        const QPointF pt(x, height - 5 + 1.2 * std::sin(x * 2 * M_PI / 28));
        x == 0 ? swell.moveTo(pt) : swell.lineTo(pt);
    }
    p.drawPath(swell);
    p.fillRect(
        QRectF(0, 1, width, height * 0.4),
        verticalGradient(1, height * 0.4, QColor(255, 255, 255, 120), QColor(255, 255, 255, 0)));
    // Half-pixel positions centre a line of width 1 on a pixel row. The dark line is the strip's
    // last row; the white one after it lies just below the strip, on the window's surface.
    p.setPen(QPen(s.captionLine, 1));
    p.drawLine(QPointF(0, height - 0.5), QPointF(width, height - 0.5));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawLine(QPointF(0, height + 0.5), QPointF(width, height + 0.5));
}

// A life ring, the skin's emblem.
void paintLifeRing(QPainter &p, QPointF c, qreal r)
{
    QPainterPath ring;
    ring.addEllipse(c, r, r);
    QPainterPath hole;
    hole.addEllipse(c, r * 0.52, r * 0.52);
    ring = ring.subtracted(hole);
    p.fillPath(ring, QColor(255, 255, 255));
    p.save();
    p.setClipPath(ring);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 84, 62));
    // drawPie() counts in sixteenths of a degree. The red pieces start at 22, 112, 202 and 292
    // degrees and span 46, so they sit on the diagonals with 44 degrees of white between them. The
    // clip removes their inner ends.
    for (int i = 0; i < 4; ++i)
        p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), (i * 90 + 22) * 16, 46 * 16);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 70, 96), 0.9));
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.52, r * 0.52);
}

void paintCaptionGlyphs(QPainter &p, const SkinStyle &s, const QRect &minimise, const QRect &close)
{
    for (const QRect &spot : {minimise, close}) {
        const QRectF tile = QRectF(spot).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(withAlpha(s.glyph, 150), 1));
        p.setBrush(QColor(255, 255, 255, 190));
        p.drawEllipse(tile.center(), tile.width() / 2, tile.width() / 2);
    }
    p.setPen(QPen(s.glyph, 1.6, Qt::SolidLine, Qt::RoundCap));
    // QRectF gives the true middle: for a spot that starts at 470 and is 14 wide it is 477,
    // whereas QRect::center() would round to 476.
    const QPointF m = QRectF(minimise).center();
    p.drawLine(m + QPointF(-2.8, 2), m + QPointF(2.8, 2));
    const QPointF c = QRectF(close).center();
    p.drawLine(c + QPointF(-2.6, -2.6), c + QPointF(2.6, 2.6));
    p.drawLine(c + QPointF(-2.6, 2.6), c + QPointF(2.6, -2.6));
}

void paintGroove(QPainter &p, const SkinStyle &s, QPointF from, QPointF to)
{
    p.setPen(QPen(s.groove, 1));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(255, 255, 255, 210), 1));
    p.drawLine(from + QPointF(0, 1), to + QPointF(0, 1));
}

// A starfish, for the corners of the dialogs.
void paintStarfish(QPainter &p, QPointF c, qreal r, qreal turn, const QColor &colour)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between a tip at r and a notch at 0.42 r.
        // Taking off a quarter turn points the first arm up when turn is 0; as y grows downwards,
        // a positive turn, in radians, leans it clockwise.
        const qreal a = turn - M_PI / 2 + i * M_PI / 5;
        const qreal rr = i % 2 ? r * 0.42 : r;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    softShadow(p, star, QPointF(0.5, 1), 1.5, QColor(20, 60, 80, 90));
    QRadialGradient g(c, r);
    g.setColorAt(0, tint(colour, 0.35));
    g.setColorAt(1, colour);
    p.setPen(QPen(tint(colour, -0.35), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (int i = 0; i < 5; ++i) {
        // The same angles as the tips, so one dot falls on each arm, half way out.
        const qreal a = turn - M_PI / 2 + i * 2 * M_PI / 5;
        p.drawEllipse(c + QPointF(std::cos(a) * r * 0.5, std::sin(a) * r * 0.5), 0.8, 0.8);
    }
}

// A small lighthouse standing on a rock.
void paintLighthouse(QPainter &p, QPointF foot, qreal s)
{
    // foot is the middle of the rock's base and s the scale; the roof ends 45 s above it.
    QPainterPath rock;
    rock.moveTo(foot + QPointF(-16 * s, 0));
    rock.quadTo(foot + QPointF(-12 * s, -8 * s), foot + QPointF(-2 * s, -7 * s));
    rock.quadTo(foot + QPointF(10 * s, -9 * s), foot + QPointF(17 * s, 0));
    rock.closeSubpath();
    p.fillPath(rock, verticalGradient(foot.y() - 9 * s, foot.y(), QColor(150, 140, 126),
                                      QColor(96, 88, 78)));
    QPainterPath tower;
    tower.moveTo(foot + QPointF(-6 * s, -6 * s));
    tower.lineTo(foot + QPointF(-4 * s, -34 * s));
    tower.lineTo(foot + QPointF(4 * s, -34 * s));
    tower.lineTo(foot + QPointF(6 * s, -6 * s));
    tower.closeSubpath();
    p.fillPath(tower, QColor(250, 250, 246));
    p.save();
    p.setClipPath(tower);
    // The stripes are plain rectangles, wider than the tower, with their tops 12, 21 and 30 s
    // above the foot; the clip trims them to its taper.
    for (int band = 0; band < 3; ++band)
        p.fillRect(QRectF(foot.x() - 8 * s, foot.y() - (12 + band * 9) * s, 16 * s, 4.5 * s),
                   QColor(224, 80, 60));
    p.restore();
    p.setPen(QPen(QColor(60, 60, 70), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tower);
    // Lantern, its glow and the roof.
    softSpot(p, QRectF(foot.x() - 12 * s, foot.y() - 46 * s, 24 * s, 14 * s),
             QColor(255, 230, 120, 170));
    p.setBrush(QColor(255, 232, 130));
    p.drawRect(QRectF(foot.x() - 3.5 * s, foot.y() - 40 * s, 7 * s, 6 * s));
    QPainterPath roof;
    roof.moveTo(foot + QPointF(-5.5 * s, -40 * s));
    roof.lineTo(foot + QPointF(0, -45 * s));
    roof.lineTo(foot + QPointF(5.5 * s, -40 * s));
    roof.closeSubpath();
    p.setBrush(QColor(40, 90, 120));
    p.drawPath(roof);
}

// The last step of each window's art. p must still be painting on content; it is ended here before
// the image is cut, so nothing can be drawn with it afterwards. The rim goes on after everything
// else and so lies over the surface, sea and caption; its inner outline is inset by 2.5.
WindowArt finish(QPainter &p, const SkinStyle &s, const QImage &content)
{
    const QSize size = designedSize(content);
    const QPainterPath outer = tideOutline(size);
    paintWindowRim(p, s, outer, tideOutline(size, kRim + 0.5));
    p.end();
    return cutToOutline(content, outer);
}

// Where the seaside skin puts the controls.
MainLayout seasideMain()
{
    // The large word of the shipped skins, on the seaside's own grid.
    MainLayout l = largeWordLayout();
    // Whatever is not set here keeps its value from largeWordLayout(). The moveLeft() calls shift
    // a control sideways and leave its top and size alone.
    l.lCaption = QRect(34, 7, 150, 13);
    l.pbCaption = QRect(0, 0, 520, 26);
    l.pbMinimize = QRect(470, 6, 14, 14);
    l.pbClose = QRect(490, 6, 14, 14);
    l.wordColour = QColor(20, 60, 100);
    l.lScore.moveLeft(256);
    l.LabelScore.moveLeft(332);
    l.LabelGame.moveLeft(420);
    const int smallLefts[3] = {218, 314, 410};
    for (size_t i = 0; i < 3; ++i)
        l.small[i].moveLeft(smallLefts[i]);
    l.pJPEGBack.moveLeft(182);
    // Lines up the right edges of the two. QRect::right() is left + width - 1, hence the + 1. The
    // picture must have been moved first.
    l.lMissesLeft.moveLeft(l.pJPEGBack.right() + 1 - l.lMissesLeft.width());
    for (QRect &button : l.big)
        button.moveLeft(18);
    return l;
}

WindowPlaces seasideOptions()
{
    WindowPlaces places = designedOptionsPlaces();
    // The word-length group on the left, the grade on the right.
    moveControl(places, QStringLiteral("pWordLength"), options::pGradeOfDifficulty.topLeft());
    // The two groups swap corners. Both targets come from the options:: rectangles and not from
    // places, which already holds the first move.
    moveControl(places, QStringLiteral("pGradeOfDifficulty"), options::pWordLength.topLeft());
    moveControl(places, QStringLiteral("lLanguage"), QPoint(12, 36));
    moveControl(places, QStringLiteral("lGraphic"), QPoint(12, 64));
    moveControl(places, QStringLiteral("cbLanguage"), QPoint(117, 32));
    // The box now spans 117 to 433 across and 32 to 54 down, so the groove that
    // seasideOptionsArt() draws at 58.5 passes between it and lGraphic at 64.
    resizeControl(places, QStringLiteral("cbLanguage"), QSize(316, 22));
    return places;
}

WindowPlaces seasideHighScore()
{
    // The three controls moved here are the ones seasideHighScoreArt() looks up to place its
    // groove, lighthouse and starfish.
    WindowPlaces places = designedHighScorePlaces();
    // The grade list above the table.
    moveControl(places, QStringLiteral("cbDifficulty"), QPoint(16, 30));
    moveControl(places, QStringLiteral("HighScore3D"), QPoint(16, 62));
    moveControl(places, QStringLiteral("bClose"), QPoint(155, 385));
    return places;
}

WindowPlaces seasideMsgBox()
{
    WindowPlaces places = designedMsgBoxPlaces();
    // Starts right of the life ring, which seasideMsgBoxArt() draws up to x = 17 + 7 = 24.
    moveControl(places, QStringLiteral("lCaption"), QPoint(30, 5));
    // The box sets the buttons' left edges for each kind of message; the skin sets their tops.
    moveControl(places, QStringLiteral("Button1"), QPoint(msgbox::button1.left(), 81));
    moveControl(places, QStringLiteral("Button2"), QPoint(msgbox::button2.left(), 81));
    return places;
}

WindowArt seasideMainArt(const SkinStyle &s, const MainLayout &l)
{
    const QSize size = kMainSize;
    QImage content = newCanvas(size.width(), size.height(), s.under);
    QPainter p;
    beginSmooth(p, content);
    // The order matters: the caption covers the surface's shade along the top, and the ring and
    // the glyphs have to lie on the caption.
    paintSurface(p, size);
    // The last number seeds the foam; the three windows with a sea use 11, 12 and 13.
    paintSea(p, size, 12, 11);
    paintCaption(p, s, size.width(), kMainCaption);
    // 13 is half of kMainCaption, which centres the ring in the strip; it ends at 26.5, short of
    // the caption text at 34.
    paintLifeRing(p, QPointF(18, 13), 8.5);
    paintCaptionGlyphs(p, s, l.pbMinimize, l.pbClose);
    paintTextField(p, s, QRectF(l.lWord).adjusted(-1.5, -1.5, 1.5, 0.5));
    // A rope line under the score plates.
    const qreal ropeY = l.LabelScore.bottom() + 7.5;
    p.setPen(QPen(QColor(190, 160, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Ends and height are read from the layout, so the rope follows the score plates when they
    // move.
    p.drawLine(QPointF(l.lScore.left(), ropeY), QPointF(l.LabelGame.right() + 1, ropeY));
    p.setPen(QPen(QColor(140, 110, 70, 200), 0.8));
    for (qreal x = l.lScore.left() + 2; x < l.LabelGame.right(); x += 4)
        p.drawLine(QPointF(x, ropeY - 1), QPointF(x + 2, ropeY + 1));
    paintPictureFrame(p, s, QRectF(l.pJPEGBack), l.pictureFrame);
    return finish(p, s, content);
}

WindowArt seasideOptionsArt(const SkinStyle &s)
{
    const QSize size = kOptionsSize;
    const WindowPlaces places = seasideOptions();
    QImage content = newCanvas(size.width(), size.height(), s.under);
    QPainter p;
    beginSmooth(p, content);
    paintSurface(p, size);
    paintSea(p, size, 9, 12);
    paintCaption(p, s, size.width(), kDialogCaption);
    const QRect list = placeOf(places, QStringLiteral("clbgraphics"));
    paintTextField(p, s, QRectF(list).adjusted(-1.5, -1.5, 1.5, 1.5));
    paintPictureFrame(p, s, QRectF(placeOf(places, QStringLiteral("jpegPreview"))), 5);
    paintGroove(p, s, QPointF(8, 58.5), QPointF(size.width() - 8, 58.5));
    // Starfish right of the close button; the accents option has the left.
    const QRect close = placeOf(places, QStringLiteral("bClose"));
    paintStarfish(p, QPointF(close.right() + 44, close.center().y() - 1), 8, -0.2,
                  QColor(250, 180, 90));
    paintStarfish(p, QPointF(close.right() + 88, close.center().y() + 5), 10, 0.3,
                  QColor(244, 140, 90));
    return finish(p, s, content);
}

WindowArt seasideHighScoreArt(const SkinStyle &s)
{
    const QSize size = kHighScoreSize;
    const WindowPlaces places = seasideHighScore();
    QImage content = newCanvas(size.width(), size.height(), s.under);
    QPainter p;
    beginSmooth(p, content);
    paintSurface(p, size);
    paintSea(p, size, 9, 13);
    paintCaption(p, s, size.width(), kDialogCaption);
    const QRect grade = placeOf(places, QStringLiteral("cbDifficulty"));
    const QRect table = placeOf(places, QStringLiteral("HighScore3D"));
    // Dividing by 2.0 keeps the half that an integer division would drop, so the groove lies
    // midway between the list and the table.
    paintGroove(p, s, QPointF(8, (grade.bottom() + table.top()) / 2.0 + 0.5),
                QPointF(size.width() - 8, (grade.bottom() + table.top()) / 2.0 + 0.5));
    const QRect close = placeOf(places, QStringLiteral("bClose"));
    // The foot is 1 below the top of the sea band, which is 9 high and already painted, so the
    // rock overlaps the water.
    paintLighthouse(p, QPointF(close.left() - 52, size.height() - 8), 1.0);
    paintStarfish(p, QPointF(close.right() + 34, close.center().y()), 8, 0.2, QColor(244, 140, 90));
    paintStarfish(p, QPointF(close.right() + 62, close.center().y() + 8), 10, -0.4,
                  QColor(250, 180, 90));
    paintStarfish(p, QPointF(close.right() + 90, close.center().y() - 4), 7, 0.6,
                  QColor(236, 110, 90));
    return finish(p, s, content);
}

WindowArt seasideMsgBoxArt(const SkinStyle &s)
{
    const QSize size = kMsgBoxSize;
    QImage content = newCanvas(size.width(), size.height(), s.under);
    QPainter p;
    beginSmooth(p, content);
    paintSurface(p, size);
    paintCaption(p, s, size.width(), kMsgBoxCaption);
    // 11 is half of kMsgBoxCaption, which centres the ring in the strip.
    paintLifeRing(p, QPointF(17, 11), 7);
    return finish(p, s, content);
}

} // namespace

SkinStyle seasideStyle()
{
    SkinStyle s;
    s.name = QStringLiteral("Seaside");
    s.outline = OutlineShape::Rounded; // the controls' shapes; the windows have their own
    s.corner = kCut;
    s.under = QColor(238, 247, 246);
    s.rim = QColor(22, 62, 88);
    s.rimLight = QColor(255, 255, 255, 200);
    s.captionTop = QColor(220, 243, 246);
    s.captionBottom = QColor(160, 216, 228);
    s.captionLine = QColor(40, 120, 150);
    s.glyph = QColor(20, 70, 100);
    s.field = QColor(253, 255, 255);
    s.fieldBorder = QColor(130, 184, 196);
    s.groove = QColor(184, 218, 222);
    s.accent = QColor(242, 112, 84);

    // In each of the three button kinds below, three sets of colours are followed by one number.
    // big and small use the same second set, so recolour both together.
    s.letter = {{QColor(255, 255, 255), QColor(214, 236, 240), QColor(96, 150, 170)},
                {QColor(255, 246, 226), QColor(255, 204, 170), QColor(226, 100, 70)},
                {QColor(190, 222, 230), QColor(232, 246, 248), QColor(70, 120, 140)},
                7};
    s.big = {{QColor(220, 244, 252), QColor(112, 192, 218), QColor(30, 110, 140)},
             {QColor(255, 242, 224), QColor(255, 192, 152), QColor(220, 96, 64)},
             {QColor(104, 180, 208), QColor(196, 234, 246), QColor(24, 94, 122)},
             20};
    s.small = {{QColor(255, 248, 236), QColor(242, 212, 176), QColor(176, 124, 80)},
               {QColor(255, 242, 224), QColor(255, 192, 152), QColor(220, 96, 64)},
               {QColor(230, 198, 160), QColor(252, 238, 220), QColor(150, 100, 60)},
               17};
    // A copy, taken once big is filled in, that differs in its radius alone. A change made to big
    // after this line would not reach it.
    s.system = s.big;
    s.system.radius = 17;

    s.panelTop = QColor(255, 255, 253);
    s.panelBottom = QColor(226, 243, 244);
    s.panelBorder = QColor(110, 170, 186);
    s.tableBand = QColor(196, 234, 242);
    s.tableBandBottom = QColor(124, 200, 218);
    s.stripeA = QColor(252, 255, 255);
    s.stripeB = QColor(232, 246, 247);
    s.gaugeTrough = QColor(208, 230, 232);
    s.gaugeFill = QColor(104, 196, 222);
    s.gaugeFillStripe = QColor(172, 228, 242);

    s.frameWood = driftWood();
    s.meadowBorder = false;
    return s;
}

SkinPlan seasideSkin()
{
    SkinPlan plan;
    plan.title = QStringLiteral("Seaside");
    plan.folder = QStringLiteral("Seaside");
    plan.description = QStringLiteral("seaside.sfn");
    plan.imported = true;
    plan.listed = false;
    plan.style = seasideStyle();
    plan.layout = seasideMain();
    plan.optionsPlaces = seasideOptions();
    plan.highScorePlaces = seasideHighScore();
    plan.msgBoxPlaces = seasideMsgBox();
    // The main art is handed its layout as an argument; the other three take the style alone, so
    // the options and high-score art call their places functions again.
    plan.mainArt = seasideMainArt;
    plan.optionsArt = seasideOptionsArt;
    plan.highScoreArt = seasideHighScoreArt;
    plan.msgBoxArt = seasideMsgBoxArt;
    return plan;
}

} // namespace vorpex::art
