#include "arithmetic/divide_math.h"

#include "core/module1.h"
#include "core/numeric.h"

ToolInputFault::ToolInputFault(const std::string &prompt)
    : CalcFault(prompt, " INVALID INPUT", MessageIcon::Exclamation)
{
}

InvalidFeetAndInches::InvalidFeetAndInches() : ToolInputFault("Invalid input for FEET and INCHES") {}

InvalidSpaceCount::InvalidSpaceCount() : ToolInputFault("Invalid input for NO. SPACES") {}

std::int16_t ReadSpaceCount(const std::string &text)
{
    if (!IsNumeric(text)) throw InvalidSpaceCount();
    std::int16_t count = 0;
    try {
        count = ToInteger16(text);
    } catch (const EntryOutOfRange &) {
        throw InvalidSpaceCount();
    }
    return count;
}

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
    return Single(static_cast<double>(static_cast<float>(count)) * static_cast<double>(space));
}
