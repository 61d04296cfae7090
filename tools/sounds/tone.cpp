/*
 * Synthesises notes into a buffer of samples and writes it as a WAV file. The buffer's length is
 * fixed when it is made silent; notes are then added on top of each other, and whatever runs past
 * the end is cut. Levelling and edge fades come last, before writing.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace vorpex::sounds {

namespace {

constexpr double kAttack = 0.006; // seconds
constexpr double kRelease = 0.02;
constexpr double kCeiling = 0.5; // quiet beside other programs' sounds

// A raised cosine from 0 to 1 over the ramp's length.
double ramp(double t, double length)
{
    // Past its length the cosine would turn down again, so the ramp holds at 1.
    if (t >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

void put16(std::ofstream &out, std::uint16_t v)
{
    const char bytes[] = {char(v & 0xFF), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream &out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

} // namespace

Samples silence(double seconds)
{
    return Samples(size_t(seconds * kSampleRate), 0.0);
}

void addNote(Samples &samples, const Note &note)
{
    const auto first = size_t(note.start * kSampleRate);
    const auto count = size_t(note.length * kSampleRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double left = note.length - t;
        const double frequency = note.frequency * std::pow(note.glide, t / note.length);
        // The phase is summed step by step because the frequency may glide: 196 Hz with a glide of
        // 0.8 passes 175.3 Hz halfway and nears 156.8 Hz at the end.
        phase += 2 * std::numbers::pi * frequency / kSampleRate;
        const double envelope =
            ramp(t, kAttack) * std::exp(-note.decay * t) * ramp(std::max(left, 0.0), kRelease);
        samples[first + i] +=
            note.level * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
    }
}

Samples finished(Samples samples)
{
    // Needs at least one sample, as the maximum of an empty range is undefined.
    const double peak = std::ranges::max(samples, {}, [](double v) { return std::abs(v); });
    // Only lowers the level: a peak of 0.8 is scaled by 0.625, a peak of 0.3 stays.
    const double scale = peak > kCeiling ? kCeiling / peak : 1.0;
    const double length = double(samples.size()) / kSampleRate;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        samples[i] *= scale * ramp(t, kAttack) * ramp(length - t, kRelease);
    }
    return samples;
}

bool writeWav(const std::string &path, const Samples &samples)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The 36 bytes are WAVE (4), the format chunk (8 + 16) and the data chunk's header (8).
    put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    // Clamping first keeps the value within 16 bits; 0.5 becomes 16384.
    for (double v : samples)
        put16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    return bool(out);
}

} // namespace vorpex::sounds
