#pragma once

#include <QString>
#include <QStringList>

namespace vorpex {

class ProfileFile;

// The texts of the statistics page and of the top-ten moment, from [Messages] of the language
// file, each keyed by its English text, which is also the default.
struct StatisticsTexts
{
    QString Statistics = QStringLiteral("Statistics");
    QString HighScores = QStringLiteral("High Scores");
    QString Reset = QStringLiteral("Reset");
    QString StatisticsFor = QStringLiteral("Statistics for");
    QString AllGrades = QStringLiteral("All grades");
    QString Played = QStringLiteral("Words played");
    QString Won = QStringLiteral("Won");
    QString Lost = QStringLiteral("Lost");
    QString GivenUp = QStringLiteral("Given up");
    QString WinPercent = QStringLiteral("Won in %");
    QString CurrentStreak = QStringLiteral("Current streak");
    QString BestStreak = QStringLiteral("Best streak");
    QString HintsUsed = QStringLiteral("Hints used");
    QString BestGame = QStringLiteral("Best game");
    QString ChartTitle = QStringLiteral("Won words by misses");
    QString NoWordsYet = QStringLiteral("No words played yet.");
    QString BarMany = QStringLiteral("%1 misses: %2 words");
    QString BarOneMiss = QStringLiteral("1 miss: %2 words");
    QString BarOneWord = QStringLiteral("%1 misses: 1 word");
    QString BarOneMissOneWord = QStringLiteral("1 miss: 1 word");
    QString ResetQuestion = QStringLiteral("Do you really want to reset the statistics?");
    QString EmptyList = QStringLiteral("No one has entered this list yet.");
    QString FileReset = QStringLiteral("%1 was damaged; the statistics start afresh.");
    QString KeyTip = QStringLiteral("High scores and statistics (F7)");
    QString Rank = QStringLiteral("%1 points: %2 place in %3");
    // The places of a top-ten list, first to tenth, each closed by "|".
    QString Places = QStringLiteral("1st|2nd|3rd|4th|5th|6th|7th|8th|9th|10th|");

    static StatisticsTexts read(const ProfileFile &languageFile);
    static StatisticsTexts read(const QString &languageFile);

    // What a screen reader says of a bar of the chart: "3 misses: 12 words".
    QString barName(int misses, int words) const;
    // "112 points: 3rd place in Normal", for a place counted from 0; a place past the named
    // ones is told by its number.
    QString rank(int score, int place, const QString &gradeName) const;
    QString fileReset(const QString &file) const;
};

} // namespace vorpex
