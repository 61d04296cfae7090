#pragma once

#include "core/game_session.h"
#include "core/message_texts.h"
#include "core/sound_cues.h"
#include "game/pending_boxes.h"
#include "game/start_click_guard.h"
#include "game/word_cue_player.h"
#include "game/word_list_chooser.h"
#include "localisation/skinned_window.h"

class QLabel;

namespace vorpex {

class MessageBoxes;
class ResultBanner;
class ScoreMoveLabel;
class TButton3D;
class TFEJpeg;
class TPaintBox;
class TPanel;
class TPanel3D;
class TPlasmaForm;
class TWordLabel;
class WordListDialog;

// The main window: it shows the game session and its model and asks the player's questions.
// The other windows join through its signals, which the program connects where it makes the
// windows.
class TfMain : public SkinnedWidget
{
    Q_OBJECT
public:
    static constexpr QSize kSize{520, 420};
    static constexpr int kLetterButtonSize = 25;
    // The letter buttons' first row begins here unless the skin says otherwise.
    static constexpr QPoint kLetterOrigin{10, 50};
    // The designed title, which the program's own notices take as their caption.
    static inline const QString kTitle = QStringLiteral("Vorpex v2.0");

    // The session has started.
    explicit TfMain(GameSession &session, QWidget *parent = nullptr);
    ~TfMain() override;

    GameSession &session() { return m_session; }
    const GameSession &session() const { return m_session; }
    GameModel &game() { return m_session.game(); }
    const GameModel &game() const { return m_session.game(); }
    const MessageTexts &texts() const { return m_texts; }

    // The language file in force; the skin is the session's too.
    const QString &languageFile() const { return m_session.languageFile(); }
    // The options dialog closed: a skin chosen in it shows now.
    void optionsClosed();

    // Where the window's questions, notices and the loading's progress show.
    void setMessageBoxes(MessageBoxes *boxes) { m_boxes = boxes; }
    // The notices of the model's changes wait until the change is complete; tests open them
    // at once.
    PendingBoxes &pendingBoxes() { return m_pendingBoxes; }

    // Who the word-list button asks for a list: the window's own file dialog unless another
    // chooser is given (null gives the dialog back).
    void setWordListChooser(WordListChooser *chooser) { m_chooser = chooser; }
    // The window's own file dialog: the chosen file, or empty.
    QString chooseWordListFile();
    // Where the game's sounds play; none is silence. Asked to prepare a moment after the
    // window first shows.
    void setSoundPlayer(SoundPlayer *player);
    // An event of play to be heard (the model's own are heard without being told).
    void hear(PlayEvent event);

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
    // How the last word ended, over the letter buttons (idle then) until the next word.
    ResultBanner *lResult;
    // The score's last moves, beside the score panel for a moment.
    ScoreMoveLabel *lScoreMove;
    // The word's brief movement as it ends; still when animations are off.
    const WordCuePlayer &wordCue() const { return m_wordCue; }
    // The word-list dialog, made when first asked for: most games never open it.
    WordListDialog *OpenDialog1();

    // Start-up, settings and shutdown.
    void FormCreate();
    void FormShow() override;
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
    // Names for screen readers and the first focus; after every language load and list load.
    void describeForScreenReaders();
    // The caption names the list in play and how many words it holds.
    void showWordListTitle();

Q_SIGNALS:
    void optionsRequested();
    void highScoresRequested();
    // F7: the high-score window on its statistics page.
    void statisticsRequested();
    void aboutRequested();
    // A game ended, told once the model has made the change: the high-score check follows.
    void gameEnded(int grade, const GameResult &result);

protected:
    // The skin's places, the letter buttons' included.
    void applySkinLayout() override;
    QString buttonGroup(const TButton3D &button) const override;
    QString panelGroup(const TPanel3D &panel) const override;
    void skinLoaded(const SkinSection *skin) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void createLetterButtons();
    QPoint letterPlace(int tag) const;
    TButton3D *makeLetterButton(const QString &caption, int tag, QPoint at);
    void connectClick(TButton3D *button, void (TfMain::*handler)());
    void removeExtraButtons();
    void applySkin();

    // What the session and the model tell, shown.
    void connectSession();
    void languageChanged();
    void skinChanged(const QString &path);
    void takeSkinChosen();
    void wordListLoaded();
    void connectGame();
    void connectSounds();
    void prepareSoundsSoon();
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
    void showResult();
    void placeResults();
    void applyAnimations();
    // A notice of the model's change, once the change is complete.
    void showNotice(const QString &caption, const QString &text, int mode);
    void orderTabs();
    QList<TButton3D *> allLetterButtons() const;
    TButton3D *letterButtonFor(char32_t typed) const;
    char32_t letterOf(const TButton3D *button) const;
    QList<QWidget *> keyboardOrder() const;

    MessageBoxes &boxes() const;
    // Clicks wait while a list loads or a box is due.
    bool answersClicks() const;

    GameSession &m_session;
    MessageBoxes *m_boxes = nullptr;
    PendingBoxes m_pendingBoxes;
    // Between asking for the options dialog and its close; a skin chosen meanwhile waits.
    bool m_optionsOpen = false;
    MessageTexts m_texts;
    QPoint m_letterOrigin = kLetterOrigin;
    WordListDialog *m_openDialog1 = nullptr;
    WordListChooser *m_chooser = nullptr;
    SoundCues m_soundCues;
    SoundPlayer *m_soundPlayer = nullptr;
    bool m_soundsPrepared = false;
    // The game panel keeps its first caption, "0 / 0", until the first word starts.
    bool m_countersShown = false;
    WordCuePlayer m_wordCue;
};

} // namespace vorpex
