#pragma once

class QObject;

namespace vorpex {

// Gives screen readers the program's painted controls: the picture panels and gauge, the
// high-score table row by row, the invisible spots, the window backgrounds, the word label,
// the link labels and the owner-drawn drop-down list. Call once at start, before any window
// is made; a second call changes nothing.
void installAccessibility();

// Tells screen readers that what a control says has changed, so the new state is spoken
// without the player moving the focus.
void announceNameChanged(QObject *control);
void announceValueChanged(QObject *control, int value);
// The control's children (the rows of a table) are others now.
void announceChildrenChanged(QObject *control);
// A row of a list became the current one, or its tick changed.
void announceCurrentRow(QObject *list, int row);
void announceRowTicked(QObject *list, int row);
// An alert: a notice a reader speaks at once, whatever has the focus.
void announceAlert(QObject *window);

} // namespace vorpex
