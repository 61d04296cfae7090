#pragma once

#include "controls/click_tracker.h"

#include <QPoint>
#include <QWidget>

namespace vorpex {

// An invisible strip or spot of a window: it draws nothing and reports presses and clicks.
// While disabled it reports nothing.
class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent = nullptr);

    // A click that comes from elsewhere than the mouse, as a screen reader's press.
    void click();

Q_SIGNALS:
    // Any mouse button, double clicks included; pos is in the box's coordinates.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A left press and release, both inside the box.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker m_clicks;
};

} // namespace vorpex
