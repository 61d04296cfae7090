#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>

namespace vorpex {

// The sizes a player may give every window, in percent of the designed size. Automatic, the
// choice of a new player, is stored as 0.
inline constexpr int kAutomaticWindowSize = 0;
inline constexpr std::array<int, 5> kWindowSizes{100, 125, 150, 175, 200};

// What Automatic chooses on a screen: the largest size at which the main window takes no more
// than 45 % of the screen's height and fits the screen's free area; 100 % where none does.
// Screens are measured in the desktop's own pixels, its scale applied: a 4K screen at scale 2
// counts 1920 x 1080.
int automaticWindowSize(QSize screen, QSize available, QSize designedWindow);

// The size a stored choice gives on that screen. A value that is no size (an edited settings
// file) counts as Automatic.
int windowSizeInForce(int stored, QSize screen, QSize available, QSize designedWindow);

// Whether a stored value is one of the choices, Automatic included.
bool isWindowSizeChoice(int stored);

// The choices in the order a list offers them: Automatic first, then the sizes. A stored value
// that is no choice shows as Automatic; a position that names no choice stores Automatic.
inline constexpr int kWindowSizeChoices = int(kWindowSizes.size()) + 1;
int windowSizeChoicePosition(int stored);
int windowSizeOfChoice(int position);
// The list's entries: a language file's where it names one for that place, else "Automatic" and
// the percentages.
QStringList windowSizeNames(const QStringList &translated);

// A window's top-left corner, given at one window size, at another: the same place on the
// screen, moved into the screen's free area (given at the new size) so that the whole window
// stays on screen; the left and top edges win where the window is larger than the area.
QPoint placeAtWindowSize(QPoint topLeft, int fromPercent, int toPercent, QSize window,
                         const QRect &available);

} // namespace vorpex
