/*
 * Tests the text form and the ranking of high-score entries without touching the disk. An entry is
 * one line of the form name|won/played|score|, and a list is a QStringList in ranking order.
 * highScorePlace finds where a result belongs, highScoreEntryLine turns it into a line,
 * insertHighScoreEntry puts that line in and keeps at most ten, and parseHighScoreEntry reads a
 * line back. Malformed numbers are expected to read as 0 and not to raise an error.
 */
#include "core/high_score_list.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using vorpex::GameResult;

class TestHighScoreList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseEntry_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("score");

        QTest::newRow("plain") << "Player|3/4|50|"
                               << "Player" << 3 << 4 << 50;
        QTest::newRow("negative numbers") << "Neg|-1/-2|-30|"
                                          << "Neg" << -1 << -2 << -30;
        QTest::newRow("plus sign") << "P|+1/+2|+3|"
                                   << "P" << 1 << 2 << 3;
        QTest::newRow("padded name kept") << "  Ann  |1/1|5|"
                                          << "  Ann  " << 1 << 1 << 5;
        QTest::newRow("slash in name") << "A/B|1/2|3|"
                                       << "A/B" << 1 << 2 << 3;
        QTest::newRow("empty line") << ""
                                    << "" << 0 << 0 << 0;
        // A field counts only once a bar closes it, so text without a bar is not even a name.
        QTest::newRow("no bar at all: empty name, nothing removed") << "Bob"
                                                                    << "" << 0 << 0 << 0;
        // Without a slash the whole field "7" is taken as words played, and won falls back to 0.
        QTest::newRow("no slash: won empty, played still read") << "Bob|7|9|"
                                                                << "Bob" << 0 << 7 << 9;
        // The same rule about the closing bar applies to the score: "50" is there but not closed,
        // so it reads as 0.
        QTest::newRow("missing final bar reads score 0") << "Bob|1/2|50"
                                                         << "Bob" << 1 << 2 << 0;
        QTest::newRow("name only") << "Bob|"
                                   << "Bob" << 0 << 0 << 0;
        // A number must fill its whole part. "1y" and "5z" give 0, not the 1 and 5 that a parser
        // stopping at the first bad character would return.
        QTest::newRow("garbage numbers") << "G|x/1y|5z|"
                                         << "G" << 0 << 0 << 0;
        // Blanks are not trimmed: " 1", "2 " and " 3" all fail.
        QTest::newRow("blanks around a number") << "G| 1/2 | 3|"
                                                << "G" << 0 << 0 << 0;
        QTest::newRow("hexadecimal is no number") << "G|1/2|0x10|"
                                                  << "G" << 1 << 2 << 0;
        QTest::newRow("sign alone") << "G|-/+|-|"
                                    << "G" << 0 << 0 << 0;
        // Both ends of the 32-bit range are still accepted, and leading zeros do not switch to
        // octal.
        QTest::newRow("largest 32-bit values") << "G|2147483647/-2147483648|007|"
                                               << "G" << 2147483647 << (-2147483647 - 1) << 7;
        // Won is one above the largest int and played one below the smallest. Such values become
        // 0; they are neither clamped nor wrapped.
        QTest::newRow("beyond 32 bits reads 0")
            << "G|2147483648/-2147483649|99999999999999999999999|"
            << "G" << 0 << 0 << 0;
        // U+0661 is the Arabic-Indic digit one. Only won is lost; played and score are parsed on
        // their own and keep 2 and 3.
        QTest::newRow("non-ASCII digits are no number")
            << QStringLiteral(u"G|\u0661/2|3|") << "G" << 0 << 2 << 3;
        QTest::newRow("text after the score ignored") << "G|1/2|3|junk|"
                                                      << "G" << 1 << 2 << 3;
    }
    void parseEntry()
    {
        QFETCH(QString, line);
        const vorpex::HighScoreEntry entry = vorpex::parseHighScoreEntry(line);
        QTEST(entry.name, "name");
        QTEST(entry.wordsWon, "won");
        QTEST(entry.wordsPlayed, "played");
        QTEST(entry.score, "score");
    }

    void splitFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("entry") << "Player|3/4|50|" << QStringList{u"Player"_s, u"3/4"_s, u"50"_s};
        // Each bar closes the field before it, so "b" has no bar of its own and is not returned.
        QTest::newRow("text after last bar dropped") << "a|b" << QStringList{u"a"_s};
        QTest::newRow("no bar") << "Player" << QStringList{};
        // Two bars close two empty fields. An ordinary split at the bar would return a third one
        // after the last bar.
        QTest::newRow("empty fields") << "||" << QStringList{u""_s, u""_s};
    }
    void splitFields()
    {
        QFETCH(QString, line);
        QTEST(vorpex::splitHighScoreFields(line), "fields");
    }

    // Lists are in ranking order, so the result ranks above exactly the entries from its place
    // on; checking every entry guards both the comparison and the search.
    void place_data()
    {
        QTest::addColumn<QStringList>("list");
        // GameResult is filled as score, won, played, whereas an entry line has the score last:
        // GameResult{50, 3, 4} corresponds to 3/4|50.
        QTest::addColumn<GameResult>("result");
        QTest::addColumn<int>("place");

        const QStringList one{u"A|3/4|50|"_s};
        QTest::newRow("empty list") << QStringList{} << GameResult{10, 1, 1} << 0;
        QTest::newRow("higher score") << one << GameResult{51, 0, 0} << 0;
        QTest::newRow("lower score") << one << GameResult{49, 9, 9} << 1;
        // All three values are equal, so the entry already in the list stays above the newcomer.
        QTest::newRow("complete tie goes below") << one << GameResult{50, 3, 4} << 1;
        // At equal scores, words played decide before words won: 5 against 4 puts the result first
        // although it won none.
        QTest::newRow("equal score, more played") << one << GameResult{50, 0, 5} << 0;
        QTest::newRow("equal score, fewer played, more won") << one << GameResult{50, 9, 3} << 1;
        // Won counts only when score and played are both equal; here 4 beats 3.
        QTest::newRow("equal score and played, more won") << one << GameResult{50, 4, 4} << 0;
        QTest::newRow("equal score and played, fewer won") << one << GameResult{50, 2, 4} << 1;

        const QStringList three{u"A|5/5|90|"_s, u"B|3/4|50|"_s, u"C|1/1|10|"_s};
        QTest::newRow("middle") << three << GameResult{60, 1, 2} << 1;
        // Ties completely with B at index 1 and beats C with 50 against 10, so it goes between
        // them at index 2.
        QTest::newRow("tie with middle goes below it") << three << GameResult{50, 3, 4} << 2;
        QTest::newRow("last") << three << GameResult{5, 1, 1} << 3;

        QStringList ten;
        for (int i = 0; i < 10; ++i)
            ten.append(QStringLiteral("P%1|1/1|%2|").arg(i).arg(100 - i));
        // The scores run from 100 down to 91. This result equals the last entry, so it goes below
        // it, and the place returned is the list's size.
        QTest::newRow("below the tenth: eleventh place") << ten << GameResult{91, 1, 1} << 10;
        // Ties with the entry at index 8, whose score is 100 - 8 = 92, and so lands at index 9.
        QTest::newRow("above the tenth") << ten << GameResult{92, 1, 1} << 9;

        const QStringList garbage{u"Good|1/1|20|"_s, u"Bad|x/y|zz|"_s, u"Big|1/1|99999999999|"_s,
                                  u""_s};
        QTest::newRow("garbage fields read as 0") << garbage << GameResult{1, 0, 0} << 1;
        // "Bad" and the empty line read as 0, 0, 0 and tie. "Big" has score 0 too but keeps its
        // 1/1, so it outranks the result on words played. The result goes below all four.
        QTest::newRow("zero result ties garbage") << garbage << GameResult{0, 0, 0} << 4;
        QTest::newRow("negative entry") << QStringList{u"N|0/1|-5|"_s} << GameResult{-4, 0, 0} << 0;
    }
    void place()
    {
        QFETCH(QStringList, list);
        QFETCH(GameResult, result);
        QFETCH(int, place);
        QCOMPARE(vorpex::highScorePlace(list, result), place);
        // The entry is the first argument and the new result the second; true means the result
        // ranks above that entry. For {60, 1, 2} in the list of three this gives false, true,
        // true, which matches place 1.
        for (qsizetype i = 0; i < list.size(); ++i)
            QCOMPARE(vorpex::RanksAbove(list[i], result), i >= place);
    }

    void entryLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<GameResult>("result");
        QTest::addColumn<QString>("line");
        // The name as it reads back from the line, which differs from the typed one when
        // characters were removed.
        QTest::addColumn<QString>("storedName");

        QTest::newRow("plain") << "Player" << GameResult{50, 3, 4} << "Player|3/4|50|"
                               << "Player";
        QTest::newRow("padded name keeps its blanks")
            << "  Ann  " << GameResult{10, 1, 2} << "  Ann  |1/2|10|"
            << "  Ann  ";
        // A bar inside the name would end the field early and shift the numbers, so bars are taken
        // out.
        QTest::newRow("bars removed") << "|a|b|" << GameResult{1, 0, 1} << "ab|0/1|1|"
                                      << "ab";
        // The letters CR and LF are part of the name and stay; only the real control characters
        // go, because each would split the entry in the file.
        QTest::newRow("line breaks removed")
            << "Line\r\nBreak\rCR\nLF" << GameResult{7, 1, 1} << "LineBreakCRLF|1/1|7|"
            << "LineBreakCRLF";
        // A slash does no harm in a name, because the name ends at the first bar and only the
        // field after it is split at a slash.
        QTest::newRow("tab and slash kept") << "\tA/B" << GameResult{3, 2, 2} << "\tA/B|2/2|3|"
                                            << "\tA/B";
        QTest::newRow("negative score") << "X" << GameResult{-5, 0, 1} << "X|0/1|-5|"
                                        << "X";
        QTest::newRow("non-ASCII name")
            << QStringLiteral(u"Jürgen ß") << GameResult{20, 2, 3}
            << QStringLiteral(u"Jürgen ß|2/3|20|") << QStringLiteral(u"Jürgen ß");
    }
    void entryLine()
    {
        QFETCH(QString, name);
        QFETCH(GameResult, result);
        QFETCH(QString, line);
        QCOMPARE(vorpex::highScoreEntryLine(name, result), line);

        // Parsing the line again shows that the numbers survive the round trip, a negative score
        // included.
        const vorpex::HighScoreEntry back = vorpex::parseHighScoreEntry(line);
        QTEST(back.name, "storedName");
        QCOMPARE(back.score, result.score);
        QCOMPARE(back.wordsWon, result.wordsWon);
        QCOMPARE(back.wordsPlayed, result.wordsPlayed);
    }

    void blankName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blank");
        QTest::newRow("cancelled (null)") << QString() << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("control characters") << "\t\r\n\x01 " << true;
        QTest::newRow("padded name") << "  Ann  " << false;
        QTest::newRow("a single full stop") << "." << false;
        // The name is judged as given. Removing bars is highScoreEntryLine's work, so a lone bar
        // is not blank here.
        QTest::newRow("only a bar") << "|" << false;
    }
    void blankName()
    {
        QFETCH(QString, name);
        QTEST(vorpex::isBlankName(name), "blank");
    }

    void insertKeepsTopTen_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("expectedSize");
        QTest::addColumn<int>("newAt"); // -1: the new line fell off at once

        QTest::newRow("into an empty list") << 0 << 0 << 1 << 0;
        QTest::newRow("append to nine") << 9 << 9 << 10 << 9;
        QTest::newRow("top of ten") << 10 << 0 << 10 << 0;
        QTest::newRow("tenth of ten") << 10 << 9 << 10 << 9;
        // Place 10 is behind the tenth entry. The list may hold only ten, so the new line is gone
        // afterwards and the old ones are unchanged.
        QTest::newRow("eleventh of ten") << 10 << 10 << 10 << -1;
        // A place beyond the end is treated as the end: 7 in a list of 3 puts the line at index 3.
        QTest::newRow("past the end appends") << 3 << 7 << 4 << 3;
    }
    void insertKeepsTopTen()
    {
        QFETCH(int, size);
        QFETCH(int, place);
        QFETCH(int, newAt);
        QStringList list;
        for (int i = 0; i < size; ++i)
            list.append(QStringLiteral("Old%1|1/1|%2|").arg(i).arg(100 - i));
        const QStringList before = list;
        const QString line = QStringLiteral("New|1/1|1|");

        vorpex::insertHighScoreEntry(list, place, line);

        // The cast is needed because QTEST compares with the column's exact type, int, while
        // size() returns qsizetype.
        QTEST(int(list.size()), "expectedSize");
        QCOMPARE(list.indexOf(line), newAt);
        // Taking the new line out again must leave an unbroken beginning of the old list. For "top
        // of ten" that is Old0 to Old8, Old9 having fallen off.
        QStringList others = list;
        others.removeAll(line);
        // The old entries keep their order; only the last ones fall off.
        QCOMPARE(others, before.first(others.size()));
    }

    void completeGradeNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("complete");
        // The fallback names, matched by position: a given name replaces the one at its own index,
        // and the gaps are filled from here.
        const QStringList english{u"Beginner"_s, u"Normal"_s, u"Profi"_s, u"User defined"_s};

        QTest::newRow("none") << QStringList{} << english;
        // A list with one empty string is not an empty list, yet it must give the same four
        // defaults.
        QTest::newRow("one empty entry (key missing)") << QStringList{u""_s} << english;
        QTest::newRow("one") << QStringList{u"Anfänger"_s}
                             << QStringList{u"Anfänger"_s, u"Normal"_s, u"Profi"_s,
                                            u"User defined"_s};
        QTest::newRow("two") << QStringList{u"Anfänger"_s, u"Normal"_s}
                             << QStringList{u"Anfänger"_s, u"Normal"_s, u"Profi"_s,
                                            u"User defined"_s};
        QTest::newRow("three") << QStringList{u"A"_s, u"B"_s, u"C"_s}
                               << QStringList{u"A"_s, u"B"_s, u"C"_s, u"User defined"_s};
        QTest::newRow("four") << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}
                              << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
        QTest::newRow("five: the extra one dropped")
            << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}
            << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
        // A name made only of blanks counts as absent. Index 1 takes "Normal", and the names after
        // it keep their places.
        QTest::newRow("blank in the middle") << QStringList{u"A"_s, u"  "_s, u"C"_s, u"D"_s}
                                             << QStringList{u"A"_s, u"Normal"_s, u"C"_s, u"D"_s};
    }
    void completeGradeNames()
    {
        QFETCH(QStringList, names);
        QTEST(vorpex::completeGradeNames(names), "complete");
    }

    void tableCaption()
    {
        // The function itself adds the space and the quotation marks; neither argument contains
        // them.
        QCOMPARE(vorpex::highScoreTableCaption(QStringLiteral("Highscore-List for"),
                                               QStringLiteral("Beginner")),
                 QStringLiteral("Highscore-List for \"Beginner\""));
    }
};

QTEST_GUILESS_MAIN(TestHighScoreList)
#include "tst_high_score_list.moc"
