/*
 * Builds and runs the options dialog: it fills its controls from the options in force, applies a
 * chosen language or skin at once, and gathers the remaining choices when the close button is
 * clicked. The constructor makes the controls first, then sizes the labels and connects the
 * handlers. setInForce has to hand over the options, language and skin before a showing, because
 * FormShow reads them from m_inForce. LoadLanguages then translates the dialog, and the stored
 * choices are selected after it. Results leave through signals, while the picture set and skin
 * groups do their own storing when bCloseClick asks them. Two pages share one area, and showPage
 * swaps their groups.
 */
#include "dialogs/options_dialog.h"

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/fitted_text.h"
#include "controls/label.h"
#include "controls/list_colours.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/plasma_region.h"
#include "controls/window_move.h"
#include "core/grade_table.h"
#include "core/high_score_list.h"
#include "core/play_options.h"
#include "core/settings.h"
#include "core/window_size.h"
#include "dialogs/options_picture_sets.h"
#include "dialogs/options_skins.h"
#include "localisation/skin.h"
#include "localisation/translation.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"
#include "platform/tag.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>
#include <tuple>
#include <utility>

namespace vorpex {

namespace {
constexpr QSize kSmallButton{96, 38};
constexpr QSize kBigButton{141, 47};
// The word-list options right of the close button: two rows that fill its height.
constexpr int kListOptionsLeft = 302;
constexpr int kListOptionLabelWidth = 128;
// Two rows of 23 from top 393 end at 439, exactly where the close button ends (392 + 47). A change
// to the button's place or height needs new row numbers here and in createListOptions.
constexpr int kListOptionHeight = 23;
// The page button, right of the picture sets' title, over the preview's right edge.
constexpr QRect kPageButton{283, 58, 150, 26};
// buttonGroup passes this tag to dialogButtonGroup to find the skin's button group; the close
// button carries tag 1 instead.
constexpr int kSmallButtonTag = 2;
constexpr int kLanguageItemHeight = 16;
constexpr int kLanguageListRows = 12;
constexpr int kPointBoxLength = 3;

// Qt appends this suffix when the player types a file name without one, in the import and the
// export dialog alike.
const QString kExchangeSuffix = QStringLiteral("hgf");

// A word-length box reads what was typed, however it is left: an emptied box or a number
// outside its range is not silently taken back to the value before.
class WordLengthBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;
    // Qt calls this when editing ends on a text it does not accept. The text is replaced by the
    // number spinBoxTextValue makes of it and then checked again, so the value comes from what was
    // typed and not from the last valid entry.
    void fixup(QString &input) const override { input = QString::number(spinBoxTextValue(input)); }
};

// The parent widget owns the label, and the form registers it under its name. The text given here
// is the designed one, which stands until a translation replaces it.
QLabel *makeLabel(TForm &form, QWidget *parent, const char16_t *name, const char16_t *text,
                  QRect geometry, bool bold)
{
    auto *l = form.addComponent(new QLabel(parent), QString::fromUtf16(name));
    // A caption from a language file is shown as written, never as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(QString::fromUtf16(text));
    l->setFont(designFont(11, bold));
    l->setGeometry(geometry);
    // The designed width: a label grows with a longer text, never shrinks below it.
    l->setMinimumWidth(geometry.width());
    return l;
}
} // namespace

// createControls has to run first, as widenLabels and connectHandlers dereference the pointers it
// sets. Handlers are connected after the controls have their starting values, so those values
// trigger nothing.
TfOptions::TfOptions(QWidget *parent) : SkinnedDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("fOptions"));
    setWindowTitle(QStringLiteral("fOptions"));
    setFont(designFont(11));
    setFixedSize(kSize);
    createControls();
    widenLabels();
    connectHandlers();
    FormCreate();
}

TfOptions::~TfOptions()
{
    FormDestroy();
}

