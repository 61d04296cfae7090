#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace vorpex {

// The letters outside A to Z that the word list contains (upper-cased, one character each);
// the first eight of them have buttons.
struct ExtraLetterSet
{
    std::u32string letters;
    static constexpr size_t kButtons = 8;

    static ExtraLetterSet fromList(const QStringList &extraLetters); // items 1 onward
    bool contains(char32_t c) const;                                 // without regard to case
    bool hasButton(char32_t c) const;                                // one of the first eight
};

// Whether a position hides its character at the start of a word: letters A to Z in either
// case and the list's extra letters; blanks, digits and punctuation show from the start.
bool isHiddenCharacter(char32_t c, const ExtraLetterSet &extra);

// The caption of the letter button a word character belongs to: "&" and the character
// upper-cased.
QString buttonCaptionFor(char32_t c);

// Why no word could be drawn.
enum class DrawFailure { EmptyList, NoWordFits };

struct WordLengthLimits
{
    bool enabled = false;
    int minimum = 3;
    int maximum = 5;
};

// No player's word or phrase is longer than this (in UTF-16 units, so the test costs nothing):
// a longer line is never drawn, and nothing is worked out from it.
constexpr qsizetype kMaxWordLength = 100;

// Draws a line that can be played: not empty, at most kMaxWordLength long, within the length
// limits (measured on the line as stored), with at least one hidden position and no hidden
// character that lacks a button. Draws uniformly among such lines and never loops without end.
struct DrawResult
{
    std::optional<int> index;
    DrawFailure failure = DrawFailure::EmptyList;
};
DrawResult drawWord(const QStringList &words, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra, QRandomGenerator &random);
bool isPlayableLine(const QString &line, const WordLengthLimits &limits,
                    const ExtraLetterSet &extra);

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

    // Shows every position whose character belongs to the button with this caption; answers
    // how many positions that revealed (0 for a wrong letter).
    int reveal(const QString &buttonCaption);
    // A hidden position chosen uniformly at random, or none when every position shows.
    std::optional<int> randomHiddenPosition(QRandomGenerator &random) const;
    char32_t characterAt(int position) const { return m_word[size_t(position)]; }

private:
    QString m_text;
    std::u32string m_word;
    std::vector<bool> m_shown;
    int m_foundCount = 0;
};

} // namespace vorpex
