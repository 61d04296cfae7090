/*
 * Plays the game through its main window and compares what the window shows with what the model
 * holds. GameFixture builds a program folder with a word list and pictures, starts a session on
 * it, and its answerer replies to message boxes from a queue. Most tests start a word, press
 * letters or click buttons, then compare score, stage and captions. Notices wait for the event
 * loop: the fixture's startWord, press and settle let them open, while a bare click leaves them
 * pending. The error recorder is made before the fixture, so that it also hears errors of the
 * start.
 */
#include "controls/builtin_masks.h"
#include "controls/button3d.h"
#include "controls/fe_jpeg.h"
#include "controls/mask_data.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/word_label.h"
#include "core/high_score_list.h"
#include "dialogs/msg_box.h"
#include "game/main_window.h"
#include "game/word_list_dialog.h"
#include "platform/profile_file.h"
#include "platform/tag.h"
#include "platform/text.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::GameFixture;
using test::MsgBoxAnswerer;

namespace {
// Fixture options for a word list and a number of pictures. The pictures are numbered from 0, and
// their number sets the allowed misses: the default of 11 allows ten.
GameFixture::Options words(const QStringList &list, int pictures = 11)
{
    GameFixture::Options o;
    o.words = list;
    o.pictures = pictures;
    return o;
}

// Changes a copy of the settings and hands it back whole, so the other settings keep their values.
// The rows of the scoring test use 0 for Beginner, 1 for Normal and 2 for Profi; 3 takes the
// user's own points.
void setGrade(TfMain &main, int grade)
{
    Settings s = main.game().settings();
    s.GradeOfDifficulty = grade;
    main.game().setSettings(s);
}

// Records the games that end, as the high-score check gets them.
void onGameEnded(TfMain &main, std::function<void(const GameResult &)> record)
{
    // Listens to the model, which emits during the click itself. The main window has a signal of
    // the same name that comes later, once the event loop has turned.
    QObject::connect(&main.game(), &GameModel::gameEnded,
                     [record](int, const GameResult &r) { record(r); });
}
} // namespace

