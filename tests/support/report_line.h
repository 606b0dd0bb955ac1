#ifndef TESTS_SUPPORT_REPORT_LINE_H
#define TESTS_SUPPORT_REPORT_LINE_H

#include <QString>

// A dimension's or an angle's report line as the windows write it: the label, " =", the
// feet-inch or bevel text padded with blanks to 19 characters, then the decimal feet or degrees.
inline QString dim(const QString &label, const QString &text, const QString &decimal)
{
    return label + QStringLiteral(" =") + text.leftJustified(19, QLatin1Char(' ')) + decimal;
}

#endif
