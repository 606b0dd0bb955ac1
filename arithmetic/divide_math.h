#ifndef ARITHMETIC_DIVIDE_MATH_H
#define ARITHMETIC_DIVIDE_MATH_H

#include <cstdint>
#include <string>

#include "core/faults.h"

struct Module1;

// The multiply or divide window's refusals, in its own words and with the exclamation icon.
// Either one stops the tool's run before anything is reported.
class ToolInputFault : public CalcFault {
protected:
    explicit ToolInputFault(const std::string &prompt);
};

// The FEET and INCHES box holds no number, or a dimension past what an entry can hold.
class InvalidFeetAndInches : public ToolInputFault {
public:
    InvalidFeetAndInches();
};

// The NO. SPACES box holds no number, a count that rounds outside -32768 to 32767, or a count of
// 0, which nothing can be divided into.
class InvalidSpaceCount : public ToolInputFault {
public:
    InvalidSpaceCount();
};

// A NO. SPACES box is read as ReadCount reads a count: the nearest whole count, an exact half
// going to the even count (2.5 is 2, 3.5 is 4), InvalidSpaceCount for no count. A negative count
// is taken: it lays the spaces out the other way. A count of 0 is read too; CheckSpaceCount
// refuses it just before the division, so the tool's other box is still checked first, as it is
// for any other count.
void CheckSpaceCount(std::int16_t count);

// The count just read becomes SpaceCount, the count the division uses and the one the window
// leaves behind, even when the run then stops at its dimension. A count of 0 never gets there:
// after a refused count SpaceCount still holds the last count used, or the main menu's choice.
void KeepSpaceCount(Module1 &m, std::int16_t count);

// The multiply tool's total: count spaces of one dimension, held in single precision. Exact
// while the product stays below about 87,000 feet, so it divides back into the same space.
float SpacesTotal(std::int16_t count, float space);

#endif
