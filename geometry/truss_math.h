#ifndef GEOMETRY_TRUSS_MATH_H
#define GEOMETRY_TRUSS_MATH_H

// Parabolic truss camber: zero at the support, largest at the centre line. At a distance B from
// the centre line of a truss of half-span A and centre-line camber C the camber is
// D = C [ 1 - (B / A) squared ]. Lengths in decimal feet; the camber is held in single precision.
// The window takes only a half-span above 0 and a distance inside it; a half-span of 0 would still
// leave the rule without an answer, and is refused with a CalcFault in the truss window's own
// words (critical icon). A camber too long to show is refused as ValueTooLarge, naming CAMBER.
float TrussCamber(float distance, float halfSpan, float centerCamber);

#endif
