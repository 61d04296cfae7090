// The options dialog's picture-set group. The rules live in picture_set_list.
#include "dialogs/options_picture_sets.h"

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/fitted_text.h"
#include "controls/plasma_form.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"
#include "platform/settings.h"
#include "platform/tag.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

#include <utility>

// Resources of a static library are registered by name, outside any namespace.
static void initOptionsResources()
{
    Q_INIT_RESOURCE(options);
}

namespace vorpex {

namespace {

const QString kBuiltInPreview = QStringLiteral(":/options/preview.jpg");
const QString kExchangeSuffix = QStringLiteral("hgf");
constexpr QSize kSmallButton{96, 38};
constexpr int kColumnGap = 4;

QString settingsPath()
{
    return SettingsFile::defaultPath();
}

picture_sets::HotAreas hotAreasOf(const TCheckListBox3D &list)
{
    const int count = list.count();
    const QRect text = list.textRect(0);
    const int lastBottom = count > 0 ? list.itemRect(count - 1).bottom() + 1 : 0;
    return picture_sets::HotAreas::of({text.left(), text.right() + 1}, 0, lastBottom);
}

} // namespace

PictureSetGroup::PictureSetGroup(TfOptions &dialog) : m_dialog(dialog)
{
    initOptionsResources();
    lGraphic = dialog.addComponent(new QLabel(&dialog), QStringLiteral("lGraphic"));
    lGraphic->setTextFormat(Qt::PlainText);
    lGraphic->setText(QStringLiteral("Grafik wählen"));
    lGraphic->setFont(designFont(11, true));
    lGraphic->setGeometry(8, 64, 79, 13);
    lGraphic->setMinimumWidth(lGraphic->width());
    clbgraphics = dialog.addComponent(new TCheckListBox3D(&dialog), QStringLiteral("clbgraphics"));
    clbgraphics->setGeometry(16, 88, 305, 49);
    jpegPreview = dialog.addComponent(new TFEJpeg(&dialog), QStringLiteral("jpegPreview"));
    jpegPreview->setGeometry(328, 88, 105, 89);
    jpegPreview->setStretch(true);
    auto button = [&](const char16_t *name, const char16_t *caption, int left) {
        auto *b = dialog.addComponent(new TButton3D(QString::fromUtf16(caption), &dialog),
                                      QString::fromUtf16(name));
        b->setFont(designFont(11, true));
        b->setGeometry({{left, 139}, kSmallButton});
        setTag(b, 2);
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
    clbgraphics->setRowToolTip([this](int row, const QRect &rect) {
        return elidedTextsToolTip(rowTexts(row, rect, false));
    });
    // A reader hears a row by the set's name.
    clbgraphics->setRowName([this](int row) {
        return row >= 0 && row < m_rows.sets.size() ? m_rows.sets.at(row).name : QString();
    });
    connect(clbgraphics, &TCheckListBox3D::mouseMoved, this,
            [this](QPoint pos) { guarded([&] { clbgraphicsMouseMove(pos); }); });
    connect(clbgraphics, &TCheckListBox3D::clicked, this,
            [this] { guarded([this] { clbgraphicsClick(); }); });
    connect(clbgraphics, &TCheckListBox3D::itemChecked, this,
            [this](int row) { guarded([&] { clbgraphicsClickCheck(row); }); });
    connect(clbgraphics, &TCheckListBox3D::currentRowChanged, this,
            [this](int row) { showPreviewOf(row); });
    connect(bImport, &QPushButton::clicked, this, [this] { guarded([this] { bImportClick(); }); });
    connect(bExport, &QPushButton::clicked, this, [this] { guarded([this] { bExportClick(); }); });
    connect(bDelete, &QPushButton::clicked, this, [this] { guarded([this] { bDeleteClick(); }); });
}

PictureSetGroup::~PictureSetGroup() = default;

void PictureSetGroup::LoadGraphicList(const QString &sectionInForce)
{
    m_rows = picture_sets::read(ProfileFile(settingsPath()), sectionInForce);
    showRows();
}

void PictureSetGroup::showRows()
{
    clbgraphics->clear();
    for (qsizetype i = 0; i < m_rows.sets.size(); ++i)
        clbgraphics->addItem(m_rows.sets.at(i).rowText(), i == m_rows.ticked);
    restyle();
}

void PictureSetGroup::restyle()
{
    // Rows draw the background beneath themselves; an emptied list shows it all the same.
    const QImage &background = m_dialog.PlasmaForm->picture();
    if (!background.isNull())
        clbgraphics->setBitmap(partOfPicture(background, clbgraphics->geometry()));
    clbgraphics->viewport()->update();
}

void PictureSetGroup::clbgraphicsDrawItem(QPainter &painter, int row, const QRect &rect,
                                          bool selected, bool ticked)
{
    // The list shows the dialog's own background beneath its rows, so it looks transparent.
    const QWidget *area = clbgraphics->viewport();
    m_dialog.paintBackgroundUnder(painter, area,
                                  QRect(0, rect.top(), rect.right() + 1, rect.height()));
    if (row == clbgraphics->count() - 1) {
        const int below = rect.bottom() + 1;
        m_dialog.paintBackgroundUnder(
            painter, area, QRect(0, below, area->width(), std::max(0, area->height() - below)));
    }
    if (row < 0 || row >= m_rows.sets.size())
        return;

    const QImage &mark = ticked ? m_dialog.checkedBitmap() : m_dialog.notCheckedBitmap();
    if (mark.isNull())
        TCheckListBox3D::drawPlainCheck(painter, clbgraphics, QPoint(0, rect.top()), ticked);
    else
        painter.drawImage(QPoint(0, rect.top()), mark);

    const QList<FittedText> texts = rowTexts(row, rect, selected);
    for (qsizetype c = 0; c < texts.size(); ++c) {
        // The author, last, is a mail link.
        painter.setPen(c == texts.size() - 1 ? Qt::blue : Qt::black);
        drawFittedText(painter, texts[c]);
    }
}

QList<FittedText> PictureSetGroup::rowTexts(int row, const QRect &rect, bool selected) const
{
    if (row < 0 || row >= m_rows.sets.size())
        return {};
    const PictureSet &set = m_rows.sets.at(row);
    const picture_sets::RowLayout layout{rect.left(), rect.right() + 1};
    const struct
    {
        const QString &text;
        bool bold;
        bool underline;
        Qt::TextElideMode elide;
    } columns[] = {{set.name, true, false, Qt::ElideRight},
                   // A path keeps its start and its file name.
                   {set.pattern, false, false, Qt::ElideMiddle},
                   {set.authorName, false, true, Qt::ElideRight}};
    QList<FittedText> texts;
    for (int c = 1; c <= 3; ++c) {
        const auto &column = columns[c - 1];
        QFont font = clbgraphics->font();
        font.setBold(column.bold);
        font.setUnderline(column.underline);
        font.setItalic(selected);
        // One pixel in from the column's left edge; an elided text ends a few pixels before
        // the next column.
        const int right = c < 3 ? layout.columnRight(c) - kColumnGap : rect.right() + 1;
        const QRect box(layout.columnLeft(c) + 1, rect.top(),
                        std::max(0, right - layout.columnLeft(c) - 1), rect.height());
        texts.append({column.text, box, font, Qt::AlignLeft | Qt::AlignTop, column.elide});
    }
    return texts;
}

void PictureSetGroup::clbgraphicsMouseMove(QPoint pos)
{
    const bool hand =
        hotAreasOf(*clbgraphics).showsHand(pos, TCheckListBox3D::kItemHeight, clbgraphics->count());
    clbgraphics->viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureSetGroup::clbgraphicsClick()
{
    if (clbgraphics->viewport()->cursor().shape() != Qt::PointingHandCursor)
        return;
    const int row = clbgraphics->currentRow();
    if (row < 0 || row >= m_rows.sets.size())
        return;
    const QUrl link = picture_sets::mailLink(m_rows.sets.at(row).authorMail);
    if (link.isValid())
        QDesktopServices::openUrl(link);
}

void PictureSetGroup::clbgraphicsClickCheck(int row)
{
    for (int i = 0; i < clbgraphics->count(); ++i) {
        if (i != row)
            clbgraphics->setChecked(i, false);
    }
    m_rows.ticked = clbgraphics->checked(row) ? row : -1;
}

void PictureSetGroup::loadBuiltInPreview()
{
    // Decoded at the first showing, not at start: the dialog may never be opened.
    if (!std::exchange(m_builtInPreviewLoaded, true))
        guarded([this] { jpegPreview->loadFromFile(kBuiltInPreview); });
}

void PictureSetGroup::showPreviewOf(int row)
{
    if (row < 0 || row >= m_rows.sets.size())
        return;
    const QString file = picture_sets::previewFile(m_rows.sets.at(row).pattern);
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
    QFileDialog *dialog = m_dialog.ImportDialog();
    dialog->setWindowTitle(bImport->text());
    dialog->setDirectory(programFolder());
    dialog->setNameFilter(m_dialog.texts().graphicsFilter());
    dialog->setDefaultSuffix(kExchangeSuffix);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    ProfileFile settings(settingsPath());
    const int added = picture_sets::importFile(settings, dialog->selectedFiles().first());
    LoadGraphicList(m_dialog.inForce().settings.DefaultGraphic);
    ShowMsgBox(bImport->text(), m_dialog.texts().graphicsAdded(added), MsgNotice, true);
}

bool PictureSetGroup::pictureSetSelected()
{
    if (clbgraphics->currentRow() >= 0)
        return true;
    const OptionsTexts texts = m_dialog.texts();
    ShowMsgBox(texts.CapError, texts.MsgSelectFirst, MsgNotice, true);
    return false;
}

void PictureSetGroup::bExportClick()
{
    if (!pictureSetSelected())
        return;
    QFileDialog *dialog = m_dialog.ExportDialog();
    dialog->setWindowTitle(bExport->text());
    // In the language in force, which may have changed since the dialog was made.
    dialog->setNameFilter(m_dialog.texts().graphicsFilter());
    dialog->setDirectory(programFolder());
    // The export adds the set to a file that is there; nothing is replaced.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString file = dialog->selectedFiles().first();
    const picture_sets::Export done =
        picture_sets::exportSet(ProfileFile(settingsPath()), clbgraphics->currentRow(), file);
    const OptionsTexts texts = m_dialog.texts();
    const QString name = QFileInfo(file).fileName();
    switch (done.outcome) {
    case picture_sets::Export::Outcome::Created:
        ShowMsgBox(bExport->text(), texts.created(name), MsgNotice, true);
        break;
    case picture_sets::Export::Outcome::AddedTo:
        ShowMsgBox(bExport->text(), texts.addedTo(name), MsgNotice, true);
        break;
    case picture_sets::Export::Outcome::NotExchangeFile:
        ShowMsgBox(texts.CapError, texts.notExchangeFile(name), MsgNotice, true);
        break;
    }
}

void PictureSetGroup::bDeleteClick()
{
    if (!pictureSetSelected())
        return;
    const OptionsTexts texts = m_dialog.texts();
    const int answer = ShowMsgBox(texts.CapQuestion, texts.MsgDeleteQuestion, MsgYesNo, true);
    if (answer != ChoiceYesOk)
        return;
    const int row = clbgraphics->currentRow();
    const int count = clbgraphics->count();
    ProfileFile settings(settingsPath());
    picture_sets::deleteSet(settings, row);
    const int tick = picture_sets::tickAfterDelete(m_rows.ticked, row, count);
    m_rows.sets.removeAt(row);
    m_rows.ticked = tick;
    clbgraphics->removeItem(row);
    for (int i = 0; i < clbgraphics->count(); ++i)
        clbgraphics->setChecked(i, i == tick);
}

std::optional<PictureSetGroup::Choice> PictureSetGroup::storeTickedSet()
{
    if (m_rows.ticked < 0 || m_rows.ticked >= m_rows.sets.size())
        return std::nullopt;
    const Choice choice{picture_sets::sectionName(m_rows.ticked + 1),
                        m_rows.sets.at(m_rows.ticked).pattern};
    // Written only when it changes, so a read-only settings file does not hold the dialog
    // open when the player changed nothing here.
    const SettingsFile file(settingsPath());
    Settings stored = file.read();
    if (stored.DefaultGraphic != choice.section) {
        stored.DefaultGraphic = choice.section;
        file.write(stored, SettingKey::DefaultGraphic);
    }
    return choice;
}

} // namespace vorpex
