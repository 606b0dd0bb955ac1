#include "geometry/circular_math.h"

#include <cmath>
#include <string>

#include "core/faults.h"
#include "core/module1.h"
#include "core/numeric.h"

namespace {

// A result length for the box whose caption is `box`: one that box cannot show is refused,
// naming it, before any of the run's results is written.
float Length(double feet, const char *box)
{
    CheckShowableLength(feet, box);
    return Single(feet);
}

// A segment's angle is part of one turn: past a whole turn the formulas go round the circle
// again and give chords of either sign, and below 0 they give negative chords and arcs. Judged
// on the degrees the angle box shows.
void RefuseAngleOutsideTurn(float angle)
{
    const float degrees = RadiansToDegrees(angle);
    if (degrees < 0) throw CalcFault("Angle cannot be < 0.", " ANGLE < 0 !");
    if (degrees > 360) throw CalcFault("Angle cannot be > 360.", " ANGLE > 360 !");
}

// Radius, chord, arc and rise are lengths of the figure, never directions: none is below 0.
void RefuseNegative(float length, const char *name, const char *title)
{
    if (length < 0) throw CalcFault(std::string(name) + " cannot be < 0.", std::string(" ") + title + " < 0 !");
}

// The chord or the arc, given with the angle and without the radius: how its refusals name it.
struct GivenLength {
    const char *withArticle;   // "a Chord"
    const char *name;          // "Chord"
    const char *title;         // "CHORD"
};
constexpr GivenLength GivenChord{"a Chord", "Chord", "CHORD"};
constexpr GivenLength GivenArc{"an Arc", "Arc", "ARC"};

// The radius of an angle and a chord or an arc divides by the angle or its half's sine. At none
// nothing is cut off. A whole turn closes the circle on itself: no chord spans it, and the arc is
// the circumference. The half angle's sine is 0 there, as at 0 degrees; only the rounding of the
// program's pi would leave a radius of tens of millions of feet, of either sign.
void RefuseAngleWithLength(float angle, float length, const GivenLength &given)
{
    RefuseAngleOutsideTurn(angle);
    if (angle == 0) throw CalcFault("Angle cannot be 0.", " ANGLE = 0 !");
    if (RadiansToDegrees(angle) == 360)
        throw CalcFault(std::string("Angle cannot be 360 with ") + given.withArticle + ".", " ANGLE = 360 !");
    RefuseNegative(length, given.name, given.title);
}

// Half the central angle from the radius and the chord, for the smaller segment on that chord.
// A radius of exactly half the chord (in single precision) stands on a diameter: a quarter turn.
double HalfAngle(float radius, float chord)
{
    const double halfChord = chord / 2.0;
    const double leg = static_cast<double>(radius) * radius - halfChord * halfChord;
    if (leg == 0) return std::atan(1.0) * 2;
    return std::atan(halfChord / SquareRoot(leg));
}

// The rise from the chord and the angle, good for any angle up to a whole turn.
float RiseOf(float chord, float angle) { return Length(chord / 2.0 * std::tan(angle / 4.0), "RISE"); }

// The chord and then the rise of a segment whose radius and angle are known.
void FindChordAndRise(Segment &s)
{
    s.chord = Length(2.0 * s.radius * std::sin(s.angle / 2.0), "CHORD");
    s.rise = RiseOf(s.chord, s.angle);
}

}   // namespace

Segment SegmentFromAngleRadius(float angle, float radius)
{
    RefuseAngleOutsideTurn(angle);
    RefuseNegative(radius, "Radius", "RADIUS");
    Segment s;
    s.angle = angle;
    s.radius = radius;
    s.arc = Length(static_cast<double>(angle) * radius, "ARC");
    FindChordAndRise(s);
    return s;
}

Segment SegmentFromAngleChord(float angle, float chord)
{
    RefuseAngleWithLength(angle, chord, GivenChord);
    Segment s;
    s.angle = angle;
    s.chord = chord;
    s.radius = Length(chord / 2.0 / std::sin(angle / 2.0), "RADIUS");
    s.arc = Length(static_cast<double>(s.radius) * angle, "ARC");
    s.rise = RiseOf(chord, angle);
    return s;
}

