// The hip and valley arithmetic: plan angles, connection angles and the solver's boxes and
// report lines, against the worked figures a detailer checks them by.

#include <QTest>
#include <cmath>

#include "core/module1.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "hip/hip_math.h"

namespace {

float deg(double degrees) { return DegreesToRadians(static_cast<float>(degrees)); }
double degreesOf(float radians) { return RadiansToDegrees(radians); }

// A box holds the bevel text padded to 19 characters, then the degrees.
struct AngleBox {
    std::string bevel;
    double degrees = 0;
};
AngleBox splitAngleBox(const std::string &box)
{
    AngleBox a;
    std::string bevel = box.substr(0, std::min<size_t>(19, box.size()));
    while (!bevel.empty() && bevel.back() == ' ') bevel.pop_back();
    a.bevel = bevel;
    a.degrees = box.size() > 19 ? std::stod(box.substr(19)) : 0;
    return a;
}

// "4 7/8" is the bevel " 4 7/8\" to 12\""; a leading "*" marks the run over a 12-inch rise.
std::string bevelOf(const std::string &figure)
{
    if (figure.rfind('*', 0) == 0) return " * " + figure.substr(1) + "\" to 12\"";
    return " " + figure + "\" to 12\"";
}

// Degrees to within half a thousandth, as the worked figures are given; and, when one is given, the bevel.
void checkAngle(const std::string &box, double degrees, const char *figure, const char *what)
{
    const AngleBox a = splitAngleBox(box);
    if (std::fabs(a.degrees - degrees) >= 0.0005)
        QFAIL(qPrintable(QStringLiteral("%1 is %2 degrees, not %3 (box \"%4\")")
                             .arg(what)
                             .arg(a.degrees, 0, 'f', 6)
                             .arg(degrees, 0, 'f', 3)
                             .arg(QString::fromStdString(box))));
    if (figure) QCOMPARE(QString::fromStdString(a.bevel), QString::fromStdString(bevelOf(figure)));
}

std::vector<std::string> labels(const Module1 &m, int from = 0)
{
    std::vector<std::string> out;
    for (int i = from; i < m.ReportLineCount; ++i) {
        const std::string &line = m.ReportLines[static_cast<size_t>(i)];
        const size_t eq = line.find(" =");
        out.push_back(eq == std::string::npos ? line : line.substr(0, eq));
    }
    return out;
}

// Runs a case the way the window does, without the window.
struct Run {
    std::vector<HipSolution> plan;
    std::vector<HipBoxes> boxes;
};
Run runCase(Module1 &m, int caseNumber, double S, double SS, double E, float rise)
{
    Run run;
    m.CaseNumber = static_cast<std::int16_t>(caseNumber);
    m.HipC6Sum = 0;
    const float s = deg(S), ss = deg(SS);
    run.plan = PlanHipRun(caseNumber, s, ss, deg(E), rise);
    for (const HipSolution &solution : run.plan) {
        if (solution.resetsPairing) m.HipC6Sum = 0;
        HipBoxes b;
        SolveHipConnection(m, solution.slopeSS ? ss : s, solution.plan, rise, b);
        run.boxes.push_back(b);
    }
    return run;
}

}   // namespace

class HipMath : public QObject {
    Q_OBJECT
private slots:
    void connectionAngles_data();
    void connectionAngles();
    void case1BoxesExact();
    void case2PairsThroughC6Sum();
    void cases_data();
    void cases();
    void obtusePlanAngleInItsQuadrant();
    void acutePlanAnglesAreThePrincipalArctangent();
    void planAngleIdentities_data();
    void planAngleIdentities();
    void rightPlanAngle();
    void insideValleyLimit();
    void pairing_data();
    void pairing();
    void firstOfPairWithoutPositiveC6();
    void riseZeroGivesZeroSlope();
    void refusals_data();
    void refusals();
    void solverWritesNoSlopeTooLong();
    void fullReportWritesNothing();
    void noNonFiniteText();
};

