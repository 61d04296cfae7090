/*
 * Checks how finished words and games become figures, how those are stored as JSON, and how the
 * keeper carries on when the file is damaged or cannot be written. The first tests feed
 * PlayStatistics directly through short sequences of words. Later ones go through StatisticsFile
 * and StatisticsKeeper, where recording a word updates the figures and writes the file at once.
 * The last test connects a real GameModel to a keeper and reads the outcome back from disk. The
 * kill test relies on fork, signals and waitpid, so it needs a POSIX system.
 */
#include "core/game_model.h"
#include "core/play_statistics.h"
#include "core/statistics_keeper.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;

namespace {

// One word of a sequence: "W2" won with 2 misses, "L" lost, "G" given up, "N" a new game,
// a digit after "@" the grade the next words play in ("@0" Beginner).
PlayStatistics played(const QString &sequence, int startGrade = 1)
{
    PlayStatistics s;
    int grade = startGrade;
    for (const QString &step : sequence.split(u' ', Qt::SkipEmptyParts)) {
        // The number is passed on unchecked, so "@7" and "@-1" reach recordWord and test its own
        // handling of a bad grade.
        if (step.startsWith(u'@'))
            grade = step.mid(1).toInt();
        else if (step.startsWith(u'W'))
            s.recordWord(grade, WordOutcome::Won, step.mid(1).toInt(), 0);
        else if (step == u"L"_s)
            s.recordWord(grade, WordOutcome::Lost, 12, 0);
        else if (step == u"G"_s)
            s.recordWord(grade, WordOutcome::GivenUp, 3, 0);
        // "N": a new game changes no figure of the words.
    }
    return s;
}

using Figures = QList<int>; // played, won, lost, given up, win %, current streak, best streak

// The order has to match the Figures rows in the tables, since the numbers are compared by
// position.
Figures figuresOf(const WordTally &t)
{
    return {t.played, t.won, t.lost, t.givenUp, t.winPercent(), t.currentStreak, t.bestStreak};
}

// Adds the format and version marks that the reader asks for. The default indented output puts a
// blank after each colon, and the damage rows search for exactly that spelling.
QByteArray validFile(const PlayStatistics &s)
{
    QJsonObject root = s.toJson();
    root.insert(u"format"_s, u"Vorpex statistics"_s);
    root.insert(u"version"_s, 1);
    return QJsonDocument(root).toJson();
}

} // namespace

class TestPlayStatistics : public QObject
{
    Q_OBJECT

private:
    test::ProgramFolder *m_folder = nullptr;
    QString statisticsFile() const { return m_folder->file(u"statistics.json"_s); }

private Q_SLOTS:
    void init() { m_folder = new test::ProgramFolder; }
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void wordsMakeTheFigures_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<Figures>("overall");
        QTest::addColumn<QList<int>>("wonByMisses");

