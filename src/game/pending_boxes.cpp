#include "game/pending_boxes.h"

#include <QScopeGuard>
#include <QTimer>

#include <utility>

namespace vorpex {

PendingBoxes::PendingBoxes(QObject *parent) : QObject(parent) {}

void PendingBoxes::add(Box box)
{
    if (m_waiting.isEmpty() && !m_opening)
        QTimer::singleShot(0, this, &PendingBoxes::openAll);
    m_waiting.append(std::move(box));
}

void PendingBoxes::openAll()
{
    // A box opened from a box waits for the outer loop, which opens it next.
    if (m_opening)
        return;
    m_opening = true;
    const auto done = qScopeGuard([this] { m_opening = false; });
    while (!m_waiting.isEmpty())
        m_waiting.takeFirst()();
}

} // namespace vorpex
