/*
 * Checks TrussCamber without a window, on tables of distance, half-span and centre camber in
 * decimal feet. Each accepted result becomes two texts, one through NumberText and one through
 * FormatFeetInches, because rounding to a sixteenth of an inch can hide a small error that the
 * decimal shows. Refused input must throw a CalcFault, whose prompt, title and icon are compared.
 */
#include <QtTest>

#include "core/faults.h"
#include "core/module1.h"
#include "core/number_text.h"
#include "geometry/truss_math.h"

// The parabolic camber rule alone, as the feet-inch and decimal texts the truss window shows.

namespace {

// Turns a packed dimension into decimal feet: feet and two digits of inches before the point,
// sixteenths after it, so 1503.08 is 15'- 3 8/16 or 15.29167. Each call has its own Module1, so
// the flag set here reaches no other call.
float feet(float packed)
{
    Module1 m;
    m.NoReportLine = 1;
    return m.ParseFeetInches(packed, "");
}

}   // namespace

class TestTrussMath : public QObject {
    Q_OBJECT
private slots:
    void camber_data();
    void camber();
    void refused_data();
    void refused();
};

void TestTrussMath::camber_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("halfSpan");
    QTest::addColumn<float>("centerCamber");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("feetInches");

    const float span = feet(2000);      // 20'- 0
    const float camber = feet(1.08f);   // 1 1/2"
    QTest::newRow("10 feet of 20, camber 1 1/2") << feet(1000) << span << camber << " .09375"
                                                 << " 1 1/8\"";
    // (1 - (15.29167 / 20)^2) x .125 = .0519 feet, which is .623 inch and rounds to 5/8.
    QTest::newRow("15'- 3 1/2 of 20") << feet(1503.08f) << span << camber << " .05192654"
                                      << " 5/8\"";
    QTest::newRow("on the centre line") << 0.f << span << camber << " .125"
                                        << " 1 1/2\"";
    QTest::newRow("-10 feet: the other side, same camber") << feet(-1000) << span << camber << " .09375"
                                                           << " 1 1/8\"";
    // The rule itself accepts a distance past the support: (1 - 1.5^2) x .125 = -.15625 feet.
    // Refusing such a distance is left to the window.
    QTest::newRow("-30 feet: beyond the support, below") << feet(-3000) << span << camber << "-.15625"
                                                         << "- 1 7/8\"";
    QTest::newRow("at the support") << span << span << camber << " 0"
                                    << "\"";
    QTest::newRow("camber 0") << feet(1000) << span << 0.f << " 0"
                              << "\"";
}

void TestTrussMath::camber()
{
    QFETCH(float, distance);
    QFETCH(float, halfSpan);
    QFETCH(float, centerCamber);
    const float d = TrussCamber(distance, halfSpan, centerCamber);
    Module1 m;
    m.NoReportLine = 1;
    m.FormatFeetInches(d, "");
    QTEST(QString::fromStdString(NumberText(d)), "decimal");
    QTEST(QString::fromStdString(m.FeetInchesText), "feetInches");
}

void TestTrussMath::refused_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("halfSpan");
    QTest::addColumn<float>("centerCamber");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("half-span 0, distance -1") << -1.f << 0.f << 0.125f << "HALF-SPAN cannot be 0 !"
                                              << " HALF-SPAN = 0";
    QTest::newRow("half-span 0, distance 0") << 0.f << 0.f << 0.125f << "HALF-SPAN cannot be 0 !"
                                             << " HALF-SPAN = 0";
    // The ratio is -32767 x 192 = -6291264, and its square times 32767 is about 1.3E18 feet: a
    // float still holds it, but it is far over the limit in the prompt.
    QTest::newRow("half-span 1/16 inch, distance -32767, camber 32767")
        << -32767.f << 1.f / 192 << 32767.f
        << "Result Too Large for CAMBER ! A dimension must stay below 2147483648 feet."
        << " RESULT TOO LARGE";
}

void TestTrussMath::refused()
{
    QFETCH(float, distance);
    QFETCH(float, halfSpan);
    QFETCH(float, centerCamber);
    try {
        TrussCamber(distance, halfSpan, centerCamber);
        QFAIL("no refusal");
    } catch (const CalcFault &fault) {
        QTEST(QString::fromStdString(fault.prompt()), "prompt");
        QTEST(QString::fromStdString(fault.title()), "title");
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

QTEST_APPLESS_MAIN(TestTrussMath)
#include "tst_truss_math.moc"
