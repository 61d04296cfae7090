#pragma once

#include "core/compact_word_list.h"

#include <QByteArrayView>

namespace vorpex {

// The dictionary words a player who wants everyday words skips: possessives ("Lionel's"),
// abbreviations (a full stop, or every letter a capital), words with digits and, in a list
// whose language writes its common nouns in lower case, capitalised names.
struct WordFilter
{
    bool enabled = false;
    // The list writes common nouns with a capital, as German does: capitalised words stay.
    bool keepCapitalised = false;
};

// Whether a line of valid UTF-8 (blanks around it allowed) is an everyday word.
bool isEverydayWord(QByteArrayView utf8, bool keepCapitalised);

// Whether a list's language writes its nouns with a capital, judged by the list's own letter
// case: of the words the filter keeps otherwise, a German dictionary capitalises a third, where
// one of English, Dutch or Polish capitalises only its names, a seventh or fewer.
bool capitalisesNouns(const CompactWordList &words);

} // namespace vorpex
