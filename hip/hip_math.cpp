#include "hip/hip_math.h"

#include <cmath>

#include "core/module1.h"
#include "core/number_text.h"
#include "core/numeric.h"

// Every value below is computed in double from the singles it uses and rounded to single where
// it is stored, exactly as the worksheet holds it: the last digit of a box depends on it.

namespace {

double tanOf(float x) { return std::tan(static_cast<double>(x)); }
double sinOf(float x) { return std::sin(static_cast<double>(x)); }
double cosOf(float x) { return std::cos(static_cast<double>(x)); }

const char *const C8Over135 = " C8 > 135 Degrees.";
const char *const C8UpTo135 = " C8 <= 135 Degrees.";

}   // namespace

// ---- Plan angles ------------------------------------------------------------------------------

float Case1PlanAngleD() { return Single(Pi / 4); }

float Case2PlanAngleD(float S, float SS) { return Single(std::atan(Divide(tanOf(SS), tanOf(S)))); }

float Case2PlanAngleDD(float D) { return Single(Pi / 2 - D); }

float Case3PlanAngleD(float E) { return Single((Pi / 2 + E) / 2); }

float Case3PlanAngleDD(float E) { return Single((Pi / 2 - E) / 2); }

Case4Runs Case4Lengths(float S, float SS, float E, float rise)
{
    Case4Runs r;
    r.a = Single(Divide(rise, tanOf(SS)));
    r.b = Single(Divide(rise, tanOf(S)));
    r.c = Single(Divide(r.a, cosOf(E)));
    r.d = Single(r.b * tanOf(E));
    r.e = Single(Divide(r.b, cosOf(E)));
    r.f = Single(r.a * tanOf(E));
    return r;
}

float Case4PlanAngle(double run, double across)
{
    if (across == 0) {
        if (run == 0) throw NoHipOrValley();
        return Single(Pi / 2);
    }
    // The principal arctangent folds an obtuse plan angle into a negative one; the hip or valley
    // still runs into the roof, so the angle is turned back into its own quadrant.
    double t = std::atan(run / across);
    if (t < 0) t += Pi;
    return Single(t);
}

Case4Angles Case4PlanAngles(const Case4Runs &r)
{
    Case4Angles p;
    p.D = Case4PlanAngle(r.b, static_cast<double>(r.c) - r.d);
    p.DD = Case4PlanAngle(r.a, static_cast<double>(r.e) - r.f);
    p.DPrime = Case4PlanAngle(r.b, static_cast<double>(r.c) + r.d);
    p.DDPrime = Case4PlanAngle(r.a, static_cast<double>(r.e) + r.f);
    return p;
}

// ---- Connection angles ------------------------------------------------------------------------

HipAngles ConnectionAngles(float A, float P, float rise)
{
    // A flat roof plane, or a hip or valley lying along the ridge, has nothing to frame: the
    // worksheet would divide by the tangent or by the sine of R1, both 0.
    if (A == 0 || P == 0) throw NoHipOrValley();
    try {
        HipAngles v;
        // Past a square plan angle the rafter meets the purlin from the other side: the angles
        // that locate a line on a member are read from its other end, and C6 opens past 90.
        const bool obtuse = cosOf(P) < 0;
        const double turn = obtuse ? -1.0 : 1.0;

        v.R1 = Single(std::atan(tanOf(A) * sinOf(P)));
        v.X = Single(sinOf(A) * cosOf(A) * cosOf(P));
        v.R2 = Single(std::atan(Divide(v.X, tanOf(P))));
        v.R3 = Single(turn * std::atan(Divide(v.X, sinOf(v.R1))));
        v.P1 = Single(turn * std::atan(Divide(sinOf(A), tanOf(P))));
        v.P2 = Single(turn * std::atan(Divide(cosOf(A), tanOf(P))));
        v.P3 = Single(turn * std::atan(Divide(cosOf(P) * sinOf(v.R1) * cosOf(v.R1), cosOf(A))));
        v.C1 = Single(std::atan(Divide(sinOf(v.P1), tanOf(A))));
        v.C2 = Single(std::atan(tanOf(v.R2) * cosOf(v.R3)));
        v.C4 = Single(turn * std::atan(Divide(sinOf(v.R1), tanOf(P))));
        double c6 = std::atan(Divide(tanOf(P), sinOf(v.R1)));
        if (obtuse && c6 < 0) c6 += Pi;
        v.C6 = Single(c6);
        v.Slope = Single(Divide(rise, sinOf(v.R1)));
        return v;
    } catch (const ArithmeticFault &) {
        throw NoHipOrValley();
    }
}

