#include "arithmetic/register.h"

#include "arithmetic/frmAdd.h"
#include "arithmetic/frmDivide.h"
#include "shell/window_manager.h"

void registerArithmeticWindows(WindowManager &windows)
{
    windows.registerWindow(QStringLiteral("frmAdd"), [](AppContext &c) { return new frmAdd(c); });
    windows.registerMenuOption(10, QStringLiteral("frmAdd"));
    // Both choices open the one window; the menu sets SpaceCount (2 or 3) first to pick its tool.
    windows.registerWindow(QStringLiteral("frmDivide"), [](AppContext &c) { return new frmDivide(c); });
    windows.registerMenuOption(11, QStringLiteral("frmDivide"));
    windows.registerMenuOption(12, QStringLiteral("frmDivide"));
}
