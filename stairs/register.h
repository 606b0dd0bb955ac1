#ifndef STAIRS_REGISTER_H
#define STAIRS_REGISTER_H

class WindowManager;

// Registers this folder's calculator windows and enables their main-menu options.
void registerStairsWindows(WindowManager &windows);

#endif
