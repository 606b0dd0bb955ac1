#include "bracing/bracing_math.h"

#include <cmath>
#include <limits>

#include "core/faults.h"
#include "core/module1.h"

float RoundedToSixteenth(float feet)
{
    // The codec's own rounding, on a module of its own so the window's texts stay untouched.
    Module1 scratch;
    scratch.NoReportLine = 1;
    scratch.FormatFeetInches(feet, "");
    return scratch.RoundedFeet;
}

void CheckShowable(float feet)
{
    if (!std::isfinite(feet) || std::fabs(static_cast<double>(feet)) >= 2147483648.0) throw ValueTooLarge();
}

bool SingleProductIsZero(const float *values, int count)
{
    double product = 1;
    for (int i = 0; i < count; ++i) product *= values[i];
    // Below half the smallest single the product rounds to 0; far above the largest it is
    // infinite, which is not 0 either.
    return std::fabs(product) <= std::numeric_limits<float>::denorm_min() / 2.0;
}
