// Packed feet-inch entries in, feet-inch text and decimal feet out, and the report line between.
#include <QtTest>

#include <cmath>
#include <optional>
#include <string>

#include "core/faults.h"
#include "core/module1.h"
#include "core/number_text.h"
#include "core/numeric.h"

namespace {
QString q(const std::string &s) { return QString::fromStdString(s); }
// The inch mark closes only texts under one foot, such as 10 3/4 inches. From one foot up the text
// ends without it, and a zero length is the mark alone.
const QString IM = QStringLiteral("\"");
}   // namespace

class TestCodec : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void reportLinePadsToColumn20_data();
    void reportLinePadsToColumn20();
    void noReportLineSilencesOneCall_data();
    void noReportLineSilencesOneCall();
    void quietRead_data();
    void quietRead();
    void parseEntryOutOfRange_data();
    void parseEntryOutOfRange();
    void formatValueTooLarge_data();
    void formatValueTooLarge();
    void quietFormatWritesNoLine();
    void tooLongToShowNamesItsBox_data();
    void tooLongToShowNamesItsBox();
    void feetAtTheLimits();
    void roundTripEveryEntry();
    void everySixteenthFormatsBack();
};

// An entry holds feet x 100 + inches before the point and two digits of sixteenths after it. The
// first character of both result texts is the sign's place, a blank or a minus, except that a bare
// zero length has no such place.
void TestCodec::parse_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("feetInches");
    QTest::addColumn<QString>("decimal");

    // 807 is 8 feet 7 inches and .05 is 5 sixteenths, so the decimal is 8 + 7.3125 / 12 =
    // 8.609375.
    QTest::newRow("807.05 is 8'- 7 5/16") << "807.05"
                                          << " 8'- 7 5/16"
                                          << " 8.609375";
    QTest::newRow("4710.13") << "4710.13"
                             << " 47'- 10 13/16"
                             << " 47.90104";
    QTest::newRow("10.12 under a foot") << "10.12"
                                        << " 10 3/4" + IM << " .8958333";
    QTest::newRow("10209 whole inches") << "10209"
                                        << " 102'- 9"
                                        << " 102.75";
    QTest::newRow("815 carries 15 inches") << "815"
                                           << " 9'- 3"
                                           << " 9.25";
    // A single digit after the point counts tens: .2 is 20 sixteenths, or 1 1/4 inches, which
    // turns 7 inches into 8 1/4.
    QTest::newRow("807.2 carries 20 sixteenths") << "807.2"
                                                 << " 8'- 8 1/4"
                                                 << " 8.6875";
    // 19.765625 ties in its seventh digit and goes to the even 2.
    QTest::newRow("1199.99 carries twice") << "1199.99"
                                           << " 19'- 9 3/16"
                                           << " 19.76562";
    // .125 is 12.5 sixteenths. The half goes to the even 12, which is 3/4, while the 12 inches
    // become a foot.
    QTest::newRow("12.125 half to even 12") << "12.125"
                                            << " 1'- 0 3/4"
                                            << " 1.0625";
    QTest::newRow("0.375 half to even 38") << "0.375"
                                           << " 2 3/8" + IM << " .1979167";
    QTest::newRow("0.05 fraction alone") << "0.05"
                                         << " 5/16" + IM << " .02604167";
    QTest::newRow("-0.5 carries 50 sixteenths") << "-0.5"
                                                << "- 3 1/8" + IM << "-.2604167";
    QTest::newRow("0 is the inch mark") << "0" << IM << " 0";
    // A tenth of a sixteenth rounds to nothing, and the minus goes with it. Formatting a tiny
    // negative length differs: it keeps the minus in its text.
    QTest::newRow("-0.001 comes to zero unsigned") << "-0.001" << IM << " 0";
    QTest::newRow("-807.05") << "-807.05"
                             << "- 8'- 7 5/16"
                             << "-8.609375";
    QTest::newRow("100 is one foot") << "100"
                                     << " 1'- 0"
                                     << " 1";
    QTest::newRow("0.08 half an inch") << "0.08"
                                       << " 1/2" + IM << " .04166667";
    // Singles are 1/64 apart here, so .15 is held as .15625 and rounds to 16 sixteenths instead of
    // 15. That makes 1310 feet 73 inches, or 1316 feet 1 inch.
    QTest::newRow("131072.15 past single's reach") << "131072.15"
                                                   << " 1316'- 1"
                                                   << " 1316.083";
}

