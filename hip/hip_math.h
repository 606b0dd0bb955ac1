#ifndef HIP_HIP_MATH_H
#define HIP_HIP_MATH_H

#include <string>
#include <vector>

#include "core/faults.h"

struct Module1;

// Hip and valley framing. Slope angles S and SS and the plan angle E are radians, the rise is
// decimal feet; every value is held in single precision the moment it is stored and computed in
// double between, in the order the detailer's worksheet takes them. A plan angle is the angle in
// plan between a ridge or eave and the hip or valley beside it.

// ---- Plan angles of the four roof arrangements ----------------------------------------------

// Case 1: ridges at right angles, all planes alike: 45 degrees.
float Case1PlanAngleD();
// Case 2: ridges at right angles, slope S beside D and SS beside DD; D + DD = 90 degrees.
float Case2PlanAngleD(float S, float SS);
float Case2PlanAngleDD(float D);   // from D as held
// Case 3: all planes alike, ridges E off the perpendicular.
float Case3PlanAngleD(float E);    // (90 + E) / 2
float Case3PlanAngleDD(float E);   // (90 - E) / 2

// Case 4: slopes S and SS, ridges E off the perpendicular. a and b are the horizontal runs of
// the SS and S planes over the rise; c to f carry them across the skew.
struct Case4Runs {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};
Case4Runs Case4Lengths(float S, float SS, float E, float rise);
// The plan angle whose tangent is run / across (across is c - d, e - f, c + d or e + f, taken
// in double from the singles), taken in its true quadrant: between 0 and 180
// degrees, obtuse when the run across the skew is negative and square when it is zero (the
// hip or valley then runs straight across the eave).
float Case4PlanAngle(double run, double across);
struct Case4Angles {
    float D = 0, DD = 0, DPrime = 0, DDPrime = 0;
};
Case4Angles Case4PlanAngles(const Case4Runs &runs);   // D + DD = 90 + E, D' + DD' = 90 - E

// ---- Connection angles of one solution --------------------------------------------------------

// For the roof plane of slope A and the plan angle P. C6 lies between 0 and 180 degrees: it is
// the angle between the roof plane and the rafter web, obtuse when the plan angle is. For an
// obtuse plan angle the angles that locate a line on a member (R3, P1, P2, P3, C1, C4) are
// measured from the member's other end, so that each is the acute angle the shop marks.
struct HipAngles {
    float R1 = 0, X = 0, R2 = 0, R3 = 0, P1 = 0, P2 = 0, P3 = 0, C1 = 0, C2 = 0, C4 = 0, C6 = 0;
    float Slope = 0;   // length of the hip or valley, ridge work point to eave work point, feet
};
// Throws a HipRefusal for a slope angle or plan angle of 0 (no hip or valley to frame).
HipAngles ConnectionAngles(float A, float P, float rise);

// 135 degrees as the program holds it.
float HipLimit135();
// How one solution stands in its pair, from the case number, HipC6Sum before it and its C6.
// Cases 1 and 3 complete every solution, the sum becoming twice its C6 (its C8); in cases 2 and 4
// the first of a pair (a sum of 0 or less) holds its C6 and the second adds its C6', which makes
// the sum C8. Any other case number completes nothing and leaves the sum as it was.
struct PairStep {
    bool complete = false;   // C7 or C7A, C8 and SLOPE follow
    float sum = 0;           // HipC6Sum after this solution
};
PairStep PairSolution(int caseNumber, float c6Sum, float C6);

// The inside valley angle C8 split for the boxes: past 135 degrees the shop marks C7A, 180
// degrees minus C8; up to 135 degrees C7, the excess of C8 over 90 degrees.
struct InsideValley {
    bool pastLimit = false;   // true: `angle` is C7A; false: it is C7
    float angle = 0;
};
InsideValley InsideValleyAngle(float C8);

// ---- One run of the hip and valley window ---------------------------------------------------

// The refusals of the hip and valley window when its inputs leave nothing to frame. Critical
// icon, the window's own wording.
class HipRefusal : public CalcFault {
public:
    HipRefusal(const std::string &prompt, const std::string &title) : CalcFault(prompt, title) {}
};
// A roof plane slopes more than 0 and less than 90 degrees: at 0 there is no hip or valley to
// frame, at 90 the plane is a wall (the worksheet divides by the tangent and the cosine).
HipRefusal SlopeOutOfRange(const std::string &box);   // "ANGLE S" or "ANGLE SS"
// The ridges are skewed less than 90 degrees either way: at 90 they run parallel.
HipRefusal SkewOutOfRange();
// A rise is a height from the eave line up to the ridge: below the eave there is no roof.
HipRefusal NegativeRise();
// Case 4 finds its plan angles from the runs over the rise, which vanish with it.
HipRefusal ZeroRiseCase4();
// A plan angle or slope angle of 0 that reaches the solver.
HipRefusal NoHipOrValley();

// The checks of each input, for the window to make as it reads the box (PlanHipRun makes them
// again): each throws its refusal.
void CheckSlopeAngle(float radians, const std::string &box);   // "ANGLE S", "ANGLE SS"
void CheckSkewAngle(float E);
void CheckRise(int caseNumber, float rise);

struct HipSolution {
    std::string heading;          // "SOLUTION FOR DD IN PLAN", also the window's title
    std::string planCaption;      // "DD ="
    std::string c6Caption;        // "C6' ="
    bool slopeSS = false;         // solved on the SS plane instead of S
    float plan = 0;               // the plan angle, radians
    bool resetsPairing = false;   // case 4's third solution starts a new pair
};

// The solutions of a case in the order the window shows them, with their plan angles. Refuses
// slope angles S (and SS in cases 2 and 4) outside 0 to 90 degrees, a skew E (cases 3 and 4)
// outside -90 to 90 degrees, a negative rise and a rise of 0 in case 4, and checks that each solution can be
// framed and that every length fits the feet-inch text, so a run that starts writing can finish.
// Throws a HipRefusal, or ValueTooLarge naming SLOPE.
std::vector<HipSolution> PlanHipRun(int caseNumber, float S, float SS, float E, float rise);

// ---- The solver: boxes and report ---------------------------------------------------------

// The texts the solver leaves for the window's result boxes.
struct HipBoxes {
    std::string D, R1, R2, R3, P1, P2, P3, C1, C2, C4, C6, C7, C7A, C8, Slope;
};

// One solution: appends its lines to the report, D to C6, then C7 or C7A, C8 and SLOPE when it
// completes its pair; fills `boxes` with the same angle and dimension lines, and pairs the
// solutions through HipC6Sum by m.CaseNumber. Computes everything before it writes, so a refusal
// writes nothing. It writes line by line: a caller that must have the solution whole in the
// report holds it in a report block.
void SolveHipConnection(Module1 &m, float A, float P, float rise, HipBoxes &boxes);

#endif
