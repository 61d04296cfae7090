/*
 * Checks how files are read whole, read in part or viewed in place, using real files, pipes, links
 * and folders on disk. Each test puts one object into its own ProgramFolder, calls readRegularFile
 * or viewRegularFile with a size limit, and looks at the status, the reason and the bytes. A
 * missing file and a refused one are told apart throughout, and neither may deliver bytes. The
 * view is also held against the plain reader, since both must refuse the same things for the same
 * reason.
 */
#include "platform/file_reader.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorpex;
using namespace Qt::StringLiterals;

class TestFileReader : public QObject
{
    Q_OBJECT

private:
    // Qt Test calls init() and cleanup() around every test function and every data row. Rows that
    // create a pipe, a link or a folder under the same name depend on starting in a new folder.
    vorpex::test::ProgramFolder *m_folder = nullptr;

private Q_SLOTS:
    void init() { m_folder = new vorpex::test::ProgramFolder; }
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void regularFileIsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("[General]\r\nk=v\r\n");
        // An empty file counts as read; the status, not the empty bytes, tells it from a missing
        // one.
        QTest::newRow("empty") << QByteArray();
        // The length is given because the text starts with a NUL, at which the constructor would
        // otherwise stop.
        QTest::newRow("binary with NULs") << QByteArray("\0\x01\xFF\0", 4);
        // The limit is inclusive: 1000 bytes are read here, and 1001 are refused as too large
        // further down.
        QTest::newRow("exactly the limit") << QByteArray(1000, 'x');
    }
    void regularFileIsRead()
    {
        QFETCH(QByteArray, bytes);
        m_folder->write(u"f.ini"_s, bytes);
        const FileContents c = readRegularFile(m_folder->file(u"f.ini"_s), 1000);
        QVERIFY(c.isRead());
        QCOMPARE(c.bytes, bytes);
    }

    void missingFileIsMissing()
    {
        const FileContents c = readRegularFile(m_folder->file(u"gone.ini"_s), 1000);
        QCOMPARE(c.status, FileContents::Status::Missing);
        QVERIFY(c.bytes.isEmpty());
        // A missing folder on the way to the file counts as a missing file too, not as a refusal.
        QCOMPARE(readRegularFile(m_folder->file(u"gone/deeper.ini"_s), 1000).status,
                 FileContents::Status::Missing);
    }

    // Each of these once hung the program before its window appeared, or ate the memory; a
    // reader that opened the pipe blocking would hang this test.
    void nonFilesAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe without writer") << "pipe"
                                                   << "it is not a regular file";
        QTest::newRow("link to an endless device") << "zero"
                                                   << "it is not a regular file";
        // This device reports its end at once, so without a check of the file type it would pass
        // for an empty file.
        QTest::newRow("link to a terminal-like device") << "null"
                                                        << "it is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "it is a folder";
        QTest::newRow("too large") << "large"
                                   << "the file is larger than 1000 bytes";
    }
    void nonFilesAreRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = m_folder->file(u"f.lst"_s);
        // mkfifo() and symlink() take the name as encoded bytes; the variable keeps them alive for
        // the pointers below.
        const QByteArray name = QFile::encodeName(path);
        if (kind == u"pipe")
            QCOMPARE(mkfifo(name.constData(), 0600), 0);
        else if (kind == u"zero")
            QCOMPARE(symlink("/dev/zero", name.constData()), 0);
        else if (kind == u"null")
            QCOMPARE(symlink("/dev/null", name.constData()), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else
            m_folder->write(u"f.lst"_s, QByteArray(1001, 'x'));
        const FileContents c = readRegularFile(path, 1000);
        QCOMPARE(c.status, FileContents::Status::Refused);
        QCOMPARE(c.reason, reason);
        QVERIFY(c.bytes.isEmpty());
        // Giving both values to one arg() call fills them in together, so a percent sign in the
        // path is not taken for a placeholder.
        QCOMPARE(cannotReadMessage(path, c.reason), u"Cannot read \"%1\": %2"_s.arg(path, reason));
    }

    // With ReadBeginning a file over the limit is cut instead of refused: of 1200 bytes the first
    // 600 remain, all 500 of a and 100 of b, and the status still says it was read.
    void beginningOfALongFileWhereOnlyThatMatters()
    {
        m_folder->write(u"score.nf0"_s, QByteArray(500, 'a') + QByteArray(700, 'b'));
        const FileContents c =
            readRegularFile(m_folder->file(u"score.nf0"_s), 600, OverLimit::ReadBeginning);
        QVERIFY(c.isRead());
        QCOMPARE(c.bytes, QByteArray(500, 'a') + QByteArray(100, 'b'));
    }

    // Large files are mapped, small ones read: either way the bytes are the file's.
    void viewShowsTheFileAsItIs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("mapped");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("small") << QByteArray("BM\0\x01", 4) << false;
        QTest::newRow("just under the mapping size") << QByteArray(kMapFromBytes - 1, 'a') << false;
        // The odd 17 bytes make the file end inside a page. Its first and last bytes differ from
        // the rest, so a view shifted or cut at either end shows.
        QByteArray large(kMapFromBytes * 3 + 17, 'b');
        large[0] = 'B';
        large[large.size() - 1] = 'M';
        QTest::newRow("large, not a whole number of pages") << large << true;
    }
    void viewShowsTheFileAsItIs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mapped);
        m_folder->write(u"main.bmp"_s, bytes);
        // The limit lies above the largest row, so size decides here between reading and mapping,
        // not refusal.
        FileView view = viewRegularFile(m_folder->file(u"main.bmp"_s), kMapFromBytes * 4);
        QVERIFY(view.isRead());
        QCOMPARE(view.isMapped(), mapped);
        QCOMPARE(view.bytes(), QByteArrayView(bytes));
        // A moved view keeps the bytes; the one moved from has none.
        const FileView moved = std::move(view);
        QCOMPARE(moved.bytes(), QByteArrayView(bytes));
        // Using the view after the move is intended: it must be left empty rather than still show
        // bytes that now belong to the other one.
        QVERIFY(view.bytes().isEmpty());
    }

    void viewRefusesWhatReadingRefuses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << "missing" << int(FileContents::Status::Missing);
        QTest::newRow("named pipe") << "pipe" << int(FileContents::Status::Refused);
        QTest::newRow("folder") << "folder" << int(FileContents::Status::Refused);
        QTest::newRow("larger than the limit") << "large" << int(FileContents::Status::Refused);
    }
    void viewRefusesWhatReadingRefuses()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        const QString path = m_folder->file(u"main.bmp"_s);
        // The kind "missing" matches no branch, so nothing is created for it.
        if (kind == u"pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == u"large")
            m_folder->write(u"main.bmp"_s, QByteArray(kMapFromBytes + 1, 'x'));
        // The large file is one byte over this limit and so big enough to be mapped; it must be
        // refused all the same.
        const qint64 limit = kMapFromBytes;
        const FileView view = viewRegularFile(path, limit);
        const FileContents read = readRegularFile(path, limit);
        QCOMPARE(int(view.status), status);
        // Status and reason must equal the plain reader's, so a caller can report either failure
        // in the same words.
        QCOMPARE(view.status, read.status);
        QCOMPARE(view.reason, read.reason);
        QVERIFY(view.bytes().isEmpty());
        QVERIFY(!view.isMapped());
    }

    void unreadableFileIsRefused()
    {
        // Permission bits do not stop root from reading, so the refusal could not be provoked.
        if (geteuid() == 0)
            QSKIP("root reads every file");
        m_folder->write(u"locked.ini"_s, "[A]\nk=v\n");
        const QString path = m_folder->file(u"locked.ini"_s);
        // Taken away after writing: the owner may still write the file but not read it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // The file exists, so being denied access counts as refused and not as missing.
        QCOMPARE(readRegularFile(path, 1000).status, FileContents::Status::Refused);
    }
};

QTEST_GUILESS_MAIN(TestFileReader)
#include "tst_file_reader.moc"
