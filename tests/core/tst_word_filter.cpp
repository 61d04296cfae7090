/*
 * Checks the filter that keeps or drops a word by how it is written, and the guess whether a list
 * capitalises its nouns, which matters because a capital marks a name in one language and a plain
 * noun in another. Two tables feed single words and whole lists to these rules. The last function
 * then passes the filter to counting and drawing, and expects both to agree on what is left to
 * play.
 */
#include "core/word_filter.h"
#include "core/word_round.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

class TestWordFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everydayWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("keepCapitalised");
        QTest::addColumn<bool>("kept");
        QTest::newRow("English word") << u"house"_s << false << true;
        QTest::newRow("English name") << u"Lionel"_s << false << false;
        QTest::newRow("species name") << u"Aegypiinae"_s << false << false;
        QTest::newRow("possessive of a name") << u"Lionel's"_s << false << false;
        QTest::newRow("possessive of a word") << u"house's"_s << false << false;
        QTest::newRow("typographic possessive") << u"house’s"_s << false << false;
        QTest::newRow("possessive in capitals") << u"IT'S"_s << false << false;
        // An apostrophe alone does not drop a word: aujourd'hui and l'eau stay, while house's goes
        // because of its closing 's.
        QTest::newRow("elision is no possessive") << u"aujourd'hui"_s << false << true;
        QTest::newRow("French elision") << u"l'eau"_s << false << true;
        QTest::newRow("German noun") << u"Straße"_s << true << true;
        QTest::newRow("German Umlaut noun") << u"Äpfel"_s << true << true;
        QTest::newRow("German word in lower case") << u"laufen"_s << true << true;
        QTest::newRow("German possessive is still one") << u"Peter's"_s << true << false;
        QTest::newRow("abbreviation with a dot") << u"etc."_s << false << false;
        QTest::newRow("abbreviation with dots, German") << u"z.B."_s << true << false;
        QTest::newRow("all in capitals") << u"NATO"_s << true << false;
        QTest::newRow("all in capitals, Polish") << u"PKŁ"_s << true << false;
        // The rule against words all in capitals needs more than one letter, or this word would go
        // the way of NATO.
        QTest::newRow("single capital letter kept in German") << u"A"_s << true << true;
        QTest::newRow("digits") << u"4th"_s << false << false;
        QTest::newRow("digit in German") << u"3D-Drucker"_s << true << false;
        QTest::newRow("superscript") << u"m²"_s << false << false;
        QTest::newRow("hyphenated word") << u"ice-cream"_s << false << true;
        QTest::newRow("phrase") << u"ice cream"_s << false << true;
        QTest::newRow("Polish word") << u"źdźbło"_s << false << true;
        QTest::newRow("Polish name") << u"Łódź"_s << false << false;
        QTest::newRow("blanks around") << u"  house  "_s << false << true;
        QTest::newRow("capitalised after a quote") << u"'Tis"_s << false << false;
    }
    void everydayWords()
    {
        QFETCH(QString, line);
        QFETCH(bool, keepCapitalised);
        QFETCH(bool, kept);
        QCOMPARE(isEverydayWord(line.toUtf8(), keepCapitalised), kept);
    }

    void capitalisedNounsByTheListsOwnCase_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("capitalises");
        // Four of these ten lines start with a capital, a larger share than the three of eight in
        // the German row. The answer can still be false because three of the four are possessives;
        // without them Anne is one capital among seven.
        QTest::newRow("English: names only")
            << QStringList{u"apple"_s, u"Anne"_s, u"Anne's"_s, u"Bob's"_s, u"Carl's"_s,
                           u"bake"_s,  u"cake"_s, u"dog"_s,    u"egg"_s,   u"fish"_s}
            << false;
        QTest::newRow("German: its nouns")
            << QStringList{u"Apfel"_s,  u"Äpfel"_s, u"backen"_s, u"Kuchen"_s,
                           u"laufen"_s, u"schön"_s, u"gehen"_s,  u"und"_s}
            << true;
        // Five of nine lines start with a capital, but four are abbreviations, which leaves Paris
        // against four words in lower case.
        QTest::newRow("abbreviations do not make a list German")
            << QStringList{u"NATO"_s, u"USA"_s, u"EU"_s,   u"UN"_s,   u"house"_s,
                           u"tree"_s, u"sun"_s, u"moon"_s, u"Paris"_s}
            << false;
        QTest::newRow("empty list") << QStringList{} << false;
    }
    void capitalisedNounsByTheListsOwnCase()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, capitalises);
        QCOMPARE(capitalisesNouns(CompactWordList::fromLines(lines)), capitalises);
    }

    // The filter only ever takes words away, and only when it is enabled.
    void drawHonoursTheFilter()
    {
        const CompactWordList words = CompactWordList::fromLines(
            {u"Lionel's"_s, u"NASA"_s, u"4th"_s, u"Paris"_s, u"house"_s, u"e.g."_s});
        QCOMPARE(playableCount(words, {}, WordFilter{}), 6);
        // The first flag turns the filter on, the second keeps capitalised words. With the second
        // off house alone passes; with it on Paris joins it, hence the counts 1 and 2.
        const WordFilter english{true, false};
        QCOMPARE(playableCount(words, {}, english), 1);
        QCOMPARE(playableCount(words, {}, WordFilter{true, true}), 2);
        QRandomGenerator random(7);
        DrawnWords drawn;
        // One word passes the filter, so it has to come back on all five draws, although drawn is
        // handed on from call to call.
        for (int i = 0; i < 5; ++i) {
            const DrawResult result = drawWord(words, {}, {}, drawn, random, english);
            QVERIFY(result.index);
            QCOMPARE(words.at(*result.index), u"house"_s);
        }
    }
};

QTEST_GUILESS_MAIN(TestWordFilter)
#include "tst_word_filter.moc"
