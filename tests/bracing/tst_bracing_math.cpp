// The bracing and skewed plate arithmetic alone, checked as the texts the windows show.
#include <QtTest>

#include "bracing/diagonal_math.h"
#include "bracing/skew_math.h"
#include "bracing/vertical_math.h"
#include "core/faults.h"
#include "core/module1.h"
#include "core/number_text.h"

namespace {

// Packed feet-inches as typed, to decimal feet.
float typed(float packed)
{
    // The two digits before the point are inches and the two after it sixteenths, so 1200 gives 12
    // feet, -1306 gives -13.5 feet and 1.08 gives 1 1/2 inches. A new Module1 per call carries
    // nothing over from one conversion to the next.
    Module1 m;
    m.NoReportLine = 1;
    return m.ParseFeetInches(packed, "");
}

QString feetInches(float feet)
{
    // FormatFeetInches leaves its text in the module, so it is read from there after the call.
    // 1.505208 feet is 18 1/16 inches and reads 1'- 6 1/16, with a leading space.
    Module1 m;
    m.NoReportLine = 1;
    m.FormatFeetInches(feet, "");
    return QString::fromStdString(m.FeetInchesText);
}

QString number(float value) { return QString::fromStdString(NumberText(value)); }

// The solvers work in radians and the windows show degrees, so the angle checks pass through here.
QString degrees(float radians) { return number(RadiansToDegrees(radians)); }

QString bevel(float radians)
{
    // A bevel is the slope as inches in 12: tan 36.8699 is 0.75, hence 9" to 12". For the angles
    // past 45 degrees in these tests a * leads and the slope is taken the other way, so 73.49564
    // gives 12 / tan = 3.556, shown as 3 9/16.
    Module1 m;
    m.FormatAngleBevel(radians, "");
    return QString::fromStdString(m.BevelText);
}

// A 3-4-5 triangle, 12 feet up and 16 across. It is complete and can be solved, so the other
// vertical tests copy it and change just the fields they are about.
VerticalBraceInput workedBrace()
{
    VerticalBraceInput in;
    in.Rise = typed(1200);
    in.Base = typed(1600);
    in.A = typed(6);
    in.B = typed(8);
    in.C = typed(3);
    in.D = typed(1.08f);
    in.E = typed(9);
    in.F = typed(6);
    in.G = typed(8);
    return in;
}

// D and E default to 0 for the details that do not take them: detail 1 makes its own D from B + C,
// and detail 2 does not read E.
DiagonalInput bay(float a, float b, float c, float d = 0, float e = 0)
{
    return DiagonalInput{typed(a), typed(b), typed(c), typed(d), typed(e)};
}

// The solver takes half the flange and half of each web. The halving comes after the conversion
// because a packed figure cannot be halved: 1300 is 13 feet, but 650 would stand for 6 feet 50
// inches, not 6 1/2 feet.
SkewInput plate(float flange, float web1, float web2, float thickness, float k1)
{
    return SkewInput{typed(flange) / 2, typed(web1) / 2, typed(web2) / 2, typed(thickness), typed(k1)};
}

// The prompt of the refusal of a result too large to show, which names the result.
template <class Solve>
QString tooLargePrompt(Solve solve)
{
    try {
        solve();
    } catch (const ValueTooLarge &fault) {
        return QString::fromStdString(fault.prompt());
    }
    return QStringLiteral("no refusal");
}

QString tooLargeFor(const char *name)
{
    return QStringLiteral("Result Too Large for %1 ! A dimension must stay below 2147483648 feet.").arg(name);
}

}   // namespace

// Lets a DiagonalInput travel in a QVariant, which addColumn and QFETCH need. The macro belongs in
// the global namespace, so it stands after the unnamed one closes.
Q_DECLARE_METATYPE(DiagonalInput)

class TestBracingMath : public QObject {
    Q_OBJECT
private slots:
    void verticalWorkedExample_data();
    void verticalWorkedExample();
    void verticalEnds();
    void verticalIncomplete();
    void verticalBoltGroups_data();
    void verticalBoltGroups();
    void verticalNegativeEntry();
    void verticalTooLarge();

    // The bays the diagonal window lays out are checked in its own test, as the boxes and the
    // report show them; here, what the arithmetic refuses and where its limits lie.
    void diagonalRefused_data();
    void diagonalRefused();
    void diagonalTooLarge();

