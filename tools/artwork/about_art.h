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

// Writes the pictures and about.qrc (prefix "/about") into the folder.
void writeAboutPictures(const QString &dir);

} // namespace vorpex::art
