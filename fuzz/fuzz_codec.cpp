// Packed feet-inch entries through ParseFeetInches and back through FormatFeetInches, and any
// single at all through FormatFeetInches, the angle texts and the equal spaces.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/faults.h"
#include "core/module1.h"
#include "core/numeric.h"
#include "fuzz/fuzz_check.h"

namespace {

void checkDimensionTexts(const Module1 &m, std::size_t longest, const std::string &what)
{
    FUZZ_CHECK(plainText(m.FeetInchesText) && plainText(m.DecimalText), what);
    FUZZ_CHECK(m.FeetInchesText.size() <= longest, what + ": " + m.FeetInchesText);
    FUZZ_CHECK(!m.FeetInchesText.empty() && !m.DecimalText.empty(), what);
}

// An entry as typed: parse it, then format what it parsed to. A parsed value is a whole number
// of sixteenths, so formatting it gives the same text and rounds to the same value.
void entry(Module1 &m, float typed, const std::string &what)
{
    float value = 0;
    try {
        value = m.ParseFeetInches(typed, " ENTRY");
    } catch (const EntryOutOfRange &) {
        // The smallest entry that carries past 32767 feet is 32760 feet 96 inches.
        FUZZ_CHECK(!std::isfinite(typed) || std::fabs(typed) >= 3276096.0f, what);
        return;
    }
    FUZZ_CHECK(std::fabs(value) < 32768.0f, what);
    checkDimensionTexts(m, 18, what);
    FUZZ_CHECK(m.ReportLineCount == 1, what);
    FUZZ_CHECK(m.ReportLines[0] == " ENTRY =" + m.DimensionLine, what);
    const std::string parsed = m.FeetInchesText;

    m.FormatFeetInches(value, " RESULT");
    checkDimensionTexts(m, 18, what);
    FUZZ_CHECK(m.FeetInchesText == parsed, what + ": " + parsed + " / " + m.FeetInchesText);
    FUZZ_CHECK(m.RoundedFeet == value, what);
}

// A computed value as the windows hand it over: any bit pattern at all.
void computed(Module1 &m, float feet, std::int16_t count, const std::string &what)
{
    try {
        m.FormatFeetInches(feet, " RESULT");
        checkDimensionTexts(m, 19, what);
        FUZZ_CHECK(std::fabs(m.RoundedFeet - feet) <= 1.0 / 384 + std::fabs(feet) * 1.2e-7, what);
    } catch (const ValueTooLarge &) {
        FUZZ_CHECK(!std::isfinite(feet) || std::fabs(feet) >= 2147483648.0f, what);
    }
    try {
        m.FormatAngleBevel(feet, "BEVEL");
        FUZZ_CHECK(plainText(m.AngleLine) && m.BevelText.size() <= 19, what + ": " + m.AngleLine);
    } catch (const ArithmeticFault &) {
    }
    m.SpaceCount = count;
    try {
        m.DivideIntoSpaces(feet, "SPACES");
        FUZZ_CHECK(plainText(m.DimensionLine) && m.NoReportLine == 0, what + ": " + m.DimensionLine);
    } catch (const ZeroSpaceCount &) {
        FUZZ_CHECK(count == 0, what);
    } catch (const ValueTooLarge &) {
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Module1 m;
    if (size == 6) {   // raw: a single's bits and a count
        float feet;
        std::int16_t count;
        std::memcpy(&feet, data, 4);
        std::memcpy(&count, data + 4, 2);
        computed(m, feet, count, "bits");
        return 0;
    }
    const std::string text(reinterpret_cast<const char *>(data), size);
    float typed = 0;
    try {
        typed = ToSingle(text);
    } catch (const CalcFault &) {
        return 0;
    }
    entry(m, typed, text);
    return 0;
}
