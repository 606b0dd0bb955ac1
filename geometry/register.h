#ifndef GEOMETRY_REGISTER_H
#define GEOMETRY_REGISTER_H

class WindowManager;

// Registers this folder's calculator windows and enables their main-menu options.
void registerGeometryWindows(WindowManager &windows);

#endif
