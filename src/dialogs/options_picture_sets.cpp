// The options dialog's picture-set group. The rules live in picture_set_list.
#include "dialogs/options_picture_sets.h"

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/fitted_text.h"
#include "controls/form.h"
#include "controls/plasma_form.h"
#include "core/settings.h"
#include "dialogs/message_boxes.h"
#include "dialogs/options_file_dialogs.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"
#include "platform/tag.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

#include <utility>

// Resources of a static library are registered by name, outside any namespace.
static void initOptionsResources()
{
    // Qt registers the resources of a static library only when this runs. Without it the
    // ":/options/" path of the built-in preview would lead to no file.
    Q_INIT_RESOURCE(options);
}

namespace vorpex {

namespace {

const QString kBuiltInPreview = QStringLiteral(":/options/preview.jpg");
const QString kExchangeSuffix = QStringLiteral("hgf");
constexpr QSize kSmallButton{96, 38};

// The spans are half-open: QRect's right() and bottom() name the last pixel inside, so one is
// added to each. A text area starting at 20 and 200 wide has right() 219 and gives 20 to 220. An
// empty list gives a height of 0. The result is worked out afresh on each call, so it follows
// changes in the rows.
picture_sets::HotAreas hotAreasOf(const TCheckListBox3D &list)
{
    const int count = list.count();
    const QRect text = list.textRect(0);
    const int lastBottom = count > 0 ? list.itemRect(count - 1).bottom() + 1 : 0;
    return picture_sets::HotAreas::of({text.left(), text.right() + 1}, 0, lastBottom);
}

} // namespace

// The order matters: the resources are registered before a preview can be asked for, the list has
// its geometry and model before its rows are measured, and the signals are connected last. The
// controls are children of the dialog's window, which owns them; the group keeps plain pointers.
PictureSetGroup::PictureSetGroup(TForm &dialog, OptionsFileDialogs &fileDialogs)
    : m_fileDialogs(fileDialogs)
{
    initOptionsResources();
    QWidget *window = dialog.formWidget();
    lGraphic = dialog.addComponent(new QLabel(window), QStringLiteral("lGraphic"));
    lGraphic->setTextFormat(Qt::PlainText);
    lGraphic->setText(QStringLiteral("Grafik wählen"));
    lGraphic->setFont(designFont(11, true));
    lGraphic->setGeometry(8, 64, 79, 13);
    // The designed width becomes the lower limit, so a shorter translated caption cannot make the
    // label narrower.
    lGraphic->setMinimumWidth(lGraphic->width());
    clbgraphics = dialog.addComponent(new TCheckListBox3D(window), QStringLiteral("clbgraphics"));
    clbgraphics->setGeometry(16, 88, 305, 49);
    clbgraphics->setModel(&m_model);
    // A tooltip is measured on the rows as wide as the list shows them, scroll bar or not.
    clbgraphics->viewport()->installEventFilter(this);
    // The model needs a text area before the first resize event arrives.
    measureRows();
    jpegPreview = dialog.addComponent(new TFEJpeg(window), QStringLiteral("jpegPreview"));
    jpegPreview->setGeometry(328, 88, 105, 89);
    jpegPreview->setStretch(true);
    // Each button is 96 wide with a gap of 8, so the left edges go up by 104: 16, 120, 224.
    auto button = [&](const char16_t *name, const char16_t *caption, int left) {
        auto *b = dialog.addComponent(new TButton3D(QString::fromUtf16(caption), window),
                                      QString::fromUtf16(name));
        b->setFont(designFont(11, true));
        b->setGeometry({{left, 139}, kSmallButton});
        setTag(b, 2);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in
        // another control could then set off an import or a delete.
        b->setAutoDefault(false);
        return b;
    };
    bImport = button(u"bImport", u"Import ...", 16);
    bExport = button(u"bExport", u"Export ...", 120);
    bDelete = button(u"bDelete", u"Delete", 224);

    clbgraphics->setDrawItem(
        [this](QPainter &painter, int row, const QRect &rect, bool selected, bool ticked) {
            clbgraphicsDrawItem(painter, row, rect, selected, ticked);
        });
    // The mouse and button handlers run through guarded, as Qt does not support exceptions that
    // leave a slot.
    connect(clbgraphics, &TCheckListBox3D::mouseMoved, this,
            [this](QPoint pos) { guarded([&] { clbgraphicsMouseMove(pos); }); });
    connect(clbgraphics, &TCheckListBox3D::clicked, this,
            [this] { guarded([this] { clbgraphicsClick(); }); });
    // Called directly, since a picture that fails to load is dealt with inside showPreviewOf.
    // Moving through the rows with the keyboard changes the preview too.
    connect(clbgraphics, &TCheckListBox3D::currentRowChanged, this,
            [this](int row) { showPreviewOf(row); });
    connect(bImport, &QPushButton::clicked, this, [this] { guarded([this] { bImportClick(); }); });
    connect(bExport, &QPushButton::clicked, this, [this] { guarded([this] { bExportClick(); }); });
    connect(bDelete, &QPushButton::clicked, this, [this] { guarded([this] { bDeleteClick(); }); });
}

PictureSetGroup::~PictureSetGroup() = default;

// Only watches: the base class returns false, so the list still gets its resize event.
bool PictureSetGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        measureRows();
    return QObject::eventFilter(watched, event);
}