    void skewCategory_data();
    void skewCategory();
    void skewResults_data();
    void skewResults();
    void skewIncomplete();
    void skewTooLarge();
};

void TestBracingMath::verticalWorkedExample_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    const char *texts[] = {" 1'- 6 1/16", " 1'- 9 5/8",   " 1'- 3 5/8",  " 1'- 4 1/4",  " 8 1/4\"",
                           " 1'- 8 1/16", " 1'- 11 1/4",  " 1'- 5 1/4",  " 1'- 5 7/16", " 9 7/16\"",
                           " 16'- 9 7/8", " 8'- 5 15/16", " 8'- 3 15/16"};
    for (int n = 1; n <= 13; ++n) QTest::addRow("dimension %d", n) << n << QString::fromLatin1(texts[n - 1]);
}

void TestBracingMath::verticalWorkedExample()
{
    QFETCH(int, n);
    const VerticalBrace b = SolveVerticalBrace(workedBrace());
    QTEST(feetInches(b.Dim[static_cast<std::size_t>(n)]), "text");
}

void TestBracingMath::verticalEnds()
{
    const VerticalBraceInput in = workedBrace();
    const VerticalBrace b = SolveVerticalBrace(in);
    QCOMPARE(feetInches(b.Slope), QStringLiteral(" 20'- 0"));
    QCOMPARE(number(b.Slope), QStringLiteral(" 20"));
    QCOMPARE(degrees(b.T), QStringLiteral(" 36.8699"));
    QCOMPARE(bevel(b.T), QStringLiteral(" 9\" to 12\""));
    // Each end stops where the later of its two corners clears its face.
    const EndCandidates lower = LowerEndCandidates(in, b.T);
    QCOMPARE(number(lower.verticalFace), QStringLiteral(" 1.015625"));
    // 1.5069444 feet exactly; the single sine of the single angle puts it one digit higher.
    QVERIFY(qAbs(lower.horizontalFace - 1.506944f) < 2e-6f);
    const EndCandidates upper = UpperEndCandidates(in, b.T);
    QCOMPARE(number(upper.verticalFace), QStringLiteral(" .921875"));
    QCOMPARE(number(upper.horizontalFace), QStringLiteral(" 1.673611"));
    // The holes are laid out from the end distances rounded to the sixteenth.
    QCOMPARE(number(b.Dim[1]), QStringLiteral(" 1.505208"));
    QCOMPARE(number(b.Dim[6]), QStringLiteral(" 1.671875"));
    // 13 is what is left of 11 past the middle, in single precision.
    QCOMPARE(number(b.Dim[13]), QStringLiteral(" 8.328124"));

    // A steep brace: the vertical face decides the lower end.
    VerticalBraceInput steep = in;
    steep.Rise = typed(1600);
    steep.Base = typed(1200);
    const VerticalBrace s = SolveVerticalBrace(steep);
    const EndCandidates sl = LowerEndCandidates(steep, s.T);
    QVERIFY(sl.verticalFace > sl.horizontalFace);
    QCOMPARE(s.Dim[1], RoundedToSixteenth(sl.verticalFace, "1"));
}

void TestBracingMath::verticalIncomplete()
{
    VerticalBraceInput in = workedBrace();
    QVERIFY(VerticalInputComplete(in));
    float VerticalBraceInput::*fields[] = {
        &VerticalBraceInput::Rise, &VerticalBraceInput::Base, &VerticalBraceInput::A,
        &VerticalBraceInput::B,    &VerticalBraceInput::C,    &VerticalBraceInput::D,
        &VerticalBraceInput::E,    &VerticalBraceInput::F,    &VerticalBraceInput::G};
    for (auto field : fields) {
        VerticalBraceInput missing = in;
        missing.*field = 0;
        QVERIFY(!VerticalInputComplete(missing));
    }
    // Nine values of thousands of feet pass single precision's range: not 0, so complete.
    VerticalBraceInput huge;
    for (auto field : fields) huge.*field = 30000;
    QVERIFY(VerticalInputComplete(huge));
}

