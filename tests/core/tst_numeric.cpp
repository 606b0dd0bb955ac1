// Reading numbers out of boxes, keeping them as singles, and writing them back as number text.
#include <QtTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <string>

#include "core/faults.h"
#include "core/number_text.h"
#include "core/numeric.h"

namespace {
QString q(const std::string &s) { return QString::fromStdString(s); }

// Picks the check a conversion row gets. Only Value rows read the value column; the two fault rows
// carry a 0 there just to fill it.
enum class Outcome { Value, NotANumber, OutOfRange };
}   // namespace

// Qt Test keeps table cells as QVariant, so a column of this enum needs a declared metatype. The
// macro has to stand at global scope, after the enum.
Q_DECLARE_METATYPE(Outcome)

class TestNumeric : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the _data slot of the same name and runs it once per row, so a
    // test and its table must be renamed together.
    void isNumeric_data();
    void isNumeric();
    void toSingle_data();
    void toSingle();
    void toInteger16_data();
    void toInteger16();
    void ignoresTheLocale();
    void checkedArithmetic();
    void roundHalfEven_data();
    void roundHalfEven();
    void numberTextOfSingle_data();
    void numberTextOfSingle();
    void numberTextOfCount();
};

void TestNumeric::isNumeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    // The range that counts here is a double's, not a single's: 3.5E38 and 1e39 are numbers though
    // no single holds them. 1e-400 is below the smallest double and still passes, as underflow is
    // no reason to refuse.
    const char *numbers[] = {"807.05", " 807.05 ", "\t3\t", "-.5",    "+3",   "5.",     ".5",     "0",
                             "-0",     "1e3",      "1E-3",  "1.5e+2", "0007", "1e-400", "3.5E38", "1e39"};
    for (const char *t : numbers) QTest::newRow(t) << t << true;
    // 1e400 is refused because it overflows even a double. Grouping commas, hex, inf and nan, a D
    // exponent and a digit from outside ASCII are refused as well, whatever a library parser might
    // accept.
    const char *others[] = {"",      " ",    ".",   "-",   "+",   "e5",  "1e",  "1e+",   "1.2.3", "1,5",
                            "1,000", "0x10", "1 2", "12a", "inf", "nan", "--1", "1e400", "٣",     "1d3"};
    // An empty text would leave the row without a name in the test output, so it gets one.
    for (const char *t : others) QTest::newRow(*t ? t : "empty") << t << false;
}

void TestNumeric::isNumeric()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(IsNumeric(text.toStdString()), numeric);
}

void TestNumeric::toSingle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<float>("value");

    QTest::newRow("807.05") << "807.05" << Outcome::Value << 807.05f;
    QTest::newRow("blanks and sign") << " -0.1 " << Outcome::Value << -0.1f;
    // 16777217 is 2^24 + 1, halfway between the singles 16777216 and 16777218; the tie goes to the
    // one with the even last bit.
    QTest::newRow("tie to even") << "16777217" << Outcome::Value << 16777216.0f;
    // Through a double this would tie and go down to 1; read once it is just above the tie.
    QTest::newRow("rounded once, not twice") << "1.00000005960464477539062500000001" << Outcome::Value << 1.00000012f;
    // The text is slightly above the exact value of FLT_MAX but by far less than half a step, so
    // it rounds down to it and is not out of range.
    QTest::newRow("largest single") << "3.4028235e38" << Outcome::Value << FLT_MAX;
    QTest::newRow("too small is zero") << "1e-400" << Outcome::Value << 0.0f;
    // This row and the next fix which fault wins: 1e39 fits a double, so it is a number too large
    // for a single, while 1e400 fits neither and is no number at all.
    QTest::newRow("beyond single") << "1e39" << Outcome::OutOfRange << 0.0f;
    QTest::newRow("beyond double") << "1e400" << Outcome::NotANumber << 0.0f;
    QTest::newRow("not a number") << "8'- 7" << Outcome::NotANumber << 0.0f;
    QTest::newRow("empty") << "" << Outcome::NotANumber << 0.0f;
}

void TestNumeric::toSingle()
{
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    QFETCH(float, value);
    const std::string s = text.toStdString();
    switch (outcome) {
    // Compared with == because QCOMPARE on floats allows a small relative difference, which would
    // let the neighbouring single pass and make the rounding rows pointless.
    case Outcome::Value: QVERIFY(ToSingle(s) == value); break;
    case Outcome::NotANumber: QVERIFY_THROWS_EXCEPTION(NotANumber, ToSingle(s)); break;
    case Outcome::OutOfRange: QVERIFY_THROWS_EXCEPTION(EntryOutOfRange, ToSingle(s)); break;
    }
}

