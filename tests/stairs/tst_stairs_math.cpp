// The stair's arithmetic alone, for what the window tests do not reach: the recommended count and
// its height limit, the tread-count limits, the layout's stored values, the square-cut ends that
// cannot be cut and where that starts, the grating holes and the handrail stub's correction.
// The box and report texts of the stair and of every detail are checked through the window.
#include <QtTest>

#include "core/faults.h"
#include "core/module1.h"
#include "core/numeric.h"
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

}   // namespace

class TestStairsMath : public QObject {
    Q_OBJECT

private slots:
    void recommendedTreads_data();
    void recommendedTreads();
    void treadCountLimits_data();
    void treadCountLimits();
    void layoutValues();
    void undefinedLayout();
    void impossibleEnds_data();
    void impossibleEnds();
    void endsTooLongToShow_data();
    void endsTooLongToShow();
    void stringerTooLongToShow_data();
    void stringerTooLongToShow();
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
    try {
        CheckTreadCount(ReadCount(typed.toStdString()));
        QVERIFY(!refused);
    } catch (const InvalidInputFor &fault) {
        QVERIFY(refused);
        QCOMPARE(q(fault.prompt()), QString("Invalid Input for NO. TREADS !\r\nNO. TREADS must lie between -32768 and "
                                            "32766, and can not be 0 or -1."));
        QCOMPARE(q(fault.title()), QString(" INVALID INPUT FOR NO. TREADS"));
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

void TestStairsMath::layoutValues()
{
    // The worked example: the first riser of 7 1/16" (0.5885417 ft once cut to the sixteenth)
    // leaves 9.411458 ft for the 16 risers above it.
    QCOMPARE(FirstRiser(10.0f, 16), 0.5882353f);
    QCOMPARE(StairTotalRun(16, 0.8333333f), 13.333333f);
    QCOMPARE(StringerAngleOf(9.411458f, 13.333333f), ExampleAngle);
    QCOMPARE(NosingLengthOf(13.333333f, ExampleAngle), ExampleNosing);
}

void TestStairsMath::undefinedLayout()
{
    // What the window refuses before it gets here must not turn into NaN or infinite text.
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, FirstRiser(10.0f, -1));
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, StringerAngleOf(9.4f, 0.0f));
    QVERIFY_THROWS_EXCEPTION(InvalidInputFor, CheckTreadWidth(0.0f));
    // The limit the message states: 19113'- 3 3/8 still has a count, 19113'- 3 7/16 has none.
    QCOMPARE(int(RecommendedTreadCount(19113.28125f)), 32766);
    QCOMPARE(int(RecommendedTreadCount(-19113.28125f)), -32768);
    for (const float height : {19113.286f, -19113.286f, 20000.0f}) {
        try {
            RecommendedTreadCount(height);
            QFAIL(qPrintable(QString("a height of %1 ft was not refused").arg(double(height))));
        } catch (const InvalidInputFor &fault) {
            QCOMPARE(q(fault.prompt()), QString("Invalid Input for HEIGHT !\r\nHEIGHT must lie between -19113'- 3 3/8 "
                                                "and 19113'- 3 3/8."));
            QCOMPARE(q(fault.title()), QString(" INVALID INPUT FOR HEIGHT"));
        }
    }
    CheckTreadWidth(-0.8333333f);   // a negative stair is laid out downhill, not refused
}

