// The oblique triangle solver alone: each case's formulas, the two-triangle case, the right-angle
// test, and the parts that close into no triangle.
#include <QtTest>

#include <cmath>

#include "core/faults.h"
#include "core/module1.h"
#include "geometry/oblique_math.h"

// Both types travel through the data tables as columns, which needs them declared to Qt's type
// system.
Q_DECLARE_METATYPE(TriangleParts)
Q_DECLARE_METATYPE(ObliqueOutcome)

namespace {

// Sides in feet, angles in degrees as the user types them (0: not given).
TriangleParts parts(double a, double b, double c, double A, double B, double C)
{
    return TriangleParts{float(a),
                         float(b),
                         float(c),
                         DegreesToRadians(float(A)),
                         DegreesToRadians(float(B)),
                         DegreesToRadians(float(C))};
}

// The three parts a case is given, from a whole triangle.
TriangleParts known(int inputCase, const TriangleParts &t)
{
    const std::pair<int, float TriangleParts::*> weights[] = {
        {SideAWeight, &TriangleParts::a},  {SideBWeight, &TriangleParts::b},  {SideCWeight, &TriangleParts::c},
        {AngleAWeight, &TriangleParts::A}, {AngleBWeight, &TriangleParts::B}, {AngleCWeight, &TriangleParts::C}};
    // Search the one combination of three weights that sums to the case.
    TriangleParts given;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            for (int k = j + 1; k < 6; ++k)
                if (weights[i].first + weights[j].first + weights[k].first == inputCase && i < 3) {
                    given.*weights[i].second = t.*weights[i].second;
                    given.*weights[j].second = t.*weights[j].second;
                    given.*weights[k].second = t.*weights[k].second;
                }
    return given;
}

void compareParts(const TriangleParts &actual, const TriangleParts &expected)
{
    // Sides to a ten-thousandth of a foot, angles to a ten-thousandth of a degree: the figures
    // the examples give, far coarser than any wrong formula.
    const auto side = [](float x, float y) { return std::fabs(double(x) - y) <= 1e-4 * std::max(1.0, double(y)); };
    const auto angle = [](float x, float y) {
        return std::fabs(double(RadiansToDegrees(x)) - RadiansToDegrees(y)) <= 1e-4;
    };
    QVERIFY2(side(actual.a, expected.a), qPrintable(QString("a %1, expected %2").arg(actual.a).arg(expected.a)));
    QVERIFY2(side(actual.b, expected.b), qPrintable(QString("b %1, expected %2").arg(actual.b).arg(expected.b)));
    QVERIFY2(side(actual.c, expected.c), qPrintable(QString("c %1, expected %2").arg(actual.c).arg(expected.c)));
    QVERIFY2(
        angle(actual.A, expected.A),
        qPrintable(QString("A %1, expected %2").arg(RadiansToDegrees(actual.A)).arg(RadiansToDegrees(expected.A))));
    QVERIFY2(
        angle(actual.B, expected.B),
        qPrintable(QString("B %1, expected %2").arg(RadiansToDegrees(actual.B)).arg(RadiansToDegrees(expected.B))));
    QVERIFY2(
        angle(actual.C, expected.C),
        qPrintable(QString("C %1, expected %2").arg(RadiansToDegrees(actual.C)).arg(RadiansToDegrees(expected.C))));
}

// The angles facing the sides 3 and 4 in degrees; the sine of the first is 3/5, and together they
// make 90.
const double A345 = 36.86989764584402, B345 = 53.13010235415598;

}   // namespace

class TestObliqueMath : public QObject {
    Q_OBJECT

private slots:
    void solves_data();
    void solves();
    void noTriangle_data();
    void noTriangle();
    void arithmeticFault_data();
    void arithmeticFault();
    void rightAngleIsExact();
    void roomForThird_data();
    void roomForThird();
    void area_data();
    void area();
    void areaOfOpenSides();
};

