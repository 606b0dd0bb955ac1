// The hip and valley window's EXECUTE through its own widgets: each case's run with its
// next-solution boxes, the report line by line, the select-case and input messages, runs one after
// another, the refusals and the full report.

#include <QTest>
#include <cmath>

#include "tests/hip/hip_window_support.h"

using namespace hiptest;

namespace {

// What the window showed while a message box was up.
struct Snapshot {
    QString lblD, lblC6, lblTitle, txtD, txtC6, txtC7, txtC7A, txtC8, txtSlope;
};

Snapshot snapshotOf(QWidget *w)
{
    return {caption(w, "lblD"), caption(w, "lblC6"), caption(w, "lblTitle"), text(w, "txtD"),    text(w, "txtC6"),
            text(w, "txtC7"),   text(w, "txtC7A"),   text(w, "txtC8"),       text(w, "txtSlope")};
}

// The hip window open, with what it shows behind each message box noted while the box is up.
struct WatchedProgram : HipShell {
    WatchedProgram() : window(openHip())
    {
        messages.whileShown = [this] { behind.append(snapshotOf(window)); };
    }
    QWidget *window;
    QVector<Snapshot> behind;
};

QStringList solutionLabels(bool complete, bool primeC6, bool pastLimit)
{
    QStringList l{
        "",         "",         "",         "       D", "      R1", "      R2", "      R3",
        "      P1", "      P2", "      P3", "      C1", "      C2", "      C4", primeC6 ? "     C6'" : "      C6"};
    if (complete)
        l << (pastLimit ? "     C7A" : "      C7") << "      C8"
          << "   SLOPE";
    return l;
}

}   // namespace

class HipRuns : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
    void reportLines_data();
    void reportLines();
    void selectCaseFirst_data();
    void selectCaseFirst();
    void inputMessages_data();
    void inputMessages();
    void executeTwiceStopsAtAngleS();
    void captionsFollowEachRun();
    void twoCase2RunsPairAfresh();
    void case3WithoutSkewLabelsC6Prime();
    void refusalLeavesWindowAsItWas();
    void refusedKeepsTheLastRoof_data();
    void refusedKeepsTheLastRoof();
    void fullReportKeepsItsLines();
};

