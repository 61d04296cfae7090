#include "controls/builtin_masks.h"
#include "controls/button3d.h"
#include "controls/fe_jpeg.h"
#include "controls/mask_data.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "dialogs/high_score_list.h"
#include "dialogs/msg_box.h"
#include "game/main_window.h"
#include "platform/profile_file.h"
#include "platform/tag.h"
#include "support/game_fixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QtTest>

using namespace vorpex;
using namespace Qt::Literals::StringLiterals;
using test::GameFixture;
using test::MsgBoxAnswerer;

namespace {
GameFixture::Options words(const QStringList &list, int pictures = 11)
{
    GameFixture::Options o;
    o.words = list;
    o.pictures = pictures;
    return o;
}

void setGrade(TfMain &main, int grade)
{
    main.GradeOfDifficulty = grade;
    const int right[] = {20, 10, 10, main.iRightPoints};
    const int wrong[] = {10, 10, 20, main.iWrongPoints};
    main.RightPoints = right[grade];
    main.WrongPoints = wrong[grade];
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { qputenv("LC_ALL", "C.UTF-8"); }

    void firstStartWritesOnlyTheFirstStartKeys()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        {
            TfMain main;
            QCOMPARE(main.score(), 0);
            QVERIFY(!main.bHint->isEnabled());
        }
        const ProfileFile ini(folder.file(u"vorpex20.ini"_s));
        QCOMPARE(ini.readSections(), (QStringList{u"General"_s, u"Graphic 1"_s, u"Graphic 2"_s}));
        QCOMPARE(ini.readKeys(u"General"_s),
                 (QStringList{u"Language File"_s, u"Default Graphic"_s}));
        QCOMPARE(ini.readString(u"General"_s, u"Language File"_s, {}), u"english.lng"_s);
        QCOMPARE(ini.readString(u"General"_s, u"Default Graphic"_s, {}), u"Graphic 1"_s);
        QCOMPARE(ini.readString(u"Graphic 1"_s, u"Filename"_s, {}), u"images\\hang*.jpg"_s);
        QCOMPARE(ini.readString(u"Graphic 2"_s, u"Filename"_s, {}), u"images\\hang1*.jpg"_s);
        // Without any skin the window still opens, after saying why it looks plain.
        QVERIFY(errors.messages().contains(u"Error Loading Mask"_s));
    }

    void garbageSettingsFileGivesTheDefaults()
    {
        test::RecordedErrors errors;
        QByteArray garbage;
        quint32 x = 12345;
        for (int i = 0; i < 4096; ++i) {
            x = x * 1103515245u + 12345u;
            garbage += char(x >> 24);
        }
        GameFixture::Options o = words({u"house"_s});
        o.settings = "[Options]\nGradeOfDifficulty=99999999999999\n[Options]\n"
                     "iMinWordLen=abc\n\x01[General\n" +
                     garbage;
        GameFixture game(o);
        QCOMPARE(game.main->GradeOfDifficulty, 1);
        QCOMPARE(game.main->RightPoints, 10);
        QCOMPARE(game.main->iMinWordLen, 3);
        game.startWord();
        QVERIFY(game.main->isWordOpen());
    }

    void withoutLanguageFileTheDesignedCaptionsShow()
    {
        test::RecordedErrors errors;
        GameFixture::Options o = words({u"house"_s});
        o.languageFile = false;
        GameFixture game(o);
        QCOMPARE(game.main->bHint->text(), u"Tip"_s);
        QCOMPARE(game.main->bExit->text(), u"Beenden"_s);
        QCOMPARE(game.main->lScore->text(), u"Your Score:"_s);
        // The start button follows the state of the word, so the game is still playable.
        QCOMPARE(game.main->bStart->text(), u"Next Word"_s);
        game.startWord();
        QVERIFY(game.main->isWordOpen());
        QCOMPARE(game.main->bStart->text(), u"Give Up"_s);
    }

    void quitYesWritesTheOptionsAndNoWritesNothing()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        const QByteArray before = game.folder.read(u"vorpex20.ini"_s);
        bool highScoreChecked = false;
        game.main->checkHighScore = [&](int, const GameResult &) { highScoreChecked = true; };

        game.answers->queue(MsgBoxAnswerer::SecondButton);
        QVERIFY(!game.main->FormCloseQuery());
        QCOMPARE(game.folder.read(u"vorpex20.ini"_s), before);
        QVERIFY(!highScoreChecked);
        QCOMPARE(game.answers->shown().last().caption, u"Quit Vorpex"_s);
        QCOMPARE(game.answers->shown().last().text, u"Do you really want to quit Vorpex?"_s);

