/*
 * Checks the rules of one word in play without a window: which positions start hidden, what a
 * letter button reveals, which lines can be played and how one is drawn. A line loses the blanks
 * at its ends and each remaining character becomes a position; plain letters and the extra letters
 * are hidden, the rest shows from the start and counts as found. reveal() uncovers positions by
 * button caption until isSolved() holds. isPlayableLine() judges a single line, and drawWord()
 * returns the index of a line that fits or the reason there is none.
 */
#include "game/word_round.h"

#include <QtTest>

using namespace vorpex;

namespace {
// Puts the letters after a first entry of "0", one to an entry. Their order matters, since only
// the first eight get a button.
ExtraLetterSet extras(const QString &letters)
{
    QStringList list{QString::number(0)};
    for (QChar c : letters)
        list.append(QString(c));
    return ExtraLetterSet::fromList(list);
}
} // namespace

class TestWordRound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void displayWord_data()
    {
        // Each position is written as its character or an underscore, followed by a blank. A blank
        // inside the line is a position too: "No. 5" gives two underscores, then the dot, the
        // blank and the 5, each with its own trailing blank, and three positions found.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("found");
        QTest::newRow("letters hidden") << "Banana"
                                        << ""
                                        << "_ _ _ _ _ _ " << 0;
        QTest::newRow("hyphen shows") << "ice-cream"
                                      << ""
                                      << "_ _ _ - _ _ _ _ _ " << 1;
        QTest::newRow("blank and digit show") << "No. 5"
                                              << ""
                                              << "_ _ .   5 " << 3;
        QTest::newRow("extra letter hidden")
            << QStringLiteral(u"Äpfel") << QStringLiteral(u"Ä") << "_ _ _ _ _ " << 0;
        QTest::newRow("lower-case extra hidden")
            << QStringLiteral(u"äpfel") << QStringLiteral(u"Ä") << "_ _ _ _ _ " << 0;
        // With no Ä among the extra letters it is shown from the start and counts as the one
        // position found.
        QTest::newRow("unknown non-ASCII shows")
            << QStringLiteral(u"Äpfel") << "" << QStringLiteral(u"Ä _ _ _ _ ") << 1;
        QTest::newRow("blanks cut at both ends") << "  \tcat \r"
                                                 << ""
                                                 << "_ _ _ " << 0;
        QTest::newRow("slash as extra letter") << "c/o"
                                               << "/"
                                               << "_ _ _ " << 0;
    }
    void displayWord()
    {
        QFETCH(QString, line);
        QFETCH(QString, extra);
        QFETCH(QString, display);
        QFETCH(int, found);
        const WordRound round(line, extras(extra));
        QCOMPARE(round.DisplayWord(), display);
        QCOMPARE(round.FoundCount(), found);
    }

    // reveal() takes a button's caption and returns how many positions it uncovered: 3 for A, 1
    // for B, 0 for Z and 2 for N, which makes up the 6 of the word.
    void revealShowsEveryPositionInItsOwnCase()
    {
        WordRound round(QStringLiteral("Banana"), {});
        QCOMPARE(round.reveal(QStringLiteral("&A")), 3);
        QCOMPARE(round.DisplayWord(), QStringLiteral("_ a _ a _ a "));
        QCOMPARE(round.reveal(QStringLiteral("&B")), 1);
        QCOMPARE(round.reveal(QStringLiteral("&Z")), 0);
        QVERIFY(!round.isSolved());
        QCOMPARE(round.reveal(QStringLiteral("&N")), 2);
        QVERIFY(round.isSolved());
        QCOMPARE(round.DisplayWord(), QStringLiteral("B a n a n a "));
    }

    void extraLetterButtonRevealsBothCases()
    {
        WordRound round(QStringLiteral(u"äpfel Äpfel"), extras(QStringLiteral(u"Ä")));
        QCOMPARE(round.reveal(QStringLiteral(u"&Ä")), 2);
        QCOMPARE(round.DisplayWord(), QStringLiteral(u"ä _ _ _ _   Ä _ _ _ _ "));
    }

    void sharpSIsItsOwnButton()
    {
        // Upper-casing ß as text gives SS, so the caption must keep the ß as it is. The word holds
        // one S and one ß, and each button uncovers only its own.
        WordRound round(QStringLiteral(u"Straße"), extras(QStringLiteral(u"ß")));
        QCOMPARE(buttonCaptionFor(U'ß'), QStringLiteral(u"&ß"));
        QCOMPARE(round.reveal(QStringLiteral(u"&ß")), 1);
        QCOMPARE(round.reveal(QStringLiteral("&S")), 1);
    }

    void wholeWord()
    {
        WordRound round(QStringLiteral("ice-cream"), {});
        QCOMPARE(round.WholeWord(), QStringLiteral("i c e - c r e a m "));
    }

    // With A and C revealed only positions 1 and 4, counted from 0, are left, and both hold b.
    // Fifty draws give a wrong pick many chances to show; once B is revealed there is no position
    // to return.
    void randomHiddenPositionOnlyPicksHidden()
    {
        WordRound round(QStringLiteral("abcabc"), {});
        round.reveal(QStringLiteral("&A"));
        round.reveal(QStringLiteral("&C"));
        QRandomGenerator random(7);
        for (int i = 0; i < 50; ++i) {
            const auto p = round.randomHiddenPosition(random);
            QVERIFY(p.has_value());
            QCOMPARE(round.characterAt(*p), U'b');
        }
        round.reveal(QStringLiteral("&B"));
        QVERIFY(!round.randomHiddenPosition(random).has_value());
    }

    void playableLine_data()
    {
        // The limits used below are 3 to 5 and apply only in rows with limited set, which is why
        // "Öl" is playable with two letters.
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("playable");
        QTest::newRow("word") << "house" << false << "" << true;
        QTest::newRow("empty") << "" << false << "" << false;
        QTest::newRow("blanks only") << "   " << false << "" << false;
        QTest::newRow("no hidden position") << "1 2-3" << false << "" << false;
        QTest::newRow("within limits") << "abc" << true << "" << true;
        QTest::newRow("too short") << "ab" << true << "" << false;
        QTest::newRow("too long") << "abcdef" << true << "" << false;
        // Four letters and two blanks make a length of 6, above the maximum of 5: blanks at the
        // end are cut for play but not for the limits.
        QTest::newRow("length counts stored blanks") << "abcd  " << true << "" << false;
        QTest::newRow("extra letter with button")
            << QStringLiteral(u"Öl") << false << QStringLiteral(u"Ö") << true;
        QTest::newRow("ninth extra letter has no button")
            << QStringLiteral(u"aé") << false << QStringLiteral(u"ÄÖÜßÆØÅÀÉ") << false;
        QTest::newRow("longest line a player could mean")
            << QString(kMaxWordLength, u'a') << false << "" << true;
        QTest::newRow("longer line is never drawn")
            << QString(kMaxWordLength + 1, u'a') << false << "" << false;
        QTest::newRow("ten megabytes in one line")
            << QString(10 * 1024 * 1024, u'x') << false << "" << false;
        QTest::newRow("eighth extra letter has one")
            << QStringLiteral(u"aÀ") << false << QStringLiteral(u"ÄÖÜßÆØÅÀÉ") << true;
    }
    void playableLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, limited);
        QFETCH(QString, extra);
        QFETCH(bool, playable);
        const WordLengthLimits limits{limited, 3, 5};
        QCOMPARE(isPlayableLine(line, limits, extras(extra)), playable);
    }

    void drawNeverLoopsAndSaysWhy_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("expected"); // index, or -1 empty list, -2 nothing fits
        QTest::newRow("empty list") << QStringList{} << false << 3 << 5 << -1;
        QTest::newRow("empty lines only")
            << QStringList{QString(), QString()} << false << 3 << 5 << -1;
        // The length of 2 is within 1 to 5, but nothing in the line can be hidden. That is
        // reported as an empty list; NoWordFits is expected where a playable line such as "house"
        // fails on its length.
        QTest::newRow("no letters at all")
            << QStringList{QStringLiteral("42")} << true << 1 << 5 << -1;
        QTest::newRow("minimum above maximum")
            << QStringList{QStringLiteral("house")} << true << 6 << 4 << -2;
        QTest::newRow("one huge line is not a word")
            << QStringList{QString(10 * 1024 * 1024, u'x')} << false << 3 << 5 << -1;
        // The long words take indexes 0 to 499, so the only fit is at 500: the index refers to the
        // full list, not to the lines that fit.
        QTest::newRow("one fitting among many")
            << (QStringList(500, QStringLiteral("toolongword")) << QStringLiteral("cat")) << true
            << 3 << 5 << 500;
    }
    void drawNeverLoopsAndSaysWhy()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, limited);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, expected);
        QRandomGenerator random(1);
        const DrawResult r = drawWord(words, {limited, minimum, maximum}, {}, random);
        if (expected >= 0) {
            QCOMPARE(r.index.value_or(-1), expected);
        } else {
            QVERIFY(!r.index.has_value());
            QCOMPARE(r.failure, expected == -1 ? DrawFailure::EmptyList : DrawFailure::NoWordFits);
        }
    }

    void drawIsUniformAmongFittingLines()
    {
        // Only "aaa" and "bbb" fit, so each should get about 1000 of the 2000 draws. The bound of
        // 850 leaves room for chance, and the fixed seed repeats the same draws in each run.
        const QStringList words{QStringLiteral("aaa"), QString(), QStringLiteral("bbb"),
                                QStringLiteral("cccccccc")};
        QRandomGenerator random(3);
        int counts[4] = {};
        for (int i = 0; i < 2000; ++i)
            ++counts[drawWord(words, {true, 3, 5}, {}, random).index.value()];
        QCOMPARE(counts[1], 0);
        QCOMPARE(counts[3], 0);
        QVERIFY(counts[0] > 850 && counts[2] > 850);
    }
};

QTEST_GUILESS_MAIN(TestWordRound)
#include "tst_word_round.moc"
