#include "controls/window_behaviour.h"

#include "platform/error.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorpex {

void FirstPlacement::place(QWidget *window, std::optional<QPoint> at)
{
    if (std::exchange(m_placed, true))
        return;
    if (at) {
        window->move(*at);
        return;
    }
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}

WindowSkin::WindowSkin(Apply apply, QString skinFile)
    : m_apply(std::move(apply)), m_inForce(std::move(skinFile))
{
}

void WindowSkin::applyPending()
{
    if (m_applied != m_inForce)
        applyNow();
}

void WindowSkin::applyNow()
{
    // Recorded before the attempt: a skin that fails is reported once, not at every showing.
    m_applied = m_inForce;
    guarded([this] { m_apply(m_inForce); });
}

} // namespace vorpex
