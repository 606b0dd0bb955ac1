// Angles in decimal degrees, their radians, and the bevel over (or, marked, under) 12 inches.
#include <QtTest>

#include <string>

#include "core/faults.h"
#include "core/module1.h"
#include "core/number_text.h"

namespace {
// QCOMPARE is given QString on both sides, so the std::string fields of Module1 pass through here
// first.
QString q(const std::string &s) { return QString::fromStdString(s); }
const QString Tail = QStringLiteral("\" to 12\"");   // inch mark, " to 12", inch mark
}   // namespace

class TestAngles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and pairs a slot named with _data to the test of
    // the same name. Renaming one without the other leaves QFETCH with no column to read.
    void bevel_data();
    void bevel();
    void bevelReportLine_data();
    void bevelReportLine();
    void angleAloneLeavesBevel();
    void noReportLineIsLeftAlone();
    void conversions_data();
    void conversions();
    void nonFiniteAngle();
};

void TestAngles::bevel_data()
{
    QTest::addColumn<float>("degrees");
    QTest::addColumn<float>("radians");   // single(degrees / 180 x 3.14159265359), worked out to nine digits
    QTest::addColumn<QString>("bevel");
    // Bevel text and filler come to 19 characters in each row, so the degrees start at column 20.
    // For 30 degrees that is 8 characters of figure, 8 of Tail and 3 blanks.
    QTest::addColumn<int>("filler");   // blanks between the bevel and the degrees in the angle line
    QTest::addColumn<QString>("degreesText");

    QTest::newRow("30") << 30.0f << 0.52359879f << " 6 15/16" + Tail << 3 << " 30";
    QTest::newRow("60 marked") << 60.0f << 1.04719758f << " * 6 15/16" + Tail << 1 << " 60";
    QTest::newRow("120 as 60") << 120.0f << 2.09439516f << " * 6 15/16" + Tail << 1 << " 120";
    QTest::newRow("-30 bevel of its magnitude") << -30.0f << -0.52359879f << " 6 15/16" + Tail << 3 << "-30";
    QTest::newRow("45 tangent exactly 1") << 45.0f << 0.785398185f << " 12" + Tail << 8 << " 45";
    // 12 / tan 45.01 is about 11.996 inches. The 0.996 is 15.9 sixteenths and rounds to 16, which
    // has to carry into the inches instead of showing as 11 16/16.
    QTest::newRow("45.01 marked, carried to 12") << 45.01f << 0.785572648f << " * 12" + Tail << 6 << " 45.01";
    QTest::newRow("44.99 carried to 12") << 44.99f << 0.785223663f << " 12" + Tail << 8 << " 44.99";
    QTest::newRow("7.125") << 7.125f << 0.124354713f << " 1 1/2" + Tail << 5 << " 7.125";
    QTest::newRow("1 fraction alone") << 1.0f << 0.0174532924f << " 3/16" + Tail << 6 << " 1";
    QTest::newRow("0 no figure") << 0.0f << 0.0f << Tail << 11 << " 0";
    QTest::newRow("90 marked, no figure") << 90.0f << 1.57079637f << " *" + Tail << 9 << " 90";
    QTest::newRow("135 tangent exactly 1") << 135.0f << 2.3561945f << " 12" + Tail << 8 << " 135";
    QTest::newRow("180 as 0") << 180.0f << 3.14159274f << Tail << 11 << " 180";
    QTest::newRow("225 single tangent 1") << 225.0f << 3.92699075f << " 12" + Tail << 8 << " 225";
    // The single nearest to 315 degrees lies a hair below 7/4 pi, so the tangent's magnitude comes
    // out just above 1 and the star appears. The rows for 45, 135 and 225 stay unmarked.
    QTest::newRow("315 single tangent past 1") << 315.0f << 5.497787f << " * 12" + Tail << 6 << " 315";
    QTest::newRow("26.565") << 26.565f << 0.46364674f << " 6" + Tail << 9 << " 26.565";
    QTest::newRow("45.2 longest text") << 45.2f << 0.788888812f << " * 11 15/16" + Tail << 0 << " 45.2";
}

void TestAngles::bevel()
{
    QFETCH(float, degrees);
    QFETCH(float, radians);
    QFETCH(QString, bevel);
    QFETCH(int, filler);
    QFETCH(QString, degreesText);
    Module1 m;
    // Compared with == on purpose: QCOMPARE on floats is a fuzzy comparison and would let a
    // neighbouring single pass.
    QVERIFY(m.FormatDegreesBevel(degrees, "BEVEL") == radians);
    QCOMPARE(q(m.BevelText), bevel);
    QCOMPARE(q(m.DegreesText), degreesText);
    // At 19 characters the filler is already down to none, as in the 45.2 row. A longer text would
    // push the degrees out of column 20.
    QVERIFY(m.BevelText.size() <= 19);
    const QString angleLine = bevel + QString(filler, QLatin1Char(' ')) + degreesText;
    QCOMPARE(q(m.AngleLine), angleLine);
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
    QCOMPARE(q(m.ReportLines[0]), "BEVEL =" + angleLine);
}

