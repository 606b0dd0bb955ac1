#include "bracing/diagonal_math.h"

#include <cmath>

#include "bracing/bracing_math.h"
#include "core/module1.h"
#include "core/numeric.h"

NoDiagonalBracing::NoDiagonalBracing(const std::string &prompt, const std::string &title)
    : CalcFault(prompt, title, MessageIcon::Critical)
{
}

namespace {

void require(double divisor, const char *prompt, const char *title)
{
    // Only an exact 0 is refused: negative and very small divisors go on into the formulas.
    if (divisor == 0) throw NoDiagonalBracing(prompt, title);
}

double squared(double x) { return std::pow(x, 2); }

const char *const NoCrossingPrompt = "The braces do not cross !";
const char *const NoCrossingTitle = " BRACES DO NOT CROSS";

// The braces cross at X, the share `towardsP3` of brace 1 short of P3 and the share `fromP2` of
// brace 2 past P2, each over Q. Parallel braces (a Q of 0) never cross, and braces whose lines
// meet beyond an end of either brace are no X: every length would come out negative or past the
// brace's own length.
void requireCrossing(double q, double towardsP3, double fromP2)
{
    require(q, NoCrossingPrompt, NoCrossingTitle);
    const double share1 = towardsP3 / q, share2 = fromP2 / q;
    if (!(share1 >= 0 && share1 <= 1 && share2 >= 0 && share2 <= 1))
        throw NoDiagonalBracing(NoCrossingPrompt, NoCrossingTitle);
}

// Braces that meet at an end of one of them (the foot of brace 1 on P4, brace 2 running through
// P3) touch but do not cross: one piece of a brace would be dimensioned as nothing. Judged on the
// pieces as they are dimensioned, to the sixteenth, since the shares of a bay typed to meet at an
// end seldom come out exactly 0 or 1 in binary.
void requireCrossingWithinBoth(const std::array<float, 10> &length)
{
    for (std::size_t piece : {2, 3, 5, 6})
        if (!(RoundedToSixteenth(length[piece], std::to_string(piece)) > 0))
            throw NoDiagonalBracing(NoCrossingPrompt, NoCrossingTitle);
}

// A brace's angle to the top line at its top work point: the arctangent of its rise over its
// run. Runs are counted the way the top line runs from P2 to P3, so a run against that way is a
// brace leaning back past the vertical. Its angle to the top line is then obtuse, the arctangent
// as held turned by half a turn, and goes on smoothly through the upright brace instead of
// jumping to the far side of 0. A bay laid out the other way round (B below 0) is the mirror
// image and keeps its mirrored signs.
float topLineAngle(double rise, double run, double B)
{
    const double way = B < 0 ? -1 : 1;
    if (run == 0) return Single(std::copysign(Pi / 2, rise) * way);
    const float angle = Single(std::atan(rise / run));
    if (run * way < 0 && rise != 0) return Single(static_cast<double>(angle) + std::copysign(Pi, rise) * way);
    return angle;
}

// Brace 1 rises A over the run P1 to P3. With D equal to C that run is 0 and the brace stands
// upright, at 90 degrees to the top line; with A of 0 as well it has no length at all.
float braceOneAngle(double A, double run, double B)
{
    if (run == 0) require(A, "A cannot be 0 !", " INVALID INPUT FOR A");
    return topLineAngle(A, run, B);
}

DiagonalBracing detail1(const DiagonalInput &in)
{
    const double A = in.A, B = in.B, C = in.C;
    DiagonalBracing r;
    auto &L = r.Length;
    require(B, "B cannot be 0 !", " INVALID INPUT FOR B");
    r.D = Single(C + B);
    const double D = r.D;
    require(D, "B + C cannot be 0 !", " INVALID INPUT FOR B + C");
    // With P2 straight above P1 neither brace can lean back past the vertical and still cross the
    // other one.
    r.R1 = Single(std::atan(A / B));
    r.R2 = Single(std::atan(A / D));
    r.R3 = Single(static_cast<double>(r.R2) + r.R1);
    // A flat bay: the braces lie on the top and bottom lines.
    require(A, "A cannot be 0 !", " INVALID INPUT FOR A");
    const auto Q = [&] { return B + B + C; };
    requireCrossing(Q(), B, B);
    L[1] = Single(Divide(A, std::sin(static_cast<double>(r.R1))));
    const double one = RoundedToSixteenth(L[1], "1");
    L[3] = Single(one * B / Q());
    L[2] = Single(one - L[3]);
    L[4] = Single(Divide(A, std::sin(static_cast<double>(r.R2))));
    const double four = RoundedToSixteenth(L[4], "4");
    L[5] = Single(four * B / Q());
    L[6] = Single(four - L[5]);
    L[7] = Single(B * A / Q());
    L[9] = Single(squared(B) / Q());
    L[8] = Single(B - L[9]);
    return r;
}

DiagonalBracing detail2(const DiagonalInput &in)
{
    const double A = in.A, B = in.B, C = in.C, D = in.D;
    DiagonalBracing r;
    auto &L = r.Length;
    // M: how far P2 stands right of P1.
    const double M = Single((C + B) - D);
    r.R1 = braceOneAngle(A, D - C, B);
    require(C + B, "B + C cannot be 0 !", " INVALID INPUT FOR B + C");
    r.R2 = topLineAngle(A, C + B, B);
    r.R3 = Single(static_cast<double>(r.R2) + r.R1);
    const auto Q = [&] { return B + B + C - M; };
    requireCrossing(Q(), B, B);
    L[1] = Single(SquareRoot(squared(B - M) + squared(A)));
    const double one = RoundedToSixteenth(L[1], "1");
    L[3] = Single(one * B / Q());
    L[2] = Single(one - L[3]);
    L[4] = Single(SquareRoot(squared(C + B) + squared(A)));
    const double four = RoundedToSixteenth(L[4], "4");
    L[5] = Single(four * B / Q());
    L[6] = Single(four - L[5]);
    L[7] = Single(Divide(L[5] * A, four));
    L[8] = Single((C + B) * B / Q());
    L[9] = Single(B - L[8]);
    return r;
}

DiagonalBracing detail3(const DiagonalInput &in)
{
    const double A = in.A, B = in.B, C = in.C, D = in.D, E = in.E;
    DiagonalBracing r;
    auto &L = r.Length;
    // N: how far P2 stands right of P1.
    const double N = Single(D - (C + B));
    r.R1 = braceOneAngle(A, D - C, B);
    require(C + B, "B + C cannot be 0 !", " INVALID INPUT FOR B + C");
    r.R2 = topLineAngle(E, C + B, B);
    r.R3 = Single(static_cast<double>(r.R2) + r.R1);
    const auto Q = [&] { return (N + B) * E + (C + B) * A; };
    requireCrossing(Q(), B * E, B * A);
    L[1] = Single(SquareRoot(squared(N + B) + squared(A)));
    const double one = RoundedToSixteenth(L[1], "1");
    L[3] = Single(one * B * E / Q());
    L[2] = Single(one - L[3]);
    L[4] = Single(SquareRoot(squared(C + B) + squared(E)));
    const double four = RoundedToSixteenth(L[4], "4");
    L[5] = Single(four * B * A / Q());
    L[6] = Single(four - L[5]);
    L[7] = Single(Divide(L[5] * E, four));
    L[8] = Single((C + B) * (B * A) / Q());
    L[9] = Single(B - L[8]);
    return r;
}

}   // namespace

bool IsDiagonalDetail(int detail) { return detail >= 1 && detail <= 3; }

DiagonalBracing SolveDiagonalBracing(int detail, const DiagonalInput &in)
{
    DiagonalBracing r;
    switch (detail) {
    case 1: r = detail1(in); break;
    case 2: r = detail2(in); break;
    case 3: r = detail3(in); break;
    default: throw ArithmeticFault();
    }
    CheckShowableLength(r.D, "D");
    CheckShowableDimensions(r.Length);
    requireCrossingWithinBoth(r.Length);
    return r;
}
