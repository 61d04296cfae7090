#include "game/main_window.h"

#include "controls/builtin_masks.h"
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
#include "dialogs/msg_box.h"
#include "game/word_list_dialog.h"
#include "localisation/platform_language.h"
#include "localisation/skin.h"
#include "localisation/translation.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/tag.h"
#include "platform/text.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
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
const QString kTitle = QStringLiteral("Vorpex v2.0");
// The platform adds it to every window title that does not end with it already.
const QString kGameName = QStringLiteral("Vorpex");

// Tags of the command buttons; they pick the skin's picture groups.
constexpr int kTagStart = 101;
constexpr int kTagHint = 102;
constexpr int kTagWordList = 103;
constexpr int kTagAbout = 104;
constexpr int kTagExit = 105;
constexpr int kTagReset = 106;
constexpr int kTagHighscore = 107;
constexpr int kTagOptions = 108;
constexpr int kTagLabelScore = 109;
constexpr int kTagLabelGame = 110;

constexpr QSize kBigButton{141, 47};
constexpr QSize kSmallButton{96, 38};
constexpr QRect kMissesLeftPlace{362, 143, 133, 13};
// Between the title and the minimise spot.
constexpr int kCaptionGap = 4;

QString skinGroupForTag(int tag)
{
    if (tag >= 1 && tag <= 40)
        return QStringLiteral("Letter Buttons");
    if (tag >= kTagStart && tag <= kTagExit)
        return QStringLiteral("Big Buttons");
    if (tag >= kTagReset && tag <= kTagOptions)
        return QStringLiteral("Small Buttons");
    return QString();
}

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

QString TfMain::chooseWordListFile()
{
    WordListDialog *dialog = OpenDialog1();
    dialog->setWindowTitle(bWordList->text());
    dialog->setNameFilters(m_texts.wordListFilters());
    // The folder of the list in use, with no name left from the last opening.
    const QString inUse = game().WordListFile();
    dialog->startIn(inUse.isEmpty() ? QDir::currentPath()
                                    : QFileInfo(resolvePath(inUse)).absolutePath());
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    return dialog->chosenFile();
}

TfMain::~TfMain()
{
    FormDestroy();
}

