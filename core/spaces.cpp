#include "core/module1.h"

#include <cmath>

#include "core/faults.h"
#include "core/number_text.h"

// Thresholds for the left-over of equal spaces, in feet: half a sixteenth of an inch is 0.0026
// (not shown below it) and a shade more is 0.0027 (shown with a "+" above it). The left-over of
// rounded spaces is a whole number of sixteenths, so it falls well clear of both.
namespace {
constexpr float LeftOverShown = 0.0026f;
constexpr float LeftOverPlus = 0.0027f;
}   // namespace

void Module1::DivideIntoSpaces(float total, const std::string &label)
{
    const std::int16_t n = SpaceCount;
    if (n == 0) {
        NoReportLine = 0;
        throw ZeroSpaceCount();
    }
    const float count = static_cast<float>(n);

    FormatFeetInchesQuietly(total);
    const std::string totalText = FeetInchesText;
    const float roundedTotal = RoundedFeet;

    FormatFeetInchesQuietly(static_cast<float>(static_cast<double>(roundedTotal) / count));
    const std::string spaceText = FeetInchesText;
    const float space = RoundedFeet;

    // What the rounded spaces miss (+) or run over (-) of the rounded total.
    const float leftOver = static_cast<float>(static_cast<double>(roundedTotal) - static_cast<double>(count) * space);
    FormatFeetInchesQuietly(leftOver);
    std::string leftOverText;
    if (std::fabs(leftOver) >= LeftOverShown)
        leftOverText = (leftOver > LeftOverPlus ? "  (+" : "  (") + FeetInchesText + ") ";

    const std::string line =
        NumberText(static_cast<long long>(n)) + "-" + label + " @" + spaceText + leftOverText + " =" + totalText;
    AppendReportLine(line);
    DimensionLine = line;
}
