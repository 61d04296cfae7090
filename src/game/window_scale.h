#pragma once

#include <QRect>
#include <QSize>

namespace vorpex {

// Every window of the program drawn at a percent of its designed size, on top of the desktop's
// own scale. Qt scales outlines, fonts and pictures alike, and the pictures take their finer
// files at the ratio that results. The scale can change only while no window exists.
void setWindowScale(int percent);
// The percent in force; 100 until set.
int windowScale();

// A screen measured in the desktop's own pixels, its scale applied but not the window scale.
struct ScreenArea
{
    QRect geometry;
    QRect available;
};
ScreenArea primaryScreenArea();

// The size a stored choice gives the windows on the primary screen, for a main window of the
// designed size.
int windowScaleFor(int stored, QSize designedMainWindow);

} // namespace vorpex
