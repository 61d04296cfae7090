/*
 * Gathers the events of one move and asks for a single sound once control is back in the event
 * loop.
 */
#include "core/sound_cues.h"

#include "core/sound_player.h"

namespace vorpex {

void SoundCues::take(PlayEvent event)
{
    // The first event alone queues endMove; later ones join it. Emptying m_move there lets the
    // next move queue again.
    if (m_move.empty())
        QMetaObject::invokeMethod(this, &SoundCues::endMove, Qt::QueuedConnection);
    m_move.push_back(event);
}

void SoundCues::endMove()
{
    const std::vector<PlayEvent> move = std::exchange(m_move, {});
    const std::optional<GameSound> sound =
        soundForMove(move, {m_soundOn, m_player && m_player->hasOutput()});
    if (sound)
        m_player->play(*sound);
}

} // namespace vorpex
