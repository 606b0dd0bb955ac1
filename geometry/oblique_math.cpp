#include "geometry/oblique_math.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/faults.h"
#include "core/module1.h"
#include "core/number_text.h"
#include "core/numeric.h"

namespace {

using Part = float TriangleParts::*;

enum class Family { SSS, SSA, SAS, SAA };   // ASA is solved as SAA, once its third angle is known

struct CaseRow {
    std::int16_t inputCase;
    Family family;
    std::array<Part, 3> known;
};

constexpr std::array<CaseRow, 19> Cases{{
    {9, Family::SSS, {&TriangleParts::a, &TriangleParts::b, &TriangleParts::c}},
    {11, Family::SSA, {&TriangleParts::a, &TriangleParts::b, &TriangleParts::A}},
    {12, Family::SSA, {&TriangleParts::a, &TriangleParts::c, &TriangleParts::A}},
    {13, Family::SAS, {&TriangleParts::b, &TriangleParts::c, &TriangleParts::A}},
    {14, Family::SSA, {&TriangleParts::a, &TriangleParts::b, &TriangleParts::B}},
    {15, Family::SAS, {&TriangleParts::a, &TriangleParts::c, &TriangleParts::B}},
    {16, Family::SSA, {&TriangleParts::b, &TriangleParts::c, &TriangleParts::B}},
    {17, Family::SAA, {&TriangleParts::a, &TriangleParts::A, &TriangleParts::B}},
    {18, Family::SAA, {&TriangleParts::b, &TriangleParts::A, &TriangleParts::B}},
    {19, Family::SAA, {&TriangleParts::c, &TriangleParts::A, &TriangleParts::B}},
    {20, Family::SAS, {&TriangleParts::a, &TriangleParts::b, &TriangleParts::C}},
    {21, Family::SSA, {&TriangleParts::a, &TriangleParts::c, &TriangleParts::C}},
    {22, Family::SSA, {&TriangleParts::b, &TriangleParts::c, &TriangleParts::C}},
    {23, Family::SAA, {&TriangleParts::a, &TriangleParts::A, &TriangleParts::C}},
    {24, Family::SAA, {&TriangleParts::b, &TriangleParts::A, &TriangleParts::C}},
    {25, Family::SAA, {&TriangleParts::c, &TriangleParts::A, &TriangleParts::C}},
    {26, Family::SAA, {&TriangleParts::a, &TriangleParts::B, &TriangleParts::C}},
    {27, Family::SAA, {&TriangleParts::b, &TriangleParts::B, &TriangleParts::C}},
    {28, Family::SAA, {&TriangleParts::c, &TriangleParts::B, &TriangleParts::C}},
}};

// X the known angle, x the known side opposite it, y the other known side, Y the angle opposite
// y, Z the third angle and z the third side.
struct SsaRow {
    std::int16_t inputCase;
    Part X, x, y, Y, Z, z;
};

constexpr std::array<SsaRow, 6> SsaCases{{
    {11, &TriangleParts::A, &TriangleParts::a, &TriangleParts::b, &TriangleParts::B, &TriangleParts::C,
     &TriangleParts::c},
    {12, &TriangleParts::A, &TriangleParts::a, &TriangleParts::c, &TriangleParts::C, &TriangleParts::B,
     &TriangleParts::b},
    {14, &TriangleParts::B, &TriangleParts::b, &TriangleParts::a, &TriangleParts::A, &TriangleParts::C,
     &TriangleParts::c},
    {16, &TriangleParts::B, &TriangleParts::b, &TriangleParts::c, &TriangleParts::C, &TriangleParts::A,
     &TriangleParts::a},
    {21, &TriangleParts::C, &TriangleParts::c, &TriangleParts::a, &TriangleParts::A, &TriangleParts::B,
     &TriangleParts::b},
    {22, &TriangleParts::C, &TriangleParts::c, &TriangleParts::b, &TriangleParts::B, &TriangleParts::A,
     &TriangleParts::a},
}};

// X the known angle between the known sides p (named first in the window's caption) and q,
// x the side opposite X, Y the angle opposite p and Z the third angle.
struct SasRow {
    std::int16_t inputCase;
    Part X, p, q, x, Y, Z;
};

constexpr std::array<SasRow, 3> SasCases{{
    {13, &TriangleParts::A, &TriangleParts::b, &TriangleParts::c, &TriangleParts::a, &TriangleParts::B,
     &TriangleParts::C},
    {15, &TriangleParts::B, &TriangleParts::a, &TriangleParts::c, &TriangleParts::b, &TriangleParts::A,
     &TriangleParts::C},
    {20, &TriangleParts::C, &TriangleParts::a, &TriangleParts::b, &TriangleParts::c, &TriangleParts::A,
     &TriangleParts::B},
}};

// The parts close into no triangle (told apart from the arithmetic faults).
struct NotATriangle {};

double sine(float radians) { return std::sin(static_cast<double>(radians)); }
double cosine(float radians) { return std::cos(static_cast<double>(radians)); }
double square(float value) { return static_cast<double>(value) * value; }

// The sine of a third angle found as what the other two leave of the half turn. Within about
// half a degree of 180 the single rounding of that angle is a large part of what it leaves, and
// its sine, the length of a side, comes out parts in ten thousand off (a 1, 2 and 3-foot sliver
// then has a third side longer than the other two together); there it is the sine of the two.
double sineOfThird(float third, double otherTwo)
{
    constexpr double NearHalfTurn = 0.01;   // radians
    return Pi - third < NearHalfTurn ? std::sin(otherTwo) : sine(third);
}

// The arcsine as arctangent(S / sqrt(1 - S^2)), between -pi/2 and pi/2.
float arcsine(double S) { return Single(std::atan(Divide(S, SquareRoot(1 - S * S)))); }

bool isSide(Part part) { return part == &TriangleParts::a || part == &TriangleParts::b || part == &TriangleParts::c; }

// A side must be longer than nothing and an angle must open between 0 and 180 degrees.
bool isTrianglePart(Part part, float value)
{
    if (isSide(part)) return value > 0;
    return value > 0 && static_cast<double>(value) < Pi;
}

bool isTriangle(const TriangleParts &t)
{
    for (Part part : {&TriangleParts::a, &TriangleParts::b, &TriangleParts::c, &TriangleParts::A, &TriangleParts::B,
                      &TriangleParts::C})
        if (!isTrianglePart(part, t.*part)) return false;
    return true;
}

void solveSSS(TriangleParts &t)
{
    const float s = Single((static_cast<double>(t.b) + t.a + t.c) / 2);
    const double sa = static_cast<double>(s) - t.a;
    const double sb = static_cast<double>(s) - t.b;
    const double sc = static_cast<double>(s) - t.c;
    const float radicand = Single(Divide(sa * sb * sc, s));
    // Sides that only just meet (1, 2 and 3 feet) enclose no area: a flat line is no triangle.
    if (radicand <= 0) throw NotATriangle();
    const float r = Single(SquareRoot(radicand));
    t.A = Single(2 * std::atan(Single(Divide(r, sa))));
    t.B = Single(2 * std::atan(Single(Divide(r, sb))));
    t.C = Single(Pi - (static_cast<double>(t.B) + t.A));
}

// Returns true when a second triangle fits the same two sides and angle.
bool solveSSA(const SsaRow &row, TriangleParts &t, TriangleParts &second)
{
    const float X = t.*row.X, x = t.*row.x, y = t.*row.y;
    // A right or obtuse known angle faces the longest side; otherwise the sides cannot close.
    if (cosine(X) <= 0 && !(x > y)) throw NotATriangle();

    const double d = std::fabs(Divide(x, y) - sine(X));
    if (d < RightAngleTolerance) {
        t.*row.Y = Single(Pi / 2);
        t.*row.Z = Single(Pi / 2 - X);
        t.*row.z = Single(y * cosine(X));
        return false;
    }
    const double S = Divide(y * sine(X), x);
    t.*row.Y = arcsine(S);
    t.*row.Z = Single(Pi - (static_cast<double>(t.*row.Y) + X));
    t.*row.z = Single(Divide(x * sineOfThird(t.*row.Z, static_cast<double>(t.*row.Y) + X), sine(X)));
    if (!(x < y && S > 0)) return false;

    // The side x swung to its other position across the foot of the altitude.
    second = t;
    second.*row.Y = Single(Pi - t.*row.Y);
    second.*row.Z = Single(Pi - (static_cast<double>(second.*row.Y) + X));
    second.*row.z = Single(Divide(x * sineOfThird(second.*row.Z, static_cast<double>(second.*row.Y) + X), sine(X)));
    // A second position that collapses to nothing (x all but equal to y) is no second triangle.
    return isTriangle(second);
}

// Past this sine the arcsine loses the angle: near a right angle the sine hardly moves, so the
// rounding of the computed side to single shows up a hundred times larger in the angle.
constexpr double SteepSine = 0.999;

void solveSAS(const SasRow &row, TriangleParts &t)
{
    const float X = t.*row.X, p = t.*row.p, q = t.*row.q;
    t.*row.x = Single(SquareRoot((square(p) + square(q)) - (static_cast<double>(p) + p) * q * cosine(X)));
    const double S = Divide(p * sine(X), t.*row.x);
    // Where the foot of the altitude from the corner of Y falls: on side q the angle Y is acute;
    // beyond it Y is obtuse, and the arcsine would give its supplement; at the corner it is right,
    // and a sine rounded just past 1 would refuse a sound triangle.
    const double foot = q - p * cosine(X);
    const double exactY = std::atan2(p * sine(X), foot);
    if (foot <= 0 || 1 - S * S <= 0) {
        t.*row.Y = Single(exactY);
    } else if (S <= SteepSine) {
        t.*row.Y = arcsine(S);
    } else {
        // Y within a few degrees of square: the third angle from its own sine, and Y what is left
        // of the half turn. Only when X is a sliver are both near square (Z maybe just obtuse);
        // then both come from where the altitudes fall.
        const double SZ = Divide(q * sine(X), t.*row.x);
        const double footZ = p - q * cosine(X);
        const float Z = footZ > 0 && SZ <= SteepSine ? arcsine(SZ) : Single(Pi - (exactY + X));
        t.*row.Y = Single(Pi - (static_cast<double>(Z) + X));
        t.*row.Z = Z;
        return;
    }
    t.*row.Z = Single(Pi - (static_cast<double>(t.*row.Y) + X));
}

void solveSAA(std::int16_t inputCase, TriangleParts &t)
{
    // The third angle first: in ASA it is the angle opposite the known side.
    const std::array<Part, 3> angles{&TriangleParts::A, &TriangleParts::B, &TriangleParts::C};
    const int third = inputCase <= 19 ? 2 : inputCase <= 25 ? 1 : 0;
    const double otherTwo = static_cast<double>(t.*angles[(third + 1) % 3]) + t.*angles[(third + 2) % 3];
    t.*angles[third] = Single(Pi - otherTwo);
    // Two angles of 180 degrees or more leave nothing for the third.
    if (!(t.A > 0 && t.B > 0 && t.C > 0)) throw NotATriangle();

    const int k = (inputCase - 17) % 3;   // the known side: 17, 23, 26 a; 18, 24, 27 b; 19, 25, 28 c
    const std::array<Part, 3> sides{&TriangleParts::a, &TriangleParts::b, &TriangleParts::c};
    auto sineOf = [&](int i) { return i == third ? sineOfThird(t.*angles[i], otherTwo) : sine(t.*angles[i]); };
    const float side = t.*sides[k];
    for (int i = 0; i < 3; ++i)
        if (i != k) t.*sides[i] = Single(Divide(side * sineOf(i), sineOf(k)));
}

// An angle as its box shows it once read: the seven digits of its number text, as a double, so
// that 0.1 and 179.9 add up to 180 and not to the 179.999994 of their singles.
double shownDegrees(float degrees)
{
    const std::string text = NumberText(degrees);
    const char *first = text.data() + (text.front() == ' ' ? 1 : 0);
    double value = 0;
    std::from_chars(first, text.data() + text.size(), value);
    return value;
}

const CaseRow *caseRow(std::int16_t inputCase)
{
    for (const CaseRow &row : Cases)
        if (row.inputCase == inputCase) return &row;
    return nullptr;
}

}   // namespace

