/*
 * Finds colours for used keys by stepping from a wanted colour towards black or white until a
 * contrast limit is met. usedKeyLook settles the fill first, because letterOnFill must judge the
 * letter against the final fill.
 */
#include "controls/key_colours.h"

#include "controls/caption_contrast.h"

#include <cmath>

namespace vorpex {

namespace {

constexpr int kSteps = 40;

} // namespace

QColor defaultHitFill()
{
    return QColor(76, 175, 80);
}

QColor defaultMissedFill()
{
    return QColor(224, 80, 80);
}

UsedKeyLook usedKeyLook(const QColor &untriedFace, const QColor &wantedFill,
                        const QColor &wantedLetter)
{
    UsedKeyLook look{wantedFill.toRgb(), wantedLetter.toRgb()};
    // Away from the face's luminance, so that no step crosses it and loses contrast on the way.
    const QColor away = relativeLuminance(untriedFace) >= relativeLuminance(wantedFill)
                            ? QColor(Qt::black)
                            : QColor(Qt::white);
    // Each mix starts again from the wanted fill: step 10 is a quarter of the way, and step 40
    // ends the search at black or white.
    for (int step = 1; step <= kSteps && contrastRatio(look.fill, untriedFace) < kKeyFillApart;
         ++step)
        look.fill = mixed(wantedFill.toRgb(), away, double(step) / kSteps);

    look.letter = letterOnFill(look.fill, wantedLetter);
    return look;
}

QColor letterOnFill(const QColor &fill, const QColor &wanted)
{
    if (contrastRatio(wanted, fill) >= kKeyLetterContrast)
        return wanted.toRgb();
    // Black or white always reaches the contrast over any fill; the letter keeps as much of
    // its own colour as it can on the way there.
    const QColor towards = contrastRatio(Qt::black, fill) >= contrastRatio(Qt::white, fill)
                               ? QColor(Qt::black)
                               : QColor(Qt::white);
    QColor letter = towards;
    for (int step = 1; step <= kSteps; ++step) {
        letter = mixed(wanted.toRgb(), towards, double(step) / kSteps);
        if (contrastRatio(letter, fill) >= kKeyLetterContrast)
            break;
    }
    return letter;
}

QColor faceColour(const QImage &picture)
{
    if (picture.isNull())
        return QColor(Qt::white);
    // The middle half each way: a 40 by 20 picture gives 20 by 10 pixels at (10, 5). The max keeps
    // a one-pixel picture from giving an empty area.
    const QRect middle(picture.width() / 4, picture.height() / 4, std::max(1, picture.width() / 2),
                       std::max(1, picture.height() / 2));
    return QColor(picture.copy(middle)
                      .convertToFormat(QImage::Format_RGB32)
                      .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .pixel(0, 0));
}

} // namespace vorpex
