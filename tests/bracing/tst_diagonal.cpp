#include "bracing/frmDiagonal.h"
#include "tests/bracing/bracing_fixture.h"

// The diagonal bracing window through its real list, boxes and buttons: box texts, report lines
// and messages exactly as the user sees them.

namespace {

const QStringList Inputs = {"txtA", "txtB", "txtC", "txtD", "txtE"};
const QStringList Results = {"txt1", "txt2", "txt3", "txt4",  "txt5",  "txt6",
                             "txt7", "txt8", "txt9", "txtR1", "txtR2", "txtR3"};

// The three lines that open each run in the report: a blank, the title, and a row of = as long as
// the title.
QStringList heading(int detail)
{
    const QString title = QStringLiteral("DIAGONAL BRACING DETAIL # %1").arg(detail);
    return {QString(), title, QString(title.size(), QLatin1Char('='))};
}

struct Window : BracingWindow<frmDiagonal> {
    Window() : BracingWindow("frmDiagonal") {}
    // A click on the list entry, as the user picks a detail.
    void pick(int detail)
    {
        // Details count from 1 and list rows from 0.
        QListWidgetItem *item = w->List1->item(detail - 1);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list widget itself.
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(item).center());
    }
    // Takes one to five values. Boxes past the end of the list keep what they held, which the
    // tests of a hidden D and E rely on.
    void run(const QStringList &values)
    {
        for (int i = 0; i < values.size(); ++i) box(w, Inputs.at(i))->setText(values.at(i));
        click(w, QStringLiteral("cmdExecute"));
    }
    // Names whichever of the D and E labels and boxes can be seen, in a fixed order so that the
    // lists compare whole. isVisible also needs the window itself to be on screen.
    QStringList visible() const
    {
        QStringList shown;
        for (QWidget *c : std::initializer_list<QWidget *>{w->lblD, w->txtD, w->lblE, w->txtE})
            if (c->isVisible()) shown << c->objectName();
        return shown;
    }
};

const QStringList TypedABCDE = {"1000", "1200", "300", "1600", "800"};
// The report lines for the first three of these values, which the three details share.
const QStringList ReadABC = {dim(" A", " 10'- 0", " 10"), dim(" B", " 12'- 0", " 12"), dim(" C", " 3'- 0", " 3")};

}   // namespace

class TestDiagonal : public QObject {
    Q_OBJECT
private slots:
    void design();
    void details_data();
    void details();
    void pickShowsRows();
    void hiddenDIsOverwritten();
    void noDetail();
    void detailFromAnotherWindow();
    void messages_data();
    void messages();
    void executeAgainWithoutRetyping();
    void clearAll();
    void refused();
    void anglesInTheirQuadrant_data();
    void anglesInTheirQuadrant();
    void bracesDoNotCross_data();
    void bracesDoNotCross();
    void reportFull();
    void reportFullAmidResults();
    void drawings();
};