void TfMain::createControls()
{
    PlasmaForm = addComponent(new TPlasmaForm(this), QStringLiteral("PlasmaForm"));
    PlasmaForm->setMoveable(false);
    {
        const QByteArray stored = storedMaskData(mainWindowMask());
        QBuffer buffer;
        buffer.setData(stored);
        buffer.open(QIODevice::ReadOnly);
        PlasmaForm->Mask().ReadMaskData(buffer);
        PlasmaForm->Loaded();
    }

    lCaption = addComponent(new QLabel(kTitle, this), QStringLiteral("lCaption"));
    lCaption->setFont(designFont(11, true));
    // Labels show what files say (list names, language texts) as it is, never as markup.
    lCaption->setTextFormat(Qt::PlainText);
    lCaption->setGeometry(32, 6, 150, 13);
    // The title grows with the name of the list; it may run on to the minimise spot.
    lCaption->setMinimumWidth(150);

    pbCaption = addComponent(new TPaintBox(this), QStringLiteral("pbCaption"));
    pbCaption->setGeometry(0, 0, 521, 25);
    pbMinimize = addComponent(new TPaintBox(this), QStringLiteral("pbMinimize"));
    pbMinimize->setGeometry(473, 4, 12, 14);
    pbClose = addComponent(new TPaintBox(this), QStringLiteral("pbClose"));
    pbClose->setGeometry(491, 4, 12, 14);

    lWord = addComponent(new TWordLabel(QStringLiteral("Vorpex (Version 2.0)"), this),
                         QStringLiteral("lWord"));
    lWord->setFont(designFont(13, true));
    lWord->setTextFormat(Qt::PlainText);
    lWord->setAlignment(Qt::AlignCenter);
    lWord->setGeometry(8, 32, 505, 17);
    lWord->setDesignedSize(lWord->size());

    lScore =
        addComponent(new QLabel(QStringLiteral("Your Score:"), this), QStringLiteral("lScore"));
    lScore->setFont(designFont(11, true));
    lScore->setTextFormat(Qt::PlainText);
    lScore->setGeometry(248, 64, 68, 13);

    const QFont bold = designFont(11, true);
    auto command = [&](const char16_t *name, const char16_t *caption, int tag, QRect geometry) {
        auto *b = addComponent(new TButton3D(QString::fromUtf16(caption), this),
                               QString::fromUtf16(name));
        b->setFont(bold);
        b->setGeometry(geometry);
        setTag(b, tag);
        return b;
    };
    bExit = command(u"bExit", u"Beenden", kTagExit, {{16, 349}, kBigButton});
    bAbout = command(u"bAbout", u"About", kTagAbout, {{16, 301}, kBigButton});
    bWordList = command(u"bWordList", u"Öffnen", kTagWordList, {{16, 253}, kBigButton});
    bHint = command(u"bHint", u"Tip", kTagHint, {{16, 205}, kBigButton});
    bStart = command(u"bStart", u"Neues Wort", kTagStart, {{16, 157}, kBigButton});
    bReset = command(u"bReset", u"Neues Spiel", kTagReset, {{216, 104}, kSmallButton});
    bOptions = command(u"bOptions", u"Optionen", kTagOptions, {{408, 104}, kSmallButton});
    bHighscore = command(u"bHighscore", u"HighScore", kTagHighscore, {{312, 104}, kSmallButton});

    pJPEGBack = addComponent(new TPanel(this), QStringLiteral("pJPEGBack"));
    pJPEGBack->setColor(Qt::black);
    pJPEGBack->setGeometry(175, 157, 320, 240);
    FEJpeg1 = addComponent(new TFEJpeg(pJPEGBack), QStringLiteral("FEJpeg1"));
    FEJpeg1->setGeometry(0, 0, 320, 240);
    JpegSettings gallowsView;
    gallowsView.progressiveDisplay = true;
    FEJpeg1->setJPEGProperties(gallowsView);

    LabelScore = addComponent(new TPanel3D(this), QStringLiteral("LabelScore"));
    LabelScore->setGeometry(328, 50, 79, 42);
    LabelScore->setFont(bold);
    LabelScore->setCaption(QStringLiteral("0"));
    setTag(LabelScore, kTagLabelScore);
    LabelGame = addComponent(new TPanel3D(this), QStringLiteral("LabelGame"));
    LabelGame->setGeometry(416, 50, 79, 42);
    LabelGame->setFont(bold);
    LabelGame->setCaption(QStringLiteral("0 / 0"));
    setTag(LabelGame, kTagLabelGame);
    lMissesLeft = addComponent(new QLabel(this), QStringLiteral("lMissesLeft"));
    lMissesLeft->setFont(designFont(11, true));
    lMissesLeft->setTextFormat(Qt::PlainText);
    lMissesLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lMissesLeft->setGeometry(kMissesLeftPlace);

    connectClick(bExit, &TfMain::bExitClick);
    connectClick(bAbout, &TfMain::bAboutClick);
    connectClick(bWordList, &TfMain::bWordListClick);
    connectClick(bHint, &TfMain::bHintClick);
    connectClick(bStart, &TfMain::bStartClick);
    connectClick(bReset, &TfMain::bResetClick);
    connectClick(bOptions, &TfMain::bOptionsClick);
    connectClick(bHighscore, &TfMain::bHighscoreClick);
    connect(pbCaption, &TPaintBox::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                guarded([&] { pbCaptionMouseDown(b, m, p); });
            });
    connect(pbMinimize, &TPaintBox::clicked, this,
            [this] { guarded([this] { pbMinimizeClick(); }); });
    connect(pbClose, &TPaintBox::clicked, this, [this] { guarded([this] { pbCloseClick(); }); });
}

