/*
 * Finds the letters beyond A to Z that occur in a list's lines, given as UTF-16 or UTF-8. Both
 * readers skip plain ASCII by a table and turn the rest into code points, which are then
 * upper-cased, classified and compared with the letters already kept. The seen characters and the
 * letters stay from line to line, so the result covers all lines added to one collector.
 */
#include "core/extra_letter_collector.h"

#include "platform/text.h"

#include <QChar>

#include <array>

namespace vorpex {

namespace {

// Expects an upper-cased character: a lower-case a to z does not count as plain here.
constexpr bool isPlainCharacter(char32_t c)
{
    return c == U' ' || c == U'\'' || c == U',' || c == U'-' || c == U'.' ||
           (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z');
}

// Whether an ASCII character, once upper-cased, is an extra letter.
constexpr std::array<bool, 128> kAsciiExtra = [] {
    std::array<bool, 128> table{};
    for (char32_t c = 0; c < 128; ++c) {
        const char32_t upper = (c >= U'a' && c <= U'z') ? c - (U'a' - U'A') : c;
        // True only asks for a closer look: '!' gets true and is turned down later by
        // isExtraLetter(), while 'b' becomes 'B' and gets false.
        table[c] = !isPlainCharacter(upper);
    }
    return table;
}();

} // namespace

bool isTypographicPunctuation(char32_t c)
{
    switch (c) {
    case U'\u2019': // ’
    case U'\u2018': // ‘
    case U'\u02BC': // ʼ
    case U'\u201C': // “
    case U'\u201D': // ”
    case U'\u201E': // „
    case U'\u00AB': // «
    case U'\u00BB': // »
    case U'\u2013': // –
    case U'\u2014': // —
        return true;
    default:
        return false;
    }
}

bool isLetterOrMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

bool isCombiningMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool isExtraLetter(char32_t upperCased)
{
    return !isPlainCharacter(upperCased) && !isTypographicPunctuation(upperCased) &&
           isLetterOrMark(upperCased);
}

void ExtraLetterCollector::addLine(QStringView line)
{
    const char16_t *p = line.utf16();
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80 && !kAsciiExtra[c])
            continue;
        // A pair makes a code point above 0xFFFF, for which m_seen has no bit, so it goes straight
        // to consider(). The extra step of i passes over the second half.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            consider(QChar::surrogateToUcs4(c, p[i + 1]));
            ++i;
            continue;
        }
        considerOnce(c);
    }
}

void ExtraLetterCollector::addUtf8Line(QByteArrayView line)
{
    const auto *p = reinterpret_cast<const unsigned char *>(line.data());
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] < 0x80) {
            if (kAsciiExtra[p[i]])
                considerOnce(p[i]);
            continue;
        }
        qsizetype end = i + 1;
        // Continuation bytes have the form 10xxxxxx, so the character ends before the first byte
        // that has not. For É, the bytes C3 89, end is i + 2, and i is then left on 89 for the
        // loop to step past.
        while (end < n && (p[end] & 0xC0) == 0x80)
            ++end;
        Utf8Reader reader(line.sliced(i, end - i));
        considerOnce(reader.next());
        i = end - 1;
    }
}

void ExtraLetterCollector::considerOnce(char32_t c)
{
    if (c < 0x10000) {
        if (m_seen.test(c))
            return;
        m_seen.set(c);
    }
    consider(c);
}

void ExtraLetterCollector::consider(char32_t c)
{
    const char32_t upper = upperChar(c);
    if (!isExtraLetter(upper))
        return;
    for (const char32_t known : m_letters) {
        if (known == upper)
            return;
    }
    // No kept letter equals this one exactly by now; this finds those that still differ after
    // upper-casing but count as the same letter.
    for (const char32_t known : m_letters) {
        if (sameLetter(known, upper))
            return;
    }
    m_letters.push_back(upper);
}

QStringList ExtraLetterCollector::letterTexts() const
{
    QStringList texts;
    texts.reserve(qsizetype(m_letters.size()));
    for (const char32_t c : m_letters)
        texts.append(fromCodePoint(c));
    return texts;
}

} // namespace vorpex
