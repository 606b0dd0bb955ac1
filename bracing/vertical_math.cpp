#include "bracing/vertical_math.h"

#include <cmath>

#include "core/numeric.h"

namespace {

// The second candidate wins only when strictly greater.
float larger(const EndCandidates &c) { return c.horizontalFace > c.verticalFace ? c.horizontalFace : c.verticalFace; }

// Work point to first hole, along the work line, for an end that must clear a vertical face and a
// horizontal face (each that far from the work point) with the brace's corners, which stand the
// given edge distances from the work line.
EndCandidates endCandidates(double verticalFace, double acrossAtVertical, double horizontalFace,
                            double acrossAtHorizontal, double t)
{
    const double gap = BraceClearance, edge = FirstHoleDistance;
    EndCandidates c;
    c.verticalFace = Single(Divide(verticalFace + gap, std::cos(t)) + acrossAtVertical * std::tan(t) + edge);
    c.horizontalFace =
        Single(Divide(horizontalFace + gap, std::sin(t)) + Divide(acrossAtHorizontal, std::tan(t)) + edge);
    return c;
}

}   // namespace

BoltGroupsOverlap::BoltGroupsOverlap()
    : CalcFault("THE BOLT GROUPS OVERLAP ! THE BRACE IS TOO SHORT FOR TWO BOLT GROUPS OF LENGTH E.",
                " BOLT GROUPS OVERLAP")
{
}

const char *NegativeEntryBox(const VerticalBraceInput &in)
{
    if (in.Rise < 0) return "RISE";
    if (in.Base < 0) return "BASE";
    if (in.C < 0) return "C";
    if (in.D < 0) return "D";
    if (in.E < 0) return "E";
    return "";
}

bool VerticalInputComplete(const VerticalBraceInput &in)
{
    const float values[] = {in.Rise, in.Base, in.A, in.B, in.C, in.D, in.E, in.F, in.G};
    return !SingleProductIsZero(values, 9);
}

float VerticalBraceAngle(float rise, float base) { return Single(std::atan(Divide(rise, base))); }

EndCandidates LowerEndCandidates(const VerticalBraceInput &in, float t)
{
    // The upper corner (C) against the vertical face A, the lower corner (D) against the face B.
    return endCandidates(in.A, in.C, in.B, in.D, t);
}

EndCandidates UpperEndCandidates(const VerticalBraceInput &in, float t)
{
    // The lower corner (D) against the vertical face F, the upper corner (C) against the face G.
    return endCandidates(in.F, in.D, in.G, in.C, t);
}

VerticalBrace SolveVerticalBrace(const VerticalBraceInput &in)
{
    VerticalBrace b;
    const float t = b.T = VerticalBraceAngle(in.Rise, in.Base);
    const double cosT = std::cos(static_cast<double>(t)), sinT = std::sin(static_cast<double>(t));
    b.Slope = RoundedToSixteenth(Single(Divide(in.Rise, sinT)), "SLOPE");

    auto &d = b.Dim;
    d[1] = RoundedToSixteenth(larger(LowerEndCandidates(in, t)), "1");
    // From the work point to the last hole of the group: the end distance plus the group.
    d[2] = Single((static_cast<double>(in.E) + d[1]) * cosT);
    d[3] = Single(static_cast<double>(d[2]) - in.A);
    d[4] = Single((static_cast<double>(in.E) + d[1]) * sinT);
    d[5] = Single(static_cast<double>(d[4]) - in.B);

    d[6] = RoundedToSixteenth(larger(UpperEndCandidates(in, t)), "6");
    d[7] = Single((static_cast<double>(in.E) + d[6]) * cosT);
    d[8] = Single(static_cast<double>(d[7]) - in.F);
    d[9] = Single((static_cast<double>(in.E) + d[6]) * sinT);
    d[10] = Single(static_cast<double>(d[9]) - in.G);

    // Between the first holes, and either side of the middle of the work line.
    d[11] = Single(static_cast<double>(b.Slope) - (static_cast<double>(d[1]) + d[6]));
    d[12] = Single(static_cast<double>(b.Slope) / 2 - d[1]);
    d[13] = Single(static_cast<double>(d[11]) - d[12]);

    CheckShowableDimensions(d);
    // Each group runs E from its first hole towards the other end: the last holes meet when 11
    // is 2E, and below that the groups overlap. Decided on 11 as it is dimensioned.
    if (d[11] < 2.0 * in.E || d[11] < 0) throw BoltGroupsOverlap();
    return b;
}