void TestNumeric::toInteger16_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("value");

    QTest::newRow("3") << " 3" << Outcome::Value << 3;
    // Ties go to the even neighbour, so 2.5 goes down to 2 while 3.5 goes up to 4.
    QTest::newRow("2.5 to even 2") << "2.5" << Outcome::Value << 2;
    QTest::newRow("3.5 to even 4") << "3.5" << Outcome::Value << 4;
    QTest::newRow("-2.5 to even -2") << "-2.5" << Outcome::Value << -2;
    QTest::newRow("2.51 up") << "2.51" << Outcome::Value << 3;
    QTest::newRow("32767") << "32767" << Outcome::Value << 32767;
    // Rounding comes before the range check: -32768.5 is below the range but rounds to -32768 and
    // is accepted, while 32767.5 rounds to 32768 and is refused.
    QTest::newRow("-32768.5 to even -32768") << "-32768.5" << Outcome::Value << -32768;
    QTest::newRow("32767.5 rounds past") << "32767.5" << Outcome::OutOfRange << 0;
    QTest::newRow("-32769") << "-32769" << Outcome::OutOfRange << 0;
    // Too large for 32 bits too, so the range has to be checked before the value is narrowed to an
    // integer.
    QTest::newRow("1e10") << "1e10" << Outcome::OutOfRange << 0;
    QTest::newRow("text") << "three" << Outcome::NotANumber << 0;
}

void TestNumeric::toInteger16()
{
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    QFETCH(int, value);
    const std::string s = text.toStdString();
    switch (outcome) {
    case Outcome::Value: QCOMPARE(int(ToInteger16(s)), value); break;
    case Outcome::NotANumber: QVERIFY_THROWS_EXCEPTION(NotANumber, ToInteger16(s)); break;
    case Outcome::OutOfRange: QVERIFY_THROWS_EXCEPTION(EntryOutOfRange, ToInteger16(s)); break;
    }
}

// A machine set up in German still reads the point as the decimal point and writes it too.
void TestNumeric::ignoresTheLocale()
{
    const char *set = nullptr;
    // Locale names differ between systems. The first one that can be set is kept, and the
    // remaining names are passed over.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (!set) set = std::setlocale(LC_ALL, name);
    if (!set) QSKIP("no locale with a decimal comma is installed");
    // Under a decimal comma, strtod would stop at the point and read 807, and printf would write a
    // comma; neither may show through here.
    QVERIFY(ToSingle("807.05") == 807.05f);
    QVERIFY(!IsNumeric("807,05"));
    QCOMPARE(q(NumberText(8.609375f)), QStringLiteral(" 8.609375"));
    // The locale belongs to the whole process, so the tests that follow would otherwise run under
    // the comma.
    std::setlocale(LC_ALL, "C");
}

void TestNumeric::checkedArithmetic()
{
    QVERIFY(Single(0.1) == 0.1f);
    QVERIFY(Single(double(FLT_MAX) * (1 + 1e-12)) == FLT_MAX);   // rounds down to the largest single
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, Single(1e39));
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, Single(-INFINITY));
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, Single(NAN));

    QCOMPARE(Divide(1, 4), 0.25);
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, Divide(1, 0));
    // A zero divisor faults whatever its sign and even under a zero numerator, where plain
    // division would give NaN.
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, Divide(0, -0.0));
    // The divisor is not zero here; the quotient, 1e616, is what overflows.
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, Divide(1e308, 1e-308));

    QCOMPARE(SquareRoot(6.25), 2.5);
    QCOMPARE(SquareRoot(0), 0.0);
    QVERIFY_THROWS_EXCEPTION(NegativeSquareRoot, SquareRoot(-1e-30));
    // Written out by hand because the macro also accepts types derived from the one it names. The
    // handlers are tried in order, so the narrower fault is caught first and fails the test.
    try {
        SquareRoot(NAN);
        QFAIL("no fault");
    } catch (const NegativeSquareRoot &) {
        QFAIL("a NaN is not a negative number");
    } catch (const ArithmeticFault &) {
    }

    QCOMPARE(Finite(-3.5), -3.5);
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, Finite(INFINITY));
}