// A file dialog costs as much to make as the rest of the window.
WordListDialog *TfMain::OpenDialog1()
{
    if (!m_openDialog1) {
        m_openDialog1 = addComponent(new WordListDialog(this), QStringLiteral("OpenDialog1"));
        m_openDialog1->setNameFilters(m_texts.wordListFilters());
    }
    return m_openDialog1;
}

void TfMain::connectClick(TButton3D *button, void (TfMain::*handler)())
{
    // While a list loads the window answers, but starts nothing: the list is not there yet,
    // and the message box shows the loading.
    connect(button, &QPushButton::clicked, this, [this, handler] {
        if (!m_session.isLoading())
            guarded([&] { (this->*handler)(); });
    });
}

TButton3D *TfMain::makeLetterButton(const QString &caption, int tag, QPoint at)
{
    auto *b = addComponent(new TButton3D(caption, this));
    b->setGeometry(at.x(), at.y(), kLetterButtonSize, kLetterButtonSize);
    setTag(b, tag);
    // A click leaves the focus where it was, so the keyboard keeps guessing.
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, [this, b] { guarded([&] { SpeedBtnClick(b); }); });
    return b;
}

void TfMain::createLetterButtons()
{
    for (int i = 1; i <= GameModel::kLetterButtons; ++i)
        LetterButtons.append(makeLetterButton(u'&' + QChar(u'A' + (i - 1)), i, letterPlace(i)));
}

// Three rows, A to I, J to R and S to Z, then the extra letters in a fourth row.
QPoint TfMain::letterPlace(int tag) const
{
    const int row = tag <= 9 ? 0 : tag <= 18 ? 1 : tag <= 26 ? 2 : 3;
    const int column = tag - (row == 0 ? 1 : row == 1 ? 10 : row == 2 ? 19 : 27);
    return m_letterOrigin + QPoint(kLetterButtonSize * column, kLetterButtonSize * row);
}

void TfMain::applySkinLayout()
{
    SkinnedForm::applySkinLayout();
    m_letterOrigin = LetterButtonsOrigin(skinFile(), objectName(), kLetterOrigin);
    for (TButton3D *b : allLetterButtons())
        b->move(letterPlace(tagOf(b)));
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
    guarded([this] { showStage(game().shownPicture()); });
    EnableButtons(false);
    takeSkinNow();
    guarded([this] { LoadMsgText(); });
    orderTabs();
    // Enter draws the first word.
    bStart->setFocus();
    showCommandButtons();
    showScore();
}

void TfMain::FormShow()
{
    m_session.loadWordListIfNeeded();
    LoadMsgText();
    if (m_session.statistics().takeResetNotice())
        ShowMsgBox(kTitle,
                   StatisticsTexts::read(languageFile()).fileReset(m_session.statistics().file()),
                   MsgNotice, false);
}

bool TfMain::FormCloseQuery()
{
    if (ShowMsgBox(m_texts.CapQuit, m_texts.MsgQuit, MsgYesNo, false) != ChoiceYesOk)
        return false;
    return mayQuitAfterSettingsWrite(
        m_session.quit(), [](const QString &message) { reportError(message); },
        [this] {
            return ShowMsgBox(m_texts.CapQuit, m_texts.MsgQuitUnsaved, MsgYesNo, false) ==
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
        ShowMsgBox(kTitle, m_texts.listNotReopened(list), MsgNotice, false);
    });
    // The load's progress shows in the message box; closing the box cancels the load.
    connect(&m_session, &GameSession::loadingStarted, this, [this](int maximum) {
        ShowProgressBox(kTitle, m_texts.MsgLoadingWordList, maximum, false);
    });
    connect(&m_session, &GameSession::loadingProgressed, this, [this](int position) {
        if (!isProgressBoxShown()) {
            m_session.cancelLoading();
            return;
        }
        SetProgress(position);
    });
    connect(&m_session, &GameSession::loadingFinished, this, [] {
        if (isProgressBoxShown())
            msgBox()->hide();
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
        ShowMsgBox(kTitle,
                   why == DrawFailure::NoWordFits ? m_texts.MsgNoWordFits : m_texts.MsgEmptyList,
                   MsgNotice, false);
    });
    connect(g, &GameModel::noPictures, this,
            [this](const QString &section, const QString &pattern) {
                ShowMsgBox(kTitle, m_session.noPicturesNotice(section, pattern), MsgNotice, false);
            });
    connect(g, &GameModel::wordStarted, this, [this] {
        showCommandButtons();
        EnableButtons(true);
        showMissesLeft();
        StartGuard.wordDrawn();
        // Off the start button, so that Enter after a typed letter gives nothing up.
        setFocus();
    });
    connect(g, &GameModel::wordEnded, this, &TfMain::wordEnded);
}

