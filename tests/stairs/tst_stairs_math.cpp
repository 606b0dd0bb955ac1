// The stair's arithmetic alone: the layout of a stair from height, treads and tread width, the
// stringer end details, the grating holes and the handrail stub, checked as the texts the boxes
// show, and the inputs for which the formulas are undefined.
#include <QtTest>

#include "core/faults.h"
#include "core/module1.h"
#include "stairs/stairs_math.h"

namespace {

// Module1 hands its texts out as std::string. As QString they compare directly with the QString
// data columns, and a failed QCOMPARE prints both sides.
QString q(const std::string &text) { return QString::fromStdString(text); }

// Formats a length in feet through a Module1 of its own, so the call can't overwrite the text or
// rounded value of a Module1 the caller is still reading. A positive length starts with a blank,
// as in " 7 1/16"", and a negative one with a minus, as in "- 1 7/16"", so the leading character
// is part of the expected texts.
QString feetInches(float feet)
{
    Module1 m;
    m.NoReportLine = 1;
    m.FormatFeetInches(feet, std::string());
    return q(m.FeetInchesText);
}

float parse(float packed)
{
    Module1 m;
    m.NoReportLine = 1;
    return m.ParseFeetInches(packed, std::string());
}

// The stair of the worked example: 10 feet, 16 treads of 10 inches.
constexpr float ExampleAngle = 0.6146476f;
// Feet along the slope, where the angle above is in radians: 13.3333 / cos(0.6146476) = 16.32034.
// Both serve as inputs to the detail, grating and handrail tests, and layout() checks them against
// a freshly computed stair.
constexpr float ExampleNosing = 16.32034f;

// Lays the stair out as the window does and returns what the boxes would show.
struct Layout {
    QString firstRiser, risers, treads, bevel, spaces, totalRun;
    // Kept unrounded, in radians and feet, whereas the texts above show values rounded to
    // sixteenths.
    float angle = 0, nosing = 0;
};

// Runs the chain of formulas in the order they depend on each other: first riser, remaining
// height, run, angle, nosing length. One Module1 carries the space count and the last rounded
// value from step to step, so the calls can't be reordered freely.
Layout layOut(float packedHeight, std::int16_t treadCount, float packedWidth)
{
    Module1 m;
    Layout l;
    const float H = parse(packedHeight);
    const float W = parse(packedWidth);
    // Must be set before the DivideIntoSpaces calls below, which take no count of their own and
    // print this one, as in " 16-RISERS".
    m.SpaceCount = treadCount;
    m.FormatFeetInches(FirstRiser(H, treadCount), "FIRST RISER");
    l.firstRiser = q(m.FeetInchesText);
    // Subtracts the first riser as rounded for display, not the raw quotient, so the printed
    // pieces add up to the height: 7 1/16" + 9'- 4 15/16 = 10'- 0. RoundedFeet belongs to the
    // latest formatting call, so it has to be read here, before the next one.
    const float rest = static_cast<float>(static_cast<double>(H) - m.RoundedFeet);
    const float run = StairTotalRun(treadCount, W);
    l.angle = StringerAngleOf(rest, run);
    l.totalRun = feetInches(run);
    m.DivideIntoSpaces(rest, "RISERS");
    l.risers = q(m.DimensionLine);
    m.DivideIntoSpaces(run, "TREADS");
    l.treads = q(m.DimensionLine);
    m.FormatAngleBevel(l.angle, "BEVEL");
    l.bevel = q(m.AngleLine);
    // The nosing line is the hypotenuse over the run, so it needs the angle found above: 12.5 ft
    // at 36.8699 degrees gives 15.625 ft, shown as 15'- 7 1/2.
    l.nosing = NosingLengthOf(run, l.angle);
    m.DivideIntoSpaces(l.nosing, "SPACES");
    l.spaces = q(m.DimensionLine);
    return l;
}

}  // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row built there. Slots without such a partner run once.
class TestStairsMath : public QObject {
    Q_OBJECT

private slots:
    void recommendedTreads_data();
    void recommendedTreads();
    void treadCountLimits_data();
    void treadCountLimits();
    void layout_data();
    void layout();
    void undefinedLayout();
    void endDetails_data();
    void endDetails();
    void gratingHoles_data();
    void gratingHoles();
    void handrailStub();
};

