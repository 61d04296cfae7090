#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/label.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/plasma_form.h"
#include "core/game_session.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_picture_sets.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "localisation/skin.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/profile_file.h"
#include "support/msg_box_answerer.h"
#include "support/sound_recorder.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vorpex;
using namespace Qt::StringLiterals;

namespace {

// Runs the player's part once the dialog shows, however late its showing comes.
void whenShown(TfOptions &options, std::function<void()> play)
{
    auto *poll = new QTimer(&options);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, &options, [poll, &options, play] {
        if (!options.isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        play();
    });
    poll->start();
}

// Clicks the opener and hands the window it opens modally to the answer, which closes it.
template <class Window>
void answerWhatOpens(QAbstractButton *opener, std::function<void(Window &)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(dynamic_cast<Window &>(*modal));
    });
    timer->start();
    opener->click();
}

void clickTick(TCheckListBox3D *list, int row)
{
    const QRect at = list->itemRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(TCheckListBox3D::kCheckColumnWidth / 2, at.center().y()));
}

} // namespace

// The program's start: every window made and wired on a copy of the shipped program folder.
class TestProgramWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The design font stands in for the desktop's only while the windows are made; file
    // dialogs and menus made later show the desktop's font.
    void desktopFontIsBackAfterTheStart()
    {
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        QFont desktop = QApplication::font();
        desktop.setPointSize(desktop.pointSize() + 3);
        QApplication::setFont(desktop);
        {
            const ProgramWindows windows;
            QCOMPARE(QApplication::font(), desktop);
            QVERIFY(QApplication::font() != designFont(11));
            // The windows' own fonts stay as designed.
            QCOMPARE(windows.fMsgBox->eText->font(), designFont(11));
            QCOMPARE(windows.fOptions->seMin->font().family(), designFont(11).family());
            QCOMPARE(windows.fMain->font(), designFont(11));
            // Polished early, the about window's links still take the focus with Tab.
            QCOMPARE(windows.fSplash->lURL->focusPolicy(), Qt::TabFocus);
            QCOMPARE(windows.fSplash->Label6->focusPolicy(), Qt::TabFocus);

            // Every window that asks the player asks in the one message box.
            test::MsgBoxAnswerer answers(windows.fMsgBox.get());
            answers.queue(test::MsgBoxAnswerer::SecondButton);
            windows.fMain->bReset->click();
            windows.fOptions->bDelete->click();
            answers.queue(test::MsgBoxAnswerer::SecondButton);
            windows.fHighScore->CheckHighScore(1, GameResult{50, 1, 1}, u"Top"_s, u"Name"_s);
            QCOMPARE(answers.texts(),
                     (QStringList{windows.fMain->texts().MsgNewGame,
                                  windows.fOptions->texts().MsgSelectFirst,
                                  u"50 points: 1st place in Normal"_s}));
        }
        QCOMPARE(QApplication::font(), desktop);
    }

    // The start makes the main window alone; every other window is made when the player
    // first asks for it, in the language and skin in force then, and answers as it would
    // have from the start.
    void windowsAreMadeWhenFirstAskedFor()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        folder.write(u"vorpex20.ini"_s, "[General]\nLanguage File=german.lng\n");
        const ProfileFile german(folder.file(u"german.lng"_s));
        const auto translated = [&](const QString &key) {
            return german.readString(u"Translations"_s, key, u"?"_s);
        };
        ProgramWindows w;
        const auto made = [&] {
            return QList<bool>{w.fOptions.isMade(), w.fMsgBox.isMade(), w.fSplash.isMade(),
                               w.fHighScore.isMade()};
        };
        QCOMPARE(made(), (QList<bool>{false, false, false, false}));
        TfMain &main = *w.fMain;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // This first start scans the list and shows its progress in the message box.
        QCOMPARE(made(), (QList<bool>{false, true, false, false}));

        // A skin chosen before the first opening is the one the dialogs wear.
        const QString parchment = resolvePath(folder.file(u"Skins/Parchment/parchment.sfn"_s));
        w.session->setSkinFile(parchment);

        QString question;
        answerWhatOpens<TfMsgBox>(main.bReset, [&](TfMsgBox &box) {
            question = box.lText->text();
            box.Button2->click();
        });
        QCOMPARE(question, main.texts().MsgNewGame);

        QString optionsCaption;
        QImage optionsBackground;
        int pictureSets = 0;
        answerWhatOpens<TfOptions>(main.bOptions, [&](TfOptions &options) {
            optionsCaption = options.lCaption->text();
            optionsBackground = options.PlasmaForm->picture();
            pictureSets = options.clbgraphics->count();
            options.bClose->click();
        });
        QCOMPARE(optionsCaption, translated(u"fOptions.lCaption.Caption"_s));
        QCOMPARE(optionsBackground,
                 SkinSection(parchment, w.fOptions.get()).picture(u"Background"_s));
        QVERIFY(pictureSets > 0);

        QString aboutLabel;
        answerWhatOpens<TfSplash>(main.bAbout, [&](TfSplash &about) {
            aboutLabel = about.Label4->text();
            about.bOK->click();
        });
        QCOMPARE(aboutLabel, translated(u"fSplash.Label4.Caption"_s));

        QString scoresButton;
        answerWhatOpens<TfHighScore>(main.bHighscore, [&](TfHighScore &scores) {
            scoresButton = scores.bClose->text();
            scores.bClose->click();
        });
        QCOMPARE(scoresButton, translated(u"fScore.bClose.Caption"_s));
        QCOMPARE(made(), (QList<bool>{true, true, true, true}));
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }

    // A place in a top ten is heard as the name is asked for; a muted game stays silent.
    void topTenPlaceIsHeard_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sound on") << true;
        QTest::newRow("muted") << false;
    }

    void topTenPlaceIsHeard()
    {
        QFETCH(bool, soundOn);
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        const ProgramWindows windows;
        test::SoundRecorder recorder;
        windows.fMain->setSoundPlayer(&recorder);
        Settings settings = windows.fMain->game().settings();
        settings.Sound = soundOn;
        windows.fMain->game().setSettings(settings);
        test::MsgBoxAnswerer answers(windows.fMsgBox.get());
        answers.queue(test::MsgBoxAnswerer::SecondButton);
        QVERIFY(!windows.fHighScore->CheckHighScore(1, GameResult{50, 1, 1}, u"Top"_s, u"N"_s));
        QCoreApplication::processEvents();
        if (soundOn)
            QCOMPARE(recorder.played, std::vector<GameSound>{GameSound::TopTen});
        else
            QVERIFY(recorder.played.empty());
    }

    // Ending the program writes the four high-score lists, even when none was played.
    void endingWritesTheScoreFiles()
    {
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        for (int grade = 0; grade < 4; ++grade)
            QVERIFY(!QFile::exists(folder.file(u"score.nf%1"_s.arg(grade))));
        {
            const ProgramWindows windows;
        }
        for (int grade = 0; grade < 4; ++grade)
            QVERIFY2(QFile::exists(folder.file(u"score.nf%1"_s.arg(grade))),
                     qPrintable(QString::number(grade)));
    }

    // A ticked skin whose pictures grew beyond the budget since is not loaded at the next
    // start: the default skin shows, and the player is told which skin and why.
    void startRefusesASkinBeyondTheMemoryBudget()
    {
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        QByteArray huge = "[General]\r\nTitle=Huge\r\n[fMain]\r\nBackground=huge0.bmp\r\n";
        for (int i = 0; i < 9; ++i) {
            huge += "b" + QByteArray::number(i) + ".Button_Default=huge" +
                    QByteArray::number(i) + ".bmp\r\n";
            folder.write(u"Skins/Huge/huge"_s + QString::number(i) + u".bmp"_s,
                         test::bitmapHeaderOnly({8192, 8192}));
        }
        folder.write(u"Skins/Huge/huge.sfn"_s, huge);
        folder.write(u"Skins/skins.ini"_s, folder.read(u"Skins/skins.ini"_s) +
                                               "\r\n[Huge]\r\nFilename=huge\\huge.sfn\r\n");
        ProfileFile list(folder.file(u"Skins/skins.ini"_s));
        list.writeString(u"General"_s, u"Current Skin"_s, u"Huge"_s);
        const QByteArray listBefore = folder.read(u"Skins/skins.ini"_s);

        ProgramWindows windows;
        test::MsgBoxAnswerer answers(windows.fMsgBox.get());
        windows.fMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.fMain.get()));
        QTRY_COMPARE(answers.texts(),
                     QStringList{u"The skin Huge cannot be shown:\nIts pictures need too much memory."_s});
        QCOMPARE(resolvePath(windows.fMain->skinFile()),
                 resolvePath(folder.file(u"skins/default/skin.ini"_s)));
        // The player's choice stays in the list, for when the skin is mended.
        QCOMPARE(folder.read(u"Skins/skins.ini"_s), listBefore);
    }

    void optionsOutcomeIsTakenHoweverItArrives_data()
    {
        QTest::addColumn<bool>("queuedRequest");
        QTest::addColumn<bool>("queuedOutcome");
        QTest::newRow("direct") << false << false;
        QTest::newRow("outcome queued") << false << true;
        QTest::newRow("request and outcome queued") << true << true;
    }

    // Language, skin, settings and picture set chosen in the options dialog all reach the main
    // window, whether each outcome arrives while the dialog shows or after it has closed.
    void optionsOutcomeIsTakenHoweverItArrives()
    {
        QFETCH(bool, queuedRequest);
        QFETCH(bool, queuedOutcome);
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        folder.write(u"vorpex20.ini"_s, "[General]\nLanguage File=english.lng\n");
        ProgramWindows w;
        TfMain &main = *w.fMain;
        TfOptions &options = *w.fOptions;
        test::MsgBoxAnswerer answers(w.fMsgBox.get());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QString defaultSkin = main.skinFile();
        const QString parchment = resolvePath(folder.file(u"Skins/Parchment/parchment.sfn"_s));
        QVERIFY(defaultSkin != parchment);

        if (queuedRequest) {
            QObject::disconnect(&main, &TfMain::optionsRequested, nullptr, nullptr);
            QObject::connect(
                &main, &TfMain::optionsRequested, &options,
                [&] {
                    options.setInForce(ProgramWindows::optionsInForce(main));
                    options.exec();
                },
                Qt::QueuedConnection);
        }
        if (queuedOutcome) {
            QObject::disconnect(&options, nullptr, &main, nullptr);
            QObject::disconnect(&options, nullptr, &main.session(), nullptr);
            QObject::disconnect(&options, nullptr, &main.game(), nullptr);
            ProgramWindows::connectOptionsOutcome(options, main, Qt::QueuedConnection);
        }

        QString skinWhileOpen;
        whenShown(options, [&] {
            for (int i = 0; i < options.languages().size(); ++i) {
                if (options.languages()[i].fileName == u"german.lng") {
                    options.cbLanguage->setCurrentIndex(i);
                    Q_EMIT options.cbLanguage->activated(i);
                }
            }
            clickTick(options.clbSkins, 1);
            clickTick(options.clbgraphics, 1);
            options.cbGradeOfDifficulty->setCurrentIndex(2);
            Q_EMIT options.cbGradeOfDifficulty->activated(2);
            QCoreApplication::processEvents();
            skinWhileOpen = main.skinFile();
            options.bClose->click();
        });
        main.bOptions->click();
        QTRY_VERIFY(!options.isVisible() && main.game().GradeOfDifficulty() == 2);

        const QString german = folder.file(u"german.lng"_s);
        QTRY_COMPARE(main.languageFile(), german);
        QCOMPARE(
            main.bOptions->text(),
            ProfileFile(german).readString(u"Translations"_s, u"fMain.bOptions.Caption"_s, u"?"_s));
        QTRY_COMPARE(main.skinFile(), parchment);
        // The main window wears the skin now, not only knows it.
        QTRY_COMPARE(main.PlasmaForm->picture(),
                     SkinSection(parchment, &main).picture(u"Background"_s));
        QTRY_COMPARE(main.game().GraphicSection(), u"Graphic 2"_s);
        QCOMPARE(main.game().GraphicPattern(), options.pictureSets().sets().at(1).pattern);
        QCOMPARE(main.game().RightPoints(), 10);
        QCOMPARE(main.game().WrongPoints(), 20);
        if (!queuedOutcome)
            QCOMPARE(skinWhileOpen, parchment);
        // The English list played: the German one plays from the next word.
        QCOMPARE(main.session().pendingWordList(), folder.file(u"german.lst"_s));
        QCOMPARE(main.game().WordListFile(), folder.file(u"english.lst"_s));
        main.bStartClick();
        QCOMPARE(main.game().WordListFile(), folder.file(u"german.lst"_s));
        QVERIFY(main.game().isWordOpen());
        QVERIFY2(main.lCaption->text().contains(u"german.lst"), qPrintable(main.lCaption->text()));
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }

    // A skin chosen while the dialog shows reaches the main window when the dialog closes;
    // one told without the dialog shows at once.
    void mainWindowTakesASkinWhenTheDialogHasClosed()
    {
        test::RecordedErrors errors;
        test::ProgramFolder folder;
        test::copyShippedProgramFolder(folder);
        ProgramWindows w;
        TfMain &main = *w.fMain;
        TfOptions &options = *w.fOptions;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QImage before = main.PlasmaForm->picture();
        const QString parchment = resolvePath(folder.file(u"Skins/Parchment/parchment.sfn"_s));
        const QImage parchmentBackground = SkinSection(parchment, &main).picture(u"Background"_s);
        QVERIFY(before != parchmentBackground);

        QImage shownWhileOpen;
        whenShown(options, [&] {
            clickTick(options.clbSkins, 1);
            shownWhileOpen = main.PlasmaForm->picture();
            options.bClose->click();
        });
        main.bOptions->click();
        QCOMPARE(shownWhileOpen, before);
        QCOMPARE(main.PlasmaForm->picture(), parchmentBackground);

        main.session().setSkinFile(resolvePath(folder.file(u"Skins/default/skin.ini"_s)));
        QCOMPARE(main.PlasmaForm->picture(), before);
        QVERIFY2(errors.messages().isEmpty(), qPrintable(errors.messages().join(u'\n')));
    }
};

QTEST_MAIN(TestProgramWindows)
#include "tst_program_windows.moc"