bool IsObliqueCase(std::int16_t inputCase) { return caseRow(inputCase) != nullptr; }

ObliqueSolution SolveObliqueTriangle(std::int16_t inputCase, const TriangleParts &known)
{
    ObliqueSolution solution;
    const CaseRow *row = caseRow(inputCase);
    if (!row) {
        solution.outcome = ObliqueOutcome::ArithmeticFault;
        return solution;
    }
    TriangleParts t;
    for (Part part : row->known) {
        t.*part = known.*part;
        if (!isTrianglePart(part, t.*part)) return solution;   // NoTriangle
    }

    bool second = false;
    try {
        switch (row->family) {
        case Family::SSS: solveSSS(t); break;
        case Family::SSA:
            for (const SsaRow &ssa : SsaCases)
                if (ssa.inputCase == inputCase) second = solveSSA(ssa, t, solution.second);
            break;
        case Family::SAS:
            for (const SasRow &sas : SasCases)
                if (sas.inputCase == inputCase) solveSAS(sas, t);
            break;
        case Family::SAA: solveSAA(inputCase, t); break;
        }
    } catch (const NotATriangle &) {
        return solution;
    } catch (const NegativeSquareRoot &) {
        return solution;
    } catch (const ArithmeticFault &) {
        solution.outcome = ObliqueOutcome::ArithmeticFault;
        return solution;
    }
    // Parts that pass the square roots yet come out zero or negative describe no triangle either.
    if (!isTriangle(t)) return solution;

    solution.first = t;
    solution.outcome = second ? ObliqueOutcome::SecondSolution : ObliqueOutcome::Solved;
    if (!second) solution.second = TriangleParts{};
    return solution;
}

bool AnglesLeaveRoomForThird(float firstDegrees, float secondDegrees)
{
    // A billionth of a degree covers the rounding of the double sum of two seven-digit decimals,
    // and no angle a detailer types is that small.
    const double HalfTurn = 180;
    return shownDegrees(firstDegrees) + shownDegrees(secondDegrees) < HalfTurn - 1e-9;
}

float ObliqueTriangleArea(float a, float b, float c)
{
    const float s = Single((static_cast<double>(a) + b + c) / 2);
    const double product = static_cast<double>(s) * (static_cast<double>(s) - a) * (static_cast<double>(s) - b) *
                           (static_cast<double>(s) - c);
    const float area = Single(SquareRoot(product));
    return Single(RoundHalfEven(area, 2));
}
