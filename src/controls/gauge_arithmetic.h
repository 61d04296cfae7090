#pragma once

namespace vorpex {

// How much of a gauge is done, in whole percent: (value - min) * 100 / (max - min) worked out
// in floating point and truncated, so 100 only once the value reaches the maximum; 0 for an
// empty range.
int gaugePercentage(int minValue, int maxValue, int value);

// The width of the done part of a gauge: percentage * width div 100, truncated.
int gaugeFillWidth(int percentage, int width);

// The value a gauge keeps when asked for another: the nearest one inside its range.
int clampGaugeValue(int minValue, int maxValue, int value);

} // namespace vorpex