void TestObliqueMath::solves_data()
{
    QTest::addColumn<int>("inputCase");
    QTest::addColumn<TriangleParts>("given");
    QTest::addColumn<ObliqueOutcome>("outcome");
    QTest::addColumn<TriangleParts>("first");
    QTest::addColumn<TriangleParts>("second");

    const TriangleParts t345 = parts(3, 4, 5, A345, B345, 90);
    const TriangleParts none;
    for (int inputCase : {9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}) {
        // Of the SSA cases only 11 (x = 3 feet shorter than y = 4 feet) swings into a second triangle.
        const bool two = inputCase == 11;
        QTest::addRow("3-4-5 case %d", inputCase)
            << inputCase << known(inputCase, t345) << (two ? ObliqueOutcome::SecondSolution : ObliqueOutcome::Solved)
            << t345 << (two ? parts(3, 4, 1.4, A345, 126.86989764584402, 16.26020470831196) : none);
    }

    QTest::newRow("SSA 6 10 30 two triangles")
        << 11 << parts(6, 10, 0, 30, 0, 0) << ObliqueOutcome::SecondSolution
        << parts(6, 10, 11.976879, 30, 56.442690, 93.557310) << parts(6, 10, 5.343629, 30, 123.557310, 26.442690);
    QTest::newRow("SSA 5 10 30 right angle, no second")
        << 11 << parts(5, 10, 0, 30, 0, 0) << ObliqueOutcome::Solved << parts(5, 10, 8.660254, 30, 90, 60) << none;
    QTest::newRow("SSA 12 10 30 x longer, one") << 11 << parts(12, 10, 0, 30, 0, 0) << ObliqueOutcome::Solved
                                                << parts(12, 10, 19.568966, 30, 24.624318, 125.375682) << none;
    QTest::newRow("SSA obtuse A facing the longer side") << 11 << parts(10, 5, 0, 120, 0, 0) << ObliqueOutcome::Solved
                                                         << parts(10, 5, 6.513878, 120, 25.658906, 34.341094) << none;
    QTest::newRow("SSA case 16 right angle at C")
        << 16 << parts(0, 5, 10, 0, 30, 0) << ObliqueOutcome::Solved << parts(8.660254, 5, 10, 60, 30, 90) << none;
    QTest::newRow("SAS 4 90 3") << 13 << parts(0, 4, 3, 90, 0, 0) << ObliqueOutcome::Solved
                                << parts(5, 4, 3, 90, B345, A345) << none;
    QTest::newRow("SAA 10 30 60") << 17 << parts(10, 0, 0, 30, 60, 0) << ObliqueOutcome::Solved
                                  << parts(10, 17.320508, 20, 30, 60, 90) << none;
    QTest::newRow("SAA b 10 A 30 B 60") << 18 << parts(0, 10, 0, 30, 60, 0) << ObliqueOutcome::Solved
                                        << parts(5.773503, 10, 11.547005, 30, 60, 90) << none;
    // The angle opposite the first side is obtuse: the true angle, not the arcsine's acute one.
    QTest::newRow("SAS obtuse b 10 A 30 c 3") << 13 << parts(0, 10, 3, 30, 0, 0) << ObliqueOutcome::Solved
                                              << parts(7.552382, 10, 3, 30, 138.544147, 11.455853) << none;
    // Within a few degrees of square the angle opposite the first side is what the third angle
    // leaves: its own arcsine would be 0.013 degree out (true A 89.999697 and 89.999851 degrees).
    const double a491007 = 49 + 10.4375 / 12, c130605 = 13 + 6.3125 / 12;   // 49'- 10 7/16, 13'- 6 5/16
    const double a80814 = 8 + 8.875 / 12, c80407 = 8 + 4.4375 / 12;         // 8'- 8 7/8, 8'- 4 7/16
    QTest::newRow("SAS a 4910.07 B 74.263 c 1306.05")
        << 15 << parts(a491007, 0, c130605, 0, 74.263, 0) << ObliqueOutcome::Solved
        << parts(a491007, 48.000512, c130605, 89.999697, 74.263, 15.737303) << none;
    QTest::newRow("SAS a 808.14 B 16.727 c 804.07")
        << 15 << parts(a80814, 0, c80407, 0, 16.727, 0) << ObliqueOutcome::Solved
        << parts(a80814, 2.515356, c80407, 89.999851, 16.727, 73.273149) << none;
    // A sliver of an angle between two all but equal sides: both others near square, the third
    // angle's sine no better a guide than the first's, and the second one just past square.
    QTest::newRow("SAS a 10 B 1 c 10 both near square")
        << 15 << parts(10, 0, 10, 0, 1, 0) << ObliqueOutcome::Solved << parts(10, 0.174531, 10, 89.5, 1, 89.5) << none;
    QTest::newRow("SAS a 10 B 0.2 c 10.0001 C just past square")
        << 15 << parts(10, 0, 10.0001, 0, 0.2, 0) << ObliqueOutcome::Solved
        << parts(10, 0.034907, 10.0001, 89.735638, 0.2, 90.064362) << none;
    // A right angle opposite the first side, where the sine rounds just past 1.
    QTest::newRow("SAS right a 5 C 53.13 b 3") << 20 << parts(5, 3, 0, 0, 0, 53.13) << ObliqueOutcome::Solved
                                               << parts(5, 3, 3.999995, 90.000102, 36.869898, 53.13) << none;
}

