#include "platform/text.h"

#include <QtTest>

class TestText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the program takes for a text file a player wrote; skin and exchange files from
    // anywhere else are refused before they are parsed.
    void looksLikeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("INI with CR LF and tabs")
            << QByteArray("[General]\r\nTitle=\tBlue\r\n") << true;
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF[A]\nk=\xC3\xA4\n") << true;
        QTest::newRow("Windows-1252") << QByteArray("[A]\nk=Caf\xE9 \x80\n") << true;
        QTest::newRow("old Mac line ends, page break") << QByteArray("[A]\rk=v\r\f") << true;
        QTest::newRow("DOS end-of-file mark") << QByteArray("[A]\r\nk=v\r\n\x1A") << true;
        QTest::newRow("NUL") << QByteArray("[A]\nk=v\n\0", 9) << false;
        QTest::newRow("picture header") << QByteArray("BM\x36\x10\x0E\x00", 6) << false;
        QTest::newRow("escape sequence") << QByteArray("[A]\nk=\x1B[31m\n") << false;
        QTest::newRow("DEL") << QByteArray("[A]\nk=\x7F\n") << false;
    }

    void looksLikeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(vorpex::looksLikeText(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