void TestDiagonal::design()
{
    Window t;
    QCOMPARE(t.w->windowTitle(), QStringLiteral(" DIAGONAL BRACING"));
    QCOMPARE(menuItems(t.w, "mnuFile"), (QStringList{"mnuFilePrintText=&PRINT TEXT", "-",
                                                     "mnuFilePrintScreen=&PRINT SCREEN", "-", "mnuFileExit=E&XIT"}));
    QCOMPARE(menuItems(t.w, "mnuHelp"), (QStringList{"mnuHelpDataEntry=&DATA ENTRY", "-", "mnuHelpAbout=&ABOUT"}));
    QCOMPARE(menuItems(t.w, "mnuDrawings"),
             (QStringList{"mnuDrawingsDetail1=DETAIL 1", "-", "mnuDrawingsDetail2=DETAIL 2", "-",
                          "mnuDrawingsDetail3=DETAIL 3"}));
    QCOMPARE(t.w->List1->objectName(), QStringLiteral("List1"));
    QCOMPARE(t.w->List1->count(), 3);
    QVERIFY(t.w->List1->selectedItems().isEmpty());
    QCOMPARE(t.w->List1->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(t.w->lblDetail->text(), QStringLiteral("DETAIL # ="));
    QCOMPARE(t.visible(), (QStringList{"lblD", "txtD", "lblE", "txtE"}));
    for (const QString &name : Inputs + Results) {
        QLineEdit *b = box(t.w, name);
        QVERIFY2(b, qPrintable(name));
        QVERIFY(b->text().isEmpty());
        QCOMPARE(b->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(b->font().pointSizeF(), 14.25);
    }
    // The angle boxes are wide enough for an angle line.
    QVERIFY(box(t.w, "txtR1")->width() > box(t.w, "txt1")->width() * 3 / 2);
    QCOMPARE(t.w->findChild<QLabel *>("lbl9")->text(), QStringLiteral("9 ="));
    QCOMPARE(t.w->findChild<QLabel *>("lblR3")->text(), QStringLiteral("R3 ="));
    QCOMPARE(button(t.w, "cmdClear")->text(), QStringLiteral("&CLEAR ALL"));
    QCOMPARE(t.w->defaultButton(), button(t.w, "cmdExecute"));
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtA"));

    QCOMPARE(tabOrder(box(t.w, "txtA"), 21),
             Inputs + QStringList({"cmdExecute", "cmdClear", "cmdMenu", "List1"}) + Results);
}

void TestDiagonal::details_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QStringList>("typed");    // A to E
    QTest::addColumn<QStringList>("boxes");    // A to E, then 1 to 9 and R1 to R3
    QTest::addColumn<QStringList>("report");   // after the heading block

    // A bay: A to E as the boxes show them after the run and the lines they report, lengths 1 to
    // 9 as their boxes show them with the decimal feet their report lines end in, and the angle
    // lines R1 to R3, whose boxes show what follows "R1 =".
    const auto row = [](const char *name, int detail, const QStringList &typed, const QStringList &inputs,
                        const QStringList &read, const QStringList &lengths, const QStringList &decimals,
                        const QStringList &angles) {
        QStringList lengthLines, angleBoxes;
        for (int i = 0; i < 9; ++i) lengthLines << dim(" " + QString::number(i + 1), lengths.at(i), decimals.at(i));
        for (const QString &line : angles) angleBoxes << line.mid(4);
        QTest::newRow(name) << detail << typed << inputs + lengths + angleBoxes << read + angles + lengthLines;
    };
    const QString r1a = dim("R1", " 10\" to 12\"", " 39.80557"), r1b = dim("R1", " 9 1/4\" to 12\"", " 37.56859");
    const QString r2a = dim("R2", " 8\" to 12\"", " 33.69007"), r2c = dim("R2", " 6 3/8\" to 12\"", " 28.07249");
    const QStringList D16 = {dim(" D", " 16'- 0", " 16")};

    // In each bay 2 + 3 is length 1 and 5 + 6 length 4, the braces as dimensioned, and 8 + 9 is B.
    row("detail 1: the hidden D receives B + C", 1, {"1000", "1200", "300", "", "1000"},
        {" 10'- 0", " 12'- 0", " 3'- 0", " 15'- 0", "1000"}, ReadABC + QStringList{dim(" D", " 15'- 0", " 15")},
        {" 15'- 7 7/16", " 8'- 8 1/8", " 6'- 11 5/16", " 18'- 0 5/16", " 8'- 0 1/8", " 10'- 0 3/16", " 4'- 5 5/16",
         " 6'- 8", " 5'- 4"},
        {" 15.6205", " 8.677662", " 6.94213", " 18.02776", " 8.011574", " 10.01447", " 4.444445", " 6.666667",
         " 5.333333"},
        {r1a, r2a, dim("R3", " * 3 9/16\" to 12\"", " 73.49564")});
    row("detail 2: E hidden, not read", 2, {"1000", "1200", "300", "1600", "800"},
        {" 10'- 0", " 12'- 0", " 3'- 0", " 16'- 0", "800"}, ReadABC + D16,
        {" 16'- 4 13/16", " 9'- 4 7/16", " 7'- 0 3/8", " 18'- 0 5/16", " 7'- 8 11/16", " 10'- 3 5/8", " 4'- 3 7/16",
         " 6'- 5 1/8", " 5'- 6 7/8"},
        {" 16.40122", " 9.372024", " 7.029017", " 18.02776", " 7.725446", " 10.30059", " 4.285714", " 6.428571",
         " 5.571429"},
        {r1b, r2a, dim("R3", " * 4 1/16\" to 12\"", " 71.25866")});
    row("detail 3", 3, TypedABCDE, {" 10'- 0", " 12'- 0", " 3'- 0", " 16'- 0", " 8'- 0"},
        ReadABC + D16 + QStringList{dim(" E", " 8'- 0", " 8")},
        {" 16'- 4 13/16", " 10'- 2 7/16", " 6'- 2 3/8", " 17'- 0", " 8'- 0 3/8", " 8'- 11 5/8", " 3'- 9 3/8",
         " 7'- 1 1/16", " 4'- 10 15/16"},
        {" 16.40122", " 10.20222", " 6.198819", " 17", " 8.031496", " 8.968504", " 3.779528", " 7.086614", " 4.913386"},
        {r1b, r2c, dim("R3", " * 5 7/16\" to 12\"", " 65.64108")});

    // D equal to C: brace 1 stands upright from P1, a real bay with its crossing straight below P3.
    const QString upright = dim("R1", " *\" to 12\"", " 90");
    const QStringList typedUpright = {"1000", "1200", "300", "300", "800"};
    const QStringList D3 = {dim(" D", " 3'- 0", " 3")};
    row("detail 2, D equal to C: brace 1 upright", 2, typedUpright, {" 10'- 0", " 12'- 0", " 3'- 0", " 3'- 0", "800"},
        ReadABC + D3,
        {" 10'- 0", " 2'- 0", " 8'- 0", " 18'- 0 5/16", " 14'- 5 1/16", " 3'- 7 1/4", " 8'- 0", " 12'- 0", "\""},
        {" 10", " 2", " 8", " 18.02776", " 14.42083", " 3.605208", " 8", " 12", " 0"},
        {upright, r2a, dim("R3", " * 8\" to 12\"", " 123.6901")});
    row("detail 3, D equal to C: brace 1 upright", 3, typedUpright,
        {" 10'- 0", " 12'- 0", " 3'- 0", " 3'- 0", " 8'- 0"}, ReadABC + D3 + QStringList{dim(" E", " 8'- 0", " 8")},
        {" 10'- 0", " 3'- 7 3/16", " 6'- 4 13/16", " 17'- 0", " 13'- 7 3/16", " 3'- 4 13/16", " 6'- 4 13/16", " 12'- 0",
         "\""},
        {" 10", " 3.6", " 6.4", " 17", " 13.6", " 3.4", " 6.4", " 12", " 0"},
        {upright, r2c, dim("R3", " * 6 3/8\" to 12\"", " 118.0725")});
}

void TestDiagonal::details()
{
    QFETCH(int, detail);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, report);
    Window t;
    t.pick(detail);
    QCOMPARE(t.shell.m.CaseNumber, detail);
    t.run(typed);
    QVERIFY(t.shell.messages.shown.isEmpty());
    QTEST(t.texts(Inputs + Results), "boxes");
    QCOMPARE(t.shell.report(), heading(detail) + report);
    QCOMPARE(t.shell.report().size(), detail == 3 ? 20 : 19);
    // EXECUTE removes the highlight and keeps the detail.
    QVERIFY(t.w->List1->selectedItems().isEmpty());
    QCOMPARE(t.shell.m.CaseNumber, detail);
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtA"));
}

