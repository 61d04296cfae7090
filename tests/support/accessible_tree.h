#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QObject;

namespace vorpex::test {

// The accessible tree of a window as a screen reader walks it: one line per visible node,
// indented by depth, "role "name" [states] = value (description)".
QString accessibleTree(QObject *window);

// One node's line without indentation, e.g. push button "Next Word" [focusable, focused].
QString accessibleLine(QAccessibleInterface *node);
QString roleName(QAccessible::Role role);

// Records the accessibility events raised while it lives.
class AccessibleEvents
{
public:
    struct Event
    {
        QAccessible::Event type;
        QObject *object;
        QString name;  // the object's name right after the event
        QString value; // its value text, or the new value of a value change
    };

    // Waits a few seconds for the accessibility bus to switch Qt's events on.
    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    // Whether Qt hands its events on: only with a reader's bus (screen_reader_session.sh).
    bool listening() const;
    const QList<Event> &events() const;
    void clear();
    // The events of one kind raised by one object.
    QList<Event> of(QObject *object, QAccessible::Event type) const;
    bool has(QObject *object, QAccessible::Event type) const { return !of(object, type).isEmpty(); }
};

} // namespace vorpex::test
