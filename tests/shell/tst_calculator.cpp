// The calculator-window base and the drawing windows: menus from the windowDesign, the load step, the
// default button, the fault guard, one instance per window, the main-window rules and printing.
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "shell/calculator_window.h"
#include "shell/drawing_window.h"
#include "shell/frmMenu.h"
#include "shell/look.h"
#include "shell/qt_seams.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"
#include "tests/support/test_shell.h"

namespace {

// Kept in the application context rather than in the window, so the count goes on from one
// instance of the window to the next. A test can read it after the window that raised it is gone.
struct TrialKept {
    int executions = 0;
};

// Both drawings give their picture a size that differs from the window's inner area, 660 x 500
// against 659 x 501 and 640 x 480 against 634 x 473. The tests need that difference to tell a
// picture shown or printed at its own size from one fitted to the window.
WindowDesign trialDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmTrial");
    windowDesign.caption = QStringLiteral("   TRIAL");
    windowDesign.drawingsCaption = QStringLiteral("&DRAWINGS");
    windowDesign.drawings = {
        {"frmTrial1", "  DETAIL 1", "DETAIL 1", "mnuDrawingsDetail1", QSize(659, 501), ":/drawings/banner.svg",
         QSize(660, 500), "imgDetail1"},
        {"frmTrial2", " DETAIL 2", "DETAIL 2", "mnuDrawingsDetail2", QSize(634, 473), ":/drawings/teacher.svg",
         QSize(640, 480), "Image1"},
    };
    return windowDesign;
}

// A calculator built the way every calculator is: rows, buttons, default button, guarded commands.
class frmTrial : public CalculatorWindow {
    Q_OBJECT
public:
    // Builds the whole window in the constructor, so a test can use it on the stack without
    // opening it. The default design has two drawings and so a drawings menu; tests that need
    // other menus pass a changed copy.
    frmTrial(AppContext &context, const WindowDesign &windowDesign = trialDesign())
        : CalculatorWindow(context, windowDesign)
    {
        QFrame *frame = makeFrame(QStringLiteral("Frame1"));
        auto *grid = new QGridLayout(frame);
        // The two rows take grid rows 0 and 1, which is why the buttons start at row 2. The first
        // box brings a font of its own and the second a plain QFont, so that one window shows both
        // the explicit and the inherited font.
        rows = addRows(grid, {{"lblRise", "RISE =", "txtRise", Look::courierBold(14.25)},
                              {"lblBase", "BASE =", "txtBase", QFont()}});
        cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
        cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR"), frame);
        grid->addWidget(cmdExecute, 2, 0);
        grid->addWidget(cmdClear, 2, 1);
        grid->addWidget(makeMenuButton(frame), 3, 0);
        list = new QListWidget(frame);
        list->setObjectName(QStringLiteral("List1"));
        list->addItems({"1", "2"});
        grid->addWidget(list, 4, 0);
        auto *layout = new QVBoxLayout(body());
        layout->addWidget(frame);
        setDefaultButton(cmdExecute);
        // Writes one line before the check and one after it. With "bad" in txtRise the report ends
        // at EXECUTED, since the throw leaves the lambda before DONE; the guard that onClick puts
        // round the command turns the fault into a message.
        onClick(cmdExecute, [this] {
            // The this-> is needed: inside the constructor the plain name context means the
            // parameter, which the lambda does not capture. The count goes up before the check, so
            // a refused run is counted too.
            ++this->context().template kept<TrialKept>().executions;
            m().AppendReportLine("EXECUTED");
            if (box(this, QStringLiteral("txtRise"))->text() == QLatin1String("bad"))
                throw CalcFault("Invalid Input for RISE !", " INVALID INPUT FOR RISE");
            m().AppendReportLine("DONE");
        });
        // Counted in the window itself, unlike the executions, so it starts at 0 again with a new
        // instance.
        onClick(cmdClear, [this] { ++clears; });
        // A run that holds its lines and boxes; a refusal closes it in the report and says so.
        cmdHeld = makeButton(QStringLiteral("cmdHeld"), QStringLiteral("&HELD"), frame);
        grid->addWidget(cmdHeld, 5, 0);
        onClick(
            cmdHeld,
            [this] {
                // Written before the run is held, so this line stays in the report even when the
                // held lines after it find no room.
                m().AppendReportLine("INPUT");
                // From here to the end of the lambda, report lines and box texts are held back.
                // The object must stay a named local: its scope is the extent of the held run, and
                // a temporary would end it on this same line.
                const HeldRun held(*this);
                setBox(rows[1].box, std::string("SHOWN"));
                m().AppendReportLine("HELD");
                // The box text is tested after one held line and one box change, so a refusal has
                // something to keep: HELD and SHOWN still come out, HELD TOO does not.
                if (boxText(rows[0].box) == QLatin1String("bad")) throw CalcFault("Refused !", " REFUSED");
                // An empty prompt and title make a refusal without a message. The closing step
                // given to onClick runs for it all the same.
                if (boxText(rows[0].box) == QLatin1String("quiet")) throw CalcFault("", "");
                m().AppendReportLine("HELD TOO");
            },
            RefusedRun{[this](const CalcFault &) { m().AppendBlankReportLines(2); }, RefusalMessage::Shown});
    }
    using CalculatorWindow::insertHelpItem;
    // Filled by addRows in the order given: index 0 is the RISE row, index 1 the BASE row. The
    // held command and commonLook rely on these positions.
    QVector<Row> rows;
    QPushButton *cmdExecute = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdHeld = nullptr;
    QListWidget *list = nullptr;
    int clears = 0;
};

