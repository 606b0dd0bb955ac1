#ifndef HIP_REGISTER_H
#define HIP_REGISTER_H

class WindowManager;

// Registers this folder's calculator windows and enables their main-menu options.
void registerHipWindows(WindowManager &windows);

#endif