// Siblings made later lie above earlier ones, so the order of the calls is also the stacking
// order. createPlayAndDisplayPage comes after the grade and word-length groups because it copies
// the geometry of their panels.
void TfOptions::createControls()
{
    // Back to front.
    PlasmaForm = addComponent(new TPlasmaForm(this), QStringLiteral("PlasmaForm"));
    // The background does not move the window itself; dragging goes through PaintBox1 and
    // PaintBox1MouseDown.
    PlasmaForm->setMoveable(false);
    lCaption =
        makeLabel(*this, this, u"lCaption", u"Einstellungen - FREE Vorpex", {16, 2, 198, 13}, true);
    // Made after lCaption so that it lies over the caption and receives the mouse presses there.
    // Its height also tells colourLists how much of the background counts as the caption strip.
    PaintBox1 = addComponent(new TPaintBox(this), QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(2, 0, 447, 17);

    lLanguage = makeLabel(*this, this, u"lLanguage", u"Sprache wählen:", {8, 36, 96, 13}, true);
    cbLanguage = addComponent(new OwnerDrawComboBox(this), QStringLiteral("cbLanguage"));
    cbLanguage->setGeometry(113, 32, 320, 22);
    cbLanguage->setItemHeight(kLanguageItemHeight);
    cbLanguage->setMaxVisibleItems(kLanguageListRows);
    // Its entries come from the language files themselves and are not translated.
    setTag(cbLanguage, -1);
    cbLanguage->setDrawItem([this](QPainter &painter, int index, const QRect &rect, bool focused) {
        cbLanguageDrawItem(painter, index, rect, focused);
    });
    // Uses the same texts and rectangle as the drawing, so the tool tip judges exactly the columns
    // that were shortened on that row.
    cbLanguage->setItemToolTip([this](int index, const QRect &rect) {
        return elidedTextsToolTip(languageLineTexts(index, rect));
    });

    // The group makes its controls on this dialog, and the pointers below are shortcuts to them.
    // Both this group and the skin group have to exist before connectHandlers, setMessageBoxes or
    // setInForce uses them.
    m_pictureSets = std::make_unique<PictureSetGroup>(*this, *this);
    lGraphic = m_pictureSets->lGraphic;
    clbgraphics = m_pictureSets->clbgraphics;
    jpegPreview = m_pictureSets->jpegPreview;
    bImport = m_pictureSets->bImport;
    bExport = m_pictureSets->bExport;
    bDelete = m_pictureSets->bDelete;
    createGradeGroup();
    createWordLengthGroup();
    m_skins = std::make_unique<SkinGroup>(*this, *this);
    pSkins = m_skins->pSkins;
    clbSkins = m_skins->clbSkins;
    bImportSkin = m_skins->bImportSkin;
    bDeleteSkin = m_skins->bDeleteSkin;
    createAccentsOption();

    bClose =
        addComponent(new TButton3D(QStringLiteral("Schließen"), this), QStringLiteral("bClose"));
    bClose->setFont(designFont(11, true));
    bClose->setGeometry({{155, 392}, kBigButton});
    setTag(bClose, 1);
    // As the default button it answers Enter, which therefore closes the dialog and takes the
    // choices.
    bClose->setDefault(true);
    createListOptions();
    createPlayAndDisplayPage();
}

// A file dialog costs more to make than the rest of the dialog.
QFileDialog *TfOptions::ImportDialog()
{
    // The dialog is made at the first call, and later calls return the same object. It is a child
    // of this form, so callers must not delete it.
    if (m_importDialog)
        return m_importDialog;
    QFileDialog *dialog = addComponent(new QFileDialog(this), QStringLiteral("ImportDialog"));
    dialog->setWindowTitle(QStringLiteral("Import ..."));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Import needs a file that is already there, so the player can pick a single existing one. The
    // export dialog leaves Qt's default mode, which also accepts a new name.
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(texts().graphicsFilter());
    dialog->setDefaultSuffix(kExchangeSuffix);
    m_importDialog = dialog;
    return dialog;
}

QFileDialog *TfOptions::ExportDialog()
{
    // Kept after the first call just as in ImportDialog, but as a separate object, so the settings
    // for opening and saving never mix.
    if (m_exportDialog)
        return m_exportDialog;
    QFileDialog *dialog = addComponent(new QFileDialog(this), QStringLiteral("ExportDialog"));
    dialog->setWindowTitle(QStringLiteral("Export ..."));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(texts().graphicsFilter());
    dialog->setDefaultSuffix(kExchangeSuffix);
    m_exportDialog = dialog;
    return dialog;
}

void TfOptions::createGradeGroup()
{
    pGradeOfDifficulty = addComponent(new TPanel3D(this), QStringLiteral("pGradeOfDifficulty"));
    pGradeOfDifficulty->setGeometry(16, 184, 200, 99);
    QWidget *panel = pGradeOfDifficulty;
    cbGradeOfDifficulty = addComponent(new QComboBox(panel), QStringLiteral("cbGradeOfDifficulty"));
    cbGradeOfDifficulty->setGeometry(27, 17, 145, 21);
    cbGradeOfDifficulty->addItems(designedGradeNames());

    // Makes one line of the group, a label and its box, and returns both so that std::tie can set
    // the two members together.
    auto points = [&](const char16_t *labelName, const char16_t *text, QRect labelAt,
                      const char16_t *boxName, QRect boxAt) {
        QLabel *l = makeLabel(*this, panel, labelName, text, labelAt, false);
        // Right alignment puts the end of each text next to its box: 10 + 143 and 14 + 139 both
        // give 153, seven pixels left of the boxes at 160.
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto *e =
            addComponent(new QLineEdit(QStringLiteral("10"), panel), QString::fromUtf16(boxName));
        e->setGeometry(boxAt);
        e->setMaxLength(kPointBoxLength);
        // Setting the role without a colour group covers the disabled state too, so the points
        // stay black and readable when cbGradeOfDifficultyChange locks the boxes.
        QPalette black = e->palette();
        black.setColor(QPalette::Text, Qt::black);
        e->setPalette(black);
        return std::pair{l, e};
    };
    std::tie(lPointRight, ePointRight) =
        points(u"lPointRight", u"Points for Right Letter:", {10, 49, 143, 13}, u"ePointRight",
               {160, 46, 25, 21});
    std::tie(lPointWrong, ePointWrong) =
        points(u"lPointWrong", u"Points for wrong Letter:", {14, 72, 139, 13}, u"ePointWrong",
               {160, 70, 25, 21});
}

void TfOptions::createWordLengthGroup()
{
    pWordLength = addComponent(new TPanel3D(this), QStringLiteral("pWordLength"));
    pWordLength->setGeometry(232, 184, 200, 99);
    QWidget *panel = pWordLength;
    // The check box carries no text of its own. The label beside it is a separate widget, and a
    // click on it is passed on by lEnabledClick.
    chbEnabled = addComponent(new QCheckBox(panel), QStringLiteral("chbEnabled"));
    chbEnabled->setGeometry(17, 15, 13, 13);
    lEnabled = addComponent(new TLabel(panel), QStringLiteral("lEnabled"));
    lEnabled->setTextFormat(Qt::PlainText);
    lEnabled->setText(QStringLiteral("Set length of choosen words"));
    lEnabled->setFont(designFont(11));
    lEnabled->setGeometry(35, 15, 135, 13);
    lEnabled->setMinimumWidth(lEnabled->width());

    auto limit = [&](const char16_t *labelName, const char16_t *text, QRect labelAt,
                     const char16_t *boxName, QRect boxAt) {
        QLabel *l = makeLabel(*this, panel, labelName, text, labelAt, false);
        auto *s = addComponent(new WordLengthBox(panel), QString::fromUtf16(boxName));
        s->setGeometry(boxAt);
        // The range is set before the value, because a spin box forces a value into the range it
        // has at that moment.
        s->setRange(kMinWordLengthLimit, kMaxWordLengthLimit);
        s->setValue(1);
        // Matches the check box, which starts unticked; chbEnabledClick switches both boxes from
        // then on.
        s->setEnabled(false);
        return std::pair{l, s};
    };
    std::tie(lMin, seMin) =
        limit(u"lMin", u"Minimum length", {8, 36, 73, 13}, u"seMin", {24, 52, 41, 22});
    std::tie(lMax, seMax) =
        limit(u"lMax", u"Maximum length", {88, 36, 76, 13}, u"seMax", {104, 52, 41, 22});
}

// Beside the close button, where every shipped skin leaves room.
void TfOptions::createAccentsOption()
{
    chbAccentsAsPlain = addComponent(new QCheckBox(this), QStringLiteral("chbAccentsAsPlain"));
    // Centred on its label: the box runs from 409 for 13 pixels and the label from 393 for 45, so
    // both have their middle at 415.5. The label ends at 150, five pixels before the close button.
    chbAccentsAsPlain->setGeometry(24, 409, 13, 13);
    lAccentsAsPlain = addComponent(new TLabel(this), QStringLiteral("lAccentsAsPlain"));
    lAccentsAsPlain->setTextFormat(Qt::PlainText);
    lAccentsAsPlain->setText(QStringLiteral("Accented letters count as plain letters"));
    lAccentsAsPlain->setFont(designFont(11));
    lAccentsAsPlain->setWordWrap(true);
    lAccentsAsPlain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lAccentsAsPlain->setGeometry(42, 393, 108, 45);
}

// Right of the close button, the other room every shipped skin leaves; after the designed
// controls, so that their order stays as skins and language files know it.
void TfOptions::createListOptions()
{
    // Makes one row from its top edge. For the first row at 393 the box sits at 393 + (23 - 13) /
    // 2 = 398, and the label starts 18 pixels right of the box's left edge, which leaves a gap of
    // five.
    auto option = [&](const char16_t *boxName, const char16_t *labelName, const char16_t *text,
                      int top) {
        auto *box = addComponent(new QCheckBox(this), QString::fromUtf16(boxName));
        box->setGeometry(kListOptionsLeft, top + (kListOptionHeight - 13) / 2, 13, 13);
        auto *label = addComponent(new TLabel(this), QString::fromUtf16(labelName));
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf16(text));
        label->setFont(designFont(11));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(kListOptionsLeft + 18, top, kListOptionLabelWidth, kListOptionHeight);
        return std::pair{box, label};
    };
    std::tie(chbEverydayWords, lEverydayWords) =
        option(u"chbEverydayWords", u"lEverydayWords", u"Everyday words only", 393);
    std::tie(chbReopenWordlist, lReopenWordlist) = option(
        u"chbReopenWordlist", u"lReopenWordlist", u"Reopen my last list", 393 + kListOptionHeight);
}

