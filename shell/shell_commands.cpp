#include <QApplication>
#include <QMainWindow>

#include "shell/app_context.h"
#include "shell/drawing_window.h"
#include "shell/fault_message.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmMenu.h"
#include "shell/frmSplash.h"
#include "shell/shell_windows.h"
#include "shell/svg_picture.h"
#include "shell/window_manager.h"
#include "shell/window_print.h"

void registerShellWindows(WindowManager &windows)
{
    // Every window carries the teacher at his chalkboard as its icon.
    if (qApp) QApplication::setWindowIcon(teacherIcon());
    windows.registerWindow(QStringLiteral("frmMenu"), [](AppContext &c) { return new frmMenu(c); });
    windows.registerWindow(QStringLiteral("frmHelp"), [](AppContext &c) { return new frmHelp(c); });
    windows.registerWindow(QStringLiteral("frmAbout"), [](AppContext &c) { return new frmAbout(c); });
}

bool Main(AppContext &context)
{
    bool ok = false;
    {
        frmSplash splash(context);
        splash.exec();   // returns when the window hides itself
        ok = splash.OK;
    }   // the start-up window is destroyed here, before the menu appears
    if (!ok) return false;
    context.windows().show(QStringLiteral("frmMenu"));
    return true;
}

void ShowAbout(AppContext &context) { context.windows().show(QStringLiteral("frmAbout")); }

void ShowDataEntryHelp(AppContext &context)
{
    if (auto *help = qobject_cast<frmHelp *>(context.windows().instance(QStringLiteral("frmHelp")))) help->Help();
    context.windows().show(QStringLiteral("frmHelp"));
}

void ShowHistoryHelp(AppContext &context)
{
    if (auto *help = qobject_cast<frmHelp *>(context.windows().instance(QStringLiteral("frmHelp")))) help->History();
    context.windows().show(QStringLiteral("frmHelp"));
}

void ShowHelpContents(AppContext &context) { context.windows().show(QStringLiteral("frmHelp")); }

void ExitProgram(AppContext &context) { context.programEnd.endProgram(); }

void ReturnToMainMenu(AppContext &context, QWidget *calculator)
{
    // The menu first, then the calculator goes: the screen is never without a main window.
    context.windows().show(QStringLiteral("frmMenu"));
    WindowManager::closeQuietly(calculator);
}

void PrintWindowImage(AppContext &context, QWidget *window)
{
    if (!window) return;
    // The window's inner area as it looks now, drawn text and all; the menu bar is not part of it.
    // A drawing goes on paper whole, also where the window is too small to show all of it.
    QWidget *inner = window;
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->centralWidget()) inner = main->centralWidget();
    QRect area = inner->rect();
    if (auto *drawing = qobject_cast<DrawingWindow *>(window)) area = area.united(drawing->pictureArea());
    const PrintedWindow picture(inner, area);
    RunTellingFaults(context, [&] { context.printer.printWindow(picture, window->windowTitle().trimmed()); });
}

void PrintReportText(AppContext &context)
{
    RunTellingFaults(context, [&] { context.m.PrintReport(context.printer); });
}