void TestCodec::parse()
{
    QFETCH(QString, entry);
    QFETCH(QString, feetInches);
    QFETCH(QString, decimal);
    Module1 m;
    // The entry text goes through ToSingle first, so the parser works on the single nearest to
    // what was typed.
    const float value = m.ParseFeetInches(ToSingle(entry.toStdString()), " RISE");
    QCOMPARE(q(m.FeetInchesText), feetInches);
    QCOMPARE(q(m.DecimalText), decimal);
    QCOMPARE(q(NumberText(value)), decimal);
    QVERIFY(value == m.DecimalFeet);
    // Negative zero equals zero in a plain comparison, so only signbit can tell the two apart.
    QVERIFY(!std::signbit(value) || value < 0);   // no negative zero leaks out
    QCOMPARE(m.NoReportLine, std::int16_t(0));
}

// The feet-inch text and the rounded column follow the nearest sixteenth, while the decimal column
// shows the length as it was passed in.
void TestCodec::format_data()
{
    QTest::addColumn<float>("feet");
    QTest::addColumn<QString>("feetInches");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("rounded");

    // 0.6 x 12 = 7.2 inches and 0.2 x 16 = 3.2 sixteenths, so the text says 7 3/16. The rounded
    // feet are 8 + 7.1875 / 12 = 8.598958.
    QTest::newRow("8.6") << 8.6f << " 8'- 7 3/16"
                         << " 8.6"
                         << " 8.598958";
    // 0.999 x 12 = 11.988 inches, and 0.988 x 16 = 15.8 rounds to 16 sixteenths. That makes 12
    // inches, which in turn makes the third foot.
    QTest::newRow("2.999 carries twice") << 2.999f << " 3'- 0"
                                         << " 2.999"
                                         << " 3";
    QTest::newRow("-0.5") << -0.5f << "- 6" + IM << "-.5"
                          << "-.5";
    // 3/32 inch is 1.5 sixteenths and goes up to the even 2. The next row, 9/32, is 4.5 and goes
    // down to the even 4, so the two together rule out plain rounding up of halves.
    QTest::newRow("3/32 inch to 1/8") << 0.0078125f << " 1/8" + IM << " .0078125"
                                      << " .01041667";
    QTest::newRow("9/32 inch to 1/4") << 0.0234375f << " 1/4" + IM << " .0234375"
                                      << " .02083333";
    // Half a sixteenth in feet, held as a single: the inches are rounded to single before the
    // sixteenths are counted, and that makes the half exact, so it goes to the even count.
    QTest::newRow("1/32 inch to even 0") << 0.00260416674f << IM << " .002604167"
                                         << " 0";
    QTest::newRow("5/32 inch to even 1/8") << 0.013020834f << " 1/8" + IM << " .01302083"
                                           << " .01041667";
    // The text keeps the minus of the value passed in although nothing is left of the length,
    // while the rounded feet print as a plain 0.
    QTest::newRow("-0.0001 rounds to signed zero") << -0.0001f << "-" + IM << "-.0001"
                                                   << " 0";
    QTest::newRow("0") << 0.0f << IM << " 0"
                       << " 0";
    QTest::newRow("8.609375 exact") << 8.609375f << " 8'- 7 5/16"
                                    << " 8.609375"
                                    << " 8.609375";
    QTest::newRow("1/3 foot") << 1.0f / 3 << " 4" + IM << " .3333333"
                              << " .3333333";
    // The feet in the feet-inch text are written out in full, even where the decimal text changes
    // to an exponent.
    QTest::newRow("ten million feet") << 1.0e7f << " 10000000'- 0"
                                      << " 1E+07"
                                      << " 1E+07";
}

