#pragma once

#include <QPoint>

namespace vorpex {

// The brief movement of the word as it ends: a won word lifts its letters once and sets them
// down, a lost word shakes once, gently, and comes to rest where it was.
enum class WordCue { Won, Lost };

struct WordCuePath
{
    int milliseconds;
    // How far the word stands from its place at a point of the cue, 0 at the start and 1 at
    // the end; (0, 0) at both ends.
    QPoint (*offset)(double progress);
};

WordCuePath wordCuePath(WordCue cue);

} // namespace vorpex
