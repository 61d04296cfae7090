// The skins group of the options dialog. The rules live in skin_list.
#include "dialogs/options_skins.h"

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/fitted_text.h"
#include "controls/form.h"
#include "controls/panel3d.h"
#include "dialogs/message_boxes.h"
#include "dialogs/options_file_dialogs.h"
#include "localisation/skin.h"
#include "localisation/translation.h"
#include "platform/error.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/picture_scale.h"
#include "platform/profile_file.h"
#include "platform/tag.h"

#include <QFileDialog>
#include <QPainter>
#include <QPushButton>

namespace vorpex {

namespace {
// The file dialog appends this to a chosen name that has no extension.
const QString kSkinSuffix = QStringLiteral("sfn");
constexpr QSize kSmallButton{96, 38};
} // namespace

// The signals are connected last, so nothing the set-up does to the list reaches a handler.
SkinGroup::SkinGroup(TForm &dialog, OptionsFileDialogs &fileDialogs) : m_fileDialogs(fileDialogs)
{
    pSkins = dialog.addComponent(new TPanel3D(dialog.formWidget()), QStringLiteral("pSkins"));
    pSkins->setGeometry(16, 288, 417, 97);
    setTag(pSkins, 1);
    clbSkins = dialog.addComponent(new TCheckListBox3D(pSkins), QStringLiteral("clbSkins"));
    clbSkins->setGeometry(8, 8, 302, 81);
    clbSkins->setFont(designFont(11, true));
    clbSkins->setModel(&m_model);
    // No marks have been given yet, so the width used here is the fallback of checkMarkWidth;
    // restyle sets the look again once the marks are known.
    m_model.setLook(clbSkins->font(), checkMarkWidth());
    auto button = [&](const char16_t *name, const char16_t *caption, int top) {
        auto *b = dialog.addComponent(new TButton3D(QString::fromUtf16(caption), pSkins),
                                      QString::fromUtf16(name));
        b->setFont(designFont(11, true));
        // The list covers x 8 to 309 of the panel and the buttons 312 to 407, inside its width of
        // 417.
        b->setGeometry({{312, top}, kSmallButton});
        setTag(b, 2);
        // A push button in a dialog is auto-default unless told otherwise, and Enter could then
        // start an import or a delete.
        b->setAutoDefault(false);
        return b;
    };
    bImportSkin = button(u"bImportSkin", u"Import ...", 11);
    bDeleteSkin = button(u"bDeleteSkin", u"Delete", 51);

    clbSkins->setDrawItem(
        [this](QPainter &painter, int row, const QRect &rect, bool selected, bool ticked) {
            clbSkinsDrawItem(painter, row, rect, selected, ticked);
        });
    // An exception must not pass through Qt's signal delivery, so the handlers that can fail run
    // inside guarded.
    connect(clbSkins, &TCheckListBox3D::itemChecked, this,
            [this](int row) { guarded([&] { clbSkinsClickCheck(row); }); });
    // Keeps the model's selection in step with the list. Code that moves the current row itself
    // blocks the list's signals, or the move would be taken for the player's choice here.
    connect(clbSkins, &TCheckListBox3D::currentRowChanged, this,
            [this](int row) { m_model.select(row); });
    connect(bImportSkin, &QPushButton::clicked, this,
            [this] { guarded([this] { bImportSkinClick(); }); });
    connect(bDeleteSkin, &QPushButton::clicked, this,
            [this] { guarded([this] { bDeleteSkinClick(); }); });
}

SkinGroup::~SkinGroup() = default;

void SkinGroup::restyle(const CheckMarks &marks)
{
    m_marks = marks;
    m_model.setLook(clbSkins->font(), checkMarkWidth());
    clbSkins->viewport()->update();
}

// Without a mark picture the width falls back to the check column less two pixels. The model's
// look and the drawn rows both take their width from here, so the columns agree.
int SkinGroup::checkMarkWidth() const
{
    return m_marks.checked.isNull() ? TCheckListBox3D::kCheckColumnWidth - 2
                                    : designedSizeOf(m_marks.checked).width();
}

// Uses the language file set at the moment of the call, so a change of language applies to the
// next notice.
OptionsTexts SkinGroup::texts() const
{
    return OptionsTexts::read(ProfileFile::readOnce(m_languageFile));
}

void SkinGroup::LoadSkinList()
{
    // A list file that cannot be made is reported; the list then shows what there is.
    guarded([this] {
        // The list's own reset of its current row is no choice of the player's.
        QSignalBlocker quiet(clbSkins);
        m_model.load(programFolder());
    });
    // Runs outside the guard, so the control follows the model after a failed load too.
    showSkinRows();
}

void SkinGroup::showSkinRows()
{
    QSignalBlocker quiet(clbSkins);
    clbSkins->setCurrentRow(m_model.list().selected());
    // Setting a row number that has not changed repaints nothing, though the tick or the rows may
    // have; hence the explicit update.
    clbSkins->viewport()->update();
}

// The area is in viewport coordinates; adding the viewport's origin gives panel coordinates, and
// the scale turns those into picture pixels. An 834-pixel-wide picture on the 417-pixel panel
// gives sx = 2, so with the viewport 10 pixels into the panel an area at x 0 reads from picture x
// 20.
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
    // The background goes first, since it would cover the mark and the texts.
    paintSkinPanelUnder(painter, line);
    painter.setPen(Qt::black);
    m_marks.draw(painter, clbSkins, line.topLeft(), ticked);
    for (const FittedText &t : rowTexts(row, rect, selected))
        drawFittedText(painter, t);
    // The last row also fills the space below itself. In a viewport 81 high with the row's bottom
    // at 39, the strip starts at 40 and is 81 - 39 - 1 = 41 high.
    if (row == clbSkins->count() - 1) {
        const int bottom = clbSkins->viewport()->height();
        if (line.bottom() + 1 < bottom)
            paintSkinPanelUnder(
                painter, QRect(0, line.bottom() + 1, line.width(), bottom - line.bottom() - 1));
    }
}