Segment SegmentFromRadiusChord(float radius, float chord)
{
    RefuseNegative(radius, "Radius", "RADIUS");
    RefuseNegative(chord, "Chord", "CHORD");
    // No circle of that radius reaches across the chord. One that just reaches spans it with a
    // diameter: the half circle.
    const double halfChord = chord / 2.0;
    if (static_cast<double>(radius) * radius - halfChord * halfChord < 0)
        throw CalcFault("Radius cannot be < Chord/2.", " RADIUS < CHORD/2 !");
    if (radius == 0) throw CalcFault("Radius cannot be 0.", " RADIUS = 0 !");
    Segment s;
    s.radius = radius;
    s.chord = chord;
    s.angle = Single(2.0 * HalfAngle(radius, chord));
    s.arc = Length(static_cast<double>(s.angle) * radius, "ARC");
    s.rise = RiseOf(chord, s.angle);
    return s;
}

Segment SegmentFromAngleArc(float angle, float arc)
{
    RefuseAngleWithLength(angle, arc, GivenArc);
    Segment s;
    s.angle = angle;
    s.arc = arc;
    s.radius = Length(static_cast<double>(arc) / angle, "RADIUS");
    FindChordAndRise(s);
    return s;
}

Segment SegmentFromRadiusArc(float radius, float arc)
{
    RefuseNegative(radius, "Radius", "RADIUS");
    RefuseNegative(arc, "Arc", "ARC");
    if (radius == 0) throw CalcFault("Radius cannot be 0.", " RADIUS = 0 !");
    Segment s;
    s.radius = radius;
    s.arc = arc;
    s.angle = Single(static_cast<double>(arc) / radius);
    // An arc once round the circle or more cuts off no segment; judged on the angle it gives, as
    // the angle box would show it.
    if (RadiansToDegrees(s.angle) >= 360) throw CalcFault("Arc cannot be >= Circumference.", " ARC >= CIRCUMFERENCE !");
    FindChordAndRise(s);
    return s;
}

Segment SegmentFromChordRise(float chord, float rise)
{
    RefuseNegative(chord, "Chord", "CHORD");
    RefuseNegative(rise, "Rise", "RISE");
    if (rise == 0) throw CalcFault("Rise cannot be 0.", " RISE = 0 !");
    Segment s;
    s.chord = chord;
    s.rise = rise;
    s.radius = Length((static_cast<double>(chord) * chord + 4.0 * rise * rise) / (8.0 * rise), "RADIUS");
    // A rise above half the chord puts the centre inside the segment: the segment is the larger
    // part of the circle, and its angle is a whole turn less the smaller segment's angle.
    const double half = HalfAngle(s.radius, chord);
    const bool larger = chord > 0 && 2.0 * rise > chord;
    s.angle = Single(larger ? 2.0 * (Pi - half) : 2.0 * half);
    s.arc = Length(static_cast<double>(s.angle) * s.radius, "ARC");
    return s;
}

Circle FullCircle(float radius)
{
    RefuseNegative(radius, "Radius", "RADIUS");
    Circle c;
    c.circumference = Length(radius * 6.28318530718, "CIRCUM");
    const float area = Single(static_cast<double>(radius) * radius * 3.14159265359);
    c.area = Single(RoundHalfEven(area, 2));
    return c;
}

float ArcHeightAt(float x, float radius, float rise)
{
    const double leg = static_cast<double>(radius) * radius - static_cast<double>(x) * x;
    if (leg < 0) throw CalcFault("X cannot be > Radius.", " X > RADIUS !");
    return Single((static_cast<double>(rise) - radius) + SquareRoot(leg));
}

float ArcDistanceAt(float y, float radius, float rise)
{
    const double fromCentre = static_cast<double>(y) + radius - rise;
    const double leg = static_cast<double>(radius) * radius - fromCentre * fromCentre;
    if (leg < 0) throw CalcFault("Y cannot be < Rise - Diameter.", " Y < RISE - DIAMETER !");
    return Single(SquareRoot(leg));
}
