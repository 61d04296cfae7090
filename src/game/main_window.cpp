// The main window: it shows what the session and the model tell and asks the player's
// questions. Its controls are made in main_window_controls.cpp, and what screen readers and the
// keyboard need lives in main_window_access.cpp.
#include "game/main_window.h"

#include "controls/button3d.h"
#include "controls/caption_contrast.h"
#include "controls/fe_jpeg.h"
#include "controls/fitted_text.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/spoken_text.h"
#include "controls/window_move.h"
#include "controls/word_label.h"
#include "core/quit_settings.h"
#include "core/statistics_texts.h"
#include "core/word_list.h"
#include "dialogs/message_boxes.h"
#include "dialogs/skin_list.h"
#include "game/result_banner.h"
#include "game/score_move_label.h"
#include "game/word_strip.h"
#include "localisation/platform_language.h"
#include "localisation/skin.h"
#include "localisation/skin_description.h"
#include "localisation/translation.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/tag.h"
#include "platform/text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <limits>
#include <utility>

namespace vorpex {

namespace {
// The platform adds it to every window title that does not end with it already.
const QString kGameName = QStringLiteral("Vorpex");
// Between the title and the minimise spot.
constexpr int kCaptionGap = 4;

} // namespace

TfMain::TfMain(GameSession &session, QWidget *parent)
    : SkinnedWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_session(session)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("fMain"));
    setFont(designFont(11));
    setFixedSize(kSize);
    createControls();
    // The gallows pictures are decoded for the screen this window stands on; the session may
    // outlive the window.
    game().setPictureLoader([view = QPointer<TFEJpeg>(FEJpeg1)](const QString &file) {
        return view ? loadPicture(file, view->JPEGProperties(), view->devicePixelRatioF())
                    : loadPicture(file);
    });
    FormCreate();
}

TfMain::~TfMain()
{
    FormDestroy();
}

void TfMain::connectClick(TButton3D *button, void (TfMain::*handler)())
{
    // While a list loads the window answers, but starts nothing: the list is not there yet,
    // and the message box shows the loading.
    connect(button, &QPushButton::clicked, this, [this, handler] {
        if (answersClicks())
            guarded([&] { (this->*handler)(); });
    });
}

bool TfMain::answersClicks() const
{
    return !m_session.isLoading() && !m_pendingBoxes.isBusy();
}

MessageBoxes &TfMain::boxes() const
{
    return givenBoxes(m_boxes);
}

// The window as the session has started the game. A step that fails is reported and the
// others still run, so the window always opens usable, with no word open and an empty score.
void TfMain::FormCreate()
{
    QGuiApplication::setApplicationDisplayName(kGameName);
    createLetterButtons();

    setSkinInForce(m_session.skinFile());
    guarded([this] {
        TranslateForm(this, languageFile());
        showCommandButtons();
    });
    // The session's and the model's signals are shown from here on; the picture of stage 0 is
    // decoded once.
    connectSession();
    connectGame();
    connectSounds();
    applyAnimations();
    guarded([this] { showStage(game().shownPicture()); });
    EnableButtons(false);
    takeSkinNow();
    guarded([this] { LoadMsgText(); });
    orderTabs();
    // Enter draws the first word.
    bStart->setFocus();
    showCommandButtons();
    showScore();
    // A window remade around a game in play (at another size) shows it as it stands.
    if (game().hasWordList()) {
        rebuildExtraButtons();
        showWordListTitle();
    }
    if (game().hasWord() || game().WordsPlayed() > 0) {
        m_countersShown = game().WordsPlayed() > 0;
        showGame();
        if (game().isWordOpen())
            setFocus();
    }
}

void TfMain::FormShow()
{
    prepareSoundsSoon();
    m_session.loadWordListIfNeeded();
    LoadMsgText();
    // The start turns a skin down only for the memory its pictures need.
    if (const QString refused = m_session.takeRefusedSkin(); !refused.isEmpty())
        showNotice(kTitle,
                   skinFaultNotice(languageFile(), SkinEntry{refused, {}, {}, {}, {}},
                                   SkinFault{SkinFault::Kind::TooLarge, {}}),
                   MsgNotice);
    if (m_session.statistics().takeResetNotice())
        showNotice(kTitle,
                   StatisticsTexts::read(languageFile()).fileReset(m_session.statistics().file()),
                   MsgNotice);
}

