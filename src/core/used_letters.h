#pragma once

#include <QHash>

namespace vorpex {

// How a letter button was used in the word in play.
enum class LetterUse { Unused, Hit, Missed };

// The letters used in the word in play, by their buttons' letters: a hit when the letter
// showed at least one position (a hint's letter always does), else a miss.
class UsedLetters
{
public:
    // A new word: every letter unused again.
    void clear() { m_uses.clear(); }
    LetterUse record(char32_t letter, int revealedPositions);
    LetterUse useOf(char32_t letter) const;

private:
    QHash<char32_t, LetterUse> m_uses;
};

} // namespace vorpex
