#ifndef BRACING_BRACING_MATH_H
#define BRACING_BRACING_MATH_H

#include <array>
#include <cstddef>
#include <string>

#include "core/faults.h"

// What the vertical bracing and skewed plate details have in common: the clear gap a brace or
// a supported beam keeps from a member face, and the edge distance to its first hole, measured
// along the brace or plate. Decimal feet.
constexpr float BraceClearance = 0.0625f;     // 3/4 inch
constexpr float FirstHoleDistance = 0.125f;   // 1 1/2 inches

// A length rounded to the nearest sixteenth of an inch exactly as the feet-inch text shows it
// (an exact half to the even sixteenth), in feet, with its sign. The detailer works on with the
// rounded slope or end distance, so the later figures add up on the drawing. A length no
// feet-inch text can hold throws ValueTooLarge naming `boxName`, the result's caption.
float RoundedToSixteenth(float feet, const std::string &boxName);

// Throws ValueTooLarge, named by its number, for the first of the numbered dimensions
// `dims[1]` onwards (`dims[0]` unused) that feet-inch text cannot hold. Checked before the first
// result line, so a run is refused whole instead of stopping half-way through its results.
template <std::size_t N>
void CheckShowableDimensions(const std::array<float, N> &dims)
{
    for (std::size_t i = 1; i < N; ++i) CheckShowableLength(dims[i], std::to_string(i));
}

// True when the product of the values, held as a single, is exactly 0: one of them is 0 (an
// empty box counts 0), or the product is too small for single precision.
bool SingleProductIsZero(const float *values, int count);

#endif