bool TfMain::FormCloseQuery()
{
    m_pendingBoxes.openAll();
    if (boxes().ShowMsgBox(m_texts.CapQuit, m_texts.MsgQuit, MsgYesNo, false) != ChoiceYesOk)
        return false;
    const QStringList failures = m_session.quit();
    // The high-score check of the game that ended asks for a name before the program ends.
    m_pendingBoxes.openAll();
    return mayQuitAfterSettingsWrite(
        failures, [](const QString &message) { reportError(message); },
        [this] {
            return boxes().ShowMsgBox(m_texts.CapQuit, m_texts.MsgQuitUnsaved, MsgYesNo, false) ==
                   ChoiceYesOk;
        });
}

void TfMain::FormDestroy()
{
    removeExtraButtons();
}

void TfMain::bOptionsClick()
{
    // The dialog may show after this returns, or have closed already.
    m_optionsOpen = true;
    Q_EMIT optionsRequested();
}

void TfMain::optionsClosed()
{
    m_optionsOpen = false;
    takeSkinChosen();
}

void TfMain::bAboutClick()
{
    Q_EMIT aboutRequested();
}

void TfMain::bHighscoreClick()
{
    Q_EMIT highScoresRequested();
}

void TfMain::bExitClick()
{
    close();
}

void TfMain::pbCaptionMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    beginWindowMove(pbCaption, this, pos);
}

void TfMain::pbMinimizeClick()
{
    showMinimized();
}

void TfMain::pbCloseClick()
{
    close();
}

void TfMain::connectSession()
{
    connect(&m_session, &GameSession::languageFileChanged, this, &TfMain::languageChanged);
    connect(&m_session, &GameSession::skinFileChanged, this, &TfMain::skinChanged);
    connect(&m_session, &GameSession::wordListLoaded, this, &TfMain::wordListLoaded);
    connect(&m_session.statistics(), &StatisticsKeeper::writeFailed, this,
            [](const QString &message) { reportError(message); });
    connect(&m_session, &GameSession::wordListNotReopened, this, [this](const QString &list) {
        showNotice(kTitle, m_texts.listNotReopened(list), MsgNotice);
    });
    // The load's progress shows in the message box; closing the box cancels the load.
    connect(&m_session, &GameSession::loadingStarted, this, [this](int maximum) {
        boxes().ShowProgressBox(kTitle, m_texts.MsgLoadingWordList, maximum, false);
    });
    connect(&m_session, &GameSession::loadingProgressed, this, [this](int position) {
        if (!m_boxes || !m_boxes->isProgressBoxShown()) {
            m_session.cancelLoading();
            return;
        }
        m_boxes->SetProgress(position);
    });
    connect(&m_session, &GameSession::loadingFinished, this, [this] {
        if (m_boxes)
            m_boxes->hideProgressBox();
    });
}

// Translating gives the word label and the start button their captions from the file.
void TfMain::languageChanged()
{
    guarded([this] {
        TranslateForm(this, languageFile());
        LoadMsgText();
    });
    showGame();
}

// A skin ticked in the options dialog shows when the dialog has closed; told when the dialog
// is not open (a queued connection), it shows at once.
void TfMain::skinChanged(const QString &path)
{
    setSkinInForce(path);
    if (!m_optionsOpen)
        takeSkinChosen();
}

void TfMain::takeSkinChosen()
{
    if (!skinPending())
        return;
    // The word's place may move with the skin: it moves from there.
    m_wordCue.stop();
    takePendingSkin();
    orderTabs();
    showGame();
}

// ---- Word lists

void TfMain::removeExtraButtons()
{
    for (TButton3D *b : std::as_const(ExtraButtons))
        delete b;
    ExtraButtons.clear();
}

