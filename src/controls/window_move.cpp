#include "controls/window_move.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace vorpex {

namespace {
// Follows the mouse over the strip that was pressed; the strip holds the mouse until the
// release, so every move of the drag reaches it.
class WindowMover : public QObject
{
public:
    WindowMover(QWidget *strip, QWidget *window, QPoint pressGlobal)
        : QObject(strip), m_window(window), m_pressGlobal(pressGlobal), m_windowStart(window->pos())
    {
        setObjectName(QStringLiteral("WindowMover"));
        strip->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *move = static_cast<QMouseEvent *>(event);
            if (move->buttons() == Qt::NoButton) {
                finish(watched);
                return false;
            }
            const QPoint travel = move->globalPosition().toPoint() - m_pressGlobal;
            m_window->move(m_windowStart + travel);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                finish(watched);
            return false;
        case QEvent::Hide:
        case QEvent::EnabledChange:
            finish(watched);
            return false;
        default:
            return false;
        }
    }

private:
    void finish(QObject *strip)
    {
        strip->removeEventFilter(this);
        deleteLater();
    }

    QWidget *m_window;
    QPoint m_pressGlobal;
    QPoint m_windowStart;
};
} // namespace

void beginWindowMove(QWidget *strip, QWidget *window, QPoint pressPos)
{
    if (!strip || !window)
        return;
    if (QWindow *handle = window->windowHandle(); handle && handle->startSystemMove())
        return;
    // One drag at a time: a press while an earlier drag still follows the mouse restarts it.
    const QList<QObject *> earlier =
        strip->findChildren<QObject *>(QStringLiteral("WindowMover"), Qt::FindDirectChildrenOnly);
    for (QObject *mover : earlier) {
        strip->removeEventFilter(mover);
        delete mover;
    }
    new WindowMover(strip, window, strip->mapToGlobal(pressPos));
}

} // namespace vorpex
