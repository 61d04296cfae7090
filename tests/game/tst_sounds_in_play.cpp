#include "controls/button3d.h"
#include "core/game_session.h"
#include "core/sound_player.h"
#include "game/main_window.h"
#include "game/sound_module_player.h"
#include "support/game_fixture.h"
#include "support/sound_recorder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::GameFixture;

namespace {

QString named(GameSound sound)
{
    return soundFileName(sound).section(u'.', 0, 0);
}

QString heard(const test::SoundRecorder &recorder)
{
    QStringList names;
    for (GameSound sound : recorder.played)
        names.append(named(sound));
    return names.join(u' ');
}

} // namespace

// What the player hears of a word, wired from the model through the main window: one sound per
// move, the word's end over the letter that ended it, nothing when muted or without output.
class TestSoundsInPlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { qputenv("LC_ALL", "C.UTF-8"); }

    void movesAreHeard_data()
    {
        QTest::addColumn<QString>("word");
        // Letters pressed; '?' is a hint, '!' gives the word up.
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("output");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hit, miss, win") << "abc"
                                        << "azbc" << true << true << "hit miss hit won";
        QTest::newRow("a miss that loses") << "abc"
                                           << "zy" << true << true << "miss lost";
        QTest::newRow("given up") << "abc"
                                  << "a!" << true << true << "hit lost";
        QTest::newRow("a hint's letter") << "abcd"
                                         << "?" << true << true << "hit";
        QTest::newRow("a hint that wins") << "ab"
                                          << "a?" << true << true << "hit won";
        QTest::newRow("muted") << "abc"
                               << "azbc" << false << true << "";
        QTest::newRow("no output") << "abc"
                                   << "zy" << true << false << "";
    }

    void movesAreHeard()
    {
        QFETCH(QString, word);
        QFETCH(QString, moves);
        QFETCH(bool, soundOn);
        QFETCH(bool, output);
        QFETCH(QString, expected);
        test::RecordedErrors errors;
        GameFixture::Options options;
        options.words = {word};
        options.pictures = 3; // two wrong letters lose
        if (!soundOn)
            options.settings = "[Options]\r\nSound=0\r\n";
        GameFixture game(options);
        test::SoundRecorder recorder(output);
        game.main->setSoundPlayer(&recorder);
        game.startWord();
        for (QChar move : moves) {
            if (move == u'?')
                game.main->bHint->click();
            else if (move == u'!')
                game.main->game().giveUp();
            else
                game.press(move);
            QCoreApplication::processEvents();
        }
        game.settle();
        QCoreApplication::processEvents();
        QCOMPARE(heard(recorder), expected);
    }

    // The switch takes effect as the options are taken, in the middle of a word.
    void switchingSoundOffSilencesTheNextMove()
    {
        test::RecordedErrors errors;
        GameFixture::Options options;
        options.words = {u"abc"_s};
        GameFixture game(options);
        test::SoundRecorder recorder;
        game.main->setSoundPlayer(&recorder);
        game.startWord();
        game.press(u'a');
        QTRY_COMPARE(heard(recorder), u"hit"_s);
        Settings muted = game.main->game().settings();
        muted.Sound = false;
        game.main->game().setSettings(muted);
        game.press(u'b');
        QCoreApplication::processEvents();
        QCOMPARE(heard(recorder), u"hit"_s);
    }

    // The sound module is loaded when the window asks, from the first folder that has it; where
    // none has it the game stays silent.
    void soundModuleLoadsFromTheFolderThatHasIt()
    {
        QTemporaryDir empty;
        const QStringList files = SoundModulePlayer::programSoundFiles();
        SoundModulePlayer missing({empty.path()}, files);
        missing.prepare();
        QVERIFY(!missing.moduleLoaded());
        QVERIFY(!missing.hasOutput());
        missing.play(GameSound::Won);

        SoundModulePlayer built({empty.path(), QStringLiteral(VORPEX_APP_DIR)}, files);
        QVERIFY(!built.moduleLoaded());
        built.prepare();
        QVERIFY(built.moduleLoaded());
        // With or without an audio output, playing returns at once.
        built.play(GameSound::Hit);
    }
};

QTEST_MAIN(TestSoundsInPlay)
#include "tst_sounds_in_play.moc"
