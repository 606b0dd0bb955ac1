// The hip and valley window as it stands and is laid out: its design state and menus, the case
// list and the rows it shows, CLEAR ALL, the case number it shares, Enter, help and drawings.
// The runs of EXECUTE are in tst_frmHipRuns.cpp.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "hip/frmHipHelp.h"
#include "shell/drawn_text.h"
#include "shell/shell_parts.h"
#include "tests/hip/hip_window_support.h"

using namespace hiptest;

// Each slot builds its own HipShell, so the report, the case number and the open windows start
// afresh and the slots do not depend on their order.
class HipWindow : public QObject {
    Q_OBJECT
private slots:
    void designState();
    void pickLaysOutRows_data();
    void pickLaysOutRows();
    void clearAll();
    void caseNumberIsShared();
    void enterPressesExecute();
    void helpAndDrawings();
};

void HipWindow::designState()
{
    HipShell shell;
    // A count other than 0 before the window opens, so that the 0 compared below can only come
    // from opening it.
    shell.m.ReportLineCount = 7;
    shell.m.CaseNumber = 0;
    QWidget *w = shell.openHip();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("  HIP AND VALLEY"));
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(0));   // the load step empties the report
    QCOMPARE(caption(w, "lblTitle"), QStringLiteral("SELECT CASE # 1, 2, 3, or 4."));
    QCOMPARE(caption(w, "lblD"), QStringLiteral("D ="));
    QCOMPARE(caption(w, "lblC6"), QStringLiteral("C6 ="));
    const char *captions[][2] = {
        {"lblCase", "CASE # ="},    {"lblAngleA", "ANGLE S ="}, {"lblRise", "RISE ="}, {"lblAngleSS", "ANGLE SS ="},
        {"lblAngleE", "ANGLE E ="}, {"lblR1", "R1 ="},          {"lblR2", "R2 ="},     {"lblR3", "R3 ="},
        {"lblP1", "P1 ="},          {"lblP2", "P2, C3 ="},      {"lblP3", "P3 ="},     {"lblC1", "C1 ="},
        {"lblC2", "C2 ="},          {"lblC4", "C4, C5 ="},      {"lblC7", "C7 ="},     {"lblC7A", "C7A ="},
        {"lblC8", "C8 ="},          {"lblSlope", "SLOPE ="}};
    for (const auto &c : captions) QCOMPARE(caption(w, c[0]), QString::fromLatin1(c[1]));
    QCOMPARE(list(w)->count(), 4);
    QVERIFY(list(w)->selectedItems().isEmpty());
    // With case number 0 no row is hidden: the SS and E rows both show until a case is picked.
    for (const char *row : {"txtAngleSS", "lblAngleSS", "txtAngleE", "lblAngleE"}) QVERIFY(visible(w, row));
    for (QLineEdit *e : w->findChildren<QLineEdit *>()) QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(button(w, "cmdExecute")->text(), QStringLiteral("&EXECUTE"));
    QCOMPARE(button(w, "cmdClear")->text(), QStringLiteral("&CLEAR ALL"));
    QVERIFY(button(w, "cmdMenu"));
    QVERIFY(button(w, "cmdExecute")->isDefault());

    // Fonts: every box Courier New 12 bold and all of one width, the list Courier New 14.25 bold,
    // the title Arial 14.25 bold underlined, labels and buttons Arial 12 bold.
    auto fontIs = [](const QFont &f, const char *family, double points, bool underline) {
        // Returns a bool instead of verifying here, because a failed QVERIFY only leaves the
        // function it stands in; the caller's QVERIFY2 ends the test and names the widget. The
        // sizes can be compared exactly, as 12 and 14.25 have exact binary values.
        return f.family() == QLatin1String(family) && f.pointSizeF() == points && f.bold() &&
               f.underline() == underline;
    };
    const QList<QLineEdit *> boxes = w->findChildren<QLineEdit *>();
    QCOMPARE(boxes.size(), 19);
    for (QLineEdit *e : boxes) {
        QVERIFY2(fontIs(e->font(), "Courier New", 12, false), qPrintable(e->objectName()));
        QCOMPARE(e->width(), boxes.first()->width());
    }
    QVERIFY(fontIs(list(w)->font(), "Courier New", 14.25, false));
    QVERIFY(fontIs(w->findChild<QLabel *>("lblTitle")->font(), "Arial", 14.25, true));
    for (const char *name : {"lblCase", "lblAngleA", "lblRise", "lblD", "lblP2", "lblC7A", "lblSlope"})
        QVERIFY2(fontIs(w->findChild<QLabel *>(name)->font(), "Arial", 12, false), name);
    for (const char *name : {"cmdExecute", "cmdClear", "cmdMenu"})
        QVERIFY2(fontIs(button(w, name)->font(), "Arial", 12, false), name);

    // HELP: the three pages before ABOUT, each followed by a separator; no DATA ENTRY.
    QCOMPARE(menuItems(w, "mnuHelp"), (QStringList{"mnuHelpOverview=OVER-VIEW", "-", "mnuHelpCases=CASES 1 thru 4", "-",
                                                   "mnuHelpAngles=CONNECTION ANGLES", "-", "mnuHelpAbout=&ABOUT"}));
    QVERIFY(!w->findChild<QAction *>("mnuHelpDataEntry"));
    QCOMPARE(
        menuItems(w, "mnuDrawings"),
        (QStringList{"mnuDrawCase1=CASE-1", "-", "mnuDrawCase2=CASE-2", "-", "mnuDrawCase3=CASE-3", "-",
                     "mnuDrawCase4=CASE-4", "-", "mnuDrawSections=SECTIONS", "-", "mnuDrawIsometric=ISOMETRIC VIEW"}));
}

