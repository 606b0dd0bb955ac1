// The frustum window: a place-holder calculator that computes nothing and keeps the report of
// the window used before it.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "geometry/frmFrustrum.h"
#include "geometry/register.h"
#include "tests/support/test_shell.h"

// Each test builds its own TestShell and registers the geometry windows before opening one by
// name, so reports, messages and print jobs start afresh.
class TestFrustum : public QObject {
    Q_OBJECT
private slots:
    void design()
    {
        TestShell shell;
        registerGeometryWindows(shell.windows());
        auto *window = shell.openAs<frmFrustrum>("frmFrustrum");
        // Leaves the test when no window was opened, before the pointer is used below.
        QVERIFY(window);
        QVERIFY(window->isMaximized());
        QCOMPARE(window->windowTitle(), QStringLiteral("  FRUSTRUM OF A CONE"));
        // An entry reads as object name, equals sign and caption, with "-" for a separator, so
        // order and separators are checked too.
        QCOMPARE(menuItems(window, "mnuFile"),
                 QStringList({"mnuFilePrintText=PRINT TEXT", "-", "mnuFilePrintScreen=PRINT SCREEN", "-",
                              "mnuFileExit=E&XIT"}));
        QCOMPARE(menuItems(window, "mnuHelp"), QStringList({"mnuHelpDataEntry=DATA ENTRY", "-", "mnuHelpAbout=ABOUT"}));
        QVERIFY(!window->findChild<QMenu *>("mnuDrawings"));
        QCOMPARE(window->cmdExecute->text(), QStringLiteral("&EXECUTE"));
        QCOMPARE(window->cmdClear->text(), QStringLiteral("&CLEAR ALL"));
        QCOMPARE(window->cmdMenu->text(), QStringLiteral("&MAIN MENU"));
        QCOMPARE(window->defaultButton(), window->cmdExecute);
        // The buttons stacked in that order, the picture inside the frame above them.
        QVERIFY(window->cmdExecute->y() < window->cmdClear->y() && window->cmdClear->y() < window->cmdMenu->y());
        QWidget *picture = window->findChild<QWidget *>("Image1");
        QCOMPARE(picture->size(), QSize(216, 144));
        QCOMPARE(picture->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QVERIFY(picture->geometry().bottom() < window->cmdExecute->y());
    }

    void keepsThePreviousReport_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("straight after start-up: one empty line") << 0;
        QTest::newRow("after another window's run: that report") << 4;
    }
    void keepsThePreviousReport()
    {
        QFETCH(int, lines);
        TestShell shell;
        registerGeometryWindows(shell.windows());
        // The report is filled before the window opens, to show that opening does not empty it.
        // Four lines run from "RISE =0" to "RISE =3".
        for (int i = 0; i < lines; ++i) shell.m.AppendReportLine("RISE =" + std::to_string(i));
        auto *window = shell.openAs<frmFrustrum>("frmFrustrum");
        QCOMPARE(shell.report().size(), lines);
        window->findChild<QAction *>("mnuFilePrintText")->trigger();
        QCOMPARE(shell.printer.jobs.size(), size_t(1));
        const RecordingPrinter::Job &job = shell.printer.jobs[0];
        // The print begins with one empty line ahead of the report, so 0 lines give a job of 1 and
        // 4 lines a job of 5.
        QCOMPARE(job.lines.size(), size_t(lines + 1));
        QCOMPARE(job.lines[0].text(), std::string());
        // With an empty report the last printed line is that blank one, so there is no report text
        // to compare.
        if (lines) QCOMPARE(job.lines.back().text(), "       RISE =" + std::to_string(lines - 1));
    }

    void executeAndClearDoNothing()
    {
        TestShell shell;
        registerGeometryWindows(shell.windows());
        shell.m.AppendReportLine("KEPT");
        auto *window = shell.openAs<frmFrustrum>("frmFrustrum");
        // Taken before any input, so that the picture compared at the end reveals any visible
        // change.
        const QImage before = window->grab().toImage();
        click(window, "cmdExecute");
        click(window, "cmdClear");
        // Return is tried besides the clicks because cmdExecute is the default button.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(shell.messages.shown.size(), 0);
        QCOMPARE(shell.report(), QStringList({"KEPT"}));
        QCOMPARE(window->grab().toImage(), before);
        // The same pointer under the same name shows that the window was neither closed nor
        // replaced.
        QCOMPARE(shell.windows().find("frmFrustrum"), window);
    }
};

// Creates the application object that widgets and their grabbed images require.
QTEST_MAIN(TestFrustum)
#include "tst_frustum.moc"