// The expected lines are spelled out whole here, not put together from parts. A positive number
// carries its own leading blank, so three filler blanks before 30 appear as four.
void TestAngles::bevelReportLine_data()
{
    QTest::addColumn<float>("degrees");
    QTest::addColumn<QString>("line");
    QTest::newRow("30: three filler blanks") << 30.0f << "BEVEL = 6 15/16" + Tail + "    30";
    QTest::newRow("60: one filler blank") << 60.0f << "BEVEL = * 6 15/16" + Tail + "  60";
    QTest::newRow("19 characters: none") << 45.2f << "BEVEL = * 11 15/16" + Tail + " 45.2";
}

void TestAngles::bevelReportLine()
{
    QFETCH(float, degrees);
    QFETCH(QString, line);
    Module1 m;
    m.FormatDegreesBevel(degrees, "BEVEL");
    QCOMPARE(q(m.ReportLines[0]), line);
}

void TestAngles::angleAloneLeavesBevel()
{
    Module1 m;
    m.FormatDegreesBevel(30, "BEVEL");
    // Formatting an angle alone replaces DegreesText and adds a report line, but BevelText and
    // AngleLine must still hold what the 30 degree call left there.
    const float radians = m.FormatDegrees(-26.565f, " ANGLE");
    QVERIFY(radians == -0.46364674f);
    QCOMPARE(q(m.DegreesText), QStringLiteral("-26.565"));
    QCOMPARE(q(m.BevelText), " 6 15/16" + Tail);
    QCOMPARE(q(m.AngleLine), " 6 15/16" + Tail + "    30");
    QCOMPARE(m.ReportLineCount, std::int16_t(2));
    QCOMPARE(q(m.ReportLines[1]), QStringLiteral(" ANGLE =-26.565"));

    // FormatAngle takes radians, so the value just returned goes in and must print as the same
    // -26.565 degrees.
    m.FormatAngle(radians, "A");
    QCOMPARE(q(m.ReportLines[2]), QStringLiteral("A =-26.565"));
}

void TestAngles::noReportLineIsLeftAlone()
{
    Module1 m;
    // The angle calls neither obey this flag nor clear it: both lines below are written and the
    // flag is still 1 afterwards. It waits for the next dimension call, which uses it up.
    m.NoReportLine = 1;
    m.FormatDegreesBevel(30, "BEVEL");
    m.FormatDegrees(30, "ANGLE");
    QCOMPARE(m.NoReportLine, std::int16_t(1));
    QCOMPARE(m.ReportLineCount, std::int16_t(2));
    // The next dimension is the one it silences.
    m.ParseFeetInches(807.05f, " RISE");
    QCOMPARE(m.ReportLineCount, std::int16_t(2));
    QCOMPARE(m.NoReportLine, std::int16_t(0));
}

void TestAngles::conversions_data()
{
    QTest::addColumn<float>("degrees");
    QTest::addColumn<float>("radians");   // single(degrees / 180 x 3.14159265359), worked out to nine digits
    QTest::newRow("30") << 30.0f << 0.52359879f;
    QTest::newRow("45") << 45.0f << 0.785398185f;
    QTest::newRow("90") << 90.0f << 1.57079637f;
    QTest::newRow("-33.3") << -33.3f << -0.581194639f;
}

void TestAngles::conversions()
{
    QFETCH(float, degrees);
    QFETCH(float, radians);
    // Exact equality again, in both directions, since a fuzzy match would hide a result that is
    // one single off.
    QVERIFY(DegreesToRadians(degrees) == radians);
    // single(radians x 180 / 3.14159265359) lands on the very single the degrees were.
    QVERIFY(RadiansToDegrees(radians) == degrees);
    QCOMPARE(q(NumberText(RadiansToDegrees(radians))), q(NumberText(degrees)));
}

void TestAngles::nonFiniteAngle()
{
    Module1 m;
    // The fault has to come before the report line is written, because the count is still expected
    // to be 0 after both calls.
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, m.FormatAngleBevel(NAN, "BEVEL"));
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, m.FormatAngle(INFINITY, "ANGLE"));
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
}

QTEST_MAIN(TestAngles)
#include "tst_angles.moc"