        QTest::newRow("nothing") << u""_s << Figures{0, 0, 0, 0, 0, 0, 0} << QList<int>{};
        QTest::newRow("one clean win") << u"W0"_s << Figures{1, 1, 0, 0, 100, 1, 1}
                                       << QList<int>{1};
        // Four of five won is 80 %. The streak reaches 3, falls to 0 at the loss and is 1 again at
        // the end; wins with 0, 1 and 2 misses number 1, 1 and 2.
        QTest::newRow("a loss breaks the streak")
            << u"W0 W2 W2 L W1"_s << Figures{5, 4, 1, 0, 80, 1, 3} << QList<int>{1, 1, 2};
        // 2 of 3 is 66.7 %, rounded to 67. The two wins with 3 misses stand at index 3, after
        // three zeros.
        QTest::newRow("giving up breaks it too")
            << u"W3 W3 G"_s << Figures{3, 2, 0, 1, 67, 0, 2} << QList<int>{0, 0, 0, 2};
        // A streak counts won words, whichever game they fall in.
        QTest::newRow("a new game keeps the streak")
            << u"W1 W1 N W0"_s << Figures{3, 3, 0, 0, 100, 3, 3} << QList<int>{1, 2};
        QTest::newRow("the best streak stays after a worse one")
            << u"W0 W0 W0 L W0 G W0 W0"_s << Figures{8, 6, 1, 1, 75, 2, 3} << QList<int>{6};
        QTest::newRow("one in three rounds") << u"W0 L L"_s << Figures{3, 1, 2, 0, 33, 0, 1}
                                             << QList<int>{1};
        // 250 misses are counted at index kMaxMisses, so the list never grows beyond kMaxMisses +
        // 1 places.
        QTest::newRow("misses past any picture set are counted at the end")
            << u"W250"_s << Figures{1, 1, 0, 0, 100, 1, 1}
            << (QList<int>(PlayStatistics::kMaxMisses, 0) << 1);
    }
    void wordsMakeTheFigures()
    {
        QFETCH(QString, sequence);
        QFETCH(Figures, overall);
        QFETCH(QList<int>, wonByMisses);
        const PlayStatistics s = played(sequence);
        QCOMPARE(figuresOf(s.overall()), overall);
        QCOMPARE(s.overall().wonByMisses, wonByMisses);
        // Every word here is played in Normal.
        QCOMPARE(s.grade(1), s.overall());
    }

    void gradesKeepTheirOwnFigures_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<Figures>("beginner");
        QTest::addColumn<Figures>("normal");
        QTest::addColumn<Figures>("overall");

        QTest::newRow("a change of grade keeps the overall streak")
            << u"W0 W0 @0 W1"_s << Figures{1, 1, 0, 0, 100, 1, 1}
            << Figures{2, 2, 0, 0, 100, 2, 2} << Figures{3, 3, 0, 0, 100, 3, 3};
        // The loss in Beginner cuts the overall streak, leaving it at 1 with a best of 2, while
        // Normal counts its three wins in a row as 3.
        QTest::newRow("a loss in one grade leaves the other's streak")
            << u"W0 W0 @0 L @1 W0"_s << Figures{1, 0, 1, 0, 0, 0, 0}
            << Figures{3, 3, 0, 0, 100, 3, 3} << Figures{4, 3, 1, 0, 75, 1, 2};
        // Both words land in Normal: one won, one given up. Beginner stays empty, so a bad grade
        // is not simply pulled to the nearest one.
        QTest::newRow("a grade out of range plays as Normal")
            << u"@7 W0 @-1 G"_s << Figures{0, 0, 0, 0, 0, 0, 0}
            << Figures{2, 1, 0, 1, 50, 0, 1} << Figures{2, 1, 0, 1, 50, 0, 1};
    }
    void gradesKeepTheirOwnFigures()
    {
        QFETCH(QString, sequence);
        QFETCH(Figures, beginner);
        QFETCH(Figures, normal);
        QFETCH(Figures, overall);
        const PlayStatistics s = played(sequence);
        QCOMPARE(figuresOf(s.grade(0)), beginner);
        QCOMPARE(figuresOf(s.grade(1)), normal);
        QCOMPARE(figuresOf(s.overall()), overall);
    }

    void hintsAndBestGamesAreCounted()
    {
        PlayStatistics s;
        s.recordWord(2, WordOutcome::Won, 1, 2);
        s.recordWord(2, WordOutcome::GivenUp, 0, 1);
        s.recordGame(2, {-30, 0, 2});
        // The best score is optional: the first game sets it even at -30, which would be lost if
        // it started from 0.
        QCOMPARE(s.grade(2).bestScore, std::optional<int>(-30));
        s.recordGame(2, {120, 3, 4});
        s.recordGame(2, {80, 2, 2});
        // A game without a word is no game played.
        s.recordGame(0, {0, 0, 0});
        // 2 and 1 hints: those used in a word that was given up count as well.
        QCOMPARE(s.grade(2).hintsUsed, 3);
        QCOMPARE(s.grade(2).bestScore, std::optional<int>(120));
        QCOMPARE(s.overall().bestScore, std::optional<int>(120));
        QCOMPARE(s.grade(0).bestScore, std::nullopt);
    }

    void theFileRoundTrips()
    {
        const PlayStatistics s = played(u"W0 W2 L @0 W5 G W1 @3 W0"_s);
        StatisticsFile(statisticsFile()).write(s);
        const StatisticsFile::Reading back = StatisticsFile(statisticsFile()).read();
        QVERIFY(!back.damaged);
        QCOMPARE(back.statistics, s);
    }

    void aMissingFileIsAFreshStart()
    {
        // No file is the normal state before the first word, so it must not be reported as damage.
        const StatisticsFile::Reading r = StatisticsFile(statisticsFile()).read();
        QVERIFY(!r.damaged);
        QVERIFY(r.statistics.isEmpty());
    }

    void aDamagedFileIsReset_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Three words, two won and one lost, put the texts "played": 3 and "lost": 1 in the file
        // for the rows to replace. If a search text no longer matched, the row would hold a sound
        // file and its test would fail.
        const QByteArray good = validFile(played(u"W0 W1 L"_s));
        QTest::newRow("cut short") << good.left(good.size() / 2);
        // The length is given because the text begins with a zero byte, at which a plain C string
        // would end.
        QTest::newRow("not JSON") << QByteArray("\x00\xff garbage", 10);
        QTest::newRow("someone else's JSON") << QByteArray(R"({"format":"other","version":1})");
        QTest::newRow("a later version") << QByteArray(good).replace("\"version\": 1",
                                                                      "\"version\": 2");
        QTest::newRow("a text for a count") << QByteArray(good).replace("\"lost\": 1",
                                                                        "\"lost\": \"1\"");
        QTest::newRow("a negative count") << QByteArray(good).replace("\"lost\": 1",
                                                                      "\"lost\": -1");
        QTest::newRow("a fraction") << QByteArray(good).replace("\"lost\": 1", "\"lost\": 1.5");
        QTest::newRow("past an int") << QByteArray(good).replace("\"lost\": 1",
                                                                 "\"lost\": 1e40");
        // 9 played does not agree with 2 won and 1 lost; the JSON and the type of each value are
        // fine, so the sums have to be checked.
        QTest::newRow("figures that cannot be")
            << QByteArray(good).replace("\"played\": 3", "\"played\": 9");
        // A thousand zeros are put before the real bars. The JSON stays well formed and the bars
        // still add up to the wins, so it is the length that must be refused.
        QTest::newRow("a chart of a thousand bars")
            << QByteArray(good).replace("\"wonByMisses\": [", QByteArray(QByteArray("\"wonByMisses\": [") +
                                                                             QByteArray("0,").repeated(1000)));
        QTest::newRow("an array for the root") << QByteArray("[1,2,3]");
        // Blanks after the root are valid JSON, so the size alone makes this file unacceptable.
        QTest::newRow("huge") << (good + QByteArray(StatisticsFile::kMaxBytes, ' '));
    }
    void aDamagedFileIsReset()
    {
        QFETCH(QByteArray, bytes);
        m_folder->write(u"statistics.json"_s, bytes);
        StatisticsKeeper keeper;
        keeper.open(statisticsFile());
        QVERIFY(keeper.statistics().isEmpty());
        // Asking for the notice also clears it, so the player is told once.
        QVERIFY(keeper.takeResetNotice());
        QVERIFY(!keeper.takeResetNotice());
        // The next word replaces the damaged file with a sound one.
        keeper.recordWord(1, WordOutcome::Won, 0, 0);
        const StatisticsFile::Reading r = StatisticsFile(statisticsFile()).read();
        QVERIFY(!r.damaged);
        QCOMPARE(r.statistics.overall().won, 1);
    }

    void aFolderInItsPlaceIsResetAndReportedOnce()
    {
        QVERIFY(QDir(m_folder->path()).mkdir(u"statistics.json"_s));
        StatisticsKeeper keeper;
        keeper.open(statisticsFile());
        QVERIFY(keeper.takeResetNotice());
        // The spy is set up before the first word because the first failed write is the one that
        // gives the signal; the second fails silently.
        QSignalSpy failed(&keeper, &StatisticsKeeper::writeFailed);
        keeper.recordWord(1, WordOutcome::Won, 0, 0);
        keeper.recordWord(1, WordOutcome::Lost, 12, 0);
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed.first().first().toString().contains(statisticsFile()));
        // Play goes on: the figures are counted for this run.
        QCOMPARE(keeper.statistics().overall().played, 2);
        // The folder must still be there: a failed write may not clear away what stands in the
        // file's place.
        QVERIFY(QFileInfo(statisticsFile()).isDir());
    }

    void anUnwritableFileKeepsItsLastFigures()
    {
        StatisticsKeeper keeper;
        keeper.open(statisticsFile());
        keeper.recordWord(1, WordOutcome::Won, 0, 0);
        const QByteArray before = m_folder->read(u"statistics.json"_s);
        QSignalSpy failed(&keeper, &StatisticsKeeper::writeFailed);
        {
            // The limit lasts as long as this object, so the inner block ends it before the file
            // is read again.
            test::FileSizeLimit full(16);
            keeper.recordWord(1, WordOutcome::Won, 1, 0);
        }
        QCOMPARE(failed.size(), 1);
        // The bytes are unchanged although the write was cut off, so a new version may not be
        // written over the old one in place.
        QCOMPARE(m_folder->read(u"statistics.json"_s), before);
    }

    // A write killed at any moment leaves the old figures or the new ones, never a damaged file.
    void aKillDuringWritesLeavesASoundFile()
    {
        for (int round = 0; round < 5; ++round) {
            // The child records words in an endless loop and never returns into the test run; the
            // kill is what ends it.
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                StatisticsKeeper keeper;
                keeper.open(statisticsFile());
                for (;;)
                    keeper.recordWord(round % 4, WordOutcome::Won, round, 1);
            }
            // This really waits in round 0 only. Later rounds find the file of the round before,
            // and their children go on from its figures.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(statisticsFile()), 10000);
            // The wait grows from 0 to 20 ms over the rounds, so the kill falls at different
            // points of the writing.
            QTest::qWait(5 * round);
            ::kill(child, SIGKILL);
            // The child has to be gone before the file is read, or a write could still be under
            // way; waitpid also clears up the ended process.
            int status = 0;
            ::waitpid(child, &status, 0);
            const StatisticsFile::Reading r = StatisticsFile(statisticsFile()).read();
            QVERIFY2(!r.damaged, qPrintable(u"round %1"_s.arg(round)));
            QVERIFY(r.statistics.overall().won > 0);
        }
    }

    void theScoreFilesAreNoneOfItsBusiness()
    {
        m_folder->write(u"hscore1.dat"_s, "Anna|3/4|120|\r\n");
        StatisticsKeeper keeper;
        keeper.open(statisticsFile());
        keeper.recordGame(1, {120, 3, 4});
        // Resetting must empty the statistics on disk too, yet leave the score file next to them
        // alone.
        keeper.reset();
        QCOMPARE(m_folder->read(u"hscore1.dat"_s), QByteArray("Anna|3/4|120|\r\n"));
        QVERIFY(StatisticsFile(statisticsFile()).read().statistics.isEmpty());
    }

    // The model tells every end of a word and game; the keeper counts what each one took.
    void theKeeperCountsTheModelsWords()
    {
        // The files can be empty because the image loader given to the model ignores the path and
        // returns a 1 x 1 image; their names are enough for the picture set.
        for (int i = 0; i < 11; ++i)
            m_folder->write(u"images/hang%1.jpg"_s.arg(i), {});
        GameModel game([](const QString &) { return QImage(1, 1, QImage::Format_RGB32); },
                       [](const QString &) {});
        game.setPictureSet(u"Graphic 1"_s, u"images/hang*.jpg"_s);
        // Both words consist of A, B and C, so the same guesses solve whichever one is drawn.
        game.setWordList(CompactWordList::fromLines({u"ABC"_s, u"CAB"_s}), {u"2"_s});
        game.seedRandom(42);
        StatisticsKeeper keeper;
        keeper.open(statisticsFile());
        // The keeper has to follow the model before the first word starts, or the events of that
        // word would be missed.
        keeper.follow(game);
        QVERIFY(game.startWord());
        // X and Y are in neither word and make two misses. The hint is counted apart, so the win
        // is expected at index 2 of wonByMisses, not 3.
        game.guess(U'X');
        game.guess(U'Y');
        game.hint();
        // One of these letters is already open through the hint. If that is C, the word is won at
        // B and the last guess comes after its end, where it may not change the figures.
        for (const char32_t letter : {U'A', U'B', U'C'})
            game.guess(letter);
        QVERIFY(!game.isWordOpen());
        QVERIFY(game.startWord());
        game.giveUp();
        // The score is taken before newGame, which ends this game and so makes the keeper record
        // it as the best score.
        const int score = game.score();
        game.newGame();
        const WordTally t = StatisticsFile(statisticsFile()).read().statistics.grade(1);
        QCOMPARE(figuresOf(t), (Figures{2, 1, 0, 1, 50, 0, 1}));
        QCOMPARE(t.wonByMisses, (QList<int>{0, 0, 1}));
        QCOMPARE(t.hintsUsed, 1);
        QCOMPARE(t.bestScore, std::optional<int>(score));
    }
};

QTEST_GUILESS_MAIN(TestPlayStatistics)
#include "tst_play_statistics.moc"
