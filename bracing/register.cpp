#include "bracing/register.h"

#include "shell/window_manager.h"

void registerBracingWindows(WindowManager &windows)
{
    (void)windows;
}
