/*
 * Supplies the wording of the statistics page, translated where the language file has an entry.
 * Reading starts from the English defaults and replaces each in turn; the other methods pick a
 * pattern and fill its numbered placeholders with figures or names.
 */
#include "core/statistics_texts.h"

#include "core/language_file.h"
#include "platform/profile_file.h"

namespace vorpex {

namespace {
// Fills %1 and %2 in one pass, so a number never reads as a placeholder.
QString filled(const QString &pattern, const QString &first, const QString &second,
               const QString &third = QString())
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Only the pattern is scanned, never the inserted text: a file name holding "%2" comes out
        // unchanged. A "%" at the end, or before any other character, is copied as it stands, and
        // "%10" becomes the first text followed by "0".
        if (pattern[i] == u'%' && i + 1 < pattern.size()) {
            const QChar n = pattern[i + 1];
            if (n == u'1' || n == u'2' || n == u'3') {
                out += n == u'1' ? first : n == u'2' ? second : third;
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}
} // namespace

StatisticsTexts StatisticsTexts::read(const ProfileFile &file)
{
    StatisticsTexts t;
    // A text missing from this list would stay English whatever the language file says, so a new
    // member belongs here too.
    for (QString StatisticsTexts::*text :
         {&StatisticsTexts::Statistics, &StatisticsTexts::HighScores, &StatisticsTexts::Reset,
          &StatisticsTexts::StatisticsFor, &StatisticsTexts::AllGrades, &StatisticsTexts::Played,
          &StatisticsTexts::Won, &StatisticsTexts::Lost, &StatisticsTexts::GivenUp,
          &StatisticsTexts::WinPercent, &StatisticsTexts::CurrentStreak,
          &StatisticsTexts::BestStreak, &StatisticsTexts::HintsUsed, &StatisticsTexts::BestGame,
          &StatisticsTexts::ChartTitle, &StatisticsTexts::NoWordsYet, &StatisticsTexts::BarMany,
          &StatisticsTexts::BarOneMiss, &StatisticsTexts::BarOneWord,
          &StatisticsTexts::BarOneMissOneWord, &StatisticsTexts::ResetQuestion,
          &StatisticsTexts::EmptyList, &StatisticsTexts::FileReset, &StatisticsTexts::KeyTip,
          &StatisticsTexts::Rank, &StatisticsTexts::Places}) {
        // The default is copied first because it serves as key and fallback while the member
        // itself is overwritten.
        const QString english = t.*text;
        t.*text = languageText(file, lng::Messages, english);
    }
    return t;
}

StatisticsTexts StatisticsTexts::read(const QString &languageFile)
{
    return read(ProfileFile::readOnce(languageFile));
}

QString StatisticsTexts::barName(int misses, int words) const
{
    // Only exactly 1 takes a singular pattern, so 0 misses and 1 word give "0 misses: 1 word".
    const QString &pattern = misses == 1 ? (words == 1 ? BarOneMissOneWord : BarOneMiss)
                                         : (words == 1 ? BarOneWord : BarMany);
    return filled(pattern, QString::number(misses), QString::number(words));
}

QString StatisticsTexts::rank(int score, int place, const QString &gradeName) const
{
    const QStringList places = TextToLines(Places);
    QString placeText = place >= 0 && place < places.size() ? places[place].trimmed() : QString();
    // A place beyond the list and a blank entry in a translation both fall back to the number,
    // counted from 1: place 10 reads "11".
    if (placeText.isEmpty())
        placeText = QString::number(place + 1);
    return filled(Rank, QString::number(score), placeText, gradeName);
}

QString StatisticsTexts::fileReset(const QString &file) const
{
    return filled(FileReset, file, QString());
}

} // namespace vorpex