// Its controls are made once with the dialog and merely hidden. FormShow and bCloseClick can
// therefore read and set them whichever page is showing.
void TfOptions::createPlayAndDisplayPage()
{
    const auto pageButton = [&](const char16_t *name, const char16_t *text) {
        auto *b =
            addComponent(new TButton3D(QString::fromUtf16(text), this), QString::fromUtf16(name));
        b->setFont(designFont(11, true));
        b->setGeometry(kPageButton);
        setTag(b, kSmallButtonTag);
        return b;
    };
    // Both page buttons have the same rectangle. This works because showPage leaves just one of
    // them visible.
    bMore = pageButton(u"bMore", u"More options ...");
    bBack = pageButton(u"bBack", u"Back");

    // Each group in the place and the look of a designed group it stands in for.
    const auto group = [&](const char16_t *panelName, QRect at, const char16_t *boxName,
                           const char16_t *labelName, const char16_t *text) {
        auto *panel = addComponent(new TPanel3D(this), QString::fromUtf16(panelName));
        panel->setGeometry(at);
        auto *box = addComponent(new QCheckBox(panel), QString::fromUtf16(boxName));
        box->setGeometry(17, 15, 13, 13);
        auto *label = addComponent(new TLabel(panel), QString::fromUtf16(labelName));
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromUtf16(text));
        label->setFont(designFont(11));
        label->setGeometry(35, 15, 135, 13);
        // The designed width is the floor for fitLabelWidth, as in makeLabel.
        label->setMinimumWidth(label->width());
        return std::tuple{panel, box, label};
    };
    std::tie(pSound, chbSound, lSound) =
        group(u"pSound", pGradeOfDifficulty->geometry(), u"chbSound", u"lSound", u"Play sounds");
    std::tie(pDisplay, chbAnimations, lAnimations) = group(
        u"pDisplay", pWordLength->geometry(), u"chbAnimations", u"lAnimations", u"Animations");
    lWindowSize = addComponent(new QLabel(pDisplay), QStringLiteral("lWindowSize"));
    lWindowSize->setTextFormat(Qt::PlainText);
    lWindowSize->setText(QStringLiteral("Window size:"));
    lWindowSize->setFont(designFont(11));
    lWindowSize->setGeometry(17, 42, 135, 13);
    lWindowSize->setMinimumWidth(lWindowSize->width());
    cbWindowSize = addComponent(new QComboBox(pDisplay), QStringLiteral("cbWindowSize"));
    cbWindowSize->setFont(designFont(11));
    cbWindowSize->setGeometry(17, 60, 145, 21);
    cbWindowSize->addItems(windowSizeNames({}));
    // Ties the label to the list, which gives the list its name for screen readers.
    lWindowSize->setBuddy(cbWindowSize);
    // Has to come last, since showPage touches the panels and both page buttons made above.
    showPage(Page::WordOptions);
}