// Each case run whole: the boxes behind every next-solution box, the last solution, the report.
void HipRuns::runs_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QStringList>("inputs");   // S, RISE, SS, E
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("prompts");          // the second line of each box
    QTest::addColumn<QStringList>("behindC8");         // C8 shown while each box is up ("" : empty)
    QTest::addColumn<QStringList>("behindCaptions");   // lblD + lblC6 while each box is up
    QTest::addColumn<QStringList>("last");             // lblD, lblC6, txtD, txtC6, txtC7, txtC7A, txtC8, txtSlope

    QTest::newRow("case 1") << 1 << QStringList{"30", "1000", "", ""} << 22 << QStringList{} << QStringList{}
                            << QStringList{}
                            << QStringList{"D =",
                                           "C6 =",
                                           " 12" + Q + " to 12" + Q + "         45",
                                           " * 4 9/16" + Q + " to 12" + Q + "   69.29519",
                                           " C8 > 135 Degrees.",
                                           " 10 9/16" + Q + " to 12" + Q + "    41.40962",
                                           " 10 9/16" + Q + " to 12" + Q + "    138.5904",
                                           " 26'- 5 1/2         26.45751"};
    QTest::newRow("case 2") << 2 << QStringList{"30", "1000", "45", ""} << 37
                            << QStringList{"FOR ANGLE DD IN PLAN VIEW"} << QStringList{""} << QStringList{"D = C6 ="}
                            << QStringList{"DD =",
                                           "C6' =",
                                           " 6 15/16" + Q + " to 12" + Q + "    30",
                                           " * 9 5/16" + Q + " to 12" + Q + "   52.23875",
                                           " 9 5/16" + Q + " to 12" + Q + "     37.76125",
                                           " C8 <= 135 Degrees.",
                                           " * 9 5/16" + Q + " to 12" + Q + "   127.7612",
                                           " 22'- 4 5/16        22.36068"};
    QTest::newRow("case 3") << 3 << QStringList{"30", "1000", "", "20"} << 40
                            << QStringList{"FOR ANGLE DD IN PLAN VIEW"}
                            << QStringList{" 7 7/8" + Q + " to 12" + Q + "      146.6685"} << QStringList{"D = C6 ="}
                            << QStringList{"DD =",
                                           "C6' =",
                                           " 8 3/8" + Q + " to 12" + Q + "      35",
                                           " * 5 3/8" + Q + " to 12" + Q + "    65.82179",
                                           " 10 11/16" + Q + " to 12" + Q + "   41.64359",
                                           " C8 <= 135 Degrees.",
                                           " * 10 11/16" + Q + " to 12" + Q + " 131.6436",
                                           " 31'- 9 3/4         31.81009"};
    QTest::newRow("case 4") << 4 << QStringList{"30", "1000", "45", "20"} << 69
                            << QStringList{"FOR ANGLE DD IN PLAN VIEW", "FOR ANGLE D' IN PLAN VIEW",
                                           "FOR ANGLE DD' IN PLAN VIEW"}
                            << QStringList{"", " 11 1/8" + Q + " to 12" + Q + "     137.1633", ""}
                            << QStringList{"D = C6 =", "DD = C6' =", "D' = C6 ="}
                            << QStringList{"DD' =",
                                           "C6' =",
                                           " 5 7/16" + Q + " to 12" + Q + "     24.3737",
                                           " * 10 1/8" + Q + " to 12" + Q + "   49.90292",
                                           " 6 3/4" + Q + " to 12" + Q + "      29.43594",
                                           " C8 <= 135 Degrees.",
                                           " * 6 3/4" + Q + " to 12" + Q + "    119.4359",
                                           " 26'- 2 9/16        26.21382"};
}

void HipRuns::runs()
{
    QFETCH(int, caseNumber);
    QFETCH(QStringList, inputs);
    QFETCH(int, lines);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, behindC8);
    QFETCH(QStringList, behindCaptions);
    QFETCH(QStringList, last);

    WatchedProgram p;
    QWidget *w = p.window;
    pick(w, caseNumber);
    QCOMPARE(p.m.CaseNumber, std::int16_t(caseNumber));
    enter(w, inputs[0], inputs[1], inputs[2], inputs[3]);
    click(w, "cmdExecute");

    QCOMPARE(p.messages.shown.size(), prompts.size());
    for (int i = 0; i < prompts.size(); ++i) {
        const RecordingMessages::Shown &box = p.messages.shown[i];
        const Snapshot &s = p.behind[i];
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.title, QStringLiteral(" NEXT SOLUTION"));
        QCOMPARE(box.prompt, "VIEW NEXT SOLUTION !\n" + prompts[i]);
        // Behind the box the window still shows the solution before it.
        QCOMPARE(s.lblD + " " + s.lblC6, behindCaptions[i]);
        QCOMPARE(s.txtC8, behindC8[i]);
        if (behindC8[i].isEmpty()) QVERIFY(s.txtC7.isEmpty() && s.txtC7A.isEmpty() && s.txtSlope.isEmpty());
        QVERIFY(!s.txtD.isEmpty() && !s.txtC6.isEmpty());
    }
    QCOMPARE(caption(w, "lblD"), last[0]);
    QCOMPARE(caption(w, "lblC6"), last[1]);
    QCOMPARE(text(w, "txtD"), last[2]);
    QCOMPARE(text(w, "txtC6"), last[3]);
    QCOMPARE(text(w, "txtC7"), last[4]);
    QCOMPARE(text(w, "txtC7A"), last[5]);
    QCOMPARE(text(w, "txtC8"), last[6]);
    QCOMPARE(text(w, "txtSlope"), last[7]);
    QCOMPARE(int(p.m.ReportLineCount), lines);
    QCOMPARE(QString::fromStdString(p.m.ReportLines[1]), "HIP AND VALLEY CASE # " + QString::number(caseNumber));
    QCOMPARE(QString::fromStdString(p.m.ReportLines[2]), QString(23, '='));
    // The inputs are written back as their angle and dimension lines.
    QCOMPARE(text(w, "txtAngleS"), " 6 15/16" + Q + " to 12" + Q + "    30");
    QCOMPARE(text(w, "txtRise"), QStringLiteral(" 10'- 0             10"));
    // The title names the solution shown, as its heading in the report does.
    QCOMPARE(caption(w, "lblTitle"), "SOLUTION FOR " + last[0].chopped(2) + " IN PLAN");
    for (int i = 0; i < prompts.size(); ++i)
        QCOMPARE(p.behind[i].lblTitle, "SOLUTION FOR " + behindCaptions[i].section(' ', 0, 0) + " IN PLAN");
}

