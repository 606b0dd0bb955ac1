#ifndef STAIRS_REGISTER_H
#define STAIRS_REGISTER_H

class WindowManager;

// Registers this folder's windows by name; app/program_windows.cpp puts them on the main menu.
void registerStairsWindows(WindowManager &windows);

#endif
