// The options dialog's picture-set group: the list of sets, its preview, the author's mail
// link, and import, export and delete. The rules live in picture_set_list.

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fe_jpeg.h"
#include "controls/plasma_form.h"
#include "dialogs/main_values.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/picture_set_list.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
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
const QString kExchangeFilter = QStringLiteral("Vorpex Graphic Filelist (*.hgf)");
const QString kExchangeSuffix = QStringLiteral("hgf");

QString settingsPath()
{
    return joinPath(programFolder(), QStringLiteral("vorpex20.ini"));
}

picture_sets::HotAreas hotAreasOf(const TCheckListBox3D &list)
{
    const int count = list.count();
    const QRect text = list.textRect(0);
    const int lastBottom = count > 0 ? list.itemRect(count - 1).bottom() + 1 : 0;
    return picture_sets::HotAreas::of({text.left(), text.right() + 1}, 0, lastBottom);
}

} // namespace

void TfOptions::connectPictureSetGroup()
{
    initOptionsResources();
    jpegPreview->setStretch(true);

    clbgraphics->setDrawItem(
        [this](QPainter &painter, int row, const QRect &rect, bool selected, bool ticked) {
            clbgraphicsDrawItem(painter, row, rect, selected, ticked);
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
    // On a screen of another scale the check marks and the list's part of the background
    // follow the dialog's other pictures.
    connect(PlasmaForm, &TPlasmaForm::picturesRescaled, this, [this](qreal devicePixelRatio) {
        m_checked = reloadPicture(m_checked, {}, devicePixelRatio);
        m_notChecked = reloadPicture(m_notChecked, {}, devicePixelRatio);
        if (!PlasmaForm->picture().isNull())
            clbgraphics->setBitmap(partOfPicture(PlasmaForm->picture(), clbgraphics->geometry()));
        clbgraphics->viewport()->update();
        clbSkins->viewport()->update();
    });
}

QString TfOptions::pictureSetText(const QString &section, const QString &english) const
{
    return ProfileFile(m_main.currentLanguageFile()).readString(section, english, english);
}

void TfOptions::LoadGraphicList()
{
    clbgraphics->clear();
    const picture_sets::Rows rows =
        picture_sets::read(ProfileFile(settingsPath()), m_main.graphicSection());
    for (qsizetype i = 0; i < rows.sets.size(); ++i)
        clbgraphics->addItem(rows.sets.at(i).rowText(), i == rows.ticked);
    // Rows draw the background beneath themselves; an emptied list shows it all the same.
    const QImage &background = PlasmaForm->picture();
    if (!background.isNull())
        clbgraphics->setBitmap(partOfPicture(background, clbgraphics->geometry()));
}

void TfOptions::paintDialogBackground(QPainter &painter, const QRect &area) const
{
    const QImage &background = PlasmaForm->picture();
    const QPoint offset = clbgraphics->viewport()->mapTo(this, QPoint(0, 0));
    if (background.isNull()) {
        painter.fillRect(area, palette().window());
        return;
    }
    painter.drawImage(area, background, picturePixelsOf(background, area.translated(offset)));
}

void TfOptions::clbgraphicsDrawItem(QPainter &painter, int row, const QRect &rect, bool selected,
                                    bool ticked)
{
    // The list shows the dialog's own background beneath its rows, so it looks transparent.
    paintDialogBackground(painter, QRect(0, rect.top(), rect.right() + 1, rect.height()));
    if (row == clbgraphics->count() - 1) {
        const int below = rect.bottom() + 1;
        paintDialogBackground(painter,
                              QRect(0, below, clbgraphics->viewport()->width(),
                                    std::max(0, clbgraphics->viewport()->height() - below)));
    }

    const QImage &mark = ticked ? m_checked : m_notChecked;
    if (mark.isNull())
        TCheckListBox3D::drawPlainCheck(painter, clbgraphics, QPoint(0, rect.top()), ticked);
    else
        painter.drawImage(QPoint(0, rect.top()), mark);

    const PictureSet set = PictureSet::fromRowText(clbgraphics->item(row));
    const picture_sets::RowLayout layout{rect.left(), rect.right() + 1};
    const struct
    {
        const QString &text;
        bool bold;
        bool underline;
        QColor colour;
    } columns[] = {{set.name, true, false, Qt::black},
                   {set.pattern, false, false, Qt::black},
                   {set.authorName, false, true, Qt::blue}};
    for (int c = 1; c <= 3; ++c) {
        const auto &column = columns[c - 1];
        QFont font = clbgraphics->font();
        font.setBold(column.bold);
        font.setUnderline(column.underline);
        font.setItalic(selected);
        painter.setFont(font);
        painter.setPen(column.colour);
        const QRect clip(layout.columnLeft(c), rect.top(), layout.columnWidth(), rect.height());
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
        painter.drawText(
            QRect(clip.left() + 1, rect.top(), rect.right() - clip.left(), rect.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, column.text);
        painter.restore();
    }
}

void TfOptions::clbgraphicsMouseMove(QPoint pos)
{
    const bool hand =
        hotAreasOf(*clbgraphics).showsHand(pos, TCheckListBox3D::kItemHeight, clbgraphics->count());
    clbgraphics->viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfOptions::clbgraphicsClick()
{
    if (clbgraphics->viewport()->cursor().shape() != Qt::PointingHandCursor)
        return;
    const int row = clbgraphics->currentRow();
    if (row < 0)
        return;
    const QUrl link =
        picture_sets::mailLink(PictureSet::fromRowText(clbgraphics->item(row)).authorMail);
    if (link.isValid())
        QDesktopServices::openUrl(link);
}

void TfOptions::clbgraphicsClickCheck(int row)
{
    for (int i = 0; i < clbgraphics->count(); ++i) {
        if (i != row)
            clbgraphics->setChecked(i, false);
    }
}

void TfOptions::loadBuiltInPreview()
{
    // Decoded at the first showing, not at start: the dialog may never be opened.
    if (!std::exchange(m_builtInPreviewLoaded, true))
        guarded([this] { jpegPreview->loadFromFile(kBuiltInPreview); });
}

void TfOptions::showPreviewOf(int row)
{
    if (row < 0)
        return;
    const QString file =
        picture_sets::previewFile(PictureSet::fromRowText(clbgraphics->item(row)).pattern);
    if (file.isEmpty() || !fileExists(file))
        return;
    // A damaged picture keeps the preview as it was, without a report for every row passed.
    try {
        jpegPreview->loadFromFile(file);
    } catch (const Error &) {
    }
}

void TfOptions::bImportClick()
{
    ImportDialog()->setWindowTitle(bImport->text());
    ImportDialog()->setDirectory(programFolder());
    ImportDialog()->setNameFilter(kExchangeFilter);
    ImportDialog()->setDefaultSuffix(kExchangeSuffix);
    if (ImportDialog()->exec() != QDialog::Accepted || ImportDialog()->selectedFiles().isEmpty())
        return;
    ProfileFile settings(settingsPath());
    const int added = picture_sets::importFile(settings, ImportDialog()->selectedFiles().first());
    LoadGraphicList();
    const QString text = added == 1 ? pictureSetText(QStringLiteral("Messages"),
                                                     QStringLiteral("graphic has been added."))
                                    : pictureSetText(QStringLiteral("Messages"),
                                                     QStringLiteral("graphics have been added."));
    ShowMsgBox(bImport->text(), QString::number(added) + u' ' + text, MsgNotice, true);
}

bool TfOptions::pictureSetSelected()
{
    if (clbgraphics->currentRow() >= 0)
        return true;
    ShowMsgBox(
        pictureSetText(QStringLiteral("MsgCaption"), QStringLiteral("Error ...")),
        pictureSetText(QStringLiteral("Messages"), QStringLiteral("Please select an Item first!")),
        MsgNotice, true);
    return false;
}

void TfOptions::bExportClick()
{
    if (!pictureSetSelected())
        return;
    ExportDialog()->setWindowTitle(bExport->text());
    ExportDialog()->setDirectory(programFolder());
    if (ExportDialog()->exec() != QDialog::Accepted || ExportDialog()->selectedFiles().isEmpty())
        return;
    const QString file = ExportDialog()->selectedFiles().first();
    picture_sets::exportSet(ProfileFile(settingsPath()), clbgraphics->currentRow(), file);
    ShowMsgBox(bExport->text(),
               QFileInfo(file).fileName() + u' ' +
                   pictureSetText(QStringLiteral("Messages"), QStringLiteral("has been created!")),
               MsgNotice, true);
}

void TfOptions::bDeleteClick()
{
    if (!pictureSetSelected())
        return;
    const int answer = ShowMsgBox(
        pictureSetText(QStringLiteral("MsgCaption"), QStringLiteral("Question")),
        pictureSetText(
            QStringLiteral("Messages"),
            QStringLiteral("Do you really want to delete this graphics from your list?")),
        MsgYesNo, true);
    if (answer != ChoiceYesOk)
        return;
    const int row = clbgraphics->currentRow();
    const int count = clbgraphics->count();
    int ticked = -1;
    for (int i = 0; i < count; ++i) {
        if (clbgraphics->checked(i))
            ticked = i;
    }
    ProfileFile settings(settingsPath());
    picture_sets::deleteSet(settings, row);
    clbgraphics->removeItem(row);
    const int tick = picture_sets::tickAfterDelete(ticked, row, count);
    for (int i = 0; i < clbgraphics->count(); ++i)
        clbgraphics->setChecked(i, i == tick);
}

void TfOptions::storeTickedPictureSet()
{
    for (int row = 0; row < clbgraphics->count(); ++row) {
        if (!clbgraphics->checked(row))
            continue;
        const QString section = picture_sets::sectionName(row + 1);
        // Written only when it changes, so a read-only settings file does not hold the dialog
        // open when the player changed nothing here.
        ProfileFile settings(settingsPath());
        const QString general = QStringLiteral("General");
        const QString key = QStringLiteral("Default Graphic");
        if (settings.readString(general, key, QString()) != section)
            settings.writeString(general, key, section);
        m_main.setGraphicSet(section, PictureSet::fromRowText(clbgraphics->item(row)).pattern);
        return;
    }
}

} // namespace vorpex
