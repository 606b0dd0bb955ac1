#ifndef BRACING_VERTICAL_MATH_H
#define BRACING_VERTICAL_MATH_H

#include <array>

#include "bracing/bracing_math.h"
#include "core/faults.h"

// One sloping brace of a vertical bracing bay, all in decimal feet (single precision). The work
// line rises RISE over BASE from the lower work point to the upper one. At the lower end the
// member's vertical face stands A to the right of the work point and its horizontal face B above
// it; at the upper end the faces stand F to the left and G below. C and D are the distances from
// the work line to the brace's upper and lower edges, E the length of a bolt group.
struct VerticalBraceInput {
    float Rise = 0, Base = 0, A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
};

// The two places an end of the brace may have to stop at: where its corner clears the vertical
// face, and where its other corner clears the horizontal face, each plus the first hole's edge
// distance, along the work line from the work point. The end takes the larger.
struct EndCandidates {
    float verticalFace = 0;
    float horizontalFace = 0;
};

struct VerticalBrace {
    float T = 0;       // the brace's angle from the horizontal, radians
    float Slope = 0;   // work point to work point, rounded to the sixteenth
    // Dim[1] to Dim[13], the numbered dimensions of the detail (Dim[0] unused). Dim[1] and Dim[6],
    // the end distances, are rounded to the sixteenth; the rest are exact.
    std::array<float, 14> Dim{};
};

// False when a value is 0 (an empty box, or one typed as 0): no brace can be laid out then.
bool VerticalInputComplete(const VerticalBraceInput &in);

// The box of the first value that cannot be negative and is, in box order: "RISE", "BASE", "C",
// "D" or "E"; empty when none is. The work line runs up and to the right from the lower work
// point, as the member faces A, B, F and G are measured: a negative rise or base would put the
// brace in another quadrant altogether. The bolt line runs within the brace, C below its upper
// edge and D above its lower edge, and each bolt group runs from its first hole towards the
// middle: a negative C or D would put the holes outside the brace, a negative E the last holes
// inside the members.
const char *NegativeEntryBox(const VerticalBraceInput &in);

// The brace is too short for its two bolt groups: between the first holes (11) there is less
// than a group's length E from each end, or the first holes have crossed. Critical icon.
class BoltGroupsOverlap : public CalcFault {
public:
    BoltGroupsOverlap();
};

float VerticalBraceAngle(float rise, float base);
EndCandidates LowerEndCandidates(const VerticalBraceInput &in, float t);
EndCandidates UpperEndCandidates(const VerticalBraceInput &in, float t);

// The whole brace. Throws ValueTooLarge naming SLOPE or the dimension's number when a result
// could not be written as feet-inch text (only for absurd proportions, such as a rise of miles
// over a base of a sixteenth), and BoltGroupsOverlap when the two groups do not fit between the
// ends.
VerticalBrace SolveVerticalBrace(const VerticalBraceInput &in);

#endif