// The connection angles of one solution, in degrees, with the bevel where the worked figures give it.
void HipMath::connectionAngles_data()
{
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("P");
    QTest::addColumn<QVector<double>>("degrees");   // R1 R2 R3 P1 P2 P3 C1 C2 C4 C6
    QTest::addColumn<QStringList>("bevels");        // the same order; empty: not checked

    QTest::newRow("case 1, A 30, P 45") << 30.0 << 45.0 << QVector<double>{22.208, 17.024, 39.011, 26.565, 40.893,
                                                                           15.945, 37.761, 13.383, 20.705, 69.295}
                                        << QStringList{"4 7/8",  "3 11/16", "9 3/4", "6",      "10 3/8",
                                                       "3 7/16", "9 5/16",  "2 7/8", "4 9/16", "*4 9/16"};
    QTest::newRow("case 2 first, A 30, P 60")
        << 30.0 << 60.0 << QVector<double>{26.565, 7.125, 25.833, 16.102, 26.565, 13.004, 25.659, 6.419, 14.478, 75.522}
        << QStringList{};
    QTest::newRow("case 2 second, A 45, P 30")
        << 45.0 << 30.0
        << QVector<double>{26.565, 36.870, 44.076, 50.768, 50.768, 26.100, 37.761, 28.316, 37.761, 52.239}
        << QStringList{};
}

void HipMath::connectionAngles()
{
    QFETCH(double, A);
    QFETCH(double, P);
    QFETCH(QVector<double>, degrees);
    QFETCH(QStringList, bevels);

    Module1 m;
    m.CaseNumber = 1;
    HipBoxes b;
    SolveHipConnection(m, deg(A), deg(P), 10, b);
    const std::string *boxes[] = {&b.R1, &b.R2, &b.R3, &b.P1, &b.P2, &b.P3, &b.C1, &b.C2, &b.C4, &b.C6};
    const char *names[] = {"R1", "R2", "R3", "P1", "P2", "P3", "C1", "C2", "C4", "C6"};
    for (int i = 0; i < 10; ++i) {
        const std::string figure = bevels.isEmpty() ? std::string() : bevels.at(i).toStdString();
        checkAngle(*boxes[i], degrees.at(i), bevels.isEmpty() ? nullptr : figure.c_str(), names[i]);
    }
}

// Case 1 as the boxes show it, every digit, and the 14 report lines in their order.
void HipMath::case1BoxesExact()
{
    Module1 m;
    m.CaseNumber = 1;
    HipBoxes b;
    SolveHipConnection(m, deg(30), Case1PlanAngleD(), 10, b);

    QCOMPARE(b.D, std::string(" 12\" to 12\"         45"));
    QCOMPARE(b.R1, std::string(" 4 7/8\" to 12\"      22.20765"));
    QCOMPARE(b.R2, std::string(" 3 11/16\" to 12\"    17.02387"));
    QCOMPARE(b.R3, std::string(" 9 3/4\" to 12\"      39.01068"));
    QCOMPARE(b.P1, std::string(" 6\" to 12\"          26.56505"));
    QCOMPARE(b.P2, std::string(" 10 3/8\" to 12\"     40.89339"));
    QCOMPARE(b.P3, std::string(" 3 7/16\" to 12\"     15.9454"));
    QCOMPARE(b.C1, std::string(" 9 5/16\" to 12\"     37.76125"));
    QCOMPARE(b.C2, std::string(" 2 7/8\" to 12\"      13.38275"));
    QCOMPARE(b.C4, std::string(" 4 9/16\" to 12\"     20.70481"));
    QCOMPARE(b.C6, std::string(" * 4 9/16\" to 12\"   69.29519"));
    QCOMPARE(b.C7, std::string(" C8 > 135 Degrees."));
    QCOMPARE(b.C7A, std::string(" 10 9/16\" to 12\"    41.40962"));
    QCOMPARE(b.C8, std::string(" 10 9/16\" to 12\"    138.5904"));
    QCOMPARE(b.Slope, std::string(" 26'- 5 1/2         26.45751"));

    QCOMPARE(m.ReportLineCount, std::int16_t(14));
    const std::vector<std::string> expected = {"       D", "      R1", "      R2", "      R3", "      P1",
                                               "      P2", "      P3", "      C1", "      C2", "      C4",
                                               "      C6", "     C7A", "      C8", "   SLOPE"};
    QCOMPARE(labels(m), expected);
    // Every report line ends with what its box shows.
    QCOMPARE(m.ReportLines[1], "      R1 =" + b.R1);
    QCOMPARE(m.ReportLines[13], "   SLOPE =" + b.Slope);
    // HipC6Sum ends as C8, twice C6.
    QCOMPARE(NumberText(RadiansToDegrees(m.HipC6Sum)), std::string(" 138.5904"));
}

