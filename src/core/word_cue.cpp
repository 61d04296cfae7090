#include "core/word_cue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorpex {

namespace {
// Small enough that the letters stay on their strip.
constexpr double kLift = 4.0;
constexpr double kShake = 3.0;
constexpr int kShakes = 2;

double clamped(double progress)
{
    return std::clamp(progress, 0.0, 1.0);
}

QPoint lifted(double progress)
{
    return {0, -int(std::lround(kLift * std::sin(std::numbers::pi * clamped(progress))))};
}

// Fading as it goes, so that it ends at rest rather than in a jolt.
QPoint shaken(double progress)
{
    const double p = clamped(progress);
    return {int(std::lround(kShake * std::sin(2 * std::numbers::pi * kShakes * p) * (1 - p))), 0};
}
} // namespace

WordCuePath wordCuePath(WordCue cue)
{
    return cue == WordCue::Won ? WordCuePath{700, &lifted} : WordCuePath{500, &shaken};
}

} // namespace vorpex
