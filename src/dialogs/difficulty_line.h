#pragma once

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

} // namespace vorpex