void TfMain::rebuildExtraButtons()
{
    removeExtraButtons();
    const std::u32string letters = game().buttonLetters();
    // The first buttons show the grid's alphabet, A to Z or the list's own; the rest hide.
    for (qsizetype i = 0; i < LetterButtons.size(); ++i) {
        const bool used = size_t(i) < letters.size();
        if (used)
            LetterButtons[i]->setText(u'&' + fromCodePoint(letters[size_t(i)]));
        LetterButtons[i]->setVisible(used);
    }
    for (size_t i = GameModel::kLetterButtons; i < letters.size(); ++i) {
        const int column = int(i) - GameModel::kLetterButtons;
        TButton3D *b = makeLetterButton(u'&' + fromCodePoint(letters[i]), 27 + column,
                                        letterPlace(27 + column));
        b->setEnabled(false);
        b->show();
        ExtraButtons.append(b);
    }
    // One skin pass for all new buttons; a skin error must not cost the list its title.
    if (!ExtraButtons.isEmpty())
        guarded([this] { LoadSkin(); });
    orderTabs();
}

void TfMain::wordListLoaded()
{
    showWordListTitle();
    describeForScreenReaders();
    update();
}

void TfMain::showWordListTitle()
{
    // A long list name ends in "…" before the minimise spot.
    showElided(lCaption, wordListTitle(game().WordListFile(), int(game().playableCount())),
               pbMinimize->x() - kCaptionGap - lCaption->x());
}

void TfMain::bWordListClick()
{
    m_session.openWordList(m_chooser ? m_chooser->chooseWordList() : chooseWordListFile());
}

// ---- Words, guesses and scoring

void TfMain::connectGame()
{
    const GameModel *g = &game();
    connect(g, &GameModel::scoreChanged, this, &TfMain::showScore);
    connect(g, &GameModel::scoreMoved, this, [this](int by) {
        placeResults();
        lScoreMove->addMove(MessageTexts::scoreMove(by));
    });
    connect(g, &GameModel::settingsChanged, this, &TfMain::applyAnimations);
    connect(g, &GameModel::countersChanged, this, [this] {
        m_countersShown = true;
        showGameCounters();
    });
    connect(g, &GameModel::displayWordChanged, this, &TfMain::showWord);
    connect(g, &GameModel::stageChanged, this, [this](int, int picture) {
        showStage(picture);
        showMissesLeft();
    });
    connect(g, &GameModel::lettersCleared, this, [this] {
        for (TButton3D *b : allLetterButtons())
            b->setMark(TButton3D::Mark::None);
        EnableButtons(false);
    });
    connect(g, &GameModel::letterUsed, this, [this](char32_t letter, LetterUse use) {
        for (TButton3D *b : allLetterButtons()) {
            if (letterOf(b) != letter)
                continue;
            b->setMark(use == LetterUse::Hit ? TButton3D::Mark::Hit : TButton3D::Mark::Missed);
            b->setEnabled(false);
        }
    });
    connect(g, &GameModel::wordListChanged, this, [this] {
        rebuildExtraButtons();
        // The options change how many of the list's words can be played.
        if (game().hasWordList())
            showWordListTitle();
    });
    connect(g, &GameModel::drawFailed, this, [this](DrawFailure why) {
        showNotice(kTitle,
                   why == DrawFailure::NoWordFits ? m_texts.MsgNoWordFits : m_texts.MsgEmptyList,
                   MsgNotice);
    });
    connect(g, &GameModel::noPictures, this,
            [this](const QString &section, const QString &pattern) {
                showNotice(kTitle, m_session.noPicturesNotice(section, pattern), MsgNotice);
            });
    connect(g, &GameModel::gameEnded, this, [this](int grade, const GameResult &result) {
        m_pendingBoxes.add([this, grade, result] { Q_EMIT gameEnded(grade, result); });
    });
    connect(g, &GameModel::wordStarted, this, [this] {
        showCommandButtons();
        EnableButtons(true);
        showMissesLeft();
        StartGuard.wordDrawn();
        m_wordCue.stop();
        lResult->hide();
        // Off the start button, so that Enter after a typed letter gives nothing up.
        setFocus();
    });
    connect(g, &GameModel::wordEnded, this, &TfMain::wordEnded);
}

