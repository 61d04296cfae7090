/*
 * Joins an options dialog to a game fixture's main window and message box, so that tests can open
 * it without blocking.
 */
#include "support/options_fixture.h"

#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "game/main_window.h"
#include "game/program_windows.h"

#include <QtTest>

namespace vorpex::test {

OptionsFixture::OptionsFixture(const GameFixture::Options &options)
    : game(options), dialog(std::make_unique<TfOptions>())
{
    ProgramWindows::connectOptions(*game.main, *dialog);
    dialog->setMessageBoxes(game.box.get());
}

// Defined here, where TfOptions is complete for unique_ptr; the dialog, declared last, goes before
// the game.
OptionsFixture::~OptionsFixture() = default;

void OptionsFixture::show()
{
    dialog->setInForce(ProgramWindows::optionsInForce(main()));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void OptionsFixture::changeSettings(const std::function<void(Settings &)> &change)
{
    Settings settings = main().game().settings();
    change(settings);
    main().game().setSettings(settings);
}

} // namespace vorpex::test
