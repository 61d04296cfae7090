/*
 * Checks the sentences built for the statistics: the prompt that tells a player's rank, the spoken
 * name of a bar, and the note about a damaged file. Each expected sentence is compared in full,
 * mostly with texts read from the shipped language files, so rewording one of those means changing
 * it here too. The last test reads from an empty profile to see the built-in English.
 */
#include "core/statistics_texts.h"
#include "platform/profile_file.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {
// The folder is joined to the macro while compiling, so the files come from the source tree and
// not from an installed copy. The argument is a file name such as "german.lng".
StatisticsTexts shipped(const QString &language)
{
    return StatisticsTexts::read(QStringLiteral(VORPEX_SOURCE_DIR "/data/") + language);
}
} // namespace

class TestStatisticsTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Places count from 0 and the sentence from 1, so place 2 is "3rd" in English and "3:e" in
    // Swedish.
    void theNamePromptTellsTheRank_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("prompt");

        const QStringList english{u"1st"_s, u"2nd"_s, u"3rd"_s, u"4th"_s, u"5th"_s,
                                  u"6th"_s, u"7th"_s, u"8th"_s, u"9th"_s, u"10th"_s};
        const QStringList swedish{u"1:a"_s, u"2:a"_s, u"3:e"_s, u"4:e"_s, u"5:e"_s,
                                  u"6:e"_s, u"7:e"_s, u"8:e"_s, u"9:e"_s, u"10:e"_s};
        // One pass adds a row for each of three languages, 30 in all. English and Swedish need an
        // ending for each rank, while German writes the bare number and a full stop, as in "3.
        // Platz".
        for (int place = 0; place < 10; ++place) {
            QTest::addRow("english %d", place + 1)
                << u"english.lng"_s << place
                << u"112 points: %1 place in Normal"_s.arg(english[place]);
            QTest::addRow("german %d", place + 1)
                << u"german.lng"_s << place << u"112 Punkte: %1. Platz in Normal"_s.arg(place + 1);
            QTest::addRow("swedish %d", place + 1)
                << u"swedish.lng"_s << place
                << u"112 poäng: %1 plats i Normal"_s.arg(swedish[place]);
        }
        QTest::newRow("french first is feminine")
            << u"french.lng"_s << 0 << u"112 points : 1re place au niveau Normal"_s;
        QTest::newRow("ukrainian third")
            << u"ukrainian.lng"_s << 2 << u"Очки: 112 — 3-тє місце, рівень «Normal»"_s;
        // Place 11 has no ending of its own and appears as the plain number 12.
        QTest::newRow("a place past the named ones is its number")
            << u"english.lng"_s << 11 << u"112 points: 12 place in Normal"_s;
    }
    void theNamePromptTellsTheRank()
    {
        QFETCH(QString, language);
        QFETCH(int, place);
        QFETCH(QString, prompt);
        QCOMPARE(shipped(language).rank(112, place, u"Normal"_s), prompt);
    }

    // Misses and words choose singular or plural independently, hence the rows with one of either
    // and one of both. Zero takes the plural in English.
    void aBarIsSpokenWithItsCounts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("misses");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("name");

        QTest::newRow("many") << u"english.lng"_s << 3 << 12 << u"3 misses: 12 words"_s;
        QTest::newRow("no miss") << u"english.lng"_s << 0 << 0 << u"0 misses: 0 words"_s;
        QTest::newRow("one miss") << u"english.lng"_s << 1 << 4 << u"1 miss: 4 words"_s;
        QTest::newRow("one word") << u"english.lng"_s << 5 << 1 << u"5 misses: 1 word"_s;
        QTest::newRow("one of each") << u"english.lng"_s << 1 << 1 << u"1 miss: 1 word"_s;
        QTest::newRow("german") << u"german.lng"_s << 2 << 1 << u"2 Fehler: 1 Wort"_s;
        // The Russian text puts each number after its noun, so one form serves every count.
        QTest::newRow("russian needs no plural") << u"russian.lng"_s << 3 << 12
                                                 << u"Ошибок: 3 — слов: 12"_s;
    }
    void aBarIsSpokenWithItsCounts()
    {
        QFETCH(QString, language);
        QFETCH(int, misses);
        QFETCH(int, words);
        QFETCH(QString, name);
        QCOMPARE(shipped(language).barName(misses, words), name);
    }

    // A language file made before these texts shows them in English.
    void aLanguageWithoutTheTextsFallsBackToEnglish()
    {
        // An empty file name gives a profile without keys, so every text has to come from the
        // defaults. Place 1 still becomes "2nd", which shows that the English endings are among
        // them.
        const StatisticsTexts t = StatisticsTexts::read(ProfileFile::readOnce(QString()));
        QCOMPARE(t.rank(40, 1, u"Profi"_s), u"40 points: 2nd place in Profi"_s);
        QCOMPARE(t.fileReset(u"/home/a/statistics.json"_s),
                 u"/home/a/statistics.json was damaged; the statistics start afresh."_s);
    }
};

QTEST_GUILESS_MAIN(TestStatisticsTexts)
#include "tst_statistics_texts.moc"