QList<FittedText> SkinGroup::rowTexts(int row, const QRect &rect, bool selected) const
{
    return m_model.rowTexts(row, rect, clbSkins->font(), checkMarkWidth(), selected);
}

void SkinGroup::clbSkinsClickCheck(int row)
{
    m_model.select(row);
    // One skin is always in force: a ticked row clicked again stays ticked, and one that
    // cannot be drawn leaves the tick with the skin in force, also while the notice shows.
    if (!skinCanBeShown(row))
        return;
    m_model.tick(row);
    // Sent after the tick, so the file is that of the new skin. A click on the row already ticked
    // sends it again, and a receiver must cope with the same file twice.
    Q_EMIT skinTicked(skinList().skinFileOf(skinList().ticked()));
}

// The row must be a valid one, as it indexes the entries. The check uses the list's pixel ratio,
// and on a fault the notice is shown before the answer is returned.
bool SkinGroup::skinCanBeShown(int row)
{
    const std::optional<SkinFault> fault =
        findSkinFault(skinList().skinFileOf(row), clbSkins->devicePixelRatioF());
    if (!fault)
        return true;
    givenBoxes(m_boxes).ShowMsgBox(
        texts().CapError, skinFaultNotice(m_languageFile, skinList().entries()[row], *fault),
        MsgNotice, true);
    return false;
}

void SkinGroup::bImportSkinClick()
{
    // Title, folder, filter, suffix and file name are set on each call, so an earlier use of the
    // dialog leaves no trace.
    QFileDialog *dialog = m_fileDialogs.ImportDialog();
    dialog->setWindowTitle(bImportSkin->text());
    dialog->setDirectory(programFolder());
    dialog->setNameFilter(texts().skinsFilter());
    dialog->setDefaultSuffix(kSkinSuffix);
    dialog->selectFile(QString());
    // The file dialog leaves the working directory alone, so nothing is to be set back.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString chosen = dialog->selectedFiles().constFirst();
    // The blocker lives only as long as the import: rows added to the model can move the list's
    // current row, which must not come back as a selection.
    const SkinImport result = [&] {
        QSignalBlocker quiet(clbSkins);
        return m_model.importSkin(chosen);
    }();
    if (result.added())
        showSkinRows();
    givenBoxes(m_boxes).ShowMsgBox(
        bImportSkin->text(), skinImportNotice(m_languageFile, result, chosen), MsgNotice, true);
}

void SkinGroup::bDeleteSkinClick()
{
    const OptionsTexts notices = texts();
    // Refusals come before the question, so the player is not asked to confirm a delete that
    // cannot happen.
    switch (skinList().deleteRefusal()) {
    case SkinList::DeleteRefusal::NothingSelected:
        givenBoxes(m_boxes).ShowMsgBox(notices.CapError, notices.MsgSelectFirst, MsgNotice, true);
        return;
    case SkinList::DeleteRefusal::LastSkin:
        givenBoxes(m_boxes).ShowMsgBox(notices.CapError, notices.MsgLastSkin, MsgNotice, true);
        return;
    case SkinList::DeleteRefusal::None:
        break;
    }
    if (givenBoxes(m_boxes).ShowMsgBox(notices.CapQuestion, notices.MsgDeleteQuestion, MsgYesNo,
                                       true) != ChoiceYesOk)
        return;
    // The answer tells whether the tick passed to another skin. Signals are blocked because
    // removing a row can move the list's current row.
    const bool tickMoved = [this] {
        QSignalBlocker quiet(clbSkins);
        return m_model.removeSelected();
    }();
    showSkinRows();
    // Deleting a skin that was not ticked leaves the skin in force alone, so nothing is sent then.
    if (tickMoved && skinCanBeShown(skinList().ticked()))
        Q_EMIT skinTicked(skinList().skinFileOf(skinList().ticked()));
}

void SkinGroup::storeCurrentSkin()
{
    // A list file that cannot be written is reported; the dialog still closes, and the skin
    // stays in force for this run.
    guarded([this] { m_model.storeCurrent(); });
}

} // namespace vorpex
