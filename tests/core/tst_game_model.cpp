#include "core/game_model.h"
#include "platform/text.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

// A program folder with a picture set of empty files: the model only asks which exist.
class Game
{
public:
    explicit Game(const QStringList &words, int pictures = 11, int grade = 1)
    {
        for (int i = 0; i < pictures; ++i)
            folder.write(u"images/hang%1.jpg"_s.arg(i), {});
        model = std::make_unique<GameModel>(
            [](const QString &) { return QImage(1, 1, QImage::Format_RGB32); },
            [this](const QString &m) { reported.append(m); });
        Settings s;
        s.GradeOfDifficulty = grade;
        s.iRightPoints = 7;
        s.iWrongPoints = 3;
        model->setSettings(s);
        model->setPictureSet(u"Graphic 1"_s, u"images/hang*.jpg"_s);
        QStringList extra{QString::number(words.size())};
        model->setWordList(CompactWordList::fromLines(words), extra);
        model->seedRandom(42);
    }

    void guessAll(const QString &letters)
    {
        for (char32_t c : toCodePoints(letters))
            model->guess(upperChar(c));
    }

    test::ProgramFolder folder;
    QStringList reported;
    std::unique_ptr<GameModel> model;
};

// What a row of signals recorded: the name of each signal in order.
class SignalLog : public QObject
{
public:
    explicit SignalLog(GameModel &m)
    {
        connect(&m, &GameModel::scoreChanged, this,
                [this](int s) { names.append(u"score %1"_s.arg(s)); });
        connect(&m, &GameModel::countersChanged, this, [this](int won, int played) {
            names.append(u"counters %1/%2"_s.arg(won).arg(played));
        });
        connect(&m, &GameModel::displayWordChanged, this,
                [this](const QString &w) { names.append(u"word "_s + w); });
        connect(&m, &GameModel::stageChanged, this, [this](int stage, int picture) {
            names.append(u"stage %1 picture %2"_s.arg(stage).arg(picture));
        });
        connect(&m, &GameModel::letterUsed, this, [this](char32_t c, LetterUse use) {
            names.append(fromCodePoint(c) + (use == LetterUse::Hit ? u" hit"_s : u" missed"_s));
        });
        connect(&m, &GameModel::wordStarted, this, [this] { names.append(u"started"_s); });
        connect(&m, &GameModel::wordEnded, this, [this](GameModel::WordEnd how) {
            names.append(how == GameModel::WordEnd::Won    ? u"won"_s
                         : how == GameModel::WordEnd::Lost ? u"lost"_s
                                                           : u"given up"_s);
        });
        connect(&m, &GameModel::gameEnded, this, [this](int grade, const GameResult &r) {
            names.append(u"game ended %1: %2 %3/%4"_s.arg(grade)
                             .arg(r.score)
                             .arg(r.wordsWon)
                             .arg(r.wordsPlayed));
        });
    }
    QStringList names;
};

} // namespace

class TestGameModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The title counts the words that can be played: not a line with nothing to guess, nor a
    // word of a list that mixes scripts with a letter of another script than the grid's; the
    // grid is the script of most letters.
    void playableCountLeavesOtherScriptsOut_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("buttons");
        QTest::newRow("latin") << QStringList{u"cat"_s, u"dog"_s, u"-"_s} << QStringList{u"3"_s}
                               << QString() << 2 << 26;
        QTest::newRow("latin with a greek word")
            << QStringList{u"cat"_s, u"Äpfel"_s, u"γάτα"_s}
            << QStringList{u"3"_s, u"Ä"_s, u"Γ"_s, u"Ά"_s, u"Τ"_s, u"Α"_s} << u"latin"_s << 2 << 27;
        QTest::newRow("russian told by its letters, with a latin word")
            << QStringList{u"мыло"_s, u"cat"_s}
            << QStringList{u"2"_s, u"М"_s, u"Ы"_s, u"Л"_s, u"О"_s} << QString() << 1 << 33;
        QTest::newRow("greek named, with a cyrillic word")
            << QStringList{u"γάτα"_s, u"σκύλος"_s, u"кот"_s}
            << QStringList{u"3"_s, u"Γ"_s, u"Ά"_s, u"Τ"_s, u"Α"_s, u"Σ"_s, u"Κ"_s,
                           u"Ύ"_s, u"Λ"_s, u"Ο"_s, u"К"_s, u"О"_s, u"Т"_s}
            << u"greek"_s << 2 << 24;
    }
    void playableCountLeavesOtherScriptsOut()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, letters);
        QFETCH(QString, alphabet);
        QFETCH(int, count);
        QFETCH(int, buttons);
        Game game({u"house"_s});
        game.model->setWordList(CompactWordList::fromLines(lines), letters, alphabet);
        QCOMPARE(game.model->playableCount(), qsizetype(count));
        QCOMPARE(game.model->buttonLetters().size(), size_t(buttons));
        // Settings that change the grid between words count again.
        Settings accents = game.model->settings();
        accents.AccentsAsPlain = true;
        game.model->setSettings(accents);
        QCOMPARE(game.model->playableCount(), qsizetype(count));
    }

    // The points of a guess follow the grade in force: per revealed position for a right
    // letter, once for a wrong one.
    void guessScores_data()
    {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("display");
        QTest::newRow("Normal, a letter three times") << 1 << u"a"_s << 30 << u"_ a _ a _ a "_s;
        QTest::newRow("Beginner, right") << 0 << u"b"_s << 20 << u"B _ _ _ _ _ "_s;
        QTest::newRow("Beginner, wrong") << 0 << u"x"_s << -10 << u"_ _ _ _ _ _ "_s;
        QTest::newRow("Profi, wrong") << 2 << u"x"_s << -20 << u"_ _ _ _ _ _ "_s;
        QTest::newRow("Profi, right") << 2 << u"n"_s << 20 << u"_ _ n _ n _ "_s;
        QTest::newRow("User defined") << 3 << u"nz"_s << 2 * 7 - 3 << u"_ _ n _ n _ "_s;
        QTest::newRow("the same letter twice counts once")
            << 1 << u"aa"_s << 30 << u"_ a _ a _ a "_s;
    }
    void guessScores()
    {
        QFETCH(int, grade);
        QFETCH(QString, guesses);
        QFETCH(int, score);
        QFETCH(QString, display);
        Game g({u"Banana"_s}, 11, grade);
        QVERIFY(g.model->startWord());
        g.guessAll(guesses);
        QCOMPARE(g.model->score(), score);
        QCOMPARE(g.model->DisplayWord(), display);
        QVERIFY(g.model->isWordOpen());
    }

    // A win: the letters show, the counters move, the word ends in that order.
    void winningWordSignals()
    {
        Game g({u"Banana"_s});
        SignalLog log(*g.model);
        QVERIFY(g.model->startWord());
        g.guessAll(u"abn"_s);
        QCOMPARE(log.names,
                 (QStringList{u"stage 0 picture 0"_s, u"word _ _ _ _ _ _ "_s, u"counters 0/1"_s,
                              u"started"_s, u"A hit"_s, u"score 30"_s, u"word _ a _ a _ a "_s,
                              u"B hit"_s, u"score 40"_s, u"word B a _ a _ a "_s, u"N hit"_s,
                              u"score 60"_s, u"word B a n a n a "_s, u"counters 1/1"_s, u"won"_s}));
        QVERIFY(!g.model->isWordOpen());
        QCOMPARE(g.model->WordsWon(), 1);
        // A guess after the end changes nothing.
        g.model->guess(U'Z');
        QCOMPARE(g.model->score(), 60);
    }

    // With pictures 0 to 3 the third wrong letter completes the drawing: it shows the last
    // picture and loses the word, which then shows whole.
    void losingWordSignals()
    {
        Game g({u"ab"_s}, 4);
        QVERIFY(g.model->startWord());
        SignalLog log(*g.model);
        g.guessAll(u"xy"_s);
        QCOMPARE(g.model->stage(), 2);
        QCOMPARE(g.model->missesLeft(), std::optional<int>(1));
        g.guessAll(u"z"_s);
        QCOMPARE(log.names.mid(log.names.size() - 5),
                 (QStringList{u"Z missed"_s, u"score -30"_s, u"stage 2 picture 3"_s, u"word a b "_s,
                              u"lost"_s}));
        QVERIFY(!g.model->isWordOpen());
        QCOMPARE(g.model->shownPicture(), 3);
        QCOMPARE(g.model->missesLeft(), std::nullopt);
        QCOMPARE(g.model->WordsWon(), 0);
        QCOMPARE(g.model->WordsPlayed(), 1);
    }

    // A picture set shown again (another skin, another set) shows the picture on screen: for
    // a lost word the last one, not the stage's.
    void pictureSetChangeKeepsTheShownPicture()
    {
        Game g({u"ab"_s}, 3);
        QVERIFY(g.model->startWord());
        g.guessAll(u"xy"_s);
        QVERIFY(!g.model->isWordOpen());
        QSignalSpy stage(g.model.get(), &GameModel::stageChanged);
        g.model->setPictureSet(u"Graphic 2"_s, u"images/hang*.jpg"_s);
        QCOMPARE(stage.size(), 1);
        QCOMPARE(stage.first().at(1).toInt(), 2);
        QCOMPARE(g.model->GraphicSection(), u"Graphic 2"_s);
    }

    // Each gain and loss is told on its own, so that a hint on a double letter reads as
    // its letters' points and its price, and the word's move adds them up.
    void scoreMoves_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("wordMove");
        QTest::newRow("a hit") << u"abc"_s << u"a"_s << false << QList<int>{10} << 10;
        QTest::newRow("a letter twice") << u"aab"_s << u"a"_s << false << QList<int>{20} << 20;
        QTest::newRow("a miss") << u"abc"_s << u"x"_s << false << QList<int>{-10} << -10;
        QTest::newRow("a hint on a double letter")
            << u"aabb"_s << QString() << true << QList<int>{20, -10} << 10;
        QTest::newRow("a hint that wins, paid after the end")
            << u"ab"_s << u"a"_s << true << QList<int>{10, 10, -10} << 10;
    }
    void scoreMoves()
    {
        QFETCH(QString, word);
        QFETCH(QString, guesses);
        QFETCH(bool, hint);
        QFETCH(QList<int>, moves);
        QFETCH(int, wordMove);
        Game g({word}, 5);
        QVERIFY(g.model->startWord());
        QList<int> told;
        QList<int> scores;
        connect(g.model.get(), &GameModel::scoreMoved, this, [&](int by) {
            told.append(by);
            scores.append(g.model->score());
        });
        g.guessAll(guesses);
        if (hint)
            g.model->hint();
        g.model->giveUp();
        QVERIFY(g.model->wordEnd().has_value());
        QCOMPARE(told, moves);
        QCOMPARE(g.model->wordScoreMove(), wordMove);
        QCOMPARE(g.model->score(), wordMove);
        // Told with the score it leads to, so a view shows the move beside the new score.
        int score = 0;
        for (qsizetype i = 0; i < scores.size(); ++i) {
            score += told[i];
            QCOMPARE(scores[i], score);
        }
    }

    void eachWordMovesTheScoreFromNought()
    {
        Game g({u"ab"_s}, 5);
        QVERIFY(g.model->startWord());
        g.guessAll(u"ab"_s);
        QCOMPARE(g.model->wordScoreMove(), 20);
        QVERIFY(g.model->startWord());
        QCOMPARE(g.model->wordScoreMove(), 0);
        g.guessAll(u"x"_s);
        QCOMPARE(g.model->wordScoreMove(), -10);
        QCOMPARE(g.model->score(), 10);
        // A new game sets the score to nought; that is no move of the word.
        QSignalSpy moved(g.model.get(), &GameModel::scoreMoved);
        g.model->newGame();
        QCOMPARE(moved.size(), 0);
    }

    // A move that the score's bounds cut short is told as far as it went.
    void aMoveAtTheScoresEndIsToldAsFarAsItWent()
    {
        Game g({u"abc"_s}, 5);
        Settings s = g.model->settings();
        s.GradeOfDifficulty = kGradeUserDefined;
        s.iRightPoints = INT_MAX;
        g.model->setSettings(s);
        QVERIFY(g.model->startWord());
        QSignalSpy moved(g.model.get(), &GameModel::scoreMoved);
        g.guessAll(u"ab"_s);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.at(0).at(0).toInt(), INT_MAX);
        QCOMPARE(g.model->score(), INT_MAX);
    }

    void hint_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("picture");
        // +20 for two positions, -10 for the hint.
        QTest::newRow("a letter twice") << u"aabb"_s << QString() << 10 << false << 1 << 1;
        QTest::newRow("the last letter wins first, then costs")
            << u"ab"_s << u"a"_s << 10 + 10 - 10 << true << 1 << 1;
        // At the stage before the end the last picture shows and the word goes on.
        QTest::newRow("at the last stage")
            << u"abc"_s << u"xyz"_s << -30 + 10 - 10 << false << 3 << 4;
    }
    void hint()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(int, score);
        QFETCH(bool, won);
        QFETCH(int, stage);
        QFETCH(int, picture);
        Game g({word}, 5);
        QVERIFY(g.model->startWord());
        g.guessAll(before);
        QSignalSpy ended(g.model.get(), &GameModel::wordEnded);
        g.model->hint();
        QCOMPARE(g.model->score(), score);
        QCOMPARE(ended.size(), won ? 1 : 0);
        QCOMPARE(g.model->WordsWon(), won ? 1 : 0);
        QCOMPARE(g.model->isWordOpen(), !won);
        QCOMPARE(g.model->stage(), stage);
        QCOMPARE(g.model->shownPicture(), picture);
        if (!won && picture == 4) {
            // The next wrong letter loses the word.
            g.guessAll(u"q"_s);
            QVERIFY(!g.model->isWordOpen());
            QCOMPARE(g.model->shownPicture(), 4);
        }
    }

    void giveUpShowsTheWordAndChangesNoCount()
    {
        Game g({u"Word"_s});
        QVERIFY(g.model->startWord());
        g.guessAll(u"wx"_s);
        const int score = g.model->score();
        SignalLog log(*g.model);
        g.model->giveUp();
        QCOMPARE(log.names, (QStringList{u"word W o r d "_s, u"given up"_s}));
        QCOMPARE(g.model->score(), score);
        QCOMPARE(g.model->WordsPlayed(), 1);
        QCOMPARE(g.model->WordsWon(), 0);
        QCOMPARE(g.model->stage(), 1);
    }

    void newGameEndsTheGameThenStartsAtZero()
    {
        Game g({u"ab"_s}, 11, 2);
        QVERIFY(g.model->startWord());
        g.guessAll(u"ab"_s);
        SignalLog log(*g.model);
        g.model->newGame();
        QCOMPARE(log.names,
                 (QStringList{u"game ended 2: 20 1/1"_s, u"score 0"_s, u"counters 0/0"_s}));
        QCOMPARE(g.model->result().score, 0);
    }

    // A quit asked again after a failed settings write offers the same game once.
    void quitOffersTheGameOnce()
    {
        Game g({u"ab"_s});
        QVERIFY(g.model->startWord());
        g.guessAll(u"a"_s);
        QSignalSpy ended(g.model.get(), &GameModel::gameEnded);
        g.model->quitGame();
        g.model->quitGame();
        QCOMPARE(ended.size(), 1);
        g.guessAll(u"b"_s);
        g.model->quitGame();
        QCOMPARE(ended.size(), 2);
    }

    // A grade chosen during a word is in force at once with its points: the letters after
    // the change score at the new grade's points, and the game ends in the new grade's list.
    void gradeChangeDuringAWord_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("score");
        // Z wrong at the first grade; then A (three), Q wrong, B, N (two) at the second.
        QTest::newRow("Normal to Beginner") << 1 << 0 << -10 + 60 - 10 + 20 + 40;
        QTest::newRow("Normal to Profi") << 1 << 2 << -10 + 30 - 20 + 10 + 20;
        QTest::newRow("Beginner to user defined") << 0 << 3 << -10 + 21 - 3 + 7 + 14;
        QTest::newRow("Profi to Normal") << 2 << 1 << -20 + 30 - 10 + 10 + 20;
    }
    void gradeChangeDuringAWord()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, score);
        Game g({u"Banana"_s}, 11, from);
        QVERIFY(g.model->startWord());
        g.guessAll(u"z"_s);
        QSignalSpy grade(g.model.get(), &GameModel::gradeChanged);
        Settings next = g.model->settings();
        next.GradeOfDifficulty = to;
        g.model->setSettings(next);
        QCOMPARE(grade.size(), 1);
        QCOMPARE(g.model->GradeOfDifficulty(), to);
        g.guessAll(u"aqbn"_s);
        QCOMPARE(g.model->score(), score);
        QVERIFY(!g.model->isWordOpen());

        QList<std::pair<int, int>> ended; // grade and score of each game ended
        connect(g.model.get(), &GameModel::gameEnded, this, [&](int endedIn, const GameResult &r) {
            ended.append({endedIn, r.score});
        });
        g.model->newGame();
        QCOMPARE(ended, (QList<std::pair<int, int>>{{to, score}}));
    }

    // The limits are in force at once; accents wait for the next word (the buttons change).
    void limitsDuringAWord()
    {
        Game g({u"abc"_s, u"abcdefgh"_s});
        QVERIFY(g.model->startWord());
        Settings limited = g.model->settings();
        limited.SetWordLength = true;
        limited.iMinWordLen = 8;
        limited.iMaxWordLen = 8;
        g.model->setSettings(limited);
        for (int i = 0; i < 5; ++i) {
            g.model->giveUp();
            QVERIFY(g.model->startWord());
            QCOMPARE(g.model->round().CurrentWord(), u"abcdefgh"_s);
        }
    }

    void drawFailures_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("failure");
        QTest::newRow("empty list") << QStringList{} << false << int(DrawFailure::EmptyList);
        QTest::newRow("nothing fits")
            << QStringList{u"ab"_s} << true << int(DrawFailure::NoWordFits);
    }
    void drawFailures()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, limited);
        QFETCH(int, failure);
        Game g(words);
        Settings s = g.model->settings();
        s.SetWordLength = limited;
        g.model->setSettings(s);
        QSignalSpy failed(g.model.get(), &GameModel::drawFailed);
        QSignalSpy started(g.model.get(), &GameModel::wordStarted);
        QVERIFY(!g.model->startWord());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(int(failed.first().at(0).value<DrawFailure>()), failure);
        QCOMPARE(started.size(), 0);
        QCOMPARE(g.model->WordsPlayed(), 0);
        QVERIFY(!g.model->isWordOpen());
    }

    // A set without pictures is told once, naming it, as a word starts; its first wrong letter
    // loses the word.
    void setWithoutPictures()
    {
        Game g({u"ab"_s}, 0);
        QSignalSpy none(g.model.get(), &GameModel::noPictures);
        QVERIFY(g.model->startWord());
        QCOMPARE(none.size(), 1);
        QCOMPARE(none.first().at(0).toString(), u"Graphic 1"_s);
        QCOMPARE(none.first().at(1).toString(), u"images/hang*.jpg"_s);
        g.guessAll(u"x"_s);
        QVERIFY(!g.model->isWordOpen());
        QVERIFY(g.model->startWord());
        QCOMPARE(none.size(), 1);
    }

    // The word filter changes the words that can be played, and their count, between words.
    void everydayWordsWaitForTheNextWord()
    {
        const QStringList everyday{u"house"_s, u"tree"_s, u"sun"_s, u"moon"_s};
        Game g(QStringList{u"Lionel's"_s, u"NASA"_s, u"Paris"_s, u"4th"_s} + everyday);
        QCOMPARE(g.model->playableCount(), 8);
        QVERIFY(g.model->startWord());
        QSignalSpy changed(g.model.get(), &GameModel::wordListChanged);
        Settings s = g.model->settings();
        s.EverydayWords = true;
        g.model->setSettings(s);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(g.model->playableCount(), 8);
        g.model->giveUp();
        for (int i = 0; i < 8; ++i) {
            QVERIFY(g.model->startWord());
            QVERIFY2(everyday.contains(g.model->round().CurrentWord()),
                     qPrintable(g.model->round().CurrentWord()));
            g.model->giveUp();
        }
        QCOMPARE(changed.size(), 1);
        QCOMPARE(g.model->playableCount(), 4);
    }

    void buttonLettersFollowTheList()
    {
        Game g({u"Äpfel"_s});
        g.model->setWordList(CompactWordList::fromLines({u"Äpfel"_s}), {u"1"_s, u"ä"_s, u"ß"_s});
        const std::u32string letters = g.model->buttonLetters();
        QCOMPARE(letters.size(), size_t(28));
        QCOMPARE(letters.substr(0, 26), std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        QVERIFY(letters.substr(26) == std::u32string(U"Äß"));
        QVERIFY(g.model->startWord());
        g.guessAll(u"ä"_s);
        QCOMPARE(g.model->DisplayWord(), u"Ä _ _ _ _ "_s);
    }
};

QTEST_GUILESS_MAIN(TestGameModel)
#include "tst_game_model.moc"
