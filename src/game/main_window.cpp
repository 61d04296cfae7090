#include "game/main_window.h"

#include "controls/builtin_masks.h"
#include "controls/button3d.h"
#include "controls/fe_jpeg.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/reading_order.h"
#include "controls/window_move.h"
#include "controls/word_label.h"
#include "dialogs/high_score_list.h"
#include "dialogs/msg_box.h"
#include "game/quit_settings.h"
#include "game/settings.h"
#include "game/word_list.h"
#include "game/word_list_dialog.h"
#include "localisation/platform_language.h"
#include "localisation/skin.h"
#include "localisation/translation.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/language_id.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/profile_file.h"
#include "platform/tag.h"
#include "platform/text.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <limits>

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
constexpr int kHintCost = 10;

constexpr QSize kBigButton{141, 47};
constexpr QSize kSmallButton{96, 38};
constexpr QPoint kLetterOrigin{10, 50};
constexpr int kExtraRowTop = 125;
constexpr QRect kMissesLeftPlace{362, 143, 133, 13};

// Scores are signed 32-bit; user-defined points could otherwise run them past the end.
int boundedSum(qint64 a, qint64 b)
{
    return int(std::clamp<qint64>(a + b, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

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

// The progress display of a list being scanned, in the message box.
class BoxProgress : public WordListProgress
{
public:
    void begin(qint64 total) override
    {
        // The gauge counts in ints; a giant file is counted in larger units.
        m_unit = std::max<qint64>(1, total / std::numeric_limits<int>::max() + 1);
        ShowProgressBox(kTitle, QStringLiteral("Loading wordlist"), int(total / m_unit), false);
        m_shown = true;
    }
    bool step(qint64 consumed) override
    {
        SetProgress(int(consumed / m_unit));
        QCoreApplication::processEvents();
        return isProgressBoxShown();
    }
    void finish(qint64 total) override
    {
        SetProgress(int(total / m_unit));
        if (isProgressBoxShown())
            msgBox()->hide();
        m_shown = false;
    }
    bool keepAnswering() override
    {
        QCoreApplication::processEvents();
        return !m_shown || isProgressBoxShown();
    }

private:
    qint64 m_unit = 1;
    bool m_shown = false;
};
} // namespace

TfMain::TfMain(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_pictures(
          [this](const QString &file) { return loadPicture(file, FEJpeg1->JPEGProperties()); },
          [](const QString &message) { reportError(message); })
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("fMain"));
    setFont(designFont(11));
    setFixedSize(kSize);
    createControls();
    chooseWordListFile = [this] {
        WordListDialog *dialog = OpenDialog1();
        dialog->setDirectory(QDir::currentPath());
        if (dialog->exec() != QDialog::Accepted)
            return QString();
        return dialog->chosenFile();
    };
    FormCreate();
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
    if (!m_openDialog1)
        m_openDialog1 = addComponent(new WordListDialog(this), QStringLiteral("OpenDialog1"));
    return m_openDialog1;
}

void TfMain::connectClick(TButton3D *button, void (TfMain::*handler)())
{
    // While a list loads the window answers, but starts nothing: the list is not there yet,
    // and the message box shows the loading.
    connect(button, &QPushButton::clicked, this, [this, handler] {
        if (!isWordListLoading())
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
    // Three rows: A to I, J to R, S to Z.
    for (int i = 1; i <= 26; ++i) {
        const int row = i <= 9 ? 0 : i <= 18 ? 1 : 2;
        const int column = i - (row == 0 ? 1 : row == 1 ? 10 : 19);
        const QPoint at(kLetterOrigin.x() + kLetterButtonSize * column,
                        kLetterOrigin.y() + kLetterButtonSize * row);
        LetterButtons.append(makeLetterButton(u'&' + QChar(u'A' + (i - 1)), i, at));
    }
}

// Start-up. A step that fails is reported and the others still run, so the window always
// opens usable, with no word open and an empty score.
void TfMain::FormCreate()
{
    m_random.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    QGuiApplication::setApplicationDisplayName(kGameName);
    createLetterButtons();

    const QString folder = programFolder();
    SettingsFile = settings::filePath();
    ProfileFile file(SettingsFile);
    LanguageFile = chooseLanguageFile(file, folder, userLanguageId());
    const PictureSetChoice pictureSet = choosePictureSet(file);
    GraphicSection = pictureSet.section;
    GraphicPattern = pictureSet.pattern;
    m_pictures.setPattern(GraphicPattern);

    const OptionValues options = readOptions(file);
    SetWordLength = options.SetWordLength;
    iMinWordLen = options.iMinWordLen;
    iMaxWordLen = options.iMaxWordLen;
    GradeOfDifficulty = options.GradeOfDifficulty;
    iRightPoints = options.iRightPoints;
    iWrongPoints = options.iWrongPoints;
    AccentsAsPlain = options.AccentsAsPlain;
    m_history = DrawHistory(settings::drawHistoryPath());
    const GradePoints points = pointsForGrade(GradeOfDifficulty, iRightPoints, iWrongPoints);
    RightPoints = points.right;
    WrongPoints = points.wrong;

    SkinFile = chooseSkinFile(folder);
    if (!fileExists(LanguageFile))
        LanguageFile = joinPath(folder, QStringLiteral("english.lng"));

    ExtraLetters.clear();
    guarded([this] {
        TranslateForm(this, LanguageFile);
        updateStartCaption();
    });
    guarded([this] { ResetHangman(); });
    guarded([&] { WordListFile = joinPath(folder, defaultWordListName(GetLanguageFilePath())); });
    guarded([this] {
        ApplySkinLayout(this, SkinFile);
        LoadSkin();
    });
    guarded([this] { LoadMsgText(); });
    orderTabs();
    // Enter draws the first word.
    bStart->setFocus();

    bHint->setEnabled(false);
    setScore(0);
    showScore();
    WordsPlayed = 0;
    WordsWon = 0;
}

void TfMain::FormShow()
{
    if (WordList.isEmpty() || !m_wordListMade)
        LoadToList(WordListFile);
    LoadMsgText();
}

bool TfMain::FormCloseQuery()
{
    if (ShowMsgBox(CapQuit, MsgQuit, MsgYesNo, false) != ChoiceYesOk)
        return false;
    // When the settings could not be written the window stays open; asking again must not
    // enter the same game twice.
    const GameResult result{score(), WordsWon, WordsPlayed};
    const bool checkedAlready = m_checkedAtQuit && m_checkedAtQuit->score == result.score &&
                                m_checkedAtQuit->wordsWon == result.wordsWon &&
                                m_checkedAtQuit->wordsPlayed == result.wordsPlayed;
    if (checkHighScore && !checkedAlready) {
        m_checkedAtQuit = result;
        checkHighScore(GradeOfDifficulty, result);
    }
    ProfileFile file(SettingsFile);
    OptionValues options;
    options.SetWordLength = SetWordLength;
    options.iMinWordLen = iMinWordLen;
    options.iMaxWordLen = iMaxWordLen;
    options.GradeOfDifficulty = GradeOfDifficulty;
    options.iRightPoints = iRightPoints;
    options.iWrongPoints = iWrongPoints;
    options.AccentsAsPlain = AccentsAsPlain;
    return mayQuitAfterSettingsWrite(
        writeSettingsAtQuit(file, WordListFile, options),
        [](const QString &message) { reportError(message); },
        [this] { return ShowMsgBox(CapQuit, MsgQuitUnsaved, MsgYesNo, false) == ChoiceYesOk; });
}

void TfMain::FormDestroy()
{
    removeExtraButtons();
    WordList.clear();
    ExtraLetters.clear();
}

void TfMain::bOptionsClick()
{
    SavedSkinFile = SkinFile;
    if (showOptionsDialog)
        showOptionsDialog();
    if (SkinFile != SavedSkinFile) {
        ApplySkinLayout(this, SkinFile);
        LoadSkin();
        orderTabs();
    }
}

void TfMain::bAboutClick()
{
    if (showAboutWindow)
        showAboutWindow();
}

void TfMain::bHighscoreClick()
{
    if (showHighScoreWindow)
        showHighScoreWindow();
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

// ---- Word lists

void TfMain::removeExtraButtons()
{
    for (TButton3D *b : std::as_const(ExtraButtons))
        delete b;
    ExtraButtons.clear();
}

void TfMain::LoadToList(const QString &path)
{
    if (isWordListLoading())
        return;
    WordList.clear();
    ExtraLetters.clear();
    m_extra = {};
    removeExtraButtons();

    BoxProgress progress;
    std::optional<WordListContents> contents = loadWordList(
        path, LettersFolders(QDir::currentPath(), settings::ownLettersFolder()), &progress);
    if (!contents)
        return;
    WordList = std::move(contents->words);
    ExtraLetters = std::move(contents->extraLetters);
    m_wordListMade = true;
    m_history.open(WordListIdentity::of(resolvePath(path), WordList.size()));
    makeExtraButtons();
    showWordListTitle();
    update();
}

void TfMain::makeExtraButtons()
{
    removeExtraButtons();
    m_extra = ExtraLetterSet::fromList(ExtraLetters, AccentsAsPlain);
    const std::u32string &letters = m_extra.buttonLetters();
    for (size_t i = 0; i < letters.size(); ++i) {
        const QPoint at(kLetterOrigin.x() + kLetterButtonSize * int(i), kExtraRowTop);
        TButton3D *b = makeLetterButton(u'&' + fromCodePoint(letters[i]), 27 + int(i), at);
        b->setEnabled(false);
        b->show();
        ExtraButtons.append(b);
    }
    // One skin pass for all new buttons; a skin error must not cost the list its title.
    if (!letters.empty())
        guarded([this] { LoadSkin(); });
    orderTabs();
    describeForScreenReaders();
}

// Between words only: the buttons of a word in play stay as they are.
void TfMain::applyAccentsOption()
{
    if (!m_wordOpen && m_wordListMade && m_extra.accentsAsPlain() != AccentsAsPlain)
        makeExtraButtons();
}

void TfMain::showWordListTitle()
{
    lCaption->setText(wordListTitle(WordListFile, int(WordList.size())));
    lCaption->adjustSize();
}

void TfMain::bWordListClick()
{
    const QString remembered = QDir::currentPath();
    const QString chosen = chooseWordListFile ? chooseWordListFile() : QString();
    if (!chosen.isEmpty() && chosen != WordListFile) {
        // The letters file is looked up and written beside the chosen list.
        QDir::setCurrent(QFileInfo(chosen).absolutePath());
        const auto restore = qScopeGuard([&] { QDir::setCurrent(remembered); });
        WordList.clear();
        WordListFile = chosen;
        LoadToList(WordListFile);
    }
}

// ---- Words, guesses and scoring

int TfMain::score() const
{
    return tagOf(LabelScore);
}

void TfMain::setScore(int value)
{
    setTag(LabelScore, value);
}

void TfMain::showScore()
{
    LabelScore->setCaption(QString::number(score()));
}

void TfMain::showGameCounters()
{
    LabelGame->setCaption(QString::number(WordsWon) + u'/' + QString::number(WordsPlayed));
}

void TfMain::updateStartCaption()
{
    bStart->setText(m_wordOpen ? TextGiveUp : TextNextWord);
}

void TfMain::EnableButtons(bool enabled)
{
    for (TButton3D *b : allLetterButtons())
        b->setEnabled(enabled);
}

void TfMain::bStartClick()
{
    if (m_wordOpen && StartGuard.ignoresClick()) {
        // The ignored press took the focus; Enter must still give nothing up.
        setFocus();
        return;
    }
    if (m_wordOpen)
        giveUp();
    else
        startWord();
}

void TfMain::startWord()
{
    takePendingPoints();
    applyAccentsOption();
    ResetHangman();
    m_used.clear();
    for (TButton3D *b : allLetterButtons())
        b->setMark(TButton3D::Mark::None);
    const DrawResult drawn = drawWord(WordList, {SetWordLength, iMinWordLen, iMaxWordLen}, m_extra,
                                      m_history.drawn(), m_random);
    if (!drawn.index) {
        ShowMsgBox(kTitle, drawn.failure == DrawFailure::NoWordFits ? MsgNoWordFits : MsgEmptyList,
                   MsgNotice, false);
        return;
    }
    if (m_pictures.takeNoPicturesNotice())
        ShowMsgBox(kTitle, MsgNoPictures, MsgNotice, false);
    // Remembering the word only spares the player a repeat; a failed write costs no game.
    try {
        m_history.save();
    } catch (const Error &) {
    }
    Round = WordRound(WordList.at(*drawn.index), m_extra);
    lWord->setText(Round.DisplayWord());
    m_wordOpen = true;
    updateStartCaption();
    bWordList->setEnabled(false);
    bHint->setEnabled(true);
    bReset->setEnabled(false);
    ++WordsPlayed;
    showGameCounters();
    EnableButtons(true);
    showMissesLeft();
    StartGuard.wordDrawn();
    // Off the start button, so that Enter after a typed letter gives nothing up.
    setFocus();
}

void TfMain::closeWord()
{
    m_wordOpen = false;
    showMissesLeft();
    updateStartCaption();
    bWordList->setEnabled(true);
    bHint->setEnabled(false);
    bReset->setEnabled(true);
}

void TfMain::giveUp()
{
    EnableButtons(false);
    lWord->setText(Round.WholeWord());
    closeWord();
}

void TfMain::SpeedBtnClick(TButton3D *button)
{
    if (!m_wordOpen)
        return;
    const int revealed = Round.reveal(button->text());
    markUsedLetter(button, revealed);
    if (revealed > 0) {
        setScore(boundedSum(score(), qint64(revealed) * RightPoints));
        lWord->setText(Round.DisplayWord());
    } else {
        setScore(boundedSum(score(), -qint64(WrongPoints)));
        if (!IncHangMan()) {
            EnableButtons(false);
            lWord->setText(Round.WholeWord());
            lMissesLeft->clear();
            ShowMsgBox(CapLost, MsgLost, MsgLostNotice, false);
            closeWord();
            bStart->setFocus();
        }
        showMissesLeft();
    }
    if (m_wordOpen && Round.isSolved()) {
        EnableButtons(false);
        ++WordsWon;
        showGameCounters();
        ShowMsgBox(CapWon, MsgWon, MsgWonNotice, false);
        closeWord();
        bStart->setFocus();
    }
    button->setEnabled(false);
    showScore();
}

void TfMain::bHintClick()
{
    if (!m_wordOpen)
        return;
    const std::optional<int> position = Round.randomHiddenPosition(m_random);
    if (!position)
        return;
    const QString caption = Round.buttonCaptionAt(*position);
    for (TButton3D *b : allLetterButtons()) {
        if (b->text() == caption)
            SpeedBtnClick(b);
    }
    setScore(boundedSum(score(), -kHintCost));
    showScore();
    IncHangMan();
    showMissesLeft();
}

void TfMain::bResetClick()
{
    if (ShowMsgBox(CapNewGame, MsgNewGame, MsgYesNo, true) == ChoiceYesOk) {
        if (checkHighScore)
            checkHighScore(GradeOfDifficulty, GameResult{score(), WordsWon, WordsPlayed});
        setScore(0);
        showScore();
        WordsPlayed = 0;
        WordsWon = 0;
        showGameCounters();
    }
    repaint();
}

// ---- Gallows pictures

int TfMain::stage() const
{
    return tagOf(FEJpeg1);
}

void TfMain::showStage(int n)
{
    if (const std::optional<QImage> picture = m_pictures.picture(n))
        FEJpeg1->setPicture(*picture);
}

void TfMain::ResetHangman()
{
    setTag(FEJpeg1, 0);
    showStage(0);
    EnableButtons(false);
}

bool TfMain::IncHangMan()
{
    const StageAdvance step = advanceStage(stage(), [this](int n) { return m_pictures.exists(n); });
    setTag(FEJpeg1, step.shown);
    showStage(step.shown);
    setTag(FEJpeg1, step.stage);
    return !step.complete;
}

void TfMain::showMissesLeft()
{
    if (!m_wordOpen) {
        lMissesLeft->clear();
        return;
    }
    const int left = m_pictures.missesLeft(stage());
    lMissesLeft->setText(
        left == 1 ? MsgOneMissLeft
                  : QString(MsgMissesLeft).replace(QStringLiteral("%1"), QString::number(left)));
}

void TfMain::markUsedLetter(TButton3D *button, int revealed)
{
    const LetterUse use = m_used.record(button->text(), revealed);
    button->setMark(use == LetterUse::Hit ? TButton3D::Mark::Hit : TButton3D::Mark::Missed);
}

bool TfMain::UpdateHangMan()
{
    m_pictures.setPattern(GraphicPattern);
    // Another set allows another number of wrong letters.
    showMissesLeft();
    if (!m_pictures.exists(stage()))
        return false;
    showStage(stage());
    return true;
}

// ---- Language and skin

void TfMain::LoadMsgText()
{
    const ProfileFile file = ProfileFile::readOnce(LanguageFile);
    auto text = [&](const char16_t *section, const QString &key) {
        return file.readString(QString::fromUtf16(section), key, key);
    };
    MsgNewGame = text(lng::Messages, QStringLiteral("Do you really want to start a new Game?"));
    MsgQuit = text(lng::Messages, QStringLiteral("Do you really want to quit Vorpex?"));
    MsgLost = text(lng::Messages, QStringLiteral("You lost!"));
    MsgWon = text(lng::Messages, QStringLiteral("You won!!!"));
    MsgEnterName = text(lng::Messages, QStringLiteral("Please enter your name"));
    MsgEmptyList = text(lng::Messages, QStringLiteral("The word list holds no words."));
    MsgNoWordFits = text(lng::Messages,
                         QStringLiteral("No word of the word list fits the word length limits."));
    MsgQuitUnsaved = text(lng::Messages, QStringLiteral("Quit without saving the settings?"));
    MsgNoPictures = text(lng::Messages, QStringLiteral("The picture set has no pictures."));
    CapNewGame = text(lng::MsgCaption, QStringLiteral("New Game"));
    CapQuit = text(lng::MsgCaption, QStringLiteral("Quit Vorpex"));
    CapLost = text(lng::MsgCaption, QStringLiteral("You lost!"));
    CapWon = text(lng::MsgCaption, QStringLiteral("You won!!!"));
    CapTop10 = text(lng::MsgCaption, QStringLiteral("You entered the TOP 10"));
    TextNextWord = text(lng::Buttons, QStringLiteral("Next Word"));
    TextGiveUp = text(lng::Buttons, QStringLiteral("Give Up"));
    MsgMissesLeft = text(lng::Messages, QStringLiteral("%1 misses left"));
    MsgOneMissLeft = text(lng::Messages, QStringLiteral("1 miss left"));
    updateStartCaption();
    showMissesLeft();
    // A translation of the window gives the caption the language file's title; the title of
    // the list in play stays.
    if (m_wordListMade)
        showWordListTitle();
    usePlatformLanguage(LanguageFile);
    describeForScreenReaders();
}

void TfMain::LoadSkin()
{
    const SkinSection skin(SkinFile, objectName());
    LoadSkinOutlineAndBackground(skin, PlasmaForm);
    for (QObject *c : components()) {
        if (auto *button = qobject_cast<TButton3D *>(c)) {
            const QString group = skinGroupForTag(tagOf(button));
            if (!group.isEmpty())
                LoadButtonPictures(skin, button, group);
            if (group == u"Letter Buttons")
                LoadUsedLetterPictures(skin, button);
        }
        if (auto *panel = qobject_cast<TPanel3D *>(c))
            LoadPanelPicture(skin, panel, QStringLiteral("Labels"));
    }
}

// ---- Events

void TfMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_placed) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        m_placed = true;
    }
    guarded([this] { FormShow(); });
}

void TfMain::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    if (!isWordListLoading())
        guarded([&] { mayClose = FormCloseQuery(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void TfMain::orderTabs()
{
    QList<QWidget *> chain;
    for (QObject *c : components()) {
        auto *w = qobject_cast<QWidget *>(c);
        if (w && w != this && w->window() == this && (w->focusPolicy() & Qt::TabFocus))
            chain.append(w);
    }
    setTabOrderByPlace(chain);
}

QList<TButton3D *> TfMain::allLetterButtons() const
{
    return LetterButtons + ExtraButtons;
}

TButton3D *TfMain::letterButtonFor(char32_t typed) const
{
    const QString caption = buttonCaptionFor(typed, m_extra);
    if (caption.isEmpty())
        return nullptr;
    for (TButton3D *b : allLetterButtons()) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

void TfMain::keyPressEvent(QKeyEvent *event)
{
    // A typed letter, with or without Alt, guesses as a click on its button does; Ctrl and
    // Meta combinations are left to the system.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    std::u32string typed = toCodePoints(event->text());
    if (typed.empty() || typed.front() < 0x20) {
        const int key = event->key();
        if ((key >= Qt::Key_A && key <= Qt::Key_Z) ||
            (key >= 0xC0 && key <= 0xFF && key != 0xD7 && key != 0xF7))
            typed = std::u32string(1, char32_t(key));
        else
            typed.clear();
    }
    if (typed.size() == 1 && m_wordOpen) {
        if (TButton3D *b = letterButtonFor(typed.front()); b && b->isEnabled() && b->isVisible()) {
            b->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace vorpex
