#include "game/program_windows.h"

#include "core/game_session.h"
#include "core/high_score_table.h"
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
#include <QHash>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <optional>
#include <type_traits>

namespace vorpex {

namespace {
// The main window's designed size in a skin: its background's. A skin whose background cannot
// be read shows at the size of the shipped skins.
QSize designedMainWindow(const std::optional<ProfileFile> &description, const QString &skinFile)
{
    const QSize size = description
                           ? skinBackgroundSize(*description, skinFile, QStringLiteral("fMain"))
                           : QSize();
    return size.isEmpty() ? TfMain::kSize : size;
}

QSize designedMainWindow(const QString &skinFile)
{
    return designedMainWindow(readSkinDescription(skinFile), skinFile);
}

// Qt lays out the text of a new line edit, and of a label that takes the focus, once in the
// application's font before they take their window's, and polishes a hidden window once its
// event loop runs. Made and polished with the design font in the application's place, a
// window uses only fonts the game uses anyway, and the desktop's font is not loaded for it.
// The main window is polished as it shows, at once.
template <class Window, class... Args>
std::unique_ptr<Window> makeInDesignFont(Args &&...args)
{
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(designFont(11));
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    if constexpr (!std::is_same_v<Window, TfMain>)
        window->ensurePolished();
    QApplication::setFont(desktopFont);
    return window;
}

// The message box every window asks in, made for the first question.
class BoxWhenAsked : public MessageBoxes
{
public:
    explicit BoxWhenAsked(const WindowWhenAsked<TfMsgBox> &box) : m_box(box) {}