// SS belongs to cases 2 and 4, E to cases 3 and 4; the title names just the boxes that the case
// reads.
void HipWindow::pickLaysOutRows_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ss");
    QTest::addColumn<bool>("e");
    QTest::newRow("case 1") << 1 << "ENTER S and RISE" << false << false;
    QTest::newRow("case 2") << 2 << "ENTER S, RISE, and SS" << true << false;
    QTest::newRow("case 3") << 3 << "ENTER S, RISE, and E" << false << true;
    QTest::newRow("case 4") << 4 << "ENTER S, RISE, SS, and E" << true << true;
}

void HipWindow::pickLaysOutRows()
{
    QFETCH(int, caseNumber);
    QFETCH(QString, title);
    QFETCH(bool, ss);
    QFETCH(bool, e);
    HipShell shell;
    QWidget *w = shell.openHip();
    // The starting layout is the opposite one where it matters: case 1 comes from case 4, with
    // both rows shown, and the others from case 1, with both hidden. A pick that changed no row
    // would therefore fail in all four cases.
    pick(w, caseNumber == 1 ? 4 : 1);   // from another layout
    // Taken in the other layout, before the pick under test, so the comparison at the end spans a
    // change of visible rows. RISE stands for the inputs and D for the results.
    const QPoint riseAt = box(w, "txtRise")->pos(), dAt = box(w, "txtD")->pos();
    pick(w, caseNumber);
    QCOMPARE(caption(w, "lblTitle"), title);
    QCOMPARE(visible(w, "lblAngleSS") && visible(w, "txtAngleSS"), ss);
    QCOMPARE(visible(w, "lblAngleE") && visible(w, "txtAngleE"), e);
    QVERIFY(visible(w, "txtAngleS") && visible(w, "txtRise"));
    // A pick also puts the cursor in the first input. The cast gives both sides the type QWidget
    // *, which QCOMPARE needs to compare them.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box(w, "txtAngleS")));
    // Hidden rows keep their places: nothing below them moves up.
    QCOMPARE(box(w, "txtRise")->pos(), riseAt);
    QCOMPARE(box(w, "txtD")->pos(), dAt);
}

void HipWindow::clearAll()
{
    HipShell shell;
    // This run changes the C6 caption to C6' = and fills the report, so CLEAR ALL has something to
    // put back.
    QWidget *w = shell.run(3, "30", "1000", "", "0");
    QCOMPARE(caption(w, "lblC6"), QStringLiteral("C6' ="));
    // Case 1 hides both the SS and E rows, which lets the end of this block tell rows left alone
    // from rows put back to the design state, where both show.
    pick(w, 1);

    click(w, "cmdClear");
    QVERIFY(list(w)->selectedItems().isEmpty());
    QCOMPARE(caption(w, "lblTitle"), QStringLiteral("SELECT CASE # 1, 2, 3, or 4."));
    QCOMPARE(caption(w, "lblD"), QStringLiteral("D ="));
    QCOMPARE(caption(w, "lblC6"), QStringLiteral("C6 ="));
    for (QLineEdit *e : w->findChildren<QLineEdit *>()) QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box(w, "txtAngleS")));
    QCOMPARE(shell.m.CaseNumber, std::int16_t(0));
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(0));
    QCOMPARE(shell.m.HipC6Sum, 0.0f);
    // The lines are not emptied, only the count; the rows stay as case 1 laid them out.
    QCOMPARE(QString::fromStdString(shell.m.ReportLines[1]), QStringLiteral("HIP AND VALLEY CASE # 3"));
    QVERIFY(!visible(w, "txtAngleSS") && !visible(w, "txtAngleE"));

    // CLEAR ALL set the case number to 0, so a case has to be picked again before the next run.
    // This pick must also bring back both hidden rows.
    pick(w, 4);
    QVERIFY(visible(w, "txtAngleSS") && visible(w, "txtAngleE"));
    enter(w, "30", "1000", "45", "20");
    click(w, "cmdExecute");
    // The new report is counted from its first line again, over the texts still standing from the
    // case 3 run.
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(69));
    QCOMPARE(shell.report()[0], QString());
}