void TestCodec::format()
{
    QFETCH(float, feet);
    QFETCH(QString, feetInches);
    QFETCH(QString, decimal);
    QFETCH(QString, rounded);
    Module1 m;
    m.FormatFeetInches(feet, " LENGTH");
    QCOMPARE(q(m.FeetInchesText), feetInches);
    QCOMPARE(q(m.DecimalText), decimal);
    QCOMPARE(q(NumberText(m.RoundedFeet)), rounded);
    // DecimalFeet keeps the exact value passed in. The sixteenth rounding goes to RoundedFeet
    // alone.
    QVERIFY(m.DecimalFeet == feet);
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
    QCOMPARE(q(m.ReportLines[0]), " LENGTH =" + q(m.DimensionLine));
}

// The feet-inch text is filled up to 19 characters, so the decimal starts at column 20 of the
// dimension line. The text of 807.05 has 11 characters and gets 8 blanks, and the number's own
// leading blank makes the ninth.
void TestCodec::reportLinePadsToColumn20_data()
{
    QTest::addColumn<bool>("parse");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("line");

    QTest::newRow("807.05: nine blanks before 8.609375") << true << 807.05f << " RISE = 8'- 7 5/16         8.609375";
    QTest::newRow("0: the inch mark padded") << true << 0.0f << " RISE =\"                   0";
    // Nineteen characters of feet-inch text leave no filler: the minus follows at once.
    QTest::newRow("19-character text, no filler") << false << -100000.984375f << " RISE =- 100000'- 11 13/16-100001";
}

void TestCodec::reportLinePadsToColumn20()
{
    QFETCH(bool, parse);
    QFETCH(float, value);
    QFETCH(QString, line);
    Module1 m;
    if (parse)
        m.ParseFeetInches(value, " RISE");
    else
        m.FormatFeetInches(value, " RISE");
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
    QCOMPARE(q(m.ReportLines[0]), line);
    // " RISE =" is seven characters long; the rest of the report line is the dimension line
    // unchanged.
    QCOMPARE(q(m.DimensionLine), line.mid(7));
}

void TestCodec::noReportLineSilencesOneCall_data()
{
    QTest::addColumn<bool>("parse");
    QTest::newRow("ParseFeetInches") << true;
    QTest::newRow("FormatFeetInches") << false;
}

void TestCodec::noReportLineSilencesOneCall()
{
    QFETCH(bool, parse);
    Module1 m;
    // This unsilenced call puts a real line in place, so that the silenced call can be shown to
    // leave both the count and DimensionLine alone.
    m.ParseFeetInches(100, " FIRST");
    const std::string before = m.DimensionLine;

    m.NoReportLine = -1;   // any non-zero value
    if (parse)
        m.ParseFeetInches(807.05f, " RISE");
    else
        m.FormatFeetInches(8.609375f, " RISE");
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
    QCOMPARE(q(m.DimensionLine), q(before));
    // Only the lines are held back. The text and decimal fields take the new dimension even in a
    // silenced call.
    QCOMPARE(q(m.FeetInchesText), QStringLiteral(" 8'- 7 5/16"));
    QCOMPARE(q(m.DecimalText), QStringLiteral(" 8.609375"));
    QCOMPARE(m.NoReportLine, std::int16_t(0));

    // The flag covered that one call only.
    if (parse)
        m.ParseFeetInches(807.05f, " RISE");
    else
        m.FormatFeetInches(8.609375f, " RISE");
    QCOMPARE(m.ReportLineCount, std::int16_t(2));
}

