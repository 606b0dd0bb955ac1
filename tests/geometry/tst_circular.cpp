/*
 * Drives the frmCircular window by typing into its boxes and clicking its buttons, then compares
 * the boxes, captions, report lines, messages and kept segment with fixed expectations. EXECUTE
 * takes two of angle, radius, chord, arc and rise and solves the rest; SOLVE then measures X and Y
 * on the last segment solved. That segment lives in the shell's context as CircularSegmentKept, so
 * it outlasts a refused run and the closing of the window. Each test builds its own Window, and
 * with it its own shell, report and message list, so the tests can run in any order. Expected
 * texts are exact to the space, because the sign place and the column widths are part of what is
 * tested.
 */
#include <QtTest>

#include <QAction>
#include <QLabel>

#include "geometry/frmCircular.h"
#include "geometry/register.h"
#include "tests/support/report_line.h"
#include "tests/support/test_shell.h"

// The circular segments window through its real boxes and buttons: the box texts, the report
// and the messages exactly as the user sees them.

namespace {

// How a length of zero, or one that rounds to no sixteenth, appears in a box and in the report:
// the inch mark alone, without a digit or a leading space.
const QString Inch = QStringLiteral("\"");

// The three lines EXECUTE writes before its values, even when it then refuses the input. A solved
// segment therefore takes 3 + 5 = 8 report lines and a full circle 3 + 4 = 7, which is where the
// counts and the mid() offsets in the tests come from. SOLVE writes no heading.
QStringList heading() { return {QString(), QStringLiteral("CIRCULAR SEGMENTS"), QStringLiteral("=================")}; }

// One open window with the shell it runs in. The shell holds the report, the messages and the kept
// values, so a test that reopens the window stays with the same Window and replaces w.
struct Window {
    TestShell shell;
    QWidget *w = nullptr;
    // Registration comes first because the window is then opened by its registered name.
    Window()
    {
        registerGeometryWindows(shell.windows());
        w = shell.open(QStringLiteral("frmCircular"));
    }
    // Sets the five boxes, the empty ones too. After a run they hold solved values, and one left
    // standing could complete a pair the test did not mean to type. The X and Y boxes are not
    // touched.
    void fill(const QString &angle, const QString &radius, const QString &chord, const QString &arc,
              const QString &rise)
    {
        type(w, QStringLiteral("txtAngle"), angle);
        type(w, QStringLiteral("txtRadius"), radius);
        type(w, QStringLiteral("txtChord"), chord);
        type(w, QStringLiteral("txtArc"), arc);
        type(w, QStringLiteral("txtRise"), rise);
    }
    // Reads the boxes in the order fill() takes them, so typed and expected lists share their
    // indexes: 0 angle, 1 radius, 2 chord, 3 arc, 4 rise.
    QStringList boxes() const
    {
        QStringList texts;
        for (const char *name : {"txtAngle", "txtRadius", "txtChord", "txtArc", "txtRise"})
            texts << text(w, QString::fromLatin1(name));
        return texts;
    }
    // The name must belong to a QLabel in the window, since the pointer findChild returns is used
    // at once. Tests read lblChord and lblArc this way, because those two captions change for a
    // full circle.
    QString label(const char *name) const { return w->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    // An empty text stands for no message at all, so a comparison with a real prompt fails
    // normally instead of reading the last entry of an empty list.
    QString lastPrompt() const
    {
        return shell.messages.shown.isEmpty() ? QString() : shell.messages.shown.last().prompt;
    }
};

}   // namespace

// QTest runs the private slots as tests and calls the slot with the suffix _data first to build
// the rows for the slot of the same name. Renaming one of such a pair without the other cuts the
// test off from its table.
class TestCircular : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void execute_data();
    void execute();
    void nearlyWholeCircle();
    void angleShownAs360();
    void fullCircle();
    void segmentCaptionsAfterFullCircle_data();
    void segmentCaptionsAfterFullCircle();
    void refusedRunKeepsSegment_data();
    void refusedRunKeepsSegment();
    void offsetMessages_data();
    void offsetMessages();
    void offsetsAtTheChord();
    void offsetsOnEitherSide_data();
    void offsetsOnEitherSide();
    void bothOffsetsTyped();
    void offsetsAfterFullCircle();
    void keptAcrossReopening();
    void clearAll();
    void enterInOffsetBox();
    void reportFull();
};

// Follows one segment through EXECUTE, SOLVE from X, Clear and SOLVE from Y. With angle 90 and
// radius 10 the chord is 2 x 10 x sine 45 = 14.14214, the arc 10 x pi / 2 = 15.70796 and the rise
// 10 - 7.071068 = 2.928932 feet.
void TestCircular::workedExample()
{
    // Lengths are typed as feet, two digits of inches and, after the point, two digits of
    // sixteenths: 1000 is 10'- 0, 1401.11 is 14'- 1 11/16, and 205.1 is 2'- 5 10/16, shown as 2'-
    // 5 5/8.
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    // Typed values are written back in the same form as solved ones. The first character is the
    // sign place: a space for a positive number, a minus for a negative one.
    QCOMPARE(t.boxes(), QStringList({" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}));
    // Written out to the space here, so the column widths are checked without relying on dim(),
    // which supplies most expected lines further down. The box form is rounded to a sixteenth; the
    // last column holds the feet as calculated.
    QCOMPARE(t.shell.report(), heading() + QStringList({
                                               " ANGLE = 90",
                                               "RADIUS = 10'- 0             10",
                                               " CHORD = 14'- 1 11/16       14.14214",
                                               "   ARC = 15'- 8 1/2         15.70796",
                                               "  RISE = 2'- 11 1/8         2.928932",
                                           }));
    QVERIFY(t.shell.messages.shown.isEmpty());

    // 3 feet out from the rise line the arc stands 2.468324 feet above the chord.
    type(t.w, QStringLiteral("txtX"), QStringLiteral("300"));
    click(t.w, QStringLiteral("cmdSolve"));
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QStringLiteral(" 3'- 0"));
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QStringLiteral(" 2'- 5 5/8"));
    // Index 8 skips the heading and the five values of EXECUTE. The offset typed comes first and
    // the one solved from it second.
    QCOMPARE(t.shell.report().mid(8),
             QStringList({"     X = 3'- 0              3", "     Y = 2'- 5 5/8          2.468324"}));

    // And back: from that height to the distance.
    click(t.w, QStringLiteral("cmdClear"));
    // Clear empties the offset boxes and puts the cursor back in X. The segment must survive it,
    // since the next SOLVE measures on it without another EXECUTE.
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QString());
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QString());
    QCOMPARE(QApplication::focusWidget(), box(t.w, QStringLiteral("txtX")));
    type(t.w, QStringLiteral("txtY"), QStringLiteral("205.1"));
    click(t.w, QStringLiteral("cmdSolve"));
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QStringLiteral(" 2'- 5 5/8"));
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QStringLiteral(" 3'- 0"));
    // 8 lines from EXECUTE and two from each SOLVE; Clear takes nothing out of the report.
    QCOMPARE(t.shell.report().size(), 12);
    // The way back does not return exactly 3 feet, because the height typed is the rounded one:
    // 2'- 5 5/8 is 2.46875 feet, not 2.468324. The distance is root(100 - (7.071068 + 2.46875)^2)
    // = 2.998646 feet, .016 inch short of 3 feet, and so still 3'- 0 to the sixteenth.
    QCOMPARE(t.shell.report().at(11), dim("     X", " 3'- 0", " 2.998646"));
    QCOMPARE(t.boxes().at(0), QStringLiteral(" 90"));
}

