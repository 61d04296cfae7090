/*
 * Paints the about window's pictures and the program icon with QPainter, then writes them to disk.
 * writeAboutPictures runs the picture functions once for each drawing scale, while a DrawingScale
 * object for that scale is alive, and lists the files in about.qrc. The icon takes a separate
 * path: paintProgramIcon draws it for a given side length, and the result goes out as PNG, as SVG
 * and as raw pixels. The region from aboutOutline shapes both the rim and the final cut of the
 * background.
 */
#include "about_art.h"

#include "control_art.h"
#include "output_files.h"
#include "paint_kit.h"
#include "platform/fonts.h"
#include "scenery.h"
#include "skin_style.h"
#include "window_art.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QSvgGenerator>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace vorpex::art {

namespace {

constexpr qreal kCaptionHeight = 19;
constexpr qreal kHeroBottom = 116;

const char *const kLogo = "VORPEX";

// The title spelled in tiles like the game's letter buttons, each tipped a little.
void paintLogoTiles(QPainter &p, const SkinStyle &style, QPointF centre)
{
    // Six tiles of 34 with five gaps of 6 are 234 wide, so the first tile's centre lies 100 left
    // of the given centre.
    const int count = int(std::strlen(kLogo));
    const qreal tile = 34;
    const qreal gap = 6;
    const qreal total = count * tile + (count - 1) * gap;
    QFont font = designFont(24, true);
    p.setFont(font);
    for (int i = 0; i < count; ++i) {
        p.save();
        // The origin moves to the tile's centre so that the rotation turns the tile in place; the
        // save and restore around each pass keep the moves from adding up.
        p.translate(centre.x() - total / 2 + i * (tile + gap) + tile / 2, centre.y());
        p.rotate(i % 2 ? 4 : -4);
        const QRectF r(-tile / 2, -tile / 2, tile, tile);
        const QPainterPath shape = roundedRect(r, 7);
        softShadow(p, shape, QPointF(1.5, 3), 4, QColor(30, 50, 20, 120));
        const ButtonColours &c = i == 3 ? style.letter.selected : style.letter.normal;
        p.fillPath(shape, verticalGradient(r.top(), r.bottom(), c.top, c.bottom));
        p.fillPath(
            roundedRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.45), 5),
            verticalGradient(r.top(), r.top() + r.height() * 0.45, QColor(255, 255, 255, 170),
                             QColor(255, 255, 255, 20)));
        p.setPen(QPen(c.border, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        p.setPen(QColor(60, 40, 20));
        p.drawText(r.translated(0, 1), Qt::AlignCenter, QString(QLatin1Char(kLogo[i])));
        p.restore();
    }
}

void paintHero(QPainter &p, const SkinStyle &style, const QRectF &area)
{
    p.save();
    p.setClipRect(area);
    paintSky(p, area);
    paintSun(p, QPointF(area.right() - 40, area.top() + 24), 11);
    paintCloud(p, QRectF(area.left() + 14, area.top() + 12, 46, 18));
    paintCloud(p, QRectF(area.left() + 250, area.top() + 40, 36, 13));
    const qreal horizon = area.bottom() - 22;
    // paintHills and paintMeadow are given x from zero, so the origin moves to the left edge of
    // the area for them. Only x moves: the horizon is already an absolute y, 94 for an area that
    // ends at 116.
    p.translate(area.left(), 0);
    paintHills(p, area.width(), horizon, 17);
    paintMeadow(p, QRectF(0, horizon, area.width(), area.bottom() - horizon), 18, 14);
    p.translate(-area.left(), 0);
    paintLogoTiles(p, style, QPointF(area.center().x(), area.top() + 44));
    p.restore();
    p.setPen(QPen(style.captionLine, 1));
    p.drawLine(QPointF(area.left(), area.bottom() - 0.5),
               QPointF(area.right(), area.bottom() - 0.5));
    // This light line lies half a pixel below the area, outside the clip, so it can only be drawn
    // after the restore.
    p.setPen(QPen(QColor(255, 255, 255, 180), 1));
    p.drawLine(QPointF(area.left(), area.bottom() + 0.5),
               QPointF(area.right(), area.bottom() + 0.5));
}

// Right and bottom are exclusive: {5, 0, 383, 1} is one row of 378 pixels, from x 5 to 382.
struct Band
{
    int left, top, right, bottom;
};

} // namespace

// Each band begins at the row where the one above ends, so there is no gap or overlap. The
// changing left and right edges step the corners round; the last band is a single pixel.
QRegion aboutOutline()
{
    const Band bands[] = {{5, 0, 383, 1},     {3, 1, 385, 2},     {2, 2, 386, 4},
                          {1, 4, 386, 281},   {0, 281, 386, 282}, {2, 282, 386, 284},
                          {3, 284, 385, 285}, {5, 285, 383, 286}, {5, 286, 6, 287}};
    QRegion region;
    for (const Band &b : bands)
        region += QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
    return region;
}

