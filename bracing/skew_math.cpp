#include "bracing/skew_math.h"

#include <cmath>

#include "core/numeric.h"

SkewCategory SkewCategoryOf(float radians)
{
    radians = std::fabs(radians);
    if (radians <= SkewWP1Limit) return SkewCategory::WP1;
    if (radians <= SkewWP3Limit) return SkewCategory::WP3;
    if (radians <= SkewWP4Limit) return SkewCategory::WP4;
    return SkewCategory::TooSteep;
}

std::string SkewHeading(SkewCategory category)
{
    switch (category) {
    case SkewCategory::WP1: return "WP1 (or WP2) SKEWED PLATE";
    case SkewCategory::WP3: return "WP3 SKEWED PLATE";
    case SkewCategory::WP4: return "WP4 SKEWED PLATE";
    case SkewCategory::TooSteep: break;
    }
    return std::string();
}

// One field at 0 makes the whole product 0, so a single test covers all five.
bool SkewInputComplete(const SkewInput &in)
{
    const float values[] = {in.F, in.W1, in.W2, in.T, in.K};
    return !SingleProductIsZero(values, 5);
}

std::array<float, 6> SolveSkewPlate(float radians, const SkewInput &in)
{
    // Skewed the other way the plate is the mirror image: the same corner binds, at the same
    // distances.
    const double a = std::fabs(radians);
    const double cosA = std::cos(a), tanA = std::tan(a);
    const double F = in.F, W1 = in.W1, W2 = in.W2, T = in.T, K = in.K;
    std::array<float, 6> d{};
    // From the line where dimensions 1 and 3 end: clear of the supporting flange, then the
    // first hole's edge distance, along the plate.
    d[1] = Single(Divide(F + BraceClearance, cosA) + K * tanA + FirstHoleDistance);
    d[2] = Single((W2 + T) * tanA + Divide(W1, cosA));
    d[3] = Single(static_cast<double>(d[1]) - d[2]);
    d[4] = Single(Divide(F - W1, cosA) - T * tanA);
    d[5] = Single(Divide(W2 + T, cosA) + W1 * tanA);
    CheckShowableDimensions(d);
    return d;
}
