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

        QTest::newRow("umlauts and sharp s")
            << QStringList{u"Äpfel"_qs, u"Straße"_qs, u"Ölkanne"_qs}
            << QStringList{u"Ä"_qs, u"ß"_qs, u"Ö"_qs};
        QTest::newRow("hyphen") << QStringList{u"ice-cream"_qs} << QStringList{};
        QTest::newRow("apostrophe") << QStringList{u"rock'n'roll"_qs} << QStringList{};
        QTest::newRow("full stop, digit, space") << QStringList{u"No. 5"_qs} << QStringList{};
        QTest::newRow("comma") << QStringList{u"a, b"_qs} << QStringList{};
        QTest::newRow("slash") << QStringList{u"c/o"_qs} << QStringList{u"/"_qs};
        QTest::newRow("lower case is upper-cased")
            << QStringList{u"über"_qs} << QStringList{u"Ü"_qs};
        QTest::newRow("ä and Ä are one letter")
            << QStringList{u"ä"_qs, u"Ä"_qs, u"bär"_qs} << QStringList{u"Ä"_qs};
        QTest::newRow("sharp s has no simple upper case")
            << QStringList{u"maß"_qs} << QStringList{u"ß"_qs};
        QTest::newRow("capital sharp s is the same letter as ß")
            << QStringList{u"ß"_qs, u"ẞ"_qs} << QStringList{u"ß"_qs};
        QTest::newRow("final sigma and sigma are one letter")
            << QStringList{u"ς"_qs, u"σ"_qs} << QStringList{u"Σ"_qs};
        QTest::newRow("dotless i upper-cases to I") << QStringList{u"ı"_qs} << QStringList{};
        QTest::newRow("every Cyrillic letter")
            << QStringList{u"ёлка"_qs, u"Ёж"_qs}
            << QStringList{u"Ё"_qs, u"Л"_qs, u"К"_qs, u"А"_qs, u"Ж"_qs};
        QTest::newRow("letter beyond the Basic Multilingual Plane")
            << QStringList{u"\U00010428x\U00010400"_qs} << QStringList{u"\U00010400"_qs};
        QTest::newRow("other punctuation")
            << QStringList{u"what?!"_qs, u"why?"_qs} << QStringList{u"?"_qs, u"!"_qs};
        QTest::newRow("typographic apostrophes, quotation marks and dashes")
            << QStringList{u"l’été"_qs, u"‘quoted’"_qs, u"ʼokina"_qs, u"“Ja” – „nein“"_qs,
                           u"«oui» — non"_qs}
            << QStringList{u"É"_qs};
        QTest::newRow("other quotation marks are letters to guess")
            << QStringList{u"‚ja‘ ‹oui›"_qs} << QStringList{u"‚"_qs, u"‹"_qs, u"›"_qs};
    }
    void collectsInOrderOfFirstAppearance()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        ExtraLetterCollector collector;
        for (const QString &line : std::as_const(lines))
            collector.addLine(line);
        QCOMPARE(collector.letterTexts(), expected);
        QCOMPARE(collector.letters().size(), size_t(expected.size()));
        // The loader hands over lines as UTF-8: they must come out the same.
        ExtraLetterCollector fromUtf8;
        for (const QString &line : std::as_const(lines))
            fromUtf8.addUtf8Line(line.toUtf8());
        QCOMPARE(fromUtf8.letterTexts(), expected);
    }

    void isExtraLetter_data()
    {
        QTest::addColumn<uint>("character");
        QTest::addColumn<bool>("extra");
        QTest::newRow("A") << uint(U'A') << false;
        QTest::newRow("Z") << uint(U'Z') << false;
        QTest::newRow("0") << uint(U'0') << false;
        QTest::newRow("9") << uint(U'9') << false;
        QTest::newRow("space") << uint(U' ') << false;
        QTest::newRow("apostrophe") << uint(U'\'') << false;
        QTest::newRow("comma") << uint(U',') << false;
        QTest::newRow("hyphen") << uint(U'-') << false;
        QTest::newRow("full stop") << uint(U'.') << false;
        QTest::newRow("lower-case a is not upper-cased") << uint(U'a') << true;
        QTest::newRow("slash") << uint(U'/') << true;
        QTest::newRow("at sign, before A") << uint(U'@') << true;
        QTest::newRow("bracket, after Z") << uint(U'[') << true;
        QTest::newRow("A with diaeresis") << uint(U'Ä') << true;
        QTest::newRow("non-breaking space") << uint(0xA0) << true;
        QTest::newRow("typographic apostrophe") << uint(0x2019) << false;
        QTest::newRow("modifier letter apostrophe") << uint(0x02BC) << false;
        QTest::newRow("low double quotation mark") << uint(0x201E) << false;
        QTest::newRow("guillemet") << uint(0x00BB) << false;
        QTest::newRow("em dash") << uint(0x2014) << false;
        QTest::newRow("single low quotation mark") << uint(0x201A) << true;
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
