/*
 * Checks the circle and segment formulas against tables of expected text and expected refusals. A
 * segment row names which two measures are known, solve passes its two numbers to the matching
 * formula, and the five results are compared with the row as text. Input outside a formula's range
 * must end in a CalcFault, whose prompt and title are compared instead. The offset functions,
 * which link a distance from the rise line to a height over the chord, get the radius and rise of
 * a solved segment or plain numbers. The slots share no fields, so none depends on another having
 * run.
 */
#include <QtTest>

#include <functional>

#include "core/faults.h"
#include "core/module1.h"
#include "core/number_text.h"
#include "geometry/circular_math.h"

// The segment formulas alone: every measure as the number text the report shows (seven
// significant digits), the angle in decimal degrees.

namespace {

// The two measures a row supplies. The order within a name is the order of the numbers: for
// ChordRise, a is the chord and b the rise, so swapping the numbers of a row asks for a different
// segment.
enum class Given { AngleRadius, AngleChord, RadiusChord, AngleArc, RadiusArc, ChordRise };

// Picks the formula for the pair. The formulas take radians, so the three pairs that begin with an
// angle convert a here and the rows can state degrees. A fault is not caught here, because refused
// has to see it.
Segment solve(Given given, float a, float b)
{
    switch (given) {
    case Given::AngleRadius: return SegmentFromAngleRadius(DegreesToRadians(a), b);
    case Given::AngleChord: return SegmentFromAngleChord(DegreesToRadians(a), b);
    case Given::RadiusChord: return SegmentFromRadiusChord(a, b);
    case Given::AngleArc: return SegmentFromAngleArc(DegreesToRadians(a), b);
    case Given::RadiusArc: return SegmentFromRadiusArc(a, b);
    case Given::ChordRise: return SegmentFromChordRise(a, b);
    }
    // The six enumerators all return inside the switch. One added to Given without a case would
    // end up here, and its rows would be compared with a default Segment.
    return {};
}

// Results are compared as text, so agreement to the digits shown is enough and no tolerance is
// needed. The expected strings must follow the format exactly: a space where a minus would stand,
// and no 0 before the point, as in " .008727629" and "-7.071068".
QString text(float value) { return QString::fromStdString(NumberText(value)); }

// A packed entry as the window reads it (499'- 11 15/16 and the like).
float feet(float packed)
{
    // A Module1 for each call, so no row parses with an object an earlier row has used. The last
    // two digits before the point are inches and the two after it sixteenths: 1006.08 is 10 feet 6
    // 8/16 inches, or 10.541667 feet.
    Module1 m;
    m.NoReportLine = 1;
    return m.ParseFeetInches(packed, "");
}

}   // namespace

// Makes the enum known to Qt's meta-type system, through which addColumn and QFETCH carry it. The
// macro has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Given)

class TestCircularMath : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs slots by name: it calls the one ending in _data first, then runs its partner
    // once for each row. A slot without such a partner runs once. Renaming one of a pair alone
    // breaks the link.
    void segment_data();
    void segment();
    void refused_data();
    void refused();
    void fullCircle_data();
    void fullCircle();
    void fullCircleRefused();
    void offsets();
    void offsetRefused_data();
    void offsetRefused();
};

