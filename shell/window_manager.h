#ifndef SHELL_WINDOW_MANAGER_H
#define SHELL_WINDOW_MANAGER_H

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class AppContext;
class QObject;

// At most one instance of each window. Windows are created by name through registered factories,
// so the shell never includes a calculator; app/program_windows.cpp registers them, with the main
// menu's options. A window is created with WA_DeleteOnClose: closing destroys it, the next show()
// builds it afresh in its design state.
//
// A window that sets the property "opensMaximised" (the calculators and the main menu) is shown
// maximised; every other window (help, about, drawings) at its own normal size.
class WindowManager {
public:
    using Factory = std::function<QWidget *(AppContext &)>;

    explicit WindowManager(AppContext &context);
    ~WindowManager();

    void registerWindow(const QString &name, Factory factory);
    bool isRegistered(const QString &name) const { return factories_.contains(name); }
    // One option of the main menu: its caption, the window it opens, and what must be set before
    // that window is shown because its load reads it (nothing for most).
    struct MenuOption {
        QString caption;
        QString windowName;
        std::function<void(AppContext &)> beforeShowing;
    };
    // The menu lists its options in the order they are added; an option's index is its place there.
    void addMenuOption(MenuOption option);
    const QVector<MenuOption> &menuOptions() const { return menuOptions_; }
    // Whether the option exists and its window can be built.
    bool canOpenMenuOption(int index) const;

    // Creates the window if it is not open (not shown), or returns the open one.
    QWidget *instance(const QString &name);
    // As instance(), then shows it (a calculator or the menu maximised, others at normal size)
    // and brings it to the front.
    QWidget *show(const QString &name);
    // The open window of that name, or nullptr. A window that has been closed is no longer open,
    // even before it is destroyed.
    QWidget *find(const QString &name) const;
    template <class T>
    T *findAs(const QString &name) const
    {
        return qobject_cast<T *>(find(name));
    }

    // Every open window, for EXIT.
    QList<QWidget *> openWindows() const;

    // Closing a main window by its title bar ends the program; closing it this way does not
    // (MAIN MENU, a menu choice, the end of the program itself).
    static void closeQuietly(QWidget *window);
    static void markClosingQuietly(QWidget *window);
    static bool isClosingQuietly(const QWidget *window);

private:
    friend class CloseWatcher;
    void forget(QObject *window);

    AppContext &context_;
    QHash<QString, Factory> factories_;
    QVector<MenuOption> menuOptions_;
    QHash<QString, QPointer<QWidget>> open_;
    std::unique_ptr<QObject> watcher_;
};

#endif
