// The skins group of the options dialog: the skin list, ticking a skin, importing and
// deleting one, and storing the ticked skin on close.

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/panel3d.h"
#include "dialogs/main_values.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "localisation/translation.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/picture_scale.h"

#include <QFileDialog>
#include <QPainter>
#include <QPushButton>

namespace vorpex {

namespace {
// The two columns of a row, from the right edge of the check mark.
constexpr int kTitleLeft = 2;
constexpr int kTitleRight = 102;
constexpr int kAuthorLeft = 104;
constexpr int kAuthorRight = 202;

const QString kSkinFilter = QStringLiteral("Vorpex Skin Fileinfo (*.sfn)");
const QString kSkinSuffix = QStringLiteral("sfn");
} // namespace

QString TfOptions::skinText(const char16_t *section, const char16_t *english) const
{
    return languageText(m_main.currentLanguageFile(), QString::fromUtf16(section),
                        QString::fromUtf16(english));
}

void TfOptions::connectSkinHandlers()
{
    clbSkins->setDrawItem(
        [this](QPainter &painter, int row, const QRect &rect, bool selected, bool ticked) {
            clbSkinsDrawItem(painter, row, rect, selected, ticked);
        });
    connect(clbSkins, &TCheckListBox3D::itemChecked, this,
            [this](int row) { guarded([&] { clbSkinsClickCheck(row); }); });
    connect(clbSkins, &TCheckListBox3D::currentRowChanged, this,
            [this](int row) { m_skinList.select(row); });
    connect(bImportSkin, &QPushButton::clicked, this,
            [this] { guarded([this] { bImportSkinClick(); }); });
    connect(bDeleteSkin, &QPushButton::clicked, this,
            [this] { guarded([this] { bDeleteSkinClick(); }); });
}

void TfOptions::LoadSkinList()
{
    m_skinList = SkinList(programFolder());
    // A list file that cannot be made is reported; the list then shows what there is.
    guarded([this] { m_skinList.createIfMissing(); });
    m_skinList.fill();
    showSkinRows();
}

void TfOptions::showSkinRows()
{
    QSignalBlocker quiet(clbSkins);
    clbSkins->clear();
    for (int row = 0; row < m_skinList.count(); ++row)
        clbSkins->addItem(m_skinList.entries()[row].rowText(), row == m_skinList.ticked());
    clbSkins->setCurrentRow(m_skinList.selected());
    clbSkins->viewport()->update();
}

void TfOptions::paintSkinPanelUnder(QPainter &painter, const QRect &area) const
{
    const QImage &picture = pSkins->Picture();
    if (picture.isNull() || pSkins->width() <= 0 || pSkins->height() <= 0)
        return;
    // The panel stretches its picture over its whole area: the same mapping here.
    const QPointF origin = clbSkins->viewport()->mapTo(pSkins, QPoint(0, 0));
    const qreal sx = qreal(picture.width()) / pSkins->width();
    const qreal sy = qreal(picture.height()) / pSkins->height();
    const QRectF source((area.left() + origin.x()) * sx, (area.top() + origin.y()) * sy,
                        area.width() * sx, area.height() * sy);
    painter.drawImage(QRectF(area), picture, source);
}

void TfOptions::clbSkinsDrawItem(QPainter &painter, int row, const QRect &rect, bool selected,
                                 bool ticked)
{
    // The row from the list's left edge: the check mark, then the two columns.
    const QRect line(0, rect.top(), rect.right() + 1, rect.height());
    paintSkinPanelUnder(painter, line);
    QFont font = clbSkins->font();
    font.setItalic(selected);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QImage &mark = ticked ? m_checked : m_notChecked;
    if (!mark.isNull())
        painter.drawImage(0, line.top(), mark);
    else
        TCheckListBox3D::drawPlainCheck(painter, clbSkins, line.topLeft(), ticked);
    const int k = m_checked.isNull() ? TCheckListBox3D::kCheckColumnWidth - 2
                                     : designedSizeOf(m_checked).width();
    const SkinEntry entry = SkinEntry::fromRowText(clbSkins->item(row));
    auto column = [&](int left, int right, const QString &text) {
        const QRect box(k + left, line.top(), right - left, line.height());
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter.restore();
    };
    column(kTitleLeft, kTitleRight, entry.title);
    column(kAuthorLeft, kAuthorRight, entry.author);
    if (row == clbSkins->count() - 1) {
        const int bottom = clbSkins->viewport()->height();
        if (line.bottom() + 1 < bottom)
            paintSkinPanelUnder(
                painter, QRect(0, line.bottom() + 1, line.width(), bottom - line.bottom() - 1));
    }
}

void TfOptions::clbSkinsClickCheck(int row)
{
    m_skinList.select(row);
    m_skinList.tick(row);
    // One skin is always in force: a ticked row clicked again stays ticked.
    for (int r = 0; r < clbSkins->count(); ++r)
        clbSkins->setChecked(r, r == m_skinList.ticked());
    m_main.setSkinFile(m_skinList.skinFileOf(m_skinList.ticked()));
    applySkinNow();
}

void TfOptions::applySkinNow()
{
    // A skin whose files are missing shows what loads; the report comes from the skin engine.
    guarded([this] { LoadSkin(); });
    clbSkins->viewport()->update();
    update();
}

void TfOptions::bImportSkinClick()
{
    ImportDialog()->setWindowTitle(bImportSkin->text());
    ImportDialog()->setDirectory(programFolder());
    ImportDialog()->setNameFilter(kSkinFilter);
    ImportDialog()->setDefaultSuffix(kSkinSuffix);
    ImportDialog()->selectFile(QString());
    // The file dialog leaves the working directory alone, so nothing is to be set back.
    if (ImportDialog()->exec() != QDialog::Accepted || ImportDialog()->selectedFiles().isEmpty())
        return;
    const QString chosen = ImportDialog()->selectedFiles().constFirst();
    const SkinList::ImportResult result = m_skinList.importSkin(chosen);
    showSkinRows();
    if (result == SkinList::ImportResult::TitleRefused) {
        ShowMsgBox(bImportSkin->text(),
                   skinText(lng::Messages, u"The title of the skin in %1 cannot be used.")
                       .arg(fileNameOf(chosen)),
                   MsgNotice, true);
        return;
    }
    ShowMsgBox(bImportSkin->text(), u' ' + skinText(lng::Messages, u"Skin has been added."),
               MsgNotice, true);
}

void TfOptions::bDeleteSkinClick()
{
    switch (m_skinList.deleteRefusal()) {
    case SkinList::DeleteRefusal::NothingSelected:
        ShowMsgBox(skinText(lng::MsgCaption, u"Error ..."),
                   skinText(lng::Messages, u"Please select an Item first!"), MsgNotice, true);
        return;
    case SkinList::DeleteRefusal::LastSkin:
        ShowMsgBox(skinText(lng::MsgCaption, u"Error ..."),
                   skinText(lng::Messages, u"The last skin cannot be deleted."), MsgNotice, true);
        return;
    case SkinList::DeleteRefusal::None:
        break;
    }
    if (ShowMsgBox(
            skinText(lng::MsgCaption, u"Question"),
            skinText(lng::Messages, u"Do you really want to delete this graphics from your list?"),
            MsgYesNo, true) != ChoiceYesOk)
        return;
    const bool tickMoved = m_skinList.removeSelected();
    showSkinRows();
    if (tickMoved) {
        m_main.setSkinFile(m_skinList.skinFileOf(m_skinList.ticked()));
        applySkinNow();
    }
}

void TfOptions::storeCurrentSkin()
{
    // A list file that cannot be written is reported; the dialog still closes, and the skin
    // stays in force for this run.
    guarded([this] { m_skinList.storeCurrent(); });
}

} // namespace vorpex