// Goes up through the details and back to the first, so the rows are seen both to appear and to
// disappear, with the report heading changing along with them.
void TestDiagonal::pickShowsRows()
{
    Window t;
    t.pick(1);
    QCOMPARE(t.visible(), QStringList());
    QCOMPARE(t.shell.m.ReportHeading, std::string("DIAGONAL BRACING DETAIL # 1"));
    t.pick(2);
    QCOMPARE(t.visible(), (QStringList{"lblD", "txtD"}));
    QCOMPARE(t.shell.m.ReportHeading, std::string("DIAGONAL BRACING DETAIL # 2"));
    t.pick(3);
    QCOMPARE(t.visible(), (QStringList{"lblD", "txtD", "lblE", "txtE"}));
    QCOMPARE(t.shell.m.ReportHeading, std::string("DIAGONAL BRACING DETAIL # 3"));
    box(t.w, "txtE")->setText(QStringLiteral("800"));
    t.pick(1);
    QCOMPARE(t.visible(), QStringList());
    QCOMPARE(text(t.w, "txtE"), QStringLiteral("800"));   // hidden, kept, unread
    t.run({"1000", "1200", "300"});
    QCOMPARE(text(t.w, "txtE"), QStringLiteral("800"));
    // A line for E would make it 20.
    QCOMPARE(t.shell.report().size(), 19);
    // The rows stay as the detail left them after EXECUTE removed the highlight.
    QCOMPARE(t.visible(), QStringList());
}

