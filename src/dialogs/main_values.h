#pragma once

#include <QString>

namespace vorpex {

// What the dialogs read from the main window, which holds the settings and the game state.
class MainWindowValues
{
public:
    virtual ~MainWindowValues() = default;
    virtual QString currentSkinFile() const = 0;
    virtual QString currentLanguageFile() const = 0;
    virtual int currentGrade() const = 0;
};

} // namespace vorpex
