#ifndef APP_PROGRAM_WINDOWS_H
#define APP_PROGRAM_WINDOWS_H

class WindowManager;

// Every window of the program, and the main menu's options in the order the menu lists them.
// The program, its benchmarks and its tests all build their windows through this one list.
void registerProgramWindows(WindowManager &windows);

#endif
