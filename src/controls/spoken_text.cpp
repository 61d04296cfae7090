/*
 * Builds the wording in which displayed texts are spoken: the spaced-out word, missed letters,
 * high-score rows and letter buttons. A display or ratio of another form than expected comes back
 * unchanged. The builders take their words as arguments; the shared set is one static object that
 * setSpokenWords overwrites and spokenWords returns by reference, so a held reference shows later
 * changes.
 */
#include "controls/spoken_text.h"

#include "controls/high_score_layout.h"
#include "platform/text.h"

#include <QRegularExpression>
#include <QStringList>

namespace vorpex {

namespace {
SpokenWords &current()
{
    static SpokenWords words;
    return words;
}
} // namespace

const SpokenWords &spokenWords()
{
    return current();
}

void setSpokenWords(const SpokenWords &words)
{
    current() = words;
}

// Reads pairs of a character and a space; a pair of two spaces ends a word. With blank as "blank",
// "c _   a " becomes "C, blank. A".
QString spokenDisplayWord(QStringView display, const QString &blank)
{
    const std::u32string chars = toCodePoints(display);
    if (chars.empty() || chars.size() % 2 != 0)
        return display.toString();
    for (size_t i = 1; i < chars.size(); i += 2) {
        if (chars[i] != U' ')
            return display.toString();
    }
    QStringList words;
    QStringList letters;
    for (size_t i = 0; i < chars.size(); i += 2) {
        const char32_t c = chars[i];
        if (c == U' ') {
            // Further pairs of spaces add no empty word.
            if (!letters.isEmpty())
                words.append(letters.join(u", "));
            letters.clear();
        } else {
            letters.append(c == U'_' ? blank : fromCodePoint(upperChar(c)));
        }
    }
    if (!letters.isEmpty())
        words.append(letters.join(u", "));
    return words.join(u". ");
}

QString spokenMissedLetters(const QStringList &letters, const QString &missed)
{
    if (letters.isEmpty())
        return QString();
    return missed + u' ' + letters.join(QStringLiteral(", "));
}

QString spokenRatio(QStringView text, const QString &of)
{
    static const QRegularExpression ratio(QStringLiteral("^\\s*(-?\\d+)\\s*/\\s*(-?\\d+)\\s*$"));
    const QRegularExpressionMatch m = ratio.match(text);
    if (!m.hasMatch())
        return text.toString();
    return m.captured(1) + u' ' + of + u' ' + m.captured(2);
}

// With "of" and "points" as the words, rank 1 and the fields Ann, 7/10 and 250 give "1: Ann, 7 of
// 10, 250 points".
QString spokenHighScoreRow(int rank, const QString &item, const SpokenWords &words)
{
    const QStringList fields = highScoreItemFields(item);
    QString row = QString::number(rank);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        row += i == 0 ? QStringLiteral(": ") : QStringLiteral(", ");
        if (i == 1)
            row += spokenRatio(fields[i], words.of);
        else if (i == 2)
            row += fields[i] + u' ' + words.points;
        else
            row += fields[i];
    }
    return row;
}

QString spokenLetterButton(QStringView caption, SpokenMark mark, const SpokenWords &words)
{
    const QString letter = captionWithoutAccessKey(caption);
    switch (mark) {
    case SpokenMark::Hit:
        return letter + QStringLiteral(", ") + words.hit;
    case SpokenMark::Miss:
        return letter + QStringLiteral(", ") + words.miss;
    case SpokenMark::None:
        break;
    }
    return letter;
}

QString captionWithoutAccessKey(QStringView caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after a mark is taken as it is: "&&A" gives "&A", and a lone "&" at the
        // end stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

} // namespace vorpex