// The feet may not pass 32767 once the carries are made, so the rows approach the limit from
// several sides. 3276096 reads as 32760 feet and 96 inches, and those 96 inches are the 8 feet
// that bring it to 32768.
void TestCodec::parseEntryOutOfRange_data()
{
    QTest::addColumn<float>("entry");
    QTest::newRow("32768 feet") << 3276800.0f;
    QTest::newRow("32767'- 12 carries over") << 3276712.0f;
    // 75 sixteenths are 4 11/16 inches. With the 11 inches that makes 15 11/16, enough to carry
    // 32767 feet over the limit.
    QTest::newRow("sixteenths carry over") << 3276711.75f;
    QTest::newRow("32760 feet 96 inches") << 3276096.0f;
    QTest::newRow("negative") << -3276800.0f;
    QTest::newRow("1E+30") << 1.0e30f;
    QTest::newRow("largest single") << 3.4028235e38f;
    QTest::newRow("infinity") << INFINITY;
    QTest::newRow("NaN") << NAN;
}

void TestCodec::parseEntryOutOfRange()
{
    QFETCH(float, entry);
    Module1 m;
    // A good entry goes first, so that the checks after the refused one have known values to find
    // unchanged.
    m.ParseFeetInches(807.05f, " RISE");
    m.NoReportLine = 1;
    QVERIFY_THROWS_EXCEPTION(EntryOutOfRange, m.ParseFeetInches(entry, " RUN"));
    // Nothing of the refused entry is left behind, and the flag is clear all the same.
    QCOMPARE(m.NoReportLine, std::int16_t(0));
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
    QCOMPARE(q(m.FeetInchesText), QStringLiteral(" 8'- 7 5/16"));
    QVERIFY(m.DecimalFeet == 8.609375f);
}

// The limit is 2147483648 feet for either sign. The value itself is already refused, and so are
// infinity and NaN.
void TestCodec::formatValueTooLarge_data()
{
    QTest::addColumn<float>("feet");
    QTest::newRow("2^31 feet") << 2147483648.0f;
    QTest::newRow("-2^31 feet") << -2147483648.0f;
    QTest::newRow("largest single") << 3.4028235e38f;
    QTest::newRow("infinity") << -INFINITY;
    QTest::newRow("NaN") << NAN;
}

void TestCodec::formatValueTooLarge()
{
    QFETCH(float, feet);
    Module1 m;
    m.NoReportLine = 1;
    // A try block is used here because the title of the caught fault is checked too.
    try {
        m.FormatFeetInches(feet, " RUN");
        // Reached only when no fault was thrown. QFAIL also returns, so the checks below do not
        // run in that case.
        QFAIL("no fault");
    } catch (const ValueTooLarge &fault) {
        QCOMPARE(q(fault.title()), QStringLiteral(" RESULT TOO LARGE"));
    }
    QCOMPARE(m.NoReportLine, std::int16_t(0));
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
    QCOMPARE(q(m.FeetInchesText), QString());
}

void TestCodec::quietFormatWritesNoLine()
{
    Module1 m;
    // A made-up line that a dimension call would overwrite if it wrote its own.
    m.DimensionLine = "BEFORE";
    // 1.6 feet is 1'- 7 3/16 to the sixteenth: 1.6 x 12 = 19.2 inches, 0.2 x 16 = 3.2 sixteenths.
    QCOMPARE(m.FormatFeetInchesQuietly(1.6f), float(1 + 7.1875 / 12));
    QCOMPARE(q(m.FeetInchesText), QStringLiteral(" 1'- 7 3/16"));
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
    QCOMPARE(q(m.DimensionLine), QStringLiteral("BEFORE"));
    // The quiet call must not leave the flag set, or the next ordinary dimension would lose its
    // report line.
    QCOMPARE(m.NoReportLine, std::int16_t(0));
}

// The prompt names the box when a name is given and drops the "for" part when it is empty. An
// empty expected prompt means that no fault may come.
void TestCodec::tooLongToShowNamesItsBox_data()
{
    QTest::addColumn<double>("feet");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("prompt");
    const QString limit = QStringLiteral(" A dimension must stay below 2147483648 feet.");
    QTest::newRow("at the limit, box known") << 2147483648.0 << "CHORD"
                                             << "Result Too Large for CHORD !" + limit;
    QTest::newRow("below it, negative") << -2147483648.0 << ""
                                        << "Result Too Large !" + limit;
    QTest::newRow("not a number") << double(NAN) << "CAMBER"
                                  << "Result Too Large for CAMBER !" + limit;
    QTest::newRow("infinite") << double(INFINITY) << ""
                              << "Result Too Large !" + limit;
    // Singles just below 2^31 are 128 apart, so 2147483520 is the last one under the limit.
    QTest::newRow("the largest shown") << 2147483520.0 << "CHORD" << QString();
}

