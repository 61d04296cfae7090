/*
 * Remembers the clock reading of the last draw or give-up and measures a later click against it,
 * until a word's own end clears it.
 */
#include "game/start_click_guard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>

#include <memory>

namespace vorpex {

StartClickGuard::StartClickGuard()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_clock = [timer] { return timer->elapsed(); };
    m_interval = [] { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); };
}

StartClickGuard::StartClickGuard(Clock clock, Interval interval)
    : m_clock(std::move(clock)), m_interval(std::move(interval))
{
}

void StartClickGuard::wordDrawn()
{
    m_turnedAt = m_clock();
}

void StartClickGuard::wordGivenUp()
{
    m_turnedAt = m_clock();
}

void StartClickGuard::wordEnded()
{
    m_turnedAt.reset();
}

bool StartClickGuard::ignoresClick() const
{
    // With an interval of 400 ms, a click 399 ms later is ignored and one at 400 ms counts.
    return m_turnedAt && m_clock() - *m_turnedAt < m_interval();
}

} // namespace vorpex
