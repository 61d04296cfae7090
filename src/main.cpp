#include "controls/accessibility.h"
#include "controls/application.h"
#include "game/main_window.h"
#include "game/program_windows.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/program_folder.h"

#include <QDir>

#include <cstdio>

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

    vorpex::ProgramWindows windows;
    windows.fMain->show();
    return app.exec();
}
