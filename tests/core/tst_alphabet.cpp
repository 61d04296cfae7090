#include "core/alphabet.h"
#include "core/compact_word_list.h"
#include "core/drawn_words.h"
#include "core/extra_letter_collector.h"
#include "core/word_round.h"

#include "platform/text.h"

#include <QSet>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {
// Items as a letters file holds them: the count, then one letter a line.
QStringList letterItems(const QString &letters)
{
    QStringList items{u"0"_s};
    for (const char32_t c : toCodePoints(letters))
        items.append(fromCodePoint(c));
    return items;
}

// The letters file items and the alphabet a scan of these lines gives.
struct Scanned
{
    QStringList items;
    QString alphabet;
};
Scanned scan(const QStringList &lines, const QString &fileName = u"words.lst"_s)
{
    ExtraLetterCollector collector;
    ScriptCounter scripts;
    for (const QString &line : lines) {
        collector.addLine(line);
        scripts.addUtf8Line(line.toUtf8());
    }
    QStringList items = collector.letterTexts();
    items.prepend(QString::number(lines.size()));
    return {items, chooseAlphabet(scripts.majority(), items, fileName)};
}
} // namespace

class TestAlphabet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The grid of each alphabet: its letters in its own order.
    void gridLetters_data()
    {
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<QString>("listLetters");
        QTest::addColumn<QString>("grid");
        QTest::newRow("latin") << Alphabet::kLatin << QString() << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
        QTest::newRow("latin with extra letters")
            << Alphabet::kLatin << u"ÄÖ"_s << u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖ"_s;
        QTest::newRow("russian") << Alphabet::kRussian << QString()
                                 << u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s;
        QTest::newRow("ukrainian")
            << Alphabet::kUkrainian << QString() << u"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"_s;
        QTest::newRow("bulgarian")
            << Alphabet::kBulgarian << QString() << u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ"_s;
        QTest::newRow("greek") << Alphabet::kGreek << QString() << u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"_s;
        // A language of no grid of its own (Serbian): the letters the list uses, a letter
        // made with a mark after its plain one.
        QTest::newRow("cyrillic of the list")
            << Alphabet::kCyrillic << u"ЉОЈАЋЁЕ"_s << u"ЈЉЋАЕЁО"_s;
        // A latin letter in a Cyrillic list gets no place in its grid.
        QTest::newRow("cyrillic of the list leaves latin out")
            << Alphabet::kCyrillic << u"ЉÉА"_s << u"ЉА"_s;
    }
    void gridLetters()
    {
        QFETCH(QString, alphabet);
        QFETCH(QString, listLetters);
        QFETCH(QString, grid);
        const ExtraLetterSet set =
            ExtraLetterSet::fromList(letterItems(listLetters), false, alphabet);
        QCOMPARE(fromCodePoints(set.gridLetters()), grid);
        QVERIFY(set.gridLetters().size() <= Alphabet::kMaxLetters);
    }

    void russianAndUkrainianFillTheGrid()
    {
        QCOMPARE(Alphabet::named(Alphabet::kRussian).letters().size(), size_t(33));
        QCOMPARE(Alphabet::named(Alphabet::kUkrainian).letters().size(), size_t(33));
        QCOMPARE(Alphabet::named(Alphabet::kBulgarian).letters().size(), size_t(30));
        QCOMPARE(Alphabet::named(Alphabet::kGreek).letters().size(), size_t(24));
    }

    // Which key guesses which letter: typed in either case, a final sigma, a letter with tonos
    // or dialytika, and Ё where the grid has it and where it does not.
    void keyGuessesLetter_data()
    {
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::newRow("greek lower case") << Alphabet::kGreek << u"λ"_s << u"Λ"_s;
        QTest::newRow("greek final sigma") << Alphabet::kGreek << u"ς"_s << u"Σ"_s;
        QTest::newRow("greek sigma") << Alphabet::kGreek << u"σ"_s << u"Σ"_s;
        QTest::newRow("alpha with tonos") << Alphabet::kGreek << u"ά"_s << u"Α"_s;
        QTest::newRow("capital omega with tonos") << Alphabet::kGreek << u"Ώ"_s << u"Ω"_s;
        QTest::newRow("iota with dialytika") << Alphabet::kGreek << u"ϊ"_s << u"Ι"_s;
        QTest::newRow("iota with both") << Alphabet::kGreek << u"ΐ"_s << u"Ι"_s;
        QTest::newRow("upsilon with both") << Alphabet::kGreek << u"ΰ"_s << u"Υ"_s;
        QTest::newRow("latin key in greek") << Alphabet::kGreek << u"a"_s << QString();
        QTest::newRow("cyrillic key in greek") << Alphabet::kGreek << u"л"_s << QString();
        QTest::newRow("russian yo") << Alphabet::kRussian << u"ё"_s << u"Ё"_s;
        QTest::newRow("russian short i") << Alphabet::kRussian << u"й"_s << u"Й"_s;
        QTest::newRow("russian ye") << Alphabet::kRussian << u"е"_s << u"Е"_s;
        QTest::newRow("yo in bulgarian is its plain letter")
            << Alphabet::kBulgarian << u"ё"_s << u"Е"_s;
        QTest::newRow("ukrainian yi") << Alphabet::kUkrainian << u"ї"_s << u"Ї"_s;
        QTest::newRow("ukrainian ghe with upturn") << Alphabet::kUkrainian << u"ґ"_s << u"Ґ"_s;
        QTest::newRow("ukrainian has no yery") << Alphabet::kUkrainian << u"ы"_s << QString();
        QTest::newRow("latin key in russian") << Alphabet::kRussian << u"e"_s << QString();
        QTest::newRow("latin keeps a to z") << Alphabet::kLatin << u"q"_s << u"Q"_s;
    }
    void keyGuessesLetter()
    {
        QFETCH(QString, alphabet);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        const ExtraLetterSet set = ExtraLetterSet::fromList(letterItems({}), false, alphabet);
        const char32_t letter = set.buttonFor(toCodePoints(typed).front());
        QCOMPARE(letter ? fromCodePoint(letter) : QString(), button);
        if (letter)
            QVERIFY(set.gridLetters().find(letter) != std::u32string::npos);
    }

    // A word of a grid of its own is played as any other: its letters hidden, each
    // guessed with its button; final sigma and tonos letters with their plain letters.
    void greekWordPlays()
    {
        const Scanned list = scan({u"θάλασσα"_s, u"κόσμος"_s});
        QCOMPARE(list.alphabet, Alphabet::kGreek);
        const ExtraLetterSet set = ExtraLetterSet::fromList(list.items, false, list.alphabet);
        WordRound round(u"κόσμος"_s, set);
        QCOMPARE(round.DisplayWord(), u"_ _ _ _ _ _ "_s);
        QCOMPARE(round.reveal(U'Σ'), 2);
        QCOMPARE(round.reveal(U'Ο'), 2);
        QCOMPARE(round.DisplayWord(), u"_ ό σ _ ο ς "_s);
        round.reveal(U'Κ');
        round.reveal(U'Μ');
        QVERIFY(round.isSolved());
    }

    // Which alphabet a list plays with, from the letters it uses and its name.
    void alphabetOfList_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("alphabet");
        QTest::newRow("english") << QStringList{u"cat"_s, u"dog"_s} << u"words.lst"_s
                                 << Alphabet::kLatin;
        QTest::newRow("german") << QStringList{u"Äpfel"_s, u"Straße"_s} << u"words.lst"_s
                                << Alphabet::kLatin;
        QTest::newRow("ukrainian by its letters") << QStringList{u"мама"_s, u"кіт"_s, u"хліб"_s}
                                                  << u"words.lst"_s << Alphabet::kUkrainian;
        QTest::newRow("russian by its letters")
            << QStringList{u"мыло"_s, u"ёж"_s} << u"words.lst"_s << Alphabet::kRussian;
        QTest::newRow("bulgarian by its letters")
            << QStringList{u"къща"_s, u"мама"_s} << u"words.lst"_s << Alphabet::kBulgarian;
        QTest::newRow("russian by its name") << QStringList{u"мама"_s, u"папа"_s}
                                             << u"/usr/share/dict/russian"_s << Alphabet::kRussian;
        QTest::newRow("a name its letters do not fit")
            << QStringList{u"кіт"_s} << u"russian.lst"_s << Alphabet::kUkrainian;
        QTest::newRow("serbian: the letters used")
            << QStringList{u"љубав"_s, u"ћерка"_s} << u"words.lst"_s << Alphabet::kCyrillic;
        QTest::newRow("greek") << QStringList{u"γάτα"_s, u"σκύλος"_s} << u"words.lst"_s
                               << Alphabet::kGreek;
        QTest::newRow("mostly cyrillic") << QStringList{u"молоко"_s, u"хлеб"_s, u"мыло"_s, u"cat"_s}
                                         << u"words.lst"_s << Alphabet::kRussian;
        QTest::newRow("mostly latin") << QStringList{u"cat"_s, u"house"_s, u"garden"_s, u"мыло"_s}
                                      << u"words.lst"_s << Alphabet::kLatin;
    }
    void alphabetOfList()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, fileName);
        QFETCH(QString, alphabet);
        QCOMPARE(scan(lines, fileName).alphabet, alphabet);
    }

    // A list that mixes scripts plays in the script of most letters; a word with a letter of
    // another script is never drawn.
    void mixedListDrawsOneScript_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("playable");
        QTest::newRow("cyrillic with latin and greek words")
            << QStringList{u"молоко"_s, u"хлеб"_s, u"мыло"_s,
                           u"cat"_s,    u"γάτα"_s, u"тaкси"_s /* a Latin a inside */,
                           u"ёж-2"_s}
            << QStringList{u"молоко"_s, u"хлеб"_s, u"мыло"_s, u"ёж-2"_s};
        QTest::newRow("latin with cyrillic and greek words")
            << QStringList{u"cat"_s, u"house"_s, u"Äpfel"_s, u"мыло"_s, u"γάτα"_s}
            << QStringList{u"cat"_s, u"house"_s, u"Äpfel"_s};
        QTest::newRow("greek with a latin word")
            << QStringList{u"θάλασσα"_s, u"κόσμος"_s, u"taxi"_s}
            << QStringList{u"θάλασσα"_s, u"κόσμος"_s};
    }
    void mixedListDrawsOneScript()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, playable);
        const Scanned list = scan(lines);
        const ExtraLetterSet set = ExtraLetterSet::fromList(list.items, false, list.alphabet);
        QStringList found;
        for (const QString &line : lines) {
            if (isPlayableLine(line, WordLengthLimits(), set))
                found.append(line);
        }
        QCOMPARE(found, playable);

        // Every draw of a round gives each playable word once, and no other.
        const CompactWordList words = CompactWordList::fromLines(lines);
        DrawnWords drawn;
        QRandomGenerator random(7);
        QSet<QString> drawnWords;
        for (qsizetype i = 0; i < playable.size(); ++i) {
            const DrawResult result = drawWord(words, WordLengthLimits(), set, drawn, random);
            QVERIFY(result.index);
            drawnWords.insert(words.at(*result.index));
        }
        QCOMPARE(drawnWords, QSet<QString>(playable.begin(), playable.end()));
    }

    // A Latin list's letters file names no alphabet and never needed one; any other does.
    void lettersFileNeedsTheAlphabet_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("nonLatin");
        QTest::newRow("none") << QString() << false;
        QTest::newRow("german") << u"ÄÖÜß"_s << false;
        QTest::newRow("cyrillic") << u"Ж"_s << true;
        QTest::newRow("greek among latin") << u"ÄΩ"_s << true;
    }
    void lettersFileNeedsTheAlphabet()
    {
        QFETCH(QString, letters);
        QFETCH(bool, nonLatin);
        QCOMPARE(holdsNonLatinLetters(letterItems(letters)), nonLatin);
    }
};

QTEST_GUILESS_MAIN(TestAlphabet)
#include "tst_alphabet.moc"
