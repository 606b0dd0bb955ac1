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

// Only zero is refused: a negative length passes, as a mirror image.
void checkLength(float value, const std::string &boxName)
{
    if (value == 0) throw NoRightTriangle(boxName, boxName + " can not be 0.");
}

// Magnitudes are compared, so signs do not matter. Equal lengths are refused too, since they would
// leave the other leg 0.
void checkSlopeLonger(float slope, float leg, const std::string &legName)
{
    if (std::fabs(slope) <= std::fabs(leg))
        throw NoRightTriangle("SLOPE", "SLOPE must be longer than " + legName + ".");
}

// A solved length for the box `boxName`, refused in that box's name when it is too long to show:
// every length of a run is solved before any is shown, so a refused run shows none of them. It is
// checked again once held as a single, which may round a length just short of the limit up to it.
float solvedLength(double feet, const std::string &boxName)
{
    CheckShowableLength(feet, boxName);
    const float length = Single(feet);
    CheckShowableLength(length, boxName);
    return length;
}

// The leg that a slope and the other leg leave.
float otherLeg(float slope, float leg, const std::string &legName, const std::string &otherName)
{
    checkLength(leg, legName);
    checkSlopeLonger(slope, leg, legName);
    return solvedLength(SquareRoot(square(slope) - square(leg)), otherName);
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
        t.slope = solvedLength(Divide(t.rise, sine(t.angle)), "SLOPE");
        break;
    case RiseAndSlope:
        t.base = otherLeg(t.slope, t.rise, "RISE", "BASE");
        t.angle = Single(std::atan(Divide(t.rise, t.base)));
        break;
    case BaseAndSlope:
        t.rise = otherLeg(t.slope, t.base, "BASE", "RISE");
        t.angle = Single(std::atan(Divide(t.rise, t.base)));
        break;
    case RiseAndAngle:
        checkLength(t.rise, "RISE");
        CheckRightTriangleAngle(t.angle);
        t.base = solvedLength(Divide(t.rise, tangent(t.angle)), "BASE");
        t.slope = solvedLength(Divide(t.rise, sine(t.angle)), "SLOPE");
        break;
    case BaseAndAngle:
        checkLength(t.base, "BASE");
        CheckRightTriangleAngle(t.angle);
        t.rise = solvedLength(t.base * tangent(t.angle), "RISE");
        t.slope = solvedLength(Divide(t.base, cosine(t.angle)), "SLOPE");
        break;
    case SlopeAndAngle:
        checkLength(t.slope, "SLOPE");
        CheckRightTriangleAngle(t.angle);
        t.rise = solvedLength(t.slope * sine(t.angle), "RISE");
        t.base = solvedLength(t.slope * cosine(t.angle), "BASE");
        break;
    default: throw ArithmeticFault();
    }
    return t;
}

float RightTriangleArea(float rise, float base)
{
    // Legs of 0.5 and 0.5 give 0.125, which becomes 0.12.
    return Single(RoundHalfEven(static_cast<double>(rise) * base / 2, 2));
}
