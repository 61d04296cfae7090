#pragma once

#include <QString>

namespace vorpex {

// Asks the player for a word list to play; an empty answer chooses nothing.
class WordListChooser
{
public:
    virtual ~WordListChooser() = default;
    virtual QString chooseWordList() = 0;
};

} // namespace vorpex
