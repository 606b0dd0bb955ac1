#ifndef GEOMETRY_TRIANGLE_MATH_H
#define GEOMETRY_TRIANGLE_MATH_H

#include <cstdint>
#include <string>

#include "core/faults.h"

// The right triangle: RISE the vertical leg, BASE the horizontal leg, SLOPE the hypotenuse and
// ANGLE the angle between base and slope. Lengths are decimal feet, the angle radians, all single
// precision; every result is rounded to single where it is stored, as the detailer's figures are.

// InputCase weights: each box read adds its weight, and the sum names the pair that is known.
constexpr std::int16_t RiseWeight = 2;
constexpr std::int16_t BaseWeight = 3;
constexpr std::int16_t SlopeWeight = 4;
constexpr std::int16_t AngleWeight = 6;   // a typed angle, or the kept one

enum RightTriangleCase : std::int16_t {
    RiseAndBase = 5,
    RiseAndSlope = 6,
    BaseAndSlope = 7,
    RiseAndAngle = 8,
    BaseAndAngle = 9,
    SlopeAndAngle = 10,
};

struct RightTriangle {
    float rise = 0;
    float base = 0;
    float slope = 0;
    float angle = 0;
};

// Values for which no right triangle exists (a zero leg, a slope not longer than a leg, an angle
// of 0 or of 90 degrees or more): the window refuses the run with this message, critical icon.
class NoRightTriangle : public CalcFault {
public:
    explicit NoRightTriangle(const std::string &boxName, const std::string &reason);
};

bool IsRightTriangleCase(std::int16_t inputCase);

// Throws NoRightTriangle unless 0 < |angle| < 90 degrees: a typed angle is checked before it
// becomes the kept bevel, so a useless angle is never carried into later runs.
void CheckRightTriangleAngle(float radians);

// The known parts of `inputCase` are taken from `known`; returns all four parts. Throws
// NoRightTriangle for values with no triangle; ValueTooLarge, naming RISE, BASE or SLOPE, for the
// first solved length (in the order the window shows them) too long to show; ArithmeticFault
// where a formula cannot be computed.
RightTriangle SolveRightTriangle(std::int16_t inputCase, const RightTriangle &known);

// Rise x base / 2 in square feet, to 2 decimal places (an exact half to the even digit).
float RightTriangleArea(float rise, float base);

#endif
