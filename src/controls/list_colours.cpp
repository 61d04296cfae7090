/*
 * Derives a list's colours from the picture beneath it: the mean of an area is lightened into the
 * row colour, tinted if there is an accent, and only then are the texts fitted, since they must
 * read on the final rows. captionStripColour can supply the accent, and listPalette spreads the
 * result over the palette roles.
 */
#include "controls/list_colours.h"

#include "controls/caption_contrast.h"

#include <algorithm>
#include <cmath>

namespace vorpex {

namespace {

QColor meanColour(const QImage &picture, const QRect &area)
{
    // The conversion gives the 32-bit pixels that the QRgb cast relies on. The area must hold at
    // least one pixel, since the sums are divided by the pixel count; both callers check that.
    const QImage pixels = picture.copy(area).convertToFormat(QImage::Format_RGB32);
    qint64 r = 0;
    qint64 g = 0;
    qint64 b = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    const qint64 n = qint64(pixels.width()) * pixels.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

// The wanted colour, or the nearest one toward black that reads on the background.
QColor readableOn(const QColor &background, const QColor &wanted, double minimum)
{
    // readableCaptionColour judges a colour against a picture area, so the background is passed as
    // a one-pixel picture.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(background);
    return readableCaptionColour(wanted, one, one.rect(), minimum);
}

} // namespace

QColor captionStripColour(const QImage &picture, int height)
{
    // The strip is cut to the picture. If nothing is left, the invalid colour makes
    // listColoursOver take its path without an accent.
    const QRect strip = QRect(0, 0, picture.width(), height) & picture.rect();
    return strip.isEmpty() ? QColor() : meanColour(picture, strip);
}

ListColours listColoursOver(const QImage &picture, const QRect &area, const QColor &accent)
{
    const QRect inside = area & picture.rect();
    if (picture.isNull() || inside.isEmpty())
        return {};
    ListColours c;
    // Much lighter than the picture: the rows must stay a quiet field for small texts.
    const QColor tone = meanColour(picture, inside);
    c.base = mixed(tone, Qt::white, 0.62);
    if (accent.isValid()) {
        // A caption strip of pale sky or paper still names a hue: the list shows it plainly.
        QColor hue = accent.toHsv();
        // A grey has no hue (-1) and stays grey. Other accents get a saturation of at least 110:
        // one of 30 becomes 110 at the same hue and value.
        if (hue.hsvHue() >= 0)
            hue.setHsv(hue.hsvHue(), std::max(hue.hsvSaturation(), 110), hue.value());
        const QColor skin = hue.toRgb();
        c.base = mixed(c.base, skin, 0.28);
        c.text = readableOn(c.base, Qt::black, kListTextContrast);
        c.link = readableOn(c.base, QColor(0, 0, 192), kListTextContrast);
        c.dimmed = mixed(c.base, c.text, 0.3);
        c.highlight = skin;
        // Each mix starts again from skin with 2.5 percent more black, and the first shade that
        // white text reads on is kept; step 40 is black.
        for (int step = 1; step <= 40 && contrastRatio(c.highlight, Qt::white) < kListTextContrast;
             ++step)
            c.highlight = mixed(skin, Qt::black, step / 40.0);
        c.highlightedText = Qt::white;
        return c;
    }
    c.text = readableOn(c.base, Qt::black, kListTextContrast);
    c.link = readableOn(c.base, QColor(0, 0, 192), kListTextContrast);
    // About as far from the rows as the classic light grey is from white.
    c.dimmed = mixed(c.base, c.text, 0.3);
    c.highlight = mixed(tone, Qt::black, 0.35);
    c.highlightedText = contrastRatio(c.highlight, Qt::white) >= contrastRatio(c.highlight, c.text)
                            ? QColor(Qt::white)
                            : c.text;
    return c;
}

QPalette listPalette(QPalette palette, const ListColours &colours)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, colours.base);
        palette.setColor(group, QPalette::Window, colours.base);
        palette.setColor(group, QPalette::Button, colours.base);
        palette.setColor(group, QPalette::Text, colours.text);
        palette.setColor(group, QPalette::WindowText, colours.text);
        palette.setColor(group, QPalette::ButtonText, colours.text);
        palette.setColor(group, QPalette::Highlight, colours.highlight);
        palette.setColor(group, QPalette::HighlightedText, colours.highlightedText);
    }
    // Disabled lines keep the row background and change only their text; the disabled highlight
    // roles stay as the given palette has them.
    palette.setColor(QPalette::Disabled, QPalette::Base, colours.base);
    palette.setColor(QPalette::Disabled, QPalette::Window, colours.base);
    palette.setColor(QPalette::Disabled, QPalette::Button, colours.base);
    palette.setColor(QPalette::Disabled, QPalette::Text, colours.dimmed);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colours.dimmed);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colours.dimmed);
    return palette;
}

} // namespace vorpex
