#ifndef TESTS_BRACING_BRACING_FIXTURE_H
#define TESTS_BRACING_BRACING_FIXTURE_H

// What the bracing window tests share: one window open in its own program, and the texts the
// user sees, as plain strings that compare whole.

#include <QtTest>

#include <QAction>
#include <QFile>
#include <QMenu>

#include "bracing/register.h"
#include "shell/calculator_window.h"
#include "shell/drawn_text.h"
#include "tests/support/report_line.h"
#include "tests/support/test_shell.h"

// The messages shown, one "icon|prompt|title" each, so a test sees their count and order too.
inline QString message(MessageIcon icon, const QString &prompt, const QString &title)
{
    const char *names[] = {"critical", "exclamation", "information"};
    return QString::fromLatin1(names[static_cast<int>(icon)]) + QLatin1Char('|') + prompt + QLatin1Char('|') + title;
}
inline QString critical(const QString &prompt, const QString &title)
{
    return message(MessageIcon::Critical, prompt, title);
}
inline QStringList shown(const RecordingMessages &messages)
{
    QStringList all;
    for (const RecordingMessages::Shown &s : messages.shown) all << message(s.icon, s.prompt, s.title);
    return all;
}
inline QString titleOf(const RecordingMessages &messages, int i) { return messages.shown.at(i).title; }

// The names of the first `count` controls that Tab visits, from `first` on.
inline QStringList tabOrder(QWidget *first, int count)
{
    QStringList order;
    QWidget *at = first;
    for (int i = 0; i < count; ++i, at = at->nextInFocusChain()) {
        while (!(at->focusPolicy() & Qt::TabFocus)) at = at->nextInFocusChain();
        order << at->objectName();
    }
    return order;
}

// The lines drawn on a window, each as plain text from the left edge.
inline QStringList drawnLines(const DrawnText *surface) { return surface->lineTexts(); }

// One bracing window, opened as the main menu opens it, in a program of its own.
template <class W>
struct BracingWindow {
    TestShell shell;
    W *w = nullptr;
    explicit BracingWindow(const char *name) : name_(QLatin1String(name))
    {
        registerBracingWindows(shell.windows());
        open();
    }
    void open() { w = shell.openAs<W>(name_); }
    void typeAll(const QStringList &names, const QStringList &values)
    {
        for (int i = 0; i < values.size(); ++i) type(w, names.at(i), values.at(i));
    }
    QStringList texts(const QStringList &names) const
    {
        QStringList all;
        for (const QString &name : names) all << text(w, name);
        return all;
    }
    void trigger(const char *name) { w->template findChild<QAction *>(QLatin1String(name))->trigger(); }

private:
    QString name_;
};

// Every DRAWINGS item opens its drawing window with its caption and its picture at 640 x 480; a
// second choice of the first item brings that window forward, no second copy.
inline void checkDrawings(TestShell &shell, CalculatorWindow *w, const QStringList &captions, const QString &imageName)
{
    const QVector<DrawingDesign> &drawings = w->windowDesign().drawings;
    QCOMPARE(drawings.size(), captions.size());
    for (int i = 0; i < drawings.size(); ++i) {
        const DrawingDesign &d = drawings.at(i);
        QVERIFY2(QFile::exists(d.resource), qPrintable(d.resource));   // built into the program
        w->findChild<QAction *>(d.itemName)->trigger();
        QWidget *drawing = shell.windows().find(d.windowName);
        QVERIFY2(drawing, qPrintable(d.windowName));
        QCOMPARE(drawing->windowTitle(), captions.at(i));
        QWidget *picture = drawing->findChild<QWidget *>(imageName);
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(640, 480));
    }
    w->findChild<QAction *>(drawings.first().itemName)->trigger();
    QCOMPARE(shell.windows().openWindows().size(), 1 + drawings.size());
}

#endif
