/*
 * Draws the stages of a chalk drawing on a slate and saves each as a JPEG. chalkPicture starts
 * from an empty board every time and replays the strokes of the stages up to the one asked for;
 * they go on a separate layer, lose some chalk to the grain, and end up beneath the frame and
 * tray. Each random generator starts from a fixed seed, so parts drawn in an early picture look
 * the same in later ones. writeChalkSet repeats the series for each drawing scale.
 */
#include "chalk_set.h"

#include "output_files.h"
#include "paint_kit.h"
#include "wood.h"

#include <QList>

#include <cmath>
#include <numbers>

namespace vorpex::art {

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// The slate inside the frame; the chalk tray runs along its foot.
const QRectF kBoard(9, 9, 302, 217);
constexpr qreal kTrayTop = 213;

const QColor kSlateTop(47, 73, 61);
const QColor kSlateBottom(35, 57, 48);
const QColor kWhiteChalk(244, 245, 234);
const QColor kYellowChalk(247, 222, 118);
const QColor kGreenChalk(178, 226, 166);

// A line through the points in order; fewer than two points draw nothing. The seed fixes the
// wobble and the dabs, so two strokes with the same seed would wander alike.
struct Stroke
{
    QList<QPointF> points;
    QColor colour;
    qreal width;
    std::uint64_t seed;
};

// Negating the sine makes angles run anticlockwise on a canvas whose y grows downwards. A span of
// 110 gives 18 steps and 19 points; short spans still get 8 steps. Spans above 360 run past their
// start, which closes the circle.
QList<QPointF> arc(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees)
{
    QList<QPointF> points;
    const int steps = std::max(8, int(std::abs(spanDegrees) / 6));
    for (int i = 0; i <= steps; ++i) {
        const qreal a = (startDegrees + spanDegrees * i / steps) * std::numbers::pi / 180;
        points.append(centre + QPointF(std::cos(a), -std::sin(a)) * radius);
    }
    return points;
}

// What each picture adds: 1 the ground, 2 to 5 the gallows and rope, 6 to 11 the figure.
QList<Stroke> strokesOf(int stage)
{
    // Joints shared by several stages, so limbs meet the body exactly. The head is centred at y
    // 82.5 with radius 15.5: its top, 67, is where the rope ends, and its bottom, 98, is the neck.
    const QPointF neck(192, 98), shoulders(192, 112), hips(192, 148);
    switch (stage) {
    case 0: {
        // A chalk sun in the corner, so the clean board is not bare.
        QList<Stroke> sun{{arc(QPointF(270, 44), 12, 80, 370), kYellowChalk, 3, 101}};
        for (int i = 0; i < 8; ++i) {
            const qreal a = (i * 45 + 10) * std::numbers::pi / 180;
            const QPointF d(std::cos(a), -std::sin(a));
            sun.append({{QPointF(270, 44) + d * 17, QPointF(270, 44) + d * 25},
                        kYellowChalk,
                        2.4,
                        std::uint64_t(110 + i)});
        }
        return sun;
    }
    case 1: {
        QList<Stroke> ground{
            {{QPointF(22, 197), QPointF(90, 195), QPointF(170, 198), QPointF(286, 196)},
             kGreenChalk,
             3.4,
             1}};
        const qreal tufts[] = {34, 118, 146, 236, 262};
        // Each tuft is two blades leaning apart. Their seeds run from 2 to 6 and from 12 to 16,
        // clear of the ground line's 1.
        for (int i = 0; i < 5; ++i) {
            const qreal x = tufts[i];
            ground.append(
                {{QPointF(x, 197), QPointF(x - 3, 189)}, kGreenChalk, 2, std::uint64_t(2 + i)});
            ground.append({{QPointF(x + 3, 197), QPointF(x + 5, 190)},
                           kGreenChalk,
                           2,
                           std::uint64_t(12 + i)});
        }
        return ground;
    }
    case 2:
        return {{{QPointF(74, 197), QPointF(75, 120), QPointF(74, 33)}, kWhiteChalk, 4.6, 21}};
    case 3:
        return {{{QPointF(63, 38), QPointF(140, 37), QPointF(207, 39)}, kWhiteChalk, 4.6, 31}};
    case 4:
        return {{{QPointF(75, 80), QPointF(116, 38)}, kWhiteChalk, 4, 41}};
    case 5:
        return {{{QPointF(192, 38), QPointF(193, 52), QPointF(192, 67)}, kYellowChalk, 3.4, 51}};
    case 6:
        return {{arc(QPointF(192, 82.5), 15.5, 95, 372), kWhiteChalk, 3.4, 61}};
    case 7:
        return {{{neck, QPointF(193, 124), hips}, kWhiteChalk, 3.8, 71}};
    case 8:
        return {{{shoulders, QPointF(169, 134)}, kWhiteChalk, 3.4, 81}};
    case 9:
        return {{{shoulders, QPointF(215, 134)}, kWhiteChalk, 3.4, 91}};
    case 10:
        return {{{hips, QPointF(174, 183)}, kWhiteChalk, 3.6, 201}};
    case 11:
        // The last leg, and the face gives up: crossed eyes and a turned-down mouth.
        return {{{hips, QPointF(211, 183)}, kWhiteChalk, 3.6, 211},
                {{QPointF(182.5, 75.5), QPointF(189, 82)}, kWhiteChalk, 2.5, 212},
                {{QPointF(189, 75.5), QPointF(182.5, 82)}, kWhiteChalk, 2.5, 213},
                {{QPointF(195, 75.5), QPointF(201.5, 82)}, kWhiteChalk, 2.5, 214},
                {{QPointF(201.5, 75.5), QPointF(195, 82)}, kWhiteChalk, 2.5, 215},
                {arc(QPointF(192, 95.5), 6, 35, 110), kWhiteChalk, 2.5, 216}};
    // A stage without strokes adds nothing, so its picture would repeat the one before.
    default:
        return {};
    }
}

// Chalk goes on in overlapping dabs that wander a little off the ideal line; the slate's
// tooth then takes some of it away (see toothed()).
void drawChalk(QPainter &p, const Stroke &stroke)
{
    // The three phases are drawn before any dab. Another random call in this function would shift
    // the sequence and change how the strokes look.
    Rng rng(stroke.seed);
    const qreal phase1 = rng.range(0, 6.3), phase2 = rng.range(0, 6.3), phase3 = rng.range(0, 6.3);
    qreal total = 0;
    for (qsizetype i = 1; i < stroke.points.size(); ++i)
        total += QLineF(stroke.points[i - 1], stroke.points[i]).length();
    p.setPen(Qt::NoPen);
    qreal walked = 0;
    for (qsizetype i = 1; i < stroke.points.size(); ++i) {
        const QLineF segment(stroke.points[i - 1], stroke.points[i]);
        const qreal length = segment.length();
        // Two equal points in a row give no direction, and the division below would be by zero.
        if (length <= 0)
            continue;
        const QPointF along = (segment.p2() - segment.p1()) / length;
        const QPointF across(-along.y(), along.x());
        for (qreal s = 0; s < length; s += 0.55) {
            // Distance from the start of the whole stroke, not of the segment, so wobble and
            // pressure run on smoothly through the corners.
            const qreal g = walked + s;
            // The two waves add up to at most 1 either side of the line. Pressure runs from 0.56
            // to 1, which gives each dab of an opaque chalk an alpha between 39 and 70.
            const qreal wobble =
                0.7 * std::sin(g * 0.05 + phase1) + 0.3 * std::sin(g * 0.17 + phase2);
            const qreal pressure = 0.78 + 0.22 * std::sin(g * 0.035 + phase3);
            // Thinner where the chalk touches down and lifts off.
            const qreal taper = std::min({1.0, 0.45 + g / 6, 0.45 + (total - g) / 6});
            // At either end the taper is 0.45, so a 4.6 wide stroke starts at about 2.1; it can
            // reach full width after 3.3 along the line.
            const qreal width = stroke.width * taper;
            const QPointF centre = segment.p1() + along * s + across * wobble;
            for (int k = 0; k < 3; ++k) {
                const QPointF at =
                    centre + across * (rng.range(-0.5, 0.5) * width) + along * rng.range(-0.4, 0.4);
                const qreal r = width * rng.range(0.18, 0.32);
                p.setBrush(withAlpha(stroke.colour, int(70 * pressure)));
                p.drawEllipse(at, r, r);
            }
        }
        walked += length;
    }
}

// The slate's grain: chalk sticks to the raised tooth and skips the pits, the same pits in
// every picture so that a stroke never changes once drawn.
void toothed(QImage &layer)
{
    // Numbers are drawn for empty pixels as well. Skipping those would make the pits depend on
    // what is drawn, and old strokes would change with each new one.
    Rng rng(77);
    for (int y = 0; y < layer.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const double u = rng.unit();
            const double keep = u < 0.09 ? 0.2 : 0.62 + 0.38 * rng.unit();
            const QRgb c = line[x];
            // Alpha shrinks with the colours, the way a premultiplied pixel is faded: at 0.75 an
            // alpha of 200 becomes 150.
            line[x] = qRgba(int(qRed(c) * keep), int(qGreen(c) * keep), int(qBlue(c) * keep),
                            int(qAlpha(c) * keep));
        }
    }
}

