/*
 * Plays words in the main window and checks what the player is shown: the result banner, the
 * movement of the word, the score changes beside the score and the price of a hint. A test builds
 * its fixture from oneWord(), so the word drawn is known, and makes its moves through play() or
 * the fixture's press(). The data functions pair moves with the texts expected: a found letter
 * gains 10 points for each position, a miss costs 10, and a hint costs 10 on top of what its
 * letter gains.
 */
#include "controls/button3d.h"
#include "controls/panel.h"
#include "controls/panel3d.h"
#include "controls/word_label.h"
#include "core/game_session.h"
#include "game/main_window.h"
#include "game/result_banner.h"
#include "game/score_move_label.h"
#include "support/game_fixture.h"

#include <QFile>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::GameFixture;

namespace {
// A list of one word makes the draw certain, so the data rows can name exact letters and scores.
// With four pictures three misses lose the word: "xyz" ends it, while the single miss in "ax!"
// leaves it open for Give Up.
GameFixture::Options oneWord(const QString &word, bool animations = true)
{
    GameFixture::Options o;
    o.words = {word};
    o.pictures = 4;
    o.settings = "[General]\nLanguage File=english.lng\n[Options]\nAnimations=" +
                 QByteArray(animations ? "1" : "0") + "\n";
    return o;
}

// Switches a running game to a shipped language. The file is written into the game's own folder
// first, because the session is then given its path there. QVERIFY returns from this helper alone
// when the file does not open, so the calling test still goes on to its own checks.
void useShippedLanguage(GameFixture &game, const QString &file)
{
    QFile shipped(QStringLiteral(VORPEX_SOURCE_DIR "/data/") + file);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    game.folder.write(file, shipped.readAll());
    game.main->session().setLanguageFile(game.folder.file(file));
}

// Plays the letters, a hint where the letters hold a '?', and a click on Give Up for '!'.
void play(GameFixture &game, const QString &moves)
{
    // The same button starts a word when none is open, so a '!' belongs only after moves that
    // leave the word open.
    for (QChar c : moves) {
        if (c == u'?')
            game.main->bHint->click();
        else if (c == u'!')
            game.main->bStart->click();
        else
            game.press(c);
    }
    game.settle();
}
} // namespace

