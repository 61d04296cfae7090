/*
 * Checks how the settings are saved when the program quits: which values land in the profile file,
 * what a refused write reports, and whether the program may then close. The write hands back a
 * list of failure texts, empty on success. The quit decision takes such a list with two callbacks,
 * one that reports and one that asks, so it is tested here with made-up lists and no file.
 */
#include "game/quit_settings.h"
#include "platform/profile_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

using namespace vorpex;
using namespace Qt::StringLiterals;

class TestQuitSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeyIsWritten()
    {
        test::ProgramFolder folder;
        ProfileFile file(folder.file(u"vorpex20.ini"_s));
        OptionValues options;
        options.SetWordLength = true;
        options.iMinWordLen = 4;
        options.GradeOfDifficulty = 3;
        options.iRightPoints = 15;
        QVERIFY(writeSettingsAtQuit(file, u"/x/english.lst"_s, options).isEmpty());
        QCOMPARE(file.readString(u"General"_s, u"Wordlist"_s, {}), u"/x/english.lst"_s);
        QCOMPARE(readOptions(file).iMinWordLen, 4);
        QCOMPARE(readOptions(file).SetWordLength, true);
        QCOMPARE(readOptions(file).GradeOfDifficulty, 3);
        QCOMPARE(readOptions(file).iRightPoints, 15);
        // iWrongPoints was not set above, so 10 is what a default OptionValues gives after the
        // write and the read.
        QCOMPARE(readOptions(file).iWrongPoints, 10);
    }

    // Every key is tried; the same failure is told once, naming the file.
    void refusedFileGivesOneMessageNamingIt()
    {
        test::ProgramFolder folder;
        // A folder under the file's name makes the write fail without relying on permissions,
        // which a privileged user would bypass.
        QVERIFY(QDir().mkdir(folder.file(u"vorpex20.ini"_s)));
        test::RecordedErrors errors;
        ProfileFile file(folder.file(u"vorpex20.ini"_s));
        const QStringList failures = writeSettingsAtQuit(file, u"a.lst"_s, OptionValues{});
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(folder.file(u"vorpex20.ini"_s)),
                 qPrintable(failures.first()));
        // The failed write must not have removed the folder or put a file in its place.
        QVERIFY(QFileInfo(folder.file(u"vorpex20.ini"_s)).isDir());
    }

    void quitAfterFailedWrite_data()
    {
        QTest::addColumn<QStringList>("failures");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("mayQuit");
        const QStringList full{u"Cannot write \"/p/vorpex20.ini\": No space left on device"_s};
        QTest::newRow("written: quits without a question")
            << QStringList{} << false << false << true;
        QTest::newRow("not written, Yes quits without saving") << full << true << true << true;
        QTest::newRow("not written, No stays open") << full << false << true << false;
    }
    void quitAfterFailedWrite()
    {
        QFETCH(QStringList, failures);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, mayQuit);
        QStringList reported;
        // Stays false when no question comes and also when it comes before the report, so one flag
        // checks the order too.
        bool wasAsked = false;
        const bool result = mayQuitAfterSettingsWrite(
            failures, [&](const QString &m) { reported.append(m); },
            [&] {
                // The player has been told which file first.
                wasAsked = reported.size() == 1;
                return answer;
            });
        QCOMPARE(result, mayQuit);
        QCOMPARE(wasAsked, asked);
        // The failures are expected as one message joined by line ends, and with no failure
        // nothing is reported.
        QCOMPARE(reported, failures.isEmpty() ? QStringList{} : QStringList{failures.join(u'\n')});
    }
};

QTEST_GUILESS_MAIN(TestQuitSettings)
#include "tst_quit_settings.moc"
