#ifndef BRACING_SKEW_MATH_H
#define BRACING_SKEW_MATH_H

#include <array>
#include <string>

#include "bracing/bracing_math.h"

// A plate fixed to the web of a supporting member at a skew from the line square to that web,
// with the supported beam's web against the plate. Decimal feet and radians, single precision.

// The class of the plate by its skew, which heads the run. The bounds are singles compared with
// the single radians of the typed degrees: 30 degrees exactly is WP1, 45 exactly WP3, 70 exactly
// WP4; past about 70.0154 degrees the plate is refused. A skew to the other side (a negative
// angle) is the same plate mirrored and is classed by its size.
enum class SkewCategory { WP1, WP3, WP4, TooSteep };
constexpr float SkewWP1Limit = 0.52418f;
constexpr float SkewWP3Limit = 0.7854f;
constexpr float SkewWP4Limit = 1.222f;

SkewCategory SkewCategoryOf(float radians);
std::string SkewHeading(SkewCategory category);   // empty for TooSteep

struct SkewInput {
    float F = 0;    // half the flange width of the supporting member
    float W1 = 0;   // half its web thickness
    float W2 = 0;   // half the web thickness of the supported beam
    float T = 0;    // plate thickness
    float K = 0;    // the supported beam's K1 distance
};

// False when one of the five is 0 (an empty box counts 0). Negative values pass.
bool SkewInputComplete(const SkewInput &in);

// d[1] to d[5] of the drawings (d[0] unused): 1 to 4 along the plate, 5 along the supporting web;
// 1 is 2 + 3. A negative skew gives what its size gives. Throws ValueTooLarge naming the
// dimension's number when a result could not be written as feet-inch text (only for skews at or
// near 90 degrees, which the window refuses before it gets here).
std::array<float, 6> SolveSkewPlate(float radians, const SkewInput &in);

#endif
