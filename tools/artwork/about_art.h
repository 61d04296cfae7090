#pragma once

#include "window_art.h"

#include <QImage>
#include <QString>

namespace vorpex::art {

// The about window's own pictures, built into the program rather than skinned.
QImage aboutBackground();
QImage aboutInfoPanel();
QImage aboutOkButton(ButtonState state);
// The about window's built-in outline: nine rectangles, 386 x 287.
QRegion aboutOutline();

// The program's icon at the size a window manager or menu asks for.
void paintProgramIcon(QPainter &p, qreal side);
QImage programIcon(int side);
// Writes the icon into an icon theme folder: hicolor/NxN/apps/NAME.png at every size menus
// and software centres use, and hicolor/scalable/apps/NAME.svg.
void writeThemeIcons(const QString &dir, const QString &name);

// Writes the pictures and about.qrc (prefix "/about") into the folder.
void writeAboutPictures(const QString &dir);

} // namespace vorpex::art
