#pragma once

#include "controls/form.h"
#include "controls/window_behaviour.h"
#include "game/game_model.h"
#include "game/message_texts.h"
#include "game/start_click_guard.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace vorpex {

class TButton3D;
class TFEJpeg;
class TPaintBox;
class TPanel;
class TPanel3D;
class TPlasmaForm;
class TWordLabel;
class WordListDialog;

// The main window: it shows the game model and asks the player's questions. The other windows
// join through its signals, which the program connects where it makes the windows.
class TfMain : public QWidget, public TForm
{
    Q_OBJECT
public:
    static constexpr QSize kSize{520, 420};
    static constexpr int kLetterButtonSize = 25;
    // The letter buttons' first row begins here unless the skin says otherwise.
    static constexpr QPoint kLetterOrigin{10, 50};

    explicit TfMain(QWidget *parent = nullptr);
    ~TfMain() override;

    QWidget *formWidget() override { return this; }
    GameModel &game() { return m_game; }
    const GameModel &game() const { return m_game; }
    const MessageTexts &texts() const { return m_texts; }

    // The files in force: the settings file, the language file and the skin.
    const QString &settingsFile() const { return SettingsFile; }
    const QString &languageFile() const { return LanguageFile; }
    const QString &skinFile() const { return SkinFile; }
    // A language chosen in the options dialog: the window translates itself, reloads its texts
    // and shows the game again.
    void setLanguageFile(const QString &path);
    // A skin ticked in the options dialog: the other windows hear of it at once, this window
    // takes it when the options dialog has closed (at once when it is not open).
    void setSkinFile(const QString &path);
    // The options dialog closed: a skin chosen in it shows now.
    void optionsClosed();

    // Asks for a word list; an empty answer chooses nothing.
    std::function<QString()> chooseWordListFile;
    // Ignores the second click of a double-click that drew a word; tests give it their clock.
    StartClickGuard StartGuard;

    // Controls, in the order the window holds them.
    TPlasmaForm *PlasmaForm;
    QLabel *lCaption;
    TPaintBox *pbCaption;
    TPaintBox *pbMinimize;
    TPaintBox *pbClose;
    TWordLabel *lWord;
    QLabel *lScore;
    TButton3D *bExit;
    TButton3D *bAbout;
    TButton3D *bWordList;
    TButton3D *bHint;
    TButton3D *bStart;
    TButton3D *bReset;
    TButton3D *bOptions;
    TButton3D *bHighscore;
    TPanel *pJPEGBack;
    TFEJpeg *FEJpeg1;
    TPanel3D *LabelScore;
    TPanel3D *LabelGame;
    QLabel *lMissesLeft; // the wrong letters the word in play can still take
    // The word-list dialog, made when first asked for: most games never open it.
    WordListDialog *OpenDialog1();

    // Start-up, settings and shutdown.
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();
    void bOptionsClick();
    void bAboutClick();
    void bHighscoreClick();
    void bExitClick();
    void pbCaptionMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void pbMinimizeClick();
    void pbCloseClick();

    // Word lists.
    void LoadToList(const QString &path);
    // The 26 letter buttons A to Z, and one button for each of the first extra letters.
    QList<TButton3D *> LetterButtons;
    QList<TButton3D *> ExtraButtons;
    void bWordListClick();

    // Words, guesses and scoring.
    void bStartClick();
    void SpeedBtnClick(TButton3D *button);
    void bHintClick();
    void bResetClick();
    void EnableButtons(bool enabled);

    // Gallows pictures.
    void ResetHangman();
    bool IncHangMan();
    bool UpdateHangMan();

    // Language and skin.
    void LoadMsgText();
    void LoadSkin();
    // Names for screen readers and the first focus; after every language load and list load.
    void describeForScreenReaders();
    // The caption names the list in play and how many words it holds.
    void showWordListTitle();

Q_SIGNALS:
    void optionsRequested();
    void highScoresRequested();
    void aboutRequested();
    // The skin in force and the language file in use, whenever they change.
    void skinFileChanged(const QString &path);
    void languageFileChanged(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void createLetterButtons();
    QPoint letterPlace(int tag) const;
    // The skin's places, the letter buttons' included.
    void applySkinLayout();
    TButton3D *makeLetterButton(const QString &caption, int tag, QPoint at);
    void connectClick(TButton3D *button, void (TfMain::*handler)());
    void removeExtraButtons();
    void applySkin();

    // What the model tells, shown.
    void connectGame();
    void showGame();
    void showScore();
    void showGameCounters();
    void showWord();
    void showStage(int picture);
    void showMissesLeft();
    void showLetterStates();
    void showCommandButtons();
    void rebuildExtraButtons();
    void wordEnded(GameModel::WordEnd how);
    void orderTabs();
    QList<TButton3D *> allLetterButtons() const;
    TButton3D *letterButtonFor(char32_t typed) const;
    QList<QWidget *> keyboardOrder() const;

    QString SettingsFile;
    QString LanguageFile;
    QString SkinFile;
    // Between asking for the options dialog and its close; a skin chosen meanwhile waits.
    bool m_optionsOpen = false;
    bool m_skinPending = false;
    MessageTexts m_texts;
    QPoint m_letterOrigin = kLetterOrigin;
    GameModel m_game;
    WordListDialog *m_openDialog1 = nullptr;
    // The game panel keeps its first caption, "0 / 0", until the first word starts.
    bool m_countersShown = false;
    FirstPlacement m_placement;
};

} // namespace vorpex
