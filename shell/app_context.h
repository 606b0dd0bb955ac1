#ifndef SHELL_APP_CONTEXT_H
#define SHELL_APP_CONTEXT_H

#include <map>
#include <memory>
#include <typeindex>

#include "core/module1.h"
#include "shell/seams.h"

class WindowManager;

// What every window is handed when it is created: the shared module state, the seams, the
// window manager, and the window-level values that outlive a window for the run of the program.
class AppContext {
public:
    AppContext(Module1 &module, MessageSeam &messages, PrinterSeam &printer, ProgramEndSeam &programEnd);
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    Module1 &m;
    MessageSeam &messages;
    PrinterSeam &printer;
    ProgramEndSeam &programEnd;
    WindowManager &windows() { return *windows_; }

    // A window's kept values (a kept bevel, the last segment): one default-constructed T per
    // context, alive for the whole run, so closing the window does not lose them.
    template <class T>
    T &kept()
    {
        auto &slot = kept_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(new T(), [](void *p) { delete static_cast<T *>(p); });
        return *static_cast<T *>(slot.get());
    }

private:
    std::unique_ptr<WindowManager> windows_;
    std::map<std::type_index, std::shared_ptr<void>> kept_;
};

#endif
