#include "dialogs/msg_box.h"
#include "dialogs/splash.h"
#include "game/main_window.h"
#include "platform/error.h"
#include "platform/paths.h"

#include <QDir>

#include <memory>

int main(int argc, char *argv[])
{
    vorpex::Application app(argc, argv);
    // Relative names (picture sets, letters files, score files) resolve in the program folder.
    QDir::setCurrent(vorpex::programFolder());

    // The windows in their order of creation; each lives until the program ends.
    auto fMain = std::make_unique<vorpex::TfMain>();
    auto fSplash = std::make_unique<vorpex::TfSplash>();
    auto fMsgBox = std::make_unique<vorpex::TfMsgBox>(*fMain);
    vorpex::setMsgBox(fMsgBox.get());

    fMain->showAboutWindow = [&] { fSplash->exec(); };

    fMain->show();
    const int result = app.exec();
    vorpex::setMsgBox(nullptr);
    return result;
}