void TestDiagonal::hiddenDIsOverwritten()
{
    Window t;
    t.pick(1);
    t.run({"1000", "1200", "300", "9999"});
    QCOMPARE(text(t.w, "txtD"), QStringLiteral(" 15'- 0"));
    // The typed D is neither read nor reported: the one D line is the computed B + C.
    QCOMPARE(t.shell.report().mid(3, 4), ReadABC + QStringList{dim(" D", " 15'- 0", " 15")});
    // A second D line, for the typed 9999, would make it 20.
    QCOMPARE(t.shell.report().size(), 19);
}

void TestDiagonal::noDetail()
{
    // At program start no detail is held: A to C are read, then the message.
    Window t;
    t.run(TypedABCDE);
    QCOMPARE(shown(t.shell.messages),
             QStringList{message(MessageIcon::Exclamation, "HIGHLIGHT DETAIL NUMBER !", " NO DETAIL # !")});
    // No pick has set a heading, so the title and its underline are empty, yet the three heading
    // lines are still written.
    QCOMPARE(t.shell.report(), QStringList({"", "", ""}) + ReadABC);
    // This message leaves the input boxes empty, including A to C, which had been read. A bad
    // value, by contrast, leaves the boxes before it filled, as messages() checks.
    QCOMPARE(t.texts(Inputs), QStringList(5, QString()));
}

void TestDiagonal::detailFromAnotherWindow()
{
    // A case picked last in another window's list runs here until this list is clicked, under
    // the heading the last calculator left.
    TestShell shell;
    // Built by hand instead of with Window, which opens its window on construction: here the case
    // number and heading must be in place before the window opens.
    registerBracingWindows(shell.windows());
    shell.m.CaseNumber = 2;
    shell.m.ReportHeading = "HIP AND VALLEY";
    QWidget *w = shell.open(QStringLiteral("frmDiagonal"));
    // Four values are enough, as detail 2 does not read E.
    for (int i = 0; i < 4; ++i) box(w, Inputs.at(i))->setText(TypedABCDE.at(i));
    click(w, QStringLiteral("cmdExecute"));
    QVERIFY(shell.messages.shown.isEmpty());
    QCOMPARE(shell.report().mid(0, 3), QStringList({"", "HIP AND VALLEY", "=============="}));
    // The length 1 of detail 2, so the held case number was used although this list has no
    // highlight.
    QCOMPARE(text(w, "txt1"), QStringLiteral(" 16'- 4 13/16"));
    // Four, as the hip window holds, is no detail of this window.
    shell.m.CaseNumber = 4;
    // Typed again because the first run left feet-inch text in the boxes, and that text cannot be
    // read back as input.
    for (int i = 0; i < 4; ++i) box(w, Inputs.at(i))->setText(TypedABCDE.at(i));
    click(w, QStringLiteral("cmdExecute"));
    QCOMPARE(shown(shell.messages),
             QStringList{message(MessageIcon::Exclamation, "HIGHLIGHT DETAIL NUMBER !", " NO DETAIL # !")});
}

void TestDiagonal::messages_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<int>("bad");   // index of the box typed wrong
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("letter");
    QTest::newRow("A empty") << 1 << 0 << ""
                             << "A";
    QTest::newRow("B not a number") << 1 << 1 << "12 ft"
                                    << "B";
    QTest::newRow("C not a number") << 3 << 2 << "x"
                                    << "C";
    QTest::newRow("detail 2, D empty") << 2 << 3 << ""
                                       << "D";
    QTest::newRow("detail 3, E empty") << 3 << 4 << ""
                                       << "E";
}

