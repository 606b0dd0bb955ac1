#ifndef ARITHMETIC_ADD_MATH_H
#define ARITHMETIC_ADD_MATH_H

#include <optional>
#include <string>
#include <vector>

struct Module1;

// The add or subtract window works like the tape of an adding machine: each dimension typed is
// added to a running total (a negative one subtracts), and an EXECUTE with nothing to add prints
// the grand total. The report is the tape: its line count tells whether the next entry is the
// first one of the sum.

// A text drawn at a print column (1 = the window's left edge).
struct TapePiece {
    int column;
    std::string text;
};
// One drawn line; no pieces is an empty line.
using TapeLine = std::vector<TapePiece>;

struct TapeRun {
    bool entered = false;          // the box held a dimension, which was added: the box is emptied
    std::vector<TapeLine> lines;   // to draw below the lines already on the window, in order
};

struct AddingTape {
    float RunningTotal = 0;   // decimal feet, single precision: the sum since opening or CLEAR
    std::string TotalText;    // feet-inch text of RunningTotal after the last entry, "=" in front
                              // when the total is above zero; empty until the first entry

    // One EXECUTE with the DIMENSION box as read: an entry, its feet-inch text in
    // m.FeetInchesText, is added and gets its tape line; no entry (the box empty, letters, a
    // dimension past 32767 feet: the window has no messages, so such a box asks as an empty one
    // does) asks for the grand total, as does an entry of zero right after its own line. Report
    // lines are appended as the tape goes, so a caller that must write all of them or none holds
    // them in the run's report block and keeps the tape as it was until they are committed.
    TapeRun Execute(Module1 &m, std::optional<float> entry);

    // A new sum: the total goes back to zero and the tape starts again at report line 0 (the
    // old lines stay behind the count, unprinted).
    void Clear(Module1 &m);
};

// The column the report's total figures start after: entries are padded with blanks to it.
constexpr std::size_t TapeTotalColumn = 24;

#endif