void TfMain::wordEnded(GameModel::WordEnd how)
{
    EnableButtons(false);
    showMissesLeft();
    showCommandButtons();
    if (how == GameModel::WordEnd::GivenUp) {
        StartGuard.wordGivenUp();
    } else {
        StartGuard.wordEnded();
        bStart->setFocus();
    }
    showResult();
    m_wordCue.play(lWord, how == GameModel::WordEnd::Won ? WordCue::Won : WordCue::Lost);
    if (how == GameModel::WordEnd::Lost)
        showNotice(m_texts.CapLost, m_texts.MsgLost, MsgLostNotice);
    else if (how == GameModel::WordEnd::Won)
        showNotice(m_texts.CapWon, m_texts.MsgWon, MsgWonNotice);
}

// Giving up reads as a loss. A hint that wins the word is paid after the end: the score's
// moves keep the line up to date.
void TfMain::showResult()
{
    const std::optional<GameModel::WordEnd> end = game().wordEnd();
    if (!end)
        return;
    const bool won = *end == GameModel::WordEnd::Won;
    placeResults();
    lResult->showResult(
        m_texts.resultTitle(won),
        m_texts.resultLine(won, upperText(game().round().CurrentWord()), game().wordScoreMove()));
}

// Over the letter buttons, which wait for the next word, and clear of the gallows picture;
// the score's moves under the score's caption, beside the panel.
void TfMain::placeResults()
{
    QRect letters;
    for (const TButton3D *b : allLetterButtons()) {
        if (b->isVisibleTo(this))
            letters |= b->geometry();
    }
    // The rows are not all as long: a command button beside a short row gives way by the
    // banner's narrowing where it keeps most of its width, else by its shortening.
    const QList<const QWidget *> others{pJPEGBack, bReset, bHighscore, bOptions,   LabelScore,
                                        lScore,    bStart, bHint,      lMissesLeft};
    for (const QWidget *other : others) {
        const QRect in = other->geometry();
        if (!other->isVisibleTo(this) || !letters.intersects(in))
            continue;
        // Narrowed, it ends at a column's edge, so that no key shows cut in half.
        int edge = letters.left();
        for (const TButton3D *b : allLetterButtons()) {
            if (b->isVisibleTo(this) && b->geometry().right() < in.left())
                edge = std::max(edge, b->geometry().right());
        }
        if ((edge - letters.left()) * 10 >= letters.width() * 7)
            letters.setRight(edge);
        else
            letters.setBottom(in.top() - 3);
    }
    lResult->setGeometry(letters);
    lResult->setLook(LabelScore->Picture(),
                     LabelScore->palette().color(LabelScore->foregroundRole()));

    const QRect caption = lScore->geometry();
    lScoreMove->setGeometry(caption.left(), caption.bottom() + 2,
                            LabelScore->x() - 4 - caption.left(), caption.height() + 1);
    lScoreMove->setFont(lScore->font());
    lScoreMove->setColour(lScore->palette().color(lScore->foregroundRole()));
}

void TfMain::applyAnimations()
{
    const bool on = game().settings().Animations;
    m_wordCue.setEnabled(on);
    lScoreMove->setAnimated(on);
}

void TfMain::showNotice(const QString &caption, const QString &text, int mode)
{
    m_pendingBoxes.add([this, caption, text, mode] {
        guarded([&] {
            // The picture the word ended on stays in view.
            if (mode == MsgWonNotice || mode == MsgLostNotice)
                boxes().keepNoticeClearOf(
                    frameGeometry(), QRect(pJPEGBack->mapToGlobal(QPoint()), pJPEGBack->size()));
            boxes().ShowMsgBox(caption, text, mode, false);
        });
    });
}

