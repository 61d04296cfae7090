#include "game/program_windows.h"

#include "core/game_session.h"
#include "core/window_size.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "game/sound_module_player.h"
#include "game/window_scale.h"
#include "localisation/skin_description.h"
#include "platform/error.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

namespace vorpex {

namespace {
// The main window's designed size in a skin: its background's. A skin whose background cannot
// be read shows at the size of the shipped skins.
QSize designedMainWindow(const QString &skinFile)
{
    const QSize size = skinBackgroundSize(skinFile, QStringLiteral("fMain"));
    return size.isEmpty() ? TfMain::kSize : size;
}
} // namespace

ProgramWindows::ProgramWindows() : m_guard(std::make_unique<QObject>())
{
    session = std::make_unique<GameSession>();
    // The windows' size is chosen before any window exists, and a skin is weighed at the
    // pixel ratio its pictures will be decoded for.
    const qreal desktopRatio = qApp->devicePixelRatio() * 100 / windowScale();
    const GameModel *game = &session->game();
    session->start([game, desktopRatio](const QString &skinFile) {
        const int percent =
            windowScaleFor(game->settings().WindowSize, designedMainWindow(skinFile));
        return skinWithinBudget(skinFile, desktopRatio * percent / 100);
    });
    setWindowScale(windowScaleFor(session->game().settings().WindowSize,
                                  designedMainWindow(session->skinFile())));
    m_appliedWindowSize = session->game().settings().WindowSize;
    // The sounds outlive the windows a size change remakes.
    sounds = std::make_unique<SoundModulePlayer>(SoundModulePlayer::installedModuleFolders(),
                                                 SoundModulePlayer::programSoundFiles());
    makeWindows();
}

void ProgramWindows::makeWindows()
{
    // Qt lays out the text of a new line edit, and of a label that takes the focus, once in
    // the application's font before they take their window's. With the design font in its
    // place meanwhile, those layouts use a font the windows use anyway, and the desktop's
    // font is not loaded only for them.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(designFont(11));
    // Every window, in this order; each lives until the program ends or the size changes.
    fMain = std::make_unique<TfMain>(*session);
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
    // The windows are remade for a new size once the options dialog has closed: not while it
    // runs, nor while the click that opened it is still being answered.
    QObject::connect(fMain.get(), &TfMain::optionsRequested, m_guard.get(), [this] {
        if (session->game().settings().WindowSize != m_appliedWindowSize)
            QTimer::singleShot(0, m_guard.get(), [this] {
                applyWindowSize(session->game().settings().WindowSize);
            });
    });
}

void ProgramWindows::destroyWindows()
{
    // Destroying the high-score window writes the four lists.
    fHighScore.reset();
    fOptions.reset();
    fMsgBox.reset();
    fSplash.reset();
    fMain.reset();
}

void ProgramWindows::applyWindowSize(int stored)
{
    m_appliedWindowSize = stored;
    const int before = windowScale();
    const int after = windowScaleFor(stored, designedMainWindow(session->skinFile()));
    if (after == before)
        return;
    const bool shown = fMain->isVisible();
    const QPoint place = fMain->pos();
    const QSize designed = fMain->size();
    // Qt takes a new scale only while no window exists; the session, and the game in play
    // with it, stays.
    destroyWindows();
    setWindowScale(after);
    makeWindows();
    const QScreen *screen = QGuiApplication::primaryScreen();
    fMain->move(placeAtWindowSize(place, before, after, designed,
                                  screen ? screen->availableGeometry() : QRect()));
    fMain->keepGivenPlace();
    if (shown)
        fMain->show();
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
    destroyWindows();
}

} // namespace vorpex
