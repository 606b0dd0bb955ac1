#ifndef GEOMETRY_OBLIQUE_MATH_H
#define GEOMETRY_OBLIQUE_MATH_H

#include <cstdint>

// The oblique triangle: corners A, B, C, each side named after the corner opposite it (side b
// between A and C is the base of the picture). Sides are decimal feet, angles radians, all single
// precision; every part computed is rounded to single where it is stored.

struct TriangleParts {
    float a = 0, b = 0, c = 0;   // sides
    float A = 0, B = 0, C = 0;   // angles
};

// The weight each known part adds to InputCase; the nineteen sums of three parts that include a
// side are all different, so the sum names the case.
constexpr std::int16_t SideAWeight = 2;
constexpr std::int16_t SideBWeight = 3;
constexpr std::int16_t SideCWeight = 4;
constexpr std::int16_t AngleAWeight = 6;
constexpr std::int16_t AngleBWeight = 9;
constexpr std::int16_t AngleCWeight = 15;

// Two sides in the ratio of the sine of the known angle, to this closeness, make the triangle
// right-angled at the corner opposite the second side (SSA).
constexpr double RightAngleTolerance = 0.00001;

enum class ObliqueOutcome {
    Solved,            // one triangle: `first`
    SecondSolution,    // two sides and an angle not between them fit two triangles: `first`, `second`
    NoTriangle,        // the parts do not close into a triangle
    ArithmeticFault,   // a division by zero or an overflow on the way
};

struct ObliqueSolution {
    ObliqueOutcome outcome = ObliqueOutcome::NoTriangle;
    TriangleParts first;
    TriangleParts second;
};

bool IsObliqueCase(std::int16_t inputCase);

// The three known parts of `inputCase` are taken from `known` (the others are ignored); returns
// all six parts of each triangle found. Parts that describe no triangle (a side or angle of zero
// or less, an angle of 180 degrees or more, two angles adding up to 180 degrees or more, three
// sides that do not enclose an area) are NoTriangle, never a zero or negative part.
ObliqueSolution SolveObliqueTriangle(std::int16_t inputCase, const TriangleParts &known);

// Two angles typed in degrees leave room for a third only when they add up to less than 180.
// The sum is taken on the degrees as their boxes show them, not on their single radians: 138 and
// 42 make a half turn on the nose, while their radians fall a hair short of pi and would leave a
// sliver of a third angle and sides of hundreds of millions of feet.
bool AnglesLeaveRoomForThird(float firstDegrees, float secondDegrees);

// Heron's formula in square feet, to 2 decimal places (an exact half to the even digit).
// Throws NegativeSquareRoot when the sides do not close, ArithmeticFault on overflow.
float ObliqueTriangleArea(float a, float b, float c);

#endif