void TestObliqueMath::solves()
{
    QFETCH(int, inputCase);
    QFETCH(TriangleParts, given);
    QFETCH(ObliqueOutcome, outcome);
    QFETCH(TriangleParts, first);
    QFETCH(TriangleParts, second);

    // The table holds plain int; the solver is handed its case as a 16-bit number.
    const ObliqueSolution solution = SolveObliqueTriangle(std::int16_t(inputCase), given);
    QCOMPARE(solution.outcome, outcome);
    compareParts(solution.first, first);
    // For a single solution nothing is asked of the second triangle.
    if (outcome == ObliqueOutcome::SecondSolution) compareParts(solution.second, second);
}

void TestObliqueMath::noTriangle_data()
{
    QTest::addColumn<int>("inputCase");
    QTest::addColumn<TriangleParts>("given");

    QTest::newRow("SSS 1 1 3 does not close") << 9 << parts(1, 1, 3, 0, 0, 0);
    // The two short sides add up to the long one exactly. The two rows after this give the same
    // flat shape in other orders, so the refusal cannot depend on which side is longest.
    QTest::newRow("SSS flat 1 2 3") << 9 << parts(1, 2, 3, 0, 0, 0);
    QTest::newRow("SSS flat 3 1 2") << 9 << parts(3, 1, 2, 0, 0, 0);
    QTest::newRow("SSS flat 2 3 1") << 9 << parts(2, 3, 1, 0, 0, 0);
    // The height is 10 * sin 30 = 5, and a side of 4 cannot reach the base.
    QTest::newRow("SSA 4 10 30 too short") << 11 << parts(4, 10, 0, 30, 0, 0);
    QTest::newRow("SSA obtuse angle, shorter side") << 11 << parts(5, 10, 0, 120, 0, 0);
    // Equal sides would need equal angles, and 100 + 100 is already past 180.
    QTest::newRow("SSA obtuse angle, equal sides") << 11 << parts(10, 10, 0, 100, 0, 0);
    QTest::newRow("SSA right angle, equal sides") << 21 << parts(10, 0, 10, 0, 0, 90);
    // Leaves 0 degrees for C, so the limit of 180 is itself refused.
    QTest::newRow("SAA angles add to 180") << 17 << parts(10, 0, 0, 90, 90, 0);
    QTest::newRow("SAA angles past 180") << 27 << parts(0, 10, 0, 0, 100, 90);
    QTest::newRow("ASA angles past 180") << 19 << parts(0, 0, 10, 120, 70, 0);
    QTest::newRow("SSS zero side") << 9 << parts(0, 4, 5, 0, 0, 0);
    // The cosine rule squares the side and would still give a = 5, so the sign has to be caught by
    // itself.
    QTest::newRow("SAS negative side") << 13 << parts(0, -4, 3, 90, 0, 0);
    QTest::newRow("SAS angle 180") << 15 << parts(3, 0, 5, 0, 180, 0);
    QTest::newRow("SAA zero angle") << 23 << parts(10, 0, 0, 0, 0, 60);
    // -30 and 60 would leave 150 for B and a sum of 180, so the sum alone does not reveal the bad
    // angle.
    QTest::newRow("ASA negative angle") << 24 << parts(0, 10, 0, -30, 0, 60);
}

void TestObliqueMath::noTriangle()
{
    QFETCH(int, inputCase);
    QFETCH(TriangleParts, given);
    QCOMPARE(SolveObliqueTriangle(std::int16_t(inputCase), given).outcome, ObliqueOutcome::NoTriangle);
}