void TestStairsMath::impossibleEnds_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QList<float>>("ABCD");     // packed, as typed; gage 2 1/2" on the example stair
    QTest::addColumn<QString>("refused");       // the prompt, or empty when the end can be cut
    QTest::addColumn<QStringList>("figures");   // else its square-cut figures: 2, 3 at the bottom, 5 at the top
    const QString bottom =
        "\r\nBOTTOM: the end cut is too short for this A and B at this slope; the stringer's "
        "top edge reaches the floor before the end cut does.";
    const QString top =
        "\r\nTOP: the end cut is too short for this C and D at this slope; the stringer's top edge "
        "meets the end cut below C.";
    // At the bottom, 2 passes zero where A is about 1 3/16" with B 6".
    QTest::newRow("1: A 6, B 15: 2 and 3 below zero")
        << 1 << QList<float>{6, 103, 6, 6} << "Impossible SQ.CUT @ BOTTOM !" + bottom << QStringList();
    QTest::newRow("1: A 1 1/8: 2 just below zero")
        << 1 << QList<float>{1.02f, 6, 6, 6} << "Impossible SQ.CUT @ BOTTOM !" + bottom << QStringList();
    QTest::newRow("1: A 1 3/16: 2 above zero, but shown as 0")
        << 1 << QList<float>{1.03f, 6, 6, 6} << "Impossible SQ.CUT @ BOTTOM !" + bottom << QStringList();
    QTest::newRow("1: A 1 1/4: 2 and 3 of 1/16 are cut")
        << 1 << QList<float>{1.04f, 6, 6, 6} << QString() << QStringList{" 1/16\"", " 1/16\"", " 1 1/2\""};
    QTest::newRow("2: square bottom under a dog-leg top")
        << 2 << QList<float>{6, 103, 6, 6} << "Impossible SQ.CUT @ BOTTOM !" + bottom << QStringList();
    QTest::newRow("3: a dog-leg bottom takes A 6, B 15")
        << 3 << QList<float>{6, 103, 6, 6} << QString() << QStringList{" 1 1/2\""};
    // At the top, 5 passes zero where C is about 7 5/16" with D 6".
    QTest::newRow("1: C 12 at D 6: 5 below zero")
        << 1 << QList<float>{100, 6, 12, 6} << "Impossible SQ.CUT @ TOP !" + top << QStringList();
    QTest::newRow("1: C 7 5/16: 5 just below zero")
        << 1 << QList<float>{100, 6, 7.05f, 6} << "Impossible SQ.CUT @ TOP !" + top << QStringList();
    QTest::newRow("1: C 7 1/4: 5 of 1/16 is cut")
        << 1 << QList<float>{100, 6, 7.04f, 6} << QString() << QStringList{" 6 1/4\"", " 10 13/16\"", " 1/16\""};
    QTest::newRow("3: square top over a dog-leg bottom")
        << 3 << QList<float>{100, 6, 12, 6} << "Impossible SQ.CUT @ TOP !" + top << QStringList();
    QTest::newRow("4: a dog-leg top takes C 12") << 4 << QList<float>{100, 6, 12, 6} << QString() << QStringList();
    QTest::newRow("1: C below the nosing, as the inset shows it")
        << 1 << QList<float>{100, 6, -2, 6} << QString() << QStringList{" 6 1/4\"", " 10 13/16\"", " 10 3/4\""};
    QTest::newRow("1: both ends") << 1 << QList<float>{6, 103, 12, 6}
                                  << "Impossible SQ.CUT @ BOTTOM and SQ.CUT @ TOP !" + bottom + top << QStringList();
}

