/*
 * Checks which letters a word list needs beyond A to Z, at two levels. isExtraLetter() judges one
 * code point as it stands, while ExtraLetterCollector takes whole lines, brings their letters to
 * upper case and keeps each extra letter once, in order of first appearance. The collector's rows
 * run through addLine() and again through addUtf8Line() on a second collector, and both must give
 * the same list. The two tests of isExtraLetter() make the same check on different tables, the
 * second sorted by Unicode category.
 */
#include "core/extra_letter_collector.h"

#include <QtTest>

using vorpex::ExtraLetterCollector;

class TestExtraLetterCollector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void collectsInOrderOfFirstAppearance_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");

        // Ä comes from the first line, ß from the second and Ö from the third; the other letters
        // become A to Z and are left out.
        QTest::newRow("umlauts and sharp s")
            << QStringList{u"Äpfel"_qs, u"Straße"_qs, u"Ölkanne"_qs}
            << QStringList{u"Ä"_qs, u"ß"_qs, u"Ö"_qs};
        QTest::newRow("hyphen") << QStringList{u"ice-cream"_qs} << QStringList{};
        QTest::newRow("apostrophe") << QStringList{u"rock'n'roll"_qs} << QStringList{};
        QTest::newRow("full stop, digit, space") << QStringList{u"No. 5"_qs} << QStringList{};
        QTest::newRow("comma") << QStringList{u"a, b"_qs} << QStringList{};
        QTest::newRow("slash shows") << QStringList{u"c/o"_qs} << QStringList{};
        QTest::newRow("lower case is upper-cased")
            << QStringList{u"über"_qs} << QStringList{u"Ü"_qs};
        QTest::newRow("ä and Ä are one letter")
            << QStringList{u"ä"_qs, u"Ä"_qs, u"bär"_qs} << QStringList{u"Ä"_qs};
        // Full upper-casing would turn ß into "SS" and lose it as an extra letter. The one-to-one
        // mapping leaves it as it is.
        QTest::newRow("sharp s has no simple upper case")
            << QStringList{u"maß"_qs} << QStringList{u"ß"_qs};
        // This pair goes against the usual direction: the capital form U+1E9E is brought to ß, or
        // the two would be listed as separate letters.
        QTest::newRow("capital sharp s is the same letter as ß")
            << QStringList{u"ß"_qs, u"ẞ"_qs} << QStringList{u"ß"_qs};
        // Both small forms have the upper case Σ, so the second adds nothing.
        QTest::newRow("final sigma and sigma are one letter")
            << QStringList{u"ς"_qs, u"σ"_qs} << QStringList{u"Σ"_qs};
        QTest::newRow("dotless i upper-cases to I") << QStringList{u"ı"_qs} << QStringList{};
        // Six characters give five letters, since the Ё of the second line is already known from
        // ё.
        QTest::newRow("every Cyrillic letter")
            << QStringList{u"ёлка"_qs, u"Ёж"_qs}
            << QStringList{u"Ё"_qs, u"Л"_qs, u"К"_qs, u"А"_qs, u"Ж"_qs};
        // Each of the two letters takes two QChars, which must be joined before the case is
        // changed: U+10428 then becomes U+10400, and the x between them becomes a plain X.
        QTest::newRow("letter beyond the Basic Multilingual Plane")
            << QStringList{u"\U00010428x\U00010400"_qs} << QStringList{u"\U00010400"_qs};
        QTest::newRow("other punctuation shows")
            << QStringList{u"what?!"_qs, u"why?"_qs} << QStringList{};
        QTest::newRow("Dutch symbols show, its letters count")
            << QStringList{u"50%"_qs, u"m²"_qs, u"€-teken"_qs, u"c/o"_qs, u"één"_qs, u"1+1"_qs}
            << QStringList{u"É"_qs};
        QTest::newRow("Catalan middle dot shows, its letters count")
            << QStringList{u"col·lecció"_qs} << QStringList{u"Ó"_qs};
        // The e and its two marks are not composed into one letter. E is plain, and each mark is
        // listed by itself.
        QTest::newRow("combining marks stay")
            << QStringList{u"e\u0323\u0302"_qs} << QStringList{u"\u0323"_qs, u"\u0302"_qs};
        QTest::newRow("typographic apostrophes, quotation marks and dashes")
            << QStringList{u"l’été"_qs, u"‘quoted’"_qs, u"ʼokina"_qs, u"“Ja” – „nein“"_qs,
                           u"«oui» — non"_qs}
            << QStringList{u"É"_qs};
        QTest::newRow("other quotation marks show")
            << QStringList{u"‚ja‘ ‹oui›"_qs} << QStringList{};
    }
    void collectsInOrderOfFirstAppearance()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        ExtraLetterCollector collector;
        for (const QString &line : std::as_const(lines))
            collector.addLine(line);
        QCOMPARE(collector.letterTexts(), expected);
        // letters() counts code points, so U+10400 is one entry here although its text is two
        // QChars long.
        QCOMPARE(collector.letters().size(), size_t(expected.size()));
        // The loader hands over lines as UTF-8: they must come out the same.
        ExtraLetterCollector fromUtf8;
        for (const QString &line : std::as_const(lines))
            fromUtf8.addUtf8Line(line.toUtf8());
        QCOMPARE(fromUtf8.letterTexts(), expected);
    }

    void isExtraLetter_data()
    {
        // The code point travels as uint and is cast to char32_t for the call.
        QTest::addColumn<uint>("character");
        QTest::addColumn<bool>("extra");
        // A and Z, like 0 and 9 below, are the ends of their ranges, where an off-by-one
        // comparison would show.
        QTest::newRow("A") << uint(U'A') << false;
        QTest::newRow("Z") << uint(U'Z') << false;
        QTest::newRow("0") << uint(U'0') << false;
        QTest::newRow("9") << uint(U'9') << false;
        QTest::newRow("space") << uint(U' ') << false;
        QTest::newRow("apostrophe") << uint(U'\'') << false;
        QTest::newRow("comma") << uint(U',') << false;
        QTest::newRow("hyphen") << uint(U'-') << false;
        QTest::newRow("full stop") << uint(U'.') << false;
        // The function does not change case: "a" is a letter outside A to Z and so counts as
        // extra. Callers must upper-case first, or plain words would yield extra letters.
        QTest::newRow("lower-case a is not upper-cased") << uint(U'a') << true;
        QTest::newRow("A with diaeresis") << uint(U'Ä') << true;
        QTest::newRow("typographic apostrophe") << uint(0x2019) << false;
        // Unicode counts U+02BC as a letter (Lm), so the category alone would make it extra; it
        // has to be excepted as an apostrophe.
        QTest::newRow("modifier letter apostrophe") << uint(0x02BC) << false;
        QTest::newRow("low double quotation mark") << uint(0x201E) << false;
        QTest::newRow("guillemet") << uint(0x00BB) << false;
        QTest::newRow("em dash") << uint(0x2014) << false;
    }

    // Letters (L) and combining marks (M) are guessed; every other category shows.
    void isExtraLetterByCategory_data()
    {
        // The first two characters of each row's name are the Unicode general category that the
        // row stands for.
        QTest::addColumn<uint>("character");
        QTest::addColumn<bool>("extra");
        QTest::newRow("Lu Ł") << uint(U'Ł') << true;
        QTest::newRow("Ll ð") << uint(U'ð') << true;
        QTest::newRow("Lt ǅ") << uint(0x01C5) << true;
        // U+02C6 looks like the ^ further down, but is a modifier letter while ^ is a symbol (Sk),
        // so the answers are opposite.
        QTest::newRow("Lm ˆ") << uint(0x02C6) << true;
        QTest::newRow("Lo ª") << uint(0x00AA) << true;
        QTest::newRow("Mn combining acute") << uint(0x0301) << true;
        QTest::newRow("Mc Devanagari sign") << uint(0x0903) << true;
        QTest::newRow("Me enclosing circle") << uint(0x20DD) << true;
        QTest::newRow("Nd Arabic-Indic digit") << uint(0x0663) << false;
        QTest::newRow("No superscript two") << uint(0x00B2) << false;
        QTest::newRow("No subscript two") << uint(0x2082) << false;
        QTest::newRow("Nl Roman numeral") << uint(0x2160) << false;
        QTest::newRow("Po slash") << uint(U'/') << false;
        QTest::newRow("Po middle dot") << uint(0x00B7) << false;
        QTest::newRow("Po at sign") << uint(U'@') << false;
        QTest::newRow("Ps bracket") << uint(U'[') << false;
        QTest::newRow("Ps single low quotation mark") << uint(0x201A) << false;
        QTest::newRow("Sm plus") << uint(U'+') << false;
        QTest::newRow("Sc euro") << uint(0x20AC) << false;
        QTest::newRow("Sk circumflex accent") << uint(U'^') << false;
        QTest::newRow("So degree") << uint(0x00B0) << false;
        QTest::newRow("Pc underscore") << uint(U'_') << false;
        QTest::newRow("Zs non-breaking space") << uint(0xA0) << false;
        QTest::newRow("Cc tab") << uint(U'\t') << false;
        QTest::newRow("Cf soft hyphen") << uint(0xAD) << false;
    }
    void isExtraLetterByCategory()
    {
        QFETCH(uint, character);
        QFETCH(bool, extra);
        // The qualification is needed: inside this class the bare name finds the test slot
        // isExtraLetter(), which takes no argument.
        QCOMPARE(vorpex::isExtraLetter(char32_t(character)), extra);
    }
    void isExtraLetter()
    {
        QFETCH(uint, character);
        QFETCH(bool, extra);
        QCOMPARE(vorpex::isExtraLetter(char32_t(character)), extra);
    }
};

QTEST_GUILESS_MAIN(TestExtraLetterCollector)
#include "tst_extra_letter_collector.moc"
