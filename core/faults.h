#ifndef CORE_FAULTS_H
#define CORE_FAULTS_H

#include <stdexcept>
#include <string>

// Every fault a calculation can meet is one of these. A window runs each command inside one guard
// that catches CalcFault and tells the user with the fault's own prompt, title and icon, so a run
// stops cleanly and the report keeps exactly the lines written before the fault.

enum class MessageIcon { Critical, Exclamation, Information };

class CalcFault : public std::runtime_error {
public:
    CalcFault(std::string prompt, std::string title, MessageIcon icon = MessageIcon::Critical);
    const std::string &prompt() const { return prompt_; }
    const std::string &title() const { return title_; }
    MessageIcon icon() const { return icon_; }

private:
    std::string prompt_;
    std::string title_;
    MessageIcon icon_;
};

// A line would be written past the report's 100th line. Nothing of that line is written.
class ReportFull : public CalcFault {
public:
    ReportFull();
};

// A typed entry the codec cannot hold: feet past 32767 after carrying, a number beyond single
// precision, a count outside -32768 to 32767.
class EntryOutOfRange : public CalcFault {
public:
    EntryOutOfRange();
};

// A box's text is not a number where a number was required.
class NotANumber : public CalcFault {
public:
    NotANumber();
};

// A length to show reaches 2,147,483,648 feet, or is not a finite number at all: a feet-inch text
// counts its feet in 32 bits. The prompt names the box the length was for, when it is known.
class ValueTooLarge : public CalcFault {
public:
    explicit ValueTooLarge(const std::string &boxName = std::string());
};

// Throws ValueTooLarge, naming `boxName` when one is given, unless `feet` can be shown as a
// feet-inch text. A window checks its results here, naming each box, before it writes any of
// them; the codec checks every length once more as it writes it, with no box to name.
void CheckShowableLength(double feet, const std::string &boxName = std::string());

// A box that must hold a number does not, or holds one its window cannot take: the prompt and
// the title name the box (the title by `titleName` where that is shorter), and `reason` (when
// given) says on a line of its own what is wrong.
class InvalidInputFor : public CalcFault {
public:
    explicit InvalidInputFor(const std::string &boxName, const std::string &reason = std::string(),
                             const std::string &titleName = std::string());
};

// Dividing into equal spaces with a count of 0.
class ZeroSpaceCount : public CalcFault {
public:
    ZeroSpaceCount();
};

// The arithmetic would divide by zero, overflow single precision or produce a NaN.
class ArithmeticFault : public CalcFault {
public:
    ArithmeticFault();
};

// The square root of a negative number: the oblique triangle tells this one apart.
class NegativeSquareRoot : public ArithmeticFault {
public:
    NegativeSquareRoot() = default;
};

// No printer to print on, or the printer refused the job.
class PrinterFault : public CalcFault {
public:
    explicit PrinterFault(bool noPrinter);
};

#endif
