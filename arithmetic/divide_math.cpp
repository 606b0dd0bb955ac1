/*
 * Gives both refusals the common base ToolInputFault, by which frmDivide knows to empty its boxes,
 * and holds the count rules its two tools share.
 */
#include "arithmetic/divide_math.h"

#include "core/module1.h"
#include "core/numeric.h"

ToolInputFault::ToolInputFault(const std::string &prompt)
    : CalcFault(prompt, " INVALID INPUT", MessageIcon::Exclamation)
{
}

InvalidFeetAndInches::InvalidFeetAndInches() : ToolInputFault("Invalid input for FEET and INCHES") {}

InvalidSpaceCount::InvalidSpaceCount() : ToolInputFault("Invalid input for NO. SPACES") {}

void CheckSpaceCount(std::int16_t count)
{
    if (count == 0) throw InvalidSpaceCount();
}

void KeepSpaceCount(Module1 &m, std::int16_t count)
{
    if (count != 0) m.SpaceCount = count;
}

float SpacesTotal(std::int16_t count, float space)
{
    // Count and product are exact in these types, so only Single rounds.
    return Single(static_cast<double>(static_cast<float>(count)) * static_cast<double>(space));
}