void TfMain::wordEnded(GameModel::WordEnd how)
{
    EnableButtons(false);
    showMissesLeft();
    if (how == GameModel::WordEnd::Lost)
        ShowMsgBox(m_texts.CapLost, m_texts.MsgLost, MsgLostNotice, false);
    else if (how == GameModel::WordEnd::Won)
        ShowMsgBox(m_texts.CapWon, m_texts.MsgWon, MsgWonNotice, false);
    showCommandButtons();
    if (how != GameModel::WordEnd::GivenUp)
        bStart->setFocus();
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
}

void TfMain::showScore()
{
    LabelScore->setCaption(QString::number(game().score()));
}

void TfMain::showGameCounters()
{
    LabelGame->setCaption(QString::number(game().WordsWon()) + u'/' +
                          QString::number(game().WordsPlayed()));
}

void TfMain::showWord()
{
    // Before the first word the label keeps its caption from the language file.
    if (!game().hasWord())
        return;
    QList<TWordLabel::Cell> cells;
    const QList<GameModel::PositionLook> looks = game().positionLooks();
    using Look = GameModel::PositionLook;
    static_assert(int(Look::Open) == TWordLabel::Cell::Open &&
                  int(Look::Hidden) == TWordLabel::Cell::Hidden &&
                  int(Look::Found) == TWordLabel::Cell::Found &&
                  int(Look::Missed) == TWordLabel::Cell::Missed);
    for (int i = 0; i < looks.size(); ++i) {
        const auto kind = TWordLabel::Cell::Kind(int(looks[i]));
        cells.append({kind == TWordLabel::Cell::Hidden
                          ? QString()
                          : fromCodePoint(game().round().characterAt(i)),
                      kind});
    }
    lWord->setCells(cells);
    // Before the text, so that a reader told of the new text hears the letters not found.
    lWord->setMissedNote(spokenMissedLetters(game().missedLetters(), spokenWords().missed));
    lWord->setText(game().DisplayWord());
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
    if (game().isWordOpen() && StartGuard.ignoresClick()) {
        // The ignored press took the focus; Enter must still give nothing up.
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
    if (ShowMsgBox(m_texts.CapNewGame, m_texts.MsgNewGame, MsgYesNo, true) == ChoiceYesOk)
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
    m_texts = MessageTexts::read(languageFile());
    // The statistics have no button of their own: the high-score button tells their key.
    bHighscore->setToolTip(StatisticsTexts::read(languageFile()).KeyTip);
    showCommandButtons();
    showMissesLeft();
    // A translation of the window gives the caption the language file's title; the title of
    // the list in play stays.
    if (game().hasWordList())
        showWordListTitle();
    usePlatformLanguage(languageFile());
    describeForScreenReaders();
}

QString TfMain::buttonGroup(const TButton3D &button) const
{
    return skinGroupForTag(tagOf(&button));
}

QString TfMain::panelGroup(const TPanel3D &) const
{
    return QStringLiteral("Labels");
}

void TfMain::skinLoaded(const SkinSection *skin)
{
    if (!skin)
        return;
    for (TButton3D *b : allLetterButtons())
        LoadUsedLetterPictures(*skin, b);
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