// Case 2: the first solution of the pair leaves C7, C7A, C8 and SLOPE empty and reports 11
// lines; the second labels its C6 C6', completes C8 = C6 + C6' and reports 14.
void HipMath::case2PairsThroughC6Sum()
{
    Module1 m;
    m.CaseNumber = 2;
    HipBoxes first;
    SolveHipConnection(m, deg(30), deg(60), 10, first);
    QCOMPARE(m.ReportLineCount, std::int16_t(11));
    QVERIFY(first.C7.empty() && first.C7A.empty() && first.C8.empty() && first.Slope.empty());
    QCOMPARE(labels(m).back(), std::string("      C6"));
    checkAngle(first.C6, 75.522, nullptr, "C6");
    // HipC6Sum holds this C6 until the second solution adds its C6'.
    QCOMPARE(NumberText(RadiansToDegrees(m.HipC6Sum)), first.C6.substr(19));

    HipBoxes second = first;
    SolveHipConnection(m, deg(45), deg(30), 10, second);
    QCOMPARE(m.ReportLineCount, std::int16_t(25));
    const std::vector<std::string> tail = {"       D", "      R1", "      R2", "      R3", "      P1",
                                           "      P2", "      P3", "      C1", "      C2", "      C4",
                                           "     C6'", "      C7", "      C8", "   SLOPE"};
    QCOMPARE(labels(m, 11), tail);
    checkAngle(second.C6, 52.239, nullptr, "C6'");
    checkAngle(second.C8, 127.761, nullptr, "C8");
    checkAngle(second.C7, 37.761, nullptr, "C7");
    QCOMPARE(second.C7A, std::string(" C8 <= 135 Degrees."));
    QCOMPARE(second.Slope, std::string(" 22'- 4 5/16        22.36068"));
}

// The four cases with S 30, SS 45, E 20 and a rise of 10 feet: the plan angles, and for each
// complete solution C8, C7 or C7A and SLOPE. "-" marks the first solution of a pair.
void HipMath::cases_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QVector<double>>("plan");
    QTest::addColumn<QStringList>("c8");      // degrees to 0.001, or "-"
    QTest::addColumn<QStringList>("c7");      // "C7 d" or "C7A d"
    QTest::addColumn<QStringList>("slope");   // feet-inch text of SLOPE
    QTest::addColumn<int>("lines");           // the solver's lines: 11 or 14 a solution

    QTest::newRow("case 1") << 1 << QVector<double>{45} << QStringList{"138.590"} << QStringList{"C7A 41.410"}
                            << QStringList{" 26'- 5 1/2"} << 14;
    QTest::newRow("case 2") << 2 << QVector<double>{60, 30} << QStringList{"-", "127.761"}
                            << QStringList{"-", "C7 37.761"} << QStringList{"-", " 22'- 4 5/16"} << 25;
    QTest::newRow("case 3") << 3 << QVector<double>{55, 35} << QStringList{"146.668", "131.644"}
                            << QStringList{"C7A 33.332", "C7 41.644"} << QStringList{" 23'- 4 11/16", " 31'- 9 3/4"}
                            << 28;
    QTest::newRow("case 4") << 4 << QVector<double>{75.940, 34.060, 45.626, 24.374}
                            << QStringList{"-", "137.163", "-", "119.436"}
                            << QStringList{"-", "C7A 42.837", "-", "C7 29.436"}
                            << QStringList{"-", " 20'- 5 9/16", "-", " 26'- 2 9/16"} << 50;
}

