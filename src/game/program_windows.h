#pragma once

#include <Qt>

#include <memory>

namespace vorpex {

struct OptionsInForce;
class GameSession;
class SoundModulePlayer;
class TfHighScore;
class TfMain;
class TfMsgBox;
class TfOptions;
class TfSplash;

// The game's session, started, and every window of the program, made in the program's order and
// connected: the main window asks for the other windows by signal, the options dialog reports
// its changes by signal, the end of a game reaches the high-score check by signal, and every
// window that asks the player is given the one message box. The program and its start-up benchmark
// both start through it. Destroying it writes the score files, as quitting does.
struct ProgramWindows
{
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // The connections, each pair on its own, for tests that make only some of the windows. Each
    // dialog first shows over the main window.
    static void connectOptions(TfMain &main, TfOptions &options);
    // The options dialog's outcome alone; each outcome is taken alike when its connection is
    // queued.
    static void connectOptionsOutcome(TfOptions &options, TfMain &main,
                                      Qt::ConnectionType type = Qt::AutoConnection);
    static void connectHighScores(TfMain &main, TfHighScore &highScores);
    // The main window shows its questions in the box.
    static void connectMsgBox(TfMain &main, TfMsgBox &box);
    static void connectSplash(TfMain &main, TfSplash &splash);
    // What the options dialog shows of the main window when it opens.
    static OptionsInForce optionsInForce(const TfMain &main);

    std::unique_ptr<GameSession> session;
    // Outlives the main window, which plays through it.
    std::unique_ptr<SoundModulePlayer> sounds;
    std::unique_ptr<TfMain> fMain;
    std::unique_ptr<TfSplash> fSplash;
    std::unique_ptr<TfMsgBox> fMsgBox;
    std::unique_ptr<TfOptions> fOptions;
    std::unique_ptr<TfHighScore> fHighScore;
};

} // namespace vorpex