// The count is the number of risers rounded to the nearest whole, less one: 10 ft is 120 / 7 =
// 17.14, so 17 risers and 16 treads. The f on the heights matters, because a double would not
// match the float column.
void TestStairsMath::recommendedTreads_data()
{
    QTest::addColumn<float>("height");
    QTest::addColumn<int>("treads");
    QTest::newRow("10 ft: 17 risers of 7 in, 16 treads") << 10.0f << 16;
    QTest::newRow("12 ft 4 1/2 in: 20 treads") << 12.375f << 20;
    QTest::newRow("9 ft 3 in: 15.86 risers round to 16") << 9.25f << 15;
    QTest::newRow("0 ft: no riser, -1") << 0.0f << -1;
    QTest::newRow("negative height counts down") << -10.0f << -18;
    // The 7 in rise is nominal. Exactly 7/12 ft would give 32765.14 risers here and so 32764
    // treads. The expected 32766 needs a divisor slightly smaller, near 0.5833 ft, which gives
    // 32767 risers.
    QTest::newRow("19113 ft: the last count that fits") << 19113.0f << 32766;
}

void TestStairsMath::recommendedTreads()
{
    QFETCH(float, height);
    QFETCH(int, treads);
    QCOMPARE(int(RecommendedTreadCount(height)), treads);
}

// A stair has one riser more than treads and both counts must fit 16 bits, which puts the top
// limit at 32766 and not 32767. Inside the range just two counts fail: 0 makes the run 0, and -1
// makes the riser count 0.
void TestStairsMath::treadCountLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("1") << "1" << false;
    QTest::newRow("16") << "16" << false;
    QTest::newRow("2.5 is 2 treads") << "2.5" << false;
    QTest::newRow("32766: risers 32767 still fit") << "32766" << false;
    QTest::newRow("32767: risers would overflow") << "32767" << true;
    QTest::newRow("40000: no 16-bit count") << "40000" << true;
    QTest::newRow("0: no run, the bevel divides by 0") << "0" << true;
    QTest::newRow("0.4 rounds to 0") << "0.4" << true;
    QTest::newRow("-1: the first riser divides by 0") << "-1" << true;
    QTest::newRow("-3: a stair laid out downhill") << "-3" << false;
    QTest::newRow("-32768: its riser count, -32767, fits") << "-32768" << false;
    QTest::newRow("-40000: no 16-bit count") << "-40000" << true;
}

