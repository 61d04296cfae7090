#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorpex::sounds {

inline constexpr int kSampleRate = 44100;

// Mono samples from -1 to 1.
using Samples = std::vector<double>;

Samples silence(double seconds);

// A note of a sine with a soft octave above it: a short rise, then an exponential fall, and a
// fade to nothing at its end, so that no edge clicks.
struct Note
{
    double start = 0;     // seconds
    double frequency = 0; // Hz at its start
    double length = 0;    // seconds
    double level = 0;     // peak, of full scale
    double decay = 8;     // per second
    double glide = 1;     // the frequency's factor over the note's length
};
void addNote(Samples &samples, const Note &note);

// Faded in and out at the edges and kept under full scale.
Samples finished(Samples samples);

// 16-bit PCM, mono, kSampleRate.
bool writeWav(const std::string &path, const Samples &samples);

} // namespace vorpex::sounds
