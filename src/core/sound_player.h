#pragma once

#include "core/game_sounds.h"

namespace vorpex {

// Where the game's sounds go. Playing never waits for the sound.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Loads what playing needs; asked once the game's window shows, so the start waits for
    // none of it.
    virtual void prepare() {}
    // False while there is nowhere to play to, or before the sounds are ready.
    virtual bool hasOutput() const = 0;
    virtual void play(GameSound sound) = 0;
};

} // namespace vorpex
