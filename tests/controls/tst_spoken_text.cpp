/*
 * Checks the functions that turn on-screen text into text to be spoken. The words to say, such as
 * "blank" or "of", are passed in, so the expected results depend on no translation. A display word
 * or ratio without the expected shape comes back unchanged.
 */
#include "controls/spoken_text.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

class TestSpokenText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void displayWordIsSpelt_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("all hidden") << u"_ _ _ "_s << u"blank, blank, blank"_s;
        QTest::newRow("some shown, in capitals") << u"_ p p _ e "_s << u"blank, P, P, blank, E"_s;
        QTest::newRow("whole word") << u"B a n a n a "_s << u"B, A, N, A, N, A"_s;
        // Each position is a character and a space, so the gap between words is a pair of spaces
        // after the one that closes "e ". That pair turns the comma into a full stop.
        QTest::newRow("phrase: words apart")
            << u"_ c e   _ r _ a m "_s << u"blank, C, E. blank, R, blank, A, M"_s;
        QTest::newRow("punctuation shows") << u"_ - _ "_s << u"blank, -, blank"_s;
        QTest::newRow("extra letters") << u"ä _ f e l "_s << u"Ä, blank, F, E, L"_s;
        // QString's own upper-casing would give SS, one letter more than the word has positions.
        QTest::newRow("sharp s stays") << u"s t r a ß e "_s << u"S, T, R, A, ß, E"_s;
        // These are 20 characters, an even number, so length alone can't tell this from a word in
        // slots: the second character is an o, not a space.
        QTest::newRow("welcome text as it is")
            << u"Vorpex (Version 2.0)"_s << u"Vorpex (Version 2.0)"_s;
        QTest::newRow("odd length as it is") << u"_ _"_s << u"_ _"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void displayWordIsSpelt()
    {
        QFETCH(QString, display);
        QFETCH(QString, spoken);
        QCOMPARE(spokenDisplayWord(display, u"blank"_s), spoken);
    }

    void blankIsTheLanguagesWord()
    {
        QCOMPARE(spokenDisplayWord(u"_ a "_s, u"leer"_s), u"leer, A"_s);
    }

    // A character outside the basic plane is one position, as the game counts it.
    void positionsAreCodePoints()
    {
        // Four code points but five UTF-16 units: pairing by QChar would find an odd length and
        // leave the text unspelt.
        const QString display = QString::fromUcs4(U"\U0001D400 _ ");
        QCOMPARE(spokenDisplayWord(display, u"blank"_s), QString::fromUcs4(U"\U0001D400, blank"));
    }

    void ratioIsSpoken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("counters") << u"2/5"_s << u"2 of 5"_s;
        // Spaces around the slash are dropped. A slash between letters, as in the last row, makes
        // no ratio.
        QTest::newRow("first caption") << u"0 / 0"_s << u"0 of 0"_s;
        QTest::newRow("score") << u"-30"_s << u"-30"_s;
        QTest::newRow("text") << u"a/b"_s << u"a/b"_s;
    }
    void ratioIsSpoken()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(spokenRatio(text, u"of"_s), spoken);
    }

    void highScoreRowReadsLikeTheTable_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("spoken");
        // A bar ends each field: name, ratio, points. The leading 1 is the place the test passes
        // in.
        QTest::newRow("full entry") << u"Player|3/4|50|"_s << u"1: Player, 3 of 4, 50 points"_s;
        QTest::newRow("negative score") << u"Ann|0/2|-20|"_s << u"1: Ann, 0 of 2, -20 points"_s;
        // Without a bar there is no complete field, so only the place is spoken.
        QTest::newRow("no field") << u"no bar"_s << u"1"_s;
        QTest::newRow("name only") << u"Bob|"_s << u"1: Bob"_s;
    }
    void highScoreRowReadsLikeTheTable()
    {
        QFETCH(QString, item);
        QFETCH(QString, spoken);
        QCOMPARE(spokenHighScoreRow(1, item, SpokenWords()), spoken);
    }

    void letterButtonSaysHowItWasUsed_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("unused") << u"&A"_s << int(SpokenMark::None) << u"A"_s;
        QTest::newRow("hit") << u"&E"_s << int(SpokenMark::Hit) << u"E, hit"_s;
        QTest::newRow("miss") << u"&Ä"_s << int(SpokenMark::Miss) << u"Ä, miss"_s;
    }
    void letterButtonSaysHowItWasUsed()
    {
        QFETCH(QString, caption);
        QFETCH(int, use);
        QFETCH(QString, spoken);
        QCOMPARE(spokenLetterButton(caption, SpokenMark(use), SpokenWords()), spoken);
    }

    void accessKeyMarksAreDropped_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("plain");
        QTest::newRow("letter") << u"&A"_s << u"A"_s;
        QTest::newRow("inside") << u"Neues &Wort"_s << u"Neues Wort"_s;
        QTest::newRow("doubled") << u"Tom && Jerry"_s << u"Tom & Jerry"_s;
        // A mark with no character after it stands for itself and is kept.
        QTest::newRow("trailing") << u"A&"_s << u"A&"_s;
        QTest::newRow("none") << u"Next Word"_s << u"Next Word"_s;
    }
    void accessKeyMarksAreDropped()
    {
        QFETCH(QString, caption);
        QFETCH(QString, plain);
        QCOMPARE(captionWithoutAccessKey(caption), plain);
    }
};

QTEST_GUILESS_MAIN(TestSpokenText)
#include "tst_spoken_text.moc"
