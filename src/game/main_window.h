#pragma once

#include "controls/form.h"
#include "dialogs/grade_table.h"
#include "dialogs/high_score_list.h"
#include "dialogs/main_values.h"
#include "game/compact_word_list.h"
#include "game/draw_history.h"
#include "game/gallows.h"
#include "game/start_click_guard.h"
#include "game/used_letters.h"
#include "game/word_round.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace vorpex {

class TButton3D;
class TFEJpeg;
class TPaintBox;
class TPanel;
class TPanel3D;
class TPlasmaForm;
class WordListDialog;

// The main window: the program itself. It holds every setting and the whole game state; the
// other windows read their paths and values from it.
class TfMain : public QWidget, public TForm, public MainWindowOptions
{
    Q_OBJECT
public:
    static constexpr QSize kSize{520, 420};
    static constexpr int kLetterButtonSize = 25;
    static constexpr int kMaxExtraButtons = 8;

    explicit TfMain(QWidget *parent = nullptr);
    ~TfMain() override;

    QWidget *formWidget() override { return this; }
    QString currentSkinFile() const override { return SkinFile; }
    QString currentLanguageFile() const override { return LanguageFile; }
    int currentGrade() const override { return GradeOfDifficulty; }

    // What the options dialog shows and changes.
    PlayOptions playOptions() const override;
    void setPlayOptions(const PlayOptions &options) override;
    QWidget *mainWindow() override { return this; }
    void setLanguageFile(const QString &path) override { LanguageFile = path; }
    QString graphicSection() const override { return GraphicSection; }
    QString graphicPattern() const override { return GraphicPattern; }
    void setGraphicSet(const QString &section, const QString &pattern) override;
    void setSkinFile(const QString &path) override { SkinFile = path; }

    // The other windows join through these; each runs modally and returns when it closes.
    std::function<void()> showAboutWindow;
    std::function<void()> showHighScoreWindow;
    std::function<void()> showOptionsDialog;
    // Offers a place in the top ten of a grade to a game that ends.
    std::function<void(int grade, const GameResult &result)> checkHighScore;
    // Asks for a word list; an empty answer chooses nothing.
    std::function<QString()> chooseWordListFile;

    // Settings and game state.
    QString SettingsFile;
    QString LanguageFile;
    QString SkinFile;
    QString SavedSkinFile;
    QString WordListFile;
    QString GraphicSection;
    QString GraphicPattern;
    bool SetWordLength = false;
    int iMinWordLen = 3;
    int iMaxWordLen = 5;
    int GradeOfDifficulty = 1;
    int iRightPoints = 10;
    int iWrongPoints = 10;
    int RightPoints = 10;
    int WrongPoints = 10;
    bool AccentsAsPlain = false;
    int WordsPlayed = 0;
    int WordsWon = 0;
    QList<TButton3D *> LetterButtons;
    QList<TButton3D *> ExtraButtons;
    CompactWordList WordList;
    QStringList ExtraLetters;
    WordRound Round;
    // Ignores the second click of a double-click that drew a word; tests give it their clock.
    StartClickGuard StartGuard;

    // Texts of the questions and notices, from the language file.
    QString MsgNewGame = QStringLiteral("Do you really want to start a new Game?");
    QString MsgQuit = QStringLiteral("Do you really want to quit Vorpex?");
    QString MsgLost = QStringLiteral("You lost!");
    QString MsgWon = QStringLiteral("You won!!!");
    QString MsgEnterName = QStringLiteral("Please enter your name");
    QString MsgEmptyList = QStringLiteral("The word list holds no words.");
    QString MsgNoWordFits = QStringLiteral("No word of the word list fits the word length limits.");
    QString MsgQuitUnsaved = QStringLiteral("Quit without saving the settings?");
    QString MsgNoPictures = QStringLiteral("The picture set has no pictures.");
    QString CapNewGame = QStringLiteral("New Game");
    QString CapQuit = QStringLiteral("Quit Vorpex");
    QString CapLost = QStringLiteral("You lost!");
    QString CapWon = QStringLiteral("You won!!!");
    QString CapTop10 = QStringLiteral("You entered the TOP 10");
    QString TextNextWord = QStringLiteral("Next Word");
    QString TextGiveUp = QStringLiteral("Give Up");
    QString MsgMissesLeft = QStringLiteral("%1 misses left");
    QString MsgOneMissLeft = QStringLiteral("1 miss left");

    // Controls, in the order the window holds them.
    TPlasmaForm *PlasmaForm;
    QLabel *lCaption;
    TPaintBox *pbCaption;
    TPaintBox *pbMinimize;
    TPaintBox *pbClose;
    QLabel *lWord;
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

    int score() const;
    int stage() const;
    bool isWordOpen() const { return m_wordOpen; }
    void seedRandom(quint32 seed) { m_random.seed(seed); }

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
    bool UpdateHangMan() override;

    // Language and skin.
    void LoadMsgText() override;
    void LoadSkin();
    // Names for screen readers and the first focus; after every language load and list load.
    void describeForScreenReaders();
    // The caption names the list in play and how many words it holds.
    void showWordListTitle();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void createLetterButtons();
    TButton3D *makeLetterButton(const QString &caption, int tag, QPoint at);
    void connectClick(TButton3D *button, void (TfMain::*handler)());
    void removeExtraButtons();
    // The extra-letter buttons of the list and of the accents option in force.
    void makeExtraButtons();
    void applyAccentsOption();

    void setScore(int value);
    void showScore();
    void showGameCounters();
    void updateStartCaption();
    void startWord();
    void giveUp();
    void closeWord();
    void showStage(int stage);
    void showMissesLeft();
    void markUsedLetter(TButton3D *button, int revealed);
    void orderTabs();
    QList<TButton3D *> allLetterButtons() const;
    TButton3D *letterButtonFor(char32_t typed) const;
    QList<QWidget *> keyboardOrder() const;

    void setPlayOptionsNow(const PlayOptions &options);
    void takePendingPoints();

    WordListDialog *m_openDialog1 = nullptr;
    std::optional<GameResult> m_checkedAtQuit;
    std::optional<GradePoints> m_pendingPoints;
    QRandomGenerator m_random;
    GallowsPictures m_pictures;
    ExtraLetterSet m_extra;
    DrawHistory m_history;
    UsedLetters m_used;
    bool m_wordOpen = false;
    bool m_wordListMade = false;
    bool m_placed = false;
};

} // namespace vorpex
