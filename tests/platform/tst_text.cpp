/*
 * Checks how bytes from a file are judged to be text, decoded to a QString and encoded back. The
 * tables for decodeTextFile() fix the order of its decisions: a byte-order mark is considered
 * first, unmarked bytes are UTF-8 if they are valid as such, and the rest is Windows-1252. NULs
 * and damaged UTF-16 give a problem instead of text. The encoding found while decoding is handed
 * to encodeText(), which is how a file gets back its mark and byte order. The last test compares
 * the converters that write into a caller's buffer with the QString route.
 */
#include "platform/text.h"

#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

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
        // The bytes E9 and 80 are not valid UTF-8 here, which is no reason to refuse a file.
        QTest::newRow("Windows-1252") << QByteArray("[A]\nk=Caf\xE9 \x80\n") << true;
        QTest::newRow("old Mac line ends, page break") << QByteArray("[A]\rk=v\r\f") << true;
        QTest::newRow("DOS end-of-file mark") << QByteArray("[A]\r\nk=v\r\n\x1A") << true;
        // The length is given because a QByteArray made from a literal alone ends before the first
        // NUL, and the row would then test harmless text.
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

    void decodeTextFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("problem");
        // The encoding travels as an int, which needs no metatype for TextEncoding. A row without
        // a problem expects decoding to succeed.
        const auto row = [](const char *name, const QByteArray &bytes, const QString &text,
                            TextEncoding encoding, const QString &problem = QString()) {
            QTest::newRow(name) << bytes << text << int(encoding) << problem;
        };
        row("UTF-8", "\xC3\xA9t\xC3\xA9", u"été"_s, TextEncoding::Utf8);
        row("UTF-8 with a mark", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", u"été"_s, TextEncoding::Utf8Bom);
        row("UTF-16 LE", QByteArray("\xFF\xFE\xE9\0t\0", 6), u"ét"_s, TextEncoding::Utf16Le);
        row("UTF-16 BE", QByteArray("\xFE\xFF\0\xE9\0t", 6), u"ét"_s, TextEncoding::Utf16Be);
        // The units are D801 and DC00, low byte first: 10000 + (1 << 10) + 0 gives 10400, all in
        // hexadecimal.
        row("UTF-16 surrogate pair", QByteArray("\xFF\xFE\x01\xD8\x00\xDC", 6), u"\U00010400"_s,
            TextEncoding::Utf16Le);
        row("Latin-1", "\xE9t\xE9", u"été"_s, TextEncoding::Windows1252);
        // Windows-1252 assigns no character to byte 81. It becomes the control character U+0081,
        // so that no byte is without a decoding.
        row("Windows-1252", "\x80\x84\x93\x81", u"€„“\u0081"_s, TextEncoding::Windows1252);
        // E9 alone is an incomplete UTF-8 sequence, so the mark does not settle the encoding.
        row("a mark over bytes that are no UTF-8", "\xEF\xBB\xBF\xE9", u"é"_s,
            TextEncoding::Windows1252);
        // The literal is split because a hexadecimal escape takes in every hex digit that follows,
        // and "\xBFA" would be read as a single escape.
        row("a U+FEFF past the UTF-8 mark is text",
            "\xEF\xBB\xBF\xEF\xBB\xBF"
            "A",
            u"\uFEFFA"_s, TextEncoding::Utf8Bom);
        row("a U+FEFF past the UTF-16 mark is text",
            QByteArray("\xFF\xFE\xFF\xFE"
                       "A\0",
                       6),
            u"\uFEFFA"_s, TextEncoding::Utf16Le);
        row("empty", QByteArray(), QString(), TextEncoding::Utf8);
        row("NUL without a mark", QByteArray("a\0b", 3), QString(), TextEncoding::Utf8,
            nulBytesProblem());
        // UTF-16 is not guessed from its pattern of zero bytes. Without a mark it is reported like
        // any other data with NULs.
        row("UTF-16 without a mark", QByteArray("a\0b\0", 4), QString(), TextEncoding::Utf8,
            nulBytesProblem());
        row("NUL after a UTF-8 mark",
            QByteArray("\xEF\xBB\xBF"
                       "a\0",
                       5),
            QString(), TextEncoding::Utf8Bom, nulCharactersProblem());
        // Three bytes follow the mark, which is one unit and a half.
        row("UTF-16 of an odd length",
            QByteArray("\xFF\xFE"
                       "a\0b",
                       5),
            QString(), TextEncoding::Utf16Le, damagedUtf16Problem());
        row("UTF-16 lone low surrogate", QByteArray("\xFE\xFF\xDC\x00", 4), QString(),
            TextEncoding::Utf16Be, damagedUtf16Problem());
        // A NUL in UTF-16 counts as damage, while after a UTF-8 mark it has a problem text of its
        // own.
        row("UTF-16 NUL", QByteArray("\xFF\xFE\0\0", 4), QString(), TextEncoding::Utf16Le,
            damagedUtf16Problem());
    }
    void decodeTextFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        QFETCH(QString, problem);
        const DecodedText decoded = vorpex::decodeTextFile(bytes);
        QCOMPARE(decoded.problem, problem);
        QCOMPARE(int(decoded.encoding), encoding);
        // Rows with a problem give an empty text just to fill the column, so it is not compared.
        if (problem.isEmpty())
            QCOMPARE(decoded.text, text);
    }

    // What was read is written back byte for byte.
    void encodeTextRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << QByteArray("a\xC3\xA9\r\n");
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBF"
                                                         "a\xC3\xA9\n");
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE\xE9\0\x01\xD8\x00\xDC\r\0\n\0", 12);
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0\xE9\xD8\x01\xDC\x00\0\n", 10);
        QByteArray all1252;
        // Starts at 1, since a NUL would be refused. In rising order byte 80 follows 7F, which is
        // invalid UTF-8, so the 255 bytes are taken for Windows-1252.
        for (int b = 1; b < 256; ++b)
            all1252 += char(b);
        QTest::newRow("every byte of Windows-1252") << all1252;
    }
    void encodeTextRoundTrips()
    {
        QFETCH(QByteArray, bytes);
        const DecodedText decoded = vorpex::decodeTextFile(bytes);
        QVERIFY(decoded.isText());
        // encodeText() returns an optional, so a refusal to encode fails here too.
        QCOMPARE(vorpex::encodeText(decoded.text, decoded.encoding), std::optional(bytes));
    }

    // U+0080 cannot be written because byte 80 means the euro sign, whereas U+0081 does have its
    // byte, as the round trip above shows.
    void windows1252HoldsFew()
    {
        QVERIFY(!vorpex::encodeText(u"Łódź"_s, TextEncoding::Windows1252));
        QVERIFY(!vorpex::encodeText(u"\u0080"_s, TextEncoding::Windows1252));
    }

    void conversionsToUtf8()
    {
        QByteArray all1252;
        for (int b = 1; b < 256; ++b)
            all1252 += char(b);
        // Three bytes for each input byte is the worst case, reached by the euro sign: byte 80
        // becomes E2 82 AC. The returned length then cuts off the unused rest.
        QByteArray out(3 * all1252.size(), '\0');
        out.truncate(vorpex::windows1252ToUtf8(all1252, out.data()));
        QCOMPARE(out, vorpex::decodeWindows1252(all1252).toUtf8());

        const QString text = u"a\u00E9\u20AC\U00010400z"_s;
        // Three bytes per UTF-16 unit are enough, as a surrogate pair has two units and needs four
        // bytes. This text has 6 units, so 18 bytes are reserved and 1 + 2 + 3 + 4 + 1 = 11 are
        // used.
        QByteArray utf8(3 * text.size(), '\0');
        utf8.truncate(vorpex::utf16ToUtf8(text, utf8.data()));
        QCOMPARE(utf8, text.toUtf8());

        std::u32string read;
        for (Utf8Reader reader(utf8); !reader.atEnd();)
            read.push_back(reader.next());
        QCOMPARE(read, toCodePoints(text));
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