// Swaps the two groups and the page button and leaves the language, picture set and skin controls
// alone. Nothing is stored or reset, so choices made on one page survive a visit to the other.
void TfOptions::showPage(Page page)
{
    m_page = page;
    const bool second = page == Page::PlayAndDisplay;
    // Where a skin lays the designed groups, their stand-ins lie too.
    pSound->setGeometry(pGradeOfDifficulty->geometry());
    pDisplay->setGeometry(pWordLength->geometry());
    pGradeOfDifficulty->setVisible(!second);
    pWordLength->setVisible(!second);
    bMore->setVisible(!second);
    pSound->setVisible(second);
    pDisplay->setVisible(second);
    bBack->setVisible(second);
}

void TfOptions::connectHandlers()
{
    connect(PaintBox1, &TPaintBox::mouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
                guarded([&] { PaintBox1MouseDown(b, m, p); });
            });
    // Only the player's choices count as changes, not the selections a showing makes.
    connect(cbLanguage, &QComboBox::activated, this,
            [this] { guarded([this] { cbLanguageChange(); }); });
    connect(cbGradeOfDifficulty, &QComboBox::activated, this,
            [this] { guarded([this] { cbGradeOfDifficultyChange(); }); });
    // Unlike activated, toggled also fires when the code changes the tick. That does no harm,
    // because chbEnabledClick merely copies the state to the two boxes.
    connect(chbEnabled, &QCheckBox::toggled, this,
            [this] { guarded([this] { chbEnabledClick(); }); });
    connect(lEnabled, &TLabel::clicked, this, [this] { guarded([this] { lEnabledClick(); }); });
    connect(lAccentsAsPlain, &TLabel::clicked, this,
            [this] { guarded([this] { lAccentsAsPlainClick(); }); });
    // These labels need no handler of their own: toggling the box is all a click does, and the
    // state is read when the dialog closes.
    connect(lEverydayWords, &TLabel::clicked, chbEverydayWords, &QCheckBox::toggle);
    connect(lReopenWordlist, &TLabel::clicked, chbReopenWordlist, &QCheckBox::toggle);
    connect(lSound, &TLabel::clicked, chbSound, &QCheckBox::toggle);
    connect(lAnimations, &TLabel::clicked, chbAnimations, &QCheckBox::toggle);
    // The keyboard stays on the page it opened: its first choice, or the way there again.
    connect(bMore, &QPushButton::clicked, this, [this] {
        showPage(Page::PlayAndDisplay);
        chbSound->setFocus();
    });
    connect(bBack, &QPushButton::clicked, this, [this] {
        showPage(Page::WordOptions);
        bMore->setFocus();
    });
    connect(bClose, &QPushButton::clicked, this, [this] { guarded([this] { bCloseClick(); }); });
    connect(m_skins.get(), &SkinGroup::skinTicked, this, &TfOptions::takeSkin);
    // On a screen of another scale the check marks and the lists' part of the background
    // follow the dialog's other pictures.
    connect(PlasmaForm, &TPlasmaForm::picturesRescaled, this, [this](qreal devicePixelRatio) {
        // The marks belong to this dialog, so it reloads them here and hands them to both lists
        // again through restyleLists.
        m_marks.checked = reloadPicture(m_marks.checked, {}, devicePixelRatio);
        m_marks.notChecked = reloadPicture(m_marks.notChecked, {}, devicePixelRatio);
        restyleLists();
    });
}