void paintSlate(QPainter &p)
{
    p.fillRect(kBoard, verticalGradient(kBoard.top(), kBoard.bottom(), kSlateTop, kSlateBottom));
    // Cloudy traces of the sponge and of lessons wiped away.
    Rng rng(5);
    for (int i = 0; i < 9; ++i) {
        // Swipes can run past the board's edge, since nothing here clips them; paintFrame later
        // covers what spills over.
        const QRectF swipe(rng.range(0, 250), rng.range(10, 170), rng.range(80, 170),
                           rng.range(18, 40));
        softSpot(p, swipe, QColor(255, 255, 255, 13));
    }
    QImage ghost = newCanvas(kWidth, kHeight);
    {
        QPainter g;
        beginSmooth(g, ghost);
        const QColor faint(255, 255, 255, 110);
        for (int row = 0; row < 3; ++row) {
            QList<QPointF> scrawl;
            for (int x = 226; x < 300; x += 4)
                scrawl.append(QPointF(x, 92 + row * 16 + 3 * std::sin(x * 0.9 + row)));
            drawChalk(g, {scrawl, faint, 2.2, std::uint64_t(300 + row)});
        }
        drawChalk(g, {{QPointF(28, 60), QPointF(54, 52)}, faint, 2.5, 310});
        drawChalk(g, {arc(QPointF(40, 120), 9, 0, 300), faint, 2.2, 311});
    }
    p.setOpacity(0.22);
    p.drawImage(0, 0, ghost);
    // The caller goes on with the same painter, so full opacity has to be back.
    p.setOpacity(1);
}

