#ifndef BRACING_REGISTER_H
#define BRACING_REGISTER_H

class WindowManager;

// Registers this folder's calculator windows and enables their main-menu options.
void registerBracingWindows(WindowManager &windows);

#endif
