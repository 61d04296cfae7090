/*
 * Tests the word-guessing rules with Qt Test: which characters of a line start hidden, what a
 * guess opens, which lines may be played and how the next word is drawn. Strings go through small
 * helpers that build the extra letters and the word list; the tests then guess on a WordRound or
 * call drawWord and compare results. A round changes with each guess, and a DrawnWords carries the
 * draw history from call to call, so the order of calls within a test matters. The tests share no
 * objects, and the random generators have fixed seeds, so each run repeats the same draws.
 */
#include "core/word_round.h"

#include "platform/text.h"

#include <QSet>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {
// Makes one list entry per QChar, which suits the letters used here because each fits in one
// UTF-16 unit; a character outside that range would be split into two entries. Empty text gives a
// set without extra letters.
ExtraLetterSet extras(const QString &letters, bool accentsAsPlain = false)
{
    // The list opens with the entry "0", so the letters start at index 1, the layout that fromList
    // is given throughout these tests.
    QStringList list{QString::number(0)};
    for (QChar c : letters)
        list.append(QString(c));
    return ExtraLetterSet::fromList(list, accentsAsPlain);
}

// Draw results are indexes into these lines, empty ones included, so the order given here decides
// the expected numbers.
CompactWordList listOf(const QStringList &lines)
{
    return CompactWordList::fromLines(lines);
}

// Draws with an empty history and no extra letters, so the result depends only on the words, the
// limits and the generator. Repeated calls can return the same index, since the history ends with
// the call.
DrawResult drawFresh(const QStringList &words, const WordLengthLimits &limits,
                     QRandomGenerator &random)
{
    DrawnWords drawn;
    return drawWord(listOf(words), limits, {}, drawn, random);
}
} // namespace