// Every line of a run by its label, in the order of the worksheet: 22, 37, 40 and 69 lines.
void HipRuns::reportLines_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QStringList>("inputs");   // S, RISE, SS, E as typed
    QTest::addColumn<QStringList>("inputLabels");
    QTest::addColumn<QStringList>("solutions");   // name, then "first", "C7A" or "C7" for how it ends
    QTest::addColumn<int>("lines");
    QTest::newRow("case 1") << 1 << QStringList{"30", "1000", "", ""} << QStringList{" ANGLE S", "    RISE"}
                            << QStringList{"D C7A"} << 22;
    QTest::newRow("case 2") << 2 << QStringList{"30", "1000", "45", ""}
                            << QStringList{" ANGLE S", "    RISE", "ANGLE SS"} << QStringList{"D first", "DD C7"} << 37;
    QTest::newRow("case 3") << 3 << QStringList{"30", "1000", "", "20"}
                            << QStringList{" ANGLE S", "    RISE", " ANGLE E"} << QStringList{"D C7A", "DD C7"} << 40;
    QTest::newRow("case 4") << 4 << QStringList{"30", "1000", "45", "20"}
                            << QStringList{" ANGLE S", "    RISE", "ANGLE SS", " ANGLE E"}
                            << QStringList{"D first", "DD C7A", "D' first", "DD' C7"} << 69;
}

void HipRuns::reportLines()
{
    QFETCH(int, caseNumber);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, inputLabels);
    QFETCH(QStringList, solutions);
    QFETCH(int, lines);
    HipShell shell;
    QWidget *w = shell.run(caseNumber, inputs[0], inputs[1], inputs[2], inputs[3]);
    const QStringList report = shell.report();
    QCOMPARE(report.size(), lines);

    const QString heading = "HIP AND VALLEY CASE # " + QString::number(caseNumber);
    QStringList expected{"", heading, QString(heading.size(), '=')};
    expected << inputLabels;
    bool pairOpen = false;   // the C6 of a second solution is reported as C6'
    for (int i = 0; i < solutions.size(); ++i) {
        const QString name = solutions[i].section(' ', 0, 0), end = solutions[i].section(' ', 1, 1);
        const QString title = "SOLUTION FOR " + name + " IN PLAN";
        QStringList block = solutionLabels(end != "first", i > 0 && (pairOpen || caseNumber == 3), end == "C7A");
        block[1] = title;
        block[2] = QString(title.size(), '=');
        expected << block;
        pairOpen = end == "first";
    }
    QStringList got;
    for (const QString &line : report) got << labelOf(line);
    QCOMPARE(got, expected);
    QCOMPARE(report[3], " ANGLE S = 6 15/16" + Q + " to 12" + Q + "    30");
    QCOMPARE(report[4], QStringLiteral("    RISE = 10'- 0             10"));
    if (caseNumber == 4) {
        QCOMPARE(report[5], "ANGLE SS = 12" + Q + " to 12" + Q + "         45");
        QCOMPARE(report[6], " ANGLE E = 4 3/8" + Q + " to 12" + Q + "      20");
        QCOMPARE(report[68], QStringLiteral("   SLOPE = 26'- 2 9/16        26.21382"));
    }
    // Each result box shows what its report line ends with.
    QCOMPARE(" =" + text(w, "txtSlope"), report.last().mid(8));
    QCOMPARE(" =" + text(w, "txtC8"), report[lines - 2].mid(8));
}

