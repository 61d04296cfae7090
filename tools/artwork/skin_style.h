#pragma once

#include "wood.h"

#include <QColor>
#include <QString>

namespace vorpex::art {

// The three looks of a picture button, and the pictures a skin keeps for each.
enum class ButtonState { Default, Selected, Down };

struct ButtonColours
{
    QColor top;
    QColor bottom;
    QColor border;
};

struct ButtonStyle
{
    ButtonColours normal;
    ButtonColours selected;
    ButtonColours down;
    qreal radius = 8;
};

enum class OutlineShape { Rounded, Notched };

// Everything that makes one skin look like itself. Buttons and panels are drawn on the
// colour `under`, which every window keeps wherever a button or panel of the skin sits, so
// their pictures' corners melt into the window behind them.
struct SkinStyle
{
    QString name;
    OutlineShape outline = OutlineShape::Rounded;
    qreal corner = 12; // radius, or the size of the cut corner

    QColor under;      // behind every button and panel
    QColor rim;        // the window's outermost line
    QColor rimLight;   // the bright line just inside it
    QColor captionTop; // the caption strip, light enough for black bold text
    QColor captionBottom;
    QColor captionLine; // the line under the caption strip
    QColor glyph;       // the minimise and close marks
    QColor field;       // text fields drawn into backgrounds: the word band, lists
    QColor fieldBorder;
    QColor groove; // engraved separators
    QColor accent; // small ornaments

    ButtonStyle letter;
    ButtonStyle big;
    ButtonStyle small;
    ButtonStyle system;

    QColor panelTop; // group panels and score plates
    QColor panelBottom;
    QColor panelBorder;
    QColor tableBand; // the high-score table's caption band
    QColor tableBandBottom;
    QColor stripeA;
    QColor stripeB;
    QColor gaugeTrough;
    QColor gaugeFill;
    QColor gaugeFillStripe;

    WoodTone frameWood;        // the frame around the gallows picture
    bool meadowBorder = false; // grass along the bottom edge of the windows
};

SkinStyle meadowStyle();
SkinStyle parchmentStyle();

} // namespace vorpex::art