void TestDiagonal::messages()
{
    QFETCH(int, detail);
    QFETCH(int, bad);
    QFETCH(QString, typed);
    QFETCH(QString, letter);
    Window t;
    t.pick(detail);
    QStringList values = TypedABCDE;
    values[bad] = typed;
    t.run(values);
    QCOMPARE(shown(t.shell.messages),
             QStringList{critical("Invalid Input for " + letter + " !", " INVALID INPUT FOR " + letter)});
    const QStringList read = {" 10'- 0", " 12'- 0", " 3'- 0", " 16'- 0"};
    QCOMPARE(t.texts(Inputs).mid(0, bad), read.mid(0, bad));   // already read: feet-inch text
    QCOMPARE(text(t.w, Inputs.at(bad)), QString());
    const QStringList lines = ReadABC + QStringList{dim(" D", " 16'- 0", " 16")};
    QCOMPARE(t.shell.report(), heading(detail) + lines.mid(0, bad));
    QCOMPARE(t.texts(Results), QStringList(12, QString()));
}

void TestDiagonal::executeAgainWithoutRetyping()
{
    Window t;
    t.pick(1);
    t.run({"1000", "1200", "300"});
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(shown(t.shell.messages), QStringList{critical("Invalid Input for A !", " INVALID INPUT FOR A")});
    QCOMPARE(t.shell.report().size(), 19 + 3);
    QCOMPARE(text(t.w, "txtA"), QString());
    QCOMPARE(text(t.w, "txtB"), QStringLiteral(" 12'- 0"));
    QCOMPARE(t.texts(Results), QStringList(12, QString()));
}

void TestDiagonal::clearAll()
{
    Window t;
    t.pick(2);
    t.run(TypedABCDE);
    // EXECUTE took the highlight away, so the detail is picked again to give CLEAR ALL one to
    // remove.
    t.pick(2);
    click(t.w, QStringLiteral("cmdClear"));
    QVERIFY(t.w->List1->selectedItems().isEmpty());
    QCOMPARE(t.texts(Inputs + Results), QStringList(17, QString()));
    QCOMPARE(t.shell.m.ReportLineCount, 0);
    // Clearing empties the boxes, the highlight and the report but not the held detail, so the D
    // row stays visible as well.
    QCOMPARE(t.shell.m.CaseNumber, 2);
    QCOMPARE(t.visible(), (QStringList{"lblD", "txtD"}));
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtA"));
    // Without a new pick the same detail runs, its report again from line 0.
    t.run(TypedABCDE);
    QCOMPARE(t.shell.report().mid(0, 3), heading(2));
    QCOMPARE(t.shell.report().size(), 19);
}

void TestDiagonal::refused()
{
    // A layout without an X: the window's own refusal, before any result is written.
    Window t;
    t.pick(1);
    t.run({"1000", "1200", "300"});
    t.run({"1000", "0", "300"});
    QCOMPARE(shown(t.shell.messages), QStringList{critical("B cannot be 0 !", " INVALID INPUT FOR B")});
    QCOMPARE(t.shell.report().mid(19),
             heading(1) + QStringList({dim(" A", " 10'- 0", " 10"), dim(" B", "\"", " 0"), dim(" C", " 3'- 0", " 3")}));
    QCOMPARE(text(t.w, "txtB"), QStringLiteral("\""));
    // The last bay's results are gone: none of them stands beside these inputs.
    QCOMPARE(t.texts(Results), QStringList(12, QString()));

    t.pick(2);
    t.run({"1000", "1200", "300", "-1200"});
    QCOMPARE(shown(t.shell.messages), (QStringList{critical("B cannot be 0 !", " INVALID INPUT FOR B"),
                                                   critical("The braces do not cross !", " BRACES DO NOT CROSS")}));
}