// The values of a row must follow the order and types of these columns. A plain literal may fill a
// QString column, because QTest converts it to a QString. The heading is left out of the lines
// column, since execute() puts it in front.
void TestCircular::execute_data()
{
    QTest::addColumn<QStringList>("typed");   // angle, radius, chord, arc, rise
    QTest::addColumn<QStringList>("boxes");   // the five boxes afterwards
    QTest::addColumn<QStringList>("lines");   // the report after the heading block
    QTest::addColumn<QString>("prompt");      // the message, if any
    QTest::addColumn<QString>("title");

    // An empty prompt tells execute() to expect no message; the title of such a row is then not
    // looked at.
    const QString none;
    // Radius from chord: 14.140625 / (2 x sine 45) = 9.998932 feet. The box rounds this to 10'- 0,
    // and the arc and rise follow from the unrounded radius. The report lists the two values read
    // first, here angle and chord, and the solved ones after them.
    QTest::newRow("angle 90, chord 14'- 1 11/16")
        << QStringList{"90", "", "1401.11", "", ""}
        << QStringList{" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{" ANGLE = 90", dim(" CHORD", " 14'- 1 11/16", " 14.14062"),
                       dim("RADIUS", " 10'- 0", " 9.998932"), dim("   ARC", " 15'- 8 1/2", " 15.70629"),
                       dim("  RISE", " 2'- 11 1/8", " 2.928619")}
        << none << none;
    // The angle is 2 x arcsine(7.070313 / 10) = 89.98776 degrees. A solved angle has a slope to 12
    // inches in its report line, while a typed angle is printed as the number alone. Here the
    // slope comes to less than a sixteenth, so no figure stands before the inch mark.
    QTest::newRow("radius 10, chord 14'- 1 11/16")
        << QStringList{"", "1000", "1401.11", "", ""}
        << QStringList{" 89.98776", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim(" CHORD", " 14'- 1 11/16", " 14.14062"),
                       " ANGLE = *\" to 12\"          89.98776", dim("   ARC", " 15'- 8 1/2", " 15.70583"),
                       dim("  RISE", " 2'- 11 1/8", " 2.928177")}
        << none << none;
    // Radius from arc: 15.70833 feet over pi / 2 radians = 10.00024 feet.
    QTest::newRow("angle 90, arc 15'- 8 1/2")
        << QStringList{"90", "", "", "1508.08", ""}
        << QStringList{" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{" ANGLE = 90", dim("   ARC", " 15'- 8 1/2", " 15.70833"), dim("RADIUS", " 10'- 0", " 10.00024"),
                       dim(" CHORD", " 14'- 1 11/16", " 14.14247"), dim("  RISE", " 2'- 11 1/8", " 2.929001")}
        << none << none;
    // Angle from arc: 15.70833 / 10 = 1.570833 radians = 90.00212 degrees, so the rounding of the
    // typed arc shows in the angle box.
    QTest::newRow("radius 10, arc 15'- 8 1/2")
        << QStringList{"", "1000", "", "1508.08", ""}
        << QStringList{" 90.00212", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim("   ARC", " 15'- 8 1/2", " 15.70833"),
                       " ANGLE = *\" to 12\"          90.00212", dim(" CHORD", " 14'- 1 11/16", " 14.1424"),
                       dim("  RISE", " 2'- 11 1/8", " 2.929063")}
        << none << none;
    // The radius is (10^2 + 4 x 2^2) / (8 x 2) = 7.25 feet and the angle 2 x arcsine(5 / 7.25) =
    // 87.20564 degrees. That lies 2.79436 degrees from a right angle, and 12 x tangent(2.79436) =
    // .586 inch gives the 9/16 of the slope.
    QTest::newRow("chord 10, rise 2") << QStringList{"", "", "1000", "", "200"}
                                      << QStringList{" 87.20564", " 7'- 3", " 10'- 0", " 11'- 0 7/16", " 2'- 0"}
                                      << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("  RISE", " 2'- 0", " 2"),
                                                     " ANGLE = * 9/16\" to 12\"     87.20564",
                                                     dim("RADIUS", " 7'- 3", " 7.25"),
                                                     dim("   ARC", " 11'- 0 7/16", " 11.03468")}
                                      << none << none;
    // The rise is more than half the chord: the segment is the larger part of the circle.
    QTest::newRow("chord 10, rise 8: larger than a half circle")
        << QStringList{"", "", "1000", "", "800"}
        << QStringList{" 231.9785", " 5'- 6 3/4", " 10'- 0", " 22'- 6 1/4", " 8'- 0"}
        << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("  RISE", " 8'- 0", " 8"),
                       " ANGLE = * 9 3/8\" to 12\"    231.9785", dim("RADIUS", " 5'- 6 3/4", " 5.5625"),
                       dim("   ARC", " 22'- 6 1/4", " 22.52138")}
        << none << none;
    // The limit between the smaller and the larger part of the circle: the rise equals half the
    // chord, and both equal the radius, (100 + 100) / 40 = 5 feet. The slope is zero here, so its
    // line has neither a figure nor the asterisk.
    QTest::newRow("chord 10, rise 5: the half circle")
        << QStringList{"", "", "1000", "", "500"} << QStringList{" 180", " 5'- 0", " 10'- 0", " 15'- 8 1/2", " 5'- 0"}
        << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("  RISE", " 5'- 0", " 5"),
                       " ANGLE =\" to 12\"            180", dim("RADIUS", " 5'- 0", " 5"),
                       dim("   ARC", " 15'- 8 1/2", " 15.70796")}
        << none << none;
    // The chord is a diameter: the half circle, as chord 20 with rise 10 gives it.
    QTest::newRow("radius 10, chord 20: the half circle")
        << QStringList{"", "1000", "2000", "", ""} << QStringList{" 180", " 10'- 0", " 20'- 0", " 31'- 5", " 10'- 0"}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim(" CHORD", " 20'- 0", " 20"),
                       " ANGLE =\" to 12\"            180", dim("   ARC", " 31'- 5", " 31.41593"),
                       dim("  RISE", " 10'- 0", " 10")}
        << none << none;
    // The same half circle as chord 10 with rise 5, reached through another pair: the boxes agree,
    // but the report order differs, as radius and chord are now the values read.
    QTest::newRow("radius 5, chord 10: the half circle")
        << QStringList{"", "500", "1000", "", ""} << QStringList{" 180", " 5'- 0", " 10'- 0", " 15'- 8 1/2", " 5'- 0"}
        << QStringList{dim("RADIUS", " 5'- 0", " 5"), dim(" CHORD", " 10'- 0", " 10"),
                       " ANGLE =\" to 12\"            180", dim("   ARC", " 15'- 8 1/2", " 15.70796"),
                       dim("  RISE", " 5'- 0", " 5")}
        << none << none;
    // A tenth of a degree short of a turn leaves a chord of about .1047 inch, 1.7 sixteenths,
    // shown as 1/8 inch. The rise is 10'- 0 in the box and 9.999998 in the report. The chord's
    // report figure is pinned to its last digit, so a change in the precision of the formula shows
    // here.
    QTest::newRow("angle 359.9, radius 5: a segment, not a circle")
        << QStringList{"359.9", "500", "", "", ""}
        << QStringList{" 359.9", " 5'- 0", " 1/8\"", " 31'- 4 7/8", " 10'- 0"}
        << QStringList{" ANGLE = 359.9", dim("RADIUS", " 5'- 0", " 5"), dim(" CHORD", " 1/8\"", " .008727629"),
                       dim("   ARC", " 31'- 4 7/8", " 31.4072"), dim("  RISE", " 10'- 0", " 9.999998")}
        << none << none;
    // Angle 360 with a chord is no full circle: it is an angle-and-chord segment, and as such it
    // is refused, since no chord spans a whole turn.
    QTest::newRow("angle 360 with a chord: an angle-and-chord segment, refused")
        << QStringList{"360", "", "1000", "", ""} << QStringList{" 360", "", " 10'- 0", "", ""}
        << QStringList{" ANGLE = 360", dim(" CHORD", " 10'- 0", " 10")} << "Angle cannot be 360 with a Chord."
        << " ANGLE = 360 !";
    // Only the first two boxes that make a pair are read; the rest are written over or left.
    QTest::newRow("radius, chord and arc: radius and chord solved")
        << QStringList{"", "1000", "1401.11", "9999", ""}
        << QStringList{" 89.98776", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim(" CHORD", " 14'- 1 11/16", " 14.14062"),
                       " ANGLE = *\" to 12\"          89.98776", dim("   ARC", " 15'- 8 1/2", " 15.70583"),
                       dim("  RISE", " 2'- 11 1/8", " 2.928177")}
        << none << none;
    // Angle and radius come first, so the 1, 2 and 3 typed in the other boxes are neither read nor
    // reported, and the solved values replace them.
    QTest::newRow("angle, radius and everything else: angle and radius solved")
        << QStringList{"90", "1000", "1", "2", "3"}
        << QStringList{" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{" ANGLE = 90", dim("RADIUS", " 10'- 0", " 10"), dim(" CHORD", " 14'- 1 11/16", " 14.14214"),
                       dim("   ARC", " 15'- 8 1/2", " 15.70796"), dim("  RISE", " 2'- 11 1/8", " 2.928932")}
        << none << none;

    // Shared by the runs that find no usable pair. Angle works with radius, chord or arc, radius
    // with chord or arc, and chord with rise; two values in another combination count as
    // insufficient.
    const QString two = QStringLiteral("Two Values must be Entered !");
    const QString insufficient = QStringLiteral(" Insufficient Input !");
    // With no values read the report still gets its heading, which is why the lines are empty and
    // not the whole report.
    QTest::newRow("nothing typed") << QStringList{"", "", "", "", ""} << QStringList{"", "", "", "", ""}
                                   << QStringList{} << two << insufficient;
    // A value is written back and reported as soon as it is read, before it is known whether a
    // second one follows.
    QTest::newRow("a radius alone") << QStringList{"", "1000", "", "", ""} << QStringList{"", " 10'- 0", "", "", ""}
                                    << QStringList{dim("RADIUS", " 10'- 0", " 10")} << two << insufficient;
    // Both boxes are read, yet these two do not form a pair that is solved, so the message is the
    // one for missing input.
    QTest::newRow("angle and rise") << QStringList{"30", "", "", "", "200"} << QStringList{" 30", "", "", "", " 2'- 0"}
                                    << QStringList{" ANGLE = 30", dim("  RISE", " 2'- 0", " 2")} << two << insufficient;
    QTest::newRow("radius and rise") << QStringList{"", "1000", "", "", "200"}
                                     << QStringList{"", " 10'- 0", "", "", " 2'- 0"}
                                     << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim("  RISE", " 2'- 0", " 2")}
                                     << two << insufficient;
    // Chord and arc are already two values, so reading stops there. The rise box shows it: it
    // keeps the raw 200 instead of becoming 2'- 0.
    QTest::newRow("chord, arc and rise: the rise is not read")
        << QStringList{"", "", "1000", "1200", "200"} << QStringList{"", "", " 10'- 0", " 12'- 0", "200"}
        << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("   ARC", " 12'- 0", " 12")} << two << insufficient;
    // Text that is not a number counts as an empty box: it stays as typed, gets no report line and
    // leads to the ordinary message for missing input.
    QTest::newRow("words are no number") << QStringList{"ninety", "ten", "", "", ""}
                                         << QStringList{"ninety", "ten", "", "", ""} << QStringList{} << two
                                         << insufficient;

    // Inputs that leave a formula without an answer: what was read stays, nothing is solved.
    QTest::newRow("angle 0, chord 10") << QStringList{"0", "", "1000", "", ""}
                                       << QStringList{" 0", "", " 10'- 0", "", ""}
                                       << QStringList{" ANGLE = 0", dim(" CHORD", " 10'- 0", " 10")}
                                       << "Angle cannot be 0."
                                       << " ANGLE = 0 !";
    // The radius would be the arc divided by the angle. A typed 0 is a value and not an empty box,
    // so it gets a message of its own.
    QTest::newRow("angle 0, arc 10") << QStringList{"0", "", "", "1000", ""} << QStringList{" 0", "", "", " 10'- 0", ""}
                                     << QStringList{" ANGLE = 0", dim("   ARC", " 10'- 0", " 10")}
                                     << "Angle cannot be 0."
                                     << " ANGLE = 0 !";
    // Half the chord over the radius is 5 / 4, which has no arcsine.
    QTest::newRow("radius 4, chord 10") << QStringList{"", "400", "1000", "", ""}
                                        << QStringList{"", " 4'- 0", " 10'- 0", "", ""}
                                        << QStringList{dim("RADIUS", " 4'- 0", " 4"), dim(" CHORD", " 10'- 0", " 10")}
                                        << "Radius cannot be < Chord/2."
                                        << " RADIUS < CHORD/2 !";
    // Half of 20.00521 is 10.0026, just over the radius. Together with the accepted chord of 20
    // this fixes the limit: equal is allowed, more is not.
    QTest::newRow("radius 10, chord 20'- 0 1/16: a sixteenth past the diameter")
        << QStringList{"", "1000", "2000.01", "", ""} << QStringList{"", " 10'- 0", " 20'- 0 1/16", "", ""}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim(" CHORD", " 20'- 0 1/16", " 20.00521")}
        << "Radius cannot be < Chord/2."
        << " RADIUS < CHORD/2 !";
    // The comparison of radius with half the chord lets this through, since 0 is not less than 0.
    // The zero radius needs its own test before 0 / 0 is formed.
    QTest::newRow("radius 0, chord 0") << QStringList{"", "0", "0", "", ""} << QStringList{"", Inch, Inch, "", ""}
                                       << QStringList{dim("RADIUS", Inch, " 0"), dim(" CHORD", Inch, " 0")}
                                       << "Radius cannot be 0."
                                       << " RADIUS = 0 !";
    // An arc of 10 is also longer than the circumference of radius 0, but the message names the
    // radius, so the test for zero has to come before the one for the circumference.
    QTest::newRow("radius 0, arc 10") << QStringList{"", "0", "", "1000", ""}
                                      << QStringList{"", Inch, "", " 10'- 0", ""}
                                      << QStringList{dim("RADIUS", Inch, " 0"), dim("   ARC", " 10'- 0", " 10")}
                                      << "Radius cannot be 0."
                                      << " RADIUS = 0 !";
    // (32767^2 + 4 x (1/192)^2) / (8 / 192) = 25,768,230,936 feet of radius: more than a box can
    // show. The radius box is named, and no result is written.
    QTest::newRow("chord 32767'- 0, rise 1/16 inch: radius too large to show")
        << QStringList{"", "", "3276700", "", ".01"} << QStringList{"", "", " 32767'- 0", "", " 1/16\""}
        << QStringList{dim(" CHORD", " 32767'- 0", " 32767"), dim("  RISE", " 1/16\"", " .005208333")}
        << "Result Too Large for RADIUS ! A dimension must stay below 2147483648 feet."
        << " RESULT TOO LARGE";
    // The radius formula divides by 8 x rise.
    QTest::newRow("chord 10, rise 0") << QStringList{"", "", "1000", "", "0"}
                                      << QStringList{"", "", " 10'- 0", "", Inch}
                                      << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("  RISE", Inch, " 0")}
                                      << "Rise cannot be 0."
                                      << " RISE = 0 !";

    // Segments no circle has: an angle beyond one turn or below none, an arc that goes round the
    // circle and more, a negative length.
    const QString overTurn = QStringLiteral("Angle cannot be > 360.");
    const QString overTurnTitle = QStringLiteral(" ANGLE > 360 !");
    // As with missing input, what was read is written back and reported before the refusal, and
    // the boxes of the solved values stay empty.
    QTest::newRow("angle 400, radius 10")
        << QStringList{"400", "1000", "", "", ""} << QStringList{" 400", " 10'- 0", "", "", ""}
        << QStringList{" ANGLE = 400", dim("RADIUS", " 10'- 0", " 10")} << overTurn << overTurnTitle;
    // Whole turns are not taken off: 720 is refused like 400 and not treated as 360 or 0.
    QTest::newRow("angle 720, radius 10")
        << QStringList{"720", "1000", "", "", ""} << QStringList{" 720", " 10'- 0", "", "", ""}
        << QStringList{" ANGLE = 720", dim("RADIUS", " 10'- 0", " 10")} << overTurn << overTurnTitle;
    // The lower side of this limit is the row with 360 and a chord, which gets a different
    // message. The two prompts show that exactly 360 is not counted as beyond a turn.
    QTest::newRow("angle 360.1, chord 10")
        << QStringList{"360.1", "", "1000", "", ""} << QStringList{" 360.1", "", " 10'- 0", "", ""}
        << QStringList{" ANGLE = 360.1", dim(" CHORD", " 10'- 0", " 10")} << overTurn << overTurnTitle;
    QTest::newRow("angle 400, arc 10") << QStringList{"400", "", "", "1000", ""}
                                       << QStringList{" 400", "", "", " 10'- 0", ""}
                                       << QStringList{" ANGLE = 400", dim("   ARC", " 10'- 0", " 10")} << overTurn
                                       << overTurnTitle;
    // The minus takes the place of the leading space, in the box as well as in the report line.
    QTest::newRow("angle -90, radius 10")
        << QStringList{"-90", "1000", "", "", ""} << QStringList{"-90", " 10'- 0", "", "", ""}
        << QStringList{" ANGLE =-90", dim("RADIUS", " 10'- 0", " 10")} << "Angle cannot be < 0."
        << " ANGLE < 0 !";
    // The sign decides, however many turns the angle makes; the message is the one that -90 gets.
    QTest::newRow("angle -720, chord 10")
        << QStringList{"-720", "", "1000", "", ""} << QStringList{"-720", "", " 10'- 0", "", ""}
        << QStringList{" ANGLE =-720", dim(" CHORD", " 10'- 0", " 10")} << "Angle cannot be < 0."
        << " ANGLE < 0 !";
    // The circumference of radius 10 is 62.83185 feet, 62'- 10 to the sixteenth.
    const QString aroundCircle = QStringLiteral("Arc cannot be >= Circumference.");
    const QString aroundCircleTitle = QStringLiteral(" ARC >= CIRCUMFERENCE !");
    // 80 / 10 = 8 radians is more than the 6.283185 of one turn.
    QTest::newRow("radius 10, arc 80") << QStringList{"", "1000", "", "8000", ""}
                                       << QStringList{"", " 10'- 0", "", " 80'- 0", ""}
                                       << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim("   ARC", " 80'- 0", " 80")}
                                       << aroundCircle << aroundCircleTitle;
    // 62.83333 exceeds 62.83185 by .00148 foot, .018 inch. The circumference itself would round to
    // this very 62'- 10, so the comparison must use the feet and not the rounded text. One
    // sixteenth less is accepted in nearlyWholeCircle().
    QTest::newRow("radius 10, arc 62'- 10: just past the circumference")
        << QStringList{"", "1000", "", "6210", ""} << QStringList{"", " 10'- 0", "", " 62'- 10", ""}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim("   ARC", " 62'- 10", " 62.83333")} << aroundCircle
        << aroundCircleTitle;
    // An angle of 360 leads to the full circle with a radius only; with an arc it is refused under
    // a prompt of its own.
    QTest::newRow("angle 360, arc 10: the arc is the circumference")
        << QStringList{"360", "", "", "1000", ""} << QStringList{" 360", "", "", " 10'- 0", ""}
        << QStringList{" ANGLE = 360", dim("   ARC", " 10'- 0", " 10")} << "Angle cannot be 360 with an Arc."
        << " ANGLE = 360 !";
    QTest::newRow("angle 90, radius -10")
        << QStringList{"90", "-1000", "", "", ""} << QStringList{" 90", "- 10'- 0", "", "", ""}
        << QStringList{" ANGLE = 90", dim("RADIUS", "- 10'- 0", "-10")} << "Radius cannot be < 0."
        << " RADIUS < 0 !";
    // The sign of the radius has to be tested before the full circle is recognised, or a
    // circumference and an area would be worked out from -5. That the captions stay CHORD and ARC
    // is checked at the end of execute().
    QTest::newRow("angle 360, radius -5: no circle either")
        << QStringList{"360", "-500", "", "", ""} << QStringList{" 360", "- 5'- 0", "", "", ""}
        << QStringList{" ANGLE = 360", dim("RADIUS", "- 5'- 0", "-5")} << "Radius cannot be < 0."
        << " RADIUS < 0 !";
    // -10 is also less than half the chord, so the order of the tests decides the message: the
    // sign comes first.
    QTest::newRow("radius -10, chord 10")
        << QStringList{"", "-1000", "1000", "", ""} << QStringList{"", "- 10'- 0", " 10'- 0", "", ""}
        << QStringList{dim("RADIUS", "- 10'- 0", "-10"), dim(" CHORD", " 10'- 0", " 10")} << "Radius cannot be < 0."
        << " RADIUS < 0 !";
    // Without the sign test the radius would come out as -10 / (2 x sine 45) = -7.071068 feet.
    QTest::newRow("angle 90, chord -10") << QStringList{"90", "", "-1000", "", ""}
                                         << QStringList{" 90", "", "- 10'- 0", "", ""}
                                         << QStringList{" ANGLE = 90", dim(" CHORD", "- 10'- 0", "-10")}
                                         << "Chord cannot be < 0."
                                         << " CHORD < 0 !";
    // The comparison with half the chord cannot catch this one, as 10 is not less than -5.
    QTest::newRow("radius 10, chord -10")
        << QStringList{"", "1000", "-1000", "", ""} << QStringList{"", " 10'- 0", "- 10'- 0", "", ""}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim(" CHORD", "- 10'- 0", "-10")} << "Chord cannot be < 0."
        << " CHORD < 0 !";
    QTest::newRow("angle 90, arc -10") << QStringList{"90", "", "", "-1000", ""}
                                       << QStringList{" 90", "", "", "- 10'- 0", ""}
                                       << QStringList{" ANGLE = 90", dim("   ARC", "- 10'- 0", "-10")}
                                       << "Arc cannot be < 0."
                                       << " ARC < 0 !";
    // The quotient of two negative lengths looks sound: -5 / -10 = .5 radian, an angle of 28.6
    // degrees. The signs must therefore be tested before dividing, and the radius is the one
    // named.
    QTest::newRow("radius -10, arc -5") << QStringList{"", "-1000", "", "-500", ""}
                                        << QStringList{"", "- 10'- 0", "", "- 5'- 0", ""}
                                        << QStringList{dim("RADIUS", "- 10'- 0", "-10"), dim("   ARC", "- 5'- 0", "-5")}
                                        << "Radius cannot be < 0."
                                        << " RADIUS < 0 !";
    // The limit at the circumference looks only upward, so an arc below zero needs its own test;
    // -5 / 10 would give an angle of -.5 radian.
    QTest::newRow("radius 10, arc -5") << QStringList{"", "1000", "", "-500", ""}
                                       << QStringList{"", " 10'- 0", "", "- 5'- 0", ""}
                                       << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim("   ARC", "- 5'- 0", "-5")}
                                       << "Arc cannot be < 0."
                                       << " ARC < 0 !";
    // The formula would give (100 + 16) / -16 = -7.25 feet of radius.
    QTest::newRow("chord 10, rise -2") << QStringList{"", "", "1000", "", "-200"}
                                       << QStringList{"", "", " 10'- 0", "", "- 2'- 0"}
                                       << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("  RISE", "- 2'- 0", "-2")}
                                       << "Rise cannot be < 0."
                                       << " RISE < 0 !";
    // Squared, -10 gives the same radius of 7.25 feet as 10 does, so the radius alone would not
    // betray the sign.
    QTest::newRow("chord -10, rise 2") << QStringList{"", "", "-1000", "", "200"}
                                       << QStringList{"", "", "- 10'- 0", "", " 2'- 0"}
                                       << QStringList{dim(" CHORD", "- 10'- 0", "-10"), dim("  RISE", " 2'- 0", " 2")}
                                       << "Chord cannot be < 0."
                                       << " CHORD < 0 !";
}