void fillReport(Module1 &m, int count)
{
    m.ResetReport();
    for (int i = 0; i < count; ++i) m.AppendReportLine("LINE " + std::to_string(i));
}

// Searches the window's whole object tree by exact, case-sensitive object name. An unknown name
// gives null, and the callers trigger the result at once, so the name has to match the design.
QAction *action(QWidget *window, const QString &name) { return window->findChild<QAction *>(name); }

}   // namespace

// Every test builds its own TestShell, so reports, messages, print jobs and open windows do not
// carry over from one test to the next. Qt Test runs the private slots and calls a slot ending in
// _data first to supply the rows of its namesake; registerTrial stands outside the slots and is
// therefore not run as a test.
class TestCalculator : public QObject {
    Q_OBJECT

    void registerTrial(TestShell &shell, const WindowDesign &windowDesign = trialDesign())
    {
        // The lambda holds its own copy of the design, because it is called later, at each
        // building of the window, when the argument passed here may be gone. Registration has to
        // come before the first open of that name.
        shell.windows().registerWindow(windowDesign.windowName,
                                       [windowDesign](AppContext &c) { return new frmTrial(c, windowDesign); });
    }

private slots:
    // The expected lists write an item as name=caption and a separator as a dash, from top to
    // bottom. The variant number picks the changes that the test makes to the design before it
    // builds the window.
    void menusFollowTheWindowDesign_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("help");
        QTest::newRow("the usual captions")
            << 0
            << QStringList{"mnuFilePrint=&PRINT TEXT", "-", "mnuFilePrintScreen=PRINT SCREEN", "-", "mnuFileExit=E&XIT"}
            << QStringList{"mnuHelpDataEntry=&DATA ENTRY", "-", "mnuHelpAbout=&ABOUT"};
        QTest::newRow("plain captions, no access keys")
            << 1
            << QStringList{"mnuFilePrintText=PRINT TEXT", "-", "mnuFilePrintScreen=&PRINT SCREEN", "-",
                           "mnuFileExit=E&XIT"}
            << QStringList{"mnuHelpDataEntry=DATA ENTRY", "-", "mnuHelpAbout=ABOUT"};
        // Has the same design as variant 4. What sets it apart are the two pages inserted once the
        // window is built.
        QTest::newRow("pages of its own before ABOUT")
            << 2
            << QStringList{"mnuFilePrint=&PRINT TEXT", "-", "mnuFilePrintScreen=PRINT SCREEN", "-", "mnuFileExit=E&XIT"}
            << QStringList{"mnuHelpOverview=OVER-VIEW", "-", "mnuHelpCases=CASES 1 thru 4", "-", "mnuHelpAbout=&ABOUT"};
        QTest::newRow("CONTENTS") << 3
                                  << QStringList{"mnuPrintText=PRINT TEXT", "-", "mnuFilePrintScreen=PRINT SCREEN", "-",
                                                 "mnuFileExit=E&XIT"}
                                  << QStringList{"mnuHelpContents=&CONTENTS", "-", "mnuHelpAbout=&ABOUT"};
        QTest::newRow("ABOUT alone") << 4
                                     << QStringList{"mnuFilePrint=&PRINT TEXT", "-", "mnuFilePrintScreen=PRINT SCREEN",
                                                    "-", "mnuFileExit=E&XIT"}
                                     << QStringList{"mnuHelpAbout=&ABOUT"};
    }
    void menusFollowTheWindowDesign()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, file);
        QFETCH(QStringList, help);
        TestShell shell;
        WindowDesign windowDesign = trialDesign();
        // The list of drawings stays filled; the empty caption alone keeps the drawings menu away,
        // which the last check of this test confirms.
        windowDesign.drawingsCaption.clear();
        if (variant == 1) {
            windowDesign.printTextName = "mnuFilePrintText";
            windowDesign.printTextCaption = "PRINT TEXT";
            windowDesign.printScreenCaption = "&PRINT SCREEN";
            windowDesign.dataEntryCaption = "DATA ENTRY";
            windowDesign.aboutCaption = "ABOUT";
        } else if (variant == 2 || variant == 4) {
            // An empty caption drops the item together with its separator, so that HELP holds
            // ABOUT alone and does not begin with a dash.
            windowDesign.dataEntryCaption.clear();
        } else if (variant == 3) {
            windowDesign.printTextName = "mnuPrintText";
            windowDesign.printTextCaption = "PRINT TEXT";
            windowDesign.dataEntryCaption.clear();
            windowDesign.contentsCaption = "&CONTENTS";
        }
        frmTrial window(shell.context, windowDesign);
        // Each insertion goes directly before ABOUT and brings a separator with it, so the pages
        // stand in the order of the calls. From ABOUT alone, the first call gives OVER-VIEW, dash,
        // ABOUT; the second puts CASES 1 thru 4 and another dash in front of ABOUT.
        if (variant == 2) {
            window.insertHelpItem("mnuHelpOverview", "OVER-VIEW");
            window.insertHelpItem("mnuHelpCases", "CASES 1 thru 4");
        }
        QCOMPARE(menuItems(&window, "mnuFile"), file);
        QCOMPARE(menuItems(&window, "mnuHelp"), help);
        QCOMPARE(window.findChild<QMenu *>("mnuFile")->title(), QStringLiteral("&FILE"));
        QCOMPARE(window.findChild<QMenu *>("mnuHelp")->title(), QStringLiteral("&HELP"));
        QVERIFY(!window.findChild<QMenu *>("mnuDrawings"));
    }

    void drawingsMenuStandsLastWithSeparators()
    {
        TestShell shell;
        frmTrial window(shell.context);
        const QList<QAction *> bar = window.menuBar()->actions();
        // FILE, HELP and DRAWINGS. The size is checked first because the next lines take the last
        // entry and follow its menu pointer.
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar.last()->menu()->objectName(), QStringLiteral("mnuDrawings"));
        QCOMPARE(bar.last()->text(), QStringLiteral("&DRAWINGS"));
        QCOMPARE(menuItems(&window, "mnuDrawings"),
                 QStringList({"mnuDrawingsDetail1=DETAIL 1", "-", "mnuDrawingsDetail2=DETAIL 2"}));
    }

    // Opens the window through the shell instead of building it on the stack, since the maximized
    // state, the laid-out positions and the grabbed pixels need a window that has been shown.
    void commonLook()
    {
        TestShell shell;
        registerTrial(shell);
        auto *window = shell.openAs<frmTrial>("frmTrial");
        QVERIFY(window->isMaximized());
        QCOMPARE(window->windowTitle(), QStringLiteral("   TRIAL"));
        QCOMPARE(paintedBackground(window->centralWidget()), QColor(192, 255, 255));
        QCOMPARE(paintedBackground(window->findChild<QFrame *>("Frame1")), QColor(224, 224, 224));
        // On screen: light cyan around the frame, grey inside its border.
        QFrame *frame = window->findChild<QFrame *>("Frame1");
        // Half the frame's own offset is a point in the margin between the window's corner and the
        // frame's corner. A frame at 10, 10 would be sampled at 5, 5. This checks the painted
        // result, where the lines above only ask for the colour that was set.
        QCOMPARE(window->centralWidget()->grab().toImage().pixelColor(frame->x() / 2, frame->y() / 2),
                 QColor(192, 255, 255));
        // Pixels count from 0, so a border of width w covers 0 to w - 1. The point w + 1 lies one
        // pixel clear of the border's inner edge.
        QCOMPARE(frame->grab().toImage().pixelColor(frame->frameWidth() + 1, frame->frameWidth() + 1),
                 QColor(224, 224, 224));
        QCOMPARE(window->rows.size(), 2);
        QCOMPARE(window->rows[0].label->text(), QStringLiteral("RISE ="));
        QVERIFY(window->rows[0].label->alignment() & Qt::AlignRight);
        // QFontInfo reports the font actually found on the machine, not the one asked for. The
        // Liberation fonts stand in for Courier New and Arial here, so the test depends on their
        // being installed.
        QCOMPARE(QFontInfo(window->rows[0].box->font()).family(), QStringLiteral("Liberation Mono"));
        QVERIFY(window->rows[0].box->font().bold());
        // A box with no font of its own shows in the window's font, Arial 12 bold.
        QCOMPARE(QFontInfo(window->rows[1].box->font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(window->rows[1].box->font().bold());
        QCOMPARE(QFontInfo(window->cmdExecute->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(window->cmdExecute->font().pointSizeF(), 12.0);
        QVERIFY(window->cmdExecute->isDefault());
        QCOMPARE(window->defaultButton(), window->cmdExecute);
        // Restored: 792 x 554 under the menu bar, in the middle of the screen.
        const QRect restored = window->normalGeometry();
        QCOMPARE(restored.size(), QSize(792, 554 + window->menuBar()->height()));
        QCOMPARE(restored.center(), window->screen()->availableGeometry().center());
    }

    // A window built afresh draws its buttons, boxes and lists with the very palettes of the
    // last one: the style keeps what it draws in the pixmap cache under the palette's key, so
    // new palettes at every opening would pile up pixmaps over a long day.
    // A widget's painted background is its own, whatever children it already has, and painting
    // it again changes the colour without adding a second fill.
    void backgroundBeneathAWidgetWithChildren()
    {
        // The label is created before the first painting, so the fill has to go in beneath a child
        // that is already there.
        QWidget widget;
        auto *label = new QLabel(QStringLiteral("RISE ="), &widget);
        // Painted red first so that the second call has something to replace: a leftover fill
        // would show up as a third child or as the wrong colour.
        paintBackground(&widget, Qt::red);
        paintBackground(&widget, Look::lightCyan());
        QCOMPARE(paintedBackground(&widget), Look::lightCyan());
        QCOMPARE(label->text(), QStringLiteral("RISE ="));
        // An invalid colour means that no background was painted. The parent's fill is not to be
        // reported as the label's own.
        QCOMPARE(paintedBackground(label), QColor());
        QCOMPARE(widget.children().size(), 2);   // the label and one fill
    }

    void reopenedWindowKeepsItsPalettes()
    {
        TestShell shell;
        registerTrial(shell);
        // One full life of the window: open, paint, collect the palette keys, close, destroy. The
        // keys must be read before the close, while the widgets still exist.
        auto openPaintAndClose = [&shell] {
            QWidget *window = shell.open("frmTrial");
            // Grabbing makes every visible widget draw itself, so the style has done its work on
            // the palettes before their keys are read.
            window->grab();
            QList<qint64> keys;
            // Equal cache keys mean the same shared palette data, not merely equal colours. The
            // list follows the order in which findChildren walks the tree; two windows built alike
            // give it in the same order, so the lists can be compared position by position.
            for (const QWidget *widget : window->findChildren<QWidget *>()) keys << widget->palette().cacheKey();
            WindowManager::closeQuietly(window);
            // Carries out the postponed deletion now, without an event loop, so that the next
            // round has to build the window afresh.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return keys;
        };
        const QList<qint64> first = openPaintAndClose();
        // Two empty lists would compare as equal, so the comparison below proves something only if
        // widgets were found.
        QVERIFY(!first.isEmpty());
        QCOMPARE(openPaintAndClose(), first);
    }

    void loadStepEmptiesTheReport_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("a calculator with the load step") << true;
        QTest::newRow("the window without one keeps the last report") << false;
    }
    void loadStepEmptiesTheReport()
    {
        QFETCH(bool, reset);
        TestShell shell;
        WindowDesign windowDesign = trialDesign();
        windowDesign.resetReportOnLoad = reset;
        registerTrial(shell, windowDesign);
        // The report is filled before the window opens, because opening runs the load step that
        // may empty it.
        fillReport(shell.m, 5);
        shell.open("frmTrial");
        QCOMPARE(shell.report().size(), reset ? 0 : 5);
        // Index 4 is the last of the five filled lines. The load step has to clear the stored text
        // as well, not just set the count back to 0.
        QCOMPARE(shell.m.ReportLines[4].empty(), reset);
        // PRINT TEXT then prints one empty line, or that other report.
        action(shell.windows().find("frmTrial"), "mnuFilePrint")->trigger();
        QCOMPARE(shell.printer.jobs.size(), size_t(1));
        // A text job begins with one empty line ahead of the report: five lines make 6, an empty
        // report makes 1.
        QCOMPARE(shell.printer.jobs[0].lines.size(), size_t(reset ? 1 : 6));
    }

    void enterPressesTheDefaultButton()
    {
        TestShell shell;
        registerTrial(shell);
        auto *window = shell.openAs<frmTrial>("frmTrial");
        // Any text but "bad" would do; it keeps the runs started by Enter free of the fault.
        type(window, "txtRise", "807.05");
        QTest::keyClick(box(window, "txtRise"), Qt::Key_Return);
        QCOMPARE(shell.context.kept<TrialKept>().executions, 1);
        // Qt has separate key codes for the main Return key and the Enter key of the number pad,
        // so both are tried.
        QTest::keyClick(box(window, "txtBase"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(shell.context.kept<TrialKept>().executions, 2);
        window->list->setFocus();
        window->list->setCurrentRow(1);
        QTest::keyClick(window->list, Qt::Key_Return);   // from a list box too
        QCOMPARE(shell.context.kept<TrialKept>().executions, 3);

        // Moved at run time: Enter follows, and the default frame moves with it.
        window->setDefaultButton(window->cmdClear);
        QVERIFY(window->cmdClear->isDefault());
        QVERIFY(!window->cmdExecute->isDefault());
        QTest::keyClick(box(window, "txtRise"), Qt::Key_Return);
        QCOMPARE(window->clears, 1);
        QCOMPARE(shell.context.kept<TrialKept>().executions, 3);

        // A button with the focus takes Enter itself.
        window->cmdExecute->setFocus();
        QTest::keyClick(window->cmdExecute, Qt::Key_Return);
        QCOMPARE(shell.context.kept<TrialKept>().executions, 4);
        QCOMPARE(window->clears, 1);

        // A disabled default button is not pressed.
        window->cmdClear->setEnabled(false);
        QTest::keyClick(box(window, "txtRise"), Qt::Key_Return);
        QCOMPARE(window->clears, 1);
    }

    // The click goes through the guard that onClick sets up. The message takes its prompt and
    // title from the fault unchanged, leading blank included, and DONE is missing because the run
    // ended at the throw.
    void faultStopsTheRunWithItsMessage()
    {
        TestShell shell;
        registerTrial(shell);
        QWidget *window = shell.open("frmTrial");
        type(window, "txtRise", "bad");
        click(window, "cmdExecute");
        QCOMPARE(shell.messages.shown.size(), 1);
        QCOMPARE(shell.messages.shown[0].prompt, QStringLiteral("Invalid Input for RISE !"));
        QCOMPARE(shell.messages.shown[0].title, QStringLiteral(" INVALID INPUT FOR RISE"));
        QCOMPARE(shell.messages.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(shell.report(), QStringList({"EXECUTED"}));   // what was written before the fault stays
    }

    // A held run goes into the report with its boxes whole, or not at all; a refused one keeps
    // what it held before the fault and is closed by the window's step after the message.
    void heldRunWholeOrNothing_data()
    {
        QTest::addColumn<int>("linesBefore");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QStringList>("newLines");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("titles");
        // The run ends normally: all its lines go in, the box takes SHOWN and no message appears.
        QTest::newRow("room") << 0 << "1" << QStringList{"INPUT", "HELD", "HELD TOO"} << "SHOWN" << QStringList{};
        // With room for 100 lines, INPUT becomes the 99th and one place is left for two held
        // lines. Neither goes in, and the box keeps what was typed, although one line would have
        // fitted.
        QTest::newRow("held lines one short")
            << 98 << "1" << QStringList{"INPUT"} << "typed" << QStringList{" REPORT FULL"};
        QTest::newRow("refused") << 0 << "bad" << QStringList{"INPUT", "HELD", "", ""} << "SHOWN"
                                 << QStringList{" REFUSED"};
        QTest::newRow("refused without a word")
            << 0 << "quiet" << QStringList{"INPUT", "HELD", "", ""} << "SHOWN" << QStringList{};
        // INPUT and HELD bring 97 lines to 99. The two closing blank lines would need 101, so
        // neither is added; the refusal's message comes first and the full report's after it.
        QTest::newRow("refused, no room to close it")
            << 97 << "bad" << QStringList{"INPUT", "HELD"} << "SHOWN" << QStringList{" REFUSED", " REPORT FULL"};
    }

    void heldRunWholeOrNothing()
    {
        QFETCH(int, linesBefore);
        QFETCH(QString, rise);
        QFETCH(QStringList, newLines);
        QFETCH(QString, base);
        QFETCH(QStringList, titles);
        TestShell shell;
        registerTrial(shell);
        QWidget *window = shell.open("frmTrial");
        // Filled after opening, because the load step of the trial design would empty it again.
        fillReport(shell.m, linesBefore);
        type(window, "txtRise", rise);
        // A known text in the box before the run: "typed" afterwards means that the held change
        // was dropped, SHOWN that it was carried out.
        type(window, "txtBase", "typed");
        click(window, "cmdHeld");
        // Skips the filler lines, so the rows need to list just what the run added.
        QCOMPARE(shell.report().mid(linesBefore), newLines);
        QCOMPARE(text(window, "txtBase"), base);
        QStringList shown;
        for (const auto &message : shell.messages.shown) shown << message.title;
        QCOMPARE(shown, titles);
        QCOMPARE(shell.m.ReportLinesInUse(), shell.m.ReportLineCount);   // nothing left held
    }

    // A run whose held lines find no room only when it ends leaves nothing held behind: the next
    // run, with room again, writes its lines and boxes as any other, and a box's new text wins.
    void aRunAfterAFullReportStartsAfresh()
    {
        TestShell shell;
        registerTrial(shell);
        QWidget *window = shell.open("frmTrial");
        // The same amount as in the "held lines one short" row: INPUT still fits, the two held
        // lines do not.
        fillReport(shell.m, 98);
        type(window, "txtRise", "1");
        type(window, "txtBase", "typed");
        click(window, "cmdHeld");
        QCOMPARE(shell.messages.shown.size(), 1);
        QCOMPARE(text(window, "txtBase"), QStringLiteral("typed"));

        // Makes room while the same window stays open, so anything the failed run had left held
        // would show in the next one.
        shell.m.StartReportOver();
        // A text different from the first one, so that a box change left over from the failed run
        // could not pass for the new run's.
        type(window, "txtBase", "typed again");
        click(window, "cmdHeld");
        QCOMPARE(shell.report(), (QStringList{"INPUT", "HELD", "HELD TOO"}));
        QCOMPARE(text(window, "txtBase"), QStringLiteral("SHOWN"));
        QCOMPARE(shell.m.ReportLinesInUse(), 3);
        // Still the one message from the first run; the second one brought none.
        QCOMPARE(shell.messages.shown.size(), 1);

        // Outside a run a box takes what is put in it at once.
        click(window, "cmdClear");
        type(window, "txtBase", "typed last");
        QCOMPARE(text(window, "txtBase"), QStringLiteral("typed last"));
    }

    void oneInstanceAndKeptValues()
    {
        TestShell shell;
        registerTrial(shell);
        QWidget *first = shell.open("frmTrial");
        QCOMPARE(shell.open("frmTrial"), first);
        click(first, "cmdExecute");
        type(first, "txtRise", "12");
        // A QPointer turns null when its widget is destroyed, which a plain pointer would not
        // show.
        QPointer<QWidget> old = first;
        ReturnToMainMenu(shell.context, first);
        QVERIFY(!shell.windows().find("frmTrial"));   // gone at once, not only once destroyed
        QWidget *second = shell.open("frmTrial");
        // The new window may get the address of the old one if that has already been destroyed, so
        // equal addresses count as wrong only while the old window still exists.
        QVERIFY(second != old.data() || !old);
        // Lets the event loop run once, so that the postponed deletion of the first window takes
        // place.
        QTest::qWait(0);
        QVERIFY(!old);
        QCOMPARE(text(second, "txtRise"), QString());              // design state again
        QCOMPARE(shell.context.kept<TrialKept>().executions, 1);   // the window's values live on
        // ReturnToMainMenu opened the menu, and it stays open beside the new window.
        QCOMPARE(shell.windows().openWindows().size(), 2);         // the menu and the new window
    }

    // Separates three ways of closing by what programEnd has counted: help and about windows leave
    // it at 0, so does going back to the menu, and closing the calculator itself brings it to 1.
    // The shell's programEnd only counts, so the test goes on after an end.
    void closingTheMainWindowEndsTheProgram()
    {
        TestShell shell;
        registerTrial(shell);
        QWidget *window = shell.open("frmTrial");
        ShowAbout(shell.context);
        ShowDataEntryHelp(shell.context);
        shell.windows().find("frmHelp")->close();
        shell.windows().find("frmAbout")->close();
        QCOMPARE(shell.programEnd.ended, 0);   // help and about windows close alone
        ReturnToMainMenu(shell.context, window);
        QCOMPARE(shell.programEnd.ended, 0);   // MAIN MENU is no end
        window = shell.open("frmTrial");
        window->close();   // the title-bar close of the main window
        QCOMPARE(shell.programEnd.ended, 1);
    }

    void mainMenuShowsMenuBeforeClosing()
    {
        TestShell shell;
        registerTrial(shell);
        QWidget *window = shell.open("frmTrial");
        // The button comes from makeMenuButton in the base, so this follows the way back to the
        // menu as a user takes it, not through a direct call of ReturnToMainMenu.
        click(window, "cmdMenu");
        QWidget *menu = shell.windows().find("frmMenu");
        QVERIFY(menu && menu->isVisible() && menu->isMaximized());
        QVERIFY(!shell.windows().find("frmTrial"));
        QCOMPARE(shell.programEnd.ended, 0);
    }

    void exitItem()
    {
        TestShell shell;
        registerTrial(shell);
        // EXIT ends the program once and without a question, so the message list stays empty.
        action(shell.open("frmTrial"), "mnuFileExit")->trigger();
        QCOMPARE(shell.programEnd.ended, 1);
        QCOMPARE(shell.messages.shown.size(), 0);
    }

    void drawingWindowOutlivesItsCalculator()
    {
        TestShell shell;
        registerTrial(shell);
        QWidget *window = shell.open("frmTrial");
        action(window, "mnuDrawingsDetail1")->trigger();
        auto *drawing = shell.windows().findAs<DrawingWindow>("frmTrial1");
        QVERIFY(drawing && drawing->isVisible());
        QVERIFY(!drawing->isMaximized());
        // Qt deletes a widget's children along with it. Without a parent the drawing can outlive
        // the calculator that opened it.
        QVERIFY(!drawing->parentWidget());
        QCOMPARE(drawing->windowTitle(), QStringLiteral("  DETAIL 1"));
        // The window is one pixel narrower and one pixel taller than its picture: the 660th column
        // is cut off and one row of white stays free at the bottom.
        QCOMPARE(drawing->centralWidget()->size(), QSize(659, 501));
        QCOMPARE(paintedBackground(drawing->centralWidget()), QColor(Qt::white));
        // The picture at its own size at the top-left, its last column outside the window.
        QCOMPARE(drawing->findChild<QWidget *>("imgDetail1")->geometry(), QRect(0, 0, 660, 500));
        const QList<QAction *> bar = drawing->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->objectName() + ":" + bar[0]->text(), QStringLiteral("mnuClose:&CLOSE"));
        QCOMPARE(bar[1]->objectName() + ":" + bar[1]->text(), QStringLiteral("mnuPrint:&PRINT"));
        QVERIFY(!bar[0]->menu() && !bar[1]->menu());   // they act at once

        ReturnToMainMenu(shell.context, window);
        // The calculator's destruction is postponed until the event loop runs; without this wait
        // the checks below would pass while it still existed.
        QTest::qWait(0);
        QCOMPARE(shell.windows().find("frmTrial1"), drawing);
        QVERIFY(drawing->isVisible());

        // The same item later brings the same window forward, no second copy.
        window = shell.open("frmTrial");
        action(window, "mnuDrawingsDetail1")->trigger();
        QCOMPARE(shell.windows().find("frmTrial1"), drawing);
        int drawings = 0;
        // Counts over the application's top-level widgets rather than the window manager's list,
        // so that a second copy unknown to the manager would be found as well.
        for (QWidget *w : QApplication::topLevelWidgets()) drawings += qobject_cast<DrawingWindow *>(w) ? 1 : 0;
        QCOMPARE(drawings, 1);

        // &CLOSE closes the drawing only.
        action(drawing, "mnuClose")->trigger();
        QVERIFY(!shell.windows().find("frmTrial1"));
        QVERIFY(shell.windows().find("frmTrial"));
        QCOMPARE(shell.programEnd.ended, 0);
    }

    void printingReachesThePrinter()
    {
        TestShell shell;
        registerTrial(shell);
        QWidget *window = shell.open("frmTrial");
        fillReport(shell.m, 2);
        action(window, "mnuFilePrint")->trigger();
        QCOMPARE(shell.printer.jobs.size(), size_t(1));
        const RecordingPrinter::Job &job = shell.printer.jobs[0];
        QVERIFY(job.finished);
        // One leading empty line and the two report lines.
        QCOMPARE(job.lines.size(), size_t(3));
        QCOMPARE(job.lines[0].text(), std::string());
        // Seven blanks stand before the text, which matches column 8 of the next check: columns
        // count from 1.
        QCOMPARE(job.lines[1].text(), std::string("       LINE 0"));
        QCOMPARE(job.lines[2].pieces[0].column, 8);
        QCOMPARE(job.lines[2].pieces[0].font, (PrintFont{"Courier New", 14, true, false}));

        action(window, "mnuFilePrintScreen")->trigger();
        QCOMPARE(shell.printer.images.size(), size_t(1));
        // The picture holds the area below the menu bar, without the bar itself or the title.
        QCOMPARE(shell.printer.images[0].image.size(), qobject_cast<QMainWindow *>(window)->centralWidget()->size());

        action(window, "mnuDrawingsDetail2")->trigger();
        QWidget *drawing = shell.windows().find("frmTrial2");
        action(drawing, "mnuPrint")->trigger();
        QCOMPARE(shell.printer.images.size(), size_t(2));
        // The window's inner area is 634 x 473: the drawing goes on paper whole, not cut to it.
        QCOMPARE(shell.printer.images[1].image.size(), QSize(640, 480));
        QCOMPARE(shell.messages.shown.size(), 0);
    }

    // Names one print item for each kind of window. The object names follow no common pattern: the
    // menu's PRINT SCREEN is called mnuFilePrint, and the help's is spelled with a small s, which
    // matters because the lookup is case-sensitive.
    void noPrinterGivesItsMessage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::newRow("PRINT TEXT") << "frmTrial"
                                    << "mnuFilePrint";
        QTest::newRow("PRINT SCREEN") << "frmTrial"
                                      << "mnuFilePrintScreen";
        QTest::newRow("&PRINT in a drawing") << "frmTrial1"
                                             << "mnuPrint";
        QTest::newRow("PRINT SCREEN in the menu") << "frmMenu"
                                                  << "mnuFilePrint";
        QTest::newRow("PRINT SCREEN in the help") << "frmHelp"
                                                  << "mnuFilePrintscreen";
    }
    void noPrinterGivesItsMessage()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        TestShell shell;
        registerTrial(shell);
        shell.printer.available = false;
        QWidget *calculator = shell.open("frmTrial");
        // The drawing is opened by its menu item first, so it already exists when a row asks for
        // frmTrial1.
        action(calculator, "mnuDrawingsDetail1")->trigger();
        QWidget *target = window == "frmTrial" ? calculator : shell.open(window);
        action(target, item)->trigger();
        // The expected prompt, title and icon come from the fault class itself, so a change of
        // wording there does not have to be repeated here.
        const PrinterFault expected(true);
        QCOMPARE(shell.messages.shown.size(), 1);
        QCOMPARE(shell.messages.shown[0].prompt, QString::fromStdString(expected.prompt()));
        QCOMPARE(shell.messages.shown[0].title, QString::fromStdString(expected.title()));
        QCOMPARE(shell.messages.shown[0].icon, expected.icon());
        // The fault has to come before anything is recorded: no job is left begun and no image
        // handed over.
        QVERIFY(shell.printer.jobs.empty() && shell.printer.images.empty());
        QVERIFY(target->isVisible());   // the window stays as it was
    }

    void exitClosesEveryWindow()
    {
        TestShell shell;
        registerTrial(shell);
        QWidget *window = shell.open("frmTrial");
        action(window, "mnuDrawingsDetail1")->trigger();
        ShowAbout(shell.context);
        ShowHistoryHelp(shell.context);
        // The pointers are taken before the end, because the window manager's list is empty
        // afterwards and could not show whether the widgets were really destroyed.
        QList<QPointer<QWidget>> open;
        for (QWidget *w : shell.windows().openWindows()) open << w;
        // The calculator, its drawing, the about window and the help window. The menu is not among
        // them, as nothing here opened it.
        QCOMPARE(open.size(), 4);

        // The real program end in place of the counting one in the shell. Closing the calculator
        // this way must not pass for a title-bar close, so the shell's counter has to stay at 0.
        QtProgramEnd end;   // the program's own end, which closes them all
        end.endProgram();
        QVERIFY(shell.windows().openWindows().isEmpty());
        // Closed windows are deleted later by a posted event; sending it here lets the next line
        // check that they are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget> &w : open) QVERIFY(!w);
        QCOMPARE(shell.programEnd.ended, 0);   // nothing asked or recorded on the way
        QCOMPARE(shell.messages.shown.size(), 0);
    }
};

// Supplies main with an application object and runs the slots. The .moc file is included below
// because the Q_OBJECT classes are declared in this source file and not in a header.
QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
