#include "stairs/stairs_math.h"

#include <cmath>

#include "core/faults.h"
#include "core/numeric.h"

namespace {

// A 7-inch riser as the shop writes it: 0.5833 ft, not 7/12.
constexpr double SevenInchRiser = 0.5833;
// Detail 6: the stub stands 2 1/2" (0.2083333 ft as written) along the slope from the post's
// centre line, and the post sits on a 3/8" plate (0.03125 ft).
constexpr double StubToPostCentre = 0.2083333;
constexpr double PostPlate = 0.03125;

// Why a tread count is refused: also for a count the box cannot hold as a 16-bit count.
const char *const TreadCountRange = "NO. TREADS must lie between -32768 and 32766, and can not be 0 or -1.";

double sinOf(float angle) { return std::sin(static_cast<double>(angle)); }
double cosOf(float angle) { return std::cos(static_cast<double>(angle)); }
double tanOf(float angle) { return std::tan(static_cast<double>(angle)); }

// Whether a length shows as a cut in its box: above zero once rounded to the sixteenth of an
// inch, the way the box shows it, so 1/32" or less (shown as 0") is no cut either.
bool ShowsAboveZero(float feet)
{
    const float inches = Single(static_cast<double>(feet) * 12);
    return RoundHalfEven(static_cast<double>(inches) * 16) >= 1;
}

}   // namespace

std::int16_t RecommendedTreadCount(float height)
{
    const double risers = RoundHalfEven(static_cast<double>(height) / SevenInchRiser);
    if (!(risers - 1 >= -32768 && risers <= 32767))
        throw InvalidInputFor("HEIGHT", "HEIGHT must lie between -19113'- 3 3/8 and 19113'- 3 3/8.");
    return static_cast<std::int16_t>(risers - 1);
}

void CheckTreadCount(std::optional<std::int16_t> treads)
{
    if (!treads || *treads == 0 || *treads == -1 || *treads > 32766)
        throw InvalidInputFor("NO. TREADS", TreadCountRange);
}

void CheckTreadWidth(float width)
{
    if (width == 0) throw InvalidInputFor("TREAD WIDTH", "TREAD WIDTH can not be 0.");
}

float FirstRiser(float height, std::int16_t treads) { return Single(Divide(height, static_cast<double>(treads) + 1)); }

float StairTotalRun(std::int16_t treads, float treadWidth) { return Single(static_cast<double>(treads) * treadWidth); }

float StringerAngleOf(float restOfHeight, float totalRun) { return Single(std::atan(Divide(restOfHeight, totalRun))); }

float NosingLengthOf(float totalRun, float stringerAngle) { return Single(Divide(totalRun, cosOf(stringerAngle))); }

namespace {

// Names each square-cut end that cannot be cut, and why, one end a line.
std::string ImpossibleEndPrompt(bool bottom, bool top)
{
    std::string prompt = "Impossible ";
    prompt += bottom && top ? "SQ.CUT @ BOTTOM and SQ.CUT @ TOP" : bottom ? "SQ.CUT @ BOTTOM" : "SQ.CUT @ TOP";
    prompt += " !";
    if (bottom)
        prompt +=
            "\r\nBOTTOM: the end cut is too short for this A and B at this slope; the stringer's top edge "
            "reaches the floor before the end cut does.";
    if (top)
        prompt +=
            "\r\nTOP: the end cut is too short for this C and D at this slope; the stringer's top edge meets "
            "the end cut below C.";
    return prompt;
}

}   // namespace

ImpossibleEndCut::ImpossibleEndCut(bool bottom, bool top)
    : CalcFault(ImpossibleEndPrompt(bottom, top), " IMPOSSIBLE END CUT", MessageIcon::Critical), bottom_(bottom)
{
}

bool HasDogLeg(int detail) { return detail >= 2 && detail <= 4; }

StairEndDimensions StringerEndDetail(int detail, float theta, const StairEndInputs &in)
{
    const double s = sinOf(theta), c = cosOf(theta), t = tanOf(theta);
    const double G = in.gage;
    StairEndDimensions out;
    float &d1 = out.dimension[0], &d2 = out.dimension[1], &d3 = out.dimension[2];
    float &d4 = out.dimension[3], &d5 = out.dimension[4], &d6 = out.dimension[5];

    const bool squareBottom = detail == 1 || detail == 2;
    const bool squareTop = detail == 1 || detail == 3;

    if (squareBottom) {
        // Square cut at the bottom: a vertical end on a horizontal seat.
        const float P = Single(in.A - in.B * t);
        d1 = Single(P * s + Divide(in.B, c));
        d2 = Single(P * s + G * t);
        d3 = Single(Divide(d2, s));
    } else {
        // Dog-leg at the bottom: a horizontal piece joined on the half bevel.
        d2 = Single(in.B * std::tan(static_cast<double>(theta) / 2));
        d1 = Single(Divide(in.A, s) + Divide(G, t) + d2);
        d3 = Single(Divide(in.A, t) + Divide(G, s));
    }

    // A vertical end of no height, or one that would stand below the floor, is no cut at all.
    const bool bottomImpossible = squareBottom && !(ShowsAboveZero(d2) && ShowsAboveZero(d3));

    if (squareTop) {
        // Square cut at the top.
        const float Q = Single((in.D - Divide(in.C, t)) * c);
        d4 = Single(Divide(in.C, s) + Q);
        d5 = Single(Divide(G, t) + Q);
        // Signed: below 0 where the knuckle lies before the last nosing, as the dog-leg's 4 and 5
        // are signed.
        d6 = Single(in.D - Divide(d5, c));
        out.count = 6;
    } else {
        // Dog-leg at the top.
        d4 = Single(Divide(in.C, s) - Divide(G, t));
        d5 = Single(Divide(in.C, t) - Divide(G, s));
        out.count = 5;
    }
    // Where the top edge meets the end cut below C, 5 comes out zero or below: no cut either.
    const bool topImpossible = squareTop && !ShowsAboveZero(d5);
    if (bottomImpossible || topImpossible) throw ImpossibleEndCut(bottomImpossible, topImpossible);
    for (int i = 0; i < out.count; ++i)
        CheckShowableLength(out.dimension[static_cast<std::size_t>(i)], std::to_string(i + 1));
    return out;
}

float StringerLength(float nosingLength, float roundedDimension1, float roundedDimension4)
{
    const float length = Single((static_cast<double>(nosingLength) + roundedDimension1) + roundedDimension4);
    CheckShowableLength(length, "STRINGER");
    return length;
}

GratingHoles GratingTreadHoles(float theta, float gage, float A, float B, float C)
{
    const double s = sinOf(theta), c = cosOf(theta);
    GratingHoles holes;
    holes.dimension1 = Single(C * c + A * s + gage);
    holes.dimension2 = Single(B * s);
    holes.dimension3 = Single(B * c);
    // At sine 0.6 and cosine 0.8, C = 0.5 and A = 0.25 give 0.1, shown as 4; swapped, they give
    // -0.25, shown as 5.
    holes.offset = Single(C * s - A * c);
    return holes;
}

float HandrailStubCorrection(float theta, float gage)
{
    return Single(StubToPostCentre - (gage + PostPlate) * tanOf(theta));
}

float HandrailStubDimension(float theta, float nosingToPost, float dimension1, float gage)
{
    const float K = HandrailStubCorrection(theta, gage);
    return Single(Divide(nosingToPost, cosOf(theta)) + dimension1 - K);
}

bool StubOnStringer(float stubDimension) { return ShowsAboveZero(stubDimension); }