void HipMath::cases()
{
    QFETCH(int, caseNumber);
    QFETCH(QVector<double>, plan);
    QFETCH(QStringList, c8);
    QFETCH(QStringList, c7);
    QFETCH(QStringList, slope);
    QFETCH(int, lines);

    Module1 m;
    const Run run = runCase(m, caseNumber, 30, 45, 20, 10);
    QCOMPARE(int(run.plan.size()), plan.size());
    for (int i = 0; i < plan.size(); ++i) {
        // Each solution's heading block is written by the window; here only the solver's lines count.
        checkAngle(run.boxes[size_t(i)].D, plan.at(i), nullptr, "plan angle");
        QCOMPARE(std::fabs(degreesOf(run.plan[size_t(i)].plan) - plan.at(i)) < 0.0005, true);
        const HipBoxes &b = run.boxes[size_t(i)];
        if (c8.at(i) == "-") {
            QVERIFY(b.C7.empty() && b.C7A.empty() && b.C8.empty() && b.Slope.empty());
            continue;
        }
        checkAngle(b.C8, c8.at(i).toDouble(), nullptr, "C8");
        const QStringList limit = c7.at(i).split(' ');
        if (limit.at(0) == "C7A") {
            QCOMPARE(b.C7, std::string(" C8 > 135 Degrees."));
            checkAngle(b.C7A, limit.at(1).toDouble(), nullptr, "C7A");
        } else {
            QCOMPARE(b.C7A, std::string(" C8 <= 135 Degrees."));
            checkAngle(b.C7, limit.at(1).toDouble(), nullptr, "C7");
        }
        QCOMPARE(QString::fromStdString(b.Slope.substr(0, b.Slope.find_last_not_of(' ', 18) + 1)), slope.at(i));
    }
    QCOMPARE(int(m.ReportLineCount), lines);
}

// S 30, SS 45, E 40: c - d is negative, so D is obtuse. It is taken in its own quadrant, C6
// opens past 90 degrees, and no box shows a negative angle or length.
void HipMath::obtusePlanAngleInItsQuadrant()
{
    Module1 m;
    const Run run = runCase(m, 4, 30, 45, 40, 10);
    QCOMPARE(run.boxes.size(), size_t(4));
    const HipBoxes &D = run.boxes[0], &DD = run.boxes[1];
    checkAngle(D.D, 94.882, nullptr, "D");
    checkAngle(DD.D, 35.118, nullptr, "DD");
    QCOMPARE(std::fabs(degreesOf(run.plan[0].plan) + degreesOf(run.plan[1].plan) - 130) < 0.0005, true);
    QCOMPARE(std::fabs(degreesOf(run.plan[2].plan) + degreesOf(run.plan[3].plan) - 50) < 0.0005, true);
    checkAngle(D.R1, 29.910, nullptr, "R1");
    checkAngle(D.C6, 92.439, nullptr, "C6");
    checkAngle(DD.C6, 54.662, nullptr, "C6'");
    checkAngle(DD.C8, 147.101, nullptr, "C8");
    QCOMPARE(DD.C7, std::string(" C8 > 135 Degrees."));
    checkAngle(DD.C7A, 32.899, nullptr, "C7A");
    QCOMPARE(DD.Slope.substr(19), std::string(" 20.05465"));

    // An angle box shows its degrees from the 20th character, a length box its text from the first.
    for (const HipBoxes &b : run.boxes) {
        for (const std::string *box : {&b.D, &b.R1, &b.R2, &b.R3, &b.P1, &b.P2, &b.P3, &b.C1, &b.C2, &b.C4, &b.C6})
            QVERIFY2(box->size() > 19 && (*box)[19] == ' ', box->c_str());
        if (!b.C8.empty()) QVERIFY2(b.C8[19] == ' ' && b.Slope[0] == ' ', b.Slope.c_str());
    }

    // The obtuse solution is the acute one seen from the other side: the same line angles, C6
    // its supplement.
    const HipAngles obtuse = ConnectionAngles(deg(30), run.plan[0].plan, 10);
    const HipAngles mirror = ConnectionAngles(deg(30), Single(Pi - run.plan[0].plan), 10);
    QCOMPARE(obtuse.R1, mirror.R1);
    for (float value : {obtuse.R2, obtuse.R3, obtuse.P1, obtuse.P2, obtuse.P3, obtuse.C1, obtuse.C2, obtuse.C4})
        QVERIFY(value > 0);
    QVERIFY(std::fabs(obtuse.R3 - mirror.R3) < 1e-6f && std::fabs(obtuse.P1 - mirror.P1) < 1e-6f);
    QVERIFY(std::fabs(obtuse.C6 + mirror.C6 - float(Pi)) < 1e-6f);
}

