#pragma once

#include "dialogs/play_options.h"

#include <QString>

class QWidget;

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

// What the options dialog changes in the main window: the settings it shows at each showing
// and puts into force when it closes, the language file, the picture set and the skin.
class MainWindowOptions : public MainWindowValues
{
public:
    virtual PlayOptions playOptions() const = 0;
    virtual void setPlayOptions(const PlayOptions &options) = 0;

    // The window a language change translates.
    virtual QWidget *mainWindow() = 0;
    virtual void setLanguageFile(const QString &path) = 0;
    // Reads the texts of the questions and notices from the language file in use.
    virtual void LoadMsgText() = 0;

    virtual QString graphicSection() const = 0;
    virtual QString graphicPattern() const = 0;
    virtual void setGraphicSet(const QString &section, const QString &pattern) = 0;
    // Shows the current gallows stage again from the picture set in use.
    virtual bool UpdateHangMan() = 0;

    virtual void setSkinFile(const QString &path) = 0;
};

} // namespace vorpex