void TestStairsMath::treadCountLimits()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    // Reading the text and checking the count share one try block, so the refusal may come from
    // either call, with the same message expected. If nothing is thrown, the QVERIFY inside the
    // block fails the rows marked refused.
    try {
        CheckTreadCount(TreadCountOf(typed.toStdString()));
        QVERIFY(!refused);
    } catch (const StairInputFault &fault) {
        QVERIFY(refused);
        QCOMPARE(q(fault.prompt()), QString("Invalid Input for NO. TREADS !\r\nNO. TREADS must lie between -32768 and "
                                            "32766, and can not be 0 or -1."));
        QCOMPARE(q(fault.title()), QString(" INVALID INPUT FOR NO. TREADS"));
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

// The parenthesis in a spaces line is the total less count times the rounded space. For 16 risers,
// 16 x 7 1/16" = 113", while the total is 112 15/16", hence (- 1/16"). It is left out when the
// product meets the total.
void TestStairsMath::layout_data()
{
    QTest::addColumn<float>("height");
    QTest::addColumn<int>("treads");
    QTest::addColumn<float>("width");
    QTest::addColumn<QString>("firstRiser");
    QTest::addColumn<QString>("risers");
    QTest::addColumn<QString>("treadLine");
    QTest::addColumn<QString>("bevel");
    QTest::addColumn<QString>("spaces");
    QTest::addColumn<QString>("totalRun");

    QTest::newRow("10 ft, 16 treads of 10 in")
        << 1000.0f << 16 << 10.0f << " 7 1/16\"" << " 16-RISERS @ 7 1/16\"  (- 1/16\")  = 9'- 4 15/16"
        << " 16-TREADS @ 10\" = 13'- 4" << " 8 1/2\" to 12\"      35.21672"
        << " 16-SPACES @ 1'- 0 1/4  (- 1/8\")  = 16'- 3 7/8" << " 13'- 4";
    // Numbers that come out even: first riser 120 / 16 = 7 1/2", remaining rise 9.375 ft over a
    // run of 12.5 ft, a ratio of 0.75.
    QTest::newRow("10 ft, 15 treads: a 3-4-5 stair")
        << 1000.0f << 15 << 10.0f << " 7 1/2\"" << " 15-RISERS @ 7 1/2\" = 9'- 4 1/2" << " 15-TREADS @ 10\" = 12'- 6"
        << " 9\" to 12\"          36.8699" << " 15-SPACES @ 1'- 0 1/2 = 15'- 7 1/2" << " 12'- 6";
    QTest::newRow("12 ft 4 1/2 in, 19 treads of 11 in: spaces fall short")
        << 1204.08f << 19 << 11.0f << " 7 7/16\"" << " 19-RISERS @ 7 7/16\"  (- 1/4\")  = 11'- 9 1/16"
        << " 19-TREADS @ 11\" = 17'- 5" << " 8 1/8\" to 12\"      34.01699"
        << " 19-SPACES @ 1'- 1 1/4  (+ 3/8\")  = 21'- 0 1/8" << " 17'- 5";
    QTest::newRow("9 ft 3 in, 13 treads of 9 1/2 in")
        << 815.0f << 13 << 9.08f << " 7 15/16\"" << " 13-RISERS @ 7 15/16\"  (- 1/8\")  = 8'- 7 1/16"
        << " 13-TREADS @ 9 1/2\" = 10'- 3 1/2" << " 10\" to 12\"         39.84547"
        << " 13-SPACES @ 1'- 0 3/8 = 13'- 4 7/8" << " 10'- 3 1/2";
}

void TestStairsMath::layout()
{
    QFETCH(float, height);
    QFETCH(int, treads);
    QFETCH(float, width);
    const Layout l = layOut(height, static_cast<std::int16_t>(treads), width);
    QTEST(l.firstRiser, "firstRiser");
    QTEST(l.risers, "risers");
    QTEST(l.treads, "treadLine");
    QTEST(l.bevel, "bevel");
    QTEST(l.spaces, "spaces");
    QTEST(l.totalRun, "totalRun");
    // Ties the two constants to the row they came from, found by the start of its tag, so renaming
    // that row would skip the check. QCOMPARE on floats allows a small relative difference.
    if (QByteArray(QTest::currentDataTag()).startsWith("10 ft, 16")) {
        QCOMPARE(l.angle, ExampleAngle);
        QCOMPARE(l.nosing, ExampleNosing);
    }
}

// Two kinds of refusal: ArithmeticFault where a divisor becomes 0 (10 / (-1 + 1), or a run of 0),
// and StairInputFault where an input is out of range. The macro fails on a different exception
// type as well as on none.
void TestStairsMath::undefinedLayout()
{
    // What the window refuses before it gets here must not turn into NaN or infinite text.
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, FirstRiser(10.0f, -1));
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, StringerAngleOf(9.4f, 0.0f));
    QVERIFY_THROWS_EXCEPTION(StairInputFault, CheckTreadWidth(0.0f));
    // 19200 ft would need about 32916 risers, past what a 16-bit count holds. The negative height
    // goes past the lower end in the same way.
    QVERIFY_THROWS_EXCEPTION(StairInputFault, RecommendedTreadCount(19200.0f));
    QVERIFY_THROWS_EXCEPTION(StairInputFault, RecommendedTreadCount(-19200.0f));
    try {
        RecommendedTreadCount(20000.0f);
        // QFAIL records the failure and returns from the slot. It is not an exception here, so the
        // catch below doesn't swallow it.
        QFAIL("a height of 20000 ft was not refused");
    } catch (const StairInputFault &fault) {
        QCOMPARE(q(fault.prompt()), QString("Invalid Input for HEIGHT !\r\nHEIGHT must lie between -19113 and 19113 feet."));
        QCOMPARE(q(fault.title()), QString(" INVALID INPUT FOR HEIGHT"));
    }
    // Has no macro around it because returning normally is the whole check; an exception leaving
    // the slot would fail the run.
    CheckTreadWidth(-0.8333333f);   // a negative stair is laid out downhill, not refused
}