void TestCircularMath::segment_data()
{
    // Columns come before the first row, and a row streams one value per column in this order. The
    // type streamed must be the column's type, so the numbers need their f suffix: a plain 90.0 is
    // a double and does not fit.
    QTest::addColumn<Given>("given");
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<QString>("arc");
    QTest::addColumn<QString>("rise");

    QTest::newRow("angle 90, radius 10") << Given::AngleRadius << 90.f << 10.f << " 90"
                                         << " 10"
                                         << " 14.14214"
                                         << " 15.70796"
                                         << " 2.928932";
    // Half the angle is 135 degrees, whose cosine is negative, so the rise passes the radius: 10 x
    // (1 + 0.7071068) = 17.07107. The chord equals that of 90 degrees because sin 135 = sin 45.
    QTest::newRow("angle 270, radius 10: rise above the centre") << Given::AngleRadius << 270.f << 10.f << " 270"
                                                                 << " 10"
                                                                 << " 14.14214"
                                                                 << " 47.12389"
                                                                 << " 17.07107";
    // So near a whole turn the chord hangs on the last bits of the angle. Exact arithmetic gives
    // .00872665, while 359.9 and its radians held in single precision give the .008727629 expected
    // here. A change of precision or of the order of operations can show up in this row.
    QTest::newRow("angle 359.9, radius 5: almost the whole circle") << Given::AngleRadius << 359.9f << 5.f << " 359.9"
                                                                    << " 5"
                                                                    << " .008727629"
                                                                    << " 31.4072"
                                                                    << " 9.999998";
    // The first row worked backwards. The chord is already rounded to seven digits, which is why
    // the arc and the rise end one digit higher than there.
    QTest::newRow("angle 90, chord 14.14214") << Given::AngleChord << 90.f << 14.14214f << " 90"
                                              << " 10"
                                              << " 14.14214"
                                              << " 15.70797"
                                              << " 2.928933";
    // All but a whole turn: a huge circle, yet a circle.
    QTest::newRow("angle 359.9, chord 10") << Given::AngleChord << 359.9f << 10.f << " 359.9"
                                           << " 5728.933"
                                           << " 10"
                                           << " 35985.95"
                                           << " 11457.86";
    // 14.140625 is exact in binary but has eight digits, so the text drops the final 5 and ends in
    // 2. The chord lies just under the 14.14214 of a right angle, hence the 89.98776 degrees.
    QTest::newRow("radius 10, chord 14.140625") << Given::RadiusChord << 10.f << 14.140625f << " 89.98776"
                                                << " 10"
                                                << " 14.14062"
                                                << " 15.70583"
                                                << " 2.928177";
    // The radius is arc over angle: 15.70833 / 1.570796 = 10.00023. The next row takes the same
    // arc with the radius fixed at 10, so the surplus goes into the angle: 1.570833 radians, or
    // 90.0021 degrees.
    QTest::newRow("angle 90, arc 15.70833") << Given::AngleArc << 90.f << 15.70833f << " 90"
                                            << " 10.00023"
                                            << " 14.14247"
                                            << " 15.70833"
                                            << " 2.929001";
    QTest::newRow("radius 10, arc 15.70833") << Given::RadiusArc << 10.f << 15.70833f << " 90.0021"
                                             << " 10"
                                             << " 14.1424"
                                             << " 15.70833"
                                             << " 2.929062";
    // The chord is a diameter: the half circle, with the rise of a radius.
    QTest::newRow("radius 5, chord 10: the half circle") << Given::RadiusChord << 5.f << 10.f << " 180"
                                                         << " 5"
                                                         << " 10"
                                                         << " 15.70796"
                                                         << " 5";
    // With the radius given, an angle of 0 is a valid segment without extent. The same angle with
    // a chord or an arc is refused, as the table of refusals shows.
    QTest::newRow("angle 0, radius 10: nothing cut off") << Given::AngleRadius << 0.f << 10.f << " 0"
                                                         << " 10"
                                                         << " 0"
                                                         << " 0"
                                                         << " 0";
    // The radius follows from half the chord and the rise: (5 x 5 + 2 x 2) / (2 x 2) = 7.25. The
    // half angle then has the sine 5 / 7.25, which gives 87.20564 degrees in all.
    QTest::newRow("chord 10, rise 2: smaller than a half circle") << Given::ChordRise << 10.f << 2.f << " 87.20564"
                                                                  << " 7.25"
                                                                  << " 10"
                                                                  << " 11.03468"
                                                                  << " 2";
    QTest::newRow("chord 10, rise 5: the half circle") << Given::ChordRise << 10.f << 5.f << " 180"
                                                       << " 5"
                                                       << " 10"
                                                       << " 15.70796"
                                                       << " 5";
    // Here the radius is (25 + 64) / 16 = 5.5625, less than the rise of 8, so the arc is the
    // larger one. The sine 5 / 5.5625 alone would give 128.0215 degrees; the answer is 360 less
    // that.
    QTest::newRow("chord 10, rise 8: larger than a half circle") << Given::ChordRise << 10.f << 8.f << " 231.9785"
                                                                 << " 5.5625"
                                                                 << " 10"
                                                                 << " 22.52138"
                                                                 << " 8";
    // A sixteenth of an inch is 1/192 foot, so the rise is 5.005208. The radius barely moves from
    // 5, yet the angle has to come out above 180 and not mirrored below it.
    QTest::newRow("chord 10, rise 5'- 0 1/16: just past the half circle")
        << Given::ChordRise << 10.f << feet(500.01f) << " 180.1226"
        << " 5.000003"
        << " 10"
        << " 15.71867"
        << " 5.005208";
    // The true radius exceeds 500 by less than single precision can hold, so the sine of the half
    // angle is 500 / 500 = 1 and the angle exactly 180. The rise still shows the value given, not
    // the radius.
    QTest::newRow("chord 1000, rise 499'- 11 15/16: radius rounds to half the chord")
        << Given::ChordRise << 1000.f << feet(49911.15f) << " 180"
        << " 500"
        << " 1000"
        << " 1570.796"
        << " 499.9948";
}

