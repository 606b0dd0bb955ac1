#ifndef CORE_NUMBER_TEXT_H
#define CORE_NUMBER_TEXT_H

#include <string>

// Number text: a leading blank for zero and positive values, a minus for negative ones, no zero
// before the decimal point (" .5"), no trailing zeros, no decimal point when whole.

// A single: at most seven significant digits, rounded. Magnitudes of 1E+07 and more, or below
// 1E-05, take the exponent form (" 1.234568E+07", " 1E-06"). The digits are those of the exact
// value of the single, a tie in the seventh digit going to the even digit. A NaN or an infinity
// throws ArithmeticFault: no such text ever reaches a box or the report.
std::string NumberText(float value);

// A whole-number count, written in full (" 3", "-3").
std::string NumberText(long long count);
inline std::string NumberText(int count) { return NumberText(static_cast<long long>(count)); }
inline std::string NumberText(short count) { return NumberText(static_cast<long long>(count)); }

#endif
