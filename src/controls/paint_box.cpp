#include "controls/paint_box.h"

#include <QMouseEvent>

namespace vorpex {

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent) {}

void TPaintBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    Q_EMIT mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press, but its release is no second click:
    // m_leftPressed stays unset.
    Q_EMIT mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_leftPressed;
    m_leftPressed = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace vorpex