void TestDiagonal::anglesInTheirQuadrant_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("results");   // 1 to 9, R1 to R3
    // Brace 1 from P1 (0, 0) to P3 (D - C, 10'): with D below C its foot lies right of P3 and the
    // brace leans back, its angle to the top line towards P2 past 90 degrees.
    QTest::newRow("detail 2, D 1/16 short of C: R1 90 + atan(1/16\" over 10')")
        << 2 << QStringList{"1000", "1200", "300", "211.15"}
        << QStringList{" 10'- 0",
                       " 1'- 11 15/16",
                       " 8'- 0 1/16",
                       " 18'- 0 5/16",
                       " 14'- 5 1/8",
                       " 3'- 7 3/16",
                       " 8'- 0 1/16",
                       " 12'- 0 1/16",
                       "- 1/16\"",
                       " *\" to 12\"          90.02984",
                       " 8\" to 12\"          33.69007",
                       " * 8\" to 12\"        123.7199"};
    QTest::newRow("detail 2, D 1'- 0 short of C: R1 180 - atan(10)") << 2 << QStringList{"1000", "1200", "300", "200"}
                                                                     << QStringList{" 10'- 0 5/8",
                                                                                    " 1'- 5 1/4",
                                                                                    " 8'- 7 3/8",
                                                                                    " 18'- 0 5/16",
                                                                                    " 15'- 5 7/16",
                                                                                    " 2'- 6 7/8",
                                                                                    " 8'- 6 7/8",
                                                                                    " 12'- 10 5/16",
                                                                                    "- 10 5/16\"",
                                                                                    " * 1 3/16\" to 12\"   95.71059",
                                                                                    " 8\" to 12\"          33.69007",
                                                                                    " * 9 7/8\" to 12\"    129.4007"};
    // P4 lies 1'- 6 13/16 left of P2: brace 2 leans back, R2 180 - atan(A / 1'- 6 13/16).
    QTest::newRow("detail 2, B + C below 0: brace 2 leans back")
        << 2 << QStringList{"802.07", "205.14", "-400.11", "3810.06"}
        << QStringList{" 43'- 8 3/8",
                       " 41'- 0 13/16",
                       " 2'- 7 9/16",
                       " 8'- 4 1/4",
                       " 6 1/16\"",
                       " 7'- 10 3/16",
                       " 5 15/16\"",
                       "- 1 1/8\"",
                       " 2'- 7",
                       " 2 5/16\" to 12\"     10.81976",
                       " * 2 5/16\" to 12\"   100.8194",
                       " * 4 3/4\" to 12\"    111.6392"};
    // X lies 0.32 of brace 1 up from P1 and 0.85 of brace 2 down from P2.
    QTest::newRow("detail 3, D 1'- 0 short of C") << 3 << QStringList{"1000", "1200", "300", "200", "800"}
                                                  << QStringList{" 10'- 0 5/8",
                                                                 " 3'- 3 1/16",
                                                                 " 6'- 9 9/16",
                                                                 " 17'- 0",
                                                                 " 14'- 4 3/8",
                                                                 " 2'- 7 5/8",
                                                                 " 6'- 9 1/8",
                                                                 " 12'- 8 1/8",
                                                                 "- 8 1/8\"",
                                                                 " * 1 3/16\" to 12\"   95.71059",
                                                                 " 6 3/8\" to 12\"      28.07249",
                                                                 " * 8\" to 12\"        123.7831"};
    // Mirror images of detail 2's bays, laid out leftwards from P1: the same pieces, 8 and 9 to
    // the left, and every angle with the mirror's sign, through the upright brace as well.
    QTest::newRow("detail 2 mirrored") << 2 << QStringList{"1000", "-1200", "-300", "-1600"}
                                       << QStringList{" 16'- 4 13/16",
                                                      " 9'- 4 7/16",
                                                      " 7'- 0 3/8",
                                                      " 18'- 0 5/16",
                                                      " 7'- 8 11/16",
                                                      " 10'- 3 5/8",
                                                      " 4'- 3 7/16",
                                                      "- 6'- 5 1/8",
                                                      "- 5'- 6 7/8",
                                                      " 9 1/4\" to 12\"     -37.56859",
                                                      " 8\" to 12\"         -33.69007",
                                                      " * 4 1/16\" to 12\"  -71.25866"};
    QTest::newRow("detail 2 mirrored, D equal to C: brace 1 upright")
        << 2 << QStringList{"1000", "-1200", "-300", "-300"}
        << QStringList{" 10'- 0",
                       " 2'- 0",
                       " 8'- 0",
                       " 18'- 0 5/16",
                       " 14'- 5 1/16",
                       " 3'- 7 1/4",
                       " 8'- 0",
                       "- 12'- 0",
                       "\"",
                       " *\" to 12\"         -90",
                       " 8\" to 12\"         -33.69007",
                       " * 8\" to 12\"       -123.6901"};
    QTest::newRow("detail 2 mirrored, D 1/16 short of C") << 2 << QStringList{"1000", "-1200", "-300", "-211.15"}
                                                          << QStringList{" 10'- 0",
                                                                         " 1'- 11 15/16",
                                                                         " 8'- 0 1/16",
                                                                         " 18'- 0 5/16",
                                                                         " 14'- 5 1/8",
                                                                         " 3'- 7 3/16",
                                                                         " 8'- 0 1/16",
                                                                         "- 12'- 0 1/16",
                                                                         " 1/16\"",
                                                                         " *\" to 12\"         -90.02984",
                                                                         " 8\" to 12\"         -33.69007",
                                                                         " * 8\" to 12\"       -123.7199"};
}

