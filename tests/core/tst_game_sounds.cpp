/*
 * Checks how the events of one move turn into at most one sound, and when that sound is played.
 * The first test calls soundForMove directly with table rows; the later ones send events through
 * SoundCues into a recorder used as the player. SoundCues delivers nothing until the event loop
 * runs, so those tests poll or process events before they look at the recorder.
 */
#include "core/game_sounds.h"
#include "core/sound_cues.h"
#include "support/sound_recorder.h"

#include <QtTest>

#include <vector>

using namespace vorpex;

// Registers the types with Qt's meta-type system, through which addColumn and QFETCH store row
// values. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<vorpex::PlayEvent>)
Q_DECLARE_METATYPE(std::optional<vorpex::GameSound>)

namespace {
using Move = std::vector<PlayEvent>;
using Heard = std::optional<GameSound>;
} // namespace

class TestGameSounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneSoundPerMove_data()
    {
        QTest::addColumn<Move>("move");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("output");
        QTest::addColumn<Heard>("heard");
        using enum PlayEvent;
        QTest::newRow("hit") << Move{Hit} << true << true << Heard(GameSound::Hit);
        QTest::newRow("miss") << Move{Miss} << true << true << Heard(GameSound::Miss);
        QTest::newRow("last letter wins")
            << Move{Hit, Won} << true << true << Heard(GameSound::Won);
        QTest::newRow("last miss loses")
            << Move{Miss, Lost} << true << true << Heard(GameSound::Lost);
        QTest::newRow("given up") << Move{GivenUp} << true << true << Heard(GameSound::Lost);
        QTest::newRow("top ten") << Move{TopTen} << true << true << Heard(GameSound::TopTen);
        QTest::newRow("top ten over a word's end")
            << Move{Hit, Won, TopTen} << true << true << Heard(GameSound::TopTen);
        // With the row above, this puts TopTen both last and first. A plain rule of "the last
        // event wins" would give Lost here.
        QTest::newRow("top ten before a word's end")
            << Move{TopTen, Lost} << true << true << Heard(GameSound::TopTen);
        QTest::newRow("a hint's letter then its miss")
            << Move{Hit, Miss} << true << true << Heard(GameSound::Miss);
        // Heard() is an empty optional, meaning silence.
        QTest::newRow("nothing happened") << Move{} << true << true << Heard();
        QTest::newRow("muted hit") << Move{Hit} << false << true << Heard();
        QTest::newRow("muted win") << Move{Hit, Won} << false << true << Heard();
        QTest::newRow("muted top ten") << Move{TopTen} << false << true << Heard();
        QTest::newRow("no device, miss") << Move{Miss} << true << false << Heard();
        QTest::newRow("no device, loss") << Move{Miss, Lost} << true << false << Heard();
        QTest::newRow("no device, top ten") << Move{TopTen} << true << false << Heard();
    }

    void oneSoundPerMove()
    {
        QFETCH(Move, move);
        QFETCH(bool, soundOn);
        QFETCH(bool, output);
        QFETCH(Heard, heard);
        // The braces fill two bools by position, the switch first and the output second, so
        // swapping them would still compile.
        QCOMPARE(soundForMove(move, {soundOn, output}), heard);
    }

    void everySoundHasItsOwnFile()
    {
        QSet<QString> names;
        for (GameSound sound : kEverySound) {
            const QString name = soundFileName(sound);
            QVERIFY(name.endsWith(u".wav"));
            names.insert(name);
        }
        // The set drops duplicates, so two sounds sharing a file name would leave it smaller than
        // kEverySound.
        QCOMPARE(names.size(), qsizetype(std::size(kEverySound)));
    }

    // The cues play once the move is over, not while the model is still telling it.
    void cuesWaitForTheEndOfTheMove()
    {
        test::SoundRecorder recorder;
        SoundCues cues;
        cues.setPlayer(&recorder);
        cues.take(PlayEvent::Hit);
        cues.take(PlayEvent::Won);
        QVERIFY(recorder.played.empty());
        // Runs the event loop until the sound arrives. A size of 1 after two events shows that Hit
        // and Won were joined into one move.
        QTRY_COMPARE(recorder.played.size(), size_t(1));
        QCOMPARE(recorder.played.front(), GameSound::Won);
        cues.take(PlayEvent::Miss);
        QTRY_COMPARE(recorder.played.size(), size_t(2));
        QCOMPARE(recorder.played.back(), GameSound::Miss);
    }

    void cuesFollowTheSwitchAndTheOutput()
    {
        test::SoundRecorder silent(false);
        SoundCues cues;
        cues.setPlayer(&silent);
        cues.take(PlayEvent::Won);
        // A QTRY check for an empty list would pass at once, so the pending work is run explicitly
        // before silence is checked.
        QCoreApplication::processEvents();
        QVERIFY(silent.played.empty());

        test::SoundRecorder recorder;
        cues.setPlayer(&recorder);
        cues.setSoundOn(false);
        cues.take(PlayEvent::Hit);
        QCoreApplication::processEvents();
        QVERIFY(recorder.played.empty());
        cues.setSoundOn(true);
        cues.take(PlayEvent::Hit);
        QTRY_COMPARE(recorder.played.size(), size_t(1));

        // Also detaches recorder, which is declared after cues and therefore destroyed before it.
        cues.setPlayer(nullptr);
        cues.take(PlayEvent::Hit);
        QCoreApplication::processEvents();
        QCOMPARE(recorder.played.size(), size_t(1));
    }
};

// Creates a QCoreApplication, so the delayed cues get an event loop without a display.
QTEST_GUILESS_MAIN(TestGameSounds)
#include "tst_game_sounds.moc"
