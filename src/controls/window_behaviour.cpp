#include "controls/window_behaviour.h"

#include "platform/error.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vorpex {

QPoint firstPlace(QSize window, const QRect &available, const std::optional<QRect> &over)
{
    const QPoint centre = over ? over->center() : available.center();
    const QPoint at = centre - QRect(QPoint(), window).center();
    // Right and bottom first: where both edges cannot be inside, the top-left one wins.
    const int x =
        std::max(available.left(), std::min(at.x(), available.right() + 1 - window.width()));
    const int y =
        std::max(available.top(), std::min(at.y(), available.bottom() + 1 - window.height()));
    return {x, y};
}

QPoint clearPlace(QSize window, const QRect &available, const QRect &over,
                  const QRect &keepClear)
{
    // Centred on a side as a first place is centred over the window.
    const QPoint centred = over.center() - QRect(QPoint(), window).center();
    const QPoint sides[] = {
        {centred.x(), over.bottom() + 1},
        {centred.x(), over.top() - window.height()},
        {over.right() + 1, centred.y()},
        {over.left() - window.width(), centred.y()},
    };
    std::optional<QPoint> best;
    qint64 leastCovered = 0;
    for (const QPoint &side : sides) {
        // Inside the available area as a first place is.
        const QRect at(firstPlace(window, available, QRect(side, window)), window);
        const QRect covered = at.intersected(keepClear);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (!best || area < leastCovered) {
            best = at.topLeft();
            leastCovered = area;
        }
        if (area == 0)
            break;
    }
    return *best;
}

void FirstPlacement::place(QWidget *window)
{
    if (std::exchange(m_placed, true))
        return;
    // A window it belongs to that the player cannot see gives no place to go by.
    const QWidget *over =
        m_over && m_over->isVisible() && !m_over->isMinimized() ? m_over.data() : nullptr;
    const QScreen *screen = over ? over->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    std::optional<QRect> overArea;
    if (over)
        overArea = over->frameGeometry();
    window->move(firstPlace(window->size(), screen->availableGeometry(), overArea));
}

void ShownForm::formShowing()
{
    readyForShowing();
    m_placement.place(formWidget());
    // Over whichever window asks, also where no window manager raises a new showing: the
    // windows are made at start, before the ones that later open them.
    formWidget()->raise();
}

void ShownForm::formShown()
{
    guarded([this] { FormShow(); });
}

} // namespace vorpex
