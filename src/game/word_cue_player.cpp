/*
 * Runs one animation from 0 to 1 and places the target at its home position plus the path's offset
 * there.
 */
#include "game/word_cue_player.h"

#include <QWidget>

namespace vorpex {

WordCuePlayer::WordCuePlayer(QObject *parent) : QObject(parent)
{
    m_running.setStartValue(0.0);
    m_running.setEndValue(1.0);
    connect(&m_running, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_target && m_path.offset)
            m_target->move(m_home + m_path.offset(value.toReal()));
    });
    connect(&m_running, &QVariantAnimation::finished, this, [this] {
        if (m_target)
            m_target->move(m_home);
    });
}

void WordCuePlayer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        stop();
}

void WordCuePlayer::play(QWidget *target, WordCue cue)
{
    // Must come before the home is read, or a cue still running would make its shifted position
    // the new home.
    stop();
    if (!m_enabled || !target)
        return;
    m_target = target;
    m_home = target->pos();
    m_path = wordCuePath(cue);
    m_running.setDuration(m_path.milliseconds);
    m_running.start();
}

void WordCuePlayer::stop()
{
    if (!isRunning())
        return;
    // Stopping early does not emit finished, so the widget is put back here.
    m_running.stop();
    if (m_target)
        m_target->move(m_home);
}

} // namespace vorpex