QImage aboutBackground()
{
    const SkinStyle style = meadowStyle();
    QImage content = newCanvas(kAboutSize.width(), kAboutSize.height(), style.under);
    QPainter p;
    beginSmooth(p, content);
    const QRegion outline = aboutOutline();
    // Drawn within the visible body only: the outline's ragged last rows stay plain.
    const QRectF body(1, 0, 385, 286);
    paintCaptionStrip(p, style, kAboutSize.width(), kCaptionHeight);
    paintHero(
        p, style,
        QRectF(body.left(), kCaptionHeight + 1, body.width(), kHeroBottom - kCaptionHeight - 1));
    // The region arrives as a pile of rectangles; simplified merges them into one outline, so the
    // rim does not follow the seams between the bands.
    QPainterPath outer;
    outer.addRegion(outline);
    outer = outer.simplified();
    QPainterPath inner;
    inner.addRoundedRect(body.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    paintWindowRim(p, style, outer, inner);
    p.end();
    WindowArt art = cutToOutline(content, outer);
    return art.background;
}

QImage aboutInfoPanel()
{
    const SkinStyle style = meadowStyle();
    QImage image = newCanvas(kAboutInfo.width(), kAboutInfo.height(), style.under);
    QPainter p;
    beginSmooth(p, image);
    // The card stops 2.25 pixels above the bottom edge but only 0.75 from the other sides, which
    // leaves room for a shadow that falls 1.5 downwards.
    const QRectF card(0.75, 0.75, kAboutInfo.width() - 1.5, kAboutInfo.height() - 3);
    const QPainterPath shape = roundedRect(card, 10);
    softShadow(p, shape, QPointF(0, 1.5), 2, QColor(60, 40, 20, 90));
    p.fillPath(shape,
               verticalGradient(card.top(), card.bottom(), style.panelTop, style.panelBottom));
    // A meadow runs along the bottom of the card, below the text.
    p.save();
    p.setClipPath(shape);
    paintGrassBorder(p, QRectF(0, card.bottom() - 24, kAboutInfo.width(), 26), 19);
    p.restore();
    // A yellow accent bar left of the text.
    p.fillPath(roundedRect(QRectF(7, 16, 3.5, 50), 1.5), style.accent);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawPath(roundedRect(card.adjusted(1.3, 1.3, -1.3, -1.3), 9));
    p.setPen(QPen(style.panelBorder, 1.2));
    p.drawPath(shape);
    p.end();
    return image;
}

QImage aboutOkButton(ButtonState state)
{
    const SkinStyle style = meadowStyle();
    return buttonPicture(style, style.big, state, kBigButton);
}

// The program's icon: the default skin's title emblem, a meadow under the sun in a round
// badge, with a gallows, drawn to fill a square of the given side. Shapes are cut to the badge
// rather than clipped, so the picture is the same in a raster and in SVG.
void paintProgramIcon(QPainter &p, qreal side)
{
    // Drawn in a large space: cutting shapes turns curves into short lines, too short to see.
    constexpr qreal kUnit = 50; // one unit of the 20 x 20 emblem
    // Turns emblem units into drawing units: u(6, 4.6) is the point (300, 230). The scale call
    // below maps the 1000 units of the space to the side, a factor of 0.064 for a 64 pixel icon.
    const auto u = [](qreal x, qreal y) { return QPointF(x * kUnit, y * kUnit); };
    const auto ellipse = [&](qreal left, qreal top, qreal width, qreal height) {
        QPainterPath path;
        path.addEllipse(QRectF(u(left, top), QSizeF(width * kUnit, height * kUnit)));
        return path;
    };
    const SkinStyle style = meadowStyle();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / (20 * kUnit), side / (20 * kUnit));
    const QPainterPath badge = ellipse(1, 1, 18, 18);
    p.fillPath(badge,
               verticalGradient(kUnit, 19 * kUnit, QColor(120, 196, 244), QColor(214, 240, 252)));
    p.fillPath(ellipse(9.8, 3.8, 6.4, 6.4), QColor(255, 214, 70));
    p.fillPath(ellipse(-4, 12, 22, 14).intersected(badge), QColor(104, 180, 80));
    p.fillPath(ellipse(8, 14, 18, 12).intersected(badge), QColor(84, 160, 64));
    // A gallows on the hill tells a menu full of icons which game this is.
    QPainterPath gallows;
    // The post ends at y 12.6, and the square cap adds half the pen width, 0.65, so the foot
    // stands inside the hill, whose top is at 12.
    gallows.moveTo(u(6, 12.6));
    gallows.lineTo(u(6, 4.6));
    gallows.lineTo(u(11.4, 4.6));
    const QColor wood(96, 62, 30);
    p.strokePath(gallows, QPen(wood, 1.3 * kUnit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The brace ends inside the post and the beam.
    QPainterPath brace;
    brace.moveTo(u(6, 7.4));
    brace.lineTo(u(8.8, 4.6));
    p.strokePath(brace, QPen(wood, 0.9 * kUnit, Qt::SolidLine, Qt::FlatCap));
    QPainterPath rope;
    // The rope starts at y 5.2, just inside the beam, whose lower edge is at 4.6 + 0.65 = 5.25.
    // The loop has its centre at 8.3 and radius 0.9, so its top meets the rope's end at 7.4.
    rope.moveTo(u(11, 5.2));
    rope.lineTo(u(11, 7.4));
    rope.addEllipse(u(11, 8.3), 0.9 * kUnit, 0.9 * kUnit);
    p.strokePath(rope, QPen(QColor(120, 84, 44), 0.6 * kUnit));
    // The rim goes on last to cover the cut edges of the hills. It reaches 0.55 units beyond the
    // badge, still inside the square.
    p.setPen(QPen(style.captionLine, 1.1 * kUnit));
    p.setBrush(Qt::NoBrush);
    p.drawPath(badge);
    p.restore();
}

namespace {
// Icons keep their transparency, which the shipped pictures do not have.
QByteArray pngWithAlpha(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return png;
}
} // namespace

QImage programIcon(int side)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the badge leaves the corners untouched, so they
    // must be cleared first.
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    paintProgramIcon(p, side);
    p.end();
    return icon;
}

void writeThemeIcons(const QString &dir, const QString &name)
{
    for (int side : {16, 32, 48, 64, 128, 256}) {
        writeBytes(
            QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(dir, QString::number(side), name),
            pngWithAlpha(programIcon(side)));
    }
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(256, 256));
    generator.setViewBox(QRect(0, 0, 256, 256));
    generator.setTitle(QStringLiteral("Vorpex"));
    QPainter p(&generator);
    paintProgramIcon(p, 256);
    // The generator writes its document when painting ends, so svg must not be read before this.
    p.end();
    writeBytes(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(dir, name), svg);
}

