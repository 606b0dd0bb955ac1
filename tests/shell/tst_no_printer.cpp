// A machine without a default printer: the program's printer side refuses at once with
// PrinterFault, and every printing command tells the user instead of failing silently.
#include <QAction>
#include <QApplication>
#include <QPrinterInfo>
#include <QTest>

#include "shell/qt_seams.h"
#include "shell/shell_windows.h"
#include "shell/window_print.h"
#include "tests/support/test_shell.h"

class TestNoPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The print system is pointed at a server that is not there (set in main, before Qt
        // asked it anything), so this machine's own printers are never seen or used.
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    }

    void printerRefuses_data()
    {
        QTest::addColumn<bool>("image");
        QTest::newRow("text job") << false;
        QTest::newRow("window image") << true;
    }
    void printerRefuses()
    {
        QFETCH(bool, image);
        QtPrinter printer;
        try {
            QWidget window;
            window.resize(10, 10);
            if (image)
                printer.printWindow(PrintedWindow(&window), "window");
            else
                Module1().PrintReport(printer);
            QFAIL("printed without a printer");
        } catch (const PrinterFault &fault) {
            QCOMPARE(fault.title(), PrinterFault(true).title());
            QCOMPARE(fault.icon(), MessageIcon::Exclamation);
        }
    }

    void commandsTellTheUser()
    {
        Module1 m;
        RecordingMessages messages;
        QtPrinter printer;
        RecordingProgramEnd end;
        AppContext context(m, messages, printer, end);
        registerShellWindows(context.windows());
        PrintReportText(context);
        QWidget *menu = context.windows().show("frmMenu");
        menu->findChild<QAction *>("mnuFilePrint")->trigger();
        QCOMPARE(messages.shown.size(), 2);
        for (const RecordingMessages::Shown &shown : messages.shown) {
            QCOMPARE(shown.title, QString::fromStdString(PrinterFault(true).title()));
            QCOMPARE(shown.prompt, QString::fromStdString(PrinterFault(true).prompt()));
        }
        WindowManager::markClosingQuietly(menu);
        delete menu;
    }
};

int main(int argc, char *argv[])
{
    qputenv("CUPS_SERVER", "/nonexistent/kestrund-no-print-server.sock");
    QApplication app(argc, argv);
    TestNoPrinter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_no_printer.moc"
