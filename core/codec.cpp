#include "core/module1.h"

#include <cmath>

#include "core/faults.h"
#include "core/number_text.h"
#include "core/numeric.h"

const std::string InchMark = "\"";

namespace {

// Feet-inch and bevel texts are padded to one column so the decimal figures line up.
constexpr std::size_t FigureColumn = 19;

std::string padded(const std::string &text)
{
    return text.size() >= FigureColumn ? text : text + std::string(FigureColumn - text.size(), ' ');
}

// The flag covers exactly one dimension call, also one that ends in a fault.
class SilentOnce {
public:
    explicit SilentOnce(std::int16_t &flag) : flag_(flag), silent_(flag != 0) {}
    ~SilentOnce() { flag_ = 0; }
    SilentOnce(const SilentOnce &) = delete;
    SilentOnce &operator=(const SilentOnce &) = delete;
    bool silent() const { return silent_; }

private:
    std::int16_t &flag_;
    bool silent_;
};

float signOf(float value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

// Feet, inches and sixteenths back to decimal feet, with a zero that carries no sign.
float decimalFeetOf(long long feet, long long inches, int sixteenths, float sign)
{
    const float value = static_cast<float>(
        ((sixteenths / 16.0 + static_cast<double>(inches)) / 12.0 + static_cast<double>(feet)) * sign);
    return value == 0 ? 0.0f : value;
}

}   // namespace

std::string SixteenthsFraction(int sixteenths)
{
    if (sixteenths == 0) return std::string();
    int denominator = 16;
    while (sixteenths % 2 == 0 && denominator > 1) {
        sixteenths /= 2;
        denominator /= 2;
    }
    return NumberText(sixteenths) + "/" + std::to_string(denominator);
}

std::string FeetInchesTextOf(long long feet, long long inches, int sixteenths, bool negative)
{
    const std::string fraction = SixteenthsFraction(sixteenths);
    std::string text;
    if (feet > 0)
        text = NumberText(feet) + "'-" + NumberText(inches) + fraction;
    else
        text = (inches != 0 ? NumberText(inches) + fraction : fraction) + InchMark;
    return negative ? "-" + text : text;
}

float Module1::ParseFeetInches(float entry, const std::string &label)
{
    SilentOnce once(NoReportLine);
    // 32767 feet is the most a dimension entry holds; far larger magnitudes are refused before
    // they are split, so no count can overflow on the way.
    if (!std::isfinite(entry) || std::fabs(entry) >= 4.0e6f) throw EntryOutOfRange();

    const float m = std::fabs(entry);
    const long long whole = static_cast<long long>(std::floor(m));
    long long feet = whole / 100;
    long long inches = whole - 100 * feet;
    // The first two decimals are sixteenths; a third decimal rounds into them.
    int sixteenths = static_cast<int>(RoundHalfEven((static_cast<double>(m) - whole) * 100.0));
    while (sixteenths >= 16) {
        sixteenths -= 16;
        ++inches;
    }
    while (inches >= 12) {
        inches -= 12;
        ++feet;
    }
    if (feet > 32767) throw EntryOutOfRange();

    DecimalFeet = decimalFeetOf(feet, inches, sixteenths, signOf(entry));
    DecimalText = NumberText(DecimalFeet);
    FeetInchesText = FeetInchesTextOf(feet, inches, sixteenths, DecimalFeet < 0);
    if (!once.silent()) {
        const std::string line = padded(FeetInchesText) + DecimalText;
        AppendReportLine(label + " =" + line);
        DimensionLine = line;
    }
    return DecimalFeet;
}

std::optional<float> Module1::ReadDimensionQuietly(const std::string &typed)
{
    if (!IsNumeric(typed)) return std::nullopt;
    // The number first: one beyond single precision must not leave the silence set for the
    // next dimension call.
    const float packed = ToSingle(typed);
    NoReportLine = 1;
    return ParseFeetInches(packed, std::string());
}

float Module1::FormatFeetInchesQuietly(float feet)
{
    NoReportLine = 1;
    FormatFeetInches(feet, std::string());
    return RoundedFeet;
}

void Module1::FormatFeetInches(float feet, const std::string &label)
{
    SilentOnce once(NoReportLine);
    // The foot count is a 32-bit integer.
    CheckShowableLength(feet);

    DecimalFeet = feet;
    const float m = std::fabs(feet);
    long long wholeFeet = static_cast<long long>(std::floor(m));
    const float r = static_cast<float>((static_cast<double>(m) - wholeFeet) * 12.0);   // inches
    long long inches = static_cast<long long>(std::floor(r));
    // To the nearest sixteenth; half a sixteenth goes to the even count.
    int sixteenths = static_cast<int>(RoundHalfEven((static_cast<double>(r) - inches) * 16.0));
    if (sixteenths >= 16) {
        sixteenths = 0;
        ++inches;
    }
    if (inches >= 12) {
        inches = 0;
        ++wholeFeet;
    }

    DecimalText = NumberText(feet);
    RoundedFeet = decimalFeetOf(wholeFeet, inches, sixteenths, signOf(feet));
    FeetInchesText = FeetInchesTextOf(wholeFeet, inches, sixteenths, feet < 0);
    if (!once.silent()) {
        const std::string line = padded(FeetInchesText) + DecimalText;
        AppendReportLine(label + " =" + line);
        DimensionLine = line;
    }
}
