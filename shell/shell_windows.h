#ifndef SHELL_SHELL_WINDOWS_H
#define SHELL_SHELL_WINDOWS_H

class WindowManager;
class AppContext;

// Registers the shell's own windows: frmMenu, frmHelp, frmAbout.
void registerShellWindows(WindowManager &windows);

// Start-up: the splash modally, then the main menu (returns true) or the end (false).
bool Main(AppContext &context);

// Shared commands, callable from any window.
void ShowAbout(AppContext &context);
void ShowDataEntryHelp(AppContext &context);
void ShowHistoryHelp(AppContext &context);
void ShowHelpContents(AppContext &context);
// EXIT: ends the program at once, without a prompt, through the program-end seam.
void ExitProgram(AppContext &context);
void ReturnToMainMenu(AppContext &context, class QWidget *calculator);
void PrintWindowImage(AppContext &context, class QWidget *window);   // PrinterFault as a message
void PrintReportText(AppContext &context);                           // PrinterFault as a message

#endif
