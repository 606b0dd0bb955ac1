/*
 * Ties each bracing window's name to a small factory that creates the window with new, using the
 * context the window manager passes when calling it.
 */
#include "bracing/register.h"

#include "bracing/frmDiagonal.h"
#include "bracing/frmSkew.h"
#include "bracing/frmVertical.h"
#include "shell/window_manager.h"

void registerBracingWindows(WindowManager &windows)
{
    windows.registerWindow(QStringLiteral("frmDiagonal"), [](AppContext &c) { return new frmDiagonal(c); });
    windows.registerWindow(QStringLiteral("frmVertical"), [](AppContext &c) { return new frmVertical(c); });
    windows.registerWindow(QStringLiteral("frmSkew"), [](AppContext &c) { return new frmSkew(c); });
}
