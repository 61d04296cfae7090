/*
 * Measures how well a colour reads over part of a picture and shifts it until it reads well
 * enough. Colours become relative luminances, and two luminances give a contrast ratio. The
 * caption search tests a colour against the darkest and lightest pixel of the area; the warning
 * colour uses the same search on a single averaged pixel.
 */
#include "controls/caption_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorpex {

namespace {

// Undoes the sRGB transfer curve for a channel from 0 to 1, since luminance weights apply to
// linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Every caption's area is measured pixel by pixel at each paint, so the 256 channel values
// are converted once.
const std::array<double, 256> &linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = linear(i / 255.0);
        return t;
    }();
    return table;
}

double luminanceOf(QRgb rgb)
{
    const std::array<double, 256> &channel = linearChannels();
    return 0.2126 * channel[size_t(qRed(rgb))] + 0.7152 * channel[size_t(qGreen(rgb))] +
           0.0722 * channel[size_t(qBlue(rgb))];
}

double ratio(double a, double b)
{
    // The 0.05 keeps the divisor above zero; black on white gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

QColor mixed(const QColor &from, const QColor &to, double t)
{
    auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

double relativeLuminance(const QColor &colour)
{
    return luminanceOf(colour.rgb());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    return ratio(relativeLuminance(a), relativeLuminance(b));
}

QColor readableCaptionColour(const QColor &wanted, const QImage &picture, const QRect &area,
                             double minimum)
{
    const QRect inside = area & picture.rect();
    if (inside.isEmpty())
        return wanted;
    // In this format each pixel is a 32-bit QRgb, which the cast below relies on.
    const QImage pixels = picture.copy(inside).convertToFormat(QImage::Format_RGB32);
    // The limits start reversed, so the first pixel sets both.
    double darkest = 1;
    double lightest = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const double l = luminanceOf(line[x]);
            darkest = std::min(darkest, l);
            lightest = std::max(lightest, l);
        }
    }
    // The weakest contrast of a colour against the area is against its nearest pixel.
    auto weakest = [&](const QColor &c) {
        const double l = relativeLuminance(c);
        if (l <= darkest)
            return ratio(l, darkest);
        if (l >= lightest)
            return ratio(l, lightest);
        // Between the extremes a pixel may be equally bright, so the lowest possible ratio is
        // assumed.
        return 1.0;
    };
    if (weakest(wanted) >= minimum)
        return wanted;
    QColor best = wanted;
    // Black is tried through all its steps first, so white is reached only when no darker shade
    // will do.
    for (const QColor &towards : {QColor(Qt::black), QColor(Qt::white)}) {
        for (int step = 1; step <= 20; ++step) {
            const QColor c = mixed(wanted, towards, step / 20.0);
            if (weakest(c) >= minimum)
                return c;
            if (weakest(c) > weakest(best))
                best = c;
        }
    }
    // No shade reached the minimum, so the one with the highest weakest contrast is used.
    return best;
}

QColor readableWarningColour(const QImage &picture, const QRect &area)
{
    // Measured against the area's mean colour: a frame's dark edge reaching into the area
    // must not turn the warning black.
    const QRect inside = area & picture.rect();
    QImage mean(1, 1, QImage::Format_RGB32);
    mean.fill(inside.isEmpty()
                  ? QColor(Qt::white)
                  : QColor(picture.copy(inside)
                               .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .pixel(0, 0)));
    // On a white mean this red has a ratio of about 5.9 and stays as it is.
    return readableCaptionColour(QColor(204, 0, 0), mean, mean.rect(), kCaptionContrast);
}

} // namespace vorpex