void TestDiagonal::anglesInTheirQuadrant()
{
    // Each angle is the one between the top line and the brace, obtuse where the brace leans
    // back, never its supplement with the sign turned; the lengths are the bay's own.
    QFETCH(int, detail);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, results);
    Window t;
    t.pick(detail);
    t.run(typed);
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.texts(Results), results);
    QCOMPARE(t.shell.report().mid(3 + typed.size(), 3),
             (QStringList{"R1 =" + results.at(9), "R2 =" + results.at(10), "R3 =" + results.at(11)}));
}

void TestDiagonal::bracesDoNotCross_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("read");   // the input lines in the report
    // X would lie 4 times brace 1's length short of P3: every piece negative.
    QTest::newRow("detail 3, E of -15 feet")
        << 3 << QStringList{"1000", "1200", "300", "1600", "-1500"}
        << ReadABC + QStringList{dim(" D", " 16'- 0", " 16"), dim(" E", "- 15'- 0", "-15")};
    // 2B + C of 6 feet against a B of 12: the lines meet above the top line.
    QTest::newRow("detail 1, C of -18 feet")
        << 1 << QStringList{"1000", "1200", "-1800"} << ReadABC.mid(0, 2) + QStringList{dim(" C", "- 18'- 0", "-18")};
    // B + D of 6 feet against a B of 12.
    QTest::newRow("detail 2, D of -6 feet")
        << 2 << QStringList{"1000", "1200", "300", "-600"} << ReadABC + QStringList{dim(" D", "- 6'- 0", "-6")};

    // Braces that meet only at an end of one of them touch, but do not cross.
    QTest::newRow("detail 2, D of 0: brace 2 ends on the foot of brace 1")
        << 2 << QStringList{"1000", "1200", "300", "0"} << ReadABC + QStringList{dim(" D", "\"", " 0")};
    // In binary the crossing comes out a hair inside the foot of brace 1, not on it.
    QTest::newRow("detail 2, D of 0 in a bay of odd inches")
        << 2 << QStringList{"1000", "1201", "301", "0"}
        << QStringList{dim(" A", " 10'- 0", " 10"), dim(" B", " 12'- 1", " 12.08333"), dim(" C", " 3'- 1", " 3.083333"),
                       dim(" D", "\"", " 0")};
    QTest::newRow("detail 2, B of 0: the braces meet at their top ends")
        << 2 << QStringList{"1000", "0", "300", "1600"}
        << QStringList{dim(" A", " 10'- 0", " 10"), dim(" B", "\"", " 0"), dim(" C", " 3'- 0", " 3"),
                       dim(" D", " 16'- 0", " 16")};
    QTest::newRow("detail 3, E of 0: brace 2 runs along the top line through P3")
        << 3 << QStringList{"1000", "1200", "300", "1600", "0"}
        << ReadABC + QStringList{dim(" D", " 16'- 0", " 16"), dim(" E", "\"", " 0")};
    // P1 (0, 0), P3 (15', 10'), P4 (12', 8'): brace 2 ends on brace 1.
    QTest::newRow("detail 3, P4 on brace 1")
        << 3 << QStringList{"1000", "1200", "-300", "1200", "200"}
        << QStringList{dim(" A", " 10'- 0", " 10"), dim(" B", " 12'- 0", " 12"), dim(" C", "- 3'- 0", "-3"),
                       dim(" D", " 12'- 0", " 12"), dim(" E", " 2'- 0", " 2")};
}

