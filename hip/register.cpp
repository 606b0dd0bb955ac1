#include "hip/register.h"

#include "hip/frmHip.h"
#include "hip/frmHipHelp.h"
#include "shell/window_manager.h"

void registerHipWindows(WindowManager &windows)
{
    windows.registerWindow(QStringLiteral("frmHip"), [](AppContext &c) { return new frmHip(c); });
    windows.registerWindow(QStringLiteral("frmHipHelp"), [](AppContext &c) { return new frmHipHelp(c); });
    windows.registerMenuOption(3, QStringLiteral("frmHip"));
}
