#ifndef TESTS_SUPPORT_TEST_SHELL_H
#define TESTS_SUPPORT_TEST_SHELL_H

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "core/module1.h"
#include "shell/app_context.h"
#include "shell/window_manager.h"
#include "tests/support/recorders.h"

// A whole program for one test: its own Module1, recording seams and window manager, with the
// shell's windows registered. Register the calculators under test, then open them by name.
struct TestShell {
    TestShell();
    ~TestShell();

    Module1 m;
    RecordingMessages messages;
    RecordingPrinter printer;
    RecordingProgramEnd programEnd;
    AppContext context;

    WindowManager &windows() { return context.windows(); }
    // Shows the window (as the menu would) and waits until it is exposed.
    QWidget *open(const QString &name);
    template <class T>
    T *openAs(const QString &name)
    {
        return qobject_cast<T *>(open(name));
    }

    // The report lines 0 to ReportLineCount - 1.
    QStringList report() const;
};

// Finding and driving a window's controls by their program names.
QLineEdit *box(QWidget *window, const QString &name);
QPushButton *button(QWidget *window, const QString &name);
void type(QWidget *window, const QString &boxName, const QString &text);   // replaces the text
void click(QWidget *window, const QString &buttonName);
QString text(QWidget *window, const QString &boxName);
// Clicks the round button of main-menu option `index`, as the user would; false when there is none.
bool chooseMenuOption(QWidget *menu, int index);
// The items of the window's menu of that name, each as "objectName=caption", a separator as "-".
QStringList menuItems(QWidget *window, const QString &menuName);

#endif