PairStep PairSolution(int caseNumber, float c6Sum, float C6)
{
    PairStep step;
    step.sum = c6Sum;
    switch (caseNumber) {
    case 1:
    case 3:
        step.complete = true;
        step.sum = Single(2.0 * C6);
        break;
    case 2:
    case 4:
        step.complete = c6Sum > 0;
        step.sum = step.complete ? Single(static_cast<double>(c6Sum) + C6) : C6;
        break;
    default: break;
    }
    return step;
}

float HipLimit135() { return Single(3 * Pi / 4); }

InsideValley InsideValleyAngle(float C8)
{
    InsideValley v;
    v.pastLimit = C8 > HipLimit135();
    v.angle = v.pastLimit ? Single(Pi - C8) : Single(C8 - Pi / 2);
    return v;
}

// ---- Refusals ---------------------------------------------------------------------------------

HipRefusal SlopeOutOfRange(const std::string &box)
{
    return HipRefusal(box + " must be between 0 and 90 Degrees !", " " + box + " NOT BETWEEN 0 AND 90 DEGREES");
}

HipRefusal SkewOutOfRange()
{
    return HipRefusal("ANGLE E must be between -90 and 90 Degrees !", " ANGLE E NOT BETWEEN -90 AND 90 DEGREES");
}

HipRefusal NegativeRise() { return HipRefusal("RISE may not be negative !", " RISE MAY NOT BE NEGATIVE"); }

HipRefusal ZeroRiseCase4() { return HipRefusal("RISE may not be 0 in CASE # 4 !", " RISE MAY NOT BE 0 IN CASE # 4"); }

HipRefusal NoHipOrValley()
{
    return HipRefusal("No Hip or Valley for these Angles !", " NO HIP OR VALLEY FOR THESE ANGLES");
}

// ---- One run ----------------------------------------------------------------------------------

namespace {

HipSolution solution(const char *name, bool slopeSS, float plan)
{
    HipSolution s;
    // The second solution of each pair looks at the other side of the rafter web: C6'.
    const std::string plain(name);
    s.c6Caption = (plain == "D" || plain == "D'") ? "C6 =" : "C6' =";
    s.heading = std::string("SOLUTION FOR ") + name + " IN PLAN";
    s.planCaption = std::string(name) + " =";
    s.slopeSS = slopeSS;
    s.plan = plan;
    return s;
}

bool pairsSolutions(int caseNumber) { return caseNumber == 2 || caseNumber == 4; }

// Within a right angle as the program holds its radians: 90 degrees rounds to a single just past
// pi / 2, whose cosine is already negative.
bool insideRightAngle(float radians) { return std::fabs(radians) < Single(Pi / 2); }

// A completed solution reports its SLOPE, which must fit the feet-inch text.
void checkSlopeFits(const PairStep &step, const HipAngles &v)
{
    if (step.complete) CheckShowableLength(v.Slope, "SLOPE");
}

}   // namespace

void CheckSlopeAngle(float radians, const std::string &box)
{
    if (!(radians > 0 && insideRightAngle(radians))) throw SlopeOutOfRange(box);
}

void CheckSkewAngle(float E)
{
    if (!insideRightAngle(E)) throw SkewOutOfRange();
}

void CheckRise(int caseNumber, float rise)
{
    if (rise < 0) throw NegativeRise();
    if (caseNumber == 4 && rise == 0) throw ZeroRiseCase4();
}

