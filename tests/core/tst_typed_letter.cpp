/*
 * Tells which letter, if any, a key press stands for. Each row pairs the text of a key event with
 * its key code and gives the expected code point, where 0 means no letter. The text is used when
 * it holds one printable character; the key code steps in when the text is empty or a control
 * character.
 */
#include "core/typed_letter.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

class TestTypedLetter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedLetter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("letter");
        QTest::newRow("a letter as typed") << u"e"_s << int(Qt::Key_E) << uint(U'e');
        QTest::newRow("an extra letter") << u"ß"_s << int(Qt::Key_ssharp) << uint(U'ß');
        // This letter takes two UTF-16 units, so the text has length 2 but counts as one
        // character, unlike "ab" below.
        QTest::newRow("a letter past the BMP") << u"\U0001D49C"_s << 0 << 0x1D49Cu;
        QTest::newRow("Alt gives no text: the key") << QString() << int(Qt::Key_K) << uint(U'K');
        QTest::newRow("Alt with a control character") << u"\x0B"_s << int(Qt::Key_K) << uint(U'K');
        QTest::newRow("a Latin-1 key") << QString() << int(Qt::Key_Adiaeresis) << uint(U'Ä');
        // The key code here is the code point itself: 0x0416 goes in and comes out.
        QTest::newRow("Alt with a Cyrillic key") << QString() << 0x0416 << 0x0416u; // Ж
        QTest::newRow("Alt with a Greek key") << QString() << 0x03A3 << 0x03A3u;    // Σ
        // Both signs sit among the accented letters of Latin-1, at 0xD7 and 0xF7, so a plain range
        // check would let them through.
        QTest::newRow("the multiplication sign is no letter")
            << QString() << int(Qt::Key_multiply) << 0u;
        QTest::newRow("the division sign is no letter") << QString() << int(Qt::Key_division) << 0u;
        QTest::newRow("Enter") << u"\r"_s << int(Qt::Key_Return) << 0u;
        QTest::newRow("a key of no letter") << QString() << int(Qt::Key_F1) << 0u;
        QTest::newRow("two characters at once") << u"ab"_s << int(Qt::Key_A) << 0u;
        QTest::newRow("a digit counts as typed") << u"7"_s << int(Qt::Key_7) << uint(U'7');
    }
    void typedLetter()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(uint, letter);
        // The qualified name is needed because the test method of the same name hides the
        // function.
        QCOMPARE(uint(vorpex::typedLetter(text, key)), letter);
    }
};

QTEST_GUILESS_MAIN(TestTypedLetter)
#include "tst_typed_letter.moc"