// Where every plan angle is acute the quadrant mend changes nothing: S 30, SS 45, E 20 and a rise
// of 10 feet give the plan angles of the roof itself. Each is where the two planes stand equally
// high over the eaves that meet at 110 and at 70 degrees (tan S sin D = tan SS sin(corner - D)),
// found apart from the program, with the text its box shows.
void HipMath::acutePlanAnglesAreThePrincipalArctangent()
{
    const Case4Runs r = Case4Lengths(deg(30), deg(45), deg(20), 10);
    const Case4Angles p = Case4PlanAngles(r);
    const struct {
        float radians;
        double degrees;
        const char *text;
    } angles[] = {{p.D, 75.940404, " 75.9404"},
                  {p.DD, 34.059596, " 34.0596"},
                  {p.DPrime, 45.626300, " 45.6263"},
                  {p.DDPrime, 24.373700, " 24.3737"}};
    for (const auto &a : angles) {
        QVERIFY2(std::fabs(degreesOf(a.radians) - a.degrees) < 1e-5, a.text);
        QCOMPARE(NumberText(RadiansToDegrees(a.radians)), std::string(a.text));
    }
    // a and b are the runs of the SS and S planes over the rise: 10 feet at 45 degrees, and
    // 10 times the square root of 3 at 30 degrees.
    QVERIFY(std::fabs(r.a - 10.0) < 2e-6);
    QVERIFY(std::fabs(r.b - 17.320508) < 4e-6);
}

void HipMath::planAngleIdentities_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("SS");
    QTest::addColumn<double>("E");
    QTest::addColumn<QVector<double>>("plan");

    QTest::newRow("case 2: D + DD = 90") << 2 << 30.0 << 45.0 << 0.0 << QVector<double>{60, 30};
    QTest::newRow("case 3, E 0: twice case 1") << 3 << 30.0 << 0.0 << 0.0 << QVector<double>{45, 45};
    QTest::newRow("case 4, SS = S, E 0: all 45") << 4 << 35.0 << 35.0 << 0.0 << QVector<double>{45, 45, 45, 45};
    QTest::newRow("case 4, E -20: the mirror of E 20")
        << 4 << 30.0 << 45.0 << -20.0 << QVector<double>{45.626, 24.374, 75.940, 34.060};
}

void HipMath::planAngleIdentities()
{
    QFETCH(int, caseNumber);
    QFETCH(double, S);
    QFETCH(double, SS);
    QFETCH(double, E);
    QFETCH(QVector<double>, plan);
    const std::vector<HipSolution> run = PlanHipRun(caseNumber, deg(S), deg(SS), deg(E), 10);
    QCOMPARE(int(run.size()), plan.size());
    for (int i = 0; i < plan.size(); ++i)
        QVERIFY2(std::fabs(degreesOf(run[size_t(i)].plan) - plan.at(i)) < 0.0005, run[size_t(i)].heading.c_str());
}

// A zero run across the skew is a hip or valley square to the eave, not a division by zero.
void HipMath::rightPlanAngle()
{
    QCOMPARE(Case4PlanAngle(17.3, 0.0), Single(Pi / 2));
    QCOMPARE(Case4PlanAngle(-17.3, 0.0), Single(Pi / 2));
    QCOMPARE(Case4PlanAngle(5.0, -5.0), Single(3 * Pi / 4));
    const HipAngles v = ConnectionAngles(deg(30), Case4PlanAngle(17.3, 0.0), 10);
    QCOMPARE(NumberText(RadiansToDegrees(v.R1)), std::string(" 30"));
    QVERIFY(std::fabs(degreesOf(v.C6) - 90) < 0.0005);
    for (float value : {v.R2, v.R3, v.P1, v.P2, v.P3, v.C1, v.C2, v.C4}) QVERIFY(value >= 0 && value < 1e-5f);
}

// C8 of exactly 135 degrees as held is not past the limit: C7 is shown, 45 degrees, which is the
// single nearest a quarter of pi. One step past it, 2.3561947, is 135.0000137 degrees: C7A is
// 180 less that, 44.9999863 degrees, held as 0.78539795.
void HipMath::insideValleyLimit()
{
    QCOMPARE(HipLimit135(), 2.3561945f);
    const InsideValley at = InsideValleyAngle(HipLimit135());
    QVERIFY(!at.pastLimit);
    QCOMPARE(at.angle, 0.7853982f);
    QCOMPARE(NumberText(RadiansToDegrees(at.angle)), std::string(" 45"));
    const float justPast = std::nextafter(HipLimit135(), 4.0f);
    QCOMPARE(justPast, 2.3561947f);
    const InsideValley past = InsideValleyAngle(justPast);
    QVERIFY(past.pastLimit);
    QCOMPARE(past.angle, 0.78539795f);
    QCOMPARE(NumberText(RadiansToDegrees(past.angle)), std::string(" 44.99999"));
}

