#include "geometry/triangle_math.h"

#include <cmath>

#include "core/module1.h"
#include "core/numeric.h"

namespace {

// The trigonometry is taken in double on the single-precision angle; std::sin(float) would
// round the result to single before it is used.
double sine(float radians) { return std::sin(static_cast<double>(radians)); }
double cosine(float radians) { return std::cos(static_cast<double>(radians)); }
double tangent(float radians) { return std::tan(static_cast<double>(radians)); }
double square(float value) { return static_cast<double>(value) * value; }

void checkLength(float value, const std::string &boxName)
{
    if (value == 0) throw NoRightTriangle(boxName, boxName + " can not be 0.");
}

void checkSlopeLonger(float slope, float leg, const std::string &legName)
{
    if (std::fabs(slope) <= std::fabs(leg))
        throw NoRightTriangle("SLOPE", "SLOPE must be longer than " + legName + ".");
}

}   // namespace

NoRightTriangle::NoRightTriangle(const std::string &boxName, const std::string &reason)
    : CalcFault("Invalid Input for " + boxName + " !\r\n" + reason, "Invalid Entry", MessageIcon::Critical)
{
}

bool IsRightTriangleCase(std::int16_t inputCase) { return inputCase >= RiseAndBase && inputCase <= SlopeAndAngle; }

void CheckRightTriangleAngle(float radians)
{
    // A negative angle within a quarter turn is the mirror image, as a negative rise is.
    const double magnitude = std::fabs(static_cast<double>(radians));
    if (magnitude == 0 || magnitude >= Pi / 2)
        throw NoRightTriangle("ANGLE", "ANGLE can not be 0, nor 90 degrees or more.");
}

RightTriangle SolveRightTriangle(std::int16_t inputCase, const RightTriangle &known)
{
    RightTriangle t = known;
    switch (inputCase) {
    case RiseAndBase:
        checkLength(t.rise, "RISE");
        checkLength(t.base, "BASE");
        t.angle = Single(std::atan(Divide(t.rise, t.base)));
        t.slope = Single(Divide(t.rise, sine(t.angle)));
        break;
    case RiseAndSlope:
        checkLength(t.rise, "RISE");
        checkSlopeLonger(t.slope, t.rise, "RISE");
        t.base = Single(SquareRoot(square(t.slope) - square(t.rise)));
        t.angle = Single(std::atan(Divide(t.rise, t.base)));
        break;
    case BaseAndSlope:
        checkLength(t.base, "BASE");
        checkSlopeLonger(t.slope, t.base, "BASE");
        t.rise = Single(SquareRoot(square(t.slope) - square(t.base)));
        t.angle = Single(std::atan(Divide(t.rise, t.base)));
        break;
    case RiseAndAngle:
        checkLength(t.rise, "RISE");
        CheckRightTriangleAngle(t.angle);
        t.base = Single(Divide(t.rise, tangent(t.angle)));
        t.slope = Single(Divide(t.rise, sine(t.angle)));
        break;
    case BaseAndAngle:
        checkLength(t.base, "BASE");
        CheckRightTriangleAngle(t.angle);
        t.rise = Single(t.base * tangent(t.angle));
        t.slope = Single(Divide(t.base, cosine(t.angle)));
        break;
    case SlopeAndAngle:
        checkLength(t.slope, "SLOPE");
        CheckRightTriangleAngle(t.angle);
        t.rise = Single(t.slope * sine(t.angle));
        t.base = Single(t.slope * cosine(t.angle));
        break;
    default: throw ArithmeticFault();
    }
    return t;
}

float RightTriangleArea(float rise, float base)
{
    return Single(RoundHalfEven(static_cast<double>(rise) * base / 2, 2));
}