// The rectangle of row 0 stands for all rows. It has to be measured again whenever the list's
// width or font may have changed.
void PictureSetGroup::measureRows()
{
    m_model.setTextArea(clbgraphics->textRect(0), clbgraphics->font());
}

// Reads the language file at each call, so a notice follows a language chosen while the dialog is
// open. Handlers that need several texts keep one result.
OptionsTexts PictureSetGroup::texts() const
{
    return OptionsTexts::read(ProfileFile::readOnce(m_languageFile));
}

// The settings file must be set first. Rows stay in the order read, because export, delete and the
// stored default all identify a set by its row. The section is remembered so that an import can
// read the list again with it.
void PictureSetGroup::LoadGraphicList(const QString &sectionInForce)
{
    m_sectionInForce = sectionInForce;
    m_model.setRows(picture_sets::read(SettingsFile(m_settingsFile), sectionInForce));
    showRows();
}

void PictureSetGroup::showRows()
{
    // Rows draw the background beneath themselves; an emptied list shows it all the same.
    if (!m_background.isNull())
        clbgraphics->setBitmap(partOfPicture(m_background, clbgraphics->geometry()));
    measureRows();
    clbgraphics->viewport()->update();
}

// Both members are stored before showRows, because the repaint it asks for draws from them.
void PictureSetGroup::restyle(const QImage &dialogBackground, const CheckMarks &marks)
{
    m_background = dialogBackground;
    m_marks = marks;
    showRows();
}

// The area is in the viewport's coordinates and the picture covers the whole window, so the area
// is moved by the viewport's place in the window before it is turned into picture pixels. With a
// viewport at (18, 90), a row at (0, 16) takes its background from (18, 106). Until a skin gives a
// background, the window's palette colour fills the area.
void PictureSetGroup::paintBackgroundUnder(QPainter &painter, const QRect &area) const
{
    const QWidget *list = clbgraphics->viewport();
    if (m_background.isNull()) {
        painter.fillRect(area, list->window()->palette().window());
        return;
    }
    const QPoint offset = list->mapTo(list->window(), QPoint(0, 0));
    painter.drawImage(area, m_background, picturePixelsOf(m_background, area.translated(offset)));
}

void PictureSetGroup::clbgraphicsDrawItem(QPainter &painter, int row, const QRect &rect,
                                          bool selected, bool ticked)
{
    // The list shows the dialog's own background beneath its rows, so it looks transparent.
    const QWidget *area = clbgraphics->viewport();
    // Starts at 0 rather than at the left of the row's rectangle, because the check mark is drawn
    // there. The width is therefore right() + 1, whatever the left edge.
    paintBackgroundUnder(painter, QRect(0, rect.top(), rect.right() + 1, rect.height()));
    // The last row also paints the empty space under it, which no other row covers. If it ends at
    // 32 in a viewport 49 high, a strip of 17 is filled; if it ends past the viewport, the height
    // is held at 0.
    if (row == clbgraphics->count() - 1) {
        const int below = rect.bottom() + 1;
        paintBackgroundUnder(painter,
                             QRect(0, below, area->width(), std::max(0, area->height() - below)));
    }
    // Checked after the background is painted, so a row without a set is still cleared.
    if (row < 0 || row >= m_model.rowCount())
        return;

    m_marks.draw(painter, clbgraphics, QPoint(0, rect.top()), ticked);
    const QList<FittedText> texts = rowTexts(row, rect, selected);
    for (qsizetype c = 0; c < texts.size(); ++c) {
        // The author, last, is a mail link.
        painter.setPen(c == texts.size() - 1 ? Qt::blue : Qt::black);
        drawFittedText(painter, texts[c]);
    }
}

QList<FittedText> PictureSetGroup::rowTexts(int row, const QRect &rect, bool selected) const
{
    return m_model.rowTexts(row, rect, clbgraphics->font(), selected);
}

