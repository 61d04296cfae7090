/*
 * Plays short games on the real main window and checks what Qt's accessibility layer reports for
 * it. Each test builds its own GameFixture with a one-word list, so the drawn word is known and no
 * game state passes to the next test. Some tests read role, name and state from a control's
 * interface at a given moment; others record the accessibility events that guesses raise, or read
 * the message boxes from a callback while they are up. The last two send real keys, so they show
 * and activate the window and wait for focus before the first key.
 */
#include "controls/accessibility.h"
#include "controls/button3d.h"
#include "controls/word_label.h"
#include "controls/check_list_box3d.h"
#include "controls/label.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "support/accessible_tree.h"
#include "support/game_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::AccessibleEvents;
using test::GameFixture;
using test::MsgBoxAnswerer;

namespace {
// Shown when the event recorder is not listening. The test then fails at once with this text, not
// later on an empty event list.
const char kNoBus[] = "Qt hands no accessibility events on: run in screen_reader_session.sh";

// A list of one word leaves the draw no choice, so the expected texts can be spelled out letter by
// letter.
GameFixture::Options oneWord(const QString &word)
{
    GameFixture::Options o;
    o.words = {word};
    return o;
}

// Returns null for a null object or one without an interface, so callers that can't be sure check
// the result first. Qt keeps ownership of the interface; nothing here deletes it.
QAccessibleInterface *iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The index is the distance from capital A: 'A' gives 0 and 'Z' gives 25. Pass capitals from A to
// Z only, since 'a' would give 32. Letters outside that range, such as Ä, are found in
// ExtraButtons.
TButton3D *letter(TfMain &main, QChar c)
{
    return main.LetterButtons.at(c.unicode() - u'A');
}

// A one-character name means a letter button; a longer one is looked up as an object name below
// the main window. A name that matches nothing gives null, which the caller has to check.
QObject *control(TfMain &main, const QString &name)
{
    if (name.size() == 1)
        return letter(main, name.front());
    return main.findChild<QObject *>(name);
}

// How far a game has gone before the controls are read.
enum Phase { NoWord, WordOpen, AfterGuesses, Won };

// The phases build on each other, so the enumerators must stay in playing order: Won runs all
// three blocks. With "apple", A and P hit and X misses; L and E then complete the word. P is
// pressed once, as one press uncovers both places.
void playTo(GameFixture &game, Phase phase)
{
    if (phase >= WordOpen)
        game.startWord();
    if (phase >= AfterGuesses) {
        game.press(u'a');
        game.press(u'p');
        game.press(u'x');
    }
    if (phase >= Won) {
        game.press(u'l');
        game.press(u'e');
    }
}
} // namespace

// The fixtures live inside the test functions, while the members here last for the whole run.
class TestMainWindowAccess : public QObject
{
    Q_OBJECT

    // The fixture has no skin; what the error report would show is recorded instead.
    test::RecordedErrors m_errors;

private Q_SLOTS:
    // Runs once before the first test, so the interfaces queried later are made with the program's
    // own accessibility support in place.
    void initTestCase() { installAccessibility(); }
    // Runs before each test function and each data row, and so before the fixture in the body is
    // built. LC_ALL outranks LANG and the other LC_ variables, which keeps the tester's own locale
    // out of the expected texts.
    void init() { qputenv("LC_ALL", "C.UTF-8"); }

