#pragma once

#include "window_layout.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

namespace vorpex::art {

// The position keys the skin engine reads for a kind of control.
enum class PlaceKeys {
    LeftTop,      // buttons, labels, panels, images, edit and spin boxes, check boxes
    LeftTopWidth, // drop-down lists
    Full,         // paint boxes, check lists, picture views: .Height, .Left, .Top, .Width
};

struct ControlPlace
{
    QString name;
    PlaceKeys keys;
    QRect rect; // relative to the control's container
};
using WindowPlaces = QList<ControlPlace>;

// Every named control a skin can place in each window, at its designed place. A skin applied
// over another moves only the controls it names, so every shipped skin names them all:
// ticking back from any skin, a user's own included, puts each control where this skin wants it.
WindowPlaces mainPlaces(const MainLayout &layout);
WindowPlaces designedOptionsPlaces();
WindowPlaces designedHighScorePlaces();
WindowPlaces designedMsgBoxPlaces();

// Moves one control of a table; the name must be in it.
void moveControl(WindowPlaces &places, const QString &name, QPoint topLeft);
void resizeControl(WindowPlaces &places, const QString &name, QSize size);
QRect placeOf(const WindowPlaces &places, const QString &name);

// The keys that place every control of a table, in the table's order.
QList<QPair<QString, int>> placeKeys(const WindowPlaces &places);

} // namespace vorpex::art