class TestWordEndShown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { qputenv("LC_ALL", "C.UTF-8"); }

    // The result stays in the window, clear of the picture, until the next word starts.
    void resultOfEachEnd_data()
    {
        // An empty language keeps the fixture's english.lng. The scores use the minus sign U+2212
        // and the plus-minus sign U+00B1, so a plain hyphen in the banner would not match.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("won") << QString() << u"ab"_s << u"ab"_s << u"You won!!!"_s
                             << u"You found AB \u00B7 +20"_s;
        QTest::newRow("lost") << QString() << u"ab"_s << u"xyz"_s << u"You lost!"_s
                              << u"The word was AB \u00B7 \u221230"_s;
        // The a gains 10, the x costs 10 and giving up costs nothing more, so the total is zero
        // and carries the plus-minus sign.
        QTest::newRow("given up as a loss") << QString() << u"abc"_s << u"ax!"_s << u"You lost!"_s
                                            << u"The word was ABC \u00B7 \u00B10"_s;
        // The hint's price is paid after the win, and still counts.
        QTest::newRow("won by a hint")
            << QString() << u"ab"_s << u"a?"_s << u"You won!!!"_s << u"You found AB \u00B7 +10"_s;
        QTest::newRow("lost, in German")
            << u"german.lng"_s << u"ab"_s << u"xyz"_s << u"Du hast verloren!"_s
            << u"Das Wort war AB \u00B7 \u221230"_s;
    }
    void resultOfEachEnd()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, moves);
        QFETCH(QString, title);
        QFETCH(QString, line);
        test::RecordedErrors errors;
        GameFixture game(oneWord(word));
        if (!language.isEmpty())
            useShippedLanguage(game, language);
        TfMain &m = *game.main;
        m.show();
        game.startWord();
        QVERIFY(m.lResult->isHidden());
        play(game, moves);
        QVERIFY(!m.game().isWordOpen());
        QVERIFY(m.lResult->isVisible());
        QCOMPARE(m.lResult->title(), title);
        QCOMPARE(m.lResult->line(), line);
        QCOMPARE(m.lResult->accessibleName(), title + u". "_s + line);
        // geometry() is relative to the parent, so these comparisons rely on the banner and the
        // other controls sharing one parent.
        QVERIFY(!m.lResult->geometry().intersects(m.pJPEGBack->geometry()));
        QVERIFY(!m.lResult->geometry().intersects(m.lWord->geometry()));
        for (const QWidget *w : {static_cast<QWidget *>(m.bStart), static_cast<QWidget *>(m.bReset),
                                 static_cast<QWidget *>(m.LabelScore)})
            QVERIFY2(!m.lResult->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
        QVERIFY(m.rect().contains(m.lResult->geometry()));

        game.startWord();
        QVERIFY(m.lResult->isHidden());
    }

    // With animations on, a won word lifts and a lost one shakes, and the next word stops it
    // with the word back in its place; with them off nothing moves.
    void wordCue_data()
    {
        QTest::addColumn<bool>("animations");
        QTest::addColumn<QString>("moves");
        QTest::newRow("won, animated") << true << u"ab"_s;
        QTest::newRow("lost, animated") << true << u"xyz"_s;
        QTest::newRow("won, still") << false << u"ab"_s;
        QTest::newRow("lost, still") << false << u"xyz"_s;
    }
    void wordCue()
    {
        QFETCH(bool, animations);
        QFETCH(QString, moves);
        test::RecordedErrors errors;
        GameFixture game(oneWord(u"ab"_s, animations));
        TfMain &m = *game.main;
        // Confirms that the option reached the game from the settings text, so that the still rows
        // really run without animation.
        QCOMPARE(m.game().settings().Animations, animations);
        m.show();
        game.startWord();
        const QPoint home = m.lWord->pos();
        // The letters go through press() and not play(), whose settle() would come before the
        // check that the cue is running.
        for (QChar c : moves)
            game.press(c);
        QVERIFY(!m.game().isWordOpen());
        QCOMPARE(m.wordCue().isRunning(), animations);
        if (animations) {
            // The cue moves the word over time, so the test waits for a first change; where
            // nothing should move, 100 ms give any movement the chance to show.
            QTRY_VERIFY(m.lWord->pos() != home);
        } else {
            QTest::qWait(100);
            QCOMPARE(m.lWord->pos(), home);
        }
        // A click on Next Word during the cue is not held up, and puts the word in place.
        game.settle();
        game.startWord();
        QVERIFY(m.game().isWordOpen());
        QVERIFY(!m.wordCue().isRunning());
        QCOMPARE(m.lWord->pos(), home);
    }

    // No next word is started here: the cue has to run out by itself, within two seconds, and
    // leave the word exactly where it stood.
    void wordCueEndsAtHome()
    {
        test::RecordedErrors errors;
        GameFixture game(oneWord(u"ab"_s));
        TfMain &m = *game.main;
        m.show();
        game.startWord();
        const QPoint home = m.lWord->pos();
        game.press(u'a');
        game.press(u'b');
        QVERIFY(m.wordCue().isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!m.wordCue().isRunning(), 2000);
        QCOMPARE(m.lWord->pos(), home);
    }

    // The option changed during the game takes effect at the next end.
    void animationsFollowTheOptionsInForce()
    {
        test::RecordedErrors errors;
        GameFixture game(oneWord(u"ab"_s));
        TfMain &m = *game.main;
        // The fixture starts with animations on, so the still end checked below can come only from
        // the settings replaced here.
        Settings s = m.game().settings();
        s.Animations = false;
        m.game().setSettings(s);
        m.show();
        game.startWord();
        game.press(u'a');
        game.press(u'b');
        QVERIFY(!m.wordCue().isRunning());
        QVERIFY(!m.lScoreMove->isFading());
    }

    // Each move shows on its own beside the score: a hint on a double letter reads as its
    // letters' points and its price.
    void scoreMoves_data()
    {
        QTest::addColumn<bool>("animations");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a hit") << true << u"a"_s << u"+20"_s;
        QTest::newRow("a miss") << true << u"x"_s << u"\u221210"_s;
        QTest::newRow("a hint on a double letter") << true << u"?"_s << u"+20 \u221210"_s;
        QTest::newRow("the last two of many") << true << u"bxa"_s << u"\u221210 +20"_s;
        QTest::newRow("still") << false << u"?"_s << u"+20 \u221210"_s;
    }
    void scoreMoves()
    {
        QFETCH(bool, animations);
        QFETCH(QString, moves);
        QFETCH(QString, shown);
        test::RecordedErrors errors;
        // Every letter twice, so that any hint gains the same.
        GameFixture game(oneWord(u"aabbcc"_s, animations));
        TfMain &m = *game.main;
        m.show();
        game.startWord();
        QVERIFY(m.lScoreMove->isHidden());
        play(game, moves);
        QVERIFY(m.lScoreMove->isVisible());
        QCOMPARE(m.lScoreMove->text(), shown);
        // Animation decides only whether the text fades: the still row shows its text too and must
        // be hidden within the same time.
        QCOMPARE(m.lScoreMove->isFading(), animations);
        QVERIFY(!m.lScoreMove->geometry().intersects(m.LabelScore->geometry()));
        QVERIFY(!m.lScoreMove->geometry().intersects(m.lScore->geometry()));
        // Brief: gone well before the next few guesses would pile up.
        QTRY_VERIFY_WITH_TIMEOUT(m.lScoreMove->isHidden(), ScoreMoveLabel::kShownMs + 1000);
    }

    // No word is started, so the price is told before a hint can be bought. In the German row the
    // language is set after the window is built, so the tip has to follow a later change of
    // language.
    void hintTellsItsPrice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tip");
        QTest::newRow("English") << QString()
                                 << u"Hint: one letter for 10 points and one picture"_s;
        QTest::newRow("German") << u"german.lng"_s
                                << u"Tipp: ein Buchstabe f\u00FCr 10 Punkte und ein Bild"_s;
    }
    void hintTellsItsPrice()
    {
        QFETCH(QString, language);
        QFETCH(QString, tip);
        test::RecordedErrors errors;
        GameFixture game(oneWord(u"ab"_s));
        if (!language.isEmpty())
            useShippedLanguage(game, language);
        QCOMPARE(game.main->bHint->toolTip(), tip);
        QCOMPARE(game.main->bHint->accessibleDescription(), tip);
    }
};

QTEST_MAIN(TestWordEndShown)
#include "tst_word_end_shown.moc"
