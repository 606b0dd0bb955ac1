#ifndef TESTS_HIP_HIP_WINDOW_SUPPORT_H
#define TESTS_HIP_HIP_WINDOW_SUPPORT_H

// Driving the hip and valley window through its own widgets, for the window's tests.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "hip/register.h"
#include "tests/support/test_shell.h"

namespace hiptest {

inline const QString Q = QStringLiteral("\"");   // the inch mark

// A whole program with the hip and valley windows registered.
struct HipShell : TestShell {
    HipShell() { registerHipWindows(windows()); }
    QWidget *openHip() { return open(QStringLiteral("frmHip")); }
    // Opens the window unless it is open, picks the case, types the inputs, presses EXECUTE.
    QWidget *run(int caseNumber, const QString &S, const QString &rise, const QString &SS = {}, const QString &E = {});
};

inline QString caption(QWidget *w, const char *name) { return w->findChild<QLabel *>(name)->text(); }
inline QListWidget *list(QWidget *w) { return w->findChild<QListWidget *>("List1"); }
inline bool visible(QWidget *w, const char *name) { return w->findChild<QWidget *>(name)->isVisible(); }

// Picks a case as the user does: a click on its entry.
inline void pick(QWidget *w, int caseNumber)
{
    QListWidget *l = list(w);
    QListWidgetItem *item = l->item(caseNumber - 1);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
}

inline void trigger(QWidget *w, const char *action)
{
    QAction *a = w->findChild<QAction *>(action);
    QVERIFY2(a, action);
    a->trigger();
}

// Types S, RISE, SS and E into their boxes (an empty text empties the box).
inline void enter(QWidget *w, const QString &S, const QString &rise, const QString &SS = {}, const QString &E = {})
{
    type(w, "txtAngleS", S);
    type(w, "txtRise", rise);
    type(w, "txtAngleSS", SS);
    type(w, "txtAngleE", E);
}

inline QWidget *HipShell::run(int caseNumber, const QString &S, const QString &rise, const QString &SS,
                              const QString &E)
{
    QWidget *w = windows().find(QStringLiteral("frmHip"));
    if (!w) w = openHip();
    pick(w, caseNumber);
    enter(w, S, rise, SS, E);
    click(w, QStringLiteral("cmdExecute"));
    return w;
}

// The label of a report line: what stands before its " =".
inline QString labelOf(const QString &line)
{
    const int eq = line.indexOf(" =");
    return eq < 0 ? line : line.left(eq);
}

// Before the application is made: the offscreen platform with these screens, a JSON list of
// screen objects, in place of its own screen of 800 by 600. The file lives in `dir`.
inline void useOffscreenScreens(const QTemporaryDir &dir, const char *screens)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !dir.isValid()) return;
    QFile file(dir.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(R"({"screens": )" + QByteArray(screens) + "}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
}

}   // namespace hiptest

#endif
