/*
 * Pairs each window name with a function that builds it; the menu options must use the same names.
 */
#include "arithmetic/register.h"

#include "arithmetic/frmAdd.h"
#include "arithmetic/frmDivide.h"
#include "shell/window_manager.h"

void registerArithmeticWindows(WindowManager &windows)
{
    windows.registerWindow(QStringLiteral("frmAdd"), [](AppContext &c) { return new frmAdd(c); });
    windows.registerWindow(QStringLiteral("frmDivide"), [](AppContext &c) { return new frmDivide(c); });
}
