/*
 * Ties each bracing window's name to a factory that creates it, and menu options 6, 7 and 8 to
 * those names. The name must be spelled alike in both calls of a pair.
 */
#include "bracing/register.h"

#include "bracing/frmDiagonal.h"
#include "bracing/frmSkew.h"
#include "bracing/frmVertical.h"
#include "shell/window_manager.h"

void registerBracingWindows(WindowManager &windows)
{
    windows.registerWindow(QStringLiteral("frmDiagonal"), [](AppContext &c) { return new frmDiagonal(c); });
    windows.registerMenuOption(6, QStringLiteral("frmDiagonal"));
    windows.registerWindow(QStringLiteral("frmVertical"), [](AppContext &c) { return new frmVertical(c); });
    windows.registerMenuOption(7, QStringLiteral("frmVertical"));
    windows.registerWindow(QStringLiteral("frmSkew"), [](AppContext &c) { return new frmSkew(c); });
    windows.registerMenuOption(8, QStringLiteral("frmSkew"));
}