// CaseNumber is one number for the hip, stair and diagonal bracing lists.
void HipWindow::caseNumberIsShared()
{
    HipShell shell;
    shell.m.CaseNumber = 3;   // picked last in another window's list
    QWidget *w = shell.openHip();
    // The number left by the other list neither selects an entry nor lays out the rows: case 3
    // would hide SS, yet both rows show.
    QVERIFY(list(w)->selectedItems().isEmpty());
    QVERIFY(visible(w, "txtAngleSS") && visible(w, "txtAngleE"));
    // SS stays empty because case 3 reads S, RISE and E. EXECUTE goes by the shared number, not by
    // the selection in the list.
    enter(w, "30", "1000", "", "20");
    click(w, "cmdExecute");
    // The line count tells which case ran: with the inputs used in these tests case 1 writes 22
    // lines, case 2 writes 37, case 3 writes 40 and case 4 writes 69.
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(40));

    pick(w, 2);
    QCOMPARE(shell.m.CaseNumber, std::int16_t(2));
    click(w, "cmdMenu");   // the number outlives the window for the next list to read
    QCOMPARE(shell.m.CaseNumber, std::int16_t(2));
    // Polled, since the window may leave the list of windows only after events have run. The
    // pointer w must not be used from here until it is set again.
    QTRY_VERIFY(!shell.windows().find("frmHip"));
    w = shell.openHip();
    QVERIFY(list(w)->selectedItems().isEmpty());
    // No pick before this run: the 2 chosen in the closed window still counts, so S, RISE and SS
    // are enough. Reopening emptied the report, so the 37 lines are this run's alone.
    enter(w, "30", "1000", "45");
    click(w, "cmdExecute");
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(37));
}

void HipWindow::enterPressesExecute()
{
    HipShell shell;
    QWidget *w = shell.openHip();
    pick(w, 1);
    enter(w, "30", "1000");
    // The key goes to an input box, not to the button; it reaches EXECUTE because that is the
    // window's default button.
    QTest::keyClick(box(w, "txtRise"), Qt::Key_Return);
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(22));
}

void HipWindow::helpAndDrawings()
{
    HipShell shell;
    QWidget *w = shell.openHip();
    trigger(w, "mnuHelpCases");
    auto *help = shell.windows().findAs<frmHipHelp>("frmHipHelp");
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->page()->lineText(1).trimmed(), QStringLiteral("HIP & VALLEY ROOF ARRANGEMENTS."));
    trigger(w, "mnuHelpAngles");
    // The help window is one window for all three pages: another HELP item changes the text of the
    // page and keeps the same object.
    QCOMPARE(shell.windows().findAs<frmHipHelp>("frmHipHelp"), help);
    QCOMPARE(help->page()->lineText(1).trimmed(), QStringLiteral("HIP & VALLEY ROOF FRAMING CONNECTION ANGLES"));
    trigger(w, "mnuHelpOverview");
    QCOMPARE(help->page()->lineText(1).trimmed(), QStringLiteral("OVER-VIEW OF HIP & VALLEY PROGRAM"));

    // The three lists run in step: entry i is the menu item, the caption and the picture of window
    // frmHip(i + 1). For i = 4 that is mnuDrawSections, which opens frmHip5 with imgSections.
    const char *items[] = {"mnuDrawCase1", "mnuDrawCase2",    "mnuDrawCase3",
                           "mnuDrawCase4", "mnuDrawSections", "mnuDrawIsometric"};
    const char *captions[] = {"  CASE-1", "  CASE 2",   "  CASE 3",
                              "  CASE 4", "  SECTIONS", "  VALLEY ISOMETRIC VIEW  (CASE 2)"};
    const char *images[] = {"imgCase1", "imgCase2", "imgCase3", "imgCase4", "imgSections", "imgIsometric"};
    for (int i = 0; i < 6; ++i) {
        trigger(w, items[i]);
        QWidget *drawing = shell.windows().find(QStringLiteral("frmHip%1").arg(i + 1));
        QVERIFY(drawing);
        QCOMPARE(drawing->windowTitle(), QString::fromLatin1(captions[i]));
        QWidget *picture = drawing->findChild<QWidget *>(images[i]);
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(660, 500));
        // The case-3 and sections windows carry an empty white label over the picture's lower
        // right corner; the others carry none.
        auto *label = drawing->findChild<QLabel *>(QStringLiteral("Label1"));
        // Counting from 0, entry 2 is case 3 and entry 4 is the sections window.
        QCOMPARE(bool(label), i == 2 || i == 4);
        if (label) {
            QVERIFY(label->text().isEmpty());
            QCOMPARE(paintedBackground(label), QColor(Qt::white));
            // The label's geometry is relative to its own parent, so both it and the picture are
            // mapped to the drawing window, and the difference gives the label's place within the
            // picture.
            const QRect corner = label->geometry().translated(label->parentWidget()->mapTo(drawing, QPoint()) -
                                                              picture->mapTo(drawing, QPoint()));
            // QRect::bottomRight is the last pixel inside the rectangle, so the corner of a
            // picture of 660 by 500 is (659, 499).
            QCOMPARE(corner.bottomRight(), QPoint(659, 499));
        }
    }
    trigger(w, "mnuDrawCase1");
    // The hip window, the one help window and six drawings make 8; opening CASE-1 a second time
    // must not make it 9.
    QCOMPARE(shell.windows().openWindows().size(), 1 + 1 + 6);   // no second copy
}

QTEST_MAIN(HipWindow)
#include "tst_frmHip.moc"