// Details 1 and 3 give six dimensions, 2 and 4 give five. The fourth one enters the stringer
// length in both cases.
void TestStairsMath::endDetails_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QStringList>("dimensions");
    QTest::addColumn<QString>("stringer");
    // Gage 2 1/2", A 1'- 0, B, C and D 6" each, on the example stair.
    QTest::newRow("1: square cuts") << 1
                                    << QStringList{" 11 13/16\"", " 6 1/4\"", " 10 13/16\"", " 8 3/8\"", " 1 1/2\"", " 4 3/16\""}
                                    << " 18'- 0 1/16";
    QTest::newRow("2: dog-leg at the top") << 2
                                           << QStringList{" 11 13/16\"", " 6 1/4\"", " 10 13/16\"", " 6 7/8\"", " 4 3/16\""}
                                           << " 17'- 10 9/16";
    QTest::newRow("3: dog-leg at the bottom") << 3
                                              << QStringList{" 2'- 2 1/4", " 1 7/8\"", " 1'- 9 5/16", " 8 3/8\"", " 1 1/2\"", " 4 3/16\""}
                                              << " 19'- 2 1/2";
    QTest::newRow("4: dog-legs at both ends") << 4
                                              << QStringList{" 2'- 2 1/4", " 1 7/8\"", " 1'- 9 5/16", " 6 7/8\"", " 4 3/16\""}
                                              << " 19'- 1";
}

void TestStairsMath::endDetails()
{
    QFETCH(int, detail);
    QFETCH(QStringList, dimensions);
    StairEndInputs in;
    in.gage = parse(2.08f);
    in.A = parse(100);
    in.B = in.C = in.D = parse(6);
    const StairEndDimensions end = StringerEndDetail(detail, ExampleAngle, in);
    QCOMPARE(end.count, int(dimensions.size()));
    QStringList texts;
    Module1 m;
    float rounded1 = 0, rounded4 = 0;
    // One Module1 formats the dimensions in turn and overwrites RoundedFeet each time, so the
    // first and fourth values are picked up inside the loop.
    for (int i = 0; i < end.count; ++i) {
        m.FormatFeetInches(end.dimension[static_cast<std::size_t>(i)], std::string());
        texts << q(m.FeetInchesText);
        if (i == 0) rounded1 = m.RoundedFeet;
        if (i == 3) rounded4 = m.RoundedFeet;
    }
    QCOMPARE(texts, dimensions);
    // The stringer is the nosing length plus the rounded dimensions 1 and 4. For detail 1 in
    // inches: 195.844 + 11.8125 + 8.375 = 216.03, shown as 18'- 0 1/16.
    QTEST(feetInches(StringerLength(ExampleNosing, rounded1, rounded4)), "stringer");
    QCOMPARE(HasDogLeg(detail), detail != 1);
}

// The expected offsets agree with C sin - A cos: 1.009 - 0.919 = 0.09" for A 1 1/8", and 1.009 -
// 2.451 = -1.44" for A 3". The sign therefore tells the side of the nosing. Dimensions 2 and 3
// stay the same when A changes.
void TestStairsMath::gratingHoles_data()
{
    QTest::addColumn<float>("A");
    QTest::addColumn<QStringList>("dimensions");
    QTest::addColumn<QString>("offset");
    // Gage 2 1/2", B 7", C 1 3/4" on the example stair.
    QTest::newRow("standard tread, A 1 1/8: hole left of the nosing")
        << 1.02f << QStringList{" 4 9/16\"", " 4 1/16\"", " 5 3/4\""} << " 1/16\"";
    QTest::newRow("A 3: hole right of the nosing") << 3.0f << QStringList{" 5 11/16\"", " 4 1/16\"", " 5 3/4\""}
                                                   << "- 1 7/16\"";
}

void TestStairsMath::gratingHoles()
{
    QFETCH(float, A);
    QFETCH(QStringList, dimensions);
    const GratingHoles h = GratingTreadHoles(ExampleAngle, parse(2.08f), parse(A), parse(7), parse(1.12f));
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE((QStringList{feetInches(h.dimension1), feetInches(h.dimension2), feetInches(h.dimension3)}), dimensions);
    QTEST(feetInches(h.offset), "offset");
}

void TestStairsMath::handrailStub()
{
    // After detail 1 of the example: gage 2 1/2", dimension 1 of 11 13/16"; the post 1'- 0 from the nosing.
    const float gage = parse(2.08f), dimension1 = parse(11.13f);
    // The correction comes back in feet; times 12 it is compared in inches, within 0.005".
    QVERIFY(qAbs(HandrailStubCorrection(ExampleAngle, gage) * 12 - 0.47f) < 0.005f);
    // The result agrees with 12 / cos(angle) + 11.8125 - 0.47 = 26.03", which rounds to 2'- 2.
    QCOMPARE(feetInches(HandrailStubDimension(ExampleAngle, 1.0f, dimension1, gage)), QString(" 2'- 2"));
}

// Q_OBJECT stands in a .cpp here, so the moc code has to be included after the class definition.
QTEST_MAIN(TestStairsMath)
#include "tst_stairs_math.moc"
