#pragma once

#include "controls/form.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QShowEvent>
#include <QSize>

#include <optional>

class QWidget;

namespace vorpex {

// Where a window of a given size first shows (its top-left corner): centred over the window it
// belongs to where there is one, else centred in the screen's available area, then moved as
// little as needed to lie inside that area. A window larger than the area keeps its top-left
// corner inside, so that its caption strip can always be reached.
QPoint firstPlace(QSize window, const QRect &available, const std::optional<QRect> &over);

// Where a window shows that must leave an area of the screen in view: beside the window it
// belongs to (below, above, right or left of it, centred on that side) and inside the
// available area, the first such place that covers nothing of the area; where none does, the
// one that covers least of it.
QPoint clearPlace(QSize window, const QRect &available, const QRect &over,
                  const QRect &keepClear);

// A window's place at its first showing; later showings keep wherever the player left it.
class FirstPlacement
{
public:
    // The window it is centred over while that one is on the screen.
    void setOver(QWidget *over) { m_over = over; }
    void place(QWidget *window);
    bool placed() const { return m_placed; }
    // A window placed otherwise takes no first place, or takes it again at its next showing.
    void setPlaced(bool placed) { m_placed = placed; }
    // The window shows where it was moved to before its first showing.
    void keepGivenPlace() { m_placed = true; }

private:
    QPointer<QWidget> m_over;
    bool m_placed = false;
};

// What a showing runs in every window of the program. The window readies itself for the
// showing (what may change its size), takes its place at the first showing, comes to the top
// and then runs its FormShow. Nothing runs when the system shows a window again (a minimised
// window restored).
class ShownForm : public TForm
{
public:
    virtual void FormShow() = 0;
    // The window this one belongs to: it first shows centred over it.
    void setPlacedOver(QWidget *over) { m_placement.setOver(over); }
    // A window remade in another's place shows where it is moved to.
    void keepGivenPlace() { m_placement.keepGivenPlace(); }

protected:
    FirstPlacement &placement() { return m_placement; }
    virtual void readyForShowing() {}
    void formShowing();
    void formShown();

private:
    FirstPlacement m_placement;
};

// A window of the program: a Qt window class joined to what its showings run.
template <class Window, class Form = ShownForm> class FormWindow : public Window, public Form
{
public:
    using Window::Window;
    QWidget *formWidget() override { return this; }

protected:
    void showEvent(QShowEvent *event) override
    {
        const bool ours = !event->spontaneous();
        if (ours)
            this->formShowing();
        Window::showEvent(event);
        if (ours)
            this->formShown();
    }
};

using ShownDialog = FormWindow<QDialog>;

} // namespace vorpex