void TestBracingMath::verticalBoltGroups_data()
{
    QTest::addColumn<float>("riseAndBase");   // packed, both the same
    QTest::addColumn<float>("e");             // packed
    QTest::addColumn<bool>("overlap");
    QTest::newRow("1'- 6 square: 11 of - 6 13/16, the first holes crossed") << 106.f << 9.f << true;
    QTest::newRow("2'- 0 square: 11 of 1 11/16 against E of 9") << 200.f << 9.f << true;
    // The worked example's 11 is 16'- 9 7/8: two groups of half that just meet.
    QTest::newRow("worked example, E of 8'- 4 15/16: the last holes meet") << 0.f << 804.15f << false;
    QTest::newRow("worked example, E of 8'- 5") << 0.f << 805.f << true;
}

void TestBracingMath::verticalBoltGroups()
{
    QFETCH(float, riseAndBase);
    QFETCH(float, e);
    QFETCH(bool, overlap);
    VerticalBraceInput in = workedBrace();
    if (riseAndBase != 0) in.Rise = in.Base = typed(riseAndBase);
    in.E = typed(e);
    if (overlap) {
        QVERIFY_THROWS_EXCEPTION(BoltGroupsOverlap, SolveVerticalBrace(in));
    } else {
        QCOMPARE(feetInches(SolveVerticalBrace(in).Dim[11]), QStringLiteral(" 16'- 9 7/8"));
    }
}

void TestBracingMath::verticalNegativeEntry()
{
    VerticalBraceInput in = workedBrace();
    QCOMPARE(QString(NegativeEntryBox(in)), QString());
    // The member faces keep their signs.
    for (auto field : {&VerticalBraceInput::A, &VerticalBraceInput::B, &VerticalBraceInput::F, &VerticalBraceInput::G})
        in.*field = -(in.*field);
    QCOMPARE(QString(NegativeEntryBox(in)), QString());
    // The first in box order is named.
    in.E = -in.E;
    QCOMPARE(QString(NegativeEntryBox(in)), QStringLiteral("E"));
    in.D = -in.D;
    QCOMPARE(QString(NegativeEntryBox(in)), QStringLiteral("D"));
    in.C = -in.C;
    QCOMPARE(QString(NegativeEntryBox(in)), QStringLiteral("C"));
    in.Base = -in.Base;
    QCOMPARE(QString(NegativeEntryBox(in)), QStringLiteral("BASE"));
    in.Rise = -in.Rise;
    QCOMPARE(QString(NegativeEntryBox(in)), QStringLiteral("RISE"));
}

void TestBracingMath::verticalTooLarge()
{
    // A brace of a sixteenth of base under a rise of thousands of feet: C x tan T is past what a
    // feet-inch text can hold, so the brace is refused, never shown as a wrong figure.
    VerticalBraceInput in = workedBrace();
    in.Rise = typed(3000000);
    in.Base = typed(0.01f);
    in.C = typed(3000000);
    QCOMPARE(tooLargePrompt([&] { SolveVerticalBrace(in); }), tooLargeFor("1"));
}

