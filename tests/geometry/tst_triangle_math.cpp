// The right triangle solver alone: the six pairs, the refusals, the area.
#include <QtTest>

#include <cmath>

#include "core/faults.h"
#include "core/module1.h"
#include "geometry/triangle_math.h"

// Lets QVariant carry a RightTriangle, which addColumn and QFETCH need below. The macro has to
// stay at global scope, ahead of the first test that uses the type.
Q_DECLARE_METATYPE(RightTriangle)

namespace {
// Lengths in feet, the angle in degrees as typed.
RightTriangle right(double rise, double base, double slope, double degrees)
{
    // The angle is converted here, so the tables read in degrees while the solver works in
    // radians. A side or angle that is not part of the given pair is passed as 0.
    return RightTriangle{float(rise), float(base), float(slope), DegreesToRadians(float(degrees))};
}
// Angle opposite the rise in the 3-4-5 triangle: atan(3/4), or equally asin(3/5).
const double A345 = 36.86989764584402;
}   // namespace

class TestTriangleMath : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: solves_data fills the table, then solves runs once for each
    // row. Renaming one without the other breaks the link.
    void solves_data();
    void solves();
    void refuses_data();
    void refuses();
    void area_data();
    void area();
};

void TestTriangleMath::solves_data()
{
    QTest::addColumn<int>("inputCase");
    QTest::addColumn<RightTriangle>("given");
    QTest::addColumn<RightTriangle>("expected");

    const RightTriangle t345 = right(3, 4, 5, A345);
    QTest::newRow("5 rise and base") << 5 << right(3, 4, 0, 0) << t345;
    QTest::newRow("6 rise and slope") << 6 << right(3, 0, 5, 0) << t345;
    QTest::newRow("7 base and slope") << 7 << right(0, 4, 5, 0) << t345;
    QTest::newRow("8 rise and angle") << 8 << right(3, 0, 0, A345) << t345;
    QTest::newRow("9 base and angle") << 9 << right(0, 4, 0, A345) << t345;
    QTest::newRow("10 slope and angle") << 10 << right(0, 0, 5, A345) << t345;
    QTest::newRow("8 rise 5 angle 30") << 8 << right(5, 0, 0, 30) << right(5, 8.660254, 10, 30);
    // Negative legs give the mirrored triangle, and a negative angle with it.
    QTest::newRow("5 negative rise") << 5 << right(-3, 4, 0, 0) << right(-3, 4, 5, -A345);
    // The longest base and slope that still show: 2147483520 feet, the single just under the limit.
    QTest::newRow("8 longest lengths shown")
        << 8 << RightTriangle{32767, 0, 0, 1.5258324310707394e-05f}
        << RightTriangle{32767, 2147483520.0f, 2147483520.0f, 1.5258324310707394e-05f};
}

void TestTriangleMath::solves()
{
    QFETCH(int, inputCase);
    QFETCH(RightTriangle, given);
    QFETCH(RightTriangle, expected);
    const RightTriangle t = SolveRightTriangle(std::int16_t(inputCase), given);
    // Neighbouring floats near 10 lie about 1e-6 apart, so 1e-5 leaves room for a few rounding
    // steps. The angle gets 1e-4 because it is compared in degrees after a trip through radians.
    QVERIFY2(std::fabs(t.rise - expected.rise) < 1e-5, qPrintable(QString::number(t.rise)));
    QVERIFY2(std::fabs(t.base - expected.base) < 1e-5, qPrintable(QString::number(t.base)));
    QVERIFY2(std::fabs(t.slope - expected.slope) < 1e-5, qPrintable(QString::number(t.slope)));
    QVERIFY2(std::fabs(RadiansToDegrees(t.angle) - RadiansToDegrees(expected.angle)) < 1e-4,
             qPrintable(QString::number(RadiansToDegrees(t.angle))));
}