    int ShowMsgBox(const QString &caption, const QString &text, int mode, bool movable) override
    {
        return m_box->ShowMsgBox(caption, text, mode, movable);
    }
    QString ShowInputBox(const QString &caption, const QString &prompt, const QString &defaultText,
                         const QString &offeredText) override
    {
        return m_box->ShowInputBox(caption, prompt, defaultText, offeredText);
    }
    void ShowProgressBox(const QString &caption, const QString &text, int maximum,
                         bool movable) override
    {
        m_box->ShowProgressBox(caption, text, maximum, movable);
    }
    void SetProgress(int value) override
    {
        if (m_box.isMade())
            m_box->SetProgress(value);
    }
    bool isProgressBoxShown() const override
    {
        return m_box.isMade() && m_box->isProgressBoxShown();
    }
    void hideProgressBox() override
    {
        if (m_box.isMade())
            m_box->hideProgressBox();
    }
    void keepNoticeClearOf(const QRect &window, const QRect &area) override
    {
        m_box->keepNoticeClearOf(window, area);
    }

private:
    const WindowWhenAsked<TfMsgBox> &m_box;
};

// Each window's own side of its connections, made with the window.
void wireOptions(TfMain &main, TfOptions &options)
{
    options.setPlacedOver(&main);
    ProgramWindows::connectOptionsOutcome(options, main, Qt::AutoConnection);
}

void openOptions(TfMain &main, TfOptions &options)
{
    options.setInForce(ProgramWindows::optionsInForce(main));
    options.exec();
}

void wireHighScores(TfMain &main, TfHighScore &highScores)
{
    highScores.setPlacedOver(&main);
    highScores.setLanguageFile(main.languageFile());
    highScores.setGrade(main.game().GradeOfDifficulty());
    highScores.setStatistics(&main.session().statistics());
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
}

void openHighScores(TfMain &main, TfHighScore &highScores, TfHighScore::Page page)
{
    highScores.setMissesLimit(main.game().pictures().missesLeft(0));
    highScores.showPage(page);
    highScores.exec();
}

void checkHighScore(TfMain &main, TfHighScore &highScores, int grade, const GameResult &result)
{
    highScores.CheckHighScore(grade, result, main.texts().CapTop10, main.session().lastName());
}

void wireMsgBox(TfMain &main, TfMsgBox &box)
{
    box.setPlacedOver(&main);
    box.setLanguageFile(main.languageFile());
    QObject::connect(&main.session(), &GameSession::skinFileChanged, &box, &TfMsgBox::setSkinFile);
    QObject::connect(&main.session(), &GameSession::languageFileChanged, &box,
                     &TfMsgBox::setLanguageFile);
}

void wireSplash(TfMain &main, TfSplash &splash)
{
    splash.setPlacedOver(&main);
    splash.setLanguageFile(main.languageFile());
    QObject::connect(&main.session(), &GameSession::languageFileChanged, &splash,
                     &TfSplash::setLanguageFile);
}
} // namespace

ProgramWindows::ProgramWindows() : m_guard(std::make_unique<QObject>())
{
    session = std::make_unique<GameSession>();
    // The windows' size is chosen before any window exists, and a skin is weighed at the
    // pixel ratio its pictures will be decoded for.
    const qreal desktopRatio = qApp->devicePixelRatio() * 100 / windowScale();
    const GameModel *game = &session->game();
    // Each skin the start weighs is read once, for its size and its pictures' memory.
    QHash<QString, QSize> designed;
    session->start([game, desktopRatio, &designed](const QString &skinFile) {
        const std::optional<ProfileFile> description = readSkinDescription(skinFile);
        const QSize size = designedMainWindow(description, skinFile);
        designed.insert(skinFile, size);
        const int percent = windowScaleFor(game->settings().WindowSize, size);
        // A description that cannot be read is left to the skin's own checks.
        return !description ||
               skinWithinBudget(*description, skinFile, desktopRatio * percent / 100);
    });
    const QString skinFile = session->skinFile();
    setWindowScale(windowScaleFor(session->game().settings().WindowSize,
                                  designed.contains(skinFile) ? designed.value(skinFile)
                                                              : designedMainWindow(skinFile)));
    m_appliedWindowSize = session->game().settings().WindowSize;
    // The sounds outlive the windows a size change remakes.
    sounds = std::make_unique<SoundModulePlayer>(SoundModulePlayer::installedModuleFolders(),
                                                 SoundModulePlayer::programSoundFiles());
    makeWindows();
}

void ProgramWindows::makeWindows()
{
    // The main window, made as the others are when they are first asked for; each lives until
    // the program ends or the size changes.
    fMain = makeInDesignFont<TfMain>(*session);
    fMain->setSoundPlayer(sounds.get());
    TfMain &main = *fMain;
    if (!m_boxes)
        m_boxes = std::make_unique<BoxWhenAsked>(fMsgBox);
    MessageBoxes *boxes = m_boxes.get();
    main.setMessageBoxes(boxes);
    fMsgBox.setMaker([&main] {
        auto box = makeInDesignFont<TfMsgBox>(main.skinFile());
        wireMsgBox(main, *box);
        return box;
    });
    fSplash.setMaker([&main] {
        auto splash = makeInDesignFont<TfSplash>();
        wireSplash(main, *splash);
        return splash;
    });
    fOptions.setMaker([&main, boxes] {
        auto options = makeInDesignFont<TfOptions>();
        wireOptions(main, *options);
        options->setMessageBoxes(boxes);
        return options;
    });
    fHighScore.setMaker([&main, boxes] {
        auto highScores = makeInDesignFont<TfHighScore>(main.skinFile());
        wireHighScores(main, *highScores);
        highScores->setMessageBoxes(boxes);
        return highScores;
    });
    // The about window's resources hold the program's icon too.
    QApplication::setWindowIcon(programIcon());

    QObject *guard = m_guard.get();
    QObject::connect(&main, &TfMain::aboutRequested, guard, [this] { fSplash->exec(); });
    QObject::connect(&main, &TfMain::optionsRequested, guard,
                     [this] { openOptions(*fMain, *fOptions); });
    QObject::connect(&main, &TfMain::highScoresRequested, guard, [this] {
        openHighScores(*fMain, *fHighScore, TfHighScore::Page::HighScores);
    });
    QObject::connect(&main, &TfMain::statisticsRequested, guard, [this] {
        openHighScores(*fMain, *fHighScore, TfHighScore::Page::Statistics);
    });
    QObject::connect(&main, &TfMain::gameEnded, guard,
                     [this](int grade, const GameResult &result) {
                         checkHighScore(*fMain, *fHighScore, grade, result);
                     });
    // The windows are remade for a new size once the options dialog has closed: not while it
    // runs, nor while the click that opened it is still being answered.
    QObject::connect(&main, &TfMain::optionsRequested, guard, [this] {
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
    wireOptions(main, options);
    QObject::connect(&main, &TfMain::optionsRequested, &options,
                     [&main, &options] { openOptions(main, options); });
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
    wireHighScores(main, highScores);
    QObject::connect(&main, &TfMain::highScoresRequested, &highScores, [&main, &highScores] {
        openHighScores(main, highScores, TfHighScore::Page::HighScores);
    });
    QObject::connect(&main, &TfMain::statisticsRequested, &highScores, [&main, &highScores] {
        openHighScores(main, highScores, TfHighScore::Page::Statistics);
    });
    QObject::connect(&main, &TfMain::gameEnded, &highScores,
                     [&main, &highScores](int grade, const GameResult &result) {
                         checkHighScore(main, highScores, grade, result);
                     });
}

void ProgramWindows::connectMsgBox(TfMain &main, TfMsgBox &box)
{
    main.setMessageBoxes(&box);
    wireMsgBox(main, box);
}

void ProgramWindows::connectSplash(TfMain &main, TfSplash &splash)
{
    wireSplash(main, splash);
    QObject::connect(&main, &TfMain::aboutRequested, &splash, &QDialog::exec);
}

ProgramWindows::~ProgramWindows()
{
    // Ending the program writes the four high-score lists, as the window does when it was
    // made.
    if (!fHighScore.isMade())
        guarded([] {
            HighScoreTable table;
            table.load();
            table.saveAll();
        });
    destroyWindows();
}

} // namespace vorpex
