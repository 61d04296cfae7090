// The skins group of the options dialog. The rules live in skin_list.
#include "dialogs/options_skins.h"

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fitted_text.h"
#include "controls/panel3d.h"
#include "dialogs/msg_box.h"
#include "dialogs/options_dialog.h"
#include "localisation/skin.h"
#include "localisation/translation.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/picture_scale.h"
#include "platform/tag.h"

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

const QString kSkinSuffix = QStringLiteral("sfn");
constexpr QSize kSmallButton{96, 38};
} // namespace

SkinGroup::SkinGroup(TfOptions &dialog) : m_dialog(dialog)
{
    pSkins = dialog.addComponent(new TPanel3D(&dialog), QStringLiteral("pSkins"));
    pSkins->setGeometry(16, 288, 417, 97);
    setTag(pSkins, 1);
    clbSkins = dialog.addComponent(new TCheckListBox3D(pSkins), QStringLiteral("clbSkins"));
    clbSkins->setGeometry(8, 8, 302, 81);
    clbSkins->setFont(designFont(11, true));
    auto button = [&](const char16_t *name, const char16_t *caption, int top) {
        auto *b = dialog.addComponent(new TButton3D(QString::fromUtf16(caption), pSkins),
                                      QString::fromUtf16(name));
        b->setFont(designFont(11, true));
        b->setGeometry({{312, top}, kSmallButton});
        setTag(b, 2);
        b->setAutoDefault(false);
        return b;
    };
    bImportSkin = button(u"bImportSkin", u"Import ...", 11);
    bDeleteSkin = button(u"bDeleteSkin", u"Delete", 51);

    clbSkins->setDrawItem(
        [this](QPainter &painter, int row, const QRect &rect, bool selected, bool ticked) {
            clbSkinsDrawItem(painter, row, rect, selected, ticked);
        });
    connect(clbSkins, &TCheckListBox3D::itemChecked, this,
            [this](int row) { guarded([&] { clbSkinsClickCheck(row); }); });
    connect(clbSkins, &TCheckListBox3D::currentRowChanged, this,
            [this](int row) { m_skinList.select(row); });
    clbSkins->setRowToolTip([this](int row, const QRect &rect) {
        return elidedTextsToolTip(rowTexts(row, rect, false));
    });
    // A reader hears a row by the skin's title.
    clbSkins->setRowName([this](int row) {
        return row >= 0 && row < m_skinList.count() ? m_skinList.entries().at(row).title
                                                    : QString();
    });
    connect(bImportSkin, &QPushButton::clicked, this,
            [this] { guarded([this] { bImportSkinClick(); }); });
    connect(bDeleteSkin, &QPushButton::clicked, this,
            [this] { guarded([this] { bDeleteSkinClick(); }); });
}

SkinGroup::~SkinGroup() = default;

void SkinGroup::restyle()
{
    clbSkins->viewport()->update();
}

void SkinGroup::LoadSkinList()
{
    m_skinList = SkinList(programFolder());
    // A list file that cannot be made is reported; the list then shows what there is.
    guarded([this] { m_skinList.createIfMissing(); });
    m_skinList.fill();
    showSkinRows();
}

void SkinGroup::showSkinRows()
{
    QSignalBlocker quiet(clbSkins);
    clbSkins->clear();
    for (int row = 0; row < m_skinList.count(); ++row)
        clbSkins->addItem(m_skinList.entries()[row].rowText(), row == m_skinList.ticked());
    clbSkins->setCurrentRow(m_skinList.selected());
    clbSkins->viewport()->update();
}

void SkinGroup::paintSkinPanelUnder(QPainter &painter, const QRect &area) const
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

void SkinGroup::clbSkinsDrawItem(QPainter &painter, int row, const QRect &rect, bool selected,
                                 bool ticked)
{
    // The row from the list's left edge: the check mark, then the two columns.
    const QRect line(0, rect.top(), rect.right() + 1, rect.height());
    paintSkinPanelUnder(painter, line);
    painter.setPen(Qt::black);
    const QImage &checked = m_dialog.checkedBitmap();
    const QImage &mark = ticked ? checked : m_dialog.notCheckedBitmap();
    if (!mark.isNull())
        painter.drawImage(0, line.top(), mark);
    else
        TCheckListBox3D::drawPlainCheck(painter, clbSkins, line.topLeft(), ticked);
    for (const FittedText &t : rowTexts(row, rect, selected))
        drawFittedText(painter, t);
    if (row == clbSkins->count() - 1) {
        const int bottom = clbSkins->viewport()->height();
        if (line.bottom() + 1 < bottom)
            paintSkinPanelUnder(
                painter, QRect(0, line.bottom() + 1, line.width(), bottom - line.bottom() - 1));
    }
}

