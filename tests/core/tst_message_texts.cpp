/*
 * Checks the short texts shown after a word and for a hint, both built in and translated. Each
 * data row gives the inputs and the exact text expected, with signs and separators written as
 * Unicode escapes. For a translated row a small language file is written and read first; otherwise
 * a default MessageTexts supplies the English wording.
 */
#include "core/game_model.h"
#include "core/message_texts.h"
#include "support/test_support.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

class TestMessageTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scoreMove_data()
    {
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up") << 20 << u"+20"_s;
        // A fall is shown with the real minus sign U+2212, not the ASCII hyphen that plain number
        // formatting gives.
        QTest::newRow("down") << -10 << u"\u221210"_s;
        QTest::newRow("unchanged") << 0 << u"\u00B10"_s;
        // The magnitude 2147483648 does not fit an int, so negating the value as an int before
        // formatting would overflow.
        QTest::newRow("lowest score") << INT_MIN << u"\u22122147483648"_s;
    }
    void scoreMove()
    {
        QFETCH(int, by);
        QFETCH(QString, shown);
        QCOMPARE(MessageTexts::scoreMove(by), shown);
    }

    // The main line is the designed notice's text; the second tells the word and the move.
    void resultOfAWord_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("won");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("move");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        const QString english;
        QTest::newRow("won") << english << true << u"BERRY"_s << 50 << u"You won!!!"_s
                             << u"You found BERRY \u00B7 +50"_s;
        QTest::newRow("lost") << english << false << u"BERRY"_s << -40 << u"You lost!"_s
                              << u"The word was BERRY \u00B7 \u221240"_s;
        QTest::newRow("won with a hint that cost all it gained")
            << english << true << u"AB"_s << 0 << u"You won!!!"_s
            << u"You found AB \u00B7 \u00B10"_s;
        QTest::newRow("another alphabet")
            << english << false << u"\u0416\u0423\u041A"_s << -30 << u"You lost!"_s
            << u"The word was \u0416\u0423\u041A \u00B7 \u221230"_s;
        QTest::newRow("translated") << u"german"_s << false << u"BEERE"_s << -20 << u"Verloren!"_s
                                    << u"Das Wort war BEERE \u00B7 \u221220"_s;
        // The word must come out as it is. Filling in the word and then the move with chained arg
        // calls would put +10 in place of the word's own %1.
        QTest::newRow("a word with the placeholder in it")
            << english << true << u"%1"_s << 10 << u"You won!!!"_s << u"You found %1 \u00B7 +10"_s;
    }
    void resultOfAWord()
    {
        QFETCH(QString, language);
        QFETCH(bool, won);
        QFETCH(QString, word);
        QFETCH(int, move);
        QFETCH(QString, title);
        QFETCH(QString, line);
        test::ProgramFolder folder;
        // The language value only decides whether a file is used; its contents are the same fixed
        // two lines, so another translated row needs its texts added here.
        if (!language.isEmpty())
            folder.write(u"x.lng"_s, u"[Messages]\r\nYou lost!=Verloren!\r\n"
                                     u"The word was %1=Das Wort war %1\r\n"_s.toUtf8());
        const MessageTexts texts =
            language.isEmpty() ? MessageTexts{} : MessageTexts::read(folder.file(u"x.lng"_s));
        QCOMPARE(texts.resultTitle(won), title);
        QCOMPARE(texts.resultLine(won, word, move), line);
    }

    void hintCostNamesItsPoints()
    {
        // The expected text has the number 10 written out, so a change of kHintCost must be
        // followed here.
        QCOMPARE(MessageTexts{}.hintCost(GameModel::kHintCost),
                 u"Hint: one letter for 10 points and one picture"_s);
    }
};

QTEST_GUILESS_MAIN(TestMessageTexts)
#include "tst_message_texts.moc"
