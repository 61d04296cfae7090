#pragma once

#include <QPoint>

class QWidget;

namespace vorpex {

// Moves a window with the mouse, as when a title bar is dragged; call it from the press on
// the strip that drags the window (pressPos in the strip's coordinates). The system moves the
// window where it can; where it cannot (no window manager, or no display), the window
// follows the mouse's travel until the button is released.
void beginWindowMove(QWidget *strip, QWidget *window, QPoint pressPos);

} // namespace vorpex
