#ifndef GEOMETRY_REGISTER_H
#define GEOMETRY_REGISTER_H

class WindowManager;

// Registers this folder's windows by name; app/program_windows.cpp puts them on the main menu.
void registerGeometryWindows(WindowManager &windows);

#endif
