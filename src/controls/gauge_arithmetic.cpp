/*
 * Turns a value into percent and percent into pixels, and clamps values to a range.
 */
#include "controls/gauge_arithmetic.h"

#include <QtGlobal>

#include <cmath>

namespace vorpex {

int gaugePercentage(int minValue, int maxValue, int value)
{
    // Converting before subtracting keeps wide ranges from overflowing int.
    const double range = double(maxValue) - double(minValue);
    if (range == 0)
        return 0;
    return int(std::trunc((double(value) - double(minValue)) * 100.0 / range));
}

int gaugeFillWidth(int percentage, int width)
{
    // The product is formed in 64 bits: 33 * 150 = 4950, then 49.
    return int(qint64(percentage) * width / 100);
}

int clampGaugeValue(int minValue, int maxValue, int value)
{
    if (value < minValue)
        return minValue;
    if (value > maxValue)
        return maxValue;
    return value;
}

} // namespace vorpex
