/*
 * Covers the end of a session: storing the settings that a quit writes, and deciding whether the
 * quit may go on when that write failed. The first two tests run SettingsFile::writeEach with the
 * quit keys against a real path in a program folder. The last one hands failure lists to
 * mayQuitAfterSettingsWrite, with lambdas in place of the message and the question. The two halves
 * meet in the list of failures, where an empty list stands for success.
 */
#include "core/quit_settings.h"
#include "core/settings.h"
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
        const SettingsFile file(folder.file(u"vorpex20.ini"_s));
        Settings options;
        options.Wordlist = u"/x/english.lst"_s;
        options.SetWordLength = true;
        options.iMinWordLen = 4;
        options.GradeOfDifficulty = 3;
        options.iRightPoints = 15;
        options.LanguageFile = u"german.lng"_s; // not a key of a quit
        QVERIFY(file.writeEach(options, SettingsFile::quitKeys()).isEmpty());
        // LanguageFile is set above but is no quit key, so it must read back empty. Comparing the
        // whole Settings object shows that the quit keys arrived and that the extra value stayed
        // out.
        Settings expected = options;
        expected.LanguageFile.clear();
        QCOMPARE(file.read(), expected);
    }

    // Every key is tried; the same failure is told once, naming the file.
    void refusedFileGivesOneMessageNamingIt()
    {
        test::ProgramFolder folder;
        // A directory under the settings file's name refuses writing even to a user whom file
        // permissions would not stop.
        QVERIFY(QDir().mkdir(folder.file(u"vorpex20.ini"_s)));
        test::RecordedErrors errors;
        const SettingsFile file(folder.file(u"vorpex20.ini"_s));
        const QStringList failures = file.writeEach(Settings{}, SettingsFile::quitKeys());
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(folder.file(u"vorpex20.ini"_s)),
                 qPrintable(failures.first()));
        // The refused write must not clear the obstacle away and put a file in its place.
        QVERIFY(QFileInfo(folder.file(u"vorpex20.ini"_s)).isDir());
    }

    void quitAfterFailedWrite_data()
    {
        QTest::addColumn<QStringList>("failures");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("mayQuit");
        const QStringList full{u"Cannot write \"/p/vorpex20.ini\": No space left on device"_s};
        // The answer here is false and the quit still goes ahead, so the result cannot come from
        // the question.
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
        // Several failures reach the player as one message, joined by line breaks; with none,
        // nothing is reported.
        QCOMPARE(reported, failures.isEmpty() ? QStringList{} : QStringList{failures.join(u'\n')});
    }
};

QTEST_GUILESS_MAIN(TestQuitSettings)
#include "tst_quit_settings.moc"