// No case in force: the message comes before anything is read or written.
void HipRuns::selectCaseFirst_data()
{
    QTest::addColumn<int>("heldCase");       // CaseNumber when the window opens
    QTest::addColumn<bool>("runAndClear");   // a case-1 run and CLEAR ALL first
    QTest::newRow("never picked") << 0 << false;
    QTest::newRow("right after CLEAR ALL") << 0 << true;
    QTest::newRow("a stair detail picked last") << 5 << false;
}

void HipRuns::selectCaseFirst()
{
    QFETCH(int, heldCase);
    QFETCH(bool, runAndClear);
    HipShell shell;
    shell.m.CaseNumber = std::int16_t(heldCase);
    QWidget *w = shell.openHip();
    if (runAndClear) {
        shell.run(1, "30", "1000");
        QCOMPARE(shell.m.ReportLineCount, std::int16_t(22));
        click(w, "cmdClear");
    }
    enter(w, "30", "1000");
    click(w, "cmdExecute");
    QCOMPARE(shell.messages.shown.size(), 1);
    QCOMPARE(shell.messages.shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(shell.messages.shown[0].prompt, QStringLiteral("HIGHLIGHT 1, 2, 3, or 4"));
    QCOMPARE(shell.messages.shown[0].title, QStringLiteral(" SELECT CASE NUMBER !"));
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(0));
    QCOMPARE(text(w, "txtAngleS"), QStringLiteral("30"));   // nothing read
    QVERIFY(text(w, "txtD").isEmpty());
}

void HipRuns::inputMessages_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("lines");
    QTest::newRow("empty S") << 1 << QStringList{"", "1000", "", ""} << "ANGLE S" << 3;
    QTest::newRow("S not a number") << 3 << QStringList{"30x", "1000", "", "20"} << "ANGLE S" << 3;
    QTest::newRow("case 2, empty RISE") << 2 << QStringList{"30", "", "45", ""} << "RISE" << 4;
    QTest::newRow("case 2, SS missing") << 2 << QStringList{"30", "1000", "", "20"} << "ANGLE SS" << 5;
    QTest::newRow("case 3, E missing") << 3 << QStringList{"30", "1000", "45", ""} << "ANGLE E" << 5;
    QTest::newRow("case 4, E missing") << 4 << QStringList{"30", "1000", "45", "."} << "ANGLE E" << 6;
}

void HipRuns::inputMessages()
{
    QFETCH(int, caseNumber);
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    QFETCH(int, lines);
    HipShell shell;
    QWidget *w = shell.run(caseNumber, inputs[0], inputs[1], inputs[2], inputs[3]);
    QCOMPARE(shell.messages.shown.size(), 1);
    QCOMPARE(shell.messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(shell.messages.shown[0].prompt, "Invalid Input for " + box + " !");
    QCOMPARE(shell.messages.shown[0].title, " INVALID INPUT FOR " + box);
    QCOMPARE(int(shell.m.ReportLineCount), lines);
    if (lines > 3) QCOMPARE(text(w, "txtAngleS"), " 6 15/16" + Q + " to 12" + Q + "    30");
    QVERIFY(text(w, "txtD").isEmpty());
}

void HipRuns::executeTwiceStopsAtAngleS()
{
    HipShell shell;
    QWidget *w = shell.run(1, "30", "1000");
    click(w, "cmdExecute");
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(25));
    QCOMPARE(shell.messages.shown.size(), 1);
    QCOMPARE(shell.messages.shown[0].prompt, QStringLiteral("Invalid Input for ANGLE S !"));
    QCOMPARE(shell.report()[23], QStringLiteral("HIP AND VALLEY CASE # 1"));
    QCOMPARE(text(w, "txtC8"), " 10 9/16" + Q + " to 12" + Q + "    138.5904");   // the last run stays
}

