#include "core/numeric.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/faults.h"

// Parsing goes through std::from_chars on purpose: Qt sets the C locale from the environment,
// and strtod would then read "807,05" on one machine and stop at the comma on another.

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A text in number form, reduced to what from_chars reads: no blanks, no leading '+'.
struct NumberForm {
    std::string body;
    long long order = 0;   // decimal exponent of the first non-zero digit
    bool zero = true;      // every digit is 0
    bool negative = false;
};

bool scanNumber(const std::string &text, NumberForm &form)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        form.negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsBegin = i;

    long long wholeDigits = 0;   // significant digits before the point
    long long leadingFractionZeros = 0;
    bool anyDigit = false;
    form.zero = true;
    while (i < end && text[i] >= '0' && text[i] <= '9') {
        anyDigit = true;
        if (text[i] != '0') form.zero = false;
        if (!form.zero) ++wholeDigits;
        ++i;
    }
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && text[i] >= '0' && text[i] <= '9') {
            anyDigit = true;
            if (form.zero && text[i] == '0') ++leadingFractionZeros;
            if (text[i] != '0') form.zero = false;
            ++i;
        }
    }
    if (!anyDigit) return false;

    long long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == end || text[i] < '0' || text[i] > '9') return false;
        while (i < end && text[i] >= '0' && text[i] <= '9') {
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');   // saturates
            ++i;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != end) return false;

    form.order = (wholeDigits > 0 ? wholeDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
    form.body = (form.negative ? "-" : "") + text.substr(digitsBegin, end - digitsBegin);
    return true;
}

enum class Range { Inside, Overflow };

// Reads a scanned number; values too small for T become a signed zero.
template <typename T>
Range readNumber(const NumberForm &form, T &value)
{
    const char *first = form.body.data();
    const char *last = first + form.body.size();
    T parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    if (result.ec == std::errc() && result.ptr == last && std::isfinite(parsed)) {
        value = parsed;
        return Range::Inside;
    }
    if (form.zero || form.order < 0) {
        value = form.negative ? -T(0) : T(0);
        return Range::Inside;
    }
    return Range::Overflow;
}

}   // namespace

bool IsNumeric(const std::string &text)
{
    NumberForm form;
    if (!scanNumber(text, form)) return false;
    double value = 0;
    return readNumber(form, value) == Range::Inside;
}

float ToSingle(const std::string &text)
{
    NumberForm form;
    double check = 0;
    if (!scanNumber(text, form) || readNumber(form, check) != Range::Inside) throw NotANumber();
    // Read straight into a single, so the typed decimal is rounded once, not twice.
    float value = 0;
    if (readNumber(form, value) != Range::Inside) throw EntryOutOfRange();
    return value;
}

std::int16_t ToInteger16(const std::string &text)
{
    NumberForm form;
    double value = 0;
    if (!scanNumber(text, form) || readNumber(form, value) != Range::Inside) throw NotANumber();
    const double whole = RoundHalfEven(value);
    if (whole < -32768.0 || whole > 32767.0) throw EntryOutOfRange();
    return static_cast<std::int16_t>(whole);
}

std::optional<std::int16_t> ReadCount(const std::string &text)
{
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return ToInteger16(text);
    } catch (const EntryOutOfRange &) {
        return std::nullopt;
    }
}

float Single(double value)
{
    if (std::isnan(value)) throw ArithmeticFault();
    const double magnitude = std::fabs(value);
    if (magnitude > FLT_MAX) {
        // Up to half a unit beyond the largest single the value still rounds down to it.
        const double overflow = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
        if (magnitude >= overflow) throw ArithmeticFault();
        return value > 0 ? FLT_MAX : -FLT_MAX;
    }
    return static_cast<float>(value);
}

double Divide(double numerator, double denominator)
{
    if (denominator == 0) throw ArithmeticFault();
    return Finite(numerator / denominator);
}

double SquareRoot(double value)
{
    if (std::isnan(value)) throw ArithmeticFault();
    if (value < 0) throw NegativeSquareRoot();
    return Finite(std::sqrt(value));
}

double Finite(double value)
{
    if (!std::isfinite(value)) throw ArithmeticFault();
    return value;
}

double RoundHalfEven(double value)
{
    // The program never leaves round-to-nearest, under which nearbyint sends halves to even.
    return std::nearbyint(value);
}

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    if (decimals >= 0) {
        const double scale = std::pow(10.0, decimals);
        const double scaled = value * scale;
        if (!std::isfinite(scaled)) return value;   // already finer than any decimal place
        return std::nearbyint(scaled) / scale;
    }
    const double scale = std::pow(10.0, -decimals);
    return std::nearbyint(value / scale) * scale;
}
