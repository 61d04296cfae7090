#include "controls/accessibility.h"
#include "dialogs/high_score_list.h"
#include "dialogs/high_score_window.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QIcon>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    vorpex::Application app(argc, argv);
    vorpex::installAccessibility();
    // Window managers match the windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORPEX_APP_ID));

    // An installed game plays from the player's own copy of its files.
    try {
        vorpex::setProgramFolder(vorpex::prepareProgramFolder(
            vorpex::chooseProgramFolder(vorpex::currentFolderFacts())));
    } catch (const vorpex::Error &e) {
        std::fprintf(stderr, "vorpex: %s\n", qPrintable(e.message()));
        vorpex::reportError(e.message());
        return 1;
    }
    // Relative names (picture sets, letters files, score files) resolve in the program folder.
    QDir::setCurrent(vorpex::programFolder());

    // The windows in their order of creation; each lives until the program ends.
    auto fMain = std::make_unique<vorpex::TfMain>();
    auto fSplash = std::make_unique<vorpex::TfSplash>();
    auto fMsgBox = std::make_unique<vorpex::TfMsgBox>(*fMain);
    vorpex::setMsgBox(fMsgBox.get());
    auto fOptions = std::make_unique<vorpex::TfOptions>(*fMain);
    auto fHighScore = std::make_unique<vorpex::TfHighScore>(*fMain);
    vorpex::setHighScoreWindow(fHighScore.get());

    // The about window's resources hold the program's icon too.
    QApplication::setWindowIcon(vorpex::programIcon());

    fMain->showAboutWindow = [&] { fSplash->exec(); };
    fMain->showHighScoreWindow = [&] { fHighScore->exec(); };
    fMain->showOptionsDialog = [&] { fOptions->exec(); };
    fMain->checkHighScore = [&](int grade, const vorpex::GameResult &result) {
        fHighScore->CheckHighScore(grade, result, fMain->CapTop10, fMain->MsgEnterName);
    };

    fMain->show();
    const int result = app.exec();

    // Destroying the high-score window writes the four lists.
    fHighScore.reset();
    vorpex::setMsgBox(nullptr);
    return result;
}
