/*
 * Pairs the name frmStairs with a factory that allocates a new window per call.
 */
#include "stairs/register.h"

#include "shell/window_manager.h"
#include "stairs/frmStairs.h"

void registerStairsWindows(WindowManager &windows)
{
    windows.registerWindow(QStringLiteral("frmStairs"), [](AppContext &c) { return new frmStairs(c); });
}