// A case-1 run after a case-2 run: captions and labels start again from D and C6.
void HipRuns::captionsFollowEachRun()
{
    HipShell shell;
    QWidget *w = shell.run(2, "30", "1000", "45");
    QCOMPARE(caption(w, "lblD"), QStringLiteral("DD ="));
    QCOMPARE(labelOf(shell.report()[36 - 3]), QStringLiteral("     C6'"));
    shell.run(1, "30", "1000");
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(59));
    QCOMPARE(caption(w, "lblD"), QStringLiteral("D ="));
    QCOMPARE(caption(w, "lblC6"), QStringLiteral("C6 ="));
    QCOMPARE(labelOf(shell.report()[55]), QStringLiteral("      C6"));
    QCOMPARE(text(w, "txtC8"), " 10 9/16" + Q + " to 12" + Q + "    138.5904");
}

// Two case-2 runs with new values and no CLEAR ALL: each pairs its own two solutions. The
// second run's first solution shows no C7, C7A, C8 or SLOPE, and its C8 is its own C6 + C6'.
void HipRuns::twoCase2RunsPairAfresh()
{
    WatchedProgram p;
    QWidget *w = p.window;
    pick(w, 2);
    enter(w, "30", "1000", "45");
    click(w, "cmdExecute");
    QCOMPARE(int(p.m.ReportLineCount), 37);
    enter(w, "40", "812.04", "25");
    click(w, "cmdExecute");
    QCOMPARE(int(p.m.ReportLineCount), 2 * 37);

    QCOMPARE(p.messages.shown.size(), 2);
    const Snapshot &behind = p.behind[1];
    QCOMPARE(behind.lblD + " " + behind.lblC6, QStringLiteral("D = C6 ="));
    QVERIFY(behind.txtC7.isEmpty() && behind.txtC7A.isEmpty() && behind.txtC8.isEmpty() && behind.txtSlope.isEmpty());

    QStringList report;
    for (int i = 0; i < p.m.ReportLineCount; ++i) report << QString::fromStdString(p.m.ReportLines[size_t(i)]);
    auto degrees = [](const QString &line) { return line.mid(29).toDouble(); };
    for (int run = 0; run < 2; ++run) {
        const int at = run * 37;
        QCOMPARE(labelOf(report[at + 19]), QStringLiteral("      C6"));
        QCOMPARE(labelOf(report[at + 33]), QStringLiteral("     C6'"));
        QCOMPARE(labelOf(report[at + 35]), QStringLiteral("      C8"));
        const double c6 = degrees(report[at + 19]), c6Prime = degrees(report[at + 33]);
        QVERIFY2(std::fabs(degrees(report[at + 35]) - (c6 + c6Prime)) < 1e-4, qPrintable(report[at + 35]));
    }
    // The second run is its own roof, not the first one's pair completed again.
    QVERIFY(report[37 + 35] != report[35]);
    QCOMPARE(" =" + text(w, "txtC8"), report[37 + 35].mid(8));
}

// Case 3 with E 0 is case 1 twice, the second reported and captioned as C6'.
void HipRuns::case3WithoutSkewLabelsC6Prime()
{
    HipShell shell;
    QWidget *w = shell.run(3, "30", "1000", "", "0");
    const QStringList r = shell.report();
    QCOMPARE(r.size(), 40);
    QCOMPARE(labelOf(r[19]), QStringLiteral("      C6"));
    QCOMPARE(labelOf(r[36]), QStringLiteral("     C6'"));
    QCOMPARE(r[36].mid(10), r[19].mid(10));
    QCOMPARE(r[38], r[21]);   // C8
    QCOMPARE(caption(w, "lblC6"), QStringLiteral("C6' ="));
}