// Reads from the language file in force at the time of the call, so the texts fit the language
// last taken by setInForce or cbLanguageChange.
OptionsTexts TfOptions::texts() const
{
    return OptionsTexts::read(ProfileFile::readOnce(m_inForce.languageFile));
}

void TfOptions::setMessageBoxes(MessageBoxes *boxes)
{
    m_pictureSets->setMessageBoxes(boxes);
    m_skins->setMessageBoxes(boxes);
}

// The two groups are told their files separately from m_inForce. Code that changes the language
// later has to update all three, as cbLanguageChange does.
void TfOptions::setInForce(const OptionsInForce &inForce)
{
    m_inForce = inForce;
    setSkinInForce(inForce.skinFile);
    m_pictureSets->setLanguageFile(inForce.languageFile);
    m_pictureSets->setSettingsFile(inForce.settingsFile);
    m_skins->setLanguageFile(inForce.languageFile);
}

void TfOptions::FormCreate()
{
    m_marks = {};
}

void TfOptions::FormDestroy()
{
    m_marks = {};
}

// Has to run whenever the background picture or the marks change, which is after a skin is loaded
// and after the pictures are rescaled.
void TfOptions::restyleLists()
{
    m_pictureSets->restyle(PlasmaForm->picture(), m_marks);
    m_skins->restyle(m_marks);
}

QString TfOptions::buttonGroup(const TButton3D &button) const
{
    return dialogButtonGroup(tagOf(&button));
}

QString TfOptions::panelGroup(const TPanel3D &panel) const
{
    return tagOf(&panel) == 1 ? QStringLiteral("BigPanel") : QStringLiteral("Panel");
}

