#pragma once

#include <QColor>
#include <QImage>

namespace vorpex {

// A used letter key is filled in its colour: a hit in the green family, a miss in the red
// family. Each fill differs from the untried key in lightness as well as in hue, so the keys
// stay apart in greyscale and for players who do not tell red from green; the tick and the
// cross tell a hit from a miss where the colours cannot.

// The contrast of a used key's letter against its fill.
constexpr double kKeyLetterContrast = 4.5;
// The luminance ratio that sets a fill apart from the untried key's face.
constexpr double kKeyFillApart = 1.8;

QColor defaultHitFill();
QColor defaultMissedFill();

struct UsedKeyLook
{
    QColor fill;
    QColor letter;
};

// The fill and letter colours of a used key on a skin whose untried key has the face colour
// given: the wanted fill where it is apart from that face, else the same hue darkened (or, on
// a dark face, lightened) until it is; the wanted letter colour where it reaches its contrast
// over the fill, else the nearest colour towards black or white that does.
UsedKeyLook usedKeyLook(const QColor &untriedFace, const QColor &wantedFill,
                        const QColor &wantedLetter);

// The letter's colour over a fill: the wanted colour where it reaches its contrast, else the
// nearest colour towards black or white that does.
QColor letterOnFill(const QColor &fill, const QColor &wanted);

// The colour a key's face shows: the mean of the middle of its picture, where the letter sits
// and the rim and the corners do not reach.
QColor faceColour(const QImage &picture);

} // namespace vorpex
