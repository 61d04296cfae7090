#pragma once

#include <QPoint>
#include <QRect>

class QMouseEvent;

namespace vorpex {

// The click rule of the controls that are no buttons: a left press and a left release, both
// inside the control. The second press of a double click makes no second click.
class ClickTracker
{
public:
    void press(const QMouseEvent &event);
    // Answers whether the release completes a click.
    bool release(const QMouseEvent &event, const QRect &area);

private:
    bool m_leftPressed = false;
};

} // namespace vorpex
