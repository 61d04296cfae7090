#pragma once

#include "support/game_fixture.h"

#include <functional>
#include <memory>

namespace vorpex {
struct Settings;
class TfOptions;
} // namespace vorpex

namespace vorpex::test {

// The main window of a game fixture with the options dialog, connected as the program
// connects them. The options dialog's tests share it.
class OptionsFixture
{
public:
    explicit OptionsFixture(const GameFixture::Options &options);
    ~OptionsFixture();

    GameFixture game;
    std::unique_ptr<TfOptions> dialog;

    TfMain &main() { return *game.main; }
    // Opens the dialog with what the main window has in force, as the options button does,
    // but without waiting for it to close.
    void show();
    // Changes the settings the main window has in force.
    void changeSettings(const std::function<void(Settings &)> &change);
};

} // namespace vorpex::test