// The wood is the canvas minus the board, 9 pixels wide at the top and sides and 14 at the foot,
// so painting it leaves the slate and chalk uncovered.
void paintFrame(QPainter &p)
{
    QPainterPath frame;
    frame.addRect(QRectF(0, 0, kWidth, kHeight));
    QPainterPath hole;
    hole.addRect(kBoard);
    frame = frame.subtracted(hole);
    paintGrain(p, frame, warmWood(), true, 71);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 14, 8, 160), 2));
    p.drawRect(kBoard.adjusted(-1, -1, 1, 1));
    p.setPen(QPen(QColor(255, 230, 190, 90), 1));
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
}

void paintTray(QPainter &p)
{
    paintBlock(p, QRectF(4, kTrayTop + 5, kWidth - 8, 9), 5, warmWood(), 72);
    // A stick of white chalk, a short piece of yellow and the felt sponge.
    p.setPen(QPen(QColor(150, 150, 140), 0.8));
    p.setBrush(verticalGradient(209, 215, QColor(252, 252, 246), QColor(214, 214, 204)));
    p.drawRoundedRect(QRectF(34, 209, 26, 6), 2.5, 2.5);
    p.setBrush(verticalGradient(210, 215, QColor(252, 232, 140), QColor(214, 188, 90)));
    p.drawRoundedRect(QRectF(68, 210, 11, 5), 2, 2);
    // The sponge is 8 of wood over 6 of felt. Its foot is at y 215, level with both sticks.
    const QRectF sponge(232, 201, 46, 14);
    softShadow(p, roundedRect(sponge, 2), QPointF(1, 2), 2, QColor(0, 0, 0, 110));
    paintGrain(p, roundedRect(QRectF(sponge.left(), sponge.top(), sponge.width(), 8), 2),
               darkWood(), true, 73);
    const QRectF felt(sponge.left() + 1, sponge.top() + 8, sponge.width() - 2, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(
        verticalGradient(felt.top(), felt.bottom(), QColor(150, 150, 156), QColor(104, 104, 110)));
    p.drawRect(felt);
    // Chalk dust on the felt and along the tray.
    Rng rng(74);
    QPainterPath dusty;
    dusty.addRect(felt);
    dusty.addRect(QRectF(12, kTrayTop + 1, kWidth - 24, 3));
    speckle(p, dusty, rng, 260, 120);
}

} // namespace

QImage chalkPicture(int stage)
{
    QImage image = newCanvas(kWidth, kHeight, QColor(0, 0, 0));
    QPainter p;
    beginSmooth(p, image);
    paintSlate(p);

    // Chalk gets its own layer so that toothed thins the chalk and leaves the slate whole.
    QImage chalk = newCanvas(kWidth, kHeight);
    {
        QPainter c;
        beginSmooth(c, chalk);
        c.setClipRect(kBoard);
        // Stage 3 draws stages 0, 1, 2 and 3. A stage past the last draws the complete picture,
        // and a negative one leaves the board without strokes.
        for (int s = 0; s <= std::min(stage, kChalkPictureCount - 1); ++s) {
            for (const Stroke &stroke : strokesOf(s))
                drawChalk(c, stroke);
        }
    }
    toothed(chalk);
    p.drawImage(0, 0, chalk);

    paintFrame(p);
    paintTray(p);
    p.end();
    return image;
}

void writeChalkSet(const QString &appDir)
{
    const QString folder = appDir + u"/sets/chalkboard";
    for (const int scale : kDrawingScales) {
        const DrawingScale drawing(scale);
        for (int stage = 0; stage < kChalkPictureCount; ++stage)
            writeJpeg(folder + u"/chalk" + QString::number(stage) + u".jpg", chalkPicture(stage),
                      90);
    }
    // One description serves every scale; the asterisk stands for the stage number in the file
    // names.
    writeIniLines(folder + u"/chalkboard.hgf",
                  {QStringLiteral("[Graphic 1]"), QStringLiteral("Name=Chalkboard"),
                   QStringLiteral("Filename=chalk*.jpg"), QStringLiteral("Author Name=Vorpex Team"),
                   QStringLiteral("Author E-Mail=team@vorpex.example")});
}

} // namespace vorpex::art
