// The main window's controls: made in the order the window holds them, placed as designed or
// as the skin says, and named to the skin's picture groups. The rest of the window lives in
// main_window.cpp.
#include "game/main_window.h"

#include "controls/builtin_masks.h"
#include "controls/button3d.h"
#include "controls/fe_jpeg.h"
#include "controls/paint_box.h"
#include "controls/panel.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/word_label.h"
#include "game/result_banner.h"
#include "game/score_move_label.h"
#include "game/word_list_dialog.h"
#include "localisation/skin.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/tag.h"
#include "platform/text.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace vorpex {

namespace {
constexpr QSize kBigButton{141, 47};
constexpr QSize kSmallButton{96, 38};
constexpr QRect kMissesLeftPlace{362, 143, 133, 13};
constexpr int kTagLabelScore = 109;
constexpr int kTagLabelGame = 110;

// The command buttons in the order the window makes them. Their tags pick the skin's picture
// groups: 101 to 105 the big buttons, 106 to 108 the small ones.
struct CommandButton
{
    const char16_t *name;
    const char16_t *caption;
    int tag;
    QRect place;
    TButton3D *TfMain::*member;
    void (TfMain::*click)();
};
// clang-format off
const CommandButton kCommandButtons[] = {
    {u"bExit", u"Beenden", 105, {{16, 349}, kBigButton}, &TfMain::bExit, &TfMain::bExitClick},
    {u"bAbout", u"About", 104, {{16, 301}, kBigButton}, &TfMain::bAbout, &TfMain::bAboutClick},
    {u"bWordList", u"Öffnen", 103, {{16, 253}, kBigButton},
     &TfMain::bWordList, &TfMain::bWordListClick},
    {u"bHint", u"Tip", 102, {{16, 205}, kBigButton}, &TfMain::bHint, &TfMain::bHintClick},
    {u"bStart", u"Neues Wort", 101, {{16, 157}, kBigButton},
     &TfMain::bStart, &TfMain::bStartClick},
    {u"bReset", u"Neues Spiel", 106, {{216, 104}, kSmallButton},
     &TfMain::bReset, &TfMain::bResetClick},
    {u"bOptions", u"Optionen", 108, {{408, 104}, kSmallButton},
     &TfMain::bOptions, &TfMain::bOptionsClick},
    {u"bHighscore", u"HighScore", 107, {{312, 104}, kSmallButton},
     &TfMain::bHighscore, &TfMain::bHighscoreClick},
};
// clang-format on

QString skinGroupForTag(int tag)
{
    if (tag >= 1 && tag <= 40)
        return QStringLiteral("Letter Buttons");
    if (tag >= 101 && tag <= 105)
        return QStringLiteral("Big Buttons");
    if (tag >= 106 && tag <= 108)
        return QStringLiteral("Small Buttons");
    return QString();
}

} // namespace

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
    for (const CommandButton &c : kCommandButtons) {
        auto *b = addComponent(new TButton3D(QString::fromUtf16(c.caption), this),
                               QString::fromUtf16(c.name));
        b->setFont(bold);
        b->setGeometry(c.place);
        setTag(b, c.tag);
        this->*c.member = b;
        connectClick(b, c.click);
    }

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
    // Not the design's: no skin or language file addresses them.
    lResult = new ResultBanner(this);
    lScoreMove = new ScoreMoveLabel(this);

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

TButton3D *TfMain::makeLetterButton(const QString &caption, int tag, QPoint at)
{
    auto *b = addComponent(new TButton3D(caption, this));
    b->setGeometry(at.x(), at.y(), kLetterButtonSize, kLetterButtonSize);
    setTag(b, tag);
    // A click leaves the focus where it was, so the keyboard keeps guessing.
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, [this, b] {
        if (answersClicks())
            guarded([&] { SpeedBtnClick(b); });
    });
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

} // namespace vorpex