// HipC6Sum after a solution, by the case number and the sum before it (C6 here is 0.5). The
// solver pairs the case-1 solution the same way: its C6 is 69.29519 degrees, and the sum before it
// of 0.75 is 42.97183 degrees.
void HipMath::pairing_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<float>("before");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<float>("after");
    QTest::addColumn<double>("solvedDegrees");   // HipC6Sum after the case-1 solution
    QTest::newRow("case 1: twice C6") << 1 << 0.0f << true << 1.0f << 138.59038;
    QTest::newRow("case 3, second solution: twice C6 again") << 3 << 1.25f << true << 1.0f << 138.59038;
    QTest::newRow("case 2, first of the pair") << 2 << 0.0f << false << 0.5f << 69.29519;
    QTest::newRow("case 2, second of the pair") << 2 << 0.75f << true << 1.25f << 112.26702;
    QTest::newRow("case 4, after a first C6 below 0") << 4 << -0.25f << false << 0.5f << 69.29519;
    QTest::newRow("case 0: nothing completes, the sum stays") << 0 << 0.75f << false << 0.75f << 42.97183;
    QTest::newRow("case 5: nothing completes, the sum stays") << 5 << 0.0f << false << 0.0f << 0.0;
}

void HipMath::pairing()
{
    QFETCH(int, caseNumber);
    QFETCH(float, before);
    QFETCH(bool, complete);
    QFETCH(float, after);
    QFETCH(double, solvedDegrees);
    const PairStep step = PairSolution(caseNumber, before, 0.5f);
    QCOMPARE(step.complete, complete);
    QCOMPARE(step.sum, after);

    // The solver pairs the same way, and writes C7 or C7A, C8 and SLOPE only for a complete one.
    Module1 m;
    m.CaseNumber = std::int16_t(caseNumber);
    m.HipC6Sum = before;
    HipBoxes b;
    SolveHipConnection(m, deg(30), Case1PlanAngleD(), 10, b);
    QCOMPARE(int(m.ReportLineCount), complete ? 14 : 11);
    QCOMPARE(b.C8.empty(), !complete);
    QVERIFY2(std::fabs(degreesOf(m.HipC6Sum) - solvedDegrees) < 1e-4,
             qPrintable(QString::number(degreesOf(m.HipC6Sum))));
}

// A first solution whose C6 is not positive leaves the pair open: the next is a first again.
void HipMath::firstOfPairWithoutPositiveC6()
{
    Module1 m;
    m.CaseNumber = 2;
    HipBoxes b;
    SolveHipConnection(m, deg(-30), deg(60), 10, b);
    QVERIFY(m.HipC6Sum < 0);
    QCOMPARE(m.ReportLineCount, std::int16_t(11));
    SolveHipConnection(m, deg(45), deg(30), 10, b);
    QCOMPARE(m.ReportLineCount, std::int16_t(22));
    QVERIFY(b.C8.empty());
    // Its C6 was reported as C6', HipC6Sum being other than 0.
    QCOMPARE(labels(m).back(), std::string("     C6'"));
}

// The angles do not depend on the rise; a rise of 0 gives a SLOPE of 0.
void HipMath::riseZeroGivesZeroSlope()
{
    Module1 m;
    m.CaseNumber = 1;
    HipBoxes b;
    SolveHipConnection(m, deg(30), Case1PlanAngleD(), 0, b);
    QCOMPARE(b.Slope, std::string("\"" + std::string(18, ' ') + " 0"));
    checkAngle(b.C8, 138.590, nullptr, "C8");
}

