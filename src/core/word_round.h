#pragma once

#include "core/alphabet.h"
#include "core/compact_word_list.h"
#include "core/drawn_words.h"
#include "core/word_filter.h"

#include <QHash>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorpex {

// The plain letter A to Z that a letter with marks is made of (ç, ï, ó, é, â: its Unicode
// decomposition starts with it), upper-cased; 0 for any other character.
char32_t plainLetterOf(char32_t c);

// The letters that their languages count as letters of their own, not as a plain letter with
// marks (ß, æ, ø, å, œ, þ, ä, ö, ñ), upper-cased.
bool isOwnLetter(char32_t upperCased);

// The letters outside A to Z that the word list contains (upper-cased, one character each),
// and which letter button guesses each of them. Eight get buttons of their own, in list order:
// all of them when there are no more; else first the letters no plain letter can guess (ł, ð,
// đ), then the letters of their own, then letters with marks. A letter with marks beyond them
// is guessed with the button of its plain letter and shows as itself. With accents counted as
// plain letters, every letter with marks is guessed with its plain letter's button and the
// buttons go to the letters that have none. A combining mark never has a button: it is
// guessed with the character it sits on. Letters of another script than the list's alphabet
// get no button; a list of a grid of its own (Cyrillic, Greek) is guessed with that grid's
// letters alone.
class ExtraLetterSet
{
public:
    static constexpr size_t kButtons = 8;

    ExtraLetterSet() = default;
    ExtraLetterSet(std::u32string letters, bool accentsAsPlain, Alphabet alphabet = {});
    // Items 1 onward of the list's extra letters; characters that are no extra letter (an
    // older letters file may hold a typographic apostrophe) are left out. The alphabet is
    // named as a letters file names it.
    static ExtraLetterSet fromList(const QStringList &extraLetters, bool accentsAsPlain = false,
                                   const QString &alphabet = QString());

    const std::u32string &letters() const { return m_letters; }
    bool accentsAsPlain() const { return m_accentsAsPlain; }
    // The letters that get buttons of their own, in list order.
    const std::u32string &buttonLetters() const { return m_buttonLetters; }
    const Alphabet &alphabet() const { return m_alphabet; }
    // Every letter of the grid in order: A to Z and the button letters, or the alphabet's own.
    std::u32string gridLetters() const;
    // An extra letter of the list, without regard to case.
    bool contains(char32_t c) const { return m_buttonFor.contains(QChar::toCaseFolded(c)); }
    // The upper-case letter of the button that guesses the character, or 0 when none does.
    char32_t buttonFor(char32_t c) const;

private:
    std::u32string m_letters;
    std::u32string m_buttonLetters;
    bool m_accentsAsPlain = false;
    Alphabet m_alphabet;
    // By case-folded letter: the letter of its button, or 0.
    QHash<char32_t, char32_t> m_buttonFor;
};

// Whether a position hides its character at the start of a word: letters A to Z in either
// case and the list's extra letters; blanks, digits and punctuation show from the start.
bool isHiddenCharacter(char32_t c, const ExtraLetterSet &extra);

// The upper-case letter of the button that guesses a word character: A to Z or an extra
// letter; 0 when no button guesses it.
char32_t buttonLetterFor(char32_t c, const ExtraLetterSet &extra);

// Why no word could be drawn.
enum class DrawFailure { EmptyList, NoWordFits };

struct WordLengthLimits
{
    bool enabled = false;
    int minimum = 3;
    int maximum = 5;
};

// No player's word or phrase is longer than this (in UTF-16 units): a longer line is never
// drawn, and nothing is worked out from it.
constexpr qsizetype kMaxWordLength = 100;

// Draws a line that can be played: not empty, at most kMaxWordLength long, within the length
// limits (measured on the line as stored), with at least one hidden position and no hidden
// character that no button guesses. Of those, only the words not drawn yet are drawn, uniformly;
// when every one has been drawn a new round starts: they are forgotten (the word drawn last is
// kept back for one draw, when there is another) and drawn again. The word drawn is added to
// drawn. Never loops without end. The word filter, when enabled, skips the words it does not
// keep.
struct DrawResult
{
    std::optional<qsizetype> index;
    DrawFailure failure = DrawFailure::EmptyList;
    bool newRound = false;
};
DrawResult drawWord(const CompactWordList &words, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra, DrawnWords &drawn, QRandomGenerator &random,
                    const WordFilter &filter = {});
bool isPlayableLine(QByteArrayView utf8, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra, const WordFilter &filter = {});
bool isPlayableLine(const QString &line, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra, const WordFilter &filter = {});
// How many lines of a list can be drawn, whatever the length limits. A long list calls
// keepAnswering (when given) every few thousand lines, so that a window can answer meanwhile.
qsizetype playableCount(const CompactWordList &words, const ExtraLetterSet &extra,
                        const WordFilter &filter, const std::function<void()> &keepAnswering = {});

// One word being guessed: which positions show, and the text the word label shows.
class WordRound
{
public:
    WordRound() = default;
    // The drawn line with blanks and control characters cut off both ends.
    WordRound(const QString &drawnLine, const ExtraLetterSet &extra);

    const QString &CurrentWord() const { return m_text; }
    // "_ " for a hidden position, else the character and a space.
    QString DisplayWord() const;
    // Every character followed by a space: the word shown whole.
    QString WholeWord() const;
    int FoundCount() const { return m_foundCount; }
    int length() const { return int(m_word.size()); }
    bool isSolved() const { return m_foundCount == length(); }
    bool isShown(int position) const { return m_shown[size_t(position)]; }
    // Shown from the start: no button guesses it (blanks, digits, punctuation, symbols).
    bool isOpenAtStart(int position) const { return m_openAtStart[size_t(position)]; }

    // Shows every position whose character the button of this letter guesses; answers how
    // many positions that revealed (0 for a wrong letter).
    int reveal(char32_t buttonLetter);
    // A hidden position chosen uniformly at random, or none when every position shows.
    std::optional<int> randomHiddenPosition(QRandomGenerator &random) const;
    char32_t characterAt(int position) const { return m_word[size_t(position)]; }
    // The letter of the button that guesses the character at a position, or 0.
    char32_t buttonLetterAt(int position) const { return m_buttons[size_t(position)]; }

private:
    QString m_text;
    std::u32string m_word;
    std::u32string m_buttons; // the button letter of each position, 0 where none
    std::vector<bool> m_shown;
    std::vector<bool> m_openAtStart;
    int m_foundCount = 0;
};

} // namespace vorpex
