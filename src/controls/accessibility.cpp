/*
 * Answers a screen reader's questions about painted widgets from the widgets' live state, so no
 * text or state is copied here. installAccessibility registers one factory with Qt, which hands it
 * a class name and an object and gets back a wrapper giving that widget's role, text, state and
 * actions. Lists go one level deeper: their wrapper makes an interface per row on demand, and the
 * row looks its item up again at each question. The announce functions work the other way and push
 * an event to the reader, which then asks the wrappers, so a control must hold its new state
 * before they are called.
 */
#include "controls/accessibility.h"

#include "controls/button3d.h"
#include "controls/check_list_box3d.h"
#include "controls/gauge3d.h"
#include "controls/high_score_layout.h"
#include "controls/highscore3d.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/owner_draw_combo_box.h"
#include "controls/paint_box.h"
#include "controls/panel3d.h"
#include "controls/plasma_form.h"
#include "controls/spoken_text.h"
#include "controls/word_label.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>

#include <cmath>

namespace vorpex {

namespace {

// The switch has no default, so a compiler can warn when a mark is added; a value without a case
// is spoken as no mark.
SpokenMark spokenMark(TButton3D::Mark mark)
{
    switch (mark) {
    case TButton3D::Mark::Hit:
        return SpokenMark::Hit;
    case TButton3D::Mark::Missed:
        return SpokenMark::Miss;
    case TButton3D::Mark::None:
        break;
    }
    return SpokenMark::None;
}

// A picture button: a push button named by its caption without the access-key mark, whose
// letter is its key with Alt. A used letter button says whether it was a hit or a miss.
class AccessibleButton3D : public QAccessibleWidget
{
public:
    explicit AccessibleButton3D(TButton3D *button) : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // A name set by the window wins outright: it is returned as it stands, without the hit
            // or miss that the caption would get.
            if (!button()->accessibleName().isEmpty())
                return button()->accessibleName();
            return spokenLetterButton(button()->text(), spokenMark(button()->mark()),
                                      spokenWords());
        case QAccessible::Accelerator:
            return accessKey().toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The base class knows just a plain QWidget, so the pressed and default flags have to come
        // from the button itself.
        s.pressed = button()->isDown();
        s.defaultButton = button()->isDefault();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press goes in front because Qt expects actions in order of preference, and it is left
        // out while the button is disabled because the list should hold what can be done now.
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        // The enabled state is tested again because it may have changed since the reader fetched
        // the action names. A press on a disabled button falls through to the base class, which
        // has no press of its own.
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && !accessKey().isEmpty())
            return {accessKey().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    TButton3D *button() const { return static_cast<TButton3D *>(widget()); }
    // Worked out from the caption at each call: "E&xit" gives Alt+X where the platform uses
    // mnemonics. A caption without a mark gives an empty sequence, and keyBindingsForAction then
    // leaves the answer to the base class.
    QKeySequence accessKey() const { return QKeySequence::mnemonic(button()->text()); }
};

// A picture panel: a line of text such as the score, headed by its accessible name when the
// window gives it one ("Your Score: 30"); a panel without caption that holds controls is a
// pane around them.
class AccessiblePanel3D : public QAccessibleWidget
{
public:
    explicit AccessiblePanel3D(TPanel3D *panel) : QAccessibleWidget(panel, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        // Decided at each call, so the role follows a caption or child that comes or goes. Direct
        // children alone count, and a hidden one counts too.
        if (panel()->Caption().isEmpty() &&
            !panel()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            return QAccessible::Pane;
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString caption = spokenRatio(panel()->Caption(), spokenWords().of);
        const QString heading = panel()->accessibleName();
        if (heading.isEmpty())
            return caption;
        // An empty caption leaves the heading alone, without a trailing space.
        return caption.isEmpty() ? heading : heading + u' ' + caption;
    }

private:
    TPanel3D *panel() const { return static_cast<TPanel3D *>(widget()); }
};

// The progress gauge: a progress bar whose value is the gauge's value in its range.
class AccessibleGauge3D : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleGauge3D(TGauge3D *gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the value methods through this call alone. The cast matters: the result travels
        // as a void pointer, and the value interface is the second base, so a bare "this" would
        // point at the wrong part of the object.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The text is the percentage, while currentValue gives the raw number that belongs with
        // minimumValue and maximumValue.
        if (t == QAccessible::Value)
            return QString::number(gauge()->Percentage()) + u'%';
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->Value(); }
    // A value sent by a reader is dropped, since the gauge only shows progress; the step size of 0
    // below fits that.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return gauge()->MaxValue(); }
    QVariant minimumValue() const override { return gauge()->MinValue(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    TGauge3D *gauge() const { return static_cast<TGauge3D *>(widget()); }
};

// One row of a list drawn by its owner: a list item without children of its own.
template <typename List> class AccessibleRow : public QAccessibleInterface
{
public:
    AccessibleRow(List *list, int row) : m_list(list), m_row(row) {}

    // A row is no QObject, so it can't be found through one; the list registers it with Qt and
    // finds it by id instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        // Asks Qt for the list's own interface instead of keeping a pointer to it, so the row
        // can't hold a stale parent.
        return QAccessible::queryAccessibleInterface(m_list);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

protected:
    // Clears itself when the list is destroyed, so a row that a reader still holds turns invalid
    // instead of pointing at freed memory. That is why the isValid overrides test it first.
    QPointer<List> m_list;
    // A position, not an item: after the list is refilled, the same interface speaks for whatever
    // now stands at this number.
    int m_row;
};

// One row of a high-score table, read as rank, name, words won of played and score.
class AccessibleHighScoreRow : public AccessibleRow<THighScore3D>
{
public:
    using AccessibleRow::AccessibleRow;

    // Fails once the list is gone or has shrunk past this row, which keeps the lookup by m_row in
    // text within bounds.
    bool isValid() const override { return m_list && m_row < m_list->Items().size(); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        // Rows count from 0 and ranks from 1, so row 0 is read as rank 1.
        return spokenHighScoreRow(m_row + 1, m_list->Items().at(m_row), spokenWords());
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // Rows as the table draws them: a line of text and a gap each.
        const QFontMetricsF metrics(m_list->font());
        // Ascent and descent are rounded up separately: 12.2 and 3.1 give 13 + 4 = 17, where
        // rounding their sum would give 16. The height is multiplied by the row number, so one
        // pixel of difference would put row 10 ten pixels off.
        const int line = int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
        const int height = line + kHighScoreRowGap;
        const QRect row(0, m_list->Items_Top() + m_row * height, m_list->width(), height);
        // Interfaces report screen coordinates. Mapping the corner is enough, as the size stays
        // the same.
        return QRect(m_list->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // A row has no widget whose visibility Qt could check, so it takes over the table's.
        if (!isValid() || !m_list->isVisible())
            s.invisible = true;
        return s;
    }
};

// A list whose rows have interfaces of their own, made when a reader first asks for a row
// and kept by row number until the list goes.
template <typename Row, typename List> class AccessibleRowList : public QAccessibleWidget
{
public:
    explicit AccessibleRowList(List *list) : QAccessibleWidget(list, QAccessible::List) {}
    ~AccessibleRowList() override
    {
        // Registered interfaces belong to Qt's cache, not to this object. Without this they would
        // stay there after the list has gone.
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface *child(int index) const override
    {
        // The count comes from the derived class and is read anew, so a row beyond the end of a
        // shortened list is refused even if its interface was made earlier.
        if (index < 0 || index >= childCount())
            return nullptr;
        // The same row gets the same interface each time, so a reader can recognise a row it has
        // already met.
        if (const auto found = m_rows.constFind(index); found != m_rows.cend())
            return QAccessible::accessibleInterface(*found);
        auto *row = new Row(owner(), index);
        // Registering hands the row to Qt's cache and returns the id by which it is found again
        // and, in the destructor, deleted.
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface *row) const override
    {
        // Searches just the rows made so far; a row that child() never handed out can't be held by
        // a reader as one of this list's.
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
            // An interface outlives its row when the list shrinks: with 5 rows left, the one made
            // for row 7 is found here but answers -1.
            if (QAccessible::accessibleInterface(it.value()) == row)
                return it.key() < childCount() ? it.key() : -1;
        }
        return -1;
    }

protected:
    List *owner() const { return static_cast<List *>(widget()); }

private:
    // Row number to interface id. It is mutable because the const child() fills it on demand, and
    // entries for vanished rows stay, to be used again if the list grows back.
    mutable QHash<int, QAccessible::Id> m_rows;
};

// The high-score table: a list named by its caption, one item per ranked row.
class AccessibleHighScore3D : public AccessibleRowList<AccessibleHighScoreRow, THighScore3D>
{
public:
    using AccessibleRowList::AccessibleRowList;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return table()->Table_Caption();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(table()->Items().size()); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Tries the rows from the top in screen coordinates, making the interfaces it passes on
        // the way. A row's rectangle includes the gap below its text, so a point in that gap still
        // finds the row.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *row = child(i);
            if (row && row->rect().contains(x, y))
                return row;
        }
        return nullptr;
    }

private:
    THighScore3D *table() const { return owner(); }
};

// One row of a check list: its text (the first field of the row's item) and its tick; a
// reader's toggle ticks it as Space does.
class AccessibleCheckListRow : public AccessibleRow<TCheckListBox3D>,
                               public QAccessibleActionInterface
{
public:
    using AccessibleRow::AccessibleRow;

    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return m_list->rowName(m_row);
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // The item's rectangle is relative to the viewport, so it is mapped from there; mapping
        // from the list itself would be off by its frame.
        const QRect row = m_list->itemRect(m_row);
        return QRect(m_list->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Returns before the lines below, which use m_list: it may be null here, and the row
        // number may be past the end.
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        s.checkable = true;
        s.checked = m_list->checked(m_row);
        s.selectable = true;
        // Selected means the current row here, and it has nothing to do with the tick. Focus also
        // needs the list to have the keyboard, because a row can't hold the focus itself.
        s.selected = m_list->currentRow() == m_row;
        s.focusable = true;
        s.focused = s.selected && m_list->hasFocus();
        s.disabled = !m_list->isEnabled();
        // A row scrolled out of view is marked offscreen, not invisible, since it still exists and
        // can be scrolled to.
        s.offscreen = !m_list->viewport()->rect().intersects(m_list->itemRect(m_row));
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Actions are the one extra interface a row offers; without this Qt would not find the
        // methods below.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    QStringList actionNames() const override
    {
        return isValid() && m_list->isEnabled() ? QStringList{toggleAction()} : QStringList();
    }
    void doAction(const QString &action) override
    {
        if (action != toggleAction() || !isValid() || !m_list->isEnabled())
            return;
        // A key press carries no row number, so the row must be made current before the key is
        // sent; otherwise the key would meet whichever row was current before.
        m_list->setCurrentRow(m_row);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        // sendEvent delivers the key before it returns, so the event may live on the stack, and
        // the tick goes through the list's own key handling.
        QCoreApplication::sendEvent(m_list, &space);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// A check list: a list named by its label, one checkable item per row.
class AccessibleCheckListBox3D : public AccessibleRowList<AccessibleCheckListRow, TCheckListBox3D>
{
public:
    using AccessibleRowList::AccessibleRowList;

    int childCount() const override { return list()->count(); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point comes in screen coordinates and the list looks rows up in its viewport's. A
        // negative row means the point is on none.
        const int row = list()->rowAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return row >= 0 ? child(row) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The keyboard focus sits on the list widget, so the current row is reported in its place.
        // A current row of -1 is turned into null by child().
        return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
    }

private:
    TCheckListBox3D *list() const { return owner(); }
};

// An invisible spot of a window: a button when the window names it (minimise, close), else
// a strip that only drags the window and that readers leave out.
class AccessiblePaintBox : public QAccessibleWidget
{
public:
    explicit AccessiblePaintBox(TPaintBox *box) : QAccessibleWidget(box, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        return named() ? QAccessible::Button : QAccessible::Client;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Unnamed strips are hidden from readers even though the widget itself is shown and takes
        // the mouse.
        if (!named())
            s.invisible = true;
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (named() && box()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && named() && box()->isEnabled())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TPaintBox *box() const { return static_cast<TPaintBox *>(widget()); }
    // Role, state and actions all turn on this test, made at each call, so a spot that is given a
    // name later becomes a button without a new interface.
    bool named() const { return !box()->accessibleName().isEmpty(); }
};

// A clickable label: a link with a press that opens it when it takes the focus; one that only
// stands beside the control it toggles is read as the label it looks like.
class AccessibleClickLabel : public QAccessibleWidget
{
public:
    explicit AccessibleClickLabel(TLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QAccessible::Role role() const override
    {
        return isLink() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        // The base class knows nothing of the label's own text, so without this a label with no
        // name set would be silent.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = isLink();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (isLink())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && isLink())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }
    // The focus policy is the whole difference between link and plain text: with Qt::NoFocus the
    // label has neither the linked state nor a press.
    bool isLink() const { return label()->focusPolicy() != Qt::NoFocus; }
};

// The word label: a line of text read letter by letter.
class AccessibleWordLabel : public QAccessibleWidget
{
public:
    explicit AccessibleWordLabel(TWordLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty()) {
            // The displayed word is turned into speech, with the given word standing for a blank.
            // A note on missed letters follows after a full stop, so that it is heard as a
            // sentence of its own; an empty note adds nothing.
            const QString word = spokenDisplayWord(label()->text(), spokenWords().blank);
            const QString &missed = label()->missedNote();
            return missed.isEmpty() ? word : word + QStringLiteral(". ") + missed;
        }
        return QAccessibleWidget::text(t);
    }

private:
    TWordLabel *label() const { return static_cast<TWordLabel *>(widget()); }
};

// An owner-drawn drop-down list: the closed box reads the whole line the player sees (the
// item's accessible text where the window gives one), and the open list is its child.
class AccessibleOwnerDrawComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleOwnerDrawComboBox(OwnerDrawComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        // The view sits in a popup of its own, so it is handed out here explicitly as the one
        // child, whether the list is open or closed.
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Compares the underlying objects rather than the interface pointers, and a null child
        // gives -1.
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        const int index = box()->currentIndex();
        // With nothing chosen the index is -1, and the value is empty.
        if (index < 0)
            return QString();
        const QString spoken = box()->itemData(index, Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? box()->itemText(index) : spoken;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Open or closed is read from the view's visibility, and collapsed is set as its exact
        // opposite so that the two can't contradict each other.
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override
    {
        // Both names open the list, so a reader that knows just one of the two can still do it.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OwnerDrawComboBox *box() const { return static_cast<OwnerDrawComboBox *>(widget()); }
};

// Most derived class first: Qt asks for each class of an object, from its own up.
QAccessibleInterface *vorpexAccessibleFactory(const QString &className, QObject *object)
{
    // Null means "not mine", and Qt then looks further. The test also guards the casts below,
    // which assume a widget.
    if (!object || !object->isWidgetType())
        return nullptr;
    // The text must equal the class name in Qt's meta-object, namespace included. Renaming a class
    // without changing it here still compiles, but the control falls back to what Qt offers for
    // its base class.
    if (className == u"vorpex::TButton3D")
        return new AccessibleButton3D(static_cast<TButton3D *>(object));
    if (className == u"vorpex::THighScore3D")
        return new AccessibleHighScore3D(static_cast<THighScore3D *>(object));
    if (className == u"vorpex::TPanel3D")
        return new AccessiblePanel3D(static_cast<TPanel3D *>(object));
    if (className == u"vorpex::TGauge3D")
        return new AccessibleGauge3D(static_cast<TGauge3D *>(object));
    if (className == u"vorpex::TPaintBox")
        return new AccessiblePaintBox(static_cast<TPaintBox *>(object));
    // A plain wrapper with a fixed role is enough where there is no text or action to add.
    if (className == u"vorpex::TPlasmaForm")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
    if (className == u"vorpex::TImage")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (className == u"vorpex::TLabel")
        return new AccessibleClickLabel(static_cast<TLabel *>(object));
    if (className == u"vorpex::TCheckListBox3D")
        return new AccessibleCheckListBox3D(static_cast<TCheckListBox3D *>(object));
    if (className == u"vorpex::TWordLabel")
        return new AccessibleWordLabel(static_cast<TWordLabel *>(object));
    // The main window is a plain widget, which Qt would call a client area.
    if (className == u"vorpex::TfMain" && static_cast<QWidget *>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == u"vorpex::OwnerDrawComboBox")
        return new AccessibleOwnerDrawComboBox(static_cast<OwnerDrawComboBox *>(object));
    // Qt goes on to ask for the parent class, so a subclass of TButton3D without an entry of its
    // own still gets the button's interface.
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Qt keeps an interface once it is made, so a control asked about before this point would keep
    // the one Qt chose for it.
    QAccessible::installFactory(vorpexAccessibleFactory);
}

// Events are built only while a reader listens: building one makes the control's interface.
void announceNameChanged(QObject *control)
{
    if (!QAccessible::isActive())
        return;
    // The event says that the name changed but not what it is now. The reader asks text() for it,
    // so the control must already have its new caption.
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announceValueChanged(QObject *control, int value)
{
    if (!QAccessible::isActive())
        return;
    // Unlike a name, the new value travels in the event itself.
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

void announceAlert(QObject *window)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void announceCurrentRow(QObject *list, int row)
{
    // A negative row means there is no current row. It has to be stopped here, because -1 as a
    // child number stands for the list itself and would announce that instead.
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessibleEvent event(list, QAccessible::Focus);
    // Row 2 becomes child 2 of the list: Qt resolves the number through the wrapper's child(),
    // which makes the row's interface if there is none yet.
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void announceRowTicked(QObject *list, int row)
{
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessible::State changed;
    // Names the flag that changed, not its new value, so it is true for unticking as well. The
    // reader takes the new value from the row's state(), which means the tick must be set before
    // this call.
    changed.checked = true;
    QAccessibleStateChangeEvent event(list, changed);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void announceChildrenChanged(QObject *control)
{
    if (!QAccessible::isActive())
        return;
    // Row interfaces made earlier are kept and answer for the new items at their numbers, so the
    // new rows must be in place before the reader is told.
    QAccessibleEvent event(control, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

} // namespace vorpex
