#include "game/program_windows.h"

#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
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
    // Every window at start, in this order; each lives until the program ends.
    fMain = std::make_unique<TfMain>();
    fSplash = std::make_unique<TfSplash>();
    fMsgBox = std::make_unique<TfMsgBox>(*fMain);
    setMsgBox(fMsgBox.get());
    fOptions = std::make_unique<TfOptions>(*fMain);
    fHighScore = std::make_unique<TfHighScore>(*fMain);
    setHighScoreWindow(fHighScore.get());

    // Qt polishes every window once its event loop runs; the hidden ones are polished here,
    // while the design font stands in.
    for (QWidget *hidden : std::initializer_list<QWidget *>{fSplash.get(), fMsgBox.get(),
                                                            fOptions.get(), fHighScore.get()})
        hidden->ensurePolished();
    QApplication::setFont(desktopFont);
    // The about window's resources hold the program's icon too.
    QApplication::setWindowIcon(programIcon());

    fMain->showAboutWindow = [this] { fSplash->exec(); };
    fMain->showHighScoreWindow = [this] { fHighScore->exec(); };
    fMain->showOptionsDialog = [this] { fOptions->exec(); };
    fMain->checkHighScore = [this](int grade, const GameResult &result) {
        fHighScore->CheckHighScore(grade, result, fMain->CapTop10, fMain->MsgEnterName);
    };
}

ProgramWindows::~ProgramWindows()
{
    // Destroying the high-score window writes the four lists.
    fHighScore.reset();
    setHighScoreWindow(nullptr);
    setMsgBox(nullptr);
}

} // namespace vorpex
