#include <QtTest>

#include "arithmetic/divide_math.h"
#include "core/module1.h"
#include "core/numeric.h"

// Reading the multiply or divide window's count, and the multiply tool's total, without the
// window: the refusals are the window's own two messages. Its FEET and INCHES boxes are read by
// the window base's reader; the window's test holds their cases.

class TestDivideMath : public QObject {
    Q_OBJECT
private slots:
    void spaceCounts_data();
    void spaceCounts();
    void refusalsAreTheWindowsOwnMessages();
    void spacesTotal_data();
    void spacesTotal();
};

void TestDivideMath::spaceCounts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("count");   // 0: refused with the NO. SPACES message, read or at the division
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("blanks around it") << " 7 " << 7;
    // Ties go to the even neighbour: 2.5 gives 2 while 3.5 gives 4, so rounding half up would fail
    // this row.
    QTest::newRow("2.5 to the even 2") << "2.5" << 2;
    QTest::newRow("3.5 to the even 4") << "3.5" << 4;
    QTest::newRow("negative count taken") << "-3" << -3;
    QTest::newRow("largest") << "32767.4" << 32767;
    QTest::newRow("smallest, half to even") << "-32768.5" << -32768;
    QTest::newRow("exponent form") << "1e2" << 100;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("rounds to zero") << "0.4" << 0;
    QTest::newRow("rounds to minus zero") << "-0.5" << 0;
    // This tie goes to the even 32768, one past the 16-bit limit, whereas 32767.4 above rounds
    // down and fits.
    QTest::newRow("past 32767 when rounded") << "32767.5" << 0;
    QTest::newRow("far out of range") << "1e39" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters") << "three" << 0;
}

void TestDivideMath::spaceCounts()
{
    QFETCH(QString, box);
    QFETCH(int, count);
    Module1 m;
    m.SpaceCount = 3;   // the main menu's choice, or the count of an earlier run
    const auto usableCount = [&] {
        const std::optional<std::int16_t> typed = ReadCount(box.toStdString());
        if (!typed) throw InvalidSpaceCount();
        const std::int16_t read = *typed;
        KeepSpaceCount(m, read);
        CheckSpaceCount(read);
        return int(read);
    };
    if (count == 0) {
        QVERIFY_THROWS_EXCEPTION(InvalidSpaceCount, usableCount());
        // Nothing downstream may divide by a refused count.
        QCOMPARE(m.SpaceCount, std::int16_t(3));
    } else {
        QCOMPARE(usableCount(), count);
        QCOMPARE(int(m.SpaceCount), count);
    }
}

void TestDivideMath::refusalsAreTheWindowsOwnMessages()
{
    const InvalidFeetAndInches feet;
    QCOMPARE(feet.prompt(), std::string("Invalid input for FEET and INCHES"));
    QCOMPARE(feet.title(), std::string(" INVALID INPUT"));
    QCOMPARE(feet.icon(), MessageIcon::Exclamation);
    const InvalidSpaceCount spaces;
    QCOMPARE(spaces.prompt(), std::string("Invalid input for NO. SPACES"));
    QCOMPARE(spaces.title(), std::string(" INVALID INPUT"));
    QCOMPARE(spaces.icon(), MessageIcon::Exclamation);
}

void TestDivideMath::spacesTotal_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<float>("space");
    QTest::addColumn<float>("total");
    // 7 5/16 inches are 7.3125 / 12 = 0.609375 feet, and 3 x 8.609375 = 25.828125.
    QTest::newRow("3 x 8'-7 5/16") << 3 << 8.609375f << 25.828125f;
    QTest::newRow("negative count") << -3 << 8.609375f << -25.828125f;
    QTest::newRow("largest count and entry") << 32767 << 32767.916f << 1073706300.0f;
}

void TestDivideMath::spacesTotal()
{
    QFETCH(int, count);
    QFETCH(float, space);
    QFETCH(float, total);
    QCOMPARE(SpacesTotal(static_cast<std::int16_t>(count), space), total);
}

// No application object is created, which is enough because nothing here builds a widget.
QTEST_APPLESS_MAIN(TestDivideMath)
#include "tst_divide_math.moc"
