#include "shell/fault_message.h"

#include "shell/app_context.h"
#include "shell/qt_text.h"

void TellFault(AppContext &context, const CalcFault &fault)
{
    if (fault.prompt().empty()) return;
    context.messages.show(fault.icon(), qs(fault.prompt()), qs(fault.title()));
}

bool RunTellingFaults(AppContext &context, const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const CalcFault &fault) {
        TellFault(context, fault);
        return false;
    }
}