        game.main->iRightPoints = 0x0F;
        game.answers->queue(MsgBoxAnswerer::FirstButton);
        QVERIFY(game.main->FormCloseQuery());
        QVERIFY(highScoreChecked);
        const ProfileFile ini(game.folder.file(u"vorpex20.ini"_s));
        QCOMPARE(ini.readString(u"General"_s, u"Wordlist"_s, {}),
                 game.folder.file(u"english.lst"_s));
        QCOMPARE(ini.readKeys(u"Options"_s),
                 (QStringList{u"SetWordLength"_s, u"iMinWordLen"_s, u"iMaxWordLen"_s,
                              u"GradeOfDifficulty"_s, u"iRightPoints"_s, u"iWrongPoints"_s}));
        QCOMPARE(ini.readString(u"Options"_s, u"SetWordLength"_s, {}), u"0"_s);
        QCOMPARE(ini.readString(u"Options"_s, u"iRightPoints"_s, {}), u"15"_s);
    }

    void settingsThatCannotBeWrittenKeepTheWindowOpen()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        // A folder where the settings file should be refuses every write.
        QFile::remove(game.folder.file(u"vorpex20.ini"_s));
        QDir().mkpath(game.folder.file(u"vorpex20.ini"_s));
        int checks = 0;
        game.main->checkHighScore = [&](int, const GameResult &) { ++checks; };
        game.main->show();
        errors.clear();
        game.main->close();
        QVERIFY(game.main->isVisible());
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY(errors.messages().first().contains(u"vorpex20.ini"_s));
        // Asking again does not offer the same game a second place in the list.
        game.main->close();
        QVERIFY(game.main->isVisible());
        QCOMPARE(checks, 1);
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

        QTest::newRow("Normal: a three times")
            << "Banana" << 1 << "a" << 30 << "_ a _ a _ a " << true << 0;
        QTest::newRow("Normal: whole word")
            << "Banana" << 1 << "abn" << 60 << "B a n a n a " << false << 1;
        QTest::newRow("Normal: wrong letter")
            << "Banana" << 1 << "z" << -10 << "_ _ _ _ _ _ " << true << 0;
        QTest::newRow("Beginner: right earns 20")
            << "Banana" << 0 << "b" << 20 << "B _ _ _ _ _ " << true << 0;
        QTest::newRow("Profi: wrong costs 20")
            << "Banana" << 2 << "xb" << -10 << "B _ _ _ _ _ " << true << 0;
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
        setGrade(*game.main, grade);
        game.startWord();
        for (QChar c : letters)
            game.press(c);
        QCOMPARE(game.main->score(), score);
        QCOMPARE(game.main->LabelScore->Caption(), QString::number(score));
        QCOMPARE(game.main->lWord->text(), display);
        QCOMPARE(game.main->isWordOpen(), open);
        QCOMPARE(game.main->WordsWon, won);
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
        QVERIFY(!m.LetterButtons[7]->isEnabled());
        QVERIFY(m.LetterButtons[0]->isEnabled());
        // Giving up shows the word and keeps score and counters.
        m.bStart->click();
        QCOMPARE(m.lWord->text(), u"h o u s e "_s);
        QCOMPARE(m.score(), 10);
        QCOMPARE(m.LabelGame->Caption(), u"0/1"_s);
        QVERIFY(!m.isWordOpen() && !m.bHint->isEnabled() && m.bWordList->isEnabled() &&
                m.bReset->isEnabled());
        for (TButton3D *b : m.LetterButtons)
            QVERIFY(!b->isEnabled());
        QVERIFY(game.answers->shown().isEmpty());
    }

    void lostWordShowsTheWordAndTheLostNotice()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"cat"_s}, 6)); // hang0..hang5: the fifth wrong letter loses
        game.startWord();
        for (QChar c : u"bdefg"_s.left(4))
            game.press(c);
        QVERIFY(game.main->isWordOpen());
        QCOMPARE(game.main->stage(), 4);
        game.press(u'g');
        QVERIFY(!game.main->isWordOpen());
        QCOMPARE(game.main->lWord->text(), u"c a t "_s);
        QCOMPARE(game.answers->shown().size(), 1);
        QCOMPARE(game.answers->shown().first().mode, int(MsgLostNotice));
        QCOMPARE(game.answers->shown().first().caption, u"You lost!"_s);
        QCOMPARE(game.main->score(), -50);
        QCOMPARE(game.main->stage(), 4);
        QVERIFY(game.main->bStart->hasFocus() || !game.main->isActiveWindow());
    }

    void gallowsStages_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("wrongToLose");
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
        const QString wrong = u"abcdefghjklmnoprstvwxy"_s;
        for (int i = 0; i < wrongToLose - 1; ++i) {
            game.press(wrong[i]);
            QVERIFY2(game.main->isWordOpen(), qPrintable(QString::number(i)));
        }
        game.press(wrong[wrongToLose - 1]);
        QVERIFY(!game.main->isWordOpen());
    }

    void hint_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("won");
        QTest::newRow("letter twice: +20 - 10") << "noon"
                                                << "n" << 20 + 20 - 10 << 1 << true;
        QTest::newRow("last letter wins, then costs") << "ab"
                                                      << "a" << 10 + 10 - 10 << 1 << true;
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
        game.main->bHint->click();
        QCOMPARE(game.main->score(), score);
        QCOMPARE(game.main->stage(), stage);
        QCOMPARE(game.main->WordsWon, won ? 1 : 0);
        QCOMPARE(game.main->LabelScore->Caption(), QString::number(score));
    }

    void hintAtTheLastStageNeverLoses()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"abcdef"_s}, 3)); // two wrong letters lose
        game.startWord();
        game.press(u'z');
        QCOMPARE(game.main->stage(), 1);
        game.main->bHint->click();
        QVERIFY(game.main->isWordOpen());
        QCOMPARE(game.main->stage(), 1);
        game.press(u'y');
        QVERIFY(!game.main->isWordOpen());
    }

    void newGameAsksAndResets()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"ab"_s}));
        QList<GameResult> checked;
        game.main->checkHighScore = [&](int, const GameResult &r) { checked.append(r); };
        game.startWord();
        game.press(u'a');
        game.press(u'b');
        QCOMPARE(game.main->score(), 20);
        game.answers->clear();
        game.answers->queue(MsgBoxAnswerer::SecondButton);
        game.main->bReset->click();
        QCOMPARE(game.main->score(), 20);
        QVERIFY(checked.isEmpty());
        QCOMPARE(game.answers->shown().first().caption, u"New Game"_s);

        game.answers->queue(MsgBoxAnswerer::FirstButton);
        game.main->bReset->click();
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.first().score, 20);
        QCOMPARE(checked.first().wordsWon, 1);
        QCOMPARE(checked.first().wordsPlayed, 1);
        QCOMPARE(game.main->score(), 0);
        QCOMPARE(game.main->LabelScore->Caption(), u"0"_s);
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
        game.main->SetWordLength = limits;
        game.startWord();
        QVERIFY(!game.main->isWordOpen());
        QCOMPARE(game.main->bStart->text(), u"Next Word"_s);
        QCOMPARE(game.answers->texts(), QStringList{message});
        QCOMPARE(game.main->WordsPlayed, 0);
    }

    void keyboardGuesses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("modifiers");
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
        QTRY_COMPARE(game.main->lWord->text(), u"_ a _ a _ a "_s);
        QCOMPARE(game.main->score(), 30);
        // A letter whose button is already used does nothing.
        QTest::keyClick(game.main.get(), Qt::Key(Qt::Key_A), Qt::KeyboardModifiers(modifiers));
        QTest::qWait(150);
        QCOMPARE(game.main->score(), 30);
    }

    void keyboardTypesExtraLetters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("display");
        QTest::newRow("German ä") << u"Äpfel"_s << int(Qt::Key_Adiaeresis) << u"ä"_s
                                  << int(Qt::NoModifier) << u"Ä _ _ _ _ "_s;
        QTest::newRow("German ä with Alt") << u"Äpfel"_s << int(Qt::Key_Adiaeresis) << u"ä"_s
                                           << int(Qt::AltModifier) << u"Ä _ _ _ _ "_s;
        QTest::newRow("German ß") << u"Straße"_s << int(Qt::Key_ssharp) << u"ß"_s
                                  << int(Qt::NoModifier) << u"_ _ _ _ ß _ "_s;
        QTest::newRow("Danish ø") << u"øl"_s << int(Qt::Key_Ooblique) << u"ø"_s
                                  << int(Qt::NoModifier) << u"ø _ "_s;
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
        QTest::sendKeyEvent(QTest::Click, game.main.get(), Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(game.main->lWord->text(), display);
    }

    void extraLettersGetButtonsInTheFourthRow()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"Äpfel"_s, u"Straße"_s, u"Ölkanne"_s}));
        const QList<TButton3D *> &extra = game.main->ExtraButtons;
        QCOMPARE(extra.size(), 3);
        const QStringList captions{u"&Ä"_s, u"&ß"_s, u"&Ö"_s};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(extra[i]->text(), captions[i]);
            QCOMPARE(extra[i]->geometry(), QRect(10 + 25 * i, 125, 25, 25));
            QCOMPARE(tagOf(extra[i]), 27 + i);
            QVERIFY(!extra[i]->isEnabled());
        }
        QCOMPARE(game.main->lCaption->text(), u"Vorpex v2.0 - english.lst [3]"_s);
        QCOMPARE(game.folder.read(u"english.ini"_s),
                 QByteArray("3\r\n\xC3\x84\r\n\xC3\x9F\r\n\xC3\x96\r\n"));

        // A second list with fewer extra letters leaves only its own buttons.
        game.folder.write(u"other.lst"_s, QByteArray("Kühe\nhouse\n"));
        game.main->WordListFile = game.folder.file(u"other.lst"_s);
        game.main->LoadToList(game.main->WordListFile);
        QCOMPARE(game.main->ExtraButtons.size(), 1);
        QCOMPARE(game.main->ExtraButtons.first()->text(), u"&Ü"_s);
        int extraButtonsOnWindow = 0;
        for (QObject *c : game.main->components()) {
            if (tagOf(c) >= 27 && tagOf(c) <= 34)
                ++extraButtonsOnWindow;
        }
        QCOMPARE(extraButtonsOnWindow, 1);
    }

    void chosenListLoadsWithItsLettersFileBesideIt()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        game.folder.write(u"lists/animals.txt"_s, "Bär\nhorse\n\nzebra\n");
        const QString chosen = game.folder.file(u"lists/animals.txt"_s);
        game.main->chooseWordListFile = [&] { return chosen; };
        const QString workingDir = QDir::currentPath();
        game.main->bWordListClick();
        QCOMPARE(QDir::currentPath(), workingDir);
        QCOMPARE(game.main->WordListFile, chosen);
        QCOMPARE(game.main->WordList, (QStringList{u"Bär"_s, u"horse"_s, u"zebra"_s}));
        QCOMPARE(game.main->lCaption->text(), u"Vorpex v2.0 - animals.txt [3]"_s);
        QCOMPARE(game.folder.read(u"lists/animals.ini"_s), QByteArray("3\r\n\xC3\x84\r\n"));
        QVERIFY(!QFile::exists(game.folder.file(u"animals.ini"_s)));

        // The list in use chosen again loads nothing; cancelling chooses nothing.
        game.main->WordList.clear();
        game.main->bWordListClick();
        QVERIFY(game.main->WordList.isEmpty());
        game.main->chooseWordListFile = [] { return QString(); };
        game.main->bWordListClick();
        QCOMPARE(game.main->WordListFile, chosen);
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
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QFileDialog *open : main.findChildren<QFileDialog *>()) {
                if (open->isVisible()) {
                    ++shown;
                    open->reject();
                }
            }
        });
        closer.start(10);
        QCOMPARE(main.chooseWordListFile(), QString());
        QCOMPARE(main.findChildren<QFileDialog *>().size(), 1);
        QFileDialog *dialog = main.OpenDialog1();
        QCOMPARE(shown, 1);
        QCOMPARE(dialog->objectName(), u"OpenDialog1"_s);
        QCOMPARE(dialog->parentWidget(), &main);
        QVERIFY(main.components().contains(dialog));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{u"Wordlist (*.lst)"_s, u"Text Document (*.txt)"_s}));
        QCOMPARE(dialog->defaultSuffix(), u"lst"_s);
        QCOMPARE(dialog->directory().absolutePath(), QDir::currentPath());

        QCOMPARE(main.chooseWordListFile(), QString());
        QCOMPARE(main.OpenDialog1(), dialog);
        QCOMPARE(shown, 2);
        QCOMPARE(main.findChildren<QFileDialog *>().size(), 1);
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }

    void listThatDisappearedIsReported()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        game.main->chooseWordListFile = [&] { return game.folder.file(u"gone.lst"_s); };
        errors.clear();
        game.main->bWordList->click();
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY(errors.messages().first().contains(u"gone.lst"_s));
        QVERIFY(game.main->WordList.isEmpty());
        QCOMPARE(game.main->lCaption->text(), u"Vorpex v2.0 - english.lst [1]"_s);
    }

    void ninthExtraLetterGetsNoButton()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"ÄÖÜßÆØÅÀÉ"_s, u"house"_s}));
        QCOMPARE(game.main->ExtraButtons.size(), 8);
        QCOMPARE(game.main->ExtraLetters.size(), 10);
        // A word with the ninth letter could never be solved, so it is never drawn.
        for (int i = 0; i < 20; ++i) {
            game.startWord();
            QCOMPARE(game.main->Round.CurrentWord(), u"house"_s);
            game.main->bStart->click();
        }
    }

    void languageChangeKeepsTheWordOpen()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        game.startWord();
        game.folder.write(u"german.lng"_s, "[Translations]\nfMain.bStart.Caption=Neues Wort\n"
                                           "[Buttons]\nNext Word=Neues Wort\nGive Up=Aufgeben\n");
        game.main->LanguageFile = game.folder.file(u"german.lng"_s);
        game.main->LoadMsgText();
        QCOMPARE(game.main->bStart->text(), u"Aufgeben"_s);
        game.main->bStart->click();
        QVERIFY(!game.main->isWordOpen());
        QCOMPARE(game.main->lWord->text(), u"h o u s e "_s);
        QCOMPARE(game.main->bStart->text(), u"Neues Wort"_s);
    }

    void brokenPictureIsReportedOnceAndTheGuessFinishes()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        game.folder.write(u"images/hang1.jpg"_s, "not a picture");
        game.startWord();
        errors.clear();
        game.press(u'z');
        QCOMPARE(errors.messages().size(), 1);
        QVERIFY(errors.messages().first().contains(u"hang1.jpg"_s));
        QVERIFY(!game.main->LetterButtons[25]->isEnabled());
        QCOMPARE(game.main->LabelScore->Caption(), u"-10"_s);
        game.main->bStart->click();
        game.startWord();
        game.press(u'z');
        QCOMPARE(errors.messages().size(), 1);
    }

    void skinPlacesControlsAndGivesPictures()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"house"_s}));
        QImage background(520, 420, QImage::Format_RGB32);
        background.fill(Qt::darkGreen);
        game.folder.write(u"Skins/default/main.bmp"_s, {});
        background.save(game.folder.file(u"Skins/default/main.bmp"_s), "BMP");
        QImage big(141, 47, QImage::Format_RGB32);
        big.fill(Qt::yellow);
        game.folder.write(u"Skins/default/buttons/big.bmp"_s, {});
        big.save(game.folder.file(u"Skins/default/buttons/big.bmp"_s), "BMP");
        MaskData outline;
        outline.rects = {{0, 0, 520, 420}};
        outline.bounds = {0, 0, 520, 420};
        game.folder.write(u"Skins/default/main.msk"_s, encodeMaskData(outline));
        game.folder.write(u"Skins/default/skin.ini"_s,
                          "[fMain]\nBackground=main.bmp\nBackground Mask=main.msk\n"
                          "bStart.Left=300\nBig Buttons.Button_Default=buttons\\big.bmp\n");
        errors.clear();
        TfMain main;
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'|')));
        QCOMPARE(main.bStart->pos(), QPoint(300, 157));
        QCOMPARE(main.bHint->pos(), QPoint(16, 205));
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
        TfMain main;
        QCOMPARE(errors.messages(), QStringList{u"Error Loading Mask"_s});
        QCOMPARE(main.mask(), regionFromMask(mainWindowMask()));
        // The steps after the skin still ran: the texts are the language file's.
        QCOMPARE(main.TextNextWord, u"Next Word"_s);
        QVERIFY(!main.bHint->isEnabled());
        QCOMPARE(main.score(), 0);
    }

    void hugeUserPointsDoNotOverflow()
    {
        test::RecordedErrors errors;
        GameFixture game(words({u"aaaa"_s}));
        game.main->RightPoints = std::numeric_limits<int>::max();
        game.startWord();
        game.press(u'a');
        QCOMPARE(game.main->score(), std::numeric_limits<int>::max());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
