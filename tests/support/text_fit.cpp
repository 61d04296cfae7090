/*
 * Measures whether texts fit the controls that draw them and gathers the misfits as readable
 * lines. The checks compare the pixels a text needs with the room it has, count what they looked
 * at in m_looked and append to m_misfits, without failing a test themselves. The count tells a run
 * without misfits from one that measured nothing. Labels are also held against their neighbours
 * through roomBeside(), and combo boxes are really opened, so their popups must be able to show.
 */
#include "support/text_fit.h"

#include "controls/gauge3d.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace vorpex::test {

namespace {
// A caption keeps this far from each edge of its button, clear of the picture's rim.
constexpr int kButtonCaptionMargin = 3;
// A text keeps this far from a neighbour beside it, so the two do not read as one.
constexpr int kNeighbourGap = 3;
// Room a plain list's entry keeps from the ends of its line.
constexpr int kListTextMargin = 2;

// A caption as drawn: "&" marks the access key and is not shown, "&&" shows one "&".
QString withoutMnemonic(const QString &caption)
{
    // "&File" gives "File" and "A && B" gives "A & B"; a lone "&" at the very end has nothing to
    // mark and is kept.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}
} // namespace

// Returns the free stretch around a widget between the rows top and bottom, in its parent's
// coordinates; left is the first usable column, right the one after the last. For a widget at
// columns 100 to 179, a neighbour ending at column 79 gives left = 79 + 1 + 3 = 83, and one
// starting at 200 gives right = 197.
std::pair<int, int> roomBeside(const QWidget *widget, int top, int bottom)
{
    const QWidget *parent = widget->parentWidget();
    const QRect own = widget->geometry();
    int left = 0;
    int right = parent ? parent->width() : own.right() + 1;
    const int centre = own.center().x();
    if (!parent)
        return {left, right};
    for (const QObject *o : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(o);
        // isHidden() is true only for widgets hidden themselves, so siblings still count while
        // their window is not on the screen.
        if (!sibling || sibling == widget || sibling->isWindow() || sibling->isHidden())
            continue;
        // The window's background, and the gauge the message box writes its text over.
        if (qobject_cast<const TPlasmaForm *>(sibling) || qobject_cast<const TGauge3D *>(sibling))
            continue;
        const QRect r = sibling->geometry();
        // Strips and panels under the whole widget are its background.
        if (r.contains(own))
            continue;
        // A sibling wholly above or below the text's rows takes no room from it.
        if (r.bottom() < top || r.top() > bottom)
            continue;
        // The side is decided by the widget's centre. A sibling that covers the centre column
        // leaves no room, which the empty range {centre, centre} expresses.
        if (r.right() < centre)
            left = std::max(left, r.right() + 1 + kNeighbourGap);
        else if (r.left() > centre)
            right = std::min(right, r.left() - kNeighbourGap);
        else
            return {centre, centre};
    }
    return {left, right};
}

void TextFitCheck::report(const QString &window, const QString &control, const QString &text,
                          int needed, int room)
{
    m_misfits.append(QStringLiteral("%1 %2 (%3, %4): \"%5\" needs %6 px, has %7")
                         .arg(window, control, m_language, m_skin, text)
                         .arg(needed)
                         .arg(room));
}

void TextFitCheck::label(const QString &window, const QLabel *l)
{
    label(window, l, l->text());
}

// Takes the text separately from the label, so a text the label is not showing now can be tried
// with its font, alignment and wrapping.
void TextFitCheck::label(const QString &window, const QLabel *l, const QString &text)
{
    if (text.isEmpty())
        return;
    const QRect contents = l->contentsRect();
    // Where the label draws the text, in its parent's coordinates.
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect drawn =
        QFontMetrics(l->font()).boundingRect(contents, flags, text).translated(l->pos());
    // A label that breaks its text into lines must hold every line.
    if (l->wordWrap() && drawn.height() > contents.height()) {
        // wrapped() counts the text itself, which is why m_looked is raised only after this
        // branch.
        wrapped(window, l->objectName(), text, false);
        return;
    }
    ++m_looked;
    auto [left, right] = roomBeside(l, drawn.top(), drawn.bottom());
    // The label clips what it draws, so its own contents limit the room as well as the neighbours
    // do.
    left = std::max(left, l->x() + contents.left());
    right = std::min(right, l->x() + contents.right() + 1);
    if (drawn.left() >= left && drawn.right() < right)
        return;
    const Qt::Alignment h = l->alignment() & Qt::AlignHorizontal_Mask;
    // The room depends on which way the text grows: leftwards from its right end, both ways from
    // its centre, or rightwards from its left end. A centred text at column 100 with limits 60 and
    // 130 has 2 x min(40, 30) = 60 pixels, since the nearer side stops it first.
    const int room = h & Qt::AlignRight ? drawn.right() + 1 - left
                     : h & Qt::AlignHCenter
                         ? 2 * std::min(drawn.center().x() - left, right - drawn.center().x())
                         : right - drawn.left();
    // The range can be empty or lie beside the text, which would make the room negative.
    report(window, l->objectName(), text, drawn.width(), std::max(0, room));
}

void TextFitCheck::button(const QString &window, const QAbstractButton *b)
{
    button(window, b, b->text());
}

void TextFitCheck::button(const QString &window, const QAbstractButton *b, const QString &text)
{
    if (text.isEmpty())
        return;
    ++m_looked;
    const QString shown = withoutMnemonic(text);
    const int needed = textWidth(b->font(), shown);
    // The margin applies at both ends: a button 75 pixels wide has 69 for its caption, and a
    // caption of exactly 69 still fits.
    const int room = b->width() - 2 * kButtonCaptionMargin;
    if (needed > room)
        report(window, b->objectName(), shown, needed, room);
}

void TextFitCheck::panel(const QString &window, const TPanel3D *p)
{
    if (p->Caption().isEmpty())
        return;
    ++m_looked;
    const int needed = textWidth(p->font(), p->Caption());
    const int room = p->width() - 2 * kButtonCaptionMargin;
    if (needed > room)
        report(window, p->objectName(), p->Caption(), needed, room);
}

// Tests the entries twice, in the closed box's text field and in the open list, because fonts and
// widths may differ. An entry counts once in m_looked but can add two misfits.
void TextFitCheck::comboBox(const QString &window, QComboBox *box)
{
    QStyleOptionComboBox option;
    // The style works out the text field from this option, so the box's size and its editable
    // state have to be filled in first.
    option.initFrom(box);
    option.editable = box->isEditable();
    const int closedRoom =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width() -
        2 * kListTextMargin;
    QAbstractItemView *view = box->view();
    // Qt's common style indents item text by the focus frame margin plus one pixel at either end.
    const int margin = box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // The list gets its real width only when it is laid out for showing, so the viewport is
    // measured while the popup is open.
    box->showPopup();
    const int openRoom = view->viewport()->width() - 2 * margin;
    box->hidePopup();
    for (int i = 0; i < box->count(); ++i) {
        ++m_looked;
        const QString text = box->itemText(i);
        const int needed = textWidth(box->font(), text);
        if (needed > closedRoom)
            report(window, box->objectName(), text, needed, closedRoom);
        const int openNeeded = textWidth(view->font(), text);
        if (openNeeded > openRoom)
            report(window, box->objectName() + QStringLiteral(" (open)"), text, openNeeded,
                   openRoom);
    }
}

void TextFitCheck::openList(const QString &window, QComboBox *box)
{
    // An empty list does not open.
    if (box->count() == 0)
        return;
    ++m_looked;
    box->showPopup();
    // The view sits inside a popup window of its own; that window's geometry is in screen
    // coordinates, like the owner's and the screen's used below.
    const QWidget *popup = box->view()->window();
    const QRect list = popup->geometry();
    box->hidePopup();
    const QRect screen = box->screen()->availableGeometry();
    const QRect owner = box->window()->geometry();
    const QString name = box->objectName() + QStringLiteral(" (open list)");
    if (!screen.contains(list))
        m_misfits.append(QStringLiteral("%1 %2 (%3, %4): the list at %5,%6 %7x%8 leaves the screen")
                             .arg(window, name, m_language, m_skin)
                             .arg(list.x())
                             .arg(list.y())
                             .arg(list.width())
                             .arg(list.height()));
    // The list must also stay within the columns of its owner window. With an owner at columns 100
    // to 499 and a list 250 wide starting at 300, the list ends at 549 and has 500 - 300 = 200
    // pixels.
    if (list.left() < owner.left() || list.right() > owner.right())
        report(window, name, QStringLiteral("(the list)"), list.width(),
               owner.right() + 1 - std::max(list.left(), owner.left()));
}

void TextFitCheck::fitted(const QString &window, const QString &control, const FittedText &t)
{
    if (t.text.isEmpty())
        return;
    ++m_looked;
    const int needed = textWidth(t.font, t.text);
    // A text wider than its box passes when isElided() holds for it.
    if (needed > t.box.width() && !isElided(t))
        report(window, control, t.text, needed, t.box.width());
}

// The caller has already judged the fit and passes it as whole; a text that fits is only counted.
void TextFitCheck::wrapped(const QString &window, const QString &control, const QString &text,
                           bool whole)
{
    ++m_looked;
    if (!whole)
        m_misfits.append(QStringLiteral("%1 %2 (%3, %4): \"%5\" does not fit its lines")
                             .arg(window, control, m_language, m_skin, text));
}

} // namespace vorpex::test
