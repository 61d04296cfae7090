/*
 * Keeps the latest outcome per letter, so recording a letter again overwrites its earlier hit or
 * miss.
 */
#include "core/used_letters.h"

namespace vorpex {

LetterUse UsedLetters::record(char32_t letter, int revealedPositions)
{
    const LetterUse use = revealedPositions > 0 ? LetterUse::Hit : LetterUse::Missed;
    m_uses.insert(letter, use);
    return use;
}

LetterUse UsedLetters::useOf(char32_t letter) const
{
    return m_uses.value(letter, LetterUse::Unused);
}

} // namespace vorpex
