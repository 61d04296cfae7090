/*
 * Checks how the high score lists are read, extended and saved, using real files in a folder made
 * anew for each test. A test puts score files in place, loads a HighScoreTable, calls
 * checkHighScore or saveAll, then compares the lists in memory and the bytes on disk. NamePrompt
 * plays the part of the player, so a test can also tell whether a name was asked for at all. The
 * table is given no path: it finds its files through the working directory, so the folder has to
 * exist from before load until the last comparison.
 */
#include "core/high_score_file.h"
#include "core/high_score_table.h"
#include "platform/error.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using vorpex::GameResult;
using vorpex::HighScoreTable;

namespace {

// Stands in for the input box: answers with a fixed name and counts the questions.
struct NamePrompt
{
    QString answer;
    int asked = 0;
    // The lambda captures this, so the prompt must stay alive and in place while the callback is
    // in use; the questions are then counted in the very object the test inspects.
    std::function<QString()> callback()
    {
        return [this] {
            ++asked;
            return answer;
        };
    }
};

// A full list from P0 with 100 points down to P9 with 10, each 1 of 1; i = 4 gives P4|1/1|60|. The
// lines end in CRLF as saved ones do, so an untouched file can be compared byte for byte.
QByteArray tenEntries()
{
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += "P" + QByteArray::number(i) + "|1/1|" + QByteArray::number(100 - 10 * i) + "|\r\n";
    return bytes;
}

} // namespace

class TestHighScoreTable : public QObject
{
    Q_OBJECT

private:
    vorpex::test::ProgramFolder *m_folder = nullptr;
    bool fileExists(int grade) const
    {
        return QFileInfo::exists(m_folder->file(vorpex::scoreFileName(grade)));
    }

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each test function and each of its data rows, so
    // one run does not see the score files of another.
    void init() { m_folder = new vorpex::test::ProgramFolder; }
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void loadReadsEveryGradeFile()
    {
        // The blank second line is kept as an empty entry, not skipped.
        m_folder->write(u"score.nf0"_s, "A|1/1|5|\r\n\r\n");
        m_folder->write(u"score.nf2"_s, "C|2/3|40|\r\n");
        // A folder under the file's name cannot be read as a list. It must give an empty list
        // without an exception, just like the missing file of grade 1.
        QVERIFY(QDir().mkdir(m_folder->file(u"score.nf3"_s)));
        HighScoreTable table;
        table.load();
        QCOMPARE(table.entries(0), (QStringList{u"A|1/1|5|"_s, u""_s}));
        QCOMPARE(table.entries(1), QStringList{});
        QCOMPARE(table.entries(2), QStringList{u"C|2/3|40|"_s});
        QCOMPARE(table.entries(3), QStringList{});
    }

    void saveAllWritesFourFilesEvenWhenEmpty()
    {
        // The line ends in a bare LF here and is expected back with CRLF: saving writes its own
        // line ends.
        m_folder->write(u"score.nf1"_s, "B|1/2|30|\n");
        HighScoreTable table;
        table.load();
        // The files follow the working directory, wherever it is at exit.
        QVERIFY(QDir().mkdir(m_folder->file(u"later"_s)));
        QVERIFY(QDir::setCurrent(m_folder->file(u"later"_s)));
        table.saveAll();
        for (int g = 0; g < vorpex::kGradeCount; ++g) {
            const QString name = u"later/"_s + vorpex::scoreFileName(g);
            QVERIFY2(QFileInfo::exists(m_folder->file(name)), qPrintable(name));
            QCOMPARE(m_folder->read(name), g == 1 ? QByteArray("B|1/2|30|\r\n") : QByteArray());
        }
    }

    void saveAllTriesEveryFileBeforeFailing()
    {
        // The folder blocks the file of grade 1, so the files on both sides of it show that one
        // failure does not stop the others.
        QVERIFY(QDir().mkdir(m_folder->file(u"score.nf1"_s)));
        HighScoreTable table;
        // Stays empty if saveAll does not throw, and the check on the name then fails.
        QString message;
        try {
            table.saveAll();
        } catch (const vorpex::Error &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(u"score.nf1"_s), qPrintable(message));
        QVERIFY(fileExists(0));
        QVERIFY(fileExists(2));
        QVERIFY(fileExists(3));
    }

