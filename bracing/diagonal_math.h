#ifndef BRACING_DIAGONAL_MATH_H
#define BRACING_DIAGONAL_MATH_H

#include <array>
#include <string>

#include "core/faults.h"

// X bracing in one bay between a bottom and a top line of framing, A apart. Brace 1 runs from
// P1 (bottom left) up to P3 on the top line, brace 2 from P2 on the top line, B left of P3, down
// to P4, C right of P3 and D right of P1. Detail 1 has P2 straight above P1 (D = B + C); detail 2
// has both top points within the span; detail 3 is detail 2 with P4 E below the top line.
// Lengths in decimal feet, angles in radians, all single precision.
struct DiagonalInput {
    float A = 0, B = 0, C = 0, D = 0, E = 0;
};

struct DiagonalBracing {
    float D = 0;                    // detail 1: B + C, the span the user does not type
    float R1 = 0, R2 = 0, R3 = 0;   // at P3, at P2, and between the braces at the crossing
    // Length[1] to Length[9] (Length[0] unused): the braces, their pieces either side of the
    // crossing X, and the place of X. Lengths 1 and 4 are the braces as computed; the pieces
    // are worked out from the braces rounded to the sixteenth, as the detailer cuts them.
    std::array<float, 10> Length{};
};

// Inputs that lay out no X: a zero divisor in the detail's formulas, or braces that do not cross
// within both their lengths. Critical icon, in the window's own words; the run stops before its
// first result.
class NoDiagonalBracing : public CalcFault {
public:
    NoDiagonalBracing(const std::string &prompt, const std::string &title);
};

bool IsDiagonalDetail(int detail);

// Throws NoDiagonalBracing for a layout without an X, ValueTooLarge naming the box (D, or the
// length's number) for a result too large for feet-inch text, ArithmeticFault for anything else
// that could not be computed.
DiagonalBracing SolveDiagonalBracing(int detail, const DiagonalInput &in);

#endif
