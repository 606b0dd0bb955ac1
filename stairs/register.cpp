#include "stairs/register.h"

#include "shell/window_manager.h"

void registerStairsWindows(WindowManager &windows)
{
    (void)windows;
}