    void controlsAreNamedAsTheGameGoes_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unavailable");
        // The role column holds int, and a table cell must have exactly its column's type. These
        // constants turn the enum values into int once for all rows.
        const int button = QAccessible::Button;
        const int text = QAccessible::StaticText;
        QTest::newRow("start: start button")
            << int(NoWord) << u"bStart"_s << button << u"Next Word"_s << false;
        QTest::newRow("start: hint") << int(NoWord) << u"bHint"_s << button << u"Hint"_s << true;
        QTest::newRow("start: letter") << int(NoWord) << u"A"_s << button << u"A"_s << true;
        QTest::newRow("start: word")
            << int(NoWord) << u"lWord"_s << text
            << u"Welcome to Vorpex! Press “Next Word” to start."_s << false;
        QTest::newRow("start: score")
            << int(NoWord) << u"LabelScore"_s << text << u"Your Score: 0"_s << false;
        QTest::newRow("start: counters")
            << int(NoWord) << u"LabelGame"_s << text << u"Words won: 0 of 0"_s << false;
        QTest::newRow("start: close spot")
            << int(NoWord) << u"pbClose"_s << button << u"Close"_s << false;
        QTest::newRow("start: minimise spot")
            << int(NoWord) << u"pbMinimize"_s << button << u"Minimize"_s << false;
        QTest::newRow("start: title")
            << int(NoWord) << u"lCaption"_s << text << u"Vorpex v2.0 - english.lst [1]"_s << false;
        QTest::newRow("start: word list")
            << int(NoWord) << u"bWordList"_s << button << u"Open List"_s << false;
        QTest::newRow("open: give up")
            << int(WordOpen) << u"bStart"_s << button << u"Give Up"_s << false;
        QTest::newRow("open: hint") << int(WordOpen) << u"bHint"_s << button << u"Hint"_s << false;
        QTest::newRow("open: word") << int(WordOpen) << u"lWord"_s << text
                                    << u"blank, blank, blank, blank, blank"_s << false;
        QTest::newRow("open: letter") << int(WordOpen) << u"A"_s << button << u"A"_s << false;
        // A word counts as played as soon as it is opened: the counters go from "0 of 0" to "0 of
        // 1", and to "1 of 1" after the win.
        QTest::newRow("open: counters")
            << int(WordOpen) << u"LabelGame"_s << text << u"Words won: 0 of 1"_s << false;
        QTest::newRow("open: word list")
            << int(WordOpen) << u"bWordList"_s << button << u"Open List"_s << true;
        QTest::newRow("guessed: word")
            << int(AfterGuesses) << u"lWord"_s << text << u"A, P, P, blank, blank"_s << false;
        // A guessed letter carries its result in its name and becomes unavailable, so the outcome
        // can be heard and doesn't depend on colour.
        QTest::newRow("guessed: right letter")
            << int(AfterGuesses) << u"A"_s << button << u"A, hit"_s << true;
        QTest::newRow("guessed: wrong letter")
            << int(AfterGuesses) << u"X"_s << button << u"X, miss"_s << true;
        QTest::newRow("guessed: unused letter")
            << int(AfterGuesses) << u"L"_s << button << u"L"_s << false;
        // P alone brings 20 in guessAndWinAreAnnounced, so 20 after A, P and X means that the hit
        // on A and the miss on X cancel out.
        QTest::newRow("guessed: score")
            << int(AfterGuesses) << u"LabelScore"_s << text << u"Your Score: 20"_s << false;
        QTest::newRow("won: word") << int(Won) << u"lWord"_s << text << u"A, P, P, L, E"_s << false;
        QTest::newRow("won: next word")
            << int(Won) << u"bStart"_s << button << u"Next Word"_s << false;
        QTest::newRow("won: counters")
            << int(Won) << u"LabelGame"_s << text << u"Words won: 1 of 1"_s << false;
        QTest::newRow("won: letter") << int(Won) << u"E"_s << button << u"E, hit"_s << true;
        // After the win the label has an empty name but must still not be reported as invisible,
        // because the test body checks that for every row.
        QTest::newRow("won: misses left")
            << int(Won) << u"lMissesLeft"_s << text << QString() << false;
        QTest::newRow("guessed: misses left")
            << int(AfterGuesses) << u"lMissesLeft"_s << text << u"9 misses left"_s << false;
    }
    void controlsAreNamedAsTheGameGoes()
    {
        QFETCH(int, phase);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(bool, unavailable);
        GameFixture game(oneWord(u"apple"_s));
        // A widget that isn't shown reports itself as invisible, which would fail the last check
        // of this test.
        game.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.main.get()));
        playTo(game, Phase(phase));
        // The fetched variable has the same name as the helper function and hides it, hence the
        // leading colons.
        QObject *object = ::control(*game.main, control);
        QVERIFY(object);
        QAccessibleInterface *node = iface(object);
        QVERIFY(node);
        QCOMPARE(int(node->role()), role);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(bool(node->state().disabled), unavailable);
        QVERIFY(!node->state().invisible);
    }

    // Every control of the options dialog is named by the label beside it.
    void optionsAreNamedByTheirLabels()
    {
        GameFixture game(oneWord(u"apple"_s));
        TfOptions options;
        // Hands the dialog the options of this fixture's game before it is shown; the language
        // value compared at the end is read from that state.
        options.setInForce(ProgramWindows::optionsInForce(*game.main));
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        const struct
        {
            QObject *control;
            QString name;
        } expected[] = {{options.chbEnabled, u"Limit word length"_s},
                        {options.seMin, u"Min. length"_s},
                        {options.seMax, u"Max. length"_s},
                        {options.ePointRight, u"Points for right letter:"_s},
                        {options.cbLanguage, u"Language:"_s},
                        {options.clbgraphics, u"Picture set:"_s}};
        for (const auto &e : expected) {
            QAccessibleInterface *node = iface(e.control);
            QVERIFY(node);
            QCOMPARE(node->text(QAccessible::Name), e.name);
        }
        // The check box and the label beside it remain two separate nodes: the box takes over the
        // label's text as its name, and the label still reads as static text.
        QCOMPARE(iface(options.chbEnabled)->role(), QAccessible::CheckBox);
        QCOMPARE(iface(options.lEnabled)->role(), QAccessible::StaticText);
        QCOMPARE(iface(options.cbLanguage)->text(QAccessible::Value), u"English, Vorpex Team"_s);
    }

    void dragStripIsLeftOut()
    {
        GameFixture game(oneWord(u"apple"_s));
        QVERIFY(iface(game.main->pbCaption)->state().invisible);
    }

    // A screen reader hears a guess, the score and a win without the focus moving.
    void guessAndWinAreAnnounced()
    {
        GameFixture game(oneWord(u"apple"_s));
        game.startWord();
        // Created after startWord, so the renaming caused by drawing the word is not recorded and
        // the count below covers the guess alone.
        AccessibleEvents events;
        QVERIFY2(events.listening(), kNoBus);
        game.press(u'p');
        auto word = events.of(game.main->lWord, QAccessible::NameChanged);
        // P uncovers two places, yet the word must be announced once, with both already filled in.
        QCOMPARE(word.size(), 1);
        QCOMPARE(word.last().name, u"blank, P, P, blank, blank"_s);
        QCOMPARE(events.of(game.main->LabelScore, QAccessible::NameChanged).last().name,
                 u"Your Score: 20"_s);
        QVERIFY(events.has(letter(*game.main, u'P'), QAccessible::StateChanged));

        // Drops the events of the first guess, so that what follows is checked against the last
        // three letters only.
        events.clear();
        game.press(u'a');
        game.press(u'l');
        game.press(u'e');
        // Three guesses rename the word several times; the last name is the one that has to hold
        // the full word.
        QCOMPARE(events.of(game.main->lWord, QAccessible::NameChanged).last().name,
                 u"A, P, P, L, E"_s);
        QCOMPARE(events.of(game.main->LabelGame, QAccessible::NameChanged).last().name,
                 u"Words won: 1 of 1"_s);
        const auto alerts = events.of(game.box.get(), QAccessible::Alert);
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().name, u"You won!!!"_s);
        QCOMPARE(game.answers->shown().last().mode, int(MsgWonNotice));
        QVERIFY(events.has(game.main->bStart, QAccessible::NameChanged));
    }

    void lossIsAnnouncedWithTheWholeWord()
    {
        GameFixture::Options o = oneWord(u"ox"_s);
        o.pictures = 2; // one wrong letter loses
        GameFixture game(o);
        game.startWord();
        AccessibleEvents events;
        QVERIFY2(events.listening(), kNoBus);
        // Q does not occur in "ox", so this single press ends the game.
        game.press(u'q');
        // The word, then the letters not found.
        QCOMPARE(events.of(game.main->lWord, QAccessible::NameChanged).last().name,
                 u"O, X. missed: O, X"_s);
        const auto alerts = events.of(game.box.get(), QAccessible::Alert);
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().name, u"You lost!"_s);
    }

    void hintIsAnnounced()
    {
        GameFixture game(oneWord(u"apple"_s));
        game.startWord();
        AccessibleEvents events;
        QVERIFY2(events.listening(), kNoBus);
        game.main->bHint->click();
        QVERIFY(events.has(game.main->lWord, QAccessible::NameChanged));
        // Which letter the hint uncovers is left open. It is enough that the last announced name
        // no longer starts with five blanks.
        QVERIFY(!events.of(game.main->lWord, QAccessible::NameChanged)
                     .last()
                     .name.startsWith(u"blank, blank, blank, blank, blank"_s));
        QVERIFY(events.has(game.main->LabelScore, QAccessible::NameChanged));
    }

    // The box reads as a dialog named by its title, with the message and its buttons.
    void messageBoxReadsAsDialogTextAndButtons()
    {
        GameFixture game(oneWord(u"apple"_s));
        QStringList tree;
        QString description;
        QStringList buttons;
        // Runs for each box shown, first the question and later the win notice, and fills the
        // lists captured by reference. The title is added before the children are walked, so it
        // comes ahead of the message.
        game.answers->onShown = [&](TfMsgBox &box) {
            QAccessibleInterface *dialog = iface(&box);
            tree << dialog->text(QAccessible::Name);
            description = dialog->text(QAccessible::Description);
            // A failed comparison here leaves only the callback, not the test. The lists then stay
            // incomplete, and the comparisons after the click fail as well.
            QCOMPARE(dialog->role(), QAccessible::Dialog);
            for (int i = 0; i < dialog->childCount(); ++i) {
                QAccessibleInterface *c = dialog->child(i);
                // Buttons the current box doesn't use may still be children of the dialog, so
                // hidden and nameless ones are passed over.
                if (c->role() == QAccessible::Button && !c->state().invisible &&
                    !c->text(QAccessible::Name).isEmpty())
                    buttons << c->text(QAccessible::Name);
                if (c->object() == box.lText)
                    tree << c->text(QAccessible::Name);
            }
        };
        // Has to be queued before the click, because the box is opened and answered while the
        // click is handled. The second answer is "No", so the running game is kept.
        game.answers->queue(MsgBoxAnswerer::SecondButton);
        game.main->bReset->click();
        QCOMPARE(tree, (QStringList{u"New Game"_s, u"Do you really want to start a new Game?"_s}));
        QCOMPARE(description, u"Do you really want to start a new Game?"_s);
        QCOMPARE(buttons, (QStringList{u"Yes"_s, u"No"_s}));

        // The same callback fills the lists again for the win notice. Without clearing, the
        // question's texts would still stand in front.
        tree.clear();
        buttons.clear();
        game.startWord();
        for (QChar c : u"aple"_s)
            game.press(c);
        QCOMPARE(tree, (QStringList{u"You won!!!"_s, u"You won!!!"_s}));
        QCOMPARE(buttons, (QStringList{u"OK"_s}));
    }

    void namePromptNamesItsField()
    {
        GameFixture game(oneWord(u"apple"_s));
        QString field;
        game.answers->onShown = [&](TfMsgBox &box) {
            // Reads the field only in a box that asks for input, so another kind of box can't
            // overwrite the result.
            if (box.mode == MsgInput)
                field = iface(box.eText)->text(QAccessible::Name);
        };
        // The field has to take its name from the prompt, the second argument, and not from the
        // title.
        game.box->ShowInputBox(u"You entered the TOP 10"_s, u"Please enter your name"_s, QString());
        QCOMPARE(field, u"Please enter your name"_s);
    }

    // Tab goes from the start button through the letters still to guess to the commands
    // between words, and round again; Shift+Tab goes back.
    void tabFollowsTheGame()
    {
        // The Ä lies outside A to Z, so this word also brings an extra letter button into the tab
        // order.
        GameFixture game(oneWord(u"äpfel"_s));
        TfMain &main = *game.main;
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTRY_COMPARE(QApplication::focusWidget(), main.bStart);
        // Presses Tab, or Shift+Tab, count times and returns the widget focused after each press.
        // The receiver is looked up anew each time, because every press moves the focus.
        auto tabs = [&](int count, bool back = false) {
            QWidgetList seen;
            for (int i = 0; i < count; ++i) {
                QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab);
                seen.append(QApplication::focusWidget());
            }
            return seen;
        };
        // Between words the letters and the hint are unavailable and passed by.
        QCOMPARE(tabs(7), (QWidgetList{main.bWordList, main.bReset, main.bHighscore, main.bOptions,
                                       main.bAbout, main.bExit, main.bStart}));
        QCOMPARE(tabs(1, true), QWidgetList{main.bExit});
        // The step back left the focus on the exit button, so it is returned to the start button
        // before the word is opened.
        main.bStart->setFocus();
        main.bStart->click();
        // B is used up by this guess, which is why the three tabs below go from A straight to C
        // and D.
        game.press(u'b');
        const QWidgetList open = tabs(3);
        // Drawing the word gave the focus to the window, so that Enter gives nothing up; Tab
        // goes on from there at the first letter still open, never first to "Give Up".
        QCOMPARE(open, (QWidgetList{letter(main, u'A'), letter(main, u'C'), letter(main, u'D')}));
        // E to Z, then the extra letter, then past the commands a word leaves unavailable.
        const QWidgetList toTheEnd = tabs(24);
        // The focus stood on D, so E is at 0 and Z, 21 letters further on, at 21. The extra letter
        // follows at 22. At 23 comes the high score button, as the word list and reset buttons are
        // skipped while a word is open.
        QCOMPARE(toTheEnd.at(21), letter(main, u'Z'));
        QCOMPARE(toTheEnd.at(22), main.ExtraButtons.first());
        QCOMPARE(toTheEnd.at(23), main.bHighscore);
        QCOMPARE(iface(main.ExtraButtons.first())->text(QAccessible::Name), u"Ä"_s);
    }

    // The whole game by keyboard in a shown window: Enter starts, letters guess, the focus
    // comes back to the start button after the win.
    void keyboardAlonePlaysAWord()
    {
        GameFixture game(oneWord(u"apple"_s));
        TfMain &main = *game.main;
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTRY_COMPARE(QApplication::focusWidget(), main.bStart);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(main.game().isWordOpen());
        // Each letter goes to whatever has the focus at that moment, as with a real keyboard. Four
        // keys are enough for "apple", since P fills two places.
        for (QChar c : u"aple"_s)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QCOMPARE(main.game().WordsWon(), 1);
        // Compared without waiting: the focus must already be back when the last key has been
        // handled.
        QCOMPARE(QApplication::focusWidget(), main.bStart);
        QCOMPARE(iface(main.bStart)->state().focused, true);
    }
};

// Supplies a main function with the application object that widgets need. The moc include has to
// follow, because a class with Q_OBJECT defined in a source file needs its generated code in the
// same unit.
QTEST_MAIN(TestMainWindowAccess)
#include "tst_main_window_access.moc"
