/*
 * Reads, ranks and writes the lines of a high-score list, each in the form name|won/played|score|.
 * The lines stay text, and one is parsed anew whenever it is compared. A new result goes through
 * highScorePlace() for its position, highScoreEntryLine() for its text and insertHighScoreEntry(),
 * which cuts the list back to its limit.
 */
#include "core/high_score_list.h"

#include "platform/text.h"

#include <limits>

namespace vorpex {

namespace {

// Strict on purpose: blanks, hexadecimal and values beyond 32 bits all read as 0, so a damaged
// file can never produce a score out of nowhere.
int entryNumber(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return 0;
    // One more than the largest int, so that -2147483648 can be read. Checking after each digit
    // also keeps a long row of digits from overflowing value.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c - u'0');
        if (value > kLimit)
            return 0;
    }
    if (negative)
        value = -value;
    // A positive 2147483648 passes the loop and is turned down here.
    if (value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

// Takes the text up to the separator and removes it with the separator; without a separator
// the field is empty and the rest stays as it is.
QStringView takeField(QStringView &rest, QChar separator)
{
    const qsizetype at = rest.indexOf(separator);
    if (at < 0)
        return {};
    const QStringView field = rest.left(at);
    rest = rest.sliced(at + 1);
    return field;
}

} // namespace

// "Ann|7/9|120|" gives Ann, 7 won, 9 played and 120 points. Without the last separator the score
// field is empty and reads as 0.
HighScoreEntry parseHighScoreEntry(const QString &line)
{
    QStringView rest(line);
    HighScoreEntry entry;
    entry.name = takeField(rest, u'|').toString();
    entry.wordsWon = entryNumber(takeField(rest, u'/'));
    entry.wordsPlayed = entryNumber(takeField(rest, u'|'));
    entry.score = entryNumber(takeField(rest, u'|'));
    return entry;
}

QStringList splitHighScoreFields(const QString &line)
{
    QStringList fields = line.split(u'|');
    // The closing separator leaves an empty last part, which goes; a line with no separator at all
    // yields no fields.
    fields.removeLast();
    return fields;
}

bool RanksAbove(const QString &entryLine, const GameResult &result)
{
    const HighScoreEntry entry = parseHighScoreEntry(entryLine);
    if (result.score != entry.score)
        return result.score > entry.score;
    if (result.wordsPlayed != entry.wordsPlayed)
        return result.wordsPlayed > entry.wordsPlayed;
    // A full tie is false, so an equal newcomer is placed below the entry already there.
    return result.wordsWon > entry.wordsWon;
}

int highScorePlace(const QStringList &list, const GameResult &result)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (RanksAbove(list[i], result))
            return int(i);
    }
    // Ranking below all entries gives the place after the last; in a full list
    // insertHighScoreEntry() then drops that line again.
    return int(list.size());
}

QString cleanHighScoreName(const QString &name)
{
    QString cleaned = name;
    // A separator or line end inside the name would shift the fields or split the entry when it is
    // read back.
    cleaned.remove(u'|');
    cleaned.remove(u'\r');
    cleaned.remove(u'\n');
    return cleaned;
}

QString highScoreEntryLine(const QString &name, const GameResult &result)
{
    return cleanHighScoreName(name) % u'|' % QString::number(result.wordsWon) % u'/' %
           QString::number(result.wordsPlayed) % u'|' % QString::number(result.score) % u'|';
}

bool isBlankName(const QString &name)
{
    return trimBlanks(name).isEmpty();
}

void insertHighScoreEntry(QStringList &list, int place, const QString &line)
{
    // A place outside the list is moved to its nearest end.
    list.insert(qBound(qsizetype(0), qsizetype(place), list.size()), line);
    while (list.size() > kMaxHighScoreEntries)
        list.removeLast();
}

QStringList designedGradeNames()
{
    return {QStringLiteral("Beginner"), QStringLiteral("Normal"), QStringLiteral("Profi"),
            QStringLiteral("User defined")};
}

QStringList completeGradeNames(const QStringList &names)
{
    QStringList complete = designedGradeNames();
    // Missing or blank names keep the designed ones, and surplus names are ignored.
    for (qsizetype i = 0; i < complete.size() && i < names.size(); ++i) {
        if (!isBlankName(names[i]))
            complete[i] = names[i];
    }
    return complete;
}

QString highScoreTableCaption(const QString &listFor, const QString &gradeName)
{
    return listFor % u" \"" % gradeName % u'"';
}

} // namespace vorpex
