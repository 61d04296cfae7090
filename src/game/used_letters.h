#pragma once

#include <QHash>
#include <QString>

namespace vorpex {

// How a letter button was used in the word in play.
enum class LetterUse { Unused, Hit, Missed };

// The letters used in the word in play, by their buttons' captions: a hit when the letter
// showed at least one position (a hint's letter always does), else a miss.
class UsedLetters
{
public:
    // A new word: every letter unused again.
    void clear() { m_uses.clear(); }
    LetterUse record(const QString &caption, int revealedPositions);
    LetterUse useOf(const QString &caption) const;

private:
    QHash<QString, LetterUse> m_uses;
};

} // namespace vorpex
