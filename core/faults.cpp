/*
 * Gives each calculation fault its wording: the constructors pass a prompt, a title and sometimes
 * an icon down to CalcFault, which a window later reads back to show the message. A fault that
 * names no icon takes Critical from the header's default. CalcFault copies the prompt into
 * runtime_error before moving it into its own member, so what() and prompt() return the same text.
 */
#include "core/faults.h"

#include <cmath>
#include <utility>

// The prompts and titles follow the windows' own messages: the prompt names the fault and ends
// with " !", the title repeats it in capitals after one blank.

CalcFault::CalcFault(std::string prompt, std::string title, MessageIcon icon)
    : std::runtime_error(prompt), prompt_(std::move(prompt)), title_(std::move(title)), icon_(icon)
{
}

// The 100 here is plain text, so it has to change together with ReportCapacity.
ReportFull::ReportFull()
    : CalcFault(
          "REPORT FULL ! The report holds its 100 lines. Print it with PRINT TEXT, then go to "
          "the MAIN MENU and open this window again to start a new report.",
          " REPORT FULL", MessageIcon::Exclamation)
{
}

EntryOutOfRange::EntryOutOfRange()
    : CalcFault(
          "Entry Out of Range ! A dimension may not pass 32767 feet, and a count must lie "
          "between -32768 and 32767.",
          " ENTRY OUT OF RANGE")
{
}

NotANumber::NotANumber() : CalcFault("Invalid Input ! Enter a number.", " INVALID INPUT") {}

// With "SLOPE" the prompt starts "Result Too Large for SLOPE !"; an empty name drops the "for"
// part.
ValueTooLarge::ValueTooLarge(const std::string &boxName)
    : CalcFault((boxName.empty() ? std::string("Result Too Large !") : "Result Too Large for " + boxName + " !") +
                    " A dimension must stay below 2147483648 feet.",
                " RESULT TOO LARGE")
{
}

void CheckShowableLength(double feet, const std::string &boxName)
{
    // A NaN fails every comparison, so the size test alone would let it through.
    if (!std::isfinite(feet) || std::fabs(feet) >= 2147483648.0) throw ValueTooLarge(boxName);
}

// A reason starts a second line of the prompt; titleName replaces boxName in the title only.
InvalidInputFor::InvalidInputFor(const std::string &boxName, const std::string &reason, const std::string &titleName)
    : CalcFault("Invalid Input for " + boxName + " !" + (reason.empty() ? std::string() : "\r\n" + reason),
                " INVALID INPUT FOR " + (titleName.empty() ? boxName : titleName))
{
}

ZeroSpaceCount::ZeroSpaceCount()
    : CalcFault("Invalid Number of Spaces ! A length cannot be divided into 0 spaces.", " INVALID NUMBER OF SPACES",
                MessageIcon::Exclamation)
{
}

// NegativeSquareRoot shows this same text, since its defaulted constructor runs this one.
ArithmeticFault::ArithmeticFault()
    : CalcFault("Calculation Error ! These inputs give a result that cannot be computed.", " CALCULATION ERROR")
{
}

PrinterFault::PrinterFault(bool noPrinter)
    : CalcFault(noPrinter ? "No Printer ! There is no default printer to print on. Install one "
                            "and make it the default, then print again."
                          : "Printing Failed ! The printer did not accept the job. Check the "
                            "printer, then print again.",
                noPrinter ? " NO PRINTER" : " PRINTING FAILED", MessageIcon::Exclamation)
{
}
