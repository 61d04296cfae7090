/*
 * Turns the accessible objects of a window into plain text and logs accessibility events, so that
 * tests can compare both. accessibleTree() walks the objects depth first, and each line comes from
 * accessibleLine(), which takes the role's word from roleName(). For events, the constructor of
 * AccessibleEvents installs record() as Qt's update handler and the destructor puts the former
 * handler back. The log is shared by the whole file, so one recorder may live at a time.
 */
#include "support/accessible_tree.h"

#include <QAccessibleValueInterface>
#include <QStringList>
#include <QTest>

namespace vorpex::test {

namespace {
// Both variables are global because Qt accepts a plain function as handler, with no object
// attached. A second recorder would empty this log and overwrite the saved handler.
QList<AccessibleEvents::Event> recorded;
QAccessible::UpdateHandler previousHandler = nullptr;

// Runs inside the code that raises the event. While it is installed, nothing is passed on to
// previousHandler.
void record(QAccessibleEvent *event)
{
    // The object pointer is kept for comparison in of(). It may outlive the object, so it must not
    // be dereferenced later.
    AccessibleEvents::Event e{event->type(), event->object(), QString(), QString()};
    // Objects being made or destroyed are not asked anything.
    const QAccessible::Event type = event->type();
    // A kind missing from this list is still logged, but with an empty name and value.
    const bool settled = type == QAccessible::NameChanged || type == QAccessible::ValueChanged ||
                         type == QAccessible::Alert || type == QAccessible::StateChanged ||
                         type == QAccessible::DescriptionChanged || type == QAccessible::Focus;
    QAccessibleInterface *iface = settled ? event->accessibleInterface() : nullptr;
    if (iface) {
        e.name = iface->text(QAccessible::Name);
        e.value = iface->text(QAccessible::Value);
    }
    // The event carries the new value itself, which takes precedence over the text read from the
    // object above.
    if (event->type() == QAccessible::ValueChanged)
        e.value = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    recorded.append(e);
}

// An invisible node ends the walk for its whole subtree, even if a child would report itself
// visible. A node at depth 2 is indented by four spaces.
void appendTree(QString &out, QAccessibleInterface *node, int depth)
{
    if (!node || !node->isValid() || node->state().invisible)
        return;
    out += QString(depth * 2, u' ') + accessibleLine(node) + u'\n';
    for (int i = 0; i < node->childCount(); ++i)
        appendTree(out, node->child(i), depth + 1);
}
} // namespace

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
        return QStringLiteral("window");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::Client:
        return QStringLiteral("client");
    case QAccessible::Pane:
        return QStringLiteral("pane");
    case QAccessible::StaticText:
        return QStringLiteral("label");
    case QAccessible::Button:
        return QStringLiteral("push button");
    case QAccessible::ProgressBar:
        return QStringLiteral("progress bar");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("list item");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::Link:
        return QStringLiteral("link");
    case QAccessible::Graphic:
        return QStringLiteral("image");
    case QAccessible::EditableText:
        return QStringLiteral("text field");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::SpinBox:
        return QStringLiteral("spin box");
    case QAccessible::Table:
        return QStringLiteral("table");
    case QAccessible::Cell:
        return QStringLiteral("cell");
    case QAccessible::Row:
        return QStringLiteral("row");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    // An unlisted role still gives a usable line: number 15 becomes "role 0xf".
    default:
        return QStringLiteral("role 0x") + QString::number(int(role), 16);
    }
}

// Empty parts are left out together with their brackets, and the states come in a fixed order, so
// equal nodes give equal text. A focused default button named OK reads: push button "OK" [focused,
// default].
QString accessibleLine(QAccessibleInterface *node)
{
    QString line = roleName(node->role());
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty())
        line += QStringLiteral(" \"") + name + u'"';
    const QAccessible::State s = node->state();
    QStringList states;
    if (s.disabled)
        states << QStringLiteral("unavailable");
    if (s.focused)
        states << QStringLiteral("focused");
    if (s.pressed)
        states << QStringLiteral("pressed");
    // The unticked state is written out too, but just for nodes that can be ticked.
    if (s.checkable)
        states << (s.checked ? QStringLiteral("ticked") : QStringLiteral("not ticked"));
    if (s.defaultButton)
        states << QStringLiteral("default");
    if (s.modal)
        states << QStringLiteral("modal");
    if (!states.isEmpty())
        line += QStringLiteral(" [") + states.join(QStringLiteral(", ")) + u']';
    const QString value = node->text(QAccessible::Value);
    if (!value.isEmpty())
        line += QStringLiteral(" = ") + value;
    const QString description = node->text(QAccessible::Description);
    if (!description.isEmpty())
        line += QStringLiteral(" (") + description + u')';
    const QString keys = node->text(QAccessible::Accelerator);
    if (!keys.isEmpty())
        line += QStringLiteral(" <") + keys + u'>';
    return line;
}

// A null window, or one that is not visible, gives an empty string.
QString accessibleTree(QObject *window)
{
    QString out;
    appendTree(out, QAccessible::queryAccessibleInterface(window), 0);
    return out;
}

AccessibleEvents::AccessibleEvents()
{
    recorded.clear();
    // The handler goes in before the wait, so events raised during the wait are logged as well.
    previousHandler = QAccessible::installUpdateHandler(record);
    // Processes events for up to five seconds and stops as soon as accessibility is active. A
    // timeout is no error here: the caller learns of it from listening().
    const bool active = QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    Q_UNUSED(active);
}

AccessibleEvents::~AccessibleEvents()
{
    QAccessible::installUpdateHandler(previousHandler);
    recorded.clear();
}

bool AccessibleEvents::listening() const
{
    return QAccessible::isActive();
}

// Returns the live log, which grows with further events and is emptied by clear(). Copy it before
// running code that may raise events during a loop over it.
const QList<AccessibleEvents::Event> &AccessibleEvents::events() const
{
    return recorded;
}

void AccessibleEvents::clear()
{
    recorded.clear();
}

// Returns copies in the order in which the events arrived, so the result survives clear().
QList<AccessibleEvents::Event> AccessibleEvents::of(QObject *object, QAccessible::Event type) const
{
    QList<Event> found;
    for (const Event &e : recorded) {
        if (e.object == object && e.type == type)
            found.append(e);
    }
    return found;
}

} // namespace vorpex::test