// Each test builds its own folder, session and window, so no test depends on what another has
// played or saved.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and before its windows are made, so that the language of the machine
    // does not decide any text.
    void init() { qputenv("LC_ALL", "C.UTF-8"); }

    void firstStartWritesOnlyTheFirstStartKeys()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        {
            // Session and window end with this block, before the settings file is read. They go
            // without the quit question, so neither the options nor the word list's path may
            // appear in the file.
            const auto session = test::startedSession();
            TfMain main(*session);
            QCOMPARE(main.game().score(), 0);
            QVERIFY(!main.bHint->isEnabled());
        }
        const ProfileFile ini(folder.file(u"vorpex20.ini"_s));
        // The complete lists of sections and keys are compared: a start that writes one key more
        // fails here.
        QCOMPARE(ini.readSections(), (QStringList{u"General"_s, u"Graphic 1"_s, u"Graphic 2"_s}));
        QCOMPARE(ini.readKeys(u"General"_s),
                 (QStringList{u"Language File"_s, u"Default Graphic"_s}));
        QCOMPARE(ini.readString(u"General"_s, u"Language File"_s, {}), u"english.lng"_s);
        QCOMPARE(ini.readString(u"General"_s, u"Default Graphic"_s, {}), u"Graphic 1"_s);
        QCOMPARE(ini.readString(u"Graphic 1"_s, u"Filename"_s, {}), u"images\\hang*.jpg"_s);
        QCOMPARE(ini.readString(u"Graphic 2"_s, u"Filename"_s, {}), u"images\\hang1*.jpg"_s);
        // Without any skin the window still opens, after saying why it looks plain.
        QVERIFY(!errors.messages().filter(u"Error Loading Mask: "_s).isEmpty());
    }

    void garbageSettingsFileGivesTheDefaults()
    {
        test::RecordedErrors errors;
        QByteArray garbage;
        // A fixed start value and unsigned arithmetic, which wraps by definition, give the same
        // 4096 bytes in every run. The top byte is used because the low bits of such a generator
        // repeat after a few steps.
        quint32 x = 12345;
        for (int i = 0; i < 4096; ++i) {
            x = x * 1103515245u + 12345u;
            garbage += char(x >> 24);
        }
        GameFixture::Options o = words({u"house"_s});
        // Readable nonsense comes before the random bytes: a number too large for an int, a
        // section that appears twice, letters where a number belongs, and a section header without
        // its bracket.
        o.settings = "[Options]\nGradeOfDifficulty=99999999999999\n[Options]\n"
                     "iMinWordLen=abc\n\x01[General\n" +
                     garbage;
        GameFixture game(o);
        // Grade 1 with its 10 points and a minimum length of 3 are the defaults; neither the
        // oversized number nor "abc" gets through.
        QCOMPARE(game.main->game().GradeOfDifficulty(), 1);
        QCOMPARE(game.main->game().RightPoints(), 10);
        QCOMPARE(game.main->game().settings().iMinWordLen, 3);
        game.startWord();
        QVERIFY(game.main->game().isWordOpen());
    }

    void withoutLanguageFileTheDesignedCaptionsShow()
    {
        test::RecordedErrors errors;
        GameFixture::Options o = words({u"house"_s});
        o.languageFile = false;
        GameFixture game(o);
        // These texts come from the window's own design, which mixes German and English. A missing
        // language file leaves them as they are.
        QCOMPARE(game.main->bHint->text(), u"Tip"_s);
        QCOMPARE(game.main->bExit->text(), u"Beenden"_s);
        QCOMPARE(game.main->lScore->text(), u"Your Score:"_s);
        // The start button follows the state of the word, so the game is still playable.
        QCOMPARE(game.main->bStart->text(), u"Next Word"_s);
        game.startWord();
        QVERIFY(game.main->game().isWordOpen());
        QCOMPARE(game.main->bStart->text(), u"Give Up"_s);
    }

    // What a Windows editor saves as "Unicode": UTF-16 LE with a byte-order mark.
    void utf16SettingsFileKeepsItsSettings()
    {
        test::RecordedErrors errors;
        // Besides known settings, the text holds a comment line and a section the game does not
        // use. Both have to survive the rewriting of the file.
        const QString text = u"[General]\r\nLanguage File=english.lng\r\n; mine\r\n"
                             "[Options]\r\nGradeOfDifficulty=2\r\nAccentsAsPlain=1\r\n"
                             "[Player]\r\nName=Jürgen\r\n"_s;
        // Each code unit goes out with its low byte first, so ü, which is U+00FC, becomes FC 00.
        const auto utf16 = [](const QString &t) {
            QByteArray bytes("\xFF\xFE");
            for (const QChar c : t)
                bytes += QByteArray(1, char(c.unicode() & 0xFF)) + char(c.unicode() >> 8);
            return bytes;
        };
        GameFixture::Options o = words({u"house"_s});
        o.settings = utf16(text);
        GameFixture game(o);
        QCOMPARE(game.main->game().GradeOfDifficulty(), 2);
        QVERIFY(game.main->game().settings().AccentsAsPlain);
        QCOMPARE(game.main->game().WrongPoints(), 20);
        game.answers->queue(MsgBoxAnswerer::FirstButton);
        // Answering yes to the quit question is what writes the settings file, so the file can be
        // read back right after it.
        QVERIFY(game.main->FormCloseQuery());
        const QByteArray written = game.folder.read(u"vorpex20.ini"_s);
        QVERIFY(written.startsWith("\xFF\xFE"));
        // The two bytes of the byte-order mark are skipped, and the rest is halved because
        // fromUtf16 counts code units, not bytes.
        const QString read = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(written.constData() + 2), (written.size() - 2) / 2);
        // Each block has to be found unbroken: keys added on quitting may follow the existing
        // lines but not split them.
        for (const QString &kept : {u"[General]\r\nLanguage File=english.lng\r\n; mine\r\n"_s,
                                    u"[Options]\r\nGradeOfDifficulty=2\r\nAccentsAsPlain=1\r\n"_s,
                                    u"[Player]\r\nName=Jürgen\r\n"_s})
            QVERIFY2(read.contains(kept), qPrintable(read));
        QVERIFY(read.contains(u"Wordlist="_s + game.folder.file(u"english.lst"_s) + u"\r\n"));
        // The fixture has no skin, which is reported; the settings file never is.
        for (const QString &message : errors.messages())
            QVERIFY2(!message.contains(u"vorpex20.ini"_s), qPrintable(message));
    }

    void drawnWordsAreRememberedAcrossARestart()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"apple"_s, u"house"_s, u"zebra"_s}));
        QStringList drawn;
        // Draws a word, notes it, and gives it up with a second click on the start button, which
        // frees the game for the next draw.
        const auto drawOne = [&] {
            game.startWord();
            drawn.append(game.main->game().round().CurrentWord());
            game.main->bStart->click();
        };
        // Two of the three words are drawn before the restart. The set below reaches three only if
        // the new windows know which two they were.
        drawOne();
        drawOne();
        // A restart: the windows made afresh on the same folder.
        game.restart();
        // The fixture has no skin, which a new main window reports.
        errors.clear();
        drawOne();
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), 3);
        // All drawn: a new round, which the word drawn last does not open.
        drawOne();
        QVERIFY(drawn[3] != drawn[2]);

        // A list changed since starts afresh.
        game.folder.write(u"english.lst"_s, "apple\nhouse\nzebra\nquince\n");
        // Setting the file only names the list; loadWordList then reads it.
        game.main->game().setWordListFile(game.folder.file(u"english.lst"_s));
        game.session->loadWordList();
        drawn.clear();
        // Four draws give four different words only if the three old words are available again and
        // the new one is among them.
        for (int i = 0; i < 4; ++i)
            drawOne();
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), 4);
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }

    void quitYesWritesTheOptionsAndNoWritesNothing()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        const QByteArray before = game.folder.read(u"vorpex20.ini"_s);
        bool highScoreChecked = false;
        onGameEnded(*game.main, [&](const GameResult &) { highScoreChecked = true; });

        // First the answer no: the file must stay byte for byte the same, and the high-score check
        // must hear nothing.
        game.answers->queue(MsgBoxAnswerer::SecondButton);
        QVERIFY(!game.main->FormCloseQuery());
        QCOMPARE(game.folder.read(u"vorpex20.ini"_s), before);
        QVERIFY(!highScoreChecked);
        QCOMPARE(game.answers->shown().last().caption, u"Quit Vorpex"_s);
        QCOMPARE(game.answers->shown().last().text, u"Do you really want to quit Vorpex?"_s);

        Settings userPoints = game.main->game().settings();
        // Written in hexadecimal here, to be found as the decimal text 15 in the file.
        userPoints.iRightPoints = 0x0F;
        game.main->game().setSettings(userPoints);
        game.answers->queue(MsgBoxAnswerer::FirstButton);
        QVERIFY(game.main->FormCloseQuery());
        QVERIFY(highScoreChecked);
        const ProfileFile ini(game.folder.file(u"vorpex20.ini"_s));
        QCOMPARE(ini.readString(u"General"_s, u"Wordlist"_s, {}),
                 game.folder.file(u"english.lst"_s));
        // Compares names and order of all option keys, so a setting that is added or renamed must
        // be entered here too.
        QCOMPARE(ini.readKeys(u"Options"_s),
                 (QStringList{u"SetWordLength"_s, u"iMinWordLen"_s, u"iMaxWordLen"_s,
                              u"GradeOfDifficulty"_s, u"iRightPoints"_s, u"iWrongPoints"_s,
                              u"AccentsAsPlain"_s, u"EverydayWords"_s, u"ReopenWordlist"_s,
                              u"Animations"_s, u"Sound"_s, u"WindowSize"_s}));
        QCOMPARE(ini.readString(u"Options"_s, u"SetWordLength"_s, {}), u"0"_s);
        QCOMPARE(ini.readString(u"Options"_s, u"iRightPoints"_s, {}), u"15"_s);
    }

    // A full disk or a read-only file must not trap the player: after the error, a second
    // question offers to quit without saving the settings.
    void settingsThatCannotBeWrittenAskToQuitWithoutSaving()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        // A folder where the settings file should be refuses every write.
        QFile::remove(game.folder.file(u"vorpex20.ini"_s));
        // The folder takes the name of the settings file, which makes writing fail for any user,
        // even one whom file permissions would not stop.
        QDir().mkpath(game.folder.file(u"vorpex20.ini"_s));
        int checks = 0;
        onGameEnded(*game.main, [&](const GameResult &) { ++checks; });
        // The window is shown because its visibility tells the outcome: a refused close leaves it
        // open.
        game.main->show();
        errors.clear();
        game.answers->queue(MsgBoxAnswerer::FirstButton);  // quit: Yes
        game.answers->queue(MsgBoxAnswerer::SecondButton); // quit without saving: No
        game.main->close();
        QVERIFY(game.main->isVisible());
        // One attempt to save gives one error, and it names the file so the player can find the
        // cause.
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY(errors.messages().first().contains(game.folder.file(u"vorpex20.ini"_s)));
        QCOMPARE(game.answers->shown().size(), 2);
        QCOMPARE(game.answers->shown().last().caption, u"Quit Vorpex"_s);
        QCOMPARE(game.answers->shown().last().text, u"Quit without saving the settings?"_s);
        QCOMPARE(game.answers->shown().last().mode, int(MsgYesNo));

        // Asking again does not offer the same game a second place in the list.
        game.answers->queue(MsgBoxAnswerer::FirstButton);
        // Each close asks twice, first whether to quit and then whether to quit unsaved, so two
        // answers have to be queued each time.
        game.answers->queue(MsgBoxAnswerer::SecondButton);
        game.main->close();
        QVERIFY(game.main->isVisible());
        QCOMPARE(checks, 1);

        // Yes to the second question ends the program; the folder stays as it was.
        game.answers->queue(MsgBoxAnswerer::FirstButton);
        game.answers->queue(MsgBoxAnswerer::FirstButton);
        game.main->close();
        QVERIFY(!game.main->isVisible());
        // Still a folder, so nothing was deleted or replaced in order to save after all.
        QVERIFY(QFileInfo(game.folder.file(u"vorpex20.ini"_s)).isDir());
    }

    void pictureSetWithoutPicturesIsToldOnce()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}, 0));
        game.startWord();
        QVERIFY(game.main->game().isWordOpen());
        // Compares the whole list of texts, so the notice must come exactly once, with the set's
        // title and its file pattern.
        QCOMPARE(
            game.answers->texts(),
            QStringList{u"The picture set \"Hangman 1\" has no pictures.\nimages\\hang*.jpg"_s});
        game.main->bStartClick(); // give up
        // Emptied so that only boxes of the second word are seen. The set is the same one, and its
        // notice must not return.
        game.answers->clear();
        game.startWord();
        QVERIFY(game.answers->texts().isEmpty());
    }

    void scoring_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("won");

        // A right letter earns its points for each place it fills: the a stands three times in
        // Banana, which makes 3 x 10.
        QTest::newRow("Normal: a three times")
            << "Banana" << 1 << "a" << 30 << "_ a _ a _ a " << true << 0;
        // The a fills three places, the b one and the n two: six places at 10 points give 60 and
        // complete the word.
        QTest::newRow("Normal: whole word")
            << "Banana" << 1 << "abn" << 60 << "B a n a n a " << false << 1;
        QTest::newRow("Normal: wrong letter")
            << "Banana" << 1 << "z" << -10 << "_ _ _ _ _ _ " << true << 0;
        QTest::newRow("Beginner: right earns 20")
            << "Banana" << 0 << "b" << 20 << "B _ _ _ _ _ " << true << 0;
        // The x costs 20 at this grade and the b still earns 10, which leaves -10.
        QTest::newRow("Profi: wrong costs 20")
            << "Banana" << 2 << "xb" << -10 << "B _ _ _ _ _ " << true << 0;
        // The hyphen is open from the start and earns nothing. Six letters fill the other eight
        // places, as c and e stand twice, so the score is 80.
        QTest::newRow("hyphen shows from the start")
            << "ice-cream" << 1 << "icerma" << 80 << "i c e - c r e a m " << false << 1;
    }
    void scoring()
    {
        QFETCH(QString, word);
        QFETCH(int, grade);
        QFETCH(QString, letters);
        QFETCH(int, score);
        QFETCH(QString, display);
        QFETCH(bool, open);
        QFETCH(int, won);
        test::RecordedErrors errors;
        GameFixture game(words({word}));
        // Set before the word starts, so each guess is scored by the grade of this row.
        setGrade(*game.main, grade);
        game.startWord();
        for (QChar c : letters)
            game.press(c);
        QCOMPARE(game.main->game().score(), score);
        // The model and the label are compared separately: a right score that the window does not
        // show fails too.
        QCOMPARE(game.main->LabelScore->Caption(), QString::number(score));
        QCOMPARE(game.main->lWord->text(), display);
        QCOMPARE(game.main->game().isWordOpen(), open);
        QCOMPARE(game.main->game().WordsWon(), won);
        QCOMPARE(game.main->LabelGame->Caption(), QStringLiteral("%1/1").arg(won));
        if (won)
            QCOMPARE(game.answers->shown().last().mode, int(MsgWonNotice));
    }

    void buttonStatesFollowTheWord()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        TfMain &m = *game.main;
        QCOMPARE(m.LabelGame->Caption(), u"0 / 0"_s);
        for (TButton3D *b : m.LetterButtons)
            QVERIFY(!b->isEnabled());
        QVERIFY(!m.bHint->isEnabled());
        game.startWord();
        QCOMPARE(m.LabelGame->Caption(), u"0/1"_s);
        QVERIFY(m.bHint->isEnabled() && !m.bWordList->isEnabled() && !m.bReset->isEnabled());
        QVERIFY(m.bOptions->isEnabled() && m.bHighscore->isEnabled() && m.bAbout->isEnabled());
        game.press(u'h');
        // The letter buttons stand in the order of the alphabet, so index 7 is H and index 0 is A.
        QVERIFY(!m.LetterButtons[7]->isEnabled());
        QVERIFY(m.LetterButtons[0]->isEnabled());
        // Giving up shows the word and keeps score and counters.
        m.bStart->click();
        QCOMPARE(m.lWord->text(), u"h o u s e "_s);
        // The ten points for the h are kept; giving up costs nothing.
        QCOMPARE(m.game().score(), 10);
        QCOMPARE(m.LabelGame->Caption(), u"0/1"_s);
        QVERIFY(!m.game().isWordOpen() && !m.bHint->isEnabled() && m.bWordList->isEnabled() &&
                m.bReset->isEnabled());
        for (TButton3D *b : m.LetterButtons)
            QVERIFY(!b->isEnabled());
        // Giving up shows no box, unlike a word won or lost.
        QVERIFY(game.answers->shown().isEmpty());
    }

    void lostWordShowsTheWordAndTheLostNotice()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"cat"_s}, 6)); // hang0..hang5: the fifth wrong letter loses
        game.startWord();
        // Four letters that are not in the word. The fifth is pressed on its own below, so that
        // the state one step before the loss can be checked.
        for (QChar c : u"bdefg"_s.left(4))
            game.press(c);
        QVERIFY(game.main->game().isWordOpen());
        QCOMPARE(game.main->game().stage(), 4);
        game.press(u'g');
        QVERIFY(!game.main->game().isWordOpen());
        QCOMPARE(game.main->lWord->text(), u"c a t "_s);
        QCOMPARE(game.answers->shown().size(), 1);
        QCOMPARE(game.answers->shown().first().mode, int(MsgLostNotice));
        QCOMPARE(game.answers->shown().first().caption, u"You lost!"_s);
        // Five wrong letters at 10 points each; losing the word costs nothing more.
        QCOMPARE(game.main->game().score(), -50);
        // The losing letter ends the word without raising the stage, so it stays at 4.
        QCOMPARE(game.main->game().stage(), 4);
        // A widget has the focus only in an active window, and this test does not activate one, so
        // the focus counts only where the window happens to be active.
        QVERIFY(game.main->bStart->hasFocus() || !game.main->isActiveWindow());
    }

    // A notice of the model's change opens once the change is complete: a hint that wins the
    // word has paid for itself and drawn its stage, the word shows whole, and the start button
    // offers the next word.
    void noticesOpenOnTheCompleteGame_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stage");
        QTest::newRow("won by a letter")
            << u"ab"_s << u"ab"_s << false << 11 << int(MsgWonNotice) << 20 << 0;
        // The a earns 10, and the hint can only give the b for another 10 and then costs 10, which
        // leaves 10. The hint also raises the stage to 1.
        QTest::newRow("won by a hint")
            << u"ab"_s << u"a"_s << true << 11 << int(MsgWonNotice) << 10 << 1;
        // Three pictures allow two misses. The first raises the stage to 1 and the second loses
        // without raising it; together they cost 20.
        QTest::newRow("lost") << u"ab"_s << u"xy"_s << false << 3 << int(MsgLostNotice) << -20 << 1;
    }
    void noticesOpenOnTheCompleteGame()
    {
        QFETCH(QString, word);
        QFETCH(QString, letters);
        QFETCH(bool, hint);
        QFETCH(int, pictures);
        QFETCH(int, mode);
        QFETCH(int, score);
        QFETCH(int, stage);
        test::RecordedErrors errors;
        GameFixture game(words({word}, pictures));
        TfMain &m = *game.main;
        // What the game and the window show at the moment a box opens. Looking after the answer
        // would prove nothing, because by then a late update would have caught up.
        struct Seen
        {
            int score, stage;
            QString scoreShown, wordShown, start;
            bool hintEnabled, lettersEnabled;
        };
        QList<Seen> seen;
        game.answers->onShown = [&](TfMsgBox &) {
            bool anyLetter = false;
            // std::as_const keeps the loop from detaching the list, which would copy it.
            for (TButton3D *b : std::as_const(m.LetterButtons))
                anyLetter = anyLetter || b->isEnabled();
            // The values follow the order of the members above; an exchange of score and stage
            // would still compile.
            seen.append({m.game().score(), m.game().stage(), m.LabelScore->Caption(),
                         m.lWord->text(), m.bStart->text(), m.bHint->isEnabled(), anyLetter});
        };
        game.startWord();
        for (QChar c : letters)
            game.press(c);
        if (hint) {
            m.bHint->click();
            // The hint button is clicked directly, so the notice needs this turn of the event loop
            // to open.
            game.settle();
        }
        QCOMPARE(game.answers->shown().size(), 1);
        QCOMPARE(game.answers->shown().first().mode, mode);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().score, score);
        QCOMPARE(seen.first().scoreShown, QString::number(score));
        QCOMPARE(seen.first().stage, stage);
        QCOMPARE(seen.first().wordShown, u"a b "_s);
        QCOMPARE(seen.first().start, u"Next Word"_s);
        QVERIFY(!seen.first().hintEnabled);
        QVERIFY(!seen.first().lettersEnabled);
    }

    // A click that arrives between the winning guess and its notice starts nothing: the
    // window answers clicks again once the notice has been answered.
    void clickBeforeTheNoticeStartsNothing()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"ab"_s}));
        TfMain &m = *game.main;
        game.startWord();
        game.press(u'a');
        // Clicks the B button itself: the fixture's press would let the notice open, and the
        // moment to be tested would be over.
        m.LetterButtons[1]->click();
        QVERIFY(!m.game().isWordOpen());
        QVERIFY(m.pendingBoxes().isBusy());
        QVERIFY(game.answers->shown().isEmpty());
        // Both clicks are dropped, not held back: after the notice one new word brings the count
        // to 2, not to 3.
        m.bStart->click();
        m.bReset->click();
        QVERIFY(!m.game().isWordOpen());
        QCOMPARE(m.game().WordsPlayed(), 1);
        QCOMPARE(m.game().score(), 20);
        game.settle();
        QCOMPARE(game.answers->shown().size(), 1);
        QCOMPARE(game.answers->shown().first().mode, int(MsgWonNotice));
        game.startWord();
        QCOMPARE(m.game().WordsPlayed(), 2);
    }

    // The game that ends reaches the high-score check once the model has made the change:
    // after a new game, the score shown is the new game's.
    void gameEndedIsToldOnceTheNewGameStands()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"ab"_s}));
        TfMain &m = *game.main;
        game.startWord();
        game.press(u'a');
        game.press(u'b');
        QList<std::pair<GameResult, QString>> told;
        // Connected to the main window's signal, not the model's. The label is read inside the
        // handler, to catch what the player would see behind the high-score window.
        QObject::connect(&m, &TfMain::gameEnded, [&](int grade, const GameResult &r) {
            QCOMPARE(grade, 1);
            told.append({r, m.LabelScore->Caption()});
        });
        game.answers->queue(MsgBoxAnswerer::FirstButton);
        m.bReset->click();
        // The click has reset the game, but the news is still waiting for the event loop.
        QVERIFY(told.isEmpty());
        game.settle();
        QCOMPARE(told.size(), 1);
        // The result carries the 20 points of the finished game, while the label already shows the
        // 0 of the new one.
        QCOMPARE(told.first().first.score, 20);
        QCOMPARE(told.first().second, u"0"_s);
    }

    void gallowsStages_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("wrongToLose");
        // A set of n pictures loses on wrong letter n - 1, as 6 pictures lose on the fifth. The
        // count does not go below one, so sets of one picture and of none both lose on the first.
        QTest::newRow("six pictures") << 6 << 5;
        QTest::newRow("eleven pictures") << 11 << 10;
        QTest::newRow("one picture") << 1 << 1;
        QTest::newRow("no pictures") << 0 << 1;
    }
    void gallowsStages()
    {
        QFETCH(int, pictures);
        QFETCH(int, wrongToLose);
        test::RecordedErrors errors;
        GameFixture game(words({u"quiz"_s}, pictures));
        game.startWord();
        // The alphabet without q, u, i and z, so each letter is a miss for "quiz"; its 22 letters
        // are more than any row needs.
        const QString wrong = u"abcdefghjklmnoprstvwxy"_s;
        // All misses but the last must leave the word open; the message gives the index of the
        // letter that ended it too soon.
        for (int i = 0; i < wrongToLose - 1; ++i) {
            game.press(wrong[i]);
            QVERIFY2(game.main->game().isWordOpen(), qPrintable(QString::number(i)));
        }
        game.press(wrong[wrongToLose - 1]);
        QVERIFY(!game.main->game().isWordOpen());
    }

    void hint_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("won");
        // Once the n is guessed only the o is left, so the hint's choice is certain. It fills two
        // places for 20 points, costs 10, and wins.
        QTest::newRow("letter twice: +20 - 10") << "noon"
                                                << "n" << 20 + 20 - 10 << 1 << true;
        QTest::newRow("last letter wins, then costs") << "ab"
                                                      << "a" << 10 + 10 - 10 << 1 << true;
        // Any of the four letters fills one place, so the result is 10 - 10 whichever one the hint
        // picks.
        QTest::newRow("first of many") << "abcd"
                                       << "" << 10 - 10 << 1 << false;
    }
    void hint()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(int, score);
        QFETCH(int, stage);
        QFETCH(bool, won);
        test::RecordedErrors errors;
        GameFixture game(words({word}));
        game.startWord();
        for (QChar c : before)
            game.press(c);
        // Score, stage and label change during the click, so these checks need no turn of the
        // event loop.
        game.main->bHint->click();
        QCOMPARE(game.main->game().score(), score);
        QCOMPARE(game.main->game().stage(), stage);
        QCOMPARE(game.main->game().WordsWon(), won ? 1 : 0);
        QCOMPARE(game.main->LabelScore->Caption(), QString::number(score));
    }

    void hintAtTheLastStageNeverLoses()
    {
        test::RecordedErrors errors;
        // Six different letters, so that one hint cannot win the word and hide what happens to the
        // stage.
        GameFixture game(words({u"abcdef"_s}, 3)); // two wrong letters lose
        game.startWord();
        game.press(u'z');
        QCOMPARE(game.main->game().stage(), 1);
        game.main->bHint->click();
        QVERIFY(game.main->game().isWordOpen());
        // Stage 1 is the last before the loss. The hint stays there, although it would raise the
        // stage anywhere earlier.
        QCOMPARE(game.main->game().stage(), 1);
        // The next wrong letter loses, so the hint has not given the player an extra miss.
        game.press(u'y');
        QVERIFY(!game.main->game().isWordOpen());
    }

    void newGameAsksAndResets()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"ab"_s}));
        QList<GameResult> checked;
        onGameEnded(*game.main, [&](const GameResult &r) { checked.append(r); });
        game.startWord();
        game.press(u'a');
        game.press(u'b');
        QCOMPARE(game.main->game().score(), 20);
        // Removes the notice of the word just won, so that the first box looked at below is the
        // question about the new game.
        game.answers->clear();
        // The answer no comes first: the score stays and no game is reported as ended.
        game.answers->queue(MsgBoxAnswerer::SecondButton);
        game.main->bReset->click();
        QCOMPARE(game.main->game().score(), 20);
        QVERIFY(checked.isEmpty());
        QCOMPARE(game.answers->shown().first().caption, u"New Game"_s);

        game.answers->queue(MsgBoxAnswerer::FirstButton);
        game.main->bReset->click();
        QCOMPARE(checked.size(), 1);
        // The reported result is that of the game just ended, although the model has been reset to
        // 0 by the time it is compared.
        QCOMPARE(checked.first().score, 20);
        QCOMPARE(checked.first().wordsWon, 1);
        QCOMPARE(checked.first().wordsPlayed, 1);
        QCOMPARE(game.main->game().score(), 0);
        QCOMPARE(game.main->LabelScore->Caption(), u"0"_s);
        // After a new game the counters stand without spaces, unlike the "0 / 0" of a window that
        // has not started a word yet.
        QCOMPARE(game.main->LabelGame->Caption(), u"0/0"_s);
    }

    void noWordToDrawSaysWhy_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << QStringList{} << false << "The word list holds no words.";
        QTest::newRow("nothing fits") << QStringList{u"elephant"_s} << true
                                      << "No word of the word list fits the word length limits.";
    }
    void noWordToDrawSaysWhy()
    {
        QFETCH(QStringList, list);
        QFETCH(bool, limits);
        QFETCH(QString, message);
        test::RecordedErrors errors;
        GameFixture game(words(list));
        Settings limited = game.main->game().settings();
        // The length limits count only while this is set. With the limits on, the eight letters of
        // "elephant" are outside the default range.
        limited.SetWordLength = limits;
        game.main->game().setSettings(limited);
        game.startWord();
        QVERIFY(!game.main->game().isWordOpen());
        QCOMPARE(game.main->bStart->text(), u"Next Word"_s);
        // Each reason has its own message, so the player can tell an empty list from limits that
        // are too narrow.
        QCOMPARE(game.answers->texts(), QStringList{message});
        // A draw that finds no word does not count as a word played.
        QCOMPARE(game.main->game().WordsPlayed(), 0);
    }

    void keyboardGuesses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("modifiers");
        // All three rows press the A key; neither Shift nor Alt may change which letter is
        // guessed.
        QTest::newRow("lower case") << "a" << int(Qt::NoModifier);
        QTest::newRow("upper case") << "A" << int(Qt::ShiftModifier);
        QTest::newRow("with Alt") << "a" << int(Qt::AltModifier);
    }
    void keyboardGuesses()
    {
        QFETCH(QString, typed);
        QFETCH(int, modifiers);
        test::RecordedErrors errors;
        GameFixture game(words({u"Banana"_s}));
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        game.startWord();
        QTest::keyClick(game.main.get(), Qt::Key(Qt::Key_A), Qt::KeyboardModifiers(modifiers));
        // Polls, because a key's guess may take effect only after some turns of the event loop.
        QTRY_COMPARE(game.main->lWord->text(), u"_ a _ a _ a "_s);
        QCOMPARE(game.main->game().score(), 30);
        // A letter whose button is already used does nothing.
        QTest::keyClick(game.main.get(), Qt::Key(Qt::Key_A), Qt::KeyboardModifiers(modifiers));
        // A second guess that should not happen cannot be polled for, so the test gives it time to
        // appear before looking at the score.
        QTest::qWait(150);
        QCOMPARE(game.main->game().score(), 30);
    }

    // F7 is no letter of any list: it opens the statistics, also while a word is open, and
    // guesses nothing.
    void f7AsksForTheStatistics()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"Banana"_s}));
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        game.startWord();
        // The spy has to be connected before the key is pressed, or it would miss the signal.
        QSignalSpy asked(game.main.get(), &TfMain::statisticsRequested);
        QTest::keyClick(game.main.get(), Qt::Key_F7);
        QCOMPARE(asked.size(), 1);
        // Banana has no f, so F7 taken for the letter F would have cost ten points.
        QCOMPARE(game.main->game().score(), 0);
        QVERIFY(game.main->bHighscore->toolTip().contains(u"F7"_s));
    }

    void keyboardTypesExtraLetters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("display");
        // The typed ä opens the Ä: upper and lower case count as one letter, and the display keeps
        // the spelling of the list.
        QTest::newRow("German ä") << u"Äpfel"_s << int(Qt::Key_Adiaeresis) << u"ä"_s
                                  << int(Qt::NoModifier) << u"Ä _ _ _ _ "_s;
        QTest::newRow("German ä with Alt") << u"Äpfel"_s << int(Qt::Key_Adiaeresis) << u"ä"_s
                                           << int(Qt::AltModifier) << u"Ä _ _ _ _ "_s;
        QTest::newRow("German ß") << u"Straße"_s << int(Qt::Key_ssharp) << u"ß"_s
                                  << int(Qt::NoModifier) << u"_ _ _ _ ß _ "_s;
        QTest::newRow("Danish ø") << u"øl"_s << int(Qt::Key_Ooblique) << u"ø"_s
                                  << int(Qt::NoModifier) << u"ø _ "_s;
        // The other way round: a typed capital opens the small å and shows it small.
        QTest::newRow("Swedish Å with Shift")
            << u"åska"_s << int(Qt::Key_Aring) << u"Å"_s << int(Qt::ShiftModifier) << u"å _ _ _ "_s;
        QTest::newRow("Italian è") << u"caffè"_s << int(Qt::Key_Egrave) << u"è"_s
                                   << int(Qt::NoModifier) << u"_ _ _ _ è "_s;
    }
    void keyboardTypesExtraLetters()
    {
        QFETCH(QString, word);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QString, display);
        test::RecordedErrors errors;
        GameFixture game(words({word}));
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        game.startWord();
        // sendKeyEvent takes the text along with the key, which these letters need; keyClick would
        // work out the text itself.
        QTest::sendKeyEvent(QTest::Click, game.main.get(), Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(game.main->lWord->text(), display);
    }

    void extraLettersGetButtonsInTheFourthRow()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"Äpfel"_s, u"Straße"_s, u"Ölkanne"_s}));
        const QList<TButton3D *> &extra = game.main->ExtraButtons;
        // Three letters beyond A to Z occur in the list, and the buttons below stand in the order
        // in which the words bring them.
        QCOMPARE(extra.size(), 3);
        const QStringList captions{u"&Ä"_s, u"&ß"_s, u"&Ö"_s};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(extra[i]->text(), captions[i]);
            // The buttons are 25 wide and stand side by side, so the third starts at 10 + 50 = 60.
            QCOMPARE(extra[i]->geometry(), QRect(10 + 25 * i, 125, 25, 25));
            // A to Z have the tags 1 to 26, so the extra letters go on from 27.
            QCOMPARE(tagOf(extra[i]), 27 + i);
            QVERIFY(!extra[i]->isEnabled());
        }
        QCOMPARE(game.main->lCaption->text(), u"Vorpex v2.0 - english.lst [3]"_s);
        // The first line holds the number of words and the list's name; then each extra letter has
        // a line of its own in UTF-8, such as C3 84 for Ä.
        QCOMPARE(game.folder.read(u"english.ini"_s),
                 QByteArray("3;list=english.lst\r\n\xC3\x84\r\n\xC3\x9F\r\n\xC3\x96\r\n"));

        // A second list with fewer extra letters leaves only its own buttons.
        game.folder.write(u"other.lst"_s, QByteArray("Kühe\nhouse\n"));
        game.main->game().setWordListFile(game.folder.file(u"other.lst"_s));
        game.session->loadWordList();
        QCOMPARE(game.main->ExtraButtons.size(), 1);
        QCOMPARE(game.main->ExtraButtons.first()->text(), u"&Ü"_s);
        // Counts by tag among all components of the window, which also finds old buttons that
        // ExtraButtons no longer lists. Tags 27 to 34 are the eight places for extra letters.
        int extraButtonsOnWindow = 0;
        for (QObject *c : game.main->components()) {
            if (tagOf(c) >= 27 && tagOf(c) <= 34)
                ++extraButtonsOnWindow;
        }
        QCOMPARE(extraButtonsOnWindow, 1);
    }

    // A list of another script shows its alphabet on the same buttons, in the same places;
    // buttons the alphabet does not need hide, and a Latin list brings A to Z back.
    void gridFollowsTheListsAlphabet_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("title");
        // Russian has 33 letters: the 26 ordinary buttons take the first ones and seven extra
        // buttons the rest.
        QTest::newRow("russian") << QStringList{u"мыло"_s, u"ёж"_s}
                                 << u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s
                                 << u"Vorpex v2.0 - words.lst [2]"_s;
        // Greek has 24 letters, so two of the 26 ordinary buttons have to hide.
        QTest::newRow("greek") << QStringList{u"θάλασσα"_s, u"κόσμος"_s}
                               << u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"_s << u"Vorpex v2.0 - words.lst [2]"_s;
        // The title counts the words that can be played.
        QTest::newRow("bulgarian with a latin word")
            << QStringList{u"къща"_s, u"мама"_s, u"cat"_s} << u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ"_s
            << u"Vorpex v2.0 - words.lst [2]"_s;
    }
    void gridFollowsTheListsAlphabet()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, grid);
        QFETCH(QString, title);
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        TfMain &main = *game.main;
        // The window starts with a Latin list and changes afterwards, so the buttons must be
        // relabelled and not just made right once.
        game.folder.write(u"words.lst"_s, list.join(u'\n').toUtf8());
        main.game().setWordListFile(game.folder.file(u"words.lst"_s));
        game.session->loadWordList();
        QCOMPARE(main.lCaption->text(), title);

        const std::u32string letters = toCodePoints(grid);
        QList<TButton3D *> shown;
        // isHidden tells whether a button was hidden on purpose. isVisible would be false for all
        // of them, because the window itself is not shown yet.
        for (TButton3D *b : main.LetterButtons + main.ExtraButtons) {
            if (!b->isHidden())
                shown.append(b);
        }
        // A wrong number ends the test here, before the loop could use an index beyond the
        // alphabet.
        QCOMPARE(shown.size(), qsizetype(letters.size()));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i]->text(), u'&' + fromCodePoint(letters[size_t(i)]));
            QCOMPARE(tagOf(shown[i]), int(i) + 1);
        }
        // The fourth row's first button stands where an extra letter's does.
        if (letters.size() > 26)
            QCOMPARE(shown[26]->geometry(), QRect(10, 125, 25, 25));

        // Every letter of a word is guessed with its button, and wins it.
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        game.startWord();
        // A reference into the model, so it sees each guess made in the loop.
        const WordRound &round = main.game().round();
        for (int i = 0; i < round.length(); ++i) {
            // The letter on the button that opens this place, which can differ from the letter in
            // the word: both σ and ς are guessed with Σ.
            const char32_t letter = round.buttonLetterAt(i);
            // A place that no button can open fails here, and the index taken below is sure to be
            // valid.
            QVERIFY(letters.find(letter) != std::u32string::npos);
            // A letter that stands twice, such as the а in мама, has been used by its first place
            // and is not clicked again.
            if (main.game().letterUse(letter) == LetterUse::Unused)
                shown[qsizetype(letters.find(letter))]->click();
        }
        QVERIFY(round.isSolved());
        QCOMPARE(main.game().WordsWon(), 1);

        // Back to a Latin list: A to Z, every button shown.
        main.game().setWordListFile(game.folder.file(u"english.lst"_s));
        game.session->loadWordList();
        QCOMPARE(main.LetterButtons.size(), 26);
        for (int i = 0; i < 26; ++i) {
            // The same 26 buttons carry the Latin letters again, and those hidden for a shorter
            // alphabet are back.
            QCOMPARE(main.LetterButtons[i]->text(), u'&' + QChar(u'A' + i));
            QVERIFY(!main.LetterButtons[i]->isHidden());
        }
        QVERIFY(main.ExtraButtons.isEmpty());
    }

    // Typing a letter of the list's script guesses it; a Greek final sigma guesses Σ, a
    // letter with tonos its plain letter.
    void keyboardTypesTheListsScript_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("display");
        QTest::newRow("russian") << u"ёж"_s << u"ж"_s << u"_ ж "_s;
        QTest::newRow("russian yo") << u"ёж"_s << u"ё"_s << u"ё _ "_s;
        // The final sigma opens both sigmas, and each shows in the form the word has at that
        // place.
        QTest::newRow("greek final sigma") << u"κόσμος"_s << u"ς"_s << u"_ _ σ _ _ ς "_s;
        // The ό opens the plain ο as well, and both keep their spelling in the display.
        QTest::newRow("greek tonos") << u"κόσμος"_s << u"ό"_s << u"_ ό _ _ ο _ "_s;
    }
    void keyboardTypesTheListsScript()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(QString, display);
        test::RecordedErrors errors;
        GameFixture game(words({word}));
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        game.startWord();
        // The key code is the code point of the capital letter, while the text is the letter as
        // typed.
        QTest::sendKeyEvent(QTest::Click, game.main.get(),
                            Qt::Key(upperChar(toCodePoints(typed).front())), typed, Qt::NoModifier);
        QTRY_COMPARE(game.main->lWord->text(), display);
    }

    void chosenListLoadsWithItsLettersFileBesideIt()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        // The empty line is no word: three words are expected below. The folder differs from the
        // program's, which shows where the letters file goes.
        game.folder.write(u"lists/animals.txt"_s, "Bär\nhorse\n\nzebra\n");
        const QString chosen = game.folder.file(u"lists/animals.txt"_s);
        // Stands in for the file dialog and returns its answer at once.
        test::ListChooser chooser;
        chooser.answer = chosen;
        game.main->setWordListChooser(&chooser);
        const QString workingDir = QDir::currentPath();
        game.main->bWordListClick();
        // A list chosen from another folder must not move the working directory.
        QCOMPARE(QDir::currentPath(), workingDir);
        QCOMPARE(game.main->game().WordListFile(), chosen);
        QCOMPARE(game.main->game().WordList().toStringList(),
                 (QStringList{u"Bär"_s, u"horse"_s, u"zebra"_s}));
        QCOMPARE(game.main->lCaption->text(), u"Vorpex v2.0 - animals.txt [3]"_s);
        // The 3 counts the words, not the letters: the list has three words and Ä as its only
        // extra letter.
        QCOMPARE(game.folder.read(u"lists/animals.ini"_s),
                 QByteArray("3;list=animals.txt\r\n\xC3\x84\r\n"));
        QVERIFY(!QFile::exists(game.folder.file(u"animals.ini"_s)));

        // The list in use chosen again loads nothing; cancelling chooses nothing.
        game.main->game().clearWordList();
        game.main->bWordListClick();
        QVERIFY(game.main->game().WordList().isEmpty());
        // An empty answer means that the player cancelled.
        chooser.answer.clear();
        game.main->bWordListClick();
        QCOMPARE(game.main->game().WordListFile(), chosen);
    }

    // The file dialog is made when the word-list button first asks for a list, then kept.
    void wordListDialogIsMadeWhenFirstAskedFor()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        errors.clear();
        TfMain &main = *game.main;
        QVERIFY(main.findChildren<QFileDialog *>().isEmpty());

        int shown = 0;
        // The call that opens the dialog does not return until the dialog closes, so a timer looks
        // for it every 10 ms and rejects it.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QFileDialog *open : main.findChildren<QFileDialog *>()) {
                // The dialog stays a child of the window after it closes, so only one that is
                // visible counts as shown.
                if (open->isVisible()) {
                    ++shown;
                    open->reject();
                }
            }
        });
        closer.start(10);
        QCOMPARE(main.chooseWordListFile(), QString());
        // Checked before the accessor below is used, so the dialog found here was made by the
        // choice itself.
        QCOMPARE(main.findChildren<QFileDialog *>().size(), 1);
        QFileDialog *dialog = main.OpenDialog1();
        QCOMPARE(shown, 1);
        QCOMPARE(dialog->objectName(), u"OpenDialog1"_s);
        QCOMPARE(dialog->parentWidget(), &main);
        QVERIFY(main.components().contains(dialog));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        // The file types as the English language file names them.
        QCOMPARE(dialog->nameFilters(), (QStringList{u"Word lists (*.lst)"_s,
                                                     u"Text files (*.txt)"_s, u"All files (*)"_s}));
        // The extension is added by the word-list rule, never by the dialog itself.
        QCOMPARE(dialog->defaultSuffix(), QString());
        QCOMPARE(dialog->directory().absolutePath(), QDir::currentPath());

        QCOMPARE(main.chooseWordListFile(), QString());
        // The second choice opens the same dialog again: the counter has gone up while the number
        // of dialogs has not.
        QCOMPARE(main.OpenDialog1(), dialog);
        QCOMPARE(shown, 2);
        QCOMPARE(main.findChildren<QFileDialog *>().size(), 1);
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }

    void listThatDisappearedIsReported()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        test::ListChooser chooser;
        // This file is not written, as if the list had been deleted between choosing and loading.
        chooser.answer = game.folder.file(u"gone.lst"_s);
        game.main->setWordListChooser(&chooser);
        // Drops the report of the missing skin from the start, so that the single error counted
        // below is the list's.
        errors.clear();
        game.main->bWordList->click();
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY(errors.messages().first().contains(u"gone.lst"_s));
        // After the failed load the model holds no words, while the caption still names the last
        // list that was read.
        QVERIFY(game.main->game().WordList().isEmpty());
        QCOMPARE(game.main->lCaption->text(), u"Vorpex v2.0 - english.lst [1]"_s);
    }

    void ninthExtraLetterWithoutPlainLetterIsNeverDrawn()
    {
        test::RecordedErrors errors;
        // All letters of the first word are extra ones, more than the eight buttons can hold,
        // which leaves "house" as the only word that can be drawn.
        GameFixture game(words({u"ÆØŒÐÞŁĦŊŦ"_s, u"house"_s}));
        QCOMPARE(game.main->ExtraButtons.size(), 8);
        QCOMPARE(game.main->game().ExtraLetters().size(), 10);
        // Nine letters without a plain letter: Þ, the last of the letters of their own, has no
        // button, and the word could never be solved; the title counts the words to play.
        QCOMPARE(game.main->lCaption->text().section(u' ', -1), u"[1]"_s);
        // Twenty draws, because a single one could give "house" by chance even if the other word
        // were still in the draw.
        for (int i = 0; i < 20; ++i) {
            game.startWord();
            QCOMPARE(game.main->game().round().CurrentWord(), u"house"_s);
            game.main->bStart->click();
        }
    }

    void ninthExtraLetterIsGuessedWithItsPlainLetter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("the plain letter's key") << int(Qt::Key_C) << u"c"_s;
        QTest::newRow("its own key") << int(Qt::Key_Ccedilla) << u"ç"_s;
    }
    void ninthExtraLetterIsGuessedWithItsPlainLetter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        test::RecordedErrors errors;
        // The first word takes all eight extra buttons. The second brings the ç as a ninth letter,
        // while its à shares the button of the À.
        GameFixture game(words({u"ÄÖÜßÆØÅÀ"_s, u"çà"_s}));
        QCOMPARE(game.main->ExtraButtons.size(), 8);
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        // Draws until the wanted word comes up. A wrong word is given up first, because the start
        // button draws only while no word is open; the limit of 20 keeps the loop from running on.
        for (int i = 0; i < 20 && game.main->game().round().CurrentWord() != u"çà"_s; ++i) {
            if (game.main->game().isWordOpen())
                game.main->bStart->click();
            game.startWord();
        }
        QCOMPARE(game.main->game().round().CurrentWord(), u"çà"_s);
        QCOMPARE(game.main->lWord->text(), u"_ _ "_s);
        // The C button guesses the ç and shows it as it is.
        QTest::sendKeyEvent(QTest::Click, game.main.get(), Qt::Key(key), text, Qt::NoModifier);
        QTRY_COMPARE(game.main->lWord->text(), u"ç _ "_s);
        // Whether c or ç was typed, it is the C button, at index 2, that has been used.
        QVERIFY(!game.main->LetterButtons[2]->isEnabled());
    }

    void languageChangeKeepsTheWordOpen()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        game.startWord();
        // The file gives the start button a caption of its own as well as the two texts for its
        // states; with a word open, the text for giving up must win.
        game.folder.write(u"german.lng"_s, "[Translations]\nfMain.bStart.Caption=Neues Wort\n"
                                           "[Buttons]\nNext Word=Neues Wort\nGive Up=Aufgeben\n");
        game.session->setLanguageFile(game.folder.file(u"german.lng"_s));
        QCOMPARE(game.main->bStart->text(), u"Aufgeben"_s);
        game.main->bStart->click();
        QVERIFY(!game.main->game().isWordOpen());
        QCOMPARE(game.main->lWord->text(), u"h o u s e "_s);
        // The same button, now with no word open, shows the other text of the new language.
        QCOMPARE(game.main->bStart->text(), u"Neues Wort"_s);
    }

    void brokenPictureIsReportedOnceAndTheGuessFinishes()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        // The file exists, so the stage counts as having a picture, and the fault comes to light
        // only when it is loaded.
        game.folder.write(u"images/hang1.jpg"_s, "not a picture");
        game.startWord();
        errors.clear();
        game.press(u'z');
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY(errors.messages().first().contains(u"hang1.jpg"_s));
        QVERIFY(!game.main->LetterButtons[25]->isEnabled());
        // The guess was scored and its button used up in spite of the error.
        QCOMPARE(game.main->LabelScore->Caption(), u"-10"_s);
        game.main->bStart->click();
        game.startWord();
        game.press(u'z');
        // The second word reaches the same picture, yet the count is still 1: the broken file is
        // remembered beyond the word.
        QCOMPARE(errors.messages().size(), 1);
    }

    void skinPlacesControlsAndGivesPictures()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        QImage background(520, 420, QImage::Format_RGB32);
        background.fill(Qt::darkGreen);
        // Writing an empty file first creates the folders, which QImage::save would not do; the
        // real picture then replaces it.
        game.folder.write(u"Skins/default/main.bmp"_s, {});
        background.save(game.folder.file(u"Skins/default/main.bmp"_s), "BMP");
        QImage big(141, 47, QImage::Format_RGB32);
        big.fill(Qt::yellow);
        game.folder.write(u"Skins/default/buttons/big.bmp"_s, {});
        big.save(game.folder.file(u"Skins/default/buttons/big.bmp"_s), "BMP");
        MaskData outline;
        // One rectangle covering the full 520 x 420 gives the window a plain outline that is easy
        // to compare.
        outline.rects = {{0, 0, 520, 420}};
        outline.bounds = {0, 0, 520, 420};
        game.folder.write(u"Skins/default/main.msk"_s, encodeMaskData(outline));
        game.folder.write(u"Skins/default/skin.ini"_s,
                          "[fMain]\nBackground=main.bmp\nBackground Mask=main.msk\n"
                          "bStart.Left=300\nBig Buttons.Button_Default=buttons\\big.bmp\n");
        errors.clear();
        // The fixture's own window was built before the skin existed, so a second session and
        // window are made to read it.
        const auto session = test::startedSession();
        TfMain main(*session);
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'|')));
        // The skin sets only Left, so 300 comes from the skin while 157 is the designed height.
        // The hint button, which the skin does not mention, keeps both its coordinates.
        QCOMPARE(main.bStart->pos(), QPoint(300, 157));
        QCOMPARE(main.bHint->pos(), QPoint(16, 205));
        // The entry for the big buttons reaches bExit but not the letter buttons, which have
        // entries of their own.
        QCOMPARE(main.bExit->Button_Default().size(), QSize(141, 47));
        QVERIFY(main.LetterButtons.first()->Button_Default().isNull());
        QCOMPARE(main.PlasmaForm->picture().size(), QSize(520, 420));
        QCOMPARE(main.mask(), QRegion(0, 0, 520, 420));
    }

    void missingMaskKeepsTheBuiltInOutline()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        game.folder.write(u"Skins/default/skin.ini"_s,
                          "[fMain]\nBackground=main.bmp\nBackground Mask=gone.msk\n");
        errors.clear();
        const auto session = test::startedSession();
        TfMain main(*session);
        // Reported once, with the file's name after the designed text.
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY(errors.messages().first().startsWith(u"Error Loading Mask: "_s));
        QVERIFY(errors.messages().first().endsWith(u"gone.msk"_s));
        // The outline built into the program stays in use, so the window keeps its shape without
        // the file.
        QCOMPARE(main.mask(), regionFromMask(mainWindowMask()));
        // The steps after the skin still ran: the texts are the language file's.
        QCOMPARE(main.texts().TextNextWord, u"Next Word"_s);
        QVERIFY(!main.bHint->isEnabled());
        QCOMPARE(main.game().score(), 0);
    }

    void usedLettersShowHitOrMiss()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        TfMain &m = *game.main;
        // Works for a to z only, where the distance from a is the index of the button.
        auto mark = [&](QChar c) { return m.LetterButtons[c.unicode() - u'a']->mark(); };
        game.startWord();
        game.press(u'h');
        game.press(u'z');
        QCOMPARE(mark(u'h'), TButton3D::Mark::Hit);
        QCOMPARE(mark(u'z'), TButton3D::Mark::Missed);
        QCOMPARE(mark(u'o'), TButton3D::Mark::None);
        // A hint's letter is a hit; the letters still unused stay unmarked.
        m.bHint->click();
        // The hint picks one of the four letters still open, so the test counts the marks instead
        // of expecting a certain letter.
        int hits = 0;
        for (QChar c : u"ouse"_s)
            hits += mark(c) == TButton3D::Mark::Hit;
        QCOMPARE(hits, 1);
        QCOMPARE(mark(u'a'), TButton3D::Mark::None);
        // Giving up keeps the marks to look at; the next word clears them.
        m.bStart->click();
        QCOMPARE(mark(u'z'), TButton3D::Mark::Missed);
        game.startWord();
        for (TButton3D *b : m.LetterButtons)
            QCOMPARE(b->mark(), TButton3D::Mark::None);
        // The Z missed in the word before can be guessed again.
        QVERIFY(m.LetterButtons[25]->isEnabled());
    }

    void usedLetterLooksComeFromTheSkin()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        TfMain &m = *game.main;
        // Writes a picture of one colour into the program folder. The empty write comes first
        // because it creates the folder that saving needs.
        auto picture = [&](const QString &name, QSize size, QColor colour) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(colour);
            game.folder.write(name, {});
            image.save(game.folder.file(name), "BMP");
        };
        picture(u"skin/main.bmp"_s, {520, 420}, Qt::darkGreen);
        picture(u"skin/hit.bmp"_s, {25, 25}, QColor(0, 200, 0));
        picture(u"skin/missed.bmp"_s, {25, 25}, QColor(250, 200, 200));
        MaskData outline;
        outline.rects = {{0, 0, 520, 420}};
        outline.bounds = {0, 0, 520, 420};
        game.folder.write(u"skin/main.msk"_s, encodeMaskData(outline));
        // The part both versions of the skin share, so that the second differs only by the two
        // pictures left out.
        const QByteArray window = "[fMain]\nBackground=main.bmp\nBackground Mask=main.msk\n";
        game.folder.write(u"skin/skin.ini"_s,
                          window + "Letter Buttons Hit.Button_Default=hit.bmp\n"
                                   "Letter Buttons Missed.Button_Default=missed.bmp\n");
        m.setSkinFile(game.folder.file(u"skin/skin.ini"_s));
        // Setting the file does not apply it; LoadSkin reads it and gives the controls their
        // pictures.
        m.LoadSkin();
        QCOMPARE(m.LetterButtons[0]->Button_Hit().pixelColor(3, 3), QColor(0, 200, 0));
        QCOMPARE(m.LetterButtons[0]->Button_Missed().pixelColor(3, 3), QColor(250, 200, 200));
        game.startWord();
        game.press(u'z');
        // The letter has been missed, so its button is disabled, and it must still draw the skin's
        // picture for a miss. grab draws the button without the window being shown.
        const QImage shown = m.LetterButtons[25]->grab().toImage();
        QCOMPARE(shown.pixelColor(2, 2), QColor(250, 200, 200));
        // A skin without them takes them away, so the designed disabled look shows.
        game.folder.write(u"skin/skin.ini"_s, window);
        // Reads the rewritten file under the same name. Pictures from the first reading must go,
        // not linger because the file no longer mentions them.
        m.LoadSkin();
        QVERIFY(m.LetterButtons[0]->Button_Hit().isNull());
        QVERIFY(m.LetterButtons[25]->Button_Missed().isNull());
    }

    void missesLeftFollowTheWord()
    {
        test::RecordedErrors errors;
        // Thirteen pictures, numbered 0 to 12, allow twelve misses.
        GameFixture game(words({u"abcdefgh"_s}, 13));
        TfMain &m = *game.main;
        QCOMPARE(m.lMissesLeft->text(), QString());
        game.startWord();
        QCOMPARE(m.lMissesLeft->text(), u"12 misses left"_s);
        game.press(u'z');
        QCOMPARE(m.lMissesLeft->text(), u"11 misses left"_s);
        game.press(u'a');
        QCOMPARE(m.lMissesLeft->text(), u"11 misses left"_s);
        // A hint uses up a miss like a wrong letter, while the right letter before it did not.
        m.bHint->click();
        QCOMPARE(m.lMissesLeft->text(), u"10 misses left"_s);
        // Nine letters outside the word bring the ten misses left down to one, which also needs
        // the singular text.
        for (QChar c : u"yxwvutsrq"_s)
            game.press(c);
        QCOMPARE(m.lMissesLeft->text(), u"1 miss left"_s);
        // A hint at the last stage never loses, and leaves the last miss.
        m.bHint->click();
        QCOMPARE(m.lMissesLeft->text(), u"1 miss left"_s);
        game.press(u'p');
        QVERIFY(!m.game().isWordOpen());
        QCOMPARE(m.lMissesLeft->text(), QString());
    }

    // The danger reads at a glance: the line of the last allowed miss turns red, and the next
    // word starts in the ordinary colour again.
    void lastAllowedMissShowsRed()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"abcdefgh"_s}, 13));
        TfMain &m = *game.main;
        // The label is compared with the window's own text colour, so the test holds for any
        // palette.
        const QColor ordinary = m.palette().color(QPalette::WindowText);
        auto colour = [&m] { return m.lMissesLeft->palette().color(QPalette::WindowText); };
        game.startWord();
        QCOMPARE(colour(), ordinary);
        // Ten misses out of twelve leave two, the last count before the colour may change.
        for (QChar c : u"zyxwvutsrq"_s)
            game.press(c);
        QCOMPARE(m.lMissesLeft->text(), u"2 misses left"_s);
        QCOMPARE(colour(), ordinary);
        game.press(u'p');
        QCOMPARE(m.lMissesLeft->text(), u"1 miss left"_s);
        const QColor warning = colour();
        // Limits instead of one exact value, so the shade of red can change without breaking the
        // test.
        QVERIFY(warning.red() > 150 && warning.green() < 60 && warning.blue() < 60);
        // The label draws in it.
        const QImage drawn = m.lMissesLeft->grab().toImage();
        int red = 0;
        // Looks for red in what is really drawn, since the palette alone does not prove it is
        // used. Smoothed letter edges blend with the background, so the limits are wider and one
        // red point is enough.
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        }
        QVERIFY(red > 0);
        game.press(u'o');
        QVERIFY(!m.game().isWordOpen());
        // The colour has to go back on its own when the next word resets the count.
        game.startWord();
        QCOMPARE(m.lMissesLeft->text(), u"12 misses left"_s);
        QCOMPARE(colour(), ordinary);
    }

    // A word list with a long name ends in "…" before the minimise spot; the tooltip names it.
    void longListNameIsElidedInTheCaption()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        TfMain &m = *game.main;
        const QString name = u"a word list with a name far too long for the caption strip of the "
                             u"main window, however wide its font.lst"_s;
        game.folder.write(name, "house\n");
        test::ListChooser chooser;
        chooser.answer = game.folder.file(name);
        m.setWordListChooser(&chooser);
        m.bWordList->click();
        QVERIFY2(m.lCaption->text().contains(u'…'), qPrintable(m.lCaption->text()));
        // Only the name is shortened; the number of words at the end stays readable.
        QVERIFY(m.lCaption->text().endsWith(u"[1]"_s));
        QVERIFY(m.lCaption->toolTip().contains(name));
        QVERIFY(m.lCaption->geometry().right() < m.pbMinimize->x());
        // Measured with the label's own font, so the shortened text really fits and is not cut off
        // by the label.
        QVERIFY(QFontMetrics(m.lCaption->font()).horizontalAdvance(m.lCaption->text()) <=
                m.lCaption->width());
    }

    void missesLeftFollowThePictureSetAndTheLanguage()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"abcdefgh"_s}, 13));
        TfMain &m = *game.main;
        // The short set: pictures 10, 11 and 12 of the same files.
        m.game().setPictureSet(u"Graphic 2"_s, u"images\\hang1*.jpg"_s);
        game.startWord();
        // The pattern finds hang10, hang11 and hang12, three pictures and so two misses.
        QCOMPARE(m.lMissesLeft->text(), u"2 misses left"_s);
        // Singular and plural are separate texts, and %1 stands for the number in the plural one.
        game.folder.write(u"german.lng"_s, "[Messages]\n%1 misses left=Noch %1 Fehlversuche\n"
                                           "1 miss left=Noch 1 Fehlversuch\n");
        m.session().setLanguageFile(game.folder.file(u"german.lng"_s));
        QCOMPARE(m.lMissesLeft->text(), u"Noch 2 Fehlversuche"_s);
        game.press(u'z');
        QCOMPARE(m.lMissesLeft->text(), u"Noch 1 Fehlversuch"_s);
        // Back to the long set in the middle of the word.
        m.game().setPictureSet(u"Graphic 1"_s, u"images\\hang*.jpg"_s);
        // The miss already made counts against the long set as well: twelve allowed, one used,
        // eleven left.
        QCOMPARE(m.lMissesLeft->text(), u"Noch 11 Fehlversuche"_s);
    }

    void doubleClickOnStartKeepsTheWord_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("givenUp");
        // The interval is 400 ms. A click at 399 is still part of the double-click, and one at
        // exactly 400 is a click of its own.
        QTest::newRow("second click of a double-click") << 120 << false;
        QTest::newRow("just inside the interval") << 399 << false;
        QTest::newRow("a click of its own") << 400 << true;
    }
    void doubleClickOnStartKeepsTheWord()
    {
        QFETCH(int, after);
        QFETCH(bool, givenUp);
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        qint64 now = 50000;
        // The guard gets its clock and its interval as functions. The test moves now by hand, so
        // the limits are exact and nothing has to wait.
        game.main->StartGuard = StartClickGuard([&] { return now; }, [] { return 400; });
        game.main->show();
        // Only an active window can give a button the focus, which the last check needs.
        game.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.main.get()));
        QTest::mouseClick(game.main->bStart, Qt::LeftButton);
        QVERIFY(game.main->game().isWordOpen());
        now += after;
        QTest::mouseClick(game.main->bStart, Qt::LeftButton);
        QCOMPARE(!game.main->game().isWordOpen(), givenUp);
        QCOMPARE(game.main->bStart->text(), givenUp ? u"Next Word"_s : u"Give Up"_s);
        // The ignored click leaves no focus on the button for a later Enter to give up with.
        QCOMPARE(game.main->bStart->hasFocus(), givenUp);
    }

    void doubleClickOnGiveUpDrawsNoWord_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("second click of a double-click") << 120 << false;
        QTest::newRow("just inside the interval") << 399 << false;
        QTest::newRow("a click of its own") << 400 << true;
    }
    void doubleClickOnGiveUpDrawsNoWord()
    {
        QFETCH(int, after);
        QFETCH(bool, drawn);
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s, u"mouse"_s}));
        qint64 now = 50000;
        game.main->StartGuard = StartClickGuard([&] { return now; }, [] { return 400; });
        game.main->show();
        game.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.main.get()));
        QTest::mouseClick(game.main->bStart, Qt::LeftButton);
        QCOMPARE(game.main->game().WordsPlayed(), 1);
        // Long enough for the second click to count as its own and give up the word; the third is
        // then measured from that one.
        now += 5000;
        QTest::mouseClick(game.main->bStart, Qt::LeftButton);
        QVERIFY(!game.main->game().isWordOpen());
        now += after;
        QTest::mouseClick(game.main->bStart, Qt::LeftButton);
        QCOMPARE(game.main->game().isWordOpen(), drawn);
        // The counter shows whether the third click drew a word, which the captions alone would
        // not prove.
        QCOMPARE(game.main->game().WordsPlayed(), drawn ? 2 : 1);
        QCOMPARE(game.main->bStart->text(), drawn ? u"Give Up"_s : u"Next Word"_s);
    }

    void focusLeavesTheStartButtonWhileAWordIsOpen()
    {
        test::RecordedErrors errors;
        // Three pictures, so that two wrong letters end the word further down.
        GameFixture game(words({u"cat"_s}, 3));
        TfMain &m = *game.main;
        m.show();
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        // Enter acts on the button that has the focus, so this start is made from the keyboard
        // alone.
        m.bStart->setFocus();
        QTest::keyClick(m.bStart, Qt::Key_Return);
        QVERIFY(m.game().isWordOpen());
        QVERIFY(!m.bStart->hasFocus());
        // A letter, then Enter as a habit: the word stays open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(m.game().isWordOpen());
        QCOMPARE(m.lWord->text(), u"c _ _ "_s);
        // The word ends: the focus is back, and Enter draws the next word.
        game.press(u'x');
        game.press(u'y');
        QVERIFY(!m.game().isWordOpen());
        // The notice had the focus; the window gives it back to the start button.
        QCOMPARE(m.focusWidget(), m.bStart);
        QTest::keyClick(m.bStart, Qt::Key_Return);
        // Enter works again as soon as the word is over, so a whole game can be played without the
        // mouse.
        QVERIFY(m.game().isWordOpen());
    }

    void tabFollowsTheControlsTopToBottomLeftToRight()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"Äpfel"_s, u"house"_s}));
        TfMain &m = *game.main;
        QList<QWidget *> chain;
        QWidget *w = m.LetterButtons.first();
        // Qt's focus chain is a ring that also holds widgets Tab skips. The walk keeps the buttons
        // alone and ends when it is back at the first letter.
        do {
            if (qobject_cast<TButton3D *>(w) && !chain.contains(w))
                chain.append(w);
            w = w->nextInFocusChain();
        } while (w != m.LetterButtons.first());
        QList<QWidget *> expected;
        for (TButton3D *b : m.LetterButtons)
            expected.append(b);
        // The extra letter's button, at height 125, comes before the start button at 157: the
        // order goes by position, not by kind of button.
        expected +=
            {m.bReset,    m.bHighscore, m.bOptions, m.ExtraButtons.first(), m.bStart, m.bHint,
             m.bWordList, m.bAbout,     m.bExit};
        QCOMPARE(chain, expected);
    }

    // While a word is open the focus rests on the window; Tab goes on from the first control.
    void tabFromAnOpenWordStartsAtTheFirstLetter()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"cat"_s}));
        TfMain &m = *game.main;
        m.show();
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        game.startWord();
        // With the focus on the window itself, typed letters reach it and Enter presses no button.
        QCOMPARE(QApplication::focusWidget(), &m);
        // From the window Tab enters the chain at the first letter, and the next Tab moves on by
        // one.
        QTest::keyClick(&m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m.LetterButtons[0]);
        QTest::keyClick(m.LetterButtons[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m.LetterButtons[1]);
    }

    void textsFromFilesAreNeverMarkup()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        // The name looks like the start of bold HTML text; drawn as markup, the tag would vanish
        // from the caption.
        game.folder.write(u"<b>bold.lst"_s, "house\n");
        game.main->game().setWordListFile(game.folder.file(u"<b>bold.lst"_s));
        game.session->loadWordList();
        QVERIFY2(game.main->lCaption->text().contains(u"<b>bold.lst"_s),
                 qPrintable(game.main->lCaption->text()));
        for (const TForm *window :
             {static_cast<TForm *>(game.main.get()), static_cast<TForm *>(game.box.get())}) {
            for (QObject *c : window->components()) {
                // Qt's labels decide by the content whether a text is markup unless they are told
                // otherwise, so each label of both windows must be set to plain text.
                if (auto *label = qobject_cast<QLabel *>(c))
                    QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(c->objectName()));
            }
        }
    }

    void windowTitleNamesTheGameOnce()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        QCOMPARE(QGuiApplication::applicationDisplayName(), u"Vorpex"_s);
        QCOMPARE(game.main->windowTitle(), u"Vorpex"_s);
        // The progress box of the list loaded at start: its caption "Vorpex v2.0" names the
        // game already, so its text titles it, and the main window stays the only "Vorpex".
        QCOMPARE(game.box->lCaption->text(), u"Vorpex v2.0"_s);
        // Two windows with the same title could not be told apart in a window list, so the box is
        // titled by its message.
        QCOMPARE(game.box->windowTitle(), game.main->texts().MsgLoadingWordList);
        QCOMPARE(game.main->texts().MsgLoadingWordList, u"Loading the word list ..."_s);
    }

    void hugeUserPointsDoNotOverflow()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"aaaa"_s}));
        Settings huge = game.main->game().settings();
        // Grade 3 scores with the user's points; the other grades would ignore the value set
        // below.
        huge.GradeOfDifficulty = 3;
        huge.iRightPoints = std::numeric_limits<int>::max();
        game.main->game().setSettings(huge);
        game.startWord();
        game.press(u'a');
        // Four places at the largest int would exceed its range, and signed overflow is undefined
        // in C++. The score has to stop at the maximum instead.
        QCOMPARE(game.main->game().score(), std::numeric_limits<int>::max());
    }
};

// Provides the QApplication that widgets need before any window can be made.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
