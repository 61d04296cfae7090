/*
 * Pins down how ProfileFile reads and writes INI-style profile files: name matching, number and
 * encoding rules, the exact bytes a write leaves behind, and what happens when a file cannot be
 * read or written. Tests put bytes at ini(), call a ProfileFile on that path, and compare either
 * the values returned or the raw bytes on disk. Reads are expected to fall back on the caller's
 * default, while writes that cannot be done must throw and leave what was there. Objects from
 * readOnce() and fromBytes() are checked separately, since they answer from kept content and not
 * from the disk.
 */
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/profile_file.h"
#include "support/test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using vorpex::ProfileFile;

class TestProfileFile : public QObject
{
    Q_OBJECT

private:
    vorpex::test::ProgramFolder *m_folder = nullptr;
    QString ini() const { return m_folder->file(QStringLiteral("test.ini")); }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no row
    // sees a file left by the one before, and ini() names nothing until a test creates it.
    void init() { m_folder = new vorpex::test::ProgramFolder; }
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    // Each row gives the file's bytes, the section and key to ask for, and the value expected.
    // readString() passes "dflt" as the default, so a row expecting "dflt" means that nothing was
    // found.
    void readString_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QByteArray basic = "[General]\r\nLanguage File=german.lng\r\n";
        QTest::newRow("plain") << basic << "General"
                               << "Language File"
                               << "german.lng";
        QTest::newRow("section case ignored") << basic << "GENERAL"
                                              << "Language File"
                                              << "german.lng";
        QTest::newRow("key case ignored") << basic << "General"
                                          << "language file"
                                          << "german.lng";
        QTest::newRow("missing key gives default") << basic << "General"
                                                   << "Other"
                                                   << "dflt";
        QTest::newRow("missing section gives default") << basic << "Options"
                                                       << "Language File"
                                                       << "dflt";
        // Only the outer blanks go: "  v w  " is read as "v w", with the inner blank kept.
        QTest::newRow("blanks around key and value") << QByteArray("[A]\n  k  =  v w  \n") << "A"
                                                     << "k"
                                                     << "v w";
        QTest::newRow("LF only") << QByteArray("[A]\nk=1\n[B]\nk=2\n") << "B"
                                 << "k"
                                 << "2";
        // The mark's three bytes must be dropped before parsing, or the first line would not begin
        // with '[' and [A] would be lost.
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF[A]\r\nk=x\r\n") << "A"
                                               << "k"
                                               << "x";
        // The bad line must neither end the section nor be taken for a key with an empty value; k
        // after it is still found.
        QTest::newRow("line without equals is skipped") << QByteArray("[A]\nnonsense\nk=x\n") << "A"
                                                        << "k"
                                                        << "x";
        QTest::newRow("lines before first section ignored")
            << QByteArray("k=outside\n[A]\nk=inside\n") << "A"
            << "k"
            << "inside";
        QTest::newRow("last line without line end") << QByteArray("[A]\nk=end") << "A"
                                                    << "k"
                                                    << "end";
        QTest::newRow("comment line is no key") << QByteArray("[A]\n;k=no\nk=yes\n") << "A"
                                                << "k"
                                                << "yes";
        QTest::newRow("first of duplicate keys") << QByteArray("[A]\nk=1\nk=2\n") << "A"
                                                 << "k"
                                                 << "1";
        // The first [A] has no k, so the search may not stop at its end but has to go on into the
        // second [A].
        QTest::newRow("duplicate section read through") << QByteArray("[A]\nx=1\n[A]\nk=2\n") << "A"
                                                        << "k"
                                                        << "2";
        // A key with nothing after the equals sign is present, so the answer is an empty string
        // and not "dflt".
        QTest::newRow("empty value") << QByteArray("[A]\nk=\n") << "A"
                                     << "k"
                                     << "";
        QTest::newRow("quotes removed") << QByteArray("[A]\nk=\"a b\"\n") << "A"
                                        << "k"
                                        << "a b";
        // A lone 0xDF followed by 'e' is not valid UTF-8, so the bytes are taken as Windows-1252,
        // where 0xDF is ß. The literal is split there because a hex escape takes in all hex digits
        // that follow, and 'e' is one.
        QTest::newRow("Windows-1252 text") << QByteArray("[A]\nk=Schlie\xDF"
                                                         "en\n")
                                           << "A"
                                           << "k" << QStringLiteral(u"Schließen");
        // The same word with ß as the two bytes C3 9F, which form valid UTF-8 and so must not be
        // read as two Windows-1252 characters.
        QTest::newRow("UTF-8 text") << QByteArray("[A]\nk=Schlie\xC3\x9F"
                                                  "en\n")
                                    << "A"
                                    << "k" << QStringLiteral(u"Schließen");
        // Ü in the file has to match ü in the question, so folding only A to Z would not be enough
        // for section names.
        QTest::newRow("non-ASCII section case ignored") << QByteArray("[A]\nk=1\n[\xC3\x9C"
                                                                      "ber]\nk=2\n")
                                                        << QStringLiteral(u"über") << "k"
                                                        << "2";
        // Here the key itself holds ß, and only the letters around it differ in case. The plain
        // key x stands before it, so a section that begins with ASCII names must still be searched
        // for others.
        QTest::newRow("non-ASCII key among plain ones") << QByteArray("[A]\nx=1\nSTRA\xC3\x9F"
                                                                      "E=2\n")
                                                        << "a" << QStringLiteral(u"straße") << "2";
        // U+212A is the Kelvin sign, whose case folding is the letter k. A shortcut that compares
        // ASCII keys byte by byte would miss this match.
        QTest::newRow("plain key asked in another script")
            << QByteArray("[A]\nk=1\n") << "A" << QStringLiteral(u"\u212A") << "1";
        // Section "a\x01b" with key "c" and section "a" with key "b\x01c" give the same text if
        // the two names are joined with \x01. A lookup built on such a joined name would return
        // "wrong".
        QTest::newRow("names with control characters stay apart")
            << QByteArray("[a\x01"
                          "b]\nc=wrong\n[a]\nb\x01"
                          "c=right\n")
            << "a" << QStringLiteral(u"b\u0001c") << "right";
        // [A] and [a] are one section for a lookup, even with [B] in between, and the earliest k
        // in the file wins over the later K.
        QTest::newRow("first of duplicate keys across sections")
            << QByteArray("[A]\nk=1\n[B]\nk=2\n[a]\nK=3\n") << "A"
            << "k"
            << "1";
        // The length is passed because the text is full of NUL bytes, at which the array would
        // otherwise end: 2 bytes of mark and 8 characters of 2 bytes make 18.
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE[\0A\0]\0\n\0k\0=\0\xD6\0l\0", 18) << "A"
                                   << "k" << QStringLiteral(u"Öl");
    }
    void readString()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        m_folder->write(QStringLiteral("test.ini"), content);
        QCOMPARE(ProfileFile(ini()).readString(section, key, QStringLiteral("dflt")), expected);
        // A reading kept for many reads finds the same.
        QCOMPARE(ProfileFile::readOnce(ini()).readString(section, key, QStringLiteral("dflt")),
                 expected);
    }

    // A missing file is no error for a reader: strings and integers give the caller's default and
    // the section list is empty. The last check makes sure that reading leaves no empty file
    // behind.
    void missingFileReadsAsEmptyAndIsNotCreated()
    {
        ProfileFile f(ini());
        QCOMPARE(f.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QCOMPARE(f.readInteger(QStringLiteral("A"), QStringLiteral("k"), 7), 7);
        QVERIFY(f.readSections().isEmpty());
        QVERIFY(!QFileInfo::exists(ini()));
    }

    void longValueIsCutTo1023Characters()
    {
        // 1100 characters are stored and 1023 come back. The rest is dropped without an error, and
        // the default is not used.
        const QByteArray value(1100, 'x');
        m_folder->write(QStringLiteral("test.ini"), "[A]\nk=" + value + "\n");
        QCOMPARE(ProfileFile(ini()).readString(QStringLiteral("A"), QStringLiteral("k"), {}),
                 QString(1023, u'x'));
    }

    void megabyteLineIsHarmless()
    {
        // The line before k is 1 MiB long. It must be passed over as one line, since a reader that
        // cut it into pieces could lose its place before k.
        QByteArray big(1 << 20, 'y');
        m_folder->write(QStringLiteral("test.ini"), "[A]\nbig=" + big + "\nk=small\n");
        QCOMPARE(ProfileFile(ini()).readString(QStringLiteral("A"), QStringLiteral("k"), {}),
                 QStringLiteral("small"));
    }

    // readInteger() asks with a default of 99, so rows expecting 99 are texts that do not count as
    // a number at all. There is no partial reading: "12ab" gives 99, not 12.
    void readInteger_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << "42" << 42;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("hexadecimal") << "0x1F" << 31;
        QTest::newRow("hexadecimal upper X") << "0X0F" << 15;
        QTest::newRow("bare 0x is no number") << "0x" << 99;
        // Hexadecimal may fill all 32 bits and is then taken as a signed value: FFFFFFFF has each
        // bit set, which is -1. The nine digits of the next row need 33 bits and are refused.
        QTest::newRow("hex that wraps") << "0xFFFFFFFF" << -1;
        QTest::newRow("hex too long") << "0x1FFFFFFFF" << 99;
        QTest::newRow("bad hex digits") << "0xZZ" << 99;
        QTest::newRow("digits and letters") << "12ab" << 99;
        QTest::newRow("empty") << "" << 99;
        // 4294967296 is 2 to the power of 32. Cut to 32 bits it would be 0, so 99 shows that an
        // overflow is refused and not wrapped.
        QTest::newRow("beyond 32 bits") << "4294967296" << 99;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("garbage") << "\x01\x02" << 99;
    }
    void readInteger()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        m_folder->write(QStringLiteral("test.ini"), "[A]\nk=" + stored.toUtf8() + "\n");
        QCOMPARE(ProfileFile(ini()).readInteger(QStringLiteral("A"), QStringLiteral("k"), 99),
                 expected);
    }

    void booleans()
    {
        m_folder->write(QStringLiteral("test.ini"), "[A]\nyes=1\nno=0\nodd=7\nbad=x\n");
        ProfileFile f(ini());
        // Where a value is stored as a number, the default is mostly its opposite, so the answer
        // cannot come from the default by accident. Any number but 0 counts as true.
        QVERIFY(f.readBool(QStringLiteral("A"), QStringLiteral("yes"), false));
        QVERIFY(!f.readBool(QStringLiteral("A"), QStringLiteral("no"), true));
        QVERIFY(f.readBool(QStringLiteral("A"), QStringLiteral("odd"), false));
        // "x" is no number, so the default decides here just as it does for a missing key.
        QVERIFY(f.readBool(QStringLiteral("A"), QStringLiteral("bad"), true));
        QVERIFY(!f.readBool(QStringLiteral("A"), QStringLiteral("missing"), false));
        f.writeBool(QStringLiteral("A"), QStringLiteral("w"), true);
        f.writeBool(QStringLiteral("A"), QStringLiteral("v"), false);
        QCOMPARE(f.readString(QStringLiteral("A"), QStringLiteral("w"), {}), QStringLiteral("1"));
        QCOMPARE(f.readString(QStringLiteral("A"), QStringLiteral("v"), {}), QStringLiteral("0"));
    }

    void writeCreatesFileAndAppendsSection()
    {
        ProfileFile f(ini());
        f.writeString(QStringLiteral("General"), QStringLiteral("Default Graphic"),
                      QStringLiteral("Graphic 1"));
        // The second write appends to the file made by the first. A new section is set off by a
        // blank line, and a file made from nothing gets CR LF line ends.
        f.writeInteger(QStringLiteral("Options"), QStringLiteral("iMinWordLen"), 3);
        QCOMPARE(m_folder->read(QStringLiteral("test.ini")),
                 QByteArray("[General]\r\nDefault Graphic=Graphic 1\r\n\r\n"
                            "[Options]\r\niMinWordLen=3\r\n"));
    }

    // A write touches only its own line, so a hand-edited file keeps its shape.
    void writeKeepsEverythingElse()
    {
        const QByteArray before = "; my settings\n[General]\nLanguage File=german.lng\n\n"
                                  "[Options]\n# keep me\niMinWordLen=4\nfoo = bar\n\n[Z]\nz=1";
        m_folder->write(QStringLiteral("test.ini"), before);
        ProfileFile f(ini());
        // The names are given in other cases than the file's. The existing line must be found and
        // only its value changed, so the file still says iMinWordLen afterwards and gets no second
        // key.
        f.writeString(QStringLiteral("options"), QStringLiteral("IMINWORDLEN"),
                      QStringLiteral("6"));
        // A new key goes after the last line of its section that is not blank, so the blank line
        // before the next header stays where it separates the two. Here New lands after "foo =
        // bar", and Wordlist after "Language File".
        f.writeString(QStringLiteral("Options"), QStringLiteral("New"), QStringLiteral("n"));
        f.writeString(QStringLiteral("General"), QStringLiteral("Wordlist"),
                      QStringLiteral("/x/y.lst"));
        // The last line had no line end before, and a rewrite gives it one: "z=1" becomes "z=1\n".
        QCOMPARE(m_folder->read(QStringLiteral("test.ini")),
                 QByteArray("; my settings\n[General]\nLanguage File=german.lng\n"
                            "Wordlist=/x/y.lst\n\n[Options]\n# keep me\niMinWordLen=6\n"
                            "foo = bar\nNew=n\n\n[Z]\nz=1\n"));
    }

    void writtenLineBreaksCannotAddLines()
    {
        ProfileFile f(ini());
        // Written as it stands, this value would open a section [B] with a key of its own. It has
        // to stay within the one line of k.
        f.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("x\r\n[B]\nb=1"));
        QVERIFY(!f.sectionExists(QStringLiteral("B")));
        QCOMPARE(f.readSections(), QStringList{QStringLiteral("A")});
    }

    // Found by fuzzing: a name with a NUL in it cannot be written as it is; the written key
    // has a blank there. (A file with a NUL in it is no text, and is never read or written.)
    void keyWithNulIsWrittenWithABlank()
    {
        m_folder->write(QStringLiteral("test.ini"), QByteArray("[A]\nk=2\n"));
        ProfileFile f(ini());
        // The key is k, the character 03, a NUL and 2. The NUL is added as a QChar on its own, and
        // the name read back below has a blank in its place.
        const QString key = QStringLiteral("k\x03") + QChar(u'\0') + u'2';
        f.writeString(QStringLiteral("A"), key, QStringLiteral("v"));
        QCOMPARE(f.readString(QStringLiteral("A"), QStringLiteral("k\x03 2"), {}),
                 QStringLiteral("v"));
        // The older key k must keep its value, so the odd name may not be cut short and taken for
        // k.
        QCOMPARE(f.readString(QStringLiteral("A"), QStringLiteral("k"), {}), QStringLiteral("2"));
    }

    // A rewrite keeps the encoding and the line ends the file was read in, so the editor that
    // saved it reads it again; bytes that are no text are neither read nor ever rewritten.
    void everyCommonEncodingRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after"); // empty: refused
        QTest::addColumn<QString>("name");     // the value of [A] "name" as read

        // Encodes each QChar as two bytes, with the high byte first for big endian: 'A', 0x0041,
        // becomes 00 41, or 41 00 for little endian. The mark 0xFEFF goes through the same step,
        // which gives FE FF or FF FE. Without it the bytes carry no sign of their order.
        const auto utf16 = [](const QString &text, bool bigEndian, bool mark = true) {
            QByteArray bytes;
            const auto put = [&](char16_t c) {
                bytes += char(bigEndian ? c >> 8 : c & 0xFF);
                bytes += char(bigEndian ? c & 0xFF : c >> 8);
            };
            if (mark)
                put(0xFEFF);
            for (const QChar c : text)
                put(c.unicode());
            return bytes;
        };
        // The before and after texts differ only in the value of k, so any other difference in the
        // bytes is a fault of the rewrite. The name holds ß and €, which take two and three bytes
        // in UTF-8.
        const QString crlfBefore = u"[A]\r\nk=1\r\nname=Straße €\r\n"_qs;
        const QString crlfAfter = u"[A]\r\nk=2\r\nname=Straße €\r\n"_qs;
        const QString lfBefore = u"[A]\nk=1\nname=Straße €\n"_qs;
        const QString lfAfter = u"[A]\nk=2\nname=Straße €\n"_qs;
        QTest::newRow("UTF-8") << crlfBefore.toUtf8() << crlfAfter.toUtf8() << u"Straße €"_qs;
        QTest::newRow("UTF-8 with a mark")
            << QByteArray("\xEF\xBB\xBF" + lfBefore.toUtf8())
            << QByteArray("\xEF\xBB\xBF" + lfAfter.toUtf8()) << u"Straße €"_qs;
        QTest::newRow("UTF-16 LE with a mark, CR LF")
            << utf16(crlfBefore, false) << utf16(crlfAfter, false) << u"Straße €"_qs;
        QTest::newRow("UTF-16 BE with a mark, LF")
            << utf16(lfBefore, true) << utf16(lfAfter, true) << u"Straße €"_qs;
        QTest::newRow("Latin-1") << QByteArray("[A]\r\nk=1\r\nname=Stra\xDF"
                                               "e \xE9t\xE9\r\n")
                                 << QByteArray("[A]\r\nk=2\r\nname=Stra\xDF"
                                               "e \xE9t\xE9\r\n")
                                 << u"Straße été"_qs;
        // 0x84, 0x93 and 0x80 are „ “ and € in Windows-1252 but control characters in Latin-1, so
        // this row tells the two encodings apart, which the row above cannot.
        QTest::newRow("Windows-1252") << QByteArray("[A]\nk=1\nname=\x84Stra\xDF"
                                                    "e\x93 \x80\n")
                                      << QByteArray("[A]\nk=2\nname=\x84Stra\xDF"
                                                    "e\x93 \x80\n")
                                      << u"„Straße“ €"_qs;
        // Without a mark each ASCII character leaves a zero byte in what looks like 8-bit text, so
        // the file is refused and not guessed at.
        QTest::newRow("UTF-16 without a mark")
            << utf16(crlfBefore, false, false) << QByteArray() << QString();
        QTest::newRow("NUL in 8-bit text")
            << QByteArray("[A]\nk=1\nname=a\0b\n", 18) << QByteArray() << QString();
        // The bytes 00 D8 are the unit D800 in little endian, the first half of a surrogate pair.
        // Nothing follows it, so the text cannot be decoded without loss and the whole file is
        // refused.
        QTest::newRow("UTF-16 with a lone surrogate")
            << QByteArray(utf16(crlfBefore, false) + QByteArray("\x00\xD8", 2)) << QByteArray()
            << QString();
        // One byte more than a whole number of two-byte units: dropping it on a rewrite would
        // change the file, so this too is refused.
        QTest::newRow("UTF-16 with an odd number of bytes")
            << QByteArray(utf16(crlfBefore, true) + 'x') << QByteArray() << QString();
    }
    void everyCommonEncodingRoundTrips()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, name);
        m_folder->write(QStringLiteral("test.ini"), before);
        vorpex::test::RecordedErrors errors;
        ProfileFile f(ini());
        const QString read = f.readString(QStringLiteral("A"), QStringLiteral("name"), {});
        // A refused file reads as if it had no such key and reports one error. The write has to
        // fail with a message, and the bytes on disk must be the same afterwards.
        if (after.isEmpty()) {
            QCOMPARE(read, QString());
            QCOMPARE(errors.messages().size(), 1);
            QVERIFY(!vorpex::test::errorMessageOf([&] {
                         f.writeString(QStringLiteral("A"), QStringLiteral("k"),
                                       QStringLiteral("2"));
                     }).isEmpty());
            QCOMPARE(m_folder->read(QStringLiteral("test.ini")), before);
            return;
        }
        QCOMPARE(read, name);
        // Writes k=2 over k=1, after which the whole file is compared, so the mark, the byte
        // order, the line ends and the untouched name are all checked at once.
        f.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
        QCOMPARE(m_folder->read(QStringLiteral("test.ini")), after);
        QVERIFY(errors.messages().isEmpty());
    }

    // Windows-1252 holds few characters; a value it cannot hold turns the file into UTF-8,
    // which holds all it held before as well.
    void windows1252FileTakesAValueItCannotHoldAsUtf8()
    {
        m_folder->write(QStringLiteral("test.ini"), "[A]\r\nname=Stra\xDF"
                                                    "e\r\n");
        ProfileFile f(ini());
        // Ł and ź have no place in Windows-1252. The whole file has to change with the new value,
        // because one file cannot mix encodings: the ß stored as DF becomes C3 9F, and the name
        // still reads the same.
        f.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral(u"Łódź"));
        QCOMPARE(m_folder->read(QStringLiteral("test.ini")),
                 QStringLiteral(u"[A]\r\nname=Straße\r\nk=Łódź\r\n").toUtf8());
        QCOMPARE(f.readString(QStringLiteral("A"), QStringLiteral("name"), {}), u"Straße"_qs);
    }

    void writeKeepsByteOrderMarkAndEncodesUtf8()
    {
        m_folder->write(QStringLiteral("test.ini"), "\xEF\xBB\xBF[A]\r\nk=1\r\n");
        ProfileFile f(ini());
        // The file has a mark and only ASCII after it. The mark must come out once, at the front,
        // and Ö as C3 96.
        f.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral(u"Öl"));
        QCOMPARE(m_folder->read(QStringLiteral("test.ini")),
                 QByteArray("\xEF\xBB\xBF[A]\r\nk=\xC3\x96l\r\n"));
    }

    void listsSectionsInFileOrder()
    {
        // Sections with no keys are listed as well: both [General] and [Graphic 2] are empty here.
        m_folder->write(QStringLiteral("test.ini"), "[General]\n[Graphic 1]\nx=1\n[Graphic 2]\n");
        QCOMPARE(ProfileFile(ini()).readSections(),
                 (QStringList{QStringLiteral("General"), QStringLiteral("Graphic 1"),
                              QStringLiteral("Graphic 2")}));
    }

    void sectionListStopsAtTheBufferSize()
    {
        // 100 names of 99 characters take 100 bytes each with their NUL: 81 fit in 8191.
        QByteArray content;
        // rightJustified() pads with 's' on the left, so each name is 99 characters long and ends
        // in its number. 81 names take 8100 bytes and 82 would take 8200, more than 8191, so
        // number 80 is the last one listed. A name is left out whole, not cut.
        for (int i = 0; i < 100; ++i)
            content += '[' + QByteArray::number(i).rightJustified(99, 's') + "]\n";
        m_folder->write(QStringLiteral("test.ini"), content);
        const QStringList names = ProfileFile(ini()).readSections();
        QCOMPARE(names.size(), 81);
        QCOMPARE(names.last(), QString::number(80).rightJustified(99, u's'));
    }

    void eraseSectionRemovesItsKeys()
    {
        m_folder->write(QStringLiteral("test.ini"),
                        "[A]\na=1\n\n[Graphic 2]\nName=x\nFilename=y\n\n[C]\nc=3\n");
        ProfileFile f(ini());
        // The section is found without regard to case and goes with its header, its keys and the
        // blank line after it, so a single blank line is left between [A] and [C].
        f.eraseSection(QStringLiteral("graphic 2"));
        QCOMPARE(f.readString(QStringLiteral("Graphic 2"), QStringLiteral("Name"), {}), QString());
        QCOMPARE(m_folder->read(QStringLiteral("test.ini")), QByteArray("[A]\na=1\n\n[C]\nc=3\n"));
    }

    void refusedWriteThrowsNamingTheFileAndKeepsTheOld()
    {
        m_folder->write(QStringLiteral("ro/test.ini"), "[A]\nk=old\n");
        const QString folder = m_folder->file(QStringLiteral("ro"));
        // The file's own permissions are left alone; only the folder loses its write permission.
        // The refusal therefore relies on the write having to create or replace an entry in that
        // folder, not on opening the old file.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        ProfileFile f(folder + QStringLiteral("/test.ini"));
        bool thrown = false;
        try {
            f.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
        } catch (const vorpex::Error &e) {
            thrown = true;
            QVERIFY2(e.message().contains(QStringLiteral("test.ini")), qPrintable(e.message()));
        }
        // Entries cannot be removed from a folder without write permission, so it is given back
        // before the checks that may leave the test early.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        // Permission bits do not hold root back, so a write that went through as root says nothing
        // about the code, and the test is skipped instead of failed.
        if (!thrown && QFile::exists(folder + QStringLiteral("/test.ini")) && ::geteuid() == 0)
            QSKIP("running as root: folder permissions do not refuse the write");
        QVERIFY(thrown);
        QCOMPARE(f.readString(QStringLiteral("A"), QStringLiteral("k"), {}), QStringLiteral("old"));
    }

    void writeIntoMissingFolderThrows()
    {
        // A write creates a missing file but not the folders above it; those must exist, or the
        // caller gets a vorpex::Error.
        ProfileFile f(m_folder->file(QStringLiteral("no/such/folder/test.ini")));
        QVERIFY_THROWS_EXCEPTION(
            vorpex::Error,
            f.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    }

    void folderInsteadOfFile()
    {
        // Makes a folder with the name of the profile file. A read treats it like a missing file
        // and gives the default, while a write must throw.
        QDir().mkpath(ini());
        ProfileFile f(ini());
        QCOMPARE(f.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QVERIFY_THROWS_EXCEPTION(
            vorpex::Error,
            f.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v")));
    }

    void loneCarriageReturnsEndLines()
    {
        // A CR with no LF after it ends a line by itself, so the two in a row make a blank line.
        // If only LF counted, the whole text would be one line and no key would be found.
        m_folder->write(QStringLiteral("test.ini"), "[General]\rLanguage File=german.lng\r\r"
                                                    "[Options]\riMinWordLen=4\r");
        ProfileFile f(ini());
        QCOMPARE(f.readString(QStringLiteral("General"), QStringLiteral("Language File"), {}),
                 QStringLiteral("german.lng"));
        QCOMPARE(f.readInteger(QStringLiteral("Options"), QStringLiteral("iMinWordLen"), 3), 4);
        QCOMPARE(f.readSections(),
                 (QStringList{QStringLiteral("General"), QStringLiteral("Options")}));
    }

    void rewriteKeepsTheFilesLineEnds_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("lone CR") << QByteArray("\r");
    }
    void rewriteKeepsTheFilesLineEnds()
    {
        QFETCH(QByteArray, lineEnd);
        // Builds both the file and the expected bytes with the line end of the current row, so one
        // list of lines serves all three kinds.
        const auto lines = [&](std::initializer_list<const char *> list) {
            QByteArray bytes;
            for (const char *line : list)
                bytes += QByteArray(line) + lineEnd;
            return bytes;
        };
        m_folder->write(QStringLiteral("test.ini"),
                        lines({"[General]", "a=1", "", "[Options]", "b=2"}));
        ProfileFile f(ini());
        f.writeString(QStringLiteral("General"), QStringLiteral("a"), QStringLiteral("3"));
        // The section is new, so its blank line, header and key have no older line to copy from.
        // They must still take the line end used in the rest of the file.
        f.writeString(QStringLiteral("New"), QStringLiteral("c"), QStringLiteral("4"));
        QCOMPARE(m_folder->read(QStringLiteral("test.ini")),
                 lines({"[General]", "a=3", "", "[Options]", "b=2", "", "[New]", "c=4"}));
    }

    // A file the program cannot read must never be replaced by one made from nothing.
    void fileThatCannotBeReadIsNeverRewritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("larger than any profile file") << "large";
        QTest::newRow("folder") << "folder";
    }
    void fileThatCannotBeReadIsNeverRewritten()
    {
        QFETCH(QString, kind);
        const QByteArray name = QFile::encodeName(ini());
        QByteArray large;
        if (kind == u"pipe") {
            // An ordinary open of a pipe for reading waits until someone opens it for writing, and
            // nobody does here. A reader that did not look at the kind of file first could hang.
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        } else if (kind == u"large") {
            // The readable lines come first and the filling alone reaches the limit, so the file
            // is 37 bytes too long. The reads below must still give "d": a file over the limit is
            // not read in part.
            large = "[General]\r\nLanguage File=german.lng\r\n" +
                    QByteArray(int(vorpex::kMaxProfileFileBytes), ';');
            m_folder->write(QStringLiteral("test.ini"), large);
        } else {
            QVERIFY(QDir().mkdir(ini()));
        }
        vorpex::test::RecordedErrors errors;
        ProfileFile f(ini());
        // Reads go on as for a missing file, and say once why.
        QCOMPARE(f.readString(QStringLiteral("General"), QStringLiteral("Language File"),
                              QStringLiteral("d")),
                 QStringLiteral("d"));
        QCOMPARE(f.readString(QStringLiteral("General"), QStringLiteral("Other"), {}), QString());
        // Two reads have failed by now but only one message is recorded, so one object does not
        // repeat its report with each key asked for.
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY2(errors.messages().first().startsWith(u"Cannot read \"" + ini() + u'"'),
                 qPrintable(errors.messages().first()));

        const QString message = vorpex::test::errorMessageOf([&] {
            f.writeString(QStringLiteral("General"), QStringLiteral("Language File"),
                          QStringLiteral("english.lng"));
        });
        QVERIFY2(message.startsWith(u"Cannot write \"" + ini() + u'"'), qPrintable(message));
        // Erasing has to read the old content first, just as writing a key does, so it must be
        // refused in the same way.
        QVERIFY(!vorpex::test::errorMessageOf([&] {
                     f.eraseSection(QStringLiteral("General"));
                 }).isEmpty());
        // Looks at what now stands at the path: the pipe and the folder must not have been
        // replaced by an ordinary file, and the large file must hold the same bytes.
        const QFileInfo info(ini());
        if (kind == u"pipe")
            QVERIFY(info.exists() && !info.isFile() && !info.isDir());
        else if (kind == u"large")
            QCOMPARE(m_folder->read(QStringLiteral("test.ini")), large);
        else
            QVERIFY(info.isDir());
    }

    // Each read of an ordinary object goes to the file; an object made to read once answers
    // from its one reading, until a write through it sends it back to the file.
    void readOnceAnswersFromItsFirstReading()
    {
        m_folder->write(QStringLiteral("test.ini"), "[A]\nk=old\n[B]\nb=1\n");
        const ProfileFile fresh(ini());
        ProfileFile once = ProfileFile::readOnce(ini());
        // Changes the file behind both objects: k gets a new value and [B] goes. The ordinary
        // object has to see this, while the other must still list [B] with its key.
        m_folder->write(QStringLiteral("test.ini"), "[A]\nk=new\n");

        const auto read = [](const ProfileFile &f) {
            return f.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d"));
        };
        QCOMPARE(read(fresh), QStringLiteral("new"));
        QCOMPARE(read(once), QStringLiteral("old"));
        QCOMPARE(once.readSections(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(once.sectionExists(QStringLiteral("B")));
        QCOMPARE(once.readKeys(QStringLiteral("B")), QStringList{QStringLiteral("b")});

        // The write has to start from the file as it is now, not from the kept reading, or it
        // would bring back k=old and [B] and undo the change made on disk in between.
        once.writeString(QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("3"));
        QCOMPARE(read(once), QStringLiteral("new"));
        QCOMPARE(once.readInteger(QStringLiteral("C"), QStringLiteral("c"), 0), 3);
        QVERIFY(!once.sectionExists(QStringLiteral("B")));
    }

    void readOnceOfAMissingFileReadsAsEmpty()
    {
        // That the file was missing is kept too: one that appears after readOnce() stays unseen,
        // and the default is returned.
        const ProfileFile once = ProfileFile::readOnce(ini());
        m_folder->write(QStringLiteral("test.ini"), "[A]\nk=late\n");
        QCOMPARE(once.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    // Bytes checked by the caller are the ones read, decoded as a file's would be.
    void fromBytesReadsTheGivenBytes()
    {
        m_folder->write(QStringLiteral("test.ini"), "[A]\nk=on disk\n");
        const ProfileFile given =
            ProfileFile::fromBytes(ini(), "\xEF\xBB\xBF[A]\r\nk=given\r\n[B]\r\nb=Caf\xC3\xA9\r\n");
        QCOMPARE(given.readString(QStringLiteral("A"), QStringLiteral("k"), {}),
                 QStringLiteral("given"));
        QCOMPARE(given.readString(QStringLiteral("B"), QStringLiteral("b"), {}),
                 QStringLiteral("Caf\u00e9"));
        QCOMPARE(given.readSections(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // No mark, and E9 before a line end is not valid UTF-8, so the fallback to Windows-1252
        // has to work for given bytes as well.
        const ProfileFile latin = ProfileFile::fromBytes(ini(), "[A]\nk=Caf\xE9\n");
        QCOMPARE(latin.readString(QStringLiteral("A"), QStringLiteral("k"), {}),
                 QStringLiteral("Caf\u00e9"));
        QCOMPARE(m_folder->read(QStringLiteral("test.ini")), QByteArray("[A]\nk=on disk\n"));
    }

    void pathIsMatchedWithoutRegardToCase()
    {
        m_folder->write(QStringLiteral("Skins/Default/skin.ini"), "[fMain]\nbStart.Left=300\n");
        // Both the backslashes and the case differ from the path on disk, so on a case-sensitive
        // file system the real name has to be looked up folder by folder.
        ProfileFile f(m_folder->path() + QStringLiteral("\\skins\\default\\SKIN.INI"));
        QCOMPARE(f.readInteger(QStringLiteral("fMain"), QStringLiteral("bStart.Left"), 0), 300);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so moc's output for it is included after the main
// function; without it the class would have no meta-object code and the program would not link.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profile_file.moc"