void TestObliqueMath::arithmeticFault_data()
{
    QTest::addColumn<int>("inputCase");
    QTest::addColumn<TriangleParts>("given");

    // Each side fits single precision, which ends near 3.4E38, but half their sum would be 4.5E38.
    QTest::newRow("SSS half perimeter past single") << 9 << parts(3e38, 3e38, 3e38, 0, 0, 0);
    // Side b would be 3E38 * sin 80 / sin 10, about 1.7E39.
    QTest::newRow("SAA side past single") << 17 << parts(3e38, 0, 0, 10, 80, 0);
    // The sides form a proper triangle, so the case number alone brings about the outcome.
    QTest::newRow("not a case") << 10 << parts(1, 1, 1, 0, 0, 0);
}

void TestObliqueMath::arithmeticFault()
{
    QFETCH(int, inputCase);
    QFETCH(TriangleParts, given);
    QCOMPARE(SolveObliqueTriangle(std::int16_t(inputCase), given).outcome, ObliqueOutcome::ArithmeticFault);
}

void TestObliqueMath::rightAngleIsExact()
{
    // Within the tolerance the corner is set square, not merely close: 90 degrees on the nose.
    const ObliqueSolution s = SolveObliqueTriangle(11, parts(5, 10, 0, 30, 0, 0));
    // Side a is 10 * sin 30 = 5, the height itself, so the sine of B comes to 1 apart from
    // rounding.
    QCOMPARE(s.first.B, float(Pi / 2));
    QCOMPARE(RadiansToDegrees(s.first.B), 90.0f);
    // The known parts come back as given.
    QCOMPARE(s.first.a, 5.0f);
    QCOMPARE(s.first.b, 10.0f);
    QCOMPARE(s.first.A, DegreesToRadians(30));
}

void TestObliqueMath::roomForThird_data()
{
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    QTest::addColumn<bool>("room");

    // Sums of 180 as typed, though the singles of the typed figures fall short of it or pass it.
    QTest::newRow("138 + 42") << 138.0f << 42.0f << false;
    QTest::newRow(".1 + 179.9") << 0.1f << 179.9f << false;
    QTest::newRow("90.00001 + 89.99999") << 90.00001f << 89.99999f << false;
    QTest::newRow("179.9999 + .0001") << 179.9999f << 0.0001f << false;
    QTest::newRow("100 + 90") << 100.0f << 90.0f << false;
    // Just under a half turn there is a third angle, however thin.
    QTest::newRow("138 + 41.999") << 138.0f << 41.999f << true;
    QTest::newRow("138 + 41.99999") << 138.0f << 41.99999f << true;
    QTest::newRow("179.9999 + .00009") << 179.9999f << 0.00009f << true;
    QTest::newRow("30 + 60") << 30.0f << 60.0f << true;
}

void TestObliqueMath::roomForThird()
{
    QFETCH(float, first);
    QFETCH(float, second);
    QFETCH(bool, room);
    QCOMPARE(AnglesLeaveRoomForThird(first, second), room);
    QCOMPARE(AnglesLeaveRoomForThird(second, first), room);
}

void TestObliqueMath::area_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");
    QTest::addColumn<float>("area");

    QTest::newRow("3-4-5") << 3.0f << 4.0f << 5.0f << 6.0f;
    // Half of 6 * 10 * sin 93.5573 is 29.942; the area is rounded to two decimals.
    QTest::newRow("6 10 11.9769") << 6.0f << 10.0f << 11.97688f << 29.94f;
    QTest::newRow("6 10 5.3436") << 6.0f << 10.0f << 5.343629f << 13.36f;
    // Half the perimeter is 3, equal to the longest side, so the product under the root is 0 and
    // the area is 0, not a fault.
    QTest::newRow("flat 1 2 3") << 1.0f << 2.0f << 3.0f << 0.0f;
}

void TestObliqueMath::area()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);
    QFETCH(float, area);
    QCOMPARE(ObliqueTriangleArea(a, b, c), area);
}

void TestObliqueMath::areaOfOpenSides() { QVERIFY_THROWS_EXCEPTION(NegativeSquareRoot, ObliqueTriangleArea(1, 1, 3)); }

QTEST_MAIN(TestObliqueMath)
#include "tst_oblique_math.moc"
