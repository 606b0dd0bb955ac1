#ifndef GEOMETRY_CIRCULAR_MATH_H
#define GEOMETRY_CIRCULAR_MATH_H

// The circular segment: the part of a circle cut off by a chord. Lengths are decimal feet and
// angles radians, each held in single precision the moment it is stored; the formulas run in
// double between. Inputs that leave a formula without an answer, or that no segment has (an
// angle outside one turn, an arc round the whole circle, a negative length), are refused with a
// CalcFault in the segments window's own words (critical icon), never turned into figures. A
// result length too long for its box is refused as ValueTooLarge, naming that box.

// One solved segment: the central angle, the radius, the chord, the arc length and the rise (the
// height of the arc above the middle of the chord).
struct Segment {
    float angle = 0;
    float radius = 0;
    float chord = 0;
    float arc = 0;
    float rise = 0;
};

// From the two measures typed; each computes the other three in the order the window reports
// them and copies the two given ones through.
Segment SegmentFromAngleRadius(float angle, float radius);   // chord, arc, rise
Segment SegmentFromAngleChord(float angle, float chord);     // radius, arc, rise
Segment SegmentFromRadiusChord(float radius, float chord);   // angle, arc, rise
Segment SegmentFromAngleArc(float angle, float arc);         // radius, chord, rise
Segment SegmentFromRadiusArc(float radius, float arc);       // angle, chord, rise
Segment SegmentFromChordRise(float chord, float rise);       // radius, angle, arc

// A whole circle from its radius: the circumference in feet and the area in square feet, the
// area rounded to hundredths (exact halves to the even hundredth).
struct Circle {
    float circumference = 0;
    float area = 0;
};
Circle FullCircle(float radius);

// Offsets to the arc of a kept segment, measured from the line of the rise: the height above the
// chord at a distance from that line, and the distance for a given height.
float ArcHeightAt(float x, float radius, float rise);
float ArcDistanceAt(float y, float radius, float rise);

#endif
