#pragma once

#include <QStringList>
#include <QStringView>

#include <bitset>
#include <vector>

namespace vorpex {

// An extra letter is any upper-cased letter or combining mark (Unicode categories L and M) but
// A to Z and the typographic apostrophe: each one is guessed with a letter button. Every other
// character (punctuation, symbols, digits, superscripts, currency signs, blanks) shows from
// the start of a word.
bool isExtraLetter(char32_t upperCased);
bool isLetterOrMark(char32_t c);
// A mark that combines with the character before it: it is guessed together with that one.
bool isCombiningMark(char32_t c);
// The typographic forms of the apostrophe, the quotation marks and the dashes (’ ‘ ʼ “ ” „ « »
// – —): a list written in a word processor has them where a plain one has ' " and -, and like
// those they show from the start.
bool isTypographicPunctuation(char32_t c);

// Collects the extra letters of a word list's lines, upper-cased, in order of first appearance;
// letters equal without regard to case count once.
class ExtraLetterCollector
{
public:
    void addLine(QStringView line);
    // The same for a line of valid UTF-8.
    void addUtf8Line(QByteArrayView line);

    const std::vector<char32_t> &letters() const { return m_letters; }
    // One text per letter.
    QStringList letterTexts() const;

private:
    void considerOnce(char32_t c);
    void consider(char32_t c);

    std::vector<char32_t> m_letters;
    // Characters of the Basic Multilingual Plane already looked at: a list repeats the same few
    // characters millions of times, and each needs its case mapping only once.
    std::bitset<0x10000> m_seen;
};

} // namespace vorpex
