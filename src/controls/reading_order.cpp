#include "controls/reading_order.h"

#include <QWidget>

#include <algorithm>
#include <numeric>

namespace vorpex {

QList<int> readingOrder(const QList<QRect> &places)
{
    QList<int> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QRect &p = places.at(a);
        const QRect &q = places.at(b);
        return p.top() != q.top() ? p.top() < q.top() : p.left() < q.left();
    });
    return order;
}

void setTabOrderByPlace(const QList<QWidget *> &widgets)
{
    QList<QRect> places;
    for (const QWidget *w : widgets)
        places.append(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()));
    const QList<int> order = readingOrder(places);
    if (order.isEmpty())
        return;
    // The chain starts right after the window, so that Tab from the window itself (where the
    // focus may rest) goes to the first control. Qt chains nothing to a widget that takes no
    // focus, so the window takes it for this moment only.
    QWidget *window = widgets.at(order.first())->window();
    const Qt::FocusPolicy policy = window->focusPolicy();
    window->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(window, widgets.at(order.first()));
    window->setFocusPolicy(policy);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(widgets.at(order.at(i - 1)), widgets.at(order.at(i)));
}

} // namespace vorpex