void TestNumeric::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.5") << 0.5 << 0 << 0.0;
    QTest::newRow("1.5") << 1.5 << 0 << 2.0;
    QTest::newRow("2.5") << 2.5 << 0 << 2.0;
    QTest::newRow("-1.5") << -1.5 << 0 << -2.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
    QTest::newRow("2.4999") << 2.4999 << 0 << 2.0;
    QTest::newRow("12.5 sixteenths") << 12.5 << 0 << 12.0;
    // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 hundredths go to 12 and
    // 37.5 to 38.
    QTest::newRow("0.125 at 2") << 0.125 << 2 << 0.12;
    QTest::newRow("0.375 at 2") << 0.375 << 2 << 0.38;
    QTest::newRow("26.5651 at 3") << 26.5651 << 3 << 26.565;
    // Negative decimals round to the left of the point: 1250 is 12.5 hundreds, which goes to 12,
    // and 1350 is 13.5, which goes to 14.
    QTest::newRow("1250 at -2") << 1250.0 << -2 << 1200.0;
    QTest::newRow("1350 at -2") << 1350.0 << -2 << 1400.0;
}

void TestNumeric::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    // Rows with 0 decimals go through the call without that argument, the others through the call
    // with it.
    const double result = decimals == 0 ? RoundHalfEven(value) : RoundHalfEven(value, decimals);
    // The match must be exact, and 17 digits are enough to tell any two doubles apart in the
    // failure message.
    QVERIFY2(result == rounded, qPrintable(QString::number(result, 'g', 17)));
}

void TestNumeric::numberTextOfSingle_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0f << " 0";
    // The first place holds a minus or a blank, and negative zero gets the blank.
    QTest::newRow("negative zero") << -0.0f << " 0";
    QTest::newRow("one half") << 0.5f << " .5";
    QTest::newRow("minus one half") << -0.5f << "-.5";
    QTest::newRow("whole") << 30.0f << " 30";
    QTest::newRow("no trailing zeros") << 26.565f << " 26.565";
    QTest::newRow("seven digits") << 8.609375f << " 8.609375";
    QTest::newRow("rounded to seven") << 47.901041f << " 47.90104";
    QTest::newRow("a third") << 1.0f / 3 << " .3333333";
    QTest::newRow("two thirds") << 2.0f / 3 << " .6666667";
    QTest::newRow("one tenth") << 0.1f << " .1";
    // Leading zeros do not count towards the seven significant digits, so eight decimals can
    // appear.
    QTest::newRow("small, no exponent") << 0.02604167f << " .02604167";
    // The single nearest to 0.00001 is slightly below it, about 9.9999997E-06. The plain form
    // therefore has to be chosen from the value rounded to seven digits, not from the raw one.
    QTest::newRow("1E-05 still plain") << 0.00001f << " .00001";
    QTest::newRow("below 1E-05") << 0.000001f << " 1E-06";
    QTest::newRow("below 1E-05 with digits") << -0.0000015f << "-1.5E-06";
    QTest::newRow("smallest single") << 1.4e-45f << " 1.401298E-45";
    QTest::newRow("seven integer digits") << 9999999.0f << " 9999999";
    // Eight integer digits switch to the exponent form, even when the digits dropped are all
    // zeros.
    QTest::newRow("ten million") << 10000000.0f << " 1E+07";
    QTest::newRow("eight digits rounded") << 12345678.0f << " 1.234568E+07";
    QTest::newRow("largest single") << FLT_MAX << " 3.402823E+38";
    // The single holds 1048576.5 exactly, so the eighth digit is a true tie and the seventh stays
    // even; in the next row it goes up to 8.
    QTest::newRow("tie to even, down") << 1048576.5f << " 1048576";
    QTest::newRow("tie to even, up") << 1048577.5f << " 1048578";
    QTest::newRow("tie in the decimals") << 19.765625f << " 19.76562";
}

void TestNumeric::numberTextOfSingle()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(q(NumberText(value)), text);
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, NumberText(NAN));
    QVERIFY_THROWS_EXCEPTION(ArithmeticFault, NumberText(-INFINITY));
}

void TestNumeric::numberTextOfCount()
{
    QCOMPARE(q(NumberText(3)), QStringLiteral(" 3"));
    QCOMPARE(q(NumberText(-3)), QStringLiteral("-3"));
    QCOMPARE(q(NumberText(0)), QStringLiteral(" 0"));
    // 32768 does not fit 16 bits, so the digits cannot come from negating the value as a short.
    QCOMPARE(q(NumberText(short(-32768))), QStringLiteral("-32768"));
    // As a single this value would be cut to seven digits with an exponent; whole-number types
    // keep all ten.
    QCOMPARE(q(NumberText(2147483520LL)), QStringLiteral(" 2147483520"));   // in full, no exponent
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
QTEST_MAIN(TestNumeric)
#include "tst_numeric.moc"