    // With a full disk at exit, a list that is on disk already loses nothing: the player, who
    // has just quit, is not told of it. A list that would lose an entry is still reported.
    void saveAllReportsOnlyWhatWouldBeLost()
    {
        m_folder->write(u"score.nf0"_s, "A|1/1|5|\r\n");
        HighScoreTable table;
        table.load();
        QVERIFY(QFile::remove(m_folder->file(u"score.nf0"_s)));
        QVERIFY(QDir().mkdir(m_folder->file(u"score.nf0"_s))); // no longer writable
        // The list still equals what load read, so the failed write loses nothing and no error
        // comes out.
        QVERIFY(vorpex::test::errorMessageOf([&] { table.saveAll(); }).isEmpty());

        // 50 points go in above the stored 5. The failed write is reported at once, but the entry
        // stays in the table unsaved, so the next saveAll has something to lose and must report it
        // again.
        const QString message = vorpex::test::errorMessageOf([&] {
            vorpex::checkHighScore(table, 0, {50, 1, 1}, [] { return u"New"_s; });
        });
        QVERIFY2(message.contains(u"score.nf0"_s), qPrintable(message));
        QVERIFY2(vorpex::test::errorMessageOf([&] { table.saveAll(); }).contains(u"score.nf0"_s),
                 "the new entry would be lost");
    }

    void captionsFromLanguageTexts_data()
    {
        QTest::addColumn<QString>("listFor");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");

        QTest::newRow("English") << "Highscore-List for"
                                 << QStringList{u"Beginner"_s, u"Normal"_s, u"Profi"_s,
                                                u"User defined"_s}
                                 << QStringList{u"Highscore-List for \"Beginner\""_s,
                                                u"Highscore-List for \"Normal\""_s,
                                                u"Highscore-List for \"Profi\""_s,
                                                u"Highscore-List for \"User defined\""_s};
        // Only grades 0 and 1 get a name here. Grades 2 and 3 fall back to the built-in Profi and
        // User defined, while the translated lead text is used for all four.
        QTest::newRow("two names given")
            << QStringLiteral(u"Bestenliste für")
            << QStringList{QStringLiteral(u"Anfänger"), u"Mittel"_s}
            << QStringList{QStringLiteral(u"Bestenliste für \"Anfänger\""),
                           QStringLiteral(u"Bestenliste für \"Mittel\""),
                           QStringLiteral(u"Bestenliste für \"Profi\""),
                           QStringLiteral(u"Bestenliste für \"User defined\"")};
    }
    void captionsFromLanguageTexts()
    {
        QFETCH(QString, listFor);
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        HighScoreTable table;
        table.setCaptions(listFor, names);
        for (int g = 0; g < vorpex::kGradeCount; ++g)
            QCOMPARE(table.caption(g), captions[g]);
    }

    void gradeOutOfRangeThrows()
    {
        HighScoreTable table;
        // Grades run from 0 to 3, so 4 is the first past the end and -1 the first before the
        // start.
        QVERIFY_THROWS_EXCEPTION(vorpex::Error, table.entries(4));
        QVERIFY_THROWS_EXCEPTION(vorpex::Error, table.setCaption(-1, u"x"_s));
        NamePrompt prompt{u"Player"_s};
        // The grade has to be checked before the callback runs, or the player would type a name
        // that cannot be stored.
        QVERIFY_THROWS_EXCEPTION(vorpex::Error,
                                 vorpex::checkHighScore(table, 4, {50, 3, 4}, prompt.callback()));
        QCOMPARE(prompt.asked, 0);
    }

    void checkIgnoresGamesWithoutPoints_data()
    {
        QTest::addColumn<int>("score");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -30;
    }
    void checkIgnoresGamesWithoutPoints()
    {
        QFETCH(int, score);
        HighScoreTable table;
        NamePrompt prompt{u"Player"_s};
        // The result holds the points first, then the two numbers stored as 2/5. Without points
        // those two do not count: no question, no entry, no file.
        QVERIFY(!vorpex::checkHighScore(table, 0, {score, 2, 5}, prompt.callback()));
        QCOMPARE(prompt.asked, 0);
        QVERIFY(table.entries(0).isEmpty());
        QVERIFY(!fileExists(0));
    }

    void firstPositiveGameIsWrittenAtOnce()
    {
        HighScoreTable table;
        table.load();
        NamePrompt prompt{u"Player"_s};
        QVERIFY(vorpex::checkHighScore(table, 2, {50, 3, 4}, prompt.callback()));
        QCOMPARE(prompt.asked, 1);
        QCOMPARE(table.entries(2), QStringList{u"Player|3/4|50|"_s});
        // On disk before any write at exit, and only in its own grade's file.
        QCOMPARE(m_folder->read(u"score.nf2"_s), QByteArray("Player|3/4|50|\r\n"));
        QVERIFY(!fileExists(0));
        QVERIFY(!fileExists(1));
        QVERIFY(!fileExists(3));
    }

