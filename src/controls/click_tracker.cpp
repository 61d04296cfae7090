/*
 * Pairs a left press with the next left release through one flag; a release outside the area
 * clears it too, so that press cannot complete a later click.
 */
#include "controls/click_tracker.h"

#include <QMouseEvent>

namespace vorpex {

void ClickTracker::press(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
        m_leftPressed = true;
}

bool ClickTracker::release(const QMouseEvent &event, const QRect &area)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const bool wasPressed = m_leftPressed;
    m_leftPressed = false;
    return wasPressed && area.contains(event.position().toPoint());
}

} // namespace vorpex