std::vector<HipSolution> PlanHipRun(int caseNumber, float S, float SS, float E, float rise)
{
    if (caseNumber < 1 || caseNumber > 4) return {};
    CheckSlopeAngle(S, "ANGLE S");
    CheckRise(caseNumber, rise);
    if (pairsSolutions(caseNumber)) CheckSlopeAngle(SS, "ANGLE SS");
    if (caseNumber >= 3) CheckSkewAngle(E);

    std::vector<HipSolution> run;
    try {
        switch (caseNumber) {
        case 1: run.push_back(solution("D", false, Case1PlanAngleD())); break;
        case 2: {
            const float D = Case2PlanAngleD(S, SS);
            run.push_back(solution("D", false, D));
            run.push_back(solution("DD", true, Case2PlanAngleDD(D)));
            break;
        }
        case 3:
            run.push_back(solution("D", false, Case3PlanAngleD(E)));
            run.push_back(solution("DD", false, Case3PlanAngleDD(E)));
            break;
        case 4: {
            const Case4Angles p = Case4PlanAngles(Case4Lengths(S, SS, E, rise));
            run.push_back(solution("D", false, p.D));
            run.push_back(solution("DD", true, p.DD));
            run.push_back(solution("D'", false, p.DPrime));
            run.push_back(solution("DD'", true, p.DDPrime));
            run[2].resetsPairing = true;
            break;
        }
        default: return run;
        }
    } catch (const ArithmeticFault &) {
        throw NoHipOrValley();
    }

    // Every solution must frame, and every length the run reports must fit its text.
    float pairing = 0;
    for (const HipSolution &s : run) {
        // A slope so shallow beside the other that its plan angle rounds onto the ridge.
        if (!(s.plan > 0 && s.plan < Single(Pi))) throw NoHipOrValley();
        const HipAngles v = ConnectionAngles(s.slopeSS ? SS : S, s.plan, rise);
        if (s.resetsPairing) pairing = 0;
        const PairStep step = PairSolution(caseNumber, pairing, v.C6);
        checkSlopeFits(step, v);
        pairing = step.sum;
    }
    return run;
}

// ---- The solver -------------------------------------------------------------------------------

void SolveHipConnection(Module1 &m, float A, float P, float rise, HipBoxes &boxes)
{
    const HipAngles v = ConnectionAngles(A, P, rise);

    // Whether this solution completes the inside valley angle, decided before anything is
    // written, so that an unprintable length leaves the report as it was.
    const PairStep step = PairSolution(m.CaseNumber, m.HipC6Sum, v.C6);
    checkSlopeFits(step, v);

    auto put = [&m](float angle, const char *label, std::string &box) {
        m.FormatAngleBevel(angle, label);
        box = m.AngleLine;
    };
    put(P, "       D", boxes.D);
    put(v.R1, "      R1", boxes.R1);
    put(v.R2, "      R2", boxes.R2);
    put(v.R3, "      R3", boxes.R3);
    put(v.P1, "      P1", boxes.P1);
    put(v.P2, "      P2", boxes.P2);
    put(v.P3, "      P3", boxes.P3);
    put(v.C1, "      C1", boxes.C1);
    put(v.C2, "      C2", boxes.C2);
    put(v.C4, "      C4", boxes.C4);
    put(v.C6, m.HipC6Sum == 0 ? "      C6" : "     C6'", boxes.C6);
    boxes.C7.clear();
    boxes.C7A.clear();
    boxes.C8.clear();
    boxes.Slope.clear();

    m.HipC6Sum = step.sum;
    if (!step.complete) return;

    const float C8 = m.HipC6Sum;
    const InsideValley inside = InsideValleyAngle(C8);
    if (inside.pastLimit) {
        put(inside.angle, "     C7A", boxes.C7A);
        boxes.C7 = C8Over135;
    } else {
        put(inside.angle, "      C7", boxes.C7);
        boxes.C7A = C8UpTo135;
    }
    put(C8, "      C8", boxes.C8);
    m.FormatFeetInches(v.Slope, "   SLOPE");
    boxes.Slope = m.DimensionLine;
}