void TestDiagonal::bracesDoNotCross()
{
    // Braces whose lines meet beyond an end of either brace, or just at one: refused before any
    // result, never shown as negative or empty pieces, and the last bay's results are emptied.
    QFETCH(int, detail);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, read);
    Window t;
    t.pick(1);
    t.run({"1000", "1200", "300"});
    t.pick(detail);
    t.run(typed);
    QCOMPARE(shown(t.shell.messages), QStringList{critical("The braces do not cross !", " BRACES DO NOT CROSS")});
    QCOMPARE(t.texts(Results), QStringList(12, QString()));
    QCOMPARE(t.shell.report().mid(19), heading(detail) + read);
}

void TestDiagonal::reportFull()
{
    // Five runs of detail 1 take 95 lines; the sixth finds the report full at C.
    Window t;
    t.pick(1);
    for (int i = 0; i < 5; ++i) t.run({"1000", "1200", "300"});
    QCOMPARE(t.shell.m.ReportLineCount, 95);
    QVERIFY(t.shell.messages.shown.isEmpty());
    t.run({"1000", "1200", "300"});
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(titleOf(t.shell.messages, 0), QStringLiteral(" REPORT FULL"));
    QCOMPARE(t.shell.m.ReportLineCount, 100);
    QCOMPARE(t.shell.report().mid(95), heading(1) + ReadABC.mid(0, 2));

    // Five runs of detail 3 fill the report to its last line, without a word.
    Window full;
    // Detail 3 takes 20 lines a run, and 5 x 20 is exactly the 100 the report holds. The message
    // comes when a further line is needed, not when the last one is filled.
    full.pick(3);
    for (int i = 0; i < 5; ++i) full.run(TypedABCDE);
    QVERIFY(full.shell.messages.shown.isEmpty());
    QCOMPARE(full.shell.m.ReportLineCount, 100);
    QCOMPARE(full.shell.report().at(99), dim(" 9", " 4'- 10 15/16", " 4.913386"));
}

void TestDiagonal::reportFullAmidResults()
{
    // Four runs of detail 1 and three stopped at A take 85 lines; a run of another bay then
    // finds the report full at its length 6. Lengths 1 to 5 and the angles are this bay's; the
    // boxes of 6 to 9 are empty, not left holding the last bay's figures.
    Window t;
    t.pick(1);
    for (int i = 0; i < 4; ++i) t.run({"1000", "1200", "300"});
    // The first click finds feet-inch text in A and empties it, the next two find it empty. Each
    // adds three heading lines and a message: 4 x 19 + 3 x 3 = 85.
    for (int i = 0; i < 3; ++i) click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(t.shell.m.ReportLineCount, 85);
    const QStringList bay = {"800", "1000", "400"};
    t.run(bay);
    // Three messages for A, then the full report. The 15 lines left went to the heading, A to D,
    // R1 to R3 and lengths 1 to 5: 3 + 4 + 3 + 5.
    QCOMPARE(t.shell.messages.shown.size(), 4);
    QCOMPARE(titleOf(t.shell.messages, 3), QStringLiteral(" REPORT FULL"));
    QCOMPARE(t.shell.m.ReportLineCount, 100);

    // The same bay in an empty report gives the figures to compare with, so none need to be
    // written out here.
    Window fresh;
    fresh.pick(1);
    fresh.run(bay);
    QVERIFY(fresh.shell.messages.shown.isEmpty());
    // In the order of the report, angles first, which is why the three angles were written
    // although lengths 6 to 9 were not.
    const QStringList written = {"txtR1", "txtR2", "txtR3", "txt1", "txt2", "txt3", "txt4", "txt5"};
    QCOMPARE(t.texts(written), fresh.texts(written));
    QCOMPARE(t.texts({"txt6", "txt7", "txt8", "txt9"}), QStringList(4, QString()));
    // With room in the report length 6 does have a text, so the empty boxes above come from the
    // full report and not from this bay.
    QVERIFY(fresh.texts({"txt6"}) != QStringList{QString()});
}

void TestDiagonal::drawings()
{
    Window t;
    // The captions must follow the order of the window's drawings list, since they are compared by
    // position. At the end four windows are open: this one and its three drawings.
    checkDrawings(t.shell, t.w, {QStringLiteral(" DETAIL 1"), QStringLiteral(" DETAIL 2"), QStringLiteral(" DETAIL 3")},
                  QStringLiteral("Image1"));
}

QTEST_MAIN(TestDiagonal)
#include "tst_diagonal.moc"
