#include "core/module1.h"

#include <algorithm>

#include "core/faults.h"

// The report never grows past its 100 lines. A writer checks for room for everything it is about
// to write before it writes any of it, so a run that meets a full report stops with the report
// holding exactly what it held before.

namespace {

int linesInUse(std::int16_t count) { return std::clamp<int>(count, 0, ReportCapacity); }

void requireRoom(std::int16_t count, int lines)
{
    if (count < 0 || count + lines > ReportCapacity) throw ReportFull();
}

}   // namespace

void Module1::AppendReportLine(const std::string &line)
{
    requireRoom(ReportLineCount, 1);
    ReportLines[ReportLineCount] = line;
    ++ReportLineCount;
}

void Module1::AppendBlankReportLines(int count)
{
    if (count <= 0) return;
    requireRoom(ReportLineCount, count);
    for (int i = 0; i < count; ++i) ReportLines[ReportLineCount + i].clear();
    ReportLineCount = static_cast<std::int16_t>(ReportLineCount + count);
}

void Module1::AddReportHeading()
{
    requireRoom(ReportLineCount, 3);
    const int c = ReportLineCount;
    ReportLines[c].clear();
    ReportLines[c + 1] = ReportHeading;
    ReportLines[c + 2] = std::string(ReportHeading.size(), '=');
    ReportLineCount = static_cast<std::int16_t>(c + 3);
}

void Module1::ResetReport()
{
    for (std::string &line : ReportLines) line.clear();
    ReportLineCount = 0;
}

void Module1::PrintReport(TextPrinter &printer) const
{
    // One empty line, then the report from print column 8, in the bold fixed-pitch face.
    std::unique_ptr<TextPrintJob> job = printer.startTextJob("report");
    if (!job) throw PrinterFault(true);
    job->setFont(PrintFont{"Courier New", 14, true, false});
    job->endLine();
    const int count = linesInUse(ReportLineCount);
    for (int i = 0; i < count; ++i) job->printLine(8, ReportLines[i]);
    job->finish();
}
