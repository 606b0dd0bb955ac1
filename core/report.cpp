#include "core/module1.h"

#include <algorithm>

#include "core/faults.h"

// The report never grows past its 100 lines. A writer checks for room for everything it is about
// to write before it writes any of it, and a run's block is committed whole or not at all, so a
// run that meets a full report stops with the report holding exactly what it held before.

namespace {

int linesInUse(std::int16_t count) { return std::clamp<int>(count, 0, ReportCapacity); }

void requireRoom(std::int16_t count, int lines)
{
    if (count < 0 || count + lines > ReportCapacity) throw ReportFull();
}

}   // namespace

void Module1::AppendReportLine(const std::string &line)
{
    if (ReportBlockOpen) {
        // A block can never fit once it alone is longer than the report: it is refused at the
        // commit, and holding more of it would only grow without end.
        if (PendingReportLines.size() > static_cast<std::size_t>(ReportCapacity)) throw ReportFull();
        PendingReportLines.push_back(line);
        return;
    }
    requireRoom(ReportLineCount, 1);
    ReportLines[ReportLineCount] = line;
    ++ReportLineCount;
}

void Module1::AppendBlankReportLines(int count)
{
    if (count <= 0) return;
    if (!ReportBlockOpen) requireRoom(ReportLineCount, count);
    for (int i = 0; i < count; ++i) AppendReportLine(std::string());
}

void Module1::AddReportHeading()
{
    if (!ReportBlockOpen) requireRoom(ReportLineCount, 3);
    AppendReportLine(std::string());
    AppendReportLine(ReportHeading);
    AppendReportLine(std::string(ReportHeading.size(), '='));
}

void Module1::ResetReport()
{
    for (std::string &line : ReportLines) line.clear();
    StartReportOver();
}

void Module1::StartReportOver()
{
    ReportLineCount = 0;
    PendingReportLines.clear();
}

void Module1::OpenReportBlock()
{
    PendingReportLines.clear();
    ReportBlockOpen = true;
}

void Module1::CommitReportBlock()
{
    if (!ReportBlockOpen) return;
    const int held = static_cast<int>(PendingReportLines.size());
    if (held > ReportCapacity) throw ReportFull();
    requireRoom(ReportLineCount, held);
    for (int i = 0; i < held; ++i) ReportLines[ReportLineCount + i] = std::move(PendingReportLines[i]);
    ReportLineCount = static_cast<std::int16_t>(ReportLineCount + held);
    PendingReportLines.clear();
}

void Module1::DropReportBlock()
{
    PendingReportLines.clear();
    ReportBlockOpen = false;
}

void Module1::CloseReportBlock()
{
    CommitReportBlock();
    ReportBlockOpen = false;
}

int Module1::ReportLinesInUse() const
{
    return linesInUse(ReportLineCount) + static_cast<int>(PendingReportLines.size());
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
