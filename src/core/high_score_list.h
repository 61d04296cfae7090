#pragma once

#include <QString>
#include <QStringList>

namespace vorpex {

// The result of a finished game, as it competes for a place in its grade's list.
struct GameResult
{
    int score = 0;
    int wordsWon = 0;
    int wordsPlayed = 0;
};

// One entry line read back: name "|" words won "/" words played "|" score "|".
struct HighScoreEntry
{
    QString name;
    int wordsWon = 0;
    int wordsPlayed = 0;
    int score = 0;
};

// A list keeps the top ten; an entry pushed to eleventh place falls off.
constexpr int kMaxHighScoreEntries = 10;
constexpr int kGradeCount = 4;

// Each field is the text up to its terminator, removed with it. A missing terminator gives an
// empty field and removes nothing. A number is a decimal 32-bit integer with an optional sign;
// any other text reads as 0.
HighScoreEntry parseHighScoreEntry(const QString &line);
// The fields of a line for display, each closed by "|"; text after the last "|" is dropped.
QStringList splitHighScoreFields(const QString &line);

// Higher score first; on equal scores more words played, then more words won. A tie does not
// rank above, so the older entry stays in front.
bool RanksAbove(const QString &entryLine, const GameResult &result);
// Index of the first entry the result ranks above, or the list's size.
int highScorePlace(const QStringList &list, const GameResult &result);

// The name is kept as typed, blanks included, except for "|", CR and LF, which would break the
// line apart.
QString cleanHighScoreName(const QString &name);
QString highScoreEntryLine(const QString &name, const GameResult &result);
// Empty once blanks and control characters are cut off both ends (a cancelled prompt too).
bool isBlankName(const QString &name);
// Inserts at the place (appends when the place is past the end) and cuts the list to ten.
void insertHighScoreEntry(QStringList &list, int place, const QString &line);

// "Beginner", "Normal", "Profi", "User defined".
QStringList designedGradeNames();
// Exactly four names, one per grade: a name the language file does not give, or gives blank,
// is the designed one; names past the fourth are dropped.
QStringList completeGradeNames(const QStringList &names);
// listFor + ' "' + gradeName + '"', e.g. Highscore-List for "Beginner".
QString highScoreTableCaption(const QString &listFor, const QString &gradeName);

} // namespace vorpex