// No triangle, or a solved length too long to show: the message the window gives, critical icon.
void TestTriangleMath::refuses_data()
{
    QTest::addColumn<int>("inputCase");
    QTest::addColumn<RightTriangle>("given");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    const QString invalid = "Invalid Entry";
    const QString rise0 = "Invalid Input for RISE !\r\nRISE can not be 0.";
    const QString base0 = "Invalid Input for BASE !\r\nBASE can not be 0.";
    const QString slope0 = "Invalid Input for SLOPE !\r\nSLOPE can not be 0.";
    const QString overRise = "Invalid Input for SLOPE !\r\nSLOPE must be longer than RISE.";
    const QString overBase = "Invalid Input for SLOPE !\r\nSLOPE must be longer than BASE.";
    const QString angle = "Invalid Input for ANGLE !\r\nANGLE can not be 0, nor 90 degrees or more.";
    QTest::newRow("5 base 0") << 5 << right(3, 0, 0, 0) << base0 << invalid;
    QTest::newRow("5 rise 0") << 5 << right(0, 4, 0, 0) << rise0 << invalid;
    QTest::newRow("6 slope equal to rise") << 6 << right(3, 0, 3, 0) << overRise << invalid;
    QTest::newRow("6 slope shorter than rise") << 6 << right(5, 0, 3, 0) << overRise << invalid;
    QTest::newRow("6 rise 0") << 6 << right(0, 0, 3, 0) << rise0 << invalid;
    QTest::newRow("7 slope shorter than base") << 7 << right(0, 5, 4, 0) << overBase << invalid;
    QTest::newRow("7 base 0") << 7 << right(0, 0, 4, 0) << base0 << invalid;
    QTest::newRow("8 angle 0") << 8 << right(5, 0, 0, 0) << angle << invalid;
    QTest::newRow("9 angle 90") << 9 << right(0, 5, 0, 90) << angle << invalid;
    QTest::newRow("10 angle 120") << 10 << right(0, 0, 5, 120) << angle << invalid;
    QTest::newRow("10 angle -95") << 10 << right(0, 0, 5, -95) << angle << invalid;
    QTest::newRow("10 slope 0") << 10 << right(0, 0, 0, 30) << slope0 << invalid;

    const QString tooLarge = " RESULT TOO LARGE";
    const QString limit = " A dimension must stay below 2147483648 feet.";
    // Base and slope are both too long: the base, shown first, is named.
    QTest::newRow("8 rise 5 at an angle all but 0")
        << 8 << right(5, 0, 0, 1e-30) << "Result Too Large for BASE !" + limit << tooLarge;
    // One angle step steeper than the longest shown: the base, 2147483647.83 feet, rounds up to
    // the limit.
    QTest::newRow("8 a base that rounds up to the limit") << 8 << RightTriangle{32767, 0, 0, 1.5258323401212692e-05f}
                                                          << "Result Too Large for BASE !" + limit << tooLarge;
    // The last angle short of square, 1.5707962 radians: the rise is about 1.3E+11 feet.
    QTest::newRow("9 base 10000 all but square")
        << 9 << RightTriangle{0, 10000, 0, 1.5707962f} << "Result Too Large for RISE !" + limit << tooLarge;
    // Beyond single precision too: still a length too long, not a calculation error.
    QTest::newRow("8 rise 500 at 1E-40 degrees")
        << 8 << right(500, 0, 0, 1e-40) << "Result Too Large for BASE !" + limit << tooLarge;
}

void TestTriangleMath::refuses()
{
    QFETCH(int, inputCase);
    QFETCH(RightTriangle, given);
    try {
        SolveRightTriangle(std::int16_t(inputCase), given);
        QFAIL("solved");
    } catch (const CalcFault &fault) {
        QTEST(QString::fromStdString(fault.prompt()), "prompt");
        QTEST(QString::fromStdString(fault.title()), "title");
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

void TestTriangleMath::area_data()
{
    QTest::addColumn<float>("rise");
    QTest::addColumn<float>("base");
    QTest::addColumn<float>("area");
    QTest::newRow("3 by 4") << 3.0f << 4.0f << 6.0f;
    // 5 × 8.660254 / 2 is 21.650635. QCOMPARE allows a float about one part in 100000, roughly
    // 0.0002 here, so an area left unrounded would not pass as 21.65.
    QTest::newRow("5 by 8.660254") << 5.0f << 8.660254f << 21.65f;
    // 1 × 0.25 / 2 is exactly 0.125 in binary, a true tie: rounding to even gives 0.12 where
    // rounding up would give 0.13.
    QTest::newRow("half a cent to even") << 1.0f << 0.25f << 0.12f;
    QTest::newRow("negative rise") << -3.0f << 4.0f << -6.0f;
}

void TestTriangleMath::area()
{
    QFETCH(float, rise);
    QFETCH(float, base);
    QFETCH(float, area);
    QCOMPARE(RightTriangleArea(rise, base), area);
}

QTEST_MAIN(TestTriangleMath)
#include "tst_triangle_math.moc"
