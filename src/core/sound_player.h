#pragma once

#include "core/game_sounds.h"

namespace vorpex {

// Where the game's sounds go. Playing never waits for the sound.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // False while there is nowhere to play to, or before the sounds are ready.
    virtual bool hasOutput() const = 0;
    virtual void play(GameSound sound) = 0;
};

} // namespace vorpex
