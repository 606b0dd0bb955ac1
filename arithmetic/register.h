#ifndef ARITHMETIC_REGISTER_H
#define ARITHMETIC_REGISTER_H

class WindowManager;

// Registers this folder's windows by name; app/program_windows.cpp puts them on the main menu.
void registerArithmeticWindows(WindowManager &windows);

#endif
