#pragma once

#include <QtGlobal>

class QWidget;

namespace vorpex {

// A window moved to a screen of another device pixel ratio shows every picture its controls
// loaded from a file as that ratio chooses it (picture_scale.h): the background, the pictures
// of buttons, panels, the gauge and the image controls. Controls keep their sizes. One file
// is decoded once for all the controls that show it.
void rescalePictures(QWidget *window, qreal devicePixelRatio);

} // namespace vorpex