void TestCodec::tooLongToShowNamesItsBox()
{
    QFETCH(double, feet);
    QFETCH(QString, boxName);
    QFETCH(QString, prompt);
    try {
        CheckShowableLength(feet, boxName.toStdString());
        // Reached only when the length was accepted, which is right just for the row with the
        // empty prompt. A fault in that row fails at the prompt comparison below instead.
        QVERIFY(prompt.isEmpty());
    } catch (const ValueTooLarge &fault) {
        QCOMPARE(QString::fromStdString(fault.prompt()), prompt);
        QCOMPARE(QString::fromStdString(fault.title()), QStringLiteral(" RESULT TOO LARGE"));
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

void TestCodec::feetAtTheLimits()
{
    Module1 m;
    // 32767 feet 11 inches is the largest whole-inch entry. The next one, ending in 12 inches, is
    // refused.
    m.ParseFeetInches(3276711.0f, "");
    QCOMPARE(q(m.FeetInchesText), QStringLiteral(" 32767'- 11"));
    QCOMPARE(q(m.DecimalText), QStringLiteral(" 32767.92"));

    // 95 inches are 7 feet 11 inches, so this lands on the same dimension as above after its
    // carry.
    m.ParseFeetInches(3276095.0f, "");   // 32760 feet and 95 inches
    QCOMPARE(q(m.FeetInchesText), QStringLiteral(" 32767'- 11"));

    m.FormatFeetInches(2147483520.0f, "");   // the largest single below 2^31
    QCOMPARE(q(m.FeetInchesText), QStringLiteral(" 2147483520'- 0"));
    QCOMPARE(q(m.DecimalText), QStringLiteral(" 2.147484E+09"));
    QVERIFY(m.RoundedFeet == 2147483520.0f);
}

// Every entry a detailer can type up to 1310 feet, both signs: the text of the parsed entry is
// the text its decimal feet format back to, and rounding it to the sixteenth changes nothing.
void TestCodec::roundTripEveryEntry()
{
    Module1 m;
    long checked = 0;
    // Entries up to here stay below 131072, where singles are at most 1/128 apart. The error is
    // then under 0.004, less than half of the 0.01 between two typed sixteenths, so each one can
    // still be recovered.
    for (int feet = 0; feet <= 1310; ++feet) {
        for (int inches = 0; inches < 12; ++inches) {
            for (int sixteenths = 0; sixteenths < 16; ++sixteenths) {
                for (const char *sign : {"", "-"}) {
                    // Sixteenths below 10 need the leading zero: 8 feet 7 5/16 must become 807.05,
                    // since 807.5 would be 50 sixteenths.
                    const std::string entry = sign + std::to_string(feet * 100 + inches) + "." +
                                              (sixteenths < 10 ? "0" : "") + std::to_string(sixteenths);
                    // Each dimension call clears the flag, so it is set again before both calls in
                    // the loop. Without that the report would grow with every pass and the count
                    // at the end would not be 0.
                    m.NoReportLine = 1;
                    const float value = m.ParseFeetInches(ToSingle(entry), "");
                    // Copied now because the format call below overwrites FeetInchesText.
                    const std::string parsed = m.FeetInchesText;
                    // A typed "-0.00" parses without a sign, so the minus is expected only when
                    // some part of the dimension is not zero.
                    const bool negative = *sign && (feet || inches || sixteenths);
                    const std::string expected = FeetInchesTextOf(feet, inches, sixteenths, negative);
                    m.NoReportLine = 1;
                    m.FormatFeetInches(value, "");
                    if (parsed != expected || m.FeetInchesText != parsed || m.RoundedFeet != value) {
                        // The message is built only on a mismatch, which keeps the long loop
                        // cheap. Nine significant digits are enough to tell any two singles apart.
                        QFAIL(qPrintable(QStringLiteral("%1: parsed '%2', expected '%3', formatted '%4', "
                                                        "rounded %5 against %6")
                                             .arg(q(entry), q(parsed), q(expected), q(m.FeetInchesText))
                                             .arg(double(m.RoundedFeet), 0, 'g', 9)
                                             .arg(double(value), 0, 'g', 9)));
                    }
                    ++checked;
                }
            }
        }
    }
    // 0 to 1310 makes 1311 values of feet, so 503424 entries in all. The count proves that the
    // loops ran in full.
    QCOMPARE(checked, 1311L * 12 * 16 * 2);
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
}

// Past 1310 feet a typed entry cannot name every sixteenth, but every dimension an entry can
// parse to, up to 32767 feet, still formats back to its own text at the nearest sixteenth.
void TestCodec::everySixteenthFormatsBack()
{
    Module1 m;
    for (long long feet = 0; feet <= 32767; ++feet) {
        for (int inches = 0; inches < 12; ++inches) {
            for (int sixteenths = 0; sixteenths < 16; ++sixteenths) {
                // Worked out in double and rounded to single once, at the end. Near 32767 feet
                // singles are 1/512 foot apart, an error of at most 0.19 of a sixteenth, so the
                // nearest sixteenth is still the one meant.
                const float value = float((sixteenths / 16.0 + inches) / 12.0 + double(feet));
                m.NoReportLine = 1;
                m.FormatFeetInches(value, "");
                if (m.RoundedFeet != value || m.FeetInchesText != FeetInchesTextOf(feet, inches, sixteenths, false))
                    QFAIL(qPrintable(QStringLiteral("%1'- %2 %3/16 formats as '%4'")
                                         .arg(feet)
                                         .arg(inches)
                                         .arg(sixteenths)
                                         .arg(q(m.FeetInchesText))));
            }
        }
    }
}

// A typed dimension read quietly: no line of its own, and never a silence left for the next call,
// also when the typed text is refused.
void TestCodec::quietRead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("outOfRange");
    QTest::addColumn<float>("feet");
    QTest::addColumn<QString>("text");
    QTest::newRow("807.05") << "807.05" << true << false << 8.609375f << " 8'- 7 5/16";
    QTest::newRow("a word") << "TEN" << false << false << 0.0f << QString();
    QTest::newRow("empty") << "" << false << false << 0.0f << QString();
    QTest::newRow("feet past 32767") << "3276800" << true << true << 0.0f << QString();
    // 1e39 is a number but exceeds the largest single, about 3.4e38. It must end in the same fault
    // as too many feet, not in the empty result that a word gives.
    QTest::newRow("beyond single precision") << "1e39" << true << true << 0.0f << QString();
}

void TestCodec::quietRead()
{
    QFETCH(QString, typed);
    QFETCH(bool, number);
    QFETCH(bool, outOfRange);
    Module1 m;
    std::optional<float> read;
    if (outOfRange) {
        QVERIFY_THROWS_EXCEPTION(EntryOutOfRange, m.ReadDimensionQuietly(typed.toStdString()));
    } else {
        read = m.ReadDimensionQuietly(typed.toStdString());
        QCOMPARE(read.has_value(), number);
    }
    // Still empty after a throw or a refused word, so the value and text are checked only for a
    // dimension that was read.
    if (read) {
        QTEST(*read, "feet");
        QTEST(QString::fromStdString(m.FeetInchesText), "text");
    }
    // These checks run after all three outcomes: a value, an empty result and a fault.
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
    QCOMPARE(m.NoReportLine, std::int16_t(0));
    m.ParseFeetInches(807.05f, " RISE");   // the next dimension call writes its line
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
}

QTEST_MAIN(TestCodec)
#include "tst_codec.moc"