// The skin may be null. The marks then stay as they are, and the colours, lists and page buttons
// are still brought up to date with the pictures the controls hold.
void TfOptions::skinLoaded(const SkinSection *skin)
{
    if (skin) {
        const QString checked = QStringLiteral("Bitmap.Checked");
        const QString notChecked = QStringLiteral("Bitmap.NotChecked");
        // The entry is checked first, so a skin without this picture leaves the present mark in
        // place instead of replacing it with an empty one.
        if (skin->hasFile(checked))
            m_marks.checked = skin->picture(checked);
        if (skin->hasFile(notChecked))
            m_marks.notChecked = skin->picture(notChecked);
    }
    colourLists();
    restyleLists();
    // The page buttons are smaller than the skin's small buttons: their picture stretches.
    bMore->setGeometry(kPageButton);
    bBack->setGeometry(kPageButton);
}

void TfOptions::colourLists()
{
    // One accent colour, taken from the strip behind the caption, serves the language list and the
    // lists on the panels.
    const QColor accent = captionStripColour(PlasmaForm->picture(), PaintBox1->height());
    cbLanguage->setListColours(
        listColoursOver(PlasmaForm->picture(), cbLanguage->geometry(), accent));
    // The panel stretches its picture over its whole area.
    const QImage &panel = pGradeOfDifficulty->Picture();
    // Finds the part of the panel's picture that lies under the list. With a panel of 200 by 99
    // and a picture of 400 by 198, the list at 27, 17 sized 145 by 21 becomes 54, 34 sized 290 by
    // 42. Multiplying before dividing keeps the whole-number result close. Without a picture, or
    // with an empty panel, the rectangle stays unscaled and nothing is divided by zero.
    QRect under = cbGradeOfDifficulty->geometry();
    if (!panel.isNull() && !pGradeOfDifficulty->size().isEmpty())
        under = QRect(under.left() * panel.width() / pGradeOfDifficulty->width(),
                      under.top() * panel.height() / pGradeOfDifficulty->height(),
                      under.width() * panel.width() / pGradeOfDifficulty->width(),
                      under.height() * panel.height() / pGradeOfDifficulty->height());
    const QPalette grades =
        listPalette(cbGradeOfDifficulty->palette(), listColoursOver(panel, under, accent));
    cbGradeOfDifficulty->setPalette(grades);
    // The drop-down view is a widget of its own and gets the palette separately, so the open list
    // matches the closed one.
    cbGradeOfDifficulty->view()->setPalette(grades);
    // The size list lies on a group of the same look.
    cbWindowSize->setPalette(grades);
    cbWindowSize->view()->setPalette(grades);
}

// LoadLanguages must run before the selections below, because translating empties and refills the
// grade and size lists.
void TfOptions::FormShow()
{
    // A skin that failed was reported; the dialog still fills its controls and stays usable.
    m_pictureSets->loadBuiltInPreview();
    m_pictureSets->LoadGraphicList(m_inForce.settings.DefaultGraphic);
    LoadLanguages();
    m_skins->LoadSkinList();

    const Settings &options = m_inForce.settings;
    cbGradeOfDifficulty->setCurrentIndex(options.GradeOfDifficulty);
    // Selecting by code does not emit activated, so the points and their locks have to be brought
    // up to date by hand.
    cbGradeOfDifficultyChange();
    chbEnabled->setChecked(options.SetWordLength);
    // Called directly because setChecked emits nothing when the tick already has that state.
    chbEnabledClick();
    seMin->setValue(spinBoxValue(options.iMinWordLen));
    seMax->setValue(spinBoxValue(options.iMaxWordLen));
    chbAccentsAsPlain->setChecked(options.AccentsAsPlain);
    chbEverydayWords->setChecked(options.EverydayWords);
    chbReopenWordlist->setChecked(options.ReopenWordlist);
    chbSound->setChecked(options.Sound);
    chbAnimations->setChecked(options.Animations);
    cbWindowSize->setCurrentIndex(windowSizeChoicePosition(options.WindowSize));
    showPage(Page::WordOptions);
    // Nothing is highlighted before the player picks it; Enter closes.
    bClose->setFocus();
}

void TfOptions::translateDialog(const QString &languageFile)
{
    // Remembered as a position, since the names change with the language and clearing the list
    // loses the selection.
    const int grade = cbGradeOfDifficulty->currentIndex();
    TranslateForm(this, languageFile);
    // A language file that names fewer than four grades would leave grades unchoosable.
    QStringList names;
    for (int i = 0; i < cbGradeOfDifficulty->count(); ++i)
        names.append(cbGradeOfDifficulty->itemText(i));
    cbGradeOfDifficulty->clear();
    cbGradeOfDifficulty->addItems(completeGradeNames(names));
    // Translating replaces the entries; the chosen grade stays chosen.
    cbGradeOfDifficulty->setCurrentIndex(grade);
    // The size list goes through the same steps as the grades: remember the position, collect the
    // translated names, refill, select again.
    const int size = cbWindowSize->currentIndex();
    QStringList sizes;
    for (int i = 0; i < cbWindowSize->count(); ++i)
        sizes.append(cbWindowSize->itemText(i));
    cbWindowSize->clear();
    cbWindowSize->addItems(windowSizeNames(sizes));
    cbWindowSize->setCurrentIndex(size);
    // Comes after the translation because the widths depend on the new texts.
    widenLabels();
    describeForScreenReaders();
}