void TestStairsMath::impossibleEnds()
{
    QFETCH(int, detail);
    QFETCH(QList<float>, ABCD);
    QFETCH(QString, refused);
    StairEndInputs in;
    in.gage = parse(2.08f);
    in.A = parse(ABCD.at(0));
    in.B = parse(ABCD.at(1));
    in.C = parse(ABCD.at(2));
    in.D = parse(ABCD.at(3));
    try {
        const StairEndDimensions end = StringerEndDetail(detail, ExampleAngle, in);
        QVERIFY2(refused.isEmpty(), "the end was not refused");
        // The square-cut figures that may not reach zero: 2 and 3 at the bottom, 5 at the top.
        QStringList figures;
        for (std::size_t i : {1, 2, 4})
            if (i < 3 ? detail <= 2 : detail % 2 == 1) figures << feetInches(end.dimension[i]);
        QTEST(figures, "figures");
    } catch (const ImpossibleEndCut &fault) {
        QCOMPARE(q(fault.prompt()), refused);
        QCOMPARE(q(fault.title()), QString(" IMPOSSIBLE END CUT"));
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

// A stair nearly flat can give an end figure no box can show: the first one is refused by its
// name before the window writes any figure. At 1e-7 rad, about 1 ft of rise in 10,000,000 ft,
// 4 of a dog-leg top is C / sin - G / tan, and G / tan is 2,083,333 ft with a gage of 2 1/2".
void TestStairsMath::endsTooLongToShow_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<float>("A");   // decimal feet; B and D 6", the gage 2 1/2"
    QTest::addColumn<float>("C");
    QTest::addColumn<QString>("refused");   // the dimension named, empty where every one is shown
    QTest::newRow("2: C 214 ft, 4 of 2,137,916,667 ft is shown") << 2 << 32767.0f << 214.0f << QString();
    QTest::newRow("2: C 215 ft, 4 of 2,147,916,667 ft is not") << 2 << 32767.0f << 215.0f << "4";
    QTest::newRow("4: A 32767 ft, 1 of A / sin + G / tan, about 327,672,000,000 ft") << 4 << 32767.0f << 0.5f << "1";
}

void TestStairsMath::endsTooLongToShow()
{
    QFETCH(int, detail);
    QFETCH(float, A);
    QFETCH(float, C);
    QFETCH(QString, refused);
    StairEndInputs in;
    in.gage = parse(2.08f);
    in.A = A;
    in.B = 0.5f;
    in.C = C;
    in.D = 0.5f;
    try {
        const StairEndDimensions end = StringerEndDetail(detail, 1e-7f, in);
        QVERIFY2(refused.isEmpty(), "the end was not refused");
        QCOMPARE(end.dimension[3], 2.1379167e9f);
    } catch (const ValueTooLarge &fault) {
        QCOMPARE(q(fault.prompt()),
                 "Result Too Large for " + refused + " ! A dimension must stay below 2147483648 feet.");
        QCOMPARE(q(fault.title()), QString(" RESULT TOO LARGE"));
    }
}

// The stringer adds nosing to nosing and the end dimensions 1 and 4: each can be shown while the
// sum cannot. It is judged as a single, as it would be shown.
void TestStairsMath::stringerTooLongToShow_data()
{
    QTest::addColumn<float>("nosing");
    QTest::addColumn<float>("dimension4");
    QTest::addColumn<bool>("refused");
    QTest::newRow("1,500,000,000 + 650,000,000 ft") << 1.5e9f << 6.5e8f << true;
    QTest::newRow("2,147,483,520 ft, the longest single shown") << 2147483520.0f << 0.0f << false;
    QTest::newRow("64 ft more rounds to 2,147,483,648 ft") << 2147483520.0f << 64.0f << true;
}

void TestStairsMath::stringerTooLongToShow()
{
    QFETCH(float, nosing);
    QFETCH(float, dimension4);
    QFETCH(bool, refused);
    try {
        QCOMPARE(StringerLength(nosing, 0.5f, dimension4), 2147483520.0f);
        QVERIFY2(!refused, "the stringer was not refused");
    } catch (const ValueTooLarge &fault) {
        QVERIFY(refused);
        QCOMPARE(q(fault.prompt()),
                 QString("Result Too Large for STRINGER ! A dimension must stay below 2147483648 feet."));
    }
}

void TestStairsMath::gratingHoles_data()
{
    QTest::addColumn<float>("A");
    QTest::addColumn<QStringList>("dimensions");
    QTest::addColumn<QString>("offset");
    // Gage 2 1/2", B 7", C 1 3/4" on the example stair.
    QTest::newRow("standard tread, A 1 1/8: hole left of the nosing")
        << 1.02f << QStringList{" 4 9/16\"", " 4 1/16\"", " 5 3/4\""} << " 1/16\"";
    QTest::newRow("A 3: hole right of the nosing")
        << 3.0f << QStringList{" 5 11/16\"", " 4 1/16\"", " 5 3/4\""} << "- 1 7/16\"";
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