// The cursor set here is more than a hint: clbgraphicsClick reads its shape to tell whether the
// click fell on a mail link.
void PictureSetGroup::clbgraphicsMouseMove(QPoint pos)
{
    const bool hand =
        hotAreasOf(*clbgraphics).showsHand(pos, TCheckListBox3D::kItemHeight, clbgraphics->count());
    clbgraphics->viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Relies on the last mouse move having set the cursor, so a change to the cursor logic also
// changes which clicks open mail. A set whose address gives no valid link opens nothing.
void PictureSetGroup::clbgraphicsClick()
{
    if (clbgraphics->viewport()->cursor().shape() != Qt::PointingHandCursor)
        return;
    const int row = clbgraphics->currentRow();
    if (row < 0 || row >= m_model.rowCount())
        return;
    const QUrl link = picture_sets::mailLink(sets().at(row).authorMail);
    if (link.isValid())
        QDesktopServices::openUrl(link);
}

void PictureSetGroup::loadBuiltInPreview()
{
    // Decoded at the first showing, not at start: the dialog may never be opened.
    if (!std::exchange(m_builtInPreviewLoaded, true))
        guarded([this] { jpegPreview->loadFromFile(kBuiltInPreview); });
}

void PictureSetGroup::showPreviewOf(int row)
{
    // No current row is reported as -1. Here, and for a set without a preview file, the picture
    // shown before stays.
    if (row < 0 || row >= m_model.rowCount())
        return;
    const QString file = picture_sets::previewFile(sets().at(row).pattern);
    if (file.isEmpty() || !fileExists(file))
        return;
    // A damaged picture keeps the preview as it was, without a report for every row passed.
    try {
        jpegPreview->loadFromFile(file);
    } catch (const Error &) {
    }
}

void PictureSetGroup::bImportClick()
{
    // The skin group uses the same dialog, so title, folder, filter and suffix are set anew before
    // each showing.
    QFileDialog *dialog = m_fileDialogs.ImportDialog();
    dialog->setWindowTitle(bImport->text());
    dialog->setDirectory(programFolder());
    dialog->setNameFilter(texts().graphicsFilter());
    dialog->setDefaultSuffix(kExchangeSuffix);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const int added =
        picture_sets::importFile(SettingsFile(m_settingsFile), dialog->selectedFiles().first());
    // Read again from the file, so that the rows match its sections once more before the notice
    // appears.
    LoadGraphicList(m_sectionInForce);
    givenBoxes(m_boxes).ShowMsgBox(bImport->text(), texts().graphicsAdded(added), MsgNotice, true);
}

// Export and delete call this first; after true, the current row is a valid index to pass on. On
// false the player has already been told to select a set.
bool PictureSetGroup::pictureSetSelected()
{
    if (clbgraphics->currentRow() >= 0)
        return true;
    const OptionsTexts notices = texts();
    givenBoxes(m_boxes).ShowMsgBox(notices.CapError, notices.MsgSelectFirst, MsgNotice, true);
    return false;
}

void PictureSetGroup::bExportClick()
{
    if (!pictureSetSelected())
        return;
    QFileDialog *dialog = m_fileDialogs.ExportDialog();
    dialog->setWindowTitle(bExport->text());
    // In the language in force, which may have changed since the dialog was made.
    dialog->setNameFilter(texts().graphicsFilter());
    dialog->setDirectory(programFolder());
    // The export adds the set to a file that is there; nothing is replaced.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString file = dialog->selectedFiles().first();
    const picture_sets::Export done =
        picture_sets::exportSet(SettingsFile(m_settingsFile), clbgraphics->currentRow(), file);
    const OptionsTexts words = texts();
    const QString name = QFileInfo(file).fileName();
    // The two successes carry the export button's text as their title, while a file of another
    // kind is reported under the error title.
    switch (done.outcome) {
    case picture_sets::Export::Outcome::Created:
        givenBoxes(m_boxes).ShowMsgBox(bExport->text(), words.created(name), MsgNotice, true);
        break;
    case picture_sets::Export::Outcome::AddedTo:
        givenBoxes(m_boxes).ShowMsgBox(bExport->text(), words.addedTo(name), MsgNotice, true);
        break;
    case picture_sets::Export::Outcome::NotExchangeFile:
        givenBoxes(m_boxes).ShowMsgBox(words.CapError, words.notExchangeFile(name), MsgNotice,
                                       true);
        break;
    }
}

void PictureSetGroup::bDeleteClick()
{
    if (!pictureSetSelected())
        return;
    const OptionsTexts notices = texts();
    const int answer = givenBoxes(m_boxes).ShowMsgBox(notices.CapQuestion,
                                                      notices.MsgDeleteQuestion, MsgYesNo, true);
    // Any answer but yes, including a closed question, leaves the set in place.
    if (answer != ChoiceYesOk)
        return;
    const int row = clbgraphics->currentRow();
    // The file comes first: if the deletion throws, the list still shows the set. Taking the same
    // row from the model afterwards keeps rows and sections in step.
    SettingsFile(m_settingsFile).deletePictureSet(row);
    m_model.removeSet(row);
}

// Sections are numbered from 1 and rows from 0, so a tick on row 0 gives section number 1. With no
// tick nothing is written and the caller gets no choice. A ticked set is returned even when it was
// the default already.
std::optional<PictureSetGroup::Choice> PictureSetGroup::storeTickedSet()
{
    const int ticked = m_model.ticked();
    if (ticked < 0 || ticked >= m_model.rowCount())
        return std::nullopt;
    const Choice choice{picture_sets::sectionName(ticked + 1), sets().at(ticked).pattern};
    // Written only when it changes, so a read-only settings file does not hold the dialog
    // open when the player changed nothing here.
    const SettingsFile file(m_settingsFile);
    // Works on the settings as the file holds them now, and names the one member to write, so
    // edits pending in the dialog are not stored from here.
    Settings stored = file.read();
    if (stored.DefaultGraphic != choice.section) {
        stored.DefaultGraphic = choice.section;
        file.write(stored, &Settings::DefaultGraphic);
    }
    return choice;
}

} // namespace vorpex