void writeAboutPictures(const QString &dir)
{
    // Plain pixels, so the program shows its icon without starting a picture decoder.
    const QImage icon = programIcon(64).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray pixels;
    for (int y = 0; y < icon.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(icon.constScanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            // Each pixel is stored as blue, green, red, alpha on any build machine, 64 x 64 x 4 =
            // 16384 bytes in all. There is no header, so a reader has to know the size and format
            // beforehand.
            const quint32 le = qToLittleEndian(quint32(line[x]));
            pixels.append(reinterpret_cast<const char *>(&le), sizeof le);
        }
    }
    writeBytes(dir + u"/icon.argb", pixels);
    QStringList qrc = {
        QStringLiteral("<!DOCTYPE RCC>"),
        QStringLiteral("<RCC version=\"1.0\">"),
        QStringLiteral("<qresource prefix=\"/about\">"),
    };
    for (const int scale : kDrawingScales) {
        // The scale is passed to none of the painting or writing calls below, only to this object
        // and to scaledFileName, so the object has to outlive those calls.
        const DrawingScale drawing(scale);
        writeBmp(dir + u"/background.bmp", aboutBackground());
        writeJpeg(dir + u"/info.jpg", aboutInfoPanel(), 92);
        writeJpeg(dir + u"/ok_default.jpg", aboutOkButton(ButtonState::Default), 92);
        writeJpeg(dir + u"/ok_selected.jpg", aboutOkButton(ButtonState::Selected), 92);
        writeJpeg(dir + u"/ok_down.jpg", aboutOkButton(ButtonState::Down), 92);
        // The writers above get these plain names while the list holds scaledFileName's result, so
        // the two have to agree at each scale.
        for (const char *name :
             {"background.bmp", "info.jpg", "ok_default.jpg", "ok_selected.jpg", "ok_down.jpg"})
            qrc.append(u"    <file>" + scaledFileName(QString::fromLatin1(name), scale) +
                       u"</file>");
    }
    qrc += {
        // Kept uncompressed: a decompressor would cost the start more than the bytes.
        QStringLiteral("    <file threshold=\"100\">icon.argb</file>"),
        QStringLiteral("</qresource>"),
        QStringLiteral("</RCC>"),
    };
    QByteArray text;
    for (const QString &line : qrc)
        text += line.toUtf8() + '\n';
    writeBytes(dir + u"/about.qrc", text);
}

} // namespace vorpex::art
