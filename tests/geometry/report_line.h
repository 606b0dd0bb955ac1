#ifndef TESTS_GEOMETRY_REPORT_LINE_H
#define TESTS_GEOMETRY_REPORT_LINE_H

// Only until the oblique triangle window's tests include tests/support/report_line.h themselves:
// remove this file then.
#include "tests/support/report_line.h"

#endif