void TestBracingMath::diagonalRefused_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<DiagonalInput>("in");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    const QString noCross = QStringLiteral("The braces do not cross !");
    QTest::newRow("1: B of 0") << 1 << bay(1000, 0, 300) << "B cannot be 0 !"
                               << " INVALID INPUT FOR B";
    QTest::newRow("1: B + C of 0") << 1 << bay(1000, 1200, -1200) << "B + C cannot be 0 !"
                                   << " INVALID INPUT FOR B + C";
    QTest::newRow("1: A of 0, a flat bay") << 1 << bay(0, 1200, 300) << "A cannot be 0 !"
                                           << " INVALID INPUT FOR A";
    QTest::newRow("1: 2B + C of 0, parallel braces")
        << 1 << bay(1000, 1200, -2400) << noCross << " BRACES DO NOT CROSS";
    QTest::newRow("2: D equal to C and A of 0, a brace 1 of no length")
        << 2 << bay(0, 1200, 300, 300) << "A cannot be 0 !"
        << " INVALID INPUT FOR A";
    QTest::newRow("2: B + C of 0") << 2 << bay(1000, 1200, -1200, 1600) << "B + C cannot be 0 !"
                                   << " INVALID INPUT FOR B + C";
    QTest::newRow("2: B + D of 0, parallel braces")
        << 2 << bay(1000, 1200, 300, -1200) << noCross << " BRACES DO NOT CROSS";
    QTest::newRow("3: D equal to C and A of 0, a brace 1 of no length")
        << 3 << bay(0, 1200, 300, 300, 800) << "A cannot be 0 !"
        << " INVALID INPUT FOR A";
    QTest::newRow("3: B + C of 0") << 3 << bay(1000, 1200, -1200, 1600, 800) << "B + C cannot be 0 !"
                                   << " INVALID INPUT FOR B + C";
    // (N + B) E + (C + B) A = 0: N + B = 1 ft, E = 15 ft against C + B = -1.5 ft, A = 10 ft.
    QTest::newRow("3: Q of 0, parallel braces")
        << 3 << bay(1000, 1200, -1306, -1206, 1500) << noCross << " BRACES DO NOT CROSS";
    // The lines of the braces meet, but beyond an end of a brace.
    QTest::newRow("1: 2B + C of 6 feet, X above the top line")
        << 1 << bay(1000, 1200, -1800) << noCross << " BRACES DO NOT CROSS";
    QTest::newRow("2: B + D of 6 feet") << 2 << bay(1000, 1200, 300, -600) << noCross << " BRACES DO NOT CROSS";
    QTest::newRow("3: E of -15 feet, X four braces short of P3")
        << 3 << bay(1000, 1200, 300, 1600, -1500) << noCross << " BRACES DO NOT CROSS";
    // P4 1 foot below the top line and left of P3: the lines meet past P4, though within brace 1.
    QTest::newRow("3: X beyond P4 only") << 3 << bay(1000, 1200, -600, 1600, 100) << noCross << " BRACES DO NOT CROSS";
}

void TestBracingMath::diagonalTooLarge()
{
    // Entries stop at 32767 feet, and braces that cross within the bay keep every length within
    // it, so only a bay handed in directly reaches the limit of feet-inch text: refused whole.
    QCOMPARE(tooLargePrompt([] { SolveDiagonalBracing(1, DiagonalInput{3e9f, 1, 0}); }), tooLargeFor("1"));
    QCOMPARE(tooLargePrompt([] {
                 SolveDiagonalBracing(2, DiagonalInput{1, 2147483648.f, 0, 2147483648.f});
             }),
             tooLargeFor("1"));
    // Brace 1 a foot long, brace 2 as long as the bay is wide.
    QCOMPARE(tooLargePrompt([] { SolveDiagonalBracing(2, DiagonalInput{1, 2147483648.f, 0, 1}); }), tooLargeFor("4"));
    // Just under it the brace is dimensioned.
    QCOMPARE(feetInches(SolveDiagonalBracing(1, DiagonalInput{1e9f, 1, 0}).Length[1]),
             QStringLiteral(" 1000000000'- 0"));
}

void TestBracingMath::diagonalRefused()
{
    QFETCH(int, detail);
    QFETCH(DiagonalInput, in);
    try {
        // The result is dropped, since getting past this call already means the layout was
        // accepted. An exception of another type is not caught here, so it cannot pass for a
        // refusal.
        SolveDiagonalBracing(detail, in);
        QFAIL("no refusal");
    } catch (const NoDiagonalBracing &fault) {
        QTEST(QString::fromStdString(fault.prompt()), "prompt");
        QTEST(QString::fromStdString(fault.title()), "title");
        QCOMPARE(fault.icon(), MessageIcon::Critical);
    }
}

void TestBracingMath::skewCategory_data()
{
    QTest::addColumn<float>("degrees");
    QTest::addColumn<int>("category");
    const int wp1 = int(SkewCategory::WP1), wp3 = int(SkewCategory::WP3), wp4 = int(SkewCategory::WP4),
              steep = int(SkewCategory::TooSteep);
    // Skewed the other way: the same plate mirrored, classed by the size of its skew.
    QTest::newRow("-30") << -30.f << wp1;
    QTest::newRow("-30.04") << -30.04f << wp3;
    QTest::newRow("-45") << -45.f << wp3;
    QTest::newRow("-70") << -70.f << wp4;
    QTest::newRow("-70.016") << -70.016f << steep;
    QTest::newRow("-75") << -75.f << steep;
    QTest::newRow("-89") << -89.f << steep;
    QTest::newRow("0") << 0.f << wp1;
    QTest::newRow("30") << 30.f << wp1;
    QTest::newRow("30.03") << 30.03f << wp1;
    QTest::newRow("30.04") << 30.04f << wp3;
    QTest::newRow("45") << 45.f << wp3;
    QTest::newRow("45.0002") << 45.0002f << wp4;
    QTest::newRow("70") << 70.f << wp4;
    QTest::newRow("70.015") << 70.015f << wp4;
    QTest::newRow("70.016") << 70.016f << steep;
    QTest::newRow("70.02") << 70.02f << steep;
    QTest::newRow("71") << 71.f << steep;
}

