/*
 * Judges dictionary lines by Unicode category and letter case. capitalisesNouns runs a sample of a
 * list through isEverydayWord to learn whether capitals mark more than names there, which is what
 * keepCapitalised tells isEverydayWord.
 */
#include "core/word_filter.h"

#include "platform/text.h"

#include <QChar>

#include <algorithm>

namespace vorpex {

namespace {
bool isCapital(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Letter_Uppercase || category == QChar::Letter_Titlecase;
}

bool isNumber(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Number_DecimalDigit || category == QChar::Number_Letter ||
           category == QChar::Number_Other;
}

bool isApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC';
}

// Without the uchar cast, a signed char would make UTF-8 bytes from 0x80 up negative and cut them
// off as blanks.
QByteArrayView trimmed(QByteArrayView utf8)
{
    qsizetype begin = 0;
    qsizetype end = utf8.size();
    while (begin < end && uchar(utf8[begin]) <= 0x20)
        ++begin;
    while (end > begin && uchar(utf8[end - 1]) <= 0x20)
        --end;
    return utf8.sliced(begin, end - begin);
}
} // namespace

bool isEverydayWord(QByteArrayView utf8, bool keepCapitalised)
{
    int letters = 0;
    int capitals = 0;
    bool firstLetterCapital = false;
    char32_t beforeLast = 0;
    char32_t last = 0;
    for (Utf8Reader reader(trimmed(utf8)); !reader.atEnd();) {
        const char32_t c = reader.next();
        if (c == U'.' || isNumber(c))
            return false;
        if (QChar::isLetter(c)) {
            if (letters == 0)
                firstLetterCapital = isCapital(c);
            ++letters;
            capitals += isCapital(c) ? 1 : 0;
        }
        beforeLast = last;
        last = c;
    }
    // Only an apostrophe just before a final s counts, so "o'clock" passes.
    if (isApostrophe(beforeLast) && (last == U's' || last == U'S'))
        return false;
    // A single capital letter is no abbreviation and is left to the test below.
    if (letters >= 2 && capitals == letters)
        return false;
    return keepCapitalised || !firstLetterCapital;
}

bool capitalisesNouns(const CompactWordList &words)
{
    // Possessives and abbreviations would count names twice. Some thousands of lines spread
    // over the list tell as well as millions, in no time.
    constexpr qsizetype kSample = 20'000;
    // 50,000 lines give a stride of 2; the minimum of 1 keeps a short list from looping forever on
    // a stride of 0.
    const qsizetype stride = std::max<qsizetype>(1, words.size() / kSample);
    qsizetype counted = 0;
    qsizetype capitalised = 0;
    for (qsizetype i = 0; i < words.size(); i += stride) {
        const QByteArrayView line = trimmed(words.utf8At(i));
        // Passing true keeps capitalised words in the sample, as they are what is counted.
        if (line.isEmpty() || !isEverydayWord(line, true))
            continue;
        ++counted;
        capitalised += isCapital(Utf8Reader(line).next()) ? 1 : 0;
    }
    // True above a quarter: 3 of 10 gives 12 > 10. With nothing counted, 0 > 0 is false.
    return capitalised * 4 > counted;
}

} // namespace vorpex