// Inputs that leave nothing to frame are refused at the box just read, before any solution.
void HipRuns::refusalLeavesWindowAsItWas()
{
    HipShell shell;
    QWidget *w = shell.run(2, "30", "1000", "45");
    const QString c8 = text(w, "txtC8");
    enter(w, "0", "1000", "45");
    click(w, "cmdExecute");
    QCOMPARE(shell.messages.shown.size(), 2);
    QCOMPARE(shell.messages.shown[1].icon, MessageIcon::Critical);
    QCOMPARE(shell.messages.shown[1].prompt, QStringLiteral("ANGLE S must be between 0 and 90 Degrees !"));
    QCOMPARE(shell.messages.shown[1].title, QStringLiteral(" ANGLE S NOT BETWEEN 0 AND 90 DEGREES"));
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(37 + 4));   // stopped right after ANGLE S
    QCOMPARE(text(w, "txtC8"), c8);
    QCOMPARE(caption(w, "lblD"), QStringLiteral("DD ="));

    click(w, "cmdClear");
    shell.run(4, "30", "0", "45", "20");
    QCOMPARE(shell.messages.shown.last().prompt, QStringLiteral("RISE may not be 0 in CASE # 4 !"));
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(5));   // stopped right after RISE

    shell.run(3, "30", "1000", "", "90");
    QCOMPARE(shell.messages.shown.last().icon, MessageIcon::Critical);
    QCOMPARE(shell.messages.shown.last().prompt, QStringLiteral("ANGLE E must be between -90 and 90 Degrees !"));
    QCOMPARE(shell.messages.shown.last().title, QStringLiteral(" ANGLE E NOT BETWEEN -90 AND 90 DEGREES"));
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(5 + 6));
    QCOMPARE(text(w, "txtAngleE"), " *" + Q + " to 12" + Q + QString(9, QLatin1Char(' ')) + " 90");
}

// After a case-1 roof, a run refused once its RISE line is written: one critical message, the
// report ends with the run's heading, ANGLE S and RISE, and the window keeps the case-1 roof.
void HipRuns::refusedKeepsTheLastRoof_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QStringList>("inputs");   // S, RISE, SS, E
    QTest::addColumn<QString>("riseLine");     // what the RISE box and its report line show
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    // A rise below the eave line is no roof: before, case 1 with RISE -1000 showed SLOPE - 26'- 5 1/2.
    const QString negative = "RISE may not be negative !", negativet = " RISE MAY NOT BE NEGATIVE";
    QTest::newRow("case 1, RISE -1000") << 1 << QStringList{"30", "-1000", "", ""}
                                        << "- 10'- 0" + QString(11, ' ') + "-10" << negative << negativet;
    QTest::newRow("case 2, RISE -1000") << 2 << QStringList{"30", "-1000", "45", ""}
                                        << "- 10'- 0" + QString(11, ' ') + "-10" << negative << negativet;
    QTest::newRow("case 3, RISE -1/16") << 3 << QStringList{"30", "-.01", "", "20"}
                                        << "- 1/16" + Q + QString(12, ' ') + "-.005208333" << negative << negativet;
    QTest::newRow("case 4, RISE -6 inches")
        << 4 << QStringList{"30", "-6", "45", "20"} << "- 6" + Q + QString(15, ' ') + "-.5" << negative << negativet;

    // A roof plane a millionth of a degree off flat gives case 1 some 8 billion feet of hip for a
    // RISE of 100'. No feet-inch text holds it, and the message names SLOPE.
    QTest::newRow("case 1, S 0.000001, RISE 100': SLOPE too long to show")
        << 1 << QStringList{"0.000001", "10000", "", ""} << " 100'- 0" + QString(12, ' ') + "100"
        << "Result Too Large for SLOPE ! A dimension must stay below 2147483648 feet."
        << " RESULT TOO LARGE";
}

