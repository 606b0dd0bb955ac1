#ifndef ARITHMETIC_REGISTER_H
#define ARITHMETIC_REGISTER_H

class WindowManager;

// Registers this folder's calculator windows and enables their main-menu options.
void registerArithmeticWindows(WindowManager &windows);

#endif
