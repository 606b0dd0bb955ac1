#ifndef CORE_MODULE1_H
#define CORE_MODULE1_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/print_job.h"

// The module state every window shares, and the shared routines that parse, format and report
// dimensions and angles. The application owns one; each test builds its own.
//
// Lengths inside the program are decimal feet in single precision, angles radians in single
// precision. The routines compute in double and round to single exactly where a value is stored.
// Their text results are left here, to be read right after the call: the next call overwrites them.

constexpr double Pi = 3.14159265359;   // the program's pi, not the full-precision one
constexpr int ReportCapacity = 100;
extern const std::string InchMark;   // the double-quote character

struct Module1 {
    // Last dimension parsed or formatted.
    std::string FeetInchesText;
    std::string DecimalText;
    std::string DimensionLine;
    float DecimalFeet = 0;
    float RoundedFeet = 0;
    std::int16_t NoReportLine = 0;   // non-zero: the next dimension call writes no report line

    // Last angle formatted.
    std::string DegreesText;
    std::string BevelText;
    std::string AngleLine;

    // The report of the window in use.
    std::array<std::string, ReportCapacity> ReportLines;
    std::int16_t ReportLineCount = 0;
    std::string ReportHeading;
    // While a run's block is open, its lines wait here and ReportLineCount counts only the lines
    // already committed: the run goes into the report whole or not at all.
    std::vector<std::string> PendingReportLines;
    bool ReportBlockOpen = false;

    // Shared between windows.
    std::int16_t SpaceCount = 0;   // spaces for DivideIntoSpaces; 2 or 3 from the main menu
    std::int16_t CaseNumber = 0;   // case or detail picked in the hip, stair or diagonal list
    float HipC6Sum = 0;            // the hip and valley solver's pairing of solutions

    // Packed feet-inches-sixteenths (807.05 is 8'-7 5/16") to decimal feet, with a report line
    // label + " =" + DimensionLine unless NoReportLine is set. Throws EntryOutOfRange when the
    // feet pass 32767 after carrying, ReportFull when the line has no room.
    float ParseFeetInches(float entry, const std::string &label);
    // A typed packed dimension read without a line of its own, where the run's own line reports
    // it: empty when the text is not a number. EntryOutOfRange as ParseFeetInches throws it, and
    // for a number beyond single precision; the silence never outlives the call.
    std::optional<float> ReadDimensionQuietly(const std::string &typed);
    // Decimal feet to feet-inch text at the nearest sixteenth, with a report line as above.
    // Throws ValueTooLarge from 2,147,483,648 feet on (or for a value that is not finite).
    void FormatFeetInches(float feet, const std::string &label);
    // The same without a report line, where the run's own line shows the text or only the
    // rounding is wanted: returns RoundedFeet, the length to the sixteenth the text shows.
    float FormatFeetInchesQuietly(float feet);

    // The angle routines always write their line (NoReportLine is left alone): ReportFull when
    // there is no room, ArithmeticFault for an angle that is not finite.
    // Angle as degrees and bevel: label + " =" + AngleLine.
    void FormatAngleBevel(float radians, const std::string &label);
    // Angle as degrees alone: label + " =" + DegreesText.
    void FormatAngle(float radians, const std::string &label);
    float FormatDegreesBevel(float degrees, const std::string &label);   // returns the radians
    float FormatDegrees(float degrees, const std::string &label);        // returns the radians

    // The report. Outside a block every writer checks for room first (ReportFull when 100 lines
    // are in use); inside one, lines are held until the block is committed.
    void AppendReportLine(const std::string &line);
    void AppendBlankReportLines(int count);   // empty lines; all or none of them
    void AddReportHeading();                  // empty line, heading, "=" underline
    void ResetReport();                       // every line emptied, the count back to 0
    void StartReportOver();                   // the count back to 0: CLEAR's new report
    // A run's block: opened when the run starts, committed whole when it fits (ReportFull and
    // nothing written when it does not), or dropped. Committing leaves the block open for the
    // rest of the run; closing it commits what is still held.
    void OpenReportBlock();
    void CommitReportBlock();
    void DropReportBlock();
    void CloseReportBlock();
    int ReportLinesInUse() const;                   // committed and held
    void PrintReport(TextPrinter &printer) const;   // PrinterFault when there is no printer

    // total / SpaceCount at the nearest sixteenth, with the left-over: one report line, also left
    // in DimensionLine. Throws ZeroSpaceCount for a count of 0.
    void DivideIntoSpaces(float total, const std::string &label);
};

// Degrees and radians the program's way: single(degrees / 180 x pi), single(radians x 180 / pi).
float DegreesToRadians(float degrees);
float RadiansToDegrees(float radians);

// Feet, whole inches 0-11 and sixteenths 0-15 as feet-inch text (" 8'- 7 5/16", " 3 1/8\"").
std::string FeetInchesTextOf(long long feet, long long inches, int sixteenths, bool negative);
// Sixteenths reduced: " 5/16", " 3/8", " 1/2"; empty for 0.
std::string SixteenthsFraction(int sixteenths);

#endif
