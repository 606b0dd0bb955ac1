#include "bracing/bracing_math.h"

#include <cmath>
#include <limits>

#include "core/module1.h"

float RoundedToSixteenth(float feet, const std::string &boxName)
{
    CheckShowableLength(feet, boxName);
    // The codec's own rounding, on a module of its own so the window's texts stay untouched.
    Module1 scratch;
    return scratch.FormatFeetInchesQuietly(feet);
}

bool SingleProductIsZero(const float *values, int count)
{
    double product = 1;
    for (int i = 0; i < count; ++i) product *= values[i];
    // Below half the smallest single the product rounds to 0; far above the largest it is
    // infinite, which is not 0 either.
    return std::fabs(product) <= std::numeric_limits<float>::denorm_min() / 2.0;
}
