#ifndef SHELL_FAULT_MESSAGE_H
#define SHELL_FAULT_MESSAGE_H

#include <functional>

#include "core/faults.h"

class AppContext;

// The one place a fault becomes what the user reads: its prompt, title and icon in a message
// box. A fault with no prompt ends its run without a word.
void TellFault(AppContext &context, const CalcFault &fault);

// Runs a command outside a calculator's run (printing from a help or drawing window, say): a
// CalcFault stops it and is told. False when it was stopped.
bool RunTellingFaults(AppContext &context, const std::function<void()> &command);

#endif
