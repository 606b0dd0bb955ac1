// The number test and its conversions, fed any text a user could paste into a box.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/faults.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "fuzz/fuzz_check.h"

// Holds the number test and the two conversions to one verdict on the same text: a conversion may
// throw NotANumber only where IsNumeric says no, and EntryOutOfRange only where it says yes. A
// value that converts is also printed with NumberText and read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const bool numeric = IsNumeric(text);

    float value = 0;
    bool converted = false;
    try {
        value = ToSingle(text);
        converted = true;
    } catch (const NotANumber &) {
        FUZZ_CHECK(!numeric, text);
    } catch (const EntryOutOfRange &) {
        FUZZ_CHECK(numeric, text);
    }
    if (converted) {
        FUZZ_CHECK(numeric, text);
        FUZZ_CHECK(std::isfinite(value), text);
        // Seven significant digits read back to within half a unit of the seventh digit.
        const std::string shown = NumberText(value);
        FUZZ_CHECK(plainText(shown) && shown.size() <= 14, shown);
        FUZZ_CHECK(shown[0] == (value < 0 ? '-' : ' '), shown);
        FUZZ_CHECK(shown.size() < 2 || shown.compare(1, 2, "0.") != 0, shown);
        FUZZ_CHECK(IsNumeric(shown), shown);
        const double back = ToSingle(shown);
        // Half a unit of the seventh digit is at worst 5e-7 of the value (leading digit 1), and
        // rounding to a single on the way back adds about 0.6e-7. The 1e-44 covers subnormals,
        // whose steps are 1.4e-45.
        FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * 5.7e-7 + 1e-44, text + " -> " + shown);
    }

    try {
        // Text that passed as a single may still be refused here: 40000 fits a float but not 16
        // bits.
        const int whole = ToInteger16(text);
        FUZZ_CHECK(numeric && whole >= -32768 && whole <= 32767, text);
        FUZZ_CHECK(NumberText(whole) == (whole < 0 ? "" : " ") + std::to_string(whole), text);
    } catch (const NotANumber &) {
        FUZZ_CHECK(!numeric, text);
    } catch (const EntryOutOfRange &) {
        FUZZ_CHECK(numeric, text);
    }
    return 0;
}
