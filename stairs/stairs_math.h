#ifndef STAIRS_STAIRS_MATH_H
#define STAIRS_STAIRS_MATH_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/faults.h"

// The stair stringer's geometry. Lengths are decimal feet, angles radians, all single precision;
// each named value is rounded to single where it is stored, as the detailer's figures are, and
// the trigonometry of the stringer angle is taken in double.
//
// Every division goes through the checked helpers, so an input that leaves a formula undefined
// throws a CalcFault and never reaches a box as NaN or infinite text. A number no stair can be
// laid out with is refused as InvalidInputFor, naming its box, with the reason on a second line.

// The tread count a 7-inch riser gives: the height over 0.5833 ft (6.9996", as the shop has always
// written it), to the nearest whole riser with an exact half to the even count, less one for the
// first riser. Throws InvalidInputFor (HEIGHT) when that count leaves -32768 to 32767.
std::int16_t RecommendedTreadCount(float height);

// The typed tread count, as ReadCount reads it (the nearest whole count, an exact half to the
// even one). Throws InvalidInputFor (NO. TREADS) for a count that did not fit 16 bits, 0 treads (no run, so
// no slope), -1 (no risers to share the height) or so many that the riser count (treads + 1) no
// longer fits. Other negative counts lay a stair out downhill, as a negative height or width does.
void CheckTreadCount(std::optional<std::int16_t> treads);
// Throws InvalidInputFor (TREAD WIDTH) for a width of 0: the stair would have no run.
void CheckTreadWidth(float width);

// Height over treads + 1.
float FirstRiser(float height, std::int16_t treads);
// Treads x tread width.
float StairTotalRun(std::int16_t treads, float treadWidth);
// Slope of the nosing line: the height above the (rounded) first riser over the total run.
float StringerAngleOf(float restOfHeight, float totalRun);
// Nosing to nosing along the slope.
float NosingLengthOf(float totalRun, float stringerAngle);

// What a stringer end detail is given: the gage and the end dimensions A to D of its drawing.
struct StairEndInputs {
    float gage = 0;
    float A = 0, B = 0, C = 0, D = 0;
};

// Dimensions 1 to 6 of an end detail; `count` of them are shown (6 with a square cut at the top,
// 5 with a dog-leg there). 6 is the knuckle of a square-cut top measured from the last nosing:
// below 0 where the knuckle lies before it.
struct StairEndDimensions {
    std::array<float, 6> dimension{};
    int count = 0;
};

// A square-cut end that no cut can make at this slope, refused with the critical icon and the
// title " IMPOSSIBLE END CUT": at the bottom when the stringer's top edge reaches the floor before
// the end cut does (dimension 2 or 3 zero or below, to the sixteenth), at the top when the top
// edge meets the end cut below C (dimension 5 zero or below). The prompt names each end that
// cannot be cut.
class ImpossibleEndCut : public CalcFault {
public:
    ImpossibleEndCut(bool bottom, bool top);
    bool atBottom() const { return bottom_; }

private:
    bool bottom_;
};

// Details 1 to 4: square cut or dog-leg at the bottom (1, 2 / 3, 4) and at the top (1, 3 / 2, 4).
// Throws ImpossibleEndCut for a square-cut end that cannot exist, then ValueTooLarge naming the
// first dimension too long to show (a stair nearly flat or nearly upright can give one).
StairEndDimensions StringerEndDetail(int detail, float stringerAngle, const StairEndInputs &in);
// Whether the detail has a dog-leg, and so a half bevel.
bool HasDogLeg(int detail);
// Nosing to nosing plus the end dimensions 1 and 4, each already rounded to the sixteenth.
// Throws ValueTooLarge (STRINGER) for a length too long to show.
float StringerLength(float nosingLength, float roundedDimension1, float roundedDimension4);

// Detail 5, a grating tread bolted to the stringer: dimensions 1 to 3 and the signed offset of
// the first hole from the nosing, shown as 4 when it is 0 or more and as 5 (its size) below 0.
struct GratingHoles {
    float dimension1 = 0, dimension2 = 0, dimension3 = 0;
    float offset = 0;
};
GratingHoles GratingTreadHoles(float stringerAngle, float gage, float A, float B, float C);

// Detail 6, the handrail post's stub along the stringer, from the nosing-to-post distance and the
// gage and dimension 1 of the last end detail. The stub stands 2 1/2" up the slope from the
// post's centre line, less what the 3/8" plate under the post and the gage take off there.
float HandrailStubCorrection(float stringerAngle, float gage);
float HandrailStubDimension(float stringerAngle, float nosingToPost, float dimension1, float gage);
// Whether a stub dimension lies on the stringer: above 0 as its box shows it, to the sixteenth.
// At 0 or below the post stands beyond the stringer's end.
bool StubOnStringer(float stubDimension);

#endif
