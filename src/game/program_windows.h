#pragma once

#include "dialogs/message_boxes.h"

#include <QObject>
#include <Qt>

#include <functional>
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

// A window made the first time it is asked for: the start makes and paints the main window
// alone, and a dialog the player never opens costs neither time nor memory.
template <class Window>
class WindowWhenAsked
{
public:
    using Maker = std::function<std::unique_ptr<Window>()>;

    void setMaker(Maker make) { m_make = std::move(make); }
    Window *get() const
    {
        if (!m_window && m_make)
            m_window = m_make();
        return m_window.get();
    }
    Window &operator*() const { return *get(); }
    Window *operator->() const { return get(); }
    bool isMade() const { return m_window != nullptr; }
    // The maker goes first, so that nothing the window does as it closes makes it again.
    void reset()
    {
        m_make = {};
        m_window.reset();
    }

private:
    Maker m_make;
    mutable std::unique_ptr<Window> m_window;
};

// The game's session, started, and every window of the program, made in the program's order and
// connected: the main window asks for the other windows by signal, the options dialog reports
// its changes by signal, the end of a game reaches the high-score check by signal, and every
// window that asks the player is given the one message box. The program and its start-up benchmark
// both start through it. The main window is made at once, the others when first asked for.
// Destroying it writes the score files, as quitting does.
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

    // Every window at the size a stored choice gives (window_size.h), remade around the
    // session: the game in play, its score and counters stay, and the main window keeps its
    // place on the screen. Call it with no dialog open; the options dialog's choice is applied
    // this way once it has closed.
    void applyWindowSize(int stored);

    std::unique_ptr<GameSession> session;
    // Outlives the main window, which plays through it.
    std::unique_ptr<SoundModulePlayer> sounds;
    std::unique_ptr<TfMain> fMain;
    WindowWhenAsked<TfSplash> fSplash;
    WindowWhenAsked<TfMsgBox> fMsgBox;
    WindowWhenAsked<TfOptions> fOptions;
    WindowWhenAsked<TfHighScore> fHighScore;

private:
    void makeWindows();
    void destroyWindows();
    // The windows ask their questions through it; it makes the message box for the first.
    std::unique_ptr<MessageBoxes> m_boxes;

    // The choice the windows were made for.
    int m_appliedWindowSize = 0;
    // Ends the connections and the pending size change with the program's windows.
    std::unique_ptr<QObject> m_guard;
};

} // namespace vorpex
