#ifndef BRACING_REGISTER_H
#define BRACING_REGISTER_H

class WindowManager;

// Registers this folder's windows by name; app/program_windows.cpp puts them on the main menu.
void registerBracingWindows(WindowManager &windows);

#endif
