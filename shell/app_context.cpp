/*
 * Builds the context every window shares, and destroys it here, where WindowManager is complete
 * and its owning pointer can delete it.
 */
#include "shell/app_context.h"

#include "shell/window_manager.h"

AppContext::AppContext(Module1 &module, MessageSeam &messageSeam, PrinterSeam &printerSeam,
                       ProgramEndSeam &programEndSeam)
    : m(module),
      messages(messageSeam),
      printer(printerSeam),
      programEnd(programEndSeam),
      windows_(std::make_unique<WindowManager>(*this))
{
}

AppContext::~AppContext() = default;
