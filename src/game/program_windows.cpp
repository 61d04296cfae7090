#include "game/program_windows.h"

#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/splash.h"
#include "game/main_window.h"

#include <QApplication>
#include <QIcon>

namespace vorpex {

ProgramWindows::ProgramWindows()
{
    // Every window at start, in this order; each lives until the program ends.
    fMain = std::make_unique<TfMain>();
    fSplash = std::make_unique<TfSplash>();
    fMsgBox = std::make_unique<TfMsgBox>(*fMain);
    setMsgBox(fMsgBox.get());
    fOptions = std::make_unique<TfOptions>(*fMain);
    fHighScore = std::make_unique<TfHighScore>(*fMain);
    setHighScoreWindow(fHighScore.get());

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
