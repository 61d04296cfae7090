// Writes the game's sounds as 16-bit mono PCM WAV files, synthesised from a few sine partials,
// so the repository holds no recorded sound.
//
// Usage: vorpex_sounds FOLDER

#include "tone.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace vorpex::sounds;

namespace {

// A bright, short pluck: the letter is in the word.
Samples hit()
{
    Samples s = silence(0.16);
    addNote(s, {.start = 0.0, .frequency = 1046.5, .length = 0.15, .level = 0.22, .decay = 28.0});
    addNote(s, {.start = 0.0, .frequency = 1568.0, .length = 0.15, .level = 0.07, .decay = 40.0});
    return s;
}

// A low, soft knock: the letter is not.
Samples miss()
{
    Samples s = silence(0.22);
    addNote(s, {.start = 0.0,
                .frequency = 196.0,
                .length = 0.2,
                .level = 0.3,
                .decay = 18.0,
                .glide = 0.8});
    addNote(s, {.start = 0.0, .frequency = 392.0, .length = 0.12, .level = 0.06, .decay = 30.0});
    return s;
}

// A rising major chime: C, E, G and the octave.
Samples won()
{
    Samples s = silence(0.58);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i)
        addNote(s, {.start = 0.085 * i,
                    .frequency = notes[i],
                    .length = 0.58 - 0.085 * i,
                    .level = 0.16,
                    .decay = 7.0});
    return s;
}

// Two falling notes a minor third apart, gentle.
Samples lost()
{
    Samples s = silence(0.56);
    addNote(s, {.start = 0.0, .frequency = 392.0, .length = 0.26, .level = 0.2, .decay = 9.0});
    addNote(s, {.start = 0.2,
                .frequency = 311.13,
                .length = 0.36,
                .level = 0.2,
                .decay = 6.0,
                .glide = 0.97});
    return s;
}

// A quick sparkle of high notes over a held chord: a place in the top ten.
Samples topTen()
{
    Samples s = silence(0.59);
    const double sparkle[] = {1046.5, 1318.5, 1568.0, 2093.0, 1568.0, 2093.0};
    for (int i = 0; i < 6; ++i)
        addNote(s, {.start = 0.05 * i,
                    .frequency = sparkle[i],
                    .length = 0.59 - 0.05 * i,
                    .level = 0.09,
                    .decay = 11.0});
    addNote(s, {.start = 0.0, .frequency = 523.25, .length = 0.59, .level = 0.12, .decay = 4.0});
    addNote(s, {.start = 0.0, .frequency = 659.25, .length = 0.59, .level = 0.1, .decay = 4.0});
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorpex_sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const struct
    {
        const char *name;
        Samples samples;
    } sounds[] = {{"hit.wav", hit()},
                  {"miss.wav", miss()},
                  {"won.wav", won()},
                  {"lost.wav", lost()},
                  {"topten.wav", topTen()}};
    for (const auto &sound : sounds) {
        const std::string path = (folder / sound.name).string();
        if (!writeWav(path, finished(sound.samples))) {
            std::fprintf(stderr, "vorpex_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
