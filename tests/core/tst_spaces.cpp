// A length in equal spaces at the sixteenth, with what the rounding leaves over.
#include <QtTest>

#include <string>

#include "core/faults.h"
#include "core/module1.h"

namespace {
QString q(const std::string &s) { return QString::fromStdString(s); }
// The inch mark, kept apart so that the expected lines need no escaped quotes.
const QString IM = QStringLiteral("\"");
}   // namespace

// Each row fixes the whole printed line: the count, one space rounded to a sixteenth of an inch,
// the left over in brackets if there is any, and the total.
class TestSpaces : public QObject {
    Q_OBJECT

private slots:
    void divide_data();
    void divide();
    void dividesParsedEntries_data();
    void dividesParsedEntries();
    void leavesTheLeftOverFormatted();
    void zeroCount();
};

void TestSpaces::divide_data()
{
    QTest::addColumn<float>("total");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");

    // 8'- 1 is 97 inches or 1552 sixteenths. A third is 517.33, rounded to 517, which is 2'- 8
    // 5/16. Three of those make 1551, so 1/16 is missing and shown with a plus.
    QTest::newRow("8'- 1 in 3: short by 1/16")
        << 8.0833333f << 3 << " 3-SPACES @ 2'- 8 5/16  (+ 1/16" + IM + ")  = 8'- 1";
    QTest::newRow("10 in 3: whole sixteenths") << 10.0f << 3 << " 3-SPACES @ 3'- 4 = 10'- 0";
    // 192 sixteenths over 13 is 14.77, rounded up to 15. Thirteen of those make 195, 3 too many,
    // so the left over is negative.
    QTest::newRow("1 in 13: over by 3/16") << 1.0f << 13 << " 13-SPACES @ 15/16" + IM + "  (- 3/16" + IM + ")  = 1'- 0";
    QTest::newRow("20.5 in 4") << 20.5f << 4 << " 4-SPACES @ 5'- 1 1/2 = 20'- 6";
    QTest::newRow("count of 1 is the total") << 8.0833333f << 1 << " 1-SPACES @ 8'- 1 = 8'- 1";
    QTest::newRow("zero total") << 0.0f << 3 << " 3-SPACES @" + IM + " =" + IM;
    // Only a zero count is refused. A negative one gives a negative space, and count times space
    // is again the positive total, so nothing is left over.
    QTest::newRow("negative count") << 10.0f << -3 << "-3-SPACES @- 3'- 4 = 10'- 0";
    QTest::newRow("10 in 7: short by 1/8") << 10.0f << 7 << " 7-SPACES @ 1'- 5 1/8  (+ 1/8" + IM + ")  = 10'- 0";
}

void TestSpaces::divide()
{
    QFETCH(float, total);
    QFETCH(int, count);
    QFETCH(QString, line);
    Module1 m;
    // Starting at 5 shows that the line is added at index 5, after the lines in use.
    m.ReportLineCount = 5;
    m.SpaceCount = std::int16_t(count);
    m.NoReportLine = 1;   // the line is written all the same
    m.DivideIntoSpaces(total, "SPACES");
    QCOMPARE(q(m.DimensionLine), line);
    QCOMPARE(m.ReportLineCount, std::int16_t(6));
    QCOMPARE(q(m.ReportLines[5]), line);
    QCOMPARE(m.NoReportLine, std::int16_t(0));
    QCOMPARE(int(m.SpaceCount), count);
}

// The multiply or divide window's cases: the total typed as a packed entry, the count as typed.
void TestSpaces::dividesParsedEntries_data()
{
    QTest::addColumn<float>("entry");
    QTest::addColumn<float>("feet");   // the entry read in decimal feet
    QTest::addColumn<int>("count");
    QTest::addColumn<float>("total");   // what the window divides: the entry, or count times it to multiply
    QTest::addColumn<QString>("line");
    // 8'- 7 3/8" is 103.375", 8.6145833 feet.
    QTest::newRow("807.06 in 3") << 807.06f << 8.6145833f << 3 << 8.6145833f
                                 << " 3-SPACES @ 2'- 10 7/16  (+ 1/16" + IM + ")  = 8'- 7 3/8";
    // 8'- 7 5/16" is 103.3125", 8.609375 feet; three of them 309.9375", 25.828125 feet.
    QTest::newRow("3 of 807.05 multiplied")
        << 807.05f << 8.609375f << 3 << 25.828125f << " 3-SPACES @ 8'- 7 5/16 = 25'- 9 15/16";
}

void TestSpaces::dividesParsedEntries()
{
    QFETCH(float, entry);
    QFETCH(float, feet);
    QFETCH(int, count);
    QFETCH(float, total);
    QFETCH(QString, line);
    Module1 m;
    // Keeps the parsed entry out of the report, so the single line counted at the end is the
    // spaces line.
    m.NoReportLine = 1;
    QCOMPARE(m.ParseFeetInches(entry, ""), feet);
    m.SpaceCount = std::int16_t(count);
    m.DivideIntoSpaces(total, "SPACES");
    QCOMPARE(q(m.DimensionLine), line);
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
}

void TestSpaces::leavesTheLeftOverFormatted()
{
    Module1 m;
    m.SpaceCount = 13;
    m.DivideIntoSpaces(1.0f, "SPACES");
    // After the call these fields describe the left over, not the space or the total, so a caller
    // needing the others must not read them here.
    QCOMPARE(q(m.FeetInchesText), "- 3/16" + IM);
    // 3/16 of an inch is 1/64 of a foot, which a single holds exactly, so == is fair.
    QVERIFY(m.RoundedFeet == float(-3.0 / 16 / 12));
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
}

void TestSpaces::zeroCount()
{
    Module1 m;
    // Leaves one report line and known texts behind, to show what the refused call must not touch.
    m.ParseFeetInches(807.05f, " RISE");
    m.SpaceCount = 0;
    m.NoReportLine = 1;
    try {
        m.DivideIntoSpaces(10, "SPACES");
        QFAIL("no fault");
    } catch (const ZeroSpaceCount &fault) {
        QCOMPARE(fault.icon(), MessageIcon::Exclamation);
        QCOMPARE(q(fault.title()), QStringLiteral(" INVALID NUMBER OF SPACES"));
    }
    // The refusal still resets the flag, but adds no line: the count of 1 comes from the parse
    // above.
    QCOMPARE(m.NoReportLine, std::int16_t(0));
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
    QCOMPARE(q(m.FeetInchesText), QStringLiteral(" 8'- 7 5/16"));
    QCOMPARE(q(m.DimensionLine), QStringLiteral(" 8'- 7 5/16         8.609375"));
}

QTEST_MAIN(TestSpaces)
#include "tst_spaces.moc"