void HipMath::refusals_data()
{
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("SS");
    QTest::addColumn<double>("E");
    QTest::addColumn<float>("rise");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    const QString s = "ANGLE S must be between 0 and 90 Degrees !", st = " ANGLE S NOT BETWEEN 0 AND 90 DEGREES";
    const QString ss = "ANGLE SS must be between 0 and 90 Degrees !", sst = " ANGLE SS NOT BETWEEN 0 AND 90 DEGREES";
    const QString e = "ANGLE E must be between -90 and 90 Degrees !", et = " ANGLE E NOT BETWEEN -90 AND 90 DEGREES";
    for (int c = 1; c <= 4; ++c)
        QTest::newRow(qPrintable(QStringLiteral("case %1, S 0").arg(c)))
            << c << 0.0 << 45.0 << 20.0 << 10.0f << s << st;
    QTest::newRow("case 1, S 90: a wall") << 1 << 90.0 << 0.0 << 0.0 << 10.0f << s << st;
    QTest::newRow("case 1, S 89.999999 holds as 90") << 1 << 89.999999 << 0.0 << 0.0 << 10.0f << s << st;
    QTest::newRow("case 3, S -30") << 3 << -30.0 << 0.0 << 20.0 << 10.0f << s << st;
    QTest::newRow("case 1, S 120") << 1 << 120.0 << 0.0 << 0.0 << 10.0f << s << st;
    QTest::newRow("case 2, SS 0") << 2 << 30.0 << 0.0 << 0.0 << 10.0f << ss << sst;
    QTest::newRow("case 4, SS 0") << 4 << 30.0 << 0.0 << 20.0 << 10.0f << ss << sst;
    QTest::newRow("case 4, SS 90") << 4 << 30.0 << 90.0 << 20.0 << 10.0f << ss << sst;
    QTest::newRow("case 3, E 90: DD would be 0") << 3 << 30.0 << 0.0 << 90.0 << 10.0f << e << et;
    QTest::newRow("case 3, E -100") << 3 << 30.0 << 0.0 << -100.0 << 10.0f << e << et;
    QTest::newRow("case 4, E -90: no cosine to divide by") << 4 << 30.0 << 45.0 << -90.0 << 10.0f << e << et;
    QTest::newRow("case 4, rise 0") << 4 << 30.0 << 45.0 << 20.0 << 0.0f << "RISE may not be 0 in CASE # 4 !"
                                    << " RISE MAY NOT BE 0 IN CASE # 4";
    const QString rise = "RISE may not be negative !", riset = " RISE MAY NOT BE NEGATIVE";
    QTest::newRow("case 1, rise -10") << 1 << 30.0 << 0.0 << 0.0 << -10.0f << rise << riset;
    QTest::newRow("case 2, rise -1/16 inch") << 2 << 30.0 << 45.0 << 0.0 << -0.005208333f << rise << riset;
    QTest::newRow("case 4, rise -10") << 4 << 30.0 << 45.0 << 20.0 << -10.0f << rise << riset;

    // A SLOPE of 2,147,483,648 feet or more has no feet-inch text. A roof plane a millionth of a
    // degree off flat runs about 57 million times its rise (100' of rise: some 8 billion feet of
    // hip in case 1, where the hip climbs at 0.707 of the plane's slope).
    const QString tooLong = "Result Too Large for SLOPE ! A dimension must stay below 2147483648 feet.",
                  tooLongt = " RESULT TOO LARGE";
    QTest::newRow("case 1, S 0.000001, RISE 100': SLOPE too long to show")
        << 1 << 0.000001 << 0.0 << 0.0 << 100.0f << tooLong << tooLongt;
    QTest::newRow("case 3, S 0.000001, RISE 100'") << 3 << 0.000001 << 0.0 << 20.0 << 100.0f << tooLong << tooLongt;
    QTest::newRow("case 2, SS 0.000001: the second solution's SLOPE")
        << 2 << 30.0 << 0.000001 << 0.0 << 100.0f << tooLong << tooLongt;
    QTest::newRow("case 1, S 30, RISE 2,000,000,000'") << 1 << 30.0 << 0.0 << 0.0 << 2.0e9f << tooLong << tooLongt;
}

