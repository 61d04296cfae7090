#include "controls/paint_box.h"

#include <QMouseEvent>

namespace vorpex {

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent) {}

void TPaintBox::click()
{
    if (isEnabled())
        Q_EMIT clicked();
}

void TPaintBox::mousePressEvent(QMouseEvent *event)
{
    m_clicks.press(*event);
    Q_EMIT mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press, but its release is no second click.
    Q_EMIT mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clicks.release(*event, rect()))
        Q_EMIT clicked();
}

} // namespace vorpex