// Qt Test runs each private slot as a test, except that a slot named with the suffix _data fills
// the table for the slot of the same name without it. The two names must stay in step, and each
// QFETCH must name a column and its type as added there. The class has no fields, so a test cannot
// depend on what another one left behind.
class TestWordRound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In the display each position is one character followed by a blank, with an underscore for a
    // hidden one. A blank in the word therefore shows as two blanks: "No. 5" ends in a dot, three
    // blanks, the 5 and a last blank. The found column counts the positions open before the first
    // guess, here the dot, the blank and the digit.
    void displayWord_data()
    {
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
        // Without Ä in the extra letters no button could guess it, so it is open from the start
        // and counts as found; the row with Ä as an extra letter hides the same position.
        QTest::newRow("unknown non-ASCII shows")
            << QStringLiteral(u"Äpfel") << "" << QStringLiteral(u"Ä _ _ _ _ ") << 1;
        // Blanks, tabs and a carriage return around the word are cut, so three positions remain
        // and the found count stays 0.
        QTest::newRow("blanks cut at both ends") << "  \tcat \r"
                                                 << ""
                                                 << "_ _ _ " << 0;
        QTest::newRow("slash in an old letters file shows") << "c/o"
                                                            << "/"
                                                            << "_ / _ " << 1;
        // An older letters file may still name the typographic apostrophe.
        QTest::newRow("typographic punctuation shows")
            << QStringLiteral(u"„Ja“ – l’été") << QStringLiteral(u"É’")
            << QStringLiteral(u"„ _ _ “   –   _ ’ _ _ _ ") << 6;
        // Being in the extra letters does not hide these ten marks. Unicode classes ʼ as a letter,
        // so a check for letters alone would hide it.
        QTest::newRow("every typographic mark shows")
            << QStringLiteral(u"’‘ʼ“”„«»–—") << QStringLiteral(u"’‘ʼ“”„«»–—")
            << QStringLiteral(u"’ ‘ ʼ “ ” „ « » – — ") << 10;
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

    // A guess is given in upper case and opens both cases, while the display keeps the case of the
    // word. The return value is the number of positions opened: 3 for A, 1 for B, 2 for N, and 0
    // for Z, which leaves the round unchanged. The round is solved only when the sixth position
    // opens.
    void revealShowsEveryPositionInItsOwnCase()
    {
        WordRound round(QStringLiteral("Banana"), {});
        QCOMPARE(round.reveal(U'A'), 3);
        QCOMPARE(round.DisplayWord(), QStringLiteral("_ a _ a _ a "));
        QCOMPARE(round.reveal(U'B'), 1);
        QCOMPARE(round.reveal(U'Z'), 0);
        QVERIFY(!round.isSolved());
        QCOMPARE(round.reveal(U'N'), 2);
        QVERIFY(round.isSolved());
        QCOMPARE(round.DisplayWord(), QStringLiteral("B a n a n a "));
    }

    void extraLetterButtonRevealsBothCases()
    {
        WordRound round(QStringLiteral(u"äpfel Äpfel"), extras(QStringLiteral(u"Ä")));
        QCOMPARE(round.reveal(U'Ä'), 2);
        QCOMPARE(round.DisplayWord(), QStringLiteral(u"ä _ _ _ _   Ä _ _ _ _ "));
    }

    // ß has no plain letter and its full upper case is the two letters SS, so it must map to
    // itself as a button. In "Straße" the guess ß opens one position and S opens only the first
    // letter.
    void sharpSIsItsOwnButton()
    {
        WordRound round(QStringLiteral(u"Straße"), extras(QStringLiteral(u"ß")));
        QCOMPARE(buttonLetterFor(U'ß', extras(QStringLiteral(u"ß"))), U'ß');
        QCOMPARE(round.reveal(U'ß'), 1);
        QCOMPARE(round.reveal(U'S'), 1);
    }

    // The whole word uses the same spacing as the display, with a blank after the last character
    // too, and does not depend on guesses.
    void wholeWord()
    {
        WordRound round(QStringLiteral("ice-cream"), {});
        QCOMPARE(round.WholeWord(), QStringLiteral("i c e - c r e a m "));
    }

    // After A and C only the two b positions, 1 and 4, are hidden, so fifty picks must land on a
    // b. Once B is guessed nothing is hidden and the result is empty, which a caller has to check
    // before using the position.
    void randomHiddenPositionOnlyPicksHidden()
    {
        WordRound round(QStringLiteral("abcabc"), {});
        round.reveal(U'A');
        round.reveal(U'C');
        QRandomGenerator random(7);
        for (int i = 0; i < 50; ++i) {
            const auto p = round.randomHiddenPosition(random);
            QVERIFY(p.has_value());
            QCOMPARE(round.characterAt(*p), U'b');
        }
        round.reveal(U'B');
        QVERIFY(!round.randomHiddenPosition(random).has_value());
    }

    // A line is playable when it has something to guess, can be solved with the buttons there are,
    // and keeps to the length limits. The limited column switches on the range 3 to 5 set in the
    // test.
    void playableLine_data()
    {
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
        // The length check uses the line as stored, so "abcd" with two blanks after it counts as 6
        // and exceeds 5, although a round would cut those blanks.
        QTest::newRow("length counts stored blanks") << "abcd  " << true << "" << false;
        QTest::newRow("extra letter with button")
            << QStringLiteral(u"Öl") << false << QStringLiteral(u"Ö") << true;
        QTest::newRow("ninth extra letter without plain letter has no button")
            << QStringLiteral(u"aþ") << false << QStringLiteral(u"ÆØŒÐÞŁĦŊŦ") << false;
        // Þ is ninth in the list, but no plain letter can stand in for it, so it gets a button and
        // À gives way. À can still be guessed with A.
        QTest::newRow("a letter without plain letter takes a button before letters with marks")
            << QStringLiteral(u"aþ") << false << QStringLiteral(u"ÄÖÜßÆØÅÀÞ") << true;
        // É is ninth and gets no button, yet the line can be won because E opens é as well.
        QTest::newRow("ninth extra letter with marks has its plain letter's")
            << QStringLiteral(u"aé") << false << QStringLiteral(u"ÄÖÜßÆØÅÀÉ") << true;
        QTest::newRow("punctuation shows and needs no button")
            << QStringLiteral(u"a/b") << false << QStringLiteral(u"ÄÖÜßÆØÅÀ/") << true;
        QTest::newRow("symbols alone leave nothing to guess")
            << QStringLiteral(u"50%") << false << QStringLiteral(u"%") << false;
        QTest::newRow("typographic apostrophe needs no button")
            << QStringLiteral(u"l’a") << false << QStringLiteral(u"ÄÖÜßÆØÅÀ’") << true;
        // The five letters take ten bytes in UTF-8, so counting bytes would put this line above
        // the maximum of 5.
        QTest::newRow("length counts characters, not bytes")
            << QStringLiteral(u"ÄÖÜÄÖ") << true << QStringLiteral(u"ÄÖÜ") << true;
        QTest::newRow("blanks around the word are no letters")
            << QStringLiteral(u"\tab\t") << false << QStringLiteral(u"\t") << true;
        QTest::newRow("a blank inside the word shows")
            << QStringLiteral(u"a\tb") << false << QStringLiteral(u"ÄÖÜßÆØÅÀ\t") << true;
        // This row and the next mark the edge of the fixed cap: kMaxWordLength characters are
        // accepted and one more is refused, even with the limits off.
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

    // Drawing must come to an end with a reason when no line can be drawn. EmptyList means the
    // list holds no playable word at all, whatever the limits; NoWordFits means there are words,
    // but none within the limits.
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
        // "42" is within 1 to 5 characters but has nothing to guess, so it does not count as a
        // word and the reason is EmptyList, not NoWordFits.
        QTest::newRow("no letters at all")
            << QStringList{QStringLiteral("42")} << true << 1 << 5 << -1;
        QTest::newRow("minimum above maximum")
            << QStringList{QStringLiteral("house")} << true << 6 << 4 << -2;
        QTest::newRow("one huge line is not a word")
            << QStringList{QString(10 * 1024 * 1024, u'x')} << false << 3 << 5 << -1;
        // The 500 lines before "cat" have 11 letters each, above the maximum of 5, so the only
        // valid answer is index 500. A draw that gave up after a few random tries would usually
        // miss it.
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
        const DrawResult r = drawFresh(words, {limited, minimum, maximum}, random);
        if (expected >= 0) {
            // A missing index turns into -1 here, which no expected index equals, so the row fails
            // with a comparison instead of reading an empty optional.
            QCOMPARE(r.index.value_or(-1), expected);
        } else {
            QVERIFY(!r.index.has_value());
            QCOMPARE(r.failure, expected == -1 ? DrawFailure::EmptyList : DrawFailure::NoWordFits);
        }
    }

    void drawIsUniformAmongFittingLines()
    {
        const QStringList words{QStringLiteral("aaa"), QString(), QStringLiteral("bbb"),
                                QStringLiteral("cccccccc")};
        QRandomGenerator random(3);
        int counts[4] = {};
        for (int i = 0; i < 2000; ++i)
            ++counts[drawFresh(words, {true, 3, 5}, random).index.value()];
        QCOMPARE(counts[1], 0);
        QCOMPARE(counts[3], 0);
        QVERIFY(counts[0] > 850 && counts[2] > 850);
    }

    // At most eight extra letters get a button. A letter with marks that gets none is opened by
    // its plain letter's button, while one that has its own is not. With accentsAsPlain, letters
    // with marks get no button even if there is room. Each row pairs its guesses with the number
    // of positions they open, so the two lists must have equal length.
    void lettersBeyondTheEighthAndTheAccentsOption_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("accentsAsPlain");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QList<int>>("revealed");
        QTest::addColumn<QString>("display");

        const QString german = QStringLiteral(u"ÄÖÜßÆØÅÀ");
        QTest::newRow("ninth letter with marks: its plain letter's button and key")
            << german + u'Ç' << false << german << QStringLiteral(u"Ça ça") << QStringList{u"C"_s}
            << QList<int>{2} << QStringLiteral(u"Ç _   ç _ ");
        // À still has its own button as the eighth letter, so A opens only the plain a and À only
        // the à, one position each.
        QTest::newRow("the eighth keeps its own button")
            << german + u'Ç' << false << german << QStringLiteral(u"àa")
            << QStringList{u"A"_s, u"À"_s} << QList<int>{1, 1} << QStringLiteral(u"à a ");
        QTest::newRow("a French list: î beyond the eighth")
            << QStringLiteral(u"ÉÈÊÀÇÏÔÛÎ") << false << QStringLiteral(u"ÉÈÊÀÇÏÔÛ")
            << QStringLiteral(u"île") << QStringList{u"I"_s, u"L"_s, u"É"_s, u"E"_s}
            << QList<int>{1, 1, 0, 1} << QStringLiteral(u"î l e ");
        // A opens the a of "avó" and the â and two a of "lâmpada", four positions. O opens ó,
        // because Ó is ninth in the list.
        QTest::newRow("a Portuguese list: ó and â beyond the eighth")
            << QStringLiteral(u"ÇÃÁÍÉÚÕÊÓÂ") << false << QStringLiteral(u"ÇÃÁÍÉÚÕÊ")
            << QStringLiteral(u"avó lâmpada") << QStringList{u"O"_s, u"A"_s} << QList<int>{1, 4}
            << QStringLiteral(u"a _ ó   _ â _ _ a _ a ");
        QTest::newRow("no plain letter: a button before the letters with marks")
            << german + u'Þ' << false << QStringLiteral(u"ÄÖÜßÆØÅÞ") << QStringLiteral(u"þà")
            << QStringList{u"T"_s, u"Þ"_s, u"A"_s} << QList<int>{0, 1, 1}
            << QStringLiteral(u"þ à ");
        // Ä has no button with this option, so A opens the ä and the guess Ä opens nothing.
        QTest::newRow("accents as plain letters: ä with A")
            << QStringLiteral(u"ÄÖÜß") << true << QStringLiteral(u"ß") << QStringLiteral(u"Mädchen")
            << QStringList{u"A"_s, u"Ä"_s} << QList<int>{1, 0} << QStringLiteral(u"_ ä _ _ _ _ _ ");
        QTest::newRow("accents as plain letters: ß keeps its button")
            << QStringLiteral(u"ÄÖÜß") << true << QStringLiteral(u"ß") << QStringLiteral(u"Maß")
            << QStringList{u"S"_s, u"ß"_s} << QList<int>{0, 1} << QStringLiteral(u"_ _ ß ");
        // É and Å leave the list of buttons because E and A stand in for them, which makes room
        // for the eight others. A then opens Å and both a of "Åsa éa", three positions.
        QTest::newRow("accents as plain letters: the buttons go to letters without one")
            << QStringLiteral(u"ÉÆØÅŒÐÞŁĦŊ") << true << QStringLiteral(u"ÆØŒÐÞŁĦŊ")
            << QStringLiteral(u"Åsa éa") << QStringList{u"A"_s, u"E"_s} << QList<int>{3, 1}
            << QStringLiteral(u"Å _ a   é a ");
        QTest::newRow("accents counted: é is not e")
            << QStringLiteral(u"É") << false << QStringLiteral(u"É") << QStringLiteral(u"école")
            << QStringList{u"E"_s, u"É"_s} << QList<int>{1, 1} << QStringLiteral(u"é _ _ _ e ");
    }
    void lettersBeyondTheEighthAndTheAccentsOption()
    {
        QFETCH(QString, letters);
        QFETCH(bool, accentsAsPlain);
        QFETCH(QString, buttons);
        QFETCH(QString, word);
        QFETCH(QStringList, guesses);
        QFETCH(QList<int>, revealed);
        QFETCH(QString, display);
        const ExtraLetterSet extra = extras(letters, accentsAsPlain);
        // The buttons come in the order of the list, not in the order of priority, so the expected
        // string is compared as a sequence.
        QCOMPARE(fromCodePoints(extra.buttonLetters()), buttons);
        WordRound round(word, extra);
        for (qsizetype i = 0; i < guesses.size(); ++i)
            QCOMPARE(round.reveal(toCodePoints(guesses[i]).front()), revealed[i]);
        QCOMPARE(round.DisplayWord(), display);
    }

    // With more extra letters than buttons, the buttons go where no other button can guess;
    // every word made of the list's letters can then be drawn and won.
    void buttonsGoWhereTheyAreNeeded_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("guesses");

        // In order of first appearance in the Debian dictionaries.
        const QString polish = QStringLiteral(u"ĄĘÓŃŚĆŻÉŁŹÁÜÖÍÂË");
        const QString danish = QStringLiteral(u"ØÆÅÈÉÍÄÖÜËÓÁÐÌÔÚ");
        const QString catalan = QStringLiteral(u"ÀÍÓÇÒÉÚÈÏÜ·ÁÑÃÖ");
        const QString dutch = QStringLiteral(u"+€²Ë/ÀÅÉÄÏÈÖÜÂÁÊÇÔÓ&ÑÍÎÛÚ³₂@");
        const QString vietnamese = QStringLiteral(u"ẾỆỞỪẪĐƯƠÂĂÔÊ");
        // É is eighth but gives way to Ł, which is ninth and has no plain letter. Ź and the later
        // Ö get no button, so Z opens the ź of "łódź".
        QTest::newRow("Polish: ł first, ö late is no letter of its own")
            << polish << QStringLiteral(u"ĄĘÓŃŚĆŻŁ") << QStringLiteral(u"łódź")
            << QStringList{u"Ł"_s, u"Ó"_s, u"D"_s, u"Z"_s};
        QTest::newRow("Polish: ą with its button, é with E")
            << polish << QStringLiteral(u"ĄĘÓŃŚĆŻŁ") << QStringLiteral(u"Pétąa")
            << QStringList{u"P"_s, u"E"_s, u"T"_s, u"Ą"_s, u"A"_s};
        QTest::newRow("Danish: ð, then æ ø å ä ö")
            << danish << QStringLiteral(u"ØÆÅÈÉÄÖÐ") << QStringLiteral(u"maðr")
            << QStringList{u"M"_s, u"A"_s, u"Ð"_s, u"R"_s};
        QTest::newRow("Danish: í with I")
            << danish << QStringLiteral(u"ØÆÅÈÉÄÖÐ") << QStringLiteral(u"smørrebrød míl")
            << QStringList{u"S"_s, u"M"_s, u"Ø"_s, u"R"_s, u"E"_s, u"B"_s, u"D"_s, u"I"_s, u"L"_s};
        QTest::newRow("Catalan: the middle dot shows")
            << catalan << QStringLiteral(u"ÀÍÓÇÒÉÚÈ") << QStringLiteral(u"col·lecció")
            << QStringList{u"C"_s, u"O"_s, u"L"_s, u"E"_s, u"I"_s, u"Ó"_s};
        // Unlike the separate middle dot, ŀ is one character that has to be guessed. It has no
        // plain letter here, so Ŀ takes a button and È, the last of the eight, loses its own.
        QTest::newRow("Catalan: ŀ takes a button")
            << catalan + u'Ŀ' << QStringLiteral(u"ÀÍÓÇÒÉÚĿ") << QStringLiteral(u"coŀlegi")
            << QStringList{u"C"_s, u"O"_s, u"Ŀ"_s, u"L"_s, u"E"_s, u"G"_s, u"I"_s};
        QTest::newRow("Dutch: symbols take no button")
            << dutch << QStringLiteral(u"ËÀÅÉÄÏÈÖ") << QStringLiteral(u"co²-uitstoot €5/m³")
            << QStringList{u"C"_s, u"O"_s, u"U"_s, u"I"_s, u"T"_s, u"S"_s, u"M"_s};
        // Ê gets no button and its plain letter is E, so E opens the ê of "đêm". Ệ has a button of
        // its own, so the ệ of "đệ" stays hidden until that guess.
        QTest::newRow("Vietnamese: đ first, stacked marks")
            << vietnamese << QStringLiteral(u"ẾỆỞỪẪĐƯƠ") << QStringLiteral(u"đêm đệ")
            << QStringList{u"Đ"_s, u"E"_s, u"M"_s, u"Ệ"_s};
        // The two combining marks are extra letters in the list but get no button; E opens the e
        // together with both marks on it.
        QTest::newRow("Vietnamese written with combining marks: each with its letter")
            << QStringLiteral(u"\u0323\u0302Đ") << QStringLiteral(u"Đ")
            << QStringLiteral(u"đe\u0323\u0302m") << QStringList{u"Đ"_s, u"E"_s, u"M"_s};
        QTest::newRow("eight letters keep their buttons")
            << QStringLiteral(u"ÉÈÊÀÇÏÔŁ") << QStringLiteral(u"ÉÈÊÀÇÏÔŁ") << QStringLiteral(u"łé")
            << QStringList{u"Ł"_s, u"É"_s};
    }
    void buttonsGoWhereTheyAreNeeded()
    {
        QFETCH(QString, letters);
        QFETCH(QString, buttons);
        QFETCH(QString, word);
        QFETCH(QStringList, guesses);
        QStringList list{QString::number(0)};
        // Entries are made from whole code points here, so a letter that needs two UTF-16 units
        // would still be one entry.
        for (char32_t c : toCodePoints(letters))
            list.append(fromCodePoint(c));
        const ExtraLetterSet extra = ExtraLetterSet::fromList(list);
        QCOMPARE(fromCodePoints(extra.buttonLetters()), buttons);
        QVERIFY(isPlayableLine(word, {}, extra));
        WordRound round(word, extra);
        for (const QString &guess : std::as_const(guesses)) {
            // Each guess must open at least one position, so a row cannot contain a guess that
            // does nothing. Together with the check for a solved round this shows the listed
            // guesses are enough to win.
            QVERIFY2(round.reveal(toCodePoints(guess).front()) > 0, qPrintable(guess));
        }
        QVERIFY2(round.isSolved(), qPrintable(round.DisplayWord()));
    }

    // A combining mark takes a position of its own but shares the state of the character before
    // it. Here é is positions 3 and 4, the blank is 5, the digit is 6 and its mark is 7. E opens 3
    // and 4 together; position 7 is open from the start because the digit is.
    void combiningMarkFollowsItsLetter()
    {
        const ExtraLetterSet extra = extras(QStringLiteral(u"\u0301"));
        WordRound round(QStringLiteral(u"cafe\u0301 5\u0301"), extra);
        QCOMPARE(round.FoundCount(), 3); // the blank, the digit and the mark on it
        QCOMPARE(round.reveal(U'E'), 2);
        QVERIFY(round.isShown(4));
        QVERIFY(!round.isOpenAtStart(4));
        QVERIFY(round.isOpenAtStart(7));
    }

    // The result is the upper-case plain letter, or 0 where there is none. Marks are taken off
    // until a base letter remains, so ǖ goes through ü to U. Й also decomposes, but its base is
    // Cyrillic and no plain letter, and a letter that is already plain gives 0 too.
    void plainLetterOf_data()
    {
        QTest::addColumn<uint>("character");
        QTest::addColumn<uint>("plain");
        QTest::newRow("ç") << uint(U'ç') << uint(U'C');
        QTest::newRow("Ï") << uint(U'Ï') << uint(U'I');
        QTest::newRow("ǖ, two marks") << uint(U'ǖ') << uint(U'U');
        QTest::newRow("ß") << uint(U'ß') << 0u;
        QTest::newRow("Ø") << uint(U'Ø') << 0u;
        QTest::newRow("Cyrillic Й") << uint(U'Й') << 0u;
        QTest::newRow("ﬁ ligature, no canonical decomposition") << uint(U'ﬁ') << 0u;
        QTest::newRow("plain letter itself") << uint(U'a') << 0u;
    }
    void plainLetterOf()
    {
        QFETCH(uint, character);
        QFETCH(uint, plain);
        // The namespace is needed because the slot has the same name and would hide the function
        // inside the class.
        QCOMPARE(uint(vorpex::plainLetterOf(char32_t(character))), plain);
    }

    // No word comes again before every fitting word has been drawn.
    void drawNeverRepeatsUntilTheListIsUsedUp()
    {
        QStringList words;
        // The two last letters make 50 different words: number 27, for example, becomes "wordbb",
        // from remainder 1 and quotient 1.
        for (int i = 0; i < 50; ++i)
            words.append(u"word"_s + QChar(u'a' + i % 26) + QChar(u'a' + i / 26));
        const CompactWordList list = listOf(words);
        QRandomGenerator random(5);
        DrawnWords drawn;
        QSet<qsizetype> seen;
        qsizetype last = -1;
        for (int i = 0; i < 50; ++i) {
            const DrawResult r = drawWord(list, {}, {}, drawn, random);
            QVERIFY(!r.newRound);
            QVERIFY(!seen.contains(*r.index));
            seen.insert(*r.index);
            last = *r.index;
        }
        // The 51st draw finds no word left and starts a new round. The word drawn last is kept
        // from coming twice in a row, and the history then holds only the new word.
        const DrawResult next = drawWord(list, {}, {}, drawn, random);
        QVERIFY(next.newRound);
        QVERIFY(*next.index != last);
        QCOMPARE(drawn.order().size(), size_t(1));
    }

    // "elephant" is marked as drawn but lies outside the limit of three letters. Two draws use up
    // "cat" and "dog", and the third starts a new round that forgets only those two. The history
    // then holds "elephant" and the new word, so its size is 2, not 1 or 3.
    void newRoundForgetsOnlyTheWordsWithinTheLimits()
    {
        const CompactWordList list = listOf({u"cat"_s, u"dog"_s, u"elephant"_s});
        QRandomGenerator random(9);
        DrawnWords drawn;
        // The history is set to the size of the list, 3, before a word is marked in it by hand.
        drawn.reset(3);
        drawn.add(2);
        const WordLengthLimits three{true, 3, 3};
        QSet<qsizetype> firstRound;
        for (int i = 0; i < 2; ++i)
            firstRound.insert(*drawWord(list, three, {}, drawn, random).index);
        QCOMPARE(firstRound, (QSet<qsizetype>{0, 1}));
        const DrawResult r = drawWord(list, three, {}, drawn, random);
        QVERIFY(r.newRound);
        QVERIFY(drawn.contains(2));
        QVERIFY(drawn.contains(*r.index));
        QCOMPARE(drawn.order().size(), size_t(2));
    }

    // Avoiding the last word cannot apply when it is the only one, so a new round returns index 0
    // again instead of failing.
    void oneWordListDrawsItAgainAndAgain()
    {
        const CompactWordList list = listOf({u"apple"_s});
        QRandomGenerator random(2);
        DrawnWords drawn;
        QCOMPARE(drawWord(list, {}, {}, drawn, random).index, std::optional<qsizetype>(0));
        const DrawResult again = drawWord(list, {}, {}, drawn, random);
        QCOMPARE(again.index, std::optional<qsizetype>(0));
        QVERIFY(again.newRound);
    }

    // Index 1 is already drawn and index 4 is too long, so 0, 2 and 3 should each get about 1000
    // of 3000 draws. A draw that took a random start and stepped on to the next free word would
    // give about 1200, 1200 and 600, outside the bounds.
    void drawIsUniformAmongWordsNotYetDrawn()
    {
        const CompactWordList list =
            listOf({u"aaa"_s, u"bbb"_s, u"ccc"_s, u"ddd"_s, u"toolongword"_s});
        QRandomGenerator random(4);
        int counts[5] = {};
        for (int i = 0; i < 3000; ++i) {
            // The history is rebuilt for each draw; if it were kept, the words would take turns
            // and the counts would say nothing about chance.
            DrawnWords drawn;
            drawn.reset(5);
            drawn.add(1);
            ++counts[*drawWord(list, {true, 3, 5}, {}, drawn, random).index];
        }
        QCOMPARE(counts[1], 0);
        QCOMPARE(counts[4], 0);
        for (int i : {0, 2, 3})
            QVERIFY2(counts[i] > 900 && counts[i] < 1100, qPrintable(QString::number(counts[i])));
    }
};

// The tests need no window system, so the main function without a GUI is enough. The moc file is
// included below it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestWordRound)
#include "tst_word_round.moc"
