#ifndef CORE_NUMERIC_H
#define CORE_NUMERIC_H

#include <cstdint>
#include <optional>
#include <string>

// How the program reads numbers out of text boxes and keeps values in single precision.
// Locale-free on purpose: a detailer's "807.05" must mean the same on every machine.

// True when the text is a number: blanks around it allowed, an optional sign, digits with at
// most one decimal point (at least one digit), an optional exponent (E or e, optional sign,
// digits). No hexadecimal, no thousands separators, no locale. The value must be finite.
bool IsNumeric(const std::string &text);

// The text as a single, correctly rounded. Throws NotANumber when !IsNumeric(text) and
// EntryOutOfRange when the magnitude is beyond single precision (never an infinity).
float ToSingle(const std::string &text);

// The text as a 16-bit integer: nearest, exact halves to even. Throws NotANumber or
// EntryOutOfRange (outside -32768 to 32767).
std::int16_t ToInteger16(const std::string &text);
// A count typed in a box: empty when the text is not a number or its count falls outside
// -32768 to 32767, so that the window refuses it with its own message.
std::optional<std::int16_t> ReadCount(const std::string &text);

// A double result stored as a single: throws ArithmeticFault when it is a NaN, an infinity or
// beyond single precision, so no NaN or infinite text can ever reach a box or the report.
float Single(double value);

// Checked arithmetic for the calculators: each throws instead of producing an infinity or NaN.
double Divide(double numerator, double denominator);   // ArithmeticFault on a zero divisor
double SquareRoot(double value);                       // NegativeSquareRoot below zero
double Finite(double value);                           // ArithmeticFault unless finite

// Rounding with exact halves going to the even neighbour.
double RoundHalfEven(double value);                 // to a whole number
double RoundHalfEven(double value, int decimals);   // to decimal places

#endif
