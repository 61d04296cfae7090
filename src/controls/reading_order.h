#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace vorpex {

// The order in which a player reads places on a window: top to bottom, and left to right
// among places with the same top. Answers indexes into the list.
QList<int> readingOrder(const QList<QRect> &places);

// Chains the Tab order of a window's widgets in the reading order of where they are now, so
// a skin that moves them also moves them in the chain.
void setTabOrderByPlace(const QList<QWidget *> &widgets);

} // namespace vorpex