void HipRuns::refusedKeepsTheLastRoof()
{
    QFETCH(int, caseNumber);
    QFETCH(QStringList, inputs);
    QFETCH(QString, riseLine);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    HipShell shell;
    QWidget *w = shell.run(1, "30", "1000");
    const float pairing = shell.m.HipC6Sum;
    shell.run(caseNumber, inputs[0], inputs[1], inputs[2], inputs[3]);

    QCOMPARE(shell.messages.shown.size(), 1);
    QCOMPARE(shell.messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(shell.messages.shown[0].prompt, prompt);
    QCOMPARE(shell.messages.shown[0].title, title);
    const QStringList report = shell.report();
    QCOMPARE(report.size(), 22 + 5);
    QCOMPARE(report[22 + 1], "HIP AND VALLEY CASE # " + QString::number(caseNumber));
    QCOMPARE(labelOf(report[22 + 3]), QStringLiteral(" ANGLE S"));
    QCOMPARE(report[22 + 4], "    RISE =" + riseLine);
    QCOMPARE(text(w, "txtRise"), riseLine);
    QCOMPARE(shell.m.HipC6Sum, pairing);
    // The case-1 roof stays in the window, its length the right way up.
    QCOMPARE(caption(w, "lblD"), QStringLiteral("D ="));
    QCOMPARE(text(w, "txtD"), " 12" + Q + " to 12" + Q + "         45");
    QCOMPARE(text(w, "txtSlope"), QStringLiteral(" 26'- 5 1/2         26.45751"));
}

// A second case-4 run would pass the 100th line: it stops after its inputs, as at a faulty
// one, and no part of a solution is written.
void HipRuns::fullReportKeepsItsLines()
{
    HipShell shell;
    QWidget *w = shell.run(4, "30", "1000", "45", "20");
    const QStringList before = shell.report();
    const QString slope = text(w, "txtSlope");
    const QString title = caption(w, "lblTitle");
    const float pairing = shell.m.HipC6Sum;

    // Pressed again as it stands, the run stops at ANGLE S, which holds its angle line.
    click(w, "cmdExecute");
    QCOMPARE(shell.messages.shown.last().prompt, QStringLiteral("Invalid Input for ANGLE S !"));
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(72));

    enter(w, "30", "1000", "45", "40");
    click(w, "cmdExecute");
    QCOMPARE(shell.messages.shown.size(), 3 + 2);
    const ReportFull full;
    QCOMPARE(shell.messages.shown.last().prompt, QString::fromStdString(full.prompt()));
    QCOMPARE(shell.messages.shown.last().icon, full.icon());
    const QStringList after = shell.report();
    QCOMPARE(after.size(), 72 + 7);
    QCOMPARE(after.mid(0, 69), before);
    QCOMPARE(after[73], QStringLiteral("HIP AND VALLEY CASE # 4"));
    QCOMPARE(labelOf(after.last()), QStringLiteral(" ANGLE E"));
    QCOMPARE(text(w, "txtSlope"), slope);
    QCOMPARE(caption(w, "lblTitle"), title);
    QCOMPARE(shell.m.HipC6Sum, pairing);

    // Four case-1 runs fit (88 lines); the fifth stops after its inputs.
    click(w, "cmdClear");
    pick(w, 1);
    for (int run = 0; run < 5; ++run) {
        enter(w, "30", "1000");
        click(w, "cmdExecute");
    }
    QCOMPARE(shell.m.ReportLineCount, std::int16_t(88 + 5));
    QCOMPARE(shell.messages.shown.last().prompt, QString::fromStdString(full.prompt()));
}

QTEST_MAIN(HipRuns)
#include "tst_frmHipRuns.moc"