void TestCircularMath::segment()
{
    QFETCH(Given, given);
    QFETCH(float, a);
    QFETCH(float, b);
    const Segment s = solve(given, a, b);
    // QTEST looks up the expected value by column name in the current row. The angle comes back in
    // radians and is converted to match the degrees column.
    QTEST(text(RadiansToDegrees(s.angle)), "degrees");
    QTEST(text(s.radius), "radius");
    QTEST(text(s.chord), "chord");
    QTEST(text(s.arc), "arc");
    QTEST(text(s.rise), "rise");
}

void TestCircularMath::refused_data()
{
    QTest::addColumn<Given>("given");
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    // Chord and arc both need a division by the angle or its sine to reach the radius, so 0 has no
    // answer here.
    QTest::newRow("angle 0, chord 10") << Given::AngleChord << 0.f << 10.f << "Angle cannot be 0."
                                       << " ANGLE = 0 !";
    QTest::newRow("angle 0, arc 10") << Given::AngleArc << 0.f << 10.f << "Angle cannot be 0."
                                     << " ANGLE = 0 !";
    // A whole turn with a chord is refused: its radius would divide by the sine of half a turn,
    // which only the rounding of pi keeps from being 0.
    QTest::newRow("angle 360, chord 10") << Given::AngleChord << 360.f << 10.f << "Angle cannot be 360 with a Chord."
                                         << " ANGLE = 360 !";
    QTest::newRow("angle 360, arc 10") << Given::AngleArc << 360.f << 10.f << "Angle cannot be 360 with an Arc."
                                       << " ANGLE = 360 !";
    // Two whole turns backwards: the sign decides the message, not the fact that the angle is a
    // multiple of 360.
    QTest::newRow("angle -720, chord 10") << Given::AngleChord << -720.f << 10.f << "Angle cannot be < 0."
                                          << " ANGLE < 0 !";
    QTest::newRow("angle -90, radius 10") << Given::AngleRadius << -90.f << 10.f << "Angle cannot be < 0."
                                          << " ANGLE < 0 !";
    QTest::newRow("angle 360.1, radius 10") << Given::AngleRadius << 360.1f << 10.f << "Angle cannot be > 360."
                                            << " ANGLE > 360 !";
    QTest::newRow("angle 720, arc 10") << Given::AngleArc << 720.f << 10.f << "Angle cannot be > 360."
                                       << " ANGLE > 360 !";
    // A chord can be no longer than the diameter, and 10 exceeds 2 x 4. Equality is allowed:
    // radius 5 with chord 10 is the half circle in the other table.
    QTest::newRow("radius 4, chord 10") << Given::RadiusChord << 4.f << 10.f << "Radius cannot be < Chord/2."
                                        << " RADIUS < CHORD/2 !";
    // 0 is not less than 0 / 2, so the test against half the chord lets this pair through and the
    // radius needs a refusal of its own.
    QTest::newRow("radius 0, chord 0") << Given::RadiusChord << 0.f << 0.f << "Radius cannot be 0."
                                       << " RADIUS = 0 !";
    // 2 pi x 10 = 62.831853 feet round.
    QTest::newRow("radius 10, arc 62.83186: past once round")
        << Given::RadiusArc << 10.f << 62.83186f << "Arc cannot be >= Circumference."
        << " ARC >= CIRCUMFERENCE !";
    QTest::newRow("radius 10, arc 80") << Given::RadiusArc << 10.f << 80.f << "Arc cannot be >= Circumference."
                                       << " ARC >= CIRCUMFERENCE !";
    QTest::newRow("angle 90, radius -10") << Given::AngleRadius << 90.f << -10.f << "Radius cannot be < 0."
                                          << " RADIUS < 0 !";
    QTest::newRow("radius -10, chord 10") << Given::RadiusChord << -10.f << 10.f << "Radius cannot be < 0."
                                          << " RADIUS < 0 !";
    QTest::newRow("radius -10, arc 5") << Given::RadiusArc << -10.f << 5.f << "Radius cannot be < 0."
                                       << " RADIUS < 0 !";
    QTest::newRow("angle 90, chord -10") << Given::AngleChord << 90.f << -10.f << "Chord cannot be < 0."
                                         << " CHORD < 0 !";
    QTest::newRow("radius 10, chord -10") << Given::RadiusChord << 10.f << -10.f << "Chord cannot be < 0."
                                          << " CHORD < 0 !";
    QTest::newRow("chord -10, rise 2") << Given::ChordRise << -10.f << 2.f << "Chord cannot be < 0."
                                       << " CHORD < 0 !";
    QTest::newRow("angle 90, arc -10") << Given::AngleArc << 90.f << -10.f << "Arc cannot be < 0."
                                       << " ARC < 0 !";
    QTest::newRow("radius 10, arc -5") << Given::RadiusArc << 10.f << -5.f << "Arc cannot be < 0."
                                       << " ARC < 0 !";
    QTest::newRow("chord 10, rise -2") << Given::ChordRise << 10.f << -2.f << "Rise cannot be < 0."
                                       << " RISE < 0 !";
    QTest::newRow("radius 0, arc 10") << Given::RadiusArc << 0.f << 10.f << "Radius cannot be 0."
                                      << " RADIUS = 0 !";
    QTest::newRow("chord 10, rise 0") << Given::ChordRise << 10.f << 0.f << "Rise cannot be 0."
                                      << " RISE = 0 !";
    // The limit named in the message is 2^31 feet. For the first row the radius is about 32767 x
    // 32767 / (8 / 192), or 2.58E10 feet, although both inputs are ordinary lengths.
    const QString radiusTooLarge =
        QStringLiteral("Result Too Large for RADIUS ! A dimension must stay below 2147483648 feet.");
    const QString tooLargeTitle = QStringLiteral(" RESULT TOO LARGE");
    QTest::newRow("chord 32767, rise 1/16 inch: radius past 2^31 feet")
        << Given::ChordRise << 32767.f << 1.f / 192 << radiusTooLarge << tooLargeTitle;
    // For so small an angle the radius is close to chord over radians: 32767 / 1.745E-8, about
    // 1.88E12 feet.
    QTest::newRow("angle 1E-6, chord 32767: radius past 2^31 feet")
        << Given::AngleChord << 1e-6f << 32767.f << radiusTooLarge << tooLargeTitle;
    QTest::newRow("angle 1E-30, arc 10: radius past single precision")
        << Given::AngleArc << 1e-30f << 10.f << radiusTooLarge << tooLargeTitle;
}

