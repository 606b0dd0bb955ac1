#ifndef TESTS_ARITHMETIC_TAPE_LINES_H
#define TESTS_ARITHMETIC_TAPE_LINES_H

#include <QString>

// The add or subtract tape as a detailer reads it, in the report and on the window, for the tests
// of both layers.

// A report line: the entry text (or GRAND TOTAL) filled with blanks to 24 characters, then the
// total column.
inline QString tape(const QString &entry, const QString &total) { return entry.leftJustified(24) + total; }
inline QString grand(const QString &total) { return tape(QStringLiteral("GRAND TOTAL"), total); }
// The report's rule under RUNNING TOTAL and above a grand total: 15 "=" in the total column.
inline const QString Rule15 = QString(24, QLatin1Char(' ')) + QString(15, QLatin1Char('='));

// A drawn line as plain text: the entry from print column 4, the total from print column 24.
inline QString drawn(const QString &entry, const QString &total)
{
    return (QString(3, QLatin1Char(' ')) + entry).leftJustified(23) + total;
}
// A drawn rule at print column 24: 14 "=" under RUNNING TOTAL, 11 above a grand total.
inline QString drawnRule(int length) { return QString(23, QLatin1Char(' ')) + QString(length, QLatin1Char('=')); }

#endif