// The labels that wrap are left out, as they break their text within a fixed area. The casts are
// needed because the braces must hold a single pointer type.
void TfOptions::widenLabels()
{
    // Left-aligned labels grow with their text, as the right-aligned point labels cannot.
    for (QLabel *l : {lCaption, lLanguage, lGraphic, static_cast<QLabel *>(lEnabled), lMin, lMax,
                      static_cast<QLabel *>(lSound), static_cast<QLabel *>(lAnimations),
                      lWindowSize})
        fitLabelWidth(l);
}

// Reads the language files anew each time, so files added or removed since the last call are
// noticed. Row i of the list is m_languages[i]; drawing, tool tips and cbLanguageChange all rely
// on this.
void TfOptions::LoadLanguages()
{
    cbLanguage->clear();
    m_languages = readLanguageList(programFolder());
    const int inUse = languageEntryInUse(m_languages, m_inForce.languageFile);
    for (const LanguageEntry &entry : std::as_const(m_languages))
        cbLanguage->addItem(languageEntryText(entry));
    if (inUse >= 0) {
        cbLanguage->setCurrentIndex(inUse);
        translateDialog(joinPath(programFolder(), m_languages[inUse].fileName));
    } else {
        // No entry matches the language in use, so nothing is selected and the dialog keeps its
        // present texts.
        cbLanguage->setCurrentIndex(-1);
    }
    // Needed for the branch that translates nothing, as translateDialog makes this call itself.
    describeForScreenReaders();
}

// The choice is written to the settings file first, and m_inForce, the groups and the listeners
// follow after that succeeds. A failed write thus leaves the program in the old language, and the
// error goes on to the caller.
void TfOptions::cbLanguageChange()
{
    const int chosen = cbLanguage->currentIndex();
    if (chosen < 0 || chosen >= m_languages.size())
        return;
    const QString fileName = m_languages[chosen].fileName;
    try {
        // A copy of the settings in force, so a failed write does not leave the new language in
        // m_inForce.
        Settings written = m_inForce.settings;
        written.LanguageFile = fileName;
        SettingsFile(m_inForce.settingsFile).write(written, &Settings::LanguageFile);
    } catch (const Error &) {
        // The language in use stays; so does the list's entry for it.
        cbLanguage->setCurrentIndex(languageEntryInUse(m_languages, m_inForce.languageFile));
        throw;
    }
    const QString path = joinPath(programFolder(), fileName);
    m_inForce.settings.LanguageFile = fileName;
    m_inForce.languageFile = path;
    m_pictureSets->setLanguageFile(path);
    m_skins->setLanguageFile(path);
    // Listeners hear of the language before the dialog translates itself, and m_inForce already
    // holds the new path by then.
    Q_EMIT languageChosen(path);
    translateDialog(path);
    LoadLanguages();
    QCoreApplication::processEvents();
    // The list was read again and may be shorter than before. If row 4 was chosen and four entries
    // remain, the position no longer exists and nothing is selected.
    cbLanguage->setCurrentIndex(chosen < cbLanguage->count() ? chosen : -1);
}

void TfOptions::cbLanguageDrawItem(QPainter &painter, int index, const QRect &rect, bool focused)
{
    const ListColours &colours = cbLanguage->listColours();
    // The highlighted line is marked once, across the whole row.
    painter.fillRect(rect, focused ? colours.highlight : colours.base);
    // An index outside the list gives no texts, so such a row shows its background alone.
    const QList<FittedText> texts = languageLineTexts(index, rect);
    for (qsizetype c = 0; c < texts.size(); ++c) {
        // The e-mail address, last, in the colour of a link.
        painter.setPen(focused                 ? colours.highlightedText
                       : c == texts.size() - 1 ? colours.link
                                               : colours.text);
        drawFittedText(painter, texts[c]);
    }
}

QList<FittedText> TfOptions::languageLineTexts(int index, const QRect &rect) const
{
    if (index < 0 || index >= m_languages.size())
        return {};
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function that lays out the columns.
    return vorpex::languageLineTexts(m_languages[index], rect, cbLanguage->font());
}