void TestBracingMath::skewCategory()
{
    QFETCH(float, degrees);
    QTEST(int(SkewCategoryOf(DegreesToRadians(degrees))), "category");
}

void TestBracingMath::skewResults_data()
{
    QTest::addColumn<float>("degrees");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("30") << 30.f << "WP1 (or WP2) SKEWED PLATE"
                        << QStringList{" 7 7/16\"", " 7/16\"", " 6 15/16\"", " 4 1/4\"", " 11/16\""};
    QTest::newRow("40") << 40.f << "WP3 SKEWED PLATE"
                        << QStringList{" 8 5/16\"", " 5/8\"", " 7 3/4\"", " 4 3/4\"", " 13/16\""};
    QTest::newRow("60") << 60.f << "WP4 SKEWED PLATE"
                        << QStringList{" 1'- 0 5/16", " 1 3/16\"", " 11 1/8\"", " 7 1/8\"", " 1 1/4\""};
    // d5 is 17/32 inch: half a sixteenth, to the even sixteenth.
    QTest::newRow("0") << 0.f << "WP1 (or WP2) SKEWED PLATE"
                       << QStringList{" 6 1/4\"", " 1/8\"", " 6 1/8\"", " 3 7/8\"", " 1/2\""};
    // The mirror of 30 and 40: the corner that binds is the same.
    QTest::newRow("-30") << -30.f << "WP1 (or WP2) SKEWED PLATE"
                         << QStringList{" 7 7/16\"", " 7/16\"", " 6 15/16\"", " 4 1/4\"", " 11/16\""};
    QTest::newRow("-40") << -40.f << "WP3 SKEWED PLATE"
                         << QStringList{" 8 5/16\"", " 5/8\"", " 7 3/4\"", " 4 3/4\"", " 13/16\""};
}

void TestBracingMath::skewResults()
{
    QFETCH(float, degrees);
    const float a = DegreesToRadians(degrees);
    QTEST(QString::fromStdString(SkewHeading(SkewCategoryOf(a))), "heading");
    const std::array<float, 6> d = SolveSkewPlate(a, plate(8, 0.04f, 0.05f, 0.06f, 0.12f));
    QStringList results;
    for (int n = 1; n <= 5; ++n) results << feetInches(d[static_cast<std::size_t>(n)]);
    QTEST(results, "results");
}

void TestBracingMath::skewIncomplete()
{
    QVERIFY(SkewInputComplete(plate(8, 0.04f, 0.05f, 0.06f, 0.12f)));
    QVERIFY(!SkewInputComplete(plate(8, 0.04f, 0.05f, 0.06f, 0)));
    QVERIFY(!SkewInputComplete(plate(0, 0.04f, 0.05f, 0.06f, 0.12f)));
    // Completeness asks for values other than 0, not for positive ones, so a negative flange
    // counts as entered.
    QVERIFY(SkewInputComplete(plate(-8, 0.04f, 0.05f, 0.06f, 0.12f)));
}

void TestBracingMath::skewTooLarge()
{
    // At 90 degrees either way the single cosine all but vanishes: a flange of thousands of feet
    // would be dimensioned past any feet-inch text. (The window refuses such skews before.)
    QCOMPARE(tooLargePrompt([] { SolveSkewPlate(DegreesToRadians(90), plate(3000000, 1, 1, 1, 1)); }),
             tooLargeFor("1"));
    QCOMPARE(tooLargePrompt([] { SolveSkewPlate(DegreesToRadians(-90), plate(3000000, 1, 1, 1, 1)); }),
             tooLargeFor("1"));
}

// The test class is declared in this .cpp file, so its moc output is included at the end, after
// the declaration it refers to.
QTEST_MAIN(TestBracingMath)
#include "tst_bracing_math.moc"