// Runs one row in a fresh window. Boxes and report are compared for refused rows as well, which
// proves that a refusal leaves the values read in place and adds no solved ones.
void TestCircular::execute()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, prompt);
    Window t;
    t.fill(typed.at(0), typed.at(1), typed.at(2), typed.at(3), typed.at(4));
    click(t.w, QStringLiteral("cmdExecute"));
    // QTEST compares with the column of that name in the current row, so the expected list needs
    // no QFETCH.
    QTEST(t.boxes(), "boxes");
    QFETCH(QStringList, lines);
    QCOMPARE(t.shell.report(), heading() + lines);
    if (prompt.isEmpty()) {
        QVERIFY(t.shell.messages.shown.isEmpty());
    } else {
        // Exactly one message: a refused run must stop at the first reason and not go on to a
        // second test or to solving.
        QCOMPARE(t.shell.messages.shown.size(), 1);
        QCOMPARE(t.shell.messages.shown.at(0).prompt, prompt);
        QTEST(t.shell.messages.shown.at(0).title, "title");
        QCOMPARE(t.shell.messages.shown.at(0).icon, MessageIcon::Critical);
    }
    // No row of the table is a full circle, so the captions must be those of a segment in solved
    // and refused runs alike.
    QCOMPARE(t.label("lblChord"), QStringLiteral("CHORD ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("ARC ="));
}

// The longest arc, counted in sixteenths, that radius 10 still takes; the next one, 62'- 10, is
// refused in execute_data().
void TestCircular::nearlyWholeCircle()
{
    // An arc of 62'- 9 15/16 on radius 10 falls 1/16 inch short of the 62.83185 feet round: an
    // angle of 62.828125 / 10 radians = 359.9786 degrees, a chord of 20 x sine(179.9893) feet
    // = .0447 inch and a rise of all the diameter.
    Window t;
    t.fill(QString(), QStringLiteral("1000"), QString(), QStringLiteral("6209.15"), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.boxes(), QStringList({" 359.9786", " 10'- 0", " 1/16\"", " 62'- 9 15/16", " 20'- 0"}));
}

// The counterpart of fullCircle(): the typed radius and the text shown in the angle box are the
// same, but the angle held is below 360, so the chord and arc boxes must not switch to
// circumference and area.
void TestCircular::angleShownAs360()
{
    // 359.99998 degrees is held as 359.99997, 1/30000 degree short of a turn, and its box shows
    // 360: a segment all but closed, not the full circle. Its chord is 10 x sine(.000015 degrees)
    // feet, no sixteenth; its arc the circumference, 31'- 5; its rise the diameter, 10'- 0.
    Window t;
    t.fill(QStringLiteral("359.99998"), QStringLiteral("500"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.boxes(), QStringList({" 360", " 5'- 0", Inch, " 31'- 5", " 10'- 0"}));
    QCOMPARE(t.label("lblChord"), QStringLiteral("CHORD ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("ARC ="));
    QCOMPARE(t.shell.report().mid(3, 2), QStringList({" ANGLE = 360", dim("RADIUS", " 5'- 0", " 5")}));
    // The flag follows the number held and not the text in the box. Were it set here, SOLVE would
    // turn this segment away as a full circle.
    QCOMPARE(t.shell.context.kept<CircularSegmentKept>().AfterFullCircle, false);
}

// Angle 360 with a radius puts other figures in two of the boxes: the circumference 2 x pi x 5 =
// 31.41593 feet in the chord box and the area pi x 5^2 = 78.54 square feet in the arc box. The
// captions have to change with them.
void TestCircular::fullCircle()
{
    Window t;
    t.fill(QStringLiteral("360"), QStringLiteral("500"), QString(), QString(), QStringLiteral("300"));
    click(t.w, QStringLiteral("cmdExecute"));
    // The rise box is neither read nor written.
    QCOMPARE(t.boxes(), QStringList({" 360", " 5'- 0", " 31'- 5", " 78.54 SQ.FT.", "300"}));
    QCOMPARE(t.label("lblChord"), QStringLiteral("CIRCUM ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("AREA ="));
    QCOMPARE(t.shell.report(),
             heading() + QStringList({" ANGLE = 360", "RADIUS = 5'- 0              5",
                                      "CIRCUM = 31'- 5             31.41593", "  AREA = 78.54 SQ.FT."}));
    const CircularSegmentKept &k = t.shell.context.kept<CircularSegmentKept>();
    // The kept chord holds the circumference after a full circle, with a rise of 0. Measuring X
    // and Y on these numbers would give a meaningless height, which is what AfterFullCircle is
    // there to prevent.
    QCOMPARE(k.SegmentChord, 31.415926f);
    QCOMPARE(k.SegmentRadius, 5.f);
    QCOMPARE(k.SegmentRise, 0.f);

    // A segment solved next puts its chord and arc under their own captions again.
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(t.boxes(), QStringList({" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}));
    QCOMPARE(t.label("lblChord"), QStringLiteral("CHORD ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("ARC ="));
    // 7 lines from the circle, which has no rise line, and 8 from the segment.
    QCOMPARE(t.shell.report().size(), 15);
    QVERIFY(t.shell.messages.shown.isEmpty());
}

// fullCircle() already follows a circle with angle and radius; these rows do so with other pairs,
// so that the captions return whichever formulas are used.
void TestCircular::segmentCaptionsAfterFullCircle_data()
{
    QTest::addColumn<QStringList>("typed");   // the segment after the circle: angle, radius, chord, arc, rise
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("chord and rise") << QStringList{"", "", "1000", "", "200"}
                                    << QStringList{" 87.20564", " 7'- 3", " 10'- 0", " 11'- 0 7/16", " 2'- 0"};
    QTest::newRow("radius and arc") << QStringList{"", "1000", "", "1508.08", ""}
                                    << QStringList{" 90.00212", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2",
                                                   " 2'- 11 1/8"};
    QTest::newRow("the half circle from radius and chord")
        << QStringList{"", "1000", "2000", "", ""} << QStringList{" 180", " 10'- 0", " 20'- 0", " 31'- 5", " 10'- 0"};
}

// Goes from circle to segment and back to circle in one window, since the captions must be set
// again on each run and not just on the first change.
void TestCircular::segmentCaptionsAfterFullCircle()
{
    QFETCH(QStringList, typed);
    Window t;
    t.fill(QStringLiteral("360"), QStringLiteral("500"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    // The empty texts matter here: the boxes still hold 360 and 5'- 0 from the circle, and those
    // two alone would solve the circle again.
    t.fill(typed.at(0), typed.at(1), typed.at(2), typed.at(3), typed.at(4));
    click(t.w, QStringLiteral("cmdExecute"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QTEST(t.boxes(), "boxes");
    QCOMPARE(t.label("lblChord"), QStringLiteral("CHORD ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("ARC ="));
    // And a full circle after the segment names its figures again.
    t.fill(QStringLiteral("360"), QStringLiteral("500"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(t.label("lblChord"), QStringLiteral("CIRCUM ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("AREA ="));
}

// The refused runs end at different stages: too few values, a value outside its limits, and a
// result too large to show. An empty y means that no segment is there to measure afterwards.
void TestCircular::refusedRunKeepsSegment_data()
{
    QTest::addColumn<QStringList>("solved");    // the last segment solved: angle, radius, chord, arc, rise
    QTest::addColumn<QStringList>("refused");   // the run that is refused after it
    QTest::addColumn<QString>("prompt");        // its message
    QTest::addColumn<QString>("y");             // Y at X 3'- 0 afterwards, from the segment solved

    // The same segment stands before most rows, so the height 3 feet out tells whether it was
    // disturbed.
    const QStringList segment90 = {"90", "1000", "", "", ""};
    const QString y90 = QStringLiteral(" 2'- 5 5/8");
    // If the refused run left its radius of 20 behind, the height would become root(20^2 - 3^2) -
    // (20 - 2.928932) = 2.702652 feet instead of 2.468324.
    QTest::newRow("a radius alone") << segment90 << QStringList{"", "2000", "", "", ""}
                                    << "Two Values must be Entered !" << y90;
    QTest::newRow("chord and arc") << segment90 << QStringList{"", "", "500", "600", ""}
                                   << "Two Values must be Entered !" << y90;
    QTest::newRow("angle and rise") << segment90 << QStringList{"30", "", "", "", "100"}
                                    << "Two Values must be Entered !" << y90;
    QTest::newRow("angle 400, radius 20")
        << segment90 << QStringList{"400", "2000", "", "", ""} << "Angle cannot be > 360." << y90;
    QTest::newRow("angle 0, chord 5") << segment90 << QStringList{"0", "", "500", "", ""} << "Angle cannot be 0."
                                      << y90;
    QTest::newRow("radius 10, chord 30") << segment90 << QStringList{"", "1000", "3000", "", ""}
                                         << "Radius cannot be < Chord/2." << y90;
    QTest::newRow("chord 10, rise -2") << segment90 << QStringList{"", "", "1000", "", "-200"} << "Rise cannot be < 0."
                                       << y90;
    // This refusal comes from the solved radius and not from the input, so the values may be kept
    // only after the results have passed that check.
    QTest::newRow("chord 32767'- 0, rise 1/16 inch: radius too large to show")
        << segment90 << QStringList{"", "", "3276700", "", ".01"}
        << "Result Too Large for RADIUS ! A dimension must stay below 2147483648 feet." << y90;
    // Chord 10 and rise 2 give a radius of 7'- 3, its centre 5.25 feet below the chord: 3 feet out
    // the arc stands root(7.25^2 - 3^2) - 5.25 = 1.350189 feet (1'- 4 3/16) above the chord.
    QTest::newRow("after chord 10, rise 2: radius 20 and rise 5")
        << QStringList{"", "", "1000", "", "200"} << QStringList{"", "2000", "", "", "500"}
        << "Two Values must be Entered !"
        << " 1'- 4 3/16";
    // After a full circle there is still no segment to measure.
    QTest::newRow("after a full circle: a radius alone")
        << QStringList{"360", "500", "", "", ""} << QStringList{"", "2000", "", "", ""}
        << "Two Values must be Entered !" << QString();
}

void TestCircular::refusedRunKeepsSegment()
{
    QFETCH(QStringList, solved);
    QFETCH(QStringList, refused);
    QFETCH(QString, y);
    Window t;
    t.fill(solved.at(0), solved.at(1), solved.at(2), solved.at(3), solved.at(4));
    click(t.w, QStringLiteral("cmdExecute"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    // A copy, taken before the second run, so that there are earlier values to compare with.
    const CircularSegmentKept before = t.shell.context.kept<CircularSegmentKept>();

    t.fill(refused.at(0), refused.at(1), refused.at(2), refused.at(3), refused.at(4));
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QTEST(t.lastPrompt(), "prompt");
    // To the last bit, not within a tolerance.
    const auto exact = [](float feet) { return QString::number(feet, 'g', 9); };
    const CircularSegmentKept &after = t.shell.context.kept<CircularSegmentKept>();
    // Nine significant digits tell any two different floats apart, so equal texts mean equal
    // values. QCOMPARE on the floats themselves would let a small relative difference pass.
    QCOMPARE(exact(after.SegmentChord), exact(before.SegmentChord));
    QCOMPARE(exact(after.SegmentRadius), exact(before.SegmentRadius));
    QCOMPARE(exact(after.SegmentRise), exact(before.SegmentRise));
    // The flag belongs to the kept numbers: a refused run after a circle must not clear it, and
    // one after a segment must not set it.
    QCOMPARE(after.AfterFullCircle, before.AfterFullCircle);

    type(t.w, QStringLiteral("txtX"), QStringLiteral("300"));
    click(t.w, QStringLiteral("cmdSolve"));
    // After a circle SOLVE adds a second message, so the last one is read. After a segment the
    // count must still be 1, the message of the refused EXECUTE.
    if (y.isEmpty()) {
        QCOMPARE(t.lastPrompt(), QStringLiteral("X and Y need a Segment, not a Full Circle."));
    } else {
        QCOMPARE(t.shell.messages.shown.size(), 1);
        QCOMPARE(text(t.w, QStringLiteral("txtY")), y);
    }
}

// SOLVE accepts X while its size is below half the chord, and Y from 0 up to, but not including,
// the rise. With no segment solved both limits are 0, so even an offset of 0 is refused.
void TestCircular::offsetMessages_data()
{
    QTest::addColumn<QStringList>("segment");   // typed before EXECUTE; empty: none solved
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QStringList>("lines");   // report lines of ENTER X or Y
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    const QStringList none;
    const QStringList segment90 = {"90", "1000", "", "", ""};
    QTest::newRow("X 0 before any segment") << none << "0"
                                            << "" << QStringList{dim("     X", Inch, " 0")} << "X cannot be >= Chord/2."
                                            << " X >= CHORD/2 !";
    QTest::newRow("Y 0 before any segment") << none << ""
                                            << "0" << QStringList{dim("     Y", Inch, " 0")} << "Y cannot be >= Rise."
                                            << " Y >= RISE !";
    // Nothing was read, so unlike the other rows this one leaves no report line.
    QTest::newRow("neither X nor Y") << segment90 << ""
                                     << "" << QStringList{} << "Enter either X or Y !"
                                     << " Insufficient Input";
    // 707.11 reads as 7 feet 7 11/16 inches, 7.640625 feet, against half a chord of 7.071068.
    QTest::newRow("X of half the chord") << segment90 << "707.11"
                                         << "" << QStringList{dim("     X", " 7'- 7 11/16", " 7.640625")}
                                         << "X cannot be >= Chord/2."
                                         << " X >= CHORD/2 !";
    // 211.12 reads as 2 feet 11 12/16 inches, 2.979167 feet, just over the rise of 2.928932.
    QTest::newRow("Y of the rise") << segment90 << ""
                                   << "211.12" << QStringList{dim("     Y", " 2'- 11 3/4", " 2.979167")}
                                   << "Y cannot be >= Rise."
                                   << " Y >= RISE !";
    // X is judged by its size: past the chord's end on the other side there is no arc either.
    QTest::newRow("X -1 before any segment")
        << none << "-100"
        << "" << QStringList{dim("     X", "- 1'- 0", "-1")} << "X cannot be >= Chord/2."
        << " X >= CHORD/2 !";
    // 10 x sine 45 = 7.071068 feet each side of the rise line: - 8'- 0 would stand 1.071068 feet
    // below the chord, and - 7'- 0 7/8 (7.072917) is a sixteenth past its end.
    QTest::newRow("X -8 past the far end of the chord")
        << segment90 << "-800"
        << "" << QStringList{dim("     X", "- 8'- 0", "-8")} << "X cannot be >= Chord/2."
        << " X >= CHORD/2 !";
    QTest::newRow("X - 7'- 0 7/8, a sixteenth past the far end")
        << segment90 << "-700.14"
        << "" << QStringList{dim("     X", "- 7'- 0 7/8", "-7.072917")} << "X cannot be >= Chord/2."
        << " X >= CHORD/2 !";
    // No point of the arc lies below its chord.
    QTest::newRow("Y -1 before any segment")
        << none << ""
        << "-100" << QStringList{dim("     Y", "- 1'- 0", "-1")} << "Y cannot be < 0."
        << " Y < 0 !";
    QTest::newRow("Y -1 below the chord") << segment90 << ""
                                          << "-100" << QStringList{dim("     Y", "- 1'- 0", "-1")} << "Y cannot be < 0."
                                          << " Y < 0 !";
    // The smallest step that can be typed below the chord; 0 itself is accepted, as
    // offsetsAtTheChord() shows.
    QTest::newRow("Y - 1/16 inch below the chord")
        << segment90 << ""
        << "-.01" << QStringList{dim("     Y", "- 1/16\"", "-.005208333")} << "Y cannot be < 0."
        << " Y < 0 !";
    // 6 feet lies past half the chord, 5 feet, and past the radius of 5.5625 as well, where
    // 5.5625^2 - 6^2 is negative and has no root.
    QTest::newRow("X -6 beyond radius 5'- 6 3/4")
        << QStringList{"", "", "1000", "", "800"} << "-600"
        << "" << QStringList{dim("     X", "- 6'- 0", "-6")} << "X cannot be >= Chord/2."
        << " X >= CHORD/2 !";
    // The circle reaches 20 - 2.928932 = 17.07 feet below the chord, so at -18 the root for X
    // would be taken of a negative number.
    QTest::newRow("Y -18 more than a diameter below the rise")
        << segment90 << ""
        << "-1800" << QStringList{dim("     Y", "- 18'- 0", "-18")} << "Y cannot be < 0."
        << " Y < 0 !";
}

// The typed offset is reported before it is judged, so a refused offset still has its line.
void TestCircular::offsetMessages()
{
    QFETCH(QStringList, segment);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Window t;
    // Marks where the lines of SOLVE begin. Without a segment the report is still empty and the
    // mark stays 0.
    int before = 0;
    if (!segment.isEmpty()) {
        t.fill(segment.at(0), segment.at(1), segment.at(2), segment.at(3), segment.at(4));
        click(t.w, QStringLiteral("cmdExecute"));
        QVERIFY(t.shell.messages.shown.isEmpty());
        before = t.shell.report().size();
    }
    type(t.w, QStringLiteral("txtX"), x);
    type(t.w, QStringLiteral("txtY"), y);
    click(t.w, QStringLiteral("cmdSolve"));
    QTEST(t.shell.report().mid(before), "lines");
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QTEST(t.shell.messages.shown.at(0).prompt, "prompt");
    QTEST(t.shell.messages.shown.at(0).title, "title");
    QCOMPARE(t.shell.messages.shown.at(0).icon, MessageIcon::Critical);
}

// The sign of X returns in its own box but must not reach the height, so the rows come in pairs
// with the same y.
void TestCircular::offsetsOnEitherSide_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("shownX");
    QTest::addColumn<QString>("y");
    // The segment of 90 degrees on radius 10: its rise line halves it, and the arc stands as high
    // at - X as at X. 3 feet out: 2.468324 feet. 7'- 0 13/16 (7.067708) out, a sixteenth inside
    // the chord's end: root(100 - 7.067708^2) - 7.071068 = .003357 foot, .04 inch.
    QTest::newRow("X 3'- 0") << "300"
                             << " 3'- 0"
                             << " 2'- 5 5/8";
    QTest::newRow("X - 3'- 0") << "-300"
                               << "- 3'- 0"
                               << " 2'- 5 5/8";
    // .04 inch is about .64 of a sixteenth and rounds up to 1/16, so the last sixteenth inside the
    // chord still shows a height above zero.
    QTest::newRow("X 7'- 0 13/16") << "700.13"
                                   << " 7'- 0 13/16"
                                   << " 1/16\"";
    QTest::newRow("X - 7'- 0 13/16") << "-700.13"
                                     << "- 7'- 0 13/16"
                                     << " 1/16\"";
}

// 10 report lines at the end: 8 from EXECUTE, then X and Y.
void TestCircular::offsetsOnEitherSide()
{
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QFETCH(QString, x);
    type(t.w, QStringLiteral("txtX"), x);
    click(t.w, QStringLiteral("cmdSolve"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QTEST(text(t.w, QStringLiteral("txtX")), "shownX");
    QTEST(text(t.w, QStringLiteral("txtY")), "y");
    QCOMPARE(t.shell.report().size(), 10);
}

// The solved X is exactly half the chord, a distance SOLVE would refuse if it were typed: the
// limit applies to input and not to results.
void TestCircular::offsetsAtTheChord()
{
    // Height 0 is the end of the chord, 10 x sine 45 = 7.071068 feet out.
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    type(t.w, QStringLiteral("txtY"), QStringLiteral("0"));
    click(t.w, QStringLiteral("cmdSolve"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QStringLiteral(" 7'- 0 7/8"));
    QCOMPARE(t.shell.report().mid(8),
             QStringList({dim("     Y", Inch, " 0"), dim("     X", " 7'- 0 7/8", " 7.071068")}));
}

// X is taken first. The typed height of 1'- 0 is not read, gets no report line, and is overwritten
// by the height that belongs to X.
void TestCircular::bothOffsetsTyped()
{
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    type(t.w, QStringLiteral("txtX"), QStringLiteral("300"));
    type(t.w, QStringLiteral("txtY"), QStringLiteral("100"));
    click(t.w, QStringLiteral("cmdSolve"));
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QStringLiteral(" 2'- 5 5/8"));
    QCOMPARE(t.shell.report().size(), 10);
}

// The segment solved before the circle must not be used in its place: the circle has replaced it
// in the kept values.
void TestCircular::offsetsAfterFullCircle()
{
    // The kept chord of a full circle is its circumference: there is no segment to measure.
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    t.fill(QStringLiteral("360"), QStringLiteral("500"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    const int lines = t.shell.report().size();
    type(t.w, QStringLiteral("txtX"), QStringLiteral("300"));
    click(t.w, QStringLiteral("cmdSolve"));
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(t.shell.messages.shown.at(0).prompt, QStringLiteral("X and Y need a Segment, not a Full Circle."));
    QCOMPARE(t.shell.messages.shown.at(0).title, QStringLiteral(" NO SEGMENT !"));
    QCOMPARE(t.shell.messages.shown.at(0).icon, MessageIcon::Critical);
    // This refusal comes before the boxes are read, unlike the ones for limits: no report line is
    // added and X keeps its raw 300 instead of turning into 3'- 0.
    QCOMPARE(t.shell.report().size(), lines);
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QStringLiteral("300"));

    // The next segment gives offsets again.
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    // X still holds the 300 typed before the refusal, so it needs no second typing.
    click(t.w, QStringLiteral("cmdSolve"));
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QStringLiteral(" 2'- 5 5/8"));
    QCOMPARE(t.shell.messages.shown.size(), 1);
}

// Runs a segment, a circle, a segment again and a refused run before closing. The flag of the
// circle must be cleared by the later segment, and the radius of 20 must leave no trace, or the
// height after reopening would differ.
void TestCircular::keptAcrossReopening()
{
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    t.fill(QStringLiteral("360"), QStringLiteral("500"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    // A run ending with a message keeps nothing of what it read.
    t.fill(QString(), QStringLiteral("2000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(t.lastPrompt(), QStringLiteral("Two Values must be Entered !"));

    click(t.w, QStringLiteral("cmdMenu"));
    // Closing may finish only once events have been handled, so the test waits until the name is
    // no longer found. Opening it earlier could meet the old window.
    QTRY_VERIFY(!t.shell.windows().find(QStringLiteral("frmCircular")));
    // The old pointer belongs to the closed window and must not be used again; the helpers of t
    // work through the new one from here on.
    t.w = t.shell.open(QStringLiteral("frmCircular"));
    QVERIFY(t.w);
    // Design state and an empty report, but the last segment is still there.
    QCOMPARE(t.boxes(), QStringList({"", "", "", "", ""}));
    QCOMPARE(t.label("lblChord"), QStringLiteral("CHORD ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("ARC ="));
    QCOMPARE(t.shell.m.ReportLineCount, 0);
    type(t.w, QStringLiteral("txtX"), QStringLiteral("300"));
    click(t.w, QStringLiteral("cmdSolve"));
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QStringLiteral(" 2'- 5 5/8"));
    // The report starts with X because SOLVE writes no heading, and no EXECUTE has run since the
    // window was reopened.
    QCOMPARE(t.shell.report(), QStringList({"     X = 3'- 0              3", "     Y = 2'- 5 5/8          2.468324"}));
}

// Starts from a full circle so that Clear All has captions to restore, and with text in the rise,
// X and Y boxes, which that run leaves alone.
void TestCircular::clearAll()
{
    Window t;
    t.fill(QStringLiteral("360"), QStringLiteral("500"), QString(), QString(), QStringLiteral("1"));
    type(t.w, QStringLiteral("txtX"), QStringLiteral("1"));
    type(t.w, QStringLiteral("txtY"), QStringLiteral("2"));
    click(t.w, QStringLiteral("cmdExecute"));
    const QStringList report = t.shell.report();
    click(t.w, QStringLiteral("cmdClearAll"));
    QCOMPARE(t.boxes(), QStringList({"", "", "", "", ""}));
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QString());
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QString());
    QCOMPARE(t.label("lblChord"), QStringLiteral("CHORD ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("ARC ="));
    QCOMPARE(QApplication::focusWidget(), box(t.w, QStringLiteral("txtAngle")));
    // Clear All works on the window only: the report and the kept values stay. The radius of 5
    // below is that of the circle just solved.
    QCOMPARE(t.shell.report(), report);
    QCOMPARE(t.shell.context.kept<CircularSegmentKept>().SegmentRadius, 5.f);
}

// The angle, radius and 8 report lines show that EXECUTE ran; the empty Y box shows that SOLVE did
// not, although the key was pressed in the X box.
void TestCircular::enterInOffsetBox()
{
    // Enter presses EXECUTE, the default button, even from the offset boxes.
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    type(t.w, QStringLiteral("txtX"), QStringLiteral("300"));
    QTest::keyClick(box(t.w, QStringLiteral("txtX")), Qt::Key_Return);
    QCOMPARE(text(t.w, QStringLiteral("txtRise")), QStringLiteral(" 2'- 11 1/8"));
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QString());
    QCOMPARE(t.shell.report().size(), 8);
}

// After 12 x 8 = 96 lines the thirteenth run has room for its three heading lines and the angle;
// its radius line would be the 101st.
void TestCircular::reportFull()
{
    // Twelve segments fill 96 lines; the thirteenth stops at the 100th with the report-full message.
    Window t;
    for (int run = 0; run < 13; ++run) {
        t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
        click(t.w, QStringLiteral("cmdExecute"));
    }
    QCOMPARE(t.shell.m.ReportLineCount, 100);
    // Four lines of that run no longer fit, yet the user must see a single message and not one for
    // each.
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(t.shell.messages.shown.at(0).title, QStringLiteral(" REPORT FULL"));
    QCOMPARE(t.shell.report().at(99), QStringLiteral(" ANGLE = 90"));
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for a Q_OBJECT class defined in a .cpp file; without it the test does not link.
QTEST_MAIN(TestCircular)
#include "tst_circular.moc"
