/*
 * Sets up a program for one test and drives its windows through Qt's simulated keys and clicks.
 * The helpers look up controls by object name and accept a null window, so a failed open() shows
 * up as a warning or an empty result instead of a crash.
 */
#include "tests/support/test_shell.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "shell/shell_windows.h"

// `context` is declared after the members handed to it, so they exist before it and are destroyed
// after it.
TestShell::TestShell() : context(m, messages, printer, programEnd) { registerShellWindows(context.windows()); }

TestShell::~TestShell()
{
    // Nothing of this program may outlive it into the next test.
    for (QWidget *window : context.windows().openWindows()) {
        WindowManager::markClosingQuietly(window);
        delete window;
    }
    // Carries out pending deleteLater() calls now; otherwise they would wait for an event loop in
    // a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *TestShell::open(const QString &name)
{
    QWidget *window = windows().show(name);
    // A window that is not exposed in time only causes a warning and is still returned.
    if (window && !QTest::qWaitForWindowExposed(window)) qWarning("Window %s was not exposed", qPrintable(name));
    return window;
}

QStringList TestShell::report() const
{
    QStringList lines;
    // Stops at the array's capacity even if the count has run beyond it.
    for (int i = 0; i < m.ReportLineCount && i < ReportCapacity; ++i)
        lines.append(QString::fromStdString(m.ReportLines[static_cast<size_t>(i)]));
    return lines;
}

QLineEdit *box(QWidget *window, const QString &name) { return window ? window->findChild<QLineEdit *>(name) : nullptr; }

QPushButton *button(QWidget *window, const QString &name)
{
    return window ? window->findChild<QPushButton *>(name) : nullptr;
}

void type(QWidget *window, const QString &boxName, const QString &text)
{
    QLineEdit *edit = box(window, boxName);
    if (!edit) {
        qWarning("No box %s", qPrintable(boxName));
        return;
    }
    edit->setFocus();
    edit->clear();
    // Sent as single key events, so the box's own key handling and validation see every character.
    QTest::keyClicks(edit, text);
}

void click(QWidget *window, const QString &buttonName)
{
    QPushButton *b = button(window, buttonName);
    if (!b) {
        qWarning("No button %s", qPrintable(buttonName));
        return;
    }
    // As the user would: a hidden or disabled button does not react.
    if (!b->isVisible()) qWarning("Button %s is not visible", qPrintable(buttonName));
    // Still sent after the warning about a hidden button, so the test goes on.
    QTest::mouseClick(b, Qt::LeftButton);
}

QString text(QWidget *window, const QString &boxName)
{
    QLineEdit *edit = box(window, boxName);
    // A missing box reads like an empty one.
    return edit ? edit->text() : QString();
}

QStringList menuItems(QWidget *window, const QString &menuName)
{
    const QMenu *menu = window ? window->findChild<QMenu *>(menuName) : nullptr;
    // The message takes the place of the items, so a comparison with the expected list shows which
    // menu was missing.
    if (!menu) return {QStringLiteral("no menu ") + menuName};
    QStringList items;
    for (const QAction *item : menu->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->objectName() + QLatin1Char('=') + item->text());
    return items;
}

bool chooseMenuOption(QWidget *menu, int index)
{
    auto *option = menu ? menu->findChild<QRadioButton *>(QStringLiteral("optMenu_%1").arg(index)) : nullptr;
    if (!option) return false;
    // A radio button answers a click on its round button or its caption, not on the rest of its width.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    return true;
}
