#include "arithmetic/register.h"

#include "shell/window_manager.h"

void registerArithmeticWindows(WindowManager &windows)
{
    (void)windows;
}