void TestCircularMath::refused()
{
    QFETCH(Given, given);
    QFETCH(float, a);
    QFETCH(float, b);
    try {
        solve(given, a, b);
        // Reached when solve returns normally. QFAIL records the failure and leaves the method, so
        // a missing refusal cannot pass. An exception of another type is not taken for a refusal
        // either, since the handler accepts CalcFault alone.
        QFAIL("no refusal");
    } catch (const CalcFault &fault) {
        QTEST(QString::fromStdString(fault.prompt()), "prompt");
        QTEST(QString::fromStdString(fault.title()), "title");
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

void TestCircularMath::fullCircle_data()
{
    QTest::addColumn<float>("radius");
    QTest::addColumn<QString>("circumference");
    QTest::addColumn<QString>("area");
    QTest::newRow("radius 5") << 5.f << " 31.41593"
                              << " 78.54";
    QTest::newRow("radius 1") << 1.f << " 6.283185"
                              << " 3.14";
    // The area is expected with two decimals while the circumference keeps seven digits: pi x
    // 10.541667 squared is about 349.1149 and shows as 349.11.
    QTest::newRow("radius 10'- 6 1/2") << feet(1006.08f) << " 66.23524"
                                       << " 349.11";
    // A full circle of radius 0 is accepted with zero results, unlike a segment given by radius
    // and chord or by radius and arc.
    QTest::newRow("radius 0") << 0.f << " 0"
                              << " 0";
}

void TestCircularMath::fullCircleRefused()
{
    try {
        FullCircle(-5);
        QFAIL("no refusal");
    } catch (const CalcFault &fault) {
        QCOMPARE(QString::fromStdString(fault.prompt()), QStringLiteral("Radius cannot be < 0."));
        QCOMPARE(QString::fromStdString(fault.title()), QStringLiteral(" RADIUS < 0 !"));
    }
}

void TestCircularMath::fullCircle()
{
    QFETCH(float, radius);
    const Circle c = FullCircle(radius);
    QTEST(text(c.circumference), "circumference");
    QTEST(text(c.area), "area");
}

void TestCircularMath::offsets()
{
    // The segment of angle 90 and radius 10: 3 feet out from the rise line the arc stands
    // 2.468324 feet above the chord, and that height leads back to the same 3 feet.
    const Segment s = SegmentFromAngleRadius(DegreesToRadians(90), 10);
    // The centre lies radius - rise = 7.071068 below the chord, so the height is the root of 100 -
    // 9, 9.539392, less 7.071068. That makes 2.468324.
    const float y = ArcHeightAt(3, s.radius, s.rise);
    QCOMPARE(text(y), QStringLiteral(" 2.468324"));
    QCOMPARE(text(ArcDistanceAt(y, s.radius, s.rise)), QStringLiteral(" 3"));
    // On the rise line itself the height is the whole rise, and at chord level the distance is
    // half the chord, 14.14214 / 2.
    QCOMPARE(text(ArcHeightAt(0, s.radius, s.rise)), QStringLiteral(" 2.928932"));
    QCOMPARE(text(ArcDistanceAt(0, s.radius, s.rise)), QStringLiteral(" 7.071068"));
    // Exactly at the radius the circle is met at the centre's height.
    QCOMPARE(text(ArcHeightAt(10, s.radius, s.rise)), QStringLiteral("-7.071068"));
    // A diameter below the top is the lowest point of the circle, where the distance shrinks to 0.
    // This is the last height accepted; anything lower is refused.
    QCOMPARE(text(ArcDistanceAt(s.rise - 20, s.radius, s.rise)), QStringLiteral(" 0"));
}

void TestCircularMath::offsetRefused_data()
{
    QTest::addColumn<bool>("givenX");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("radius");
    QTest::addColumn<float>("rise");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("X 10.5 beyond radius 10") << true << 10.5f << 10.f << 2.928932f << "X cannot be > Radius."
                                             << " X > RADIUS !";
    // The limit applies to the size of X, so the left side is refused with the same message as the
    // right.
    QTest::newRow("X -10.5 beyond radius 10") << true << -10.5f << 10.f << 2.928932f << "X cannot be > Radius."
                                              << " X > RADIUS !";
    // Radius and rise of 0 leave X = 0 as the one distance within the limit.
    QTest::newRow("X -1 before any segment") << true << -1.f << 0.f << 0.f << "X cannot be > Radius."
                                             << " X > RADIUS !";
    // The lowest height allowed is 2.928932 - 20 = -17.071068, and -18 lies below it.
    QTest::newRow("Y -18 more than a diameter below rise 2.93")
        << false << -18.f << 10.f << 2.928932f << "Y cannot be < Rise - Diameter."
        << " Y < RISE - DIAMETER !";
    QTest::newRow("Y -1 before any segment") << false << -1.f << 0.f << 0.f << "Y cannot be < Rise - Diameter."
                                             << " Y < RISE - DIAMETER !";
}

void TestCircularMath::offsetRefused()
{
    QFETCH(bool, givenX);
    QFETCH(float, value);
    QFETCH(float, radius);
    QFETCH(float, rise);
    try {
        // The flag decides which of the two functions gets the value, and the other is not called.
        // The result is dropped because the call is expected to throw.
        givenX ? ArcHeightAt(value, radius, rise) : ArcDistanceAt(value, radius, rise);
        QFAIL("no refusal");
    } catch (const CalcFault &fault) {
        QTEST(QString::fromStdString(fault.prompt()), "prompt");
        QTEST(QString::fromStdString(fault.title()), "title");
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

// Runs the slots without creating an application object, which suffices for plain arithmetic and
// text.
QTEST_APPLESS_MAIN(TestCircularMath)
#include "tst_circular_math.moc"
