#include "core/module1.h"

#include <cfloat>
#include <cmath>

#include "core/number_text.h"
#include "core/numeric.h"

// Degrees and radians with the program's pi; the order of the operations matters to the last
// digit of a single, so it is kept as written.
float DegreesToRadians(float degrees) { return Single(static_cast<double>(degrees) / 180.0f * Pi); }

float RadiansToDegrees(float radians) { return Single(static_cast<double>(radians) * 180.0f / Pi); }

void Module1::FormatAngleBevel(float radians, const std::string &label)
{
    DegreesText = NumberText(RadiansToDegrees(radians));

    // A bevel is the rise over a 12-inch run; past 45 degrees from the horizontal it is the run
    // over a 12-inch rise instead, marked with an asterisk. Its sign is dropped.
    const double tangent = std::fabs(std::tan(static_cast<double>(radians)));
    float t = tangent > FLT_MAX ? FLT_MAX : static_cast<float>(tangent);
    std::string marker;
    if (t > 1) {
        t = static_cast<float>(1.0 / t);
        marker = " *";
    }
    const float r = static_cast<float>(t * 12.0);
    int inches = static_cast<int>(std::floor(r));
    int sixteenths = static_cast<int>(RoundHalfEven((static_cast<double>(r) - inches) * 16.0));
    if (sixteenths == 16) {
        sixteenths = 0;
        ++inches;
    }
    const std::string fraction = SixteenthsFraction(sixteenths);
    const std::string figure = inches != 0 ? NumberText(inches) + fraction : fraction;

    BevelText = marker + figure + InchMark + " to 12" + InchMark;
    AngleLine = BevelText.size() >= 19 ? BevelText : BevelText + std::string(19 - BevelText.size(), ' ');
    AngleLine += DegreesText;
    AppendReportLine(label + " =" + AngleLine);
}

void Module1::FormatAngle(float radians, const std::string &label)
{
    DegreesText = NumberText(RadiansToDegrees(radians));
    AppendReportLine(label + " =" + DegreesText);
}

float Module1::FormatDegreesBevel(float degrees, const std::string &label)
{
    const float radians = DegreesToRadians(degrees);
    FormatAngleBevel(radians, label);
    return radians;
}

float Module1::FormatDegrees(float degrees, const std::string &label)
{
    const float radians = DegreesToRadians(degrees);
    FormatAngle(radians, label);
    return radians;
}
