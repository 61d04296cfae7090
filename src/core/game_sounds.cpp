/*
 * Reduces the events of one move to a single sound: each event is mapped to its sound, the sounds
 * are compared by weight, and the winner names its file. The switches have no default case, so a
 * new enumerator needs a case in each switch over its type before it may reach them.
 */
#include "core/game_sounds.h"

#include <algorithm>

namespace vorpex {

namespace {

GameSound soundOf(PlayEvent event)
{
    switch (event) {
    case PlayEvent::Hit:
        return GameSound::Hit;
    case PlayEvent::Miss:
        return GameSound::Miss;
    case PlayEvent::Won:
        return GameSound::Won;
    case PlayEvent::Lost:
    case PlayEvent::GivenUp:
        return GameSound::Lost;
    case PlayEvent::TopTen:
        return GameSound::TopTen;
    }
    Q_UNREACHABLE();
}

int weightOf(GameSound sound)
{
    switch (sound) {
    case GameSound::Hit:
    case GameSound::Miss:
        return 0;
    case GameSound::Won:
    case GameSound::Lost:
        return 1;
    case GameSound::TopTen:
        return 2;
    }
    Q_UNREACHABLE();
}

} // namespace

std::optional<GameSound> soundForMove(std::span<const PlayEvent> move, SoundConditions conditions)
{
    // The empty check also guards front() below, which needs at least one event.
    if (!conditions.soundOn || !conditions.outputPresent || move.empty())
        return std::nullopt;
    // Of equal weight, the later event is what the move came to.
    GameSound chosen = soundOf(move.front());
    for (PlayEvent event : move.subspan(1)) {
        const GameSound sound = soundOf(event);
        // Hit then Won goes from weight 0 to 1 and plays Won; TopTen then Lost stays TopTen, as 1
        // is below 2.
        if (weightOf(sound) >= weightOf(chosen))
            chosen = sound;
    }
    return chosen;
}

QString soundFileName(GameSound sound)
{
    switch (sound) {
    case GameSound::Hit:
        return QStringLiteral("hit.wav");
    case GameSound::Miss:
        return QStringLiteral("miss.wav");
    case GameSound::Won:
        return QStringLiteral("won.wav");
    case GameSound::Lost:
        return QStringLiteral("lost.wav");
    case GameSound::TopTen:
        return QStringLiteral("topten.wav");
    }
    Q_UNREACHABLE();
}

} // namespace vorpex
