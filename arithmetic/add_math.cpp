/*
 * Adds each entry to a running total and words the step twice: as pieces with columns for the
 * window to draw, and as blank-padded report lines appended to Module1. One Execute can write an
 * entry's line, the grand total or both.
 */
#include "arithmetic/add_math.h"

#include "core/module1.h"

namespace {

std::string padded(const std::string &text)
{
    // The length test comes first because the subtraction is unsigned and would wrap for a longer
    // text. "GRAND TOTAL", 11 characters, gets 13 blanks.
    return text.size() >= TapeTotalColumn ? text : text + std::string(TapeTotalColumn - text.size(), ' ');
}

const std::string RunningTotalHeading = "RUNNING TOTAL";
const std::string GrandTotalLabel = "GRAND TOTAL";

}   // namespace

TapeRun AddingTape::Execute(Module1 &m, std::optional<float> entry)
{
    TapeRun run;
    run.entered = entry.has_value();
    const float e = entry.value_or(0);
    // Copied now, because formatting the total below puts its own text in FeetInchesText.
    const std::string entryFeetInches = m.FeetInchesText;
    const bool firstLine = m.ReportLinesInUse() == 0;

    if (run.entered) {
        std::string entryText;
        if (firstLine)
            entryText = " " + entryFeetInches;
        else if (e > 0)
            entryText = "+" + entryFeetInches;
        else
            entryText = entryFeetInches;   // a subtraction shows its own "-"

        RunningTotal = static_cast<float>(static_cast<double>(RunningTotal) + static_cast<double>(e));
        m.FormatFeetInchesQuietly(RunningTotal);
        TotalText = (RunningTotal > 0 ? "=" : "") + m.FeetInchesText;

        if (firstLine) {
            run.lines.push_back({});
            run.lines.push_back({{4, entryText}, {24, RunningTotalHeading}});
            run.lines.push_back({{24, std::string(14, '=')}});
            m.AppendReportLine(padded(entryText) + RunningTotalHeading);
            m.AppendReportLine(std::string(TapeTotalColumn, ' ') + std::string(15, '='));
        } else {
            run.lines.push_back({{4, entryText}, {24, TotalText}});
            m.AppendReportLine(padded(entryText) + TotalText);
        }
    }

    // The total is not reset here: after 10 and 5 the grand total is 15, and a further 2 makes 17.
    if (e == 0) {
        run.lines.push_back({{24, std::string(11, '=')}});
        run.lines.push_back({{4, GrandTotalLabel}, {24, TotalText}});
        m.AppendReportLine(std::string(TapeTotalColumn, ' ') + std::string(15, '='));
        m.AppendReportLine(padded(GrandTotalLabel) + TotalText);
    }
    return run;
}

void AddingTape::Clear(Module1 &m)
{
    // Total and report go back together, since Execute takes an empty report as the start of a
    // sum.
    RunningTotal = 0;
    TotalText.clear();
    m.StartReportOver();
}