// Everything the window shows of the game, again: after a translation or a new skin.
void TfMain::showGame()
{
    showWord();
    showCommandButtons();
    showLetterStates();
    showScore();
    if (m_countersShown)
        showGameCounters();
    guarded([this] { showStage(game().shownPicture()); });
    showMissesLeft();
    placeResults();
    if (lResult->isVisible())
        showResult();
}

void TfMain::showScore()
{
    LabelScore->setCaption(QString::number(game().score()));
    if (lResult->isVisible())
        showResult();
}

void TfMain::showGameCounters()
{
    LabelGame->setCaption(QString::number(game().WordsWon()) + u'/' +
                          QString::number(game().WordsPlayed()));
}

void TfMain::showWord()
{
    showWordOf(game(), *lWord);
}

void TfMain::showCommandButtons()
{
    const bool open = game().isWordOpen();
    bStart->setText(open ? m_texts.TextGiveUp : m_texts.TextNextWord);
    bWordList->setEnabled(!open);
    bHint->setEnabled(open);
    bReset->setEnabled(!open);
}

void TfMain::showLetterStates()
{
    const bool open = game().isWordOpen();
    for (TButton3D *b : allLetterButtons()) {
        const LetterUse use = game().letterUse(letterOf(b));
        b->setMark(use == LetterUse::Hit      ? TButton3D::Mark::Hit
                   : use == LetterUse::Missed ? TButton3D::Mark::Missed
                                              : TButton3D::Mark::None);
        b->setEnabled(open && use == LetterUse::Unused);
    }
}

void TfMain::EnableButtons(bool enabled)
{
    for (TButton3D *b : allLetterButtons())
        b->setEnabled(enabled);
}

void TfMain::bStartClick()
{
    if (StartGuard.ignoresClick()) {
        // The ignored press took the focus; Enter must still give nothing up.
        if (game().isWordOpen())
            setFocus();
        return;
    }
    if (game().isWordOpen())
        game().giveUp();
    else
        m_session.startWord();
}

void TfMain::SpeedBtnClick(TButton3D *button)
{
    game().guess(letterOf(button));
}

void TfMain::bHintClick()
{
    game().hint();
}

void TfMain::bResetClick()
{
    if (boxes().ShowMsgBox(m_texts.CapNewGame, m_texts.MsgNewGame, MsgYesNo, true) == ChoiceYesOk)
        game().newGame();
    repaint();
}

// ---- Gallows pictures

void TfMain::showStage(int picture)
{
    if (const std::optional<QImage> shown = game().pictures().picture(picture))
        FEJpeg1->setPicture(*shown);
}

void TfMain::showMissesLeft()
{
    const std::optional<int> left = game().missesLeft();
    if (left)
        lMissesLeft->setText(m_texts.missesLeft(*left));
    else
        lMissesLeft->clear();
    // The last miss the word can take shows in red.
    QPalette look = palette();
    if (left == 1)
        look.setColor(QPalette::WindowText,
                      readableWarningColour(PlasmaForm->picture(), lMissesLeft->geometry()));
    lMissesLeft->setPalette(look);
}

// ---- Language and skin

void TfMain::LoadMsgText()
{
    // One reading of the file for all its texts.
    const ProfileFile language = ProfileFile::readOnce(languageFile());
    m_texts = MessageTexts::read(language);
    // The statistics have no button of their own: the high-score button tells their key.
    bHighscore->setToolTip(StatisticsTexts::read(language).KeyTip);
    const QString hintCost = m_texts.hintCost(game().hintCost());
    bHint->setToolTip(hintCost);
    bHint->setAccessibleDescription(hintCost);
    showCommandButtons();
    showMissesLeft();
    // A translation of the window gives the caption the language file's title; the title of
    // the list in play stays.
    if (game().hasWordList())
        showWordListTitle();
    usePlatformLanguage(language);
    describeForScreenReaders();
}

// ---- Events

void TfMain::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    if (!m_session.isLoading())
        guarded([&] { mayClose = FormCloseQuery(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

} // namespace vorpex
