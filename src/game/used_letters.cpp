/*
 * Keeps one result per caption, a later one replacing the earlier; a caption not in the hash reads
 * as unused.
 */
#include "game/used_letters.h"

namespace vorpex {

LetterUse UsedLetters::record(const QString &caption, int revealedPositions)
{
    const LetterUse use = revealedPositions > 0 ? LetterUse::Hit : LetterUse::Missed;
    m_uses.insert(caption, use);
    return use;
}

LetterUse UsedLetters::useOf(const QString &caption) const
{
    return m_uses.value(caption, LetterUse::Unused);
}

} // namespace vorpex
