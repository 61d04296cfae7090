#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

namespace vorpex {

// The colours of a drop-down list that lies on a skin's picture: its rows on a light tone of
// the picture beneath it, so the list belongs to the skin rather than to the desktop, with
// texts that read on that tone.
struct ListColours
{
    QColor base = Qt::white;               // the rows
    QColor text = Qt::black;               // ordinary texts
    QColor link = Qt::blue;                // e-mail addresses
    QColor dimmed = QColor(192, 192, 192); // lines that are not in force
    QColor highlight = QColor(0, 0, 128);  // the highlighted row of a plain list
    QColor highlightedText = Qt::white;

    friend bool operator==(const ListColours &, const ListColours &) = default;
};

// The texts reach this contrast against the rows.
constexpr double kListTextContrast = 4.5;

// The colours for a list over an area of a picture; a null picture or an area outside it gives
// the plain white list. With the skin's own colour (its accent), the rows take a tint of it and
// the highlighted row is that colour, deep enough for white text, so a list over a white field
// still wears the skin.
ListColours listColoursOver(const QImage &picture, const QRect &area,
                            const QColor &accent = QColor());

// The skin's own colour in a window's picture: the mean of its caption strip, the top rows.
QColor captionStripColour(const QImage &picture, int height);

// A palette for a list and its open list in these colours.
QPalette listPalette(QPalette palette, const ListColours &colours);

} // namespace vorpex
