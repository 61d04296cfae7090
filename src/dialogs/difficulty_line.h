#pragma once

#include "controls/fitted_text.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace vorpex {

// One text of a line of the grade list: drawn into textRect, at its top edge, with the given
// alignment, and clipped to its column.
struct DifficultyLineText
{
    QString text;
    QRect textRect;
    QRect column;
    Qt::Alignment alignment;
    bool bold = false;
};

// The texts of one grade's line in the grade list: the grade's name in bold, then, when the
// grade has entries, its first entry's name, words won "/" words played and score, the score
// ending one pixel before the line's right edge.
QList<DifficultyLineText> difficultyLineTexts(const QRect &line, const QString &gradeName,
                                              const QStringList &entries);

// The same texts as they are drawn in the list's font: each in the part of its column that its
// text rectangle covers. The entry's name, which can be longer than any column, is elided a few
// pixels before the next column; the others are shown whole.
QList<FittedText> difficultyLineFittedTexts(const QRect &line, const QString &gradeName,
                                            const QStringList &entries, const QFont &font);

} // namespace vorpex