void HipMath::refusals()
{
    QFETCH(int, caseNumber);
    QFETCH(double, S);
    QFETCH(double, SS);
    QFETCH(double, E);
    QFETCH(float, rise);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    try {
        PlanHipRun(caseNumber, deg(S), deg(SS), deg(E), rise);
        QFAIL("no refusal");
    } catch (const CalcFault &fault) {
        // The window's own refusals, or the length check of the feet-inch text.
        QVERIFY(dynamic_cast<const HipRefusal *>(&fault) || dynamic_cast<const ValueTooLarge *>(&fault));
        QCOMPARE(QString::fromStdString(fault.prompt()), prompt);
        QCOMPARE(QString::fromStdString(fault.title()), title);
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

// The solver refuses a completing solution whose SLOPE has no feet-inch text before its first
// line, as the plan of the run does (see the refusals).
void HipMath::solverWritesNoSlopeTooLong()
{
    Module1 m;
    m.CaseNumber = 1;
    HipBoxes b;
    QVERIFY_THROWS_EXCEPTION(ValueTooLarge, SolveHipConnection(m, deg(0.000001), Case1PlanAngleD(), 100, b));
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
}

// A solution held in a report block goes in whole or not at all: the 14 lines of a completed
// solution do not fit after line 87, and fit exactly after line 86.
void HipMath::fullReportWritesNothing()
{
    Module1 m;
    m.CaseNumber = 1;
    m.ReportLineCount = 87;
    m.ReportLines[87] = "kept";
    HipBoxes b;
    m.OpenReportBlock();
    SolveHipConnection(m, deg(30), Case1PlanAngleD(), 10, b);
    QCOMPARE(m.ReportLinesInUse(), 87 + 14);
    QVERIFY_THROWS_EXCEPTION(ReportFull, m.CommitReportBlock());
    QCOMPARE(m.ReportLineCount, std::int16_t(87));
    QCOMPARE(m.ReportLines[87], std::string("kept"));
    m.DropReportBlock();

    m.ReportLineCount = 86;   // exactly 14 lines of room
    m.HipC6Sum = 0;
    m.OpenReportBlock();
    SolveHipConnection(m, deg(30), Case1PlanAngleD(), 10, b);
    m.CloseReportBlock();
    QCOMPARE(m.ReportLineCount, std::int16_t(100));
    QCOMPARE(QString::fromStdString(m.ReportLines[99]).left(8), QStringLiteral("   SLOPE"));

    // The plain solver refuses a plan angle of 0 itself.
    QVERIFY_THROWS_EXCEPTION(HipRefusal, ConnectionAngles(deg(30), 0, 10));
}

// Whatever the inputs, a run either refuses with a message or writes finite figures; and for
// every roof that can be framed no box shows a negative angle or length.
void HipMath::noNonFiniteText()
{
    const double slopes[] = {-60, -1e-30, 1e-30, 0.001, 12.5, 30, 45, 60, 89.999, 89.99999, 90, 120, 1e30};
    const double skews[] = {-90, -89.9, -60, -40, -5, 0, 20, 40, 75, 89.9, 90, 135};
    int refused = 0, solved = 0;
    for (int c = 1; c <= 4; ++c)
        for (double S : slopes)
            for (double SS : slopes)
                for (double E : skews) {
                    Module1 m;
                    Run run;
                    try {
                        run = runCase(m, c, S, SS, E, 10);
                        ++solved;
                    } catch (const CalcFault &) {
                        ++refused;
                        QCOMPARE(m.ReportLineCount, std::int16_t(0));
                        continue;
                    }
                    for (int i = 0; i < m.ReportLineCount; ++i) {
                        QString line = QString::fromStdString(m.ReportLines[size_t(i)]).toLower();
                        QVERIFY2(!line.contains("nan") && !line.contains("inf"), qPrintable(line));
                        // Degrees stand from the 30th character, after the label and the bevel. C7
                        // may be negative: an inside valley angle under 90 degrees (a steep roof
                        // over a sharp plan corner) falls short of 90 rather than exceeding it;
                        // and C7A is 180 less an angle that nearly flat planes bring to 180 itself.
                        if (!line.startsWith("      c7 ") && !line.startsWith("     c7a "))
                            QVERIFY2(line.size() > 29 && line.at(29) == ' ', qPrintable(line));
                    }
                    for (const HipBoxes &b : run.boxes)
                        if (!b.Slope.empty()) QVERIFY2(b.Slope[0] == ' ', b.Slope.c_str());
                }
    QVERIFY(solved > 0 && refused > 0);
}

QTEST_APPLESS_MAIN(HipMath)
#include "tst_hip_math.moc"