// The stored points go into gradeChoice, not the texts in the boxes, so what was typed there is
// overwritten when a grade is picked. The boxes are unlocked only if the choice allows editing.
void TfOptions::cbGradeOfDifficultyChange()
{
    ePointRight->setEnabled(false);
    ePointWrong->setEnabled(false);
    const GradeChoice choice =
        gradeChoice(cbGradeOfDifficulty->currentIndex(), m_inForce.settings.iRightPoints,
                    m_inForce.settings.iWrongPoints);
    // gradeChoice may answer with another position than the one asked for. Setting it does not
    // emit activated, so this method is not entered again.
    if (choice.position != cbGradeOfDifficulty->currentIndex())
        cbGradeOfDifficulty->setCurrentIndex(choice.position);
    ePointRight->setText(QString::number(choice.right));
    ePointWrong->setText(QString::number(choice.wrong));
    ePointRight->setEnabled(choice.pointsEditable);
    ePointWrong->setEnabled(choice.pointsEditable);
}

void TfOptions::chbEnabledClick()
{
    seMin->setEnabled(chbEnabled->isChecked());
    seMax->setEnabled(chbEnabled->isChecked());
}

void TfOptions::lEnabledClick()
{
    // The toggle emits toggled, which runs chbEnabledClick and so locks or unlocks the length
    // boxes.
    chbEnabled->toggle();
}

void TfOptions::lAccentsAsPlainClick()
{
    chbAccentsAsPlain->toggle();
}

// Runs in a fixed order: store the picture set, gather the controls, update m_inForce, store the
// skin, tell the listeners, close. An exception on the way skips the rest, so the dialog stays
// open.
void TfOptions::bCloseClick()
{
    // The ticked picture set becomes the default set first: a failed write keeps the dialog
    // open with nothing else changed.
    const std::optional<PictureSetGroup::Choice> ticked = m_pictureSets->storeTickedSet();
    // A box still being edited counts with what it shows.
    seMin->interpretText();
    seMax->interpretText();
    OptionControls controls;
    controls.lengthLimited = chbEnabled->isChecked();
    controls.minLength = seMin->value();
    controls.maxLength = seMax->value();
    controls.gradePosition = cbGradeOfDifficulty->currentIndex();
    controls.rightPoints = ePointRight->text();
    controls.wrongPoints = ePointWrong->text();
    controls.accentsAsPlain = chbAccentsAsPlain->isChecked();
    controls.everydayWords = chbEverydayWords->isChecked();
    controls.reopenWordlist = chbReopenWordlist->isChecked();
    controls.sound = chbSound->isChecked();
    controls.animations = chbAnimations->isChecked();
    controls.windowSizePosition = cbWindowSize->currentIndex();
    // Starts from the settings in force and works the controls into them; the chosen language is
    // already there from cbLanguageChange.
    m_inForce.settings = closedOptions(m_inForce.settings, controls);
    // Without a ticked set the default set and its pattern stay as they were. This has to happen
    // before the signals, since both carry the default set.
    if (ticked) {
        m_inForce.settings.DefaultGraphic = ticked->section;
        m_inForce.graphicPattern = ticked->pattern;
    }
    m_skins->storeCurrentSkin();
    Q_EMIT settingsChosen(m_inForce.settings);
    Q_EMIT pictureSetChosen(m_inForce.settings.DefaultGraphic, m_inForce.graphicPattern);
    Q_EMIT closed();
    // Ends the dialog after the listeners have the new options, so whoever waits for its result
    // finds them delivered.
    done(QDialog::Accepted);
}

// The button and modifiers are ignored, so a press with any button starts the move. The position
// is relative to PaintBox1, which is why that widget is passed along.
void TfOptions::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos)
{
    beginWindowMove(PaintBox1, this, pos);
}

// A ticked skin takes effect at once and does not wait for the close button. The new file is put
// in force before takeSkinNow, and listeners are told after the dialog has changed.
void TfOptions::takeSkin(const QString &skinFile)
{
    m_inForce.skinFile = skinFile;
    setSkinInForce(skinFile);
    // A skin whose files are missing shows what loads; the report comes from the skin engine.
    takeSkinNow();
    update();
    Q_EMIT skinChosen(skinFile);
}

// Qt's dialog calls reject for Escape, and its version would close the dialog without gathering
// the choices. Left empty, it makes the key do nothing, and closing goes through bCloseClick,
// which calls done itself.
void TfOptions::reject() {}

} // namespace vorpex
