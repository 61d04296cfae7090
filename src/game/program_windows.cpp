#include "game/program_windows.h"

#include "core/game_session.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "game/sound_module_player.h"
#include "localisation/skin_description.h"
#include "platform/error.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>

namespace vorpex {

ProgramWindows::ProgramWindows()
{
    // Qt lays out the text of a new line edit, and of a label that takes the focus, once in
    // the application's font before they take their window's. With the design font in its
    // place meanwhile, those layouts use a font the windows use anyway, and the desktop's
    // font is not loaded only for them.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(designFont(11));
    session = std::make_unique<GameSession>();
    // A skin whose pictures would take more than the budget is not loaded at all.
    const qreal ratio = qApp->devicePixelRatio();
    session->start([ratio](const QString &skinFile) { return skinWithinBudget(skinFile, ratio); });
    // Every window at start, in this order; each lives until the program ends.
    fMain = std::make_unique<TfMain>(*session);
    sounds = std::make_unique<SoundModulePlayer>(SoundModulePlayer::installedModuleFolders(),
                                                 SoundModulePlayer::programSoundFiles());
    fMain->setSoundPlayer(sounds.get());
    fSplash = std::make_unique<TfSplash>();
    fMsgBox = std::make_unique<TfMsgBox>(fMain->skinFile());
    fOptions = std::make_unique<TfOptions>();
    fHighScore = std::make_unique<TfHighScore>(fMain->skinFile());

    // Qt polishes every window once its event loop runs; the hidden ones are polished here,
    // while the design font stands in.
    for (QWidget *hidden : std::initializer_list<QWidget *>{fSplash.get(), fMsgBox.get(),
                                                            fOptions.get(), fHighScore.get()})
        hidden->ensurePolished();
    QApplication::setFont(desktopFont);
    // The about window's resources hold the program's icon too.
    QApplication::setWindowIcon(programIcon());

    connectSplash(*fMain, *fSplash);
    connectMsgBox(*fMain, *fMsgBox);
    connectOptions(*fMain, *fOptions);
    connectHighScores(*fMain, *fHighScore);
    fOptions->setMessageBoxes(fMsgBox.get());
    fHighScore->setMessageBoxes(fMsgBox.get());
}

void ProgramWindows::connectOptions(TfMain &main, TfOptions &options)
{
    options.setPlacedOver(&main);
    QObject::connect(&main, &TfMain::optionsRequested, &options, [&main, &options] {
        options.setInForce(optionsInForce(main));
        options.exec();
    });
    connectOptionsOutcome(options, main, Qt::AutoConnection);
}

void ProgramWindows::connectOptionsOutcome(TfOptions &options, TfMain &main,
                                           Qt::ConnectionType type)
{
    GameSession &session = main.session();
    QObject::connect(&options, &TfOptions::languageChosen, &session, &GameSession::setLanguageFile,
                     type);
    QObject::connect(&options, &TfOptions::skinChosen, &session, &GameSession::setSkinFile, type);
    QObject::connect(&options, &TfOptions::settingsChosen, &main.game(), &GameModel::setSettings,
                     type);
    QObject::connect(&options, &TfOptions::pictureSetChosen, &main.game(),
                     &GameModel::setPictureSet, type);
    QObject::connect(&options, &TfOptions::closed, &main, &TfMain::optionsClosed, type);
}

OptionsInForce ProgramWindows::optionsInForce(const TfMain &main)
{
    const GameModel &game = main.game();
    return {game.settings(), game.GraphicPattern(), main.languageFile(), main.skinFile(),
            main.session().settingsFile()};
}

void ProgramWindows::connectHighScores(TfMain &main, TfHighScore &highScores)
{
    highScores.setPlacedOver(&main);
    highScores.setLanguageFile(main.languageFile());
    highScores.setGrade(main.game().GradeOfDifficulty());
    highScores.setStatistics(&main.session().statistics());
    const auto open = [&main, &highScores](TfHighScore::Page page) {
        highScores.setMissesLimit(main.game().pictures().missesLeft(0));
        highScores.showPage(page);
        highScores.exec();
    };
    QObject::connect(&main, &TfMain::highScoresRequested, &highScores,
                     [open] { open(TfHighScore::Page::HighScores); });
    QObject::connect(&main, &TfMain::statisticsRequested, &highScores,
                     [open] { open(TfHighScore::Page::Statistics); });
    QObject::connect(
        &highScores, &TfHighScore::nameEntered, &main.session(),
        [&main](const QString &name) { guarded([&] { main.session().setLastName(name); }); });
    QObject::connect(&highScores, &TfHighScore::topTenReached, &main,
                     [&main] { main.hear(PlayEvent::TopTen); });
    QObject::connect(&main.session(), &GameSession::skinFileChanged, &highScores,
                     &TfHighScore::setSkinFile);
    QObject::connect(&main.session(), &GameSession::languageFileChanged, &highScores,
                     &TfHighScore::setLanguageFile);
    QObject::connect(&main.game(), &GameModel::gradeChanged, &highScores, &TfHighScore::setGrade);
    QObject::connect(&main, &TfMain::gameEnded, &highScores,
                     [&main, &highScores](int grade, const GameResult &result) {
                         highScores.CheckHighScore(grade, result, main.texts().CapTop10,
                                                   main.session().lastName());
                     });
}

void ProgramWindows::connectMsgBox(TfMain &main, TfMsgBox &box)
{
    main.setMessageBoxes(&box);
    box.setPlacedOver(&main);
    box.setLanguageFile(main.languageFile());
    QObject::connect(&main.session(), &GameSession::skinFileChanged, &box, &TfMsgBox::setSkinFile);
    QObject::connect(&main.session(), &GameSession::languageFileChanged, &box,
                     &TfMsgBox::setLanguageFile);
}

void ProgramWindows::connectSplash(TfMain &main, TfSplash &splash)
{
    splash.setPlacedOver(&main);
    splash.setLanguageFile(main.languageFile());
    QObject::connect(&main, &TfMain::aboutRequested, &splash, &QDialog::exec);
    QObject::connect(&main.session(), &GameSession::languageFileChanged, &splash,
                     &TfSplash::setLanguageFile);
}

ProgramWindows::~ProgramWindows()
{
    // Destroying the high-score window writes the four lists.
    fHighScore.reset();
}

} // namespace vorpex
