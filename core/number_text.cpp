#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/faults.h"

// A single holds about seven decimal digits, so seven significant digits show all it knows.
// The digits come from the exact value of the single, rounded once; an exact tie in the
// seventh digit goes to the even digit, as every other rounding in the program does.

std::string NumberText(float value)
{
    if (!std::isfinite(value)) throw ArithmeticFault();   // never a NaN or an infinity in a box
    if (value == 0) return " 0";                          // -0 included: zero has no sign
    const std::string sign = value < 0 ? "-" : " ";

    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                      std::chars_format::scientific, 6);
    const std::string scientific(buffer, result.ptr);   // "d.ddddddE±xx"
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (exponent >= 7 || exponent < -5) {
        std::string text = sign + digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) text += "0";
        return text + std::to_string(magnitude);
    }
    if (exponent < 0) return sign + "." + std::string(-exponent - 1, '0') + digits;

    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string NumberText(long long count) { return count < 0 ? std::to_string(count) : " " + std::to_string(count); }