QList<FittedText> SkinGroup::rowTexts(int row, const QRect &rect, bool selected) const
{
    if (row < 0 || row >= m_skinList.count())
        return {};
    // The columns start right of the check mark, whatever its width.
    const QImage &checked = m_dialog.checkedBitmap();
    const int k =
        checked.isNull() ? TCheckListBox3D::kCheckColumnWidth - 2 : designedSizeOf(checked).width();
    QFont font = clbSkins->font();
    font.setItalic(selected);
    const SkinEntry &entry = m_skinList.entries().at(row);
    auto column = [&](int left, int right, const QString &text) {
        return FittedText{text, QRect(k + left, rect.top(), right - left, rect.height()), font,
                          Qt::AlignLeft | Qt::AlignTop, Qt::ElideRight};
    };
    return {column(kTitleLeft, kTitleRight, entry.title),
            column(kAuthorLeft, kAuthorRight, entry.author)};
}

void SkinGroup::clbSkinsClickCheck(int row)
{
    m_skinList.select(row);
    // One skin is always in force: a ticked row clicked again stays ticked, and one that
    // cannot be drawn leaves the tick with the skin in force, also while the notice shows.
    auto showTick = [this] {
        for (int r = 0; r < clbSkins->count(); ++r)
            clbSkins->setChecked(r, r == m_skinList.ticked());
    };
    showTick();
    if (!skinCanBeShown(row))
        return;
    m_skinList.tick(row);
    showTick();
    Q_EMIT skinTicked(m_skinList.skinFileOf(m_skinList.ticked()));
}

bool SkinGroup::skinCanBeShown(int row)
{
    const std::optional<SkinFault> fault =
        findSkinFault(m_skinList.skinFileOf(row), clbSkins->devicePixelRatioF());
    if (!fault)
        return true;
    ShowMsgBox(m_dialog.texts().CapError,
               skinFaultNotice(m_dialog.languageFile(), m_skinList.entries()[row], *fault),
               MsgNotice, true);
    return false;
}

void SkinGroup::bImportSkinClick()
{
    QFileDialog *dialog = m_dialog.ImportDialog();
    dialog->setWindowTitle(bImportSkin->text());
    dialog->setDirectory(programFolder());
    dialog->setNameFilter(m_dialog.texts().skinsFilter());
    dialog->setDefaultSuffix(kSkinSuffix);
    dialog->selectFile(QString());
    // The file dialog leaves the working directory alone, so nothing is to be set back.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString chosen = dialog->selectedFiles().constFirst();
    const SkinImport result = m_skinList.importSkin(chosen);
    if (result.added())
        showSkinRows();
    ShowMsgBox(bImportSkin->text(), skinImportNotice(m_dialog.languageFile(), result, chosen),
               MsgNotice, true);
}

void SkinGroup::bDeleteSkinClick()
{
    const OptionsTexts texts = m_dialog.texts();
    switch (m_skinList.deleteRefusal()) {
    case SkinList::DeleteRefusal::NothingSelected:
        ShowMsgBox(texts.CapError, texts.MsgSelectFirst, MsgNotice, true);
        return;
    case SkinList::DeleteRefusal::LastSkin:
        ShowMsgBox(texts.CapError, texts.MsgLastSkin, MsgNotice, true);
        return;
    case SkinList::DeleteRefusal::None:
        break;
    }
    if (ShowMsgBox(texts.CapQuestion, texts.MsgDeleteQuestion, MsgYesNo, true) != ChoiceYesOk)
        return;
    const bool tickMoved = m_skinList.removeSelected();
    showSkinRows();
    if (tickMoved && skinCanBeShown(m_skinList.ticked()))
        Q_EMIT skinTicked(m_skinList.skinFileOf(m_skinList.ticked()));
}

void SkinGroup::storeCurrentSkin()
{
    // A list file that cannot be written is reported; the dialog still closes, and the skin
    // stays in force for this run.
    guarded([this] { m_skinList.storeCurrent(); });
}

} // namespace vorpex