    void checkStoresNameAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("fileLine");
        QTest::newRow("padded") << "  Ann  " << QByteArray("  Ann  |1/2|10|\r\n");
        // The bar separates the fields and a line break ends an entry, so either one inside a name
        // would split the stored line.
        QTest::newRow("bar and line break removed") << "A|n\r\nn" << QByteArray("Ann|1/2|10|\r\n");
    }
    void checkStoresNameAsTyped()
    {
        QFETCH(QString, name);
        HighScoreTable table;
        NamePrompt prompt{name};
        QVERIFY(vorpex::checkHighScore(table, 0, {10, 1, 2}, prompt.callback()));
        // QTEST compares with the fileLine column of the current row, which is why that column is
        // not fetched.
        QTEST(m_folder->read(u"score.nf0"_s), "fileLine");
    }

    void blankOrCancelledNameStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cancel") << QString();
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("blanks and control characters") << " \t\r\n ";
    }
    void blankOrCancelledNameStoresNothing()
    {
        QFETCH(QString, name);
        m_folder->write(u"score.nf1"_s, "Old|1/1|100|\r\n");
        HighScoreTable table;
        table.load();
        NamePrompt prompt{name};
        QVERIFY(!vorpex::checkHighScore(table, 1, {50, 3, 4}, prompt.callback()));
        // 50 points would take second place below Old, so the question is asked; it is the answer
        // that keeps the entry out.
        QCOMPARE(prompt.asked, 1);
        QCOMPARE(table.entries(1), QStringList{u"Old|1/1|100|"_s});
        QCOMPARE(m_folder->read(u"score.nf1"_s), QByteArray("Old|1/1|100|\r\n"));
    }

    void beyondTenthPlaceAsksNothing_data()
    {
        QTest::addColumn<GameResult>("result");
        // Equal to P9 in points and words. A full tie ranks behind the entry that is already
        // there, which would make this one the eleventh.
        QTest::newRow("ties the tenth") << GameResult{10, 1, 1};
        // Five words out of five do not make up for having fewer points than the tenth entry's 10.
        QTest::newRow("below the tenth") << GameResult{5, 5, 5};
    }
    void beyondTenthPlaceAsksNothing()
    {
        QFETCH(GameResult, result);
        m_folder->write(u"score.nf0"_s, tenEntries());
        HighScoreTable table;
        table.load();
        NamePrompt prompt{u"Player"_s};
        QVERIFY(!vorpex::checkHighScore(table, 0, result, prompt.callback()));
        QCOMPARE(prompt.asked, 0);
        QCOMPARE(table.entries(0).size(), 10);
        QCOMPARE(m_folder->read(u"score.nf0"_s), tenEntries());
    }

    void eleventhEntryFallsOff()
    {
        m_folder->write(u"score.nf3"_s, tenEntries());
        HighScoreTable table;
        table.load();
        const QStringList before = table.entries(3);
        NamePrompt prompt{u"New"_s};
        // Ties the fifth entry (60 points, 1 of 1) but played more words: fifth place.
        QVERIFY(vorpex::checkHighScore(table, 3, {60, 1, 2}, prompt.callback()));

        // Dropping the tenth entry, P9, leaves nine. The insertion at index 4 moves P4 to sixth
        // and P8 to tenth place.
        QStringList expected = before.first(9);
        expected.insert(4, u"New|1/2|60|"_s);
        QCOMPARE(table.entries(3), expected);
        QCOMPARE(vorpex::readScoreFile(u"score.nf3"_s), expected);
    }

    void entryKeptInMemoryWhenItsFileCannotBeWritten()
    {
        QVERIFY(QDir().mkdir(m_folder->file(u"score.nf0"_s)));
        HighScoreTable table;
        table.load();
        NamePrompt prompt{u"Player"_s};
        // The entry must be in the list before the write is tried, otherwise the exception would
        // take it along.
        QVERIFY_THROWS_EXCEPTION(vorpex::Error,
                                 vorpex::checkHighScore(table, 0, {50, 3, 4}, prompt.callback()));
        // The write at exit gets another chance to store it.
        QCOMPARE(table.entries(0), QStringList{u"Player|3/4|50|"_s});
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHighScoreTable)
#include "tst_high_score_table.moc"
