/*
 * Exercises reading and writing score files in a real folder. Each test or table row gets a fresh
 * ProgramFolder, puts bytes into it, calls readScoreFile or writeScoreFile with a relative name,
 * and compares lines or bytes. Reading is checked for line ends, encoding, the limit of ten lines
 * and paths that are not regular files. Writing is checked for exact bytes, for a round trip
 * through the reader, and for leaving the old content alone when it fails.
 */
#include "core/high_score_file.h"
#include "core/high_score_list.h"
#include "platform/error.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestHighScoreFile : public QObject
{
    Q_OBJECT

private:
    // Owned by this class and valid only between init() and cleanup(), which QtTest calls around
    // every test function and every table row.
    vorpex::test::ProgramFolder *m_folder = nullptr;

private Q_SLOTS:
    void init() { m_folder = new vorpex::test::ProgramFolder; }
    // Runs even when a check has failed and returned early from the test, so the folder is
    // released here and not at the end of each test.
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void fileNames()
    {
        QCOMPARE(vorpex::scoreFileName(0), u"score.nf0"_s);
        QCOMPARE(vorpex::scoreFileName(3), u"score.nf3"_s);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");

        const QStringList two{u"A|1/2|30|"_s, u"B|1/1|10|"_s};
        QTest::newRow("CR LF") << QByteArray("A|1/2|30|\r\nB|1/1|10|\r\n") << two;
        QTest::newRow("LF") << QByteArray("A|1/2|30|\nB|1/1|10|\n") << two;
        QTest::newRow("CR") << QByteArray("A|1/2|30|\rB|1/1|10|\r") << two;
        QTest::newRow("mixed") << QByteArray("A|1/2|30|\rB|1/1|10|\nC|0/1|5|\r\n")
                               << QStringList{u"A|1/2|30|"_s, u"B|1/1|10|"_s, u"C|0/1|5|"_s};
        QTest::newRow("no final ending") << QByteArray("A|1/2|30|\r\nB|1/1|10|") << two;
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // A line end closes a line even if that line is empty, so this gives one entry, while the
        // empty file above gives none.
        QTest::newRow("one line ending") << QByteArray("\r\n") << QStringList{u""_s};
        QTest::newRow("empty lines are entries")
            << QByteArray("A|1/2|30|\r\n\r\n\nB|1/1|10|\r\n")
            << QStringList{u"A|1/2|30|"_s, u""_s, u""_s, u"B|1/1|10|"_s};
        // The first CR ends one line, and the CR LF pair after it ends the second. Counting each
        // character separately would give three.
        QTest::newRow("CR then CR LF: two empty lines")
            << QByteArray("\r\r\n") << QStringList{u""_s, u""_s};
        // Only CR followed by LF is a pair. Here LF ends "A", CR ends an empty line, and "B" is
        // left without an ending.
        QTest::newRow("LF CR: two line ends")
            << QByteArray("A\n\rB") << QStringList{u"A"_s, u""_s, u"B"_s};
        QTest::newRow("UTF-8") << QByteArray("J\xC3\xBCrgen|1/1|5|\r\n")
                               << QStringList{QStringLiteral(u"Jürgen|1/1|5|")};
        // 0xFC cannot occur in UTF-8, so the content is read as Windows-1252, where 0xFC is ü and
        // 0x80 is the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("J\xFCrgen \x80|1/1|5|\r\n")
                                      << QStringList{QStringLiteral(u"Jürgen €|1/1|5|")};
        // The literal is split because "A" is a hexadecimal digit and would otherwise be taken
        // into the \xBF escape.
        QTest::newRow("byte-order mark skipped") << QByteArray("\xEF\xBB\xBF"
                                                               "A|1/1|5|\r\n")
                                                 << QStringList{u"A|1/1|5|"_s};
        // The length is given because a plain C string would end at the NUL: 4 bytes of name, 7
        // from the first bar to the last, and 2 for CR LF make 13.
        QTest::newRow("NUL and binary bytes kept in the line")
            << QByteArray("A\0\x01\xFF|1/1|5|\r\n", 13) << QStringList{u"A\0\x01\u00FF|1/1|5|"_s};
        QByteArray twelve;
        QStringList firstTen;
        for (int i = 0; i < 12; ++i) {
            twelve += "P" + QByteArray::number(i) + "|1/1|" + QByteArray::number(100 - i) + "|\r\n";
            if (i < 10)
                firstTen.append(u"P%1|1/1|%2|"_s.arg(i).arg(100 - i));
        }
        QTest::newRow("only the first ten lines kept") << twelve << firstTen;
        // The ten line ends close Jürgen's line and nine empty ones, so the 0xFF stands in the
        // eleventh line. If it counted, the text would not be valid UTF-8 and the ü would be read
        // as two Windows-1252 characters.
        QTest::newRow("bytes past the tenth line do not decide the encoding")
            << QByteArray("J\xC3\xBCrgen|1/1|5|\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                          "Bad \xFF|1/1|1|\r\n")
            << (QStringList{QStringLiteral(u"Jürgen|1/1|5|")} << QStringList(9, QString()));
    }
    void read()
    {
        QFETCH(QByteArray, content);
        m_folder->write(u"score.nf0"_s, content);
        QTEST(vorpex::readScoreFile(u"score.nf0"_s), "lines");
    }

    void readNumbersOutOfRange()
    {
        // The first score is too large for 32 bits and reads as 0, while the last is exactly the
        // smallest 32-bit value and must survive.
        m_folder->write(u"score.nf1"_s,
                        "Big|1/1|99999999999|\r\nNeg|-2/-3|-40|\r\nMin|0/0|-2147483648|\r\n");
        const QStringList lines = vorpex::readScoreFile(u"score.nf1"_s);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(vorpex::parseHighScoreEntry(lines[0]).score, 0);
        const vorpex::HighScoreEntry negative = vorpex::parseHighScoreEntry(lines[1]);
        QCOMPARE(negative.wordsWon, -2);
        QCOMPARE(negative.wordsPlayed, -3);
        QCOMPARE(negative.score, -40);
        // Written as a subtraction because 2147483648 does not fit an int, and QCOMPARE wants the
        // same type on both sides.
        QCOMPARE(vorpex::parseHighScoreEntry(lines[2]).score, -2147483647 - 1);
    }

    void readTenThousandLines()
    {
        QByteArray content;
        for (int i = 0; i < 10000; ++i)
            content += "Name" + QByteArray::number(i) + "|1/2|" + QByteArray::number(i) + "|\r\n";
        m_folder->write(u"score.nf2"_s, content);
        const QStringList lines = vorpex::readScoreFile(u"score.nf2"_s);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.first(), u"Name0|1/2|0|"_s);
        QCOMPARE(lines.last(), u"Name9|1/2|9|"_s);
    }

    void readHugeLineWithoutEnding()
    {
        // 8 MiB without a line end still count as one line. It holds no bar, so the parsed name is
        // empty.
        m_folder->write(u"score.nf0"_s, QByteArray(8 * 1024 * 1024, '\xFF'));
        const QStringList lines = vorpex::readScoreFile(u"score.nf0"_s);
        QCOMPARE(lines.size(), 1);
        QVERIFY(vorpex::parseHighScoreEntry(lines.first()).name.isEmpty());
    }

    void readNothingFromNonFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "pipe"; // opening it would wait for a writer forever
    }
    void readNothingFromNonFiles()
    {
        QFETCH(QString, kind);
        const QString path = m_folder->file(u"score.nf0"_s);
        // "missing" matches neither branch, so nothing is created for it.
        if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
            m_folder->write(u"score.nf0/inner"_s, "A|1/1|5|\r\n");
        } else if (kind == u"pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        QCOMPARE(vorpex::readScoreFile(u"score.nf0"_s), QStringList{});
    }

    void readFindsFileOfOtherLetterCase()
    {
        // The file is stored in capitals and asked for in small letters, so the lookup has to
        // ignore case even where the file system does not.
        m_folder->write(u"SCORE.NF3"_s, "A|1/1|5|\r\n");
        QCOMPARE(vorpex::readScoreFile(u"score.nf3"_s), QStringList{u"A|1/1|5|"_s});
    }

    void write_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("entries, every line ended by CR LF")
            << QStringList{u"Player|3/4|50|"_s, u"  Ann  |1/2|10|"_s}
            << QByteArray("Player|3/4|50|\r\n  Ann  |1/2|10|\r\n");
        QTest::newRow("empty list, empty file") << QStringList{} << QByteArray();
        QTest::newRow("empty entry kept")
            << QStringList{u"A|1/1|5|"_s, u""_s} << QByteArray("A|1/1|5|\r\n\r\n");
        QTest::newRow("UTF-8") << QStringList{QStringLiteral(u"Jürgen €|1/1|5|")}
                               << QByteArray("J\xC3\xBCrgen \xE2\x82\xAC|1/1|5|\r\n");
        QTest::newRow("line breaks inside a line cannot split it")
            << QStringList{u"A\r\nB|1/1|5|"_s} << QByteArray("AB|1/1|5|\r\n");
        // Without a mark of its own the name's U+FEFF would be read as one and dropped.
        QTest::newRow("a first name beginning with U+FEFF")
            << QStringList{u"\uFEFFAnn|1/1|5|"_s, u"\uFEFFBo|1/1|4|"_s}
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                          "Ann|1/1|5|\r\n\xEF\xBB\xBF"
                          "Bo|1/1|4|\r\n");
    }
    void write()
    {
        QFETCH(QStringList, list);
        // A longer old file must be replaced, not overwritten in place.
        m_folder->write(u"score.nf0"_s, QByteArray(200, 'x'));
        // The old 200 bytes are longer than any row's result, so leftovers from them would show up
        // in the byte comparison.
        vorpex::writeScoreFile(u"score.nf0"_s, list);
        QTEST(m_folder->read(u"score.nf0"_s), "bytes");

        // The reader should return the list as given except for CR and LF, which the writer
        // removes. In the U+FEFF row it drops only the first mark, so both names keep their own.
        QStringList readBack = list;
        for (QString &line : readBack)
            line.remove(u'\r').remove(u'\n');
        QCOMPARE(vorpex::readScoreFile(u"score.nf0"_s), readBack);
    }

    void writeFailureKeepsOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("parent is a regular file") << "parent";
        QTest::newRow("target is a folder") << "folder";
        QTest::newRow("disk refuses the bytes, old file exists") << "limit";
    }
    void writeFailureKeepsOldFile()
    {
        QFETCH(QString, kind);
        const QByteArray old = "Old|1/1|5|\r\n";
        QString target = u"score.nf0"_s;
        // A regular file stands where the target's folder would have to be, so nothing can be
        // created below it.
        if (kind == u"parent") {
            m_folder->write(u"blocker"_s, old);
            target = u"blocker/score.nf0"_s;
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(m_folder->file(target)));
        } else {
            m_folder->write(target, old);
        }
        const QStringList before =
            QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Longer than the 8 bytes allowed in the "limit" case, so the write has to run into the
        // limit.
        const QStringList list{u"New entry that is long enough|2/3|40|"_s};

        QString message;
        try {
            // Declared inside the try block so that an exception destroys it before the handler
            // and the later file checks run.
            std::optional<vorpex::test::FileSizeLimit> limit;
            if (kind == u"limit")
                limit.emplace(8);
            vorpex::writeScoreFile(target, list);
        } catch (const vorpex::Error &e) {
            message = e.message();
        }

        // The message stays empty if nothing was thrown, so this check also proves that the write
        // reported its failure.
        QVERIFY2(message.contains(u"score.nf0"_s), qPrintable(message));
        if (kind == u"parent")
            QCOMPARE(m_folder->read(u"blocker"_s), old);
        else if (kind == u"folder")
            QVERIFY(QFileInfo(m_folder->file(target)).isDir());
        else
            QCOMPARE(m_folder->read(target), old);
        // No temporary file is left behind.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file and not
// in a header.
QTEST_GUILESS_MAIN(TestHighScoreFile)
#include "tst_high_score_file.moc"
