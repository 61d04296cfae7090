#pragma once

#include "core/sound_player.h"

#include <vector>

namespace vorpex::test {

// A sound player that keeps what it was asked to play; with or without an output.
class SoundRecorder : public SoundPlayer
{
public:
    explicit SoundRecorder(bool output = true) : m_output(output) {}
    bool hasOutput() const override { return m_output; }
    void play(GameSound sound) override { played.push_back(sound); }

    std::vector<GameSound> played;

private:
    bool m_output;
};

} // namespace vorpex::test
