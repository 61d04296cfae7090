#pragma once

#include <QList>
#include <QObject>

#include <functional>

namespace vorpex {

// Boxes asked for while the game model tells a change, opened once the change is complete. A
// modal box runs the event loop: opened inside the model's signal it would show the player,
// and let a click act on, a game the model has only half changed.
class PendingBoxes : public QObject
{
    Q_OBJECT
public:
    using Box = std::function<void()>;

    explicit PendingBoxes(QObject *parent = nullptr);

    // Opens the box at the next turn of the event loop, after those already waiting.
    void add(Box box);
    // A box waits or shows: the window starts nothing meanwhile.
    bool isBusy() const { return !m_waiting.isEmpty() || m_opening; }
    // Opens the waiting boxes now, in order; those added meanwhile follow.
    void openAll();

private:
    QList<Box> m_waiting;
    bool m_opening = false;
};

} // namespace vorpex
