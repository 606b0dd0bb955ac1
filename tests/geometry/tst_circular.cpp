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

const QString Inch = QStringLiteral("\"");

QStringList heading() { return {QString(), QStringLiteral("CIRCULAR SEGMENTS"), QStringLiteral("=================")}; }

struct Window {
    TestShell shell;
    QWidget *w = nullptr;
    Window()
    {
        registerGeometryWindows(shell.windows());
        w = shell.open(QStringLiteral("frmCircular"));
    }
    void fill(const QString &angle, const QString &radius, const QString &chord, const QString &arc,
              const QString &rise)
    {
        type(w, QStringLiteral("txtAngle"), angle);
        type(w, QStringLiteral("txtRadius"), radius);
        type(w, QStringLiteral("txtChord"), chord);
        type(w, QStringLiteral("txtArc"), arc);
        type(w, QStringLiteral("txtRise"), rise);
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const char *name : {"txtAngle", "txtRadius", "txtChord", "txtArc", "txtRise"})
            texts << text(w, QString::fromLatin1(name));
        return texts;
    }
    QString label(const char *name) const { return w->findChild<QLabel *>(QString::fromLatin1(name))->text(); }
    QString lastPrompt() const
    {
        return shell.messages.shown.isEmpty() ? QString() : shell.messages.shown.last().prompt;
    }
};

}   // namespace

class TestCircular : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void execute_data();
    void execute();
    void fullCircle();
    void offsetMessages_data();
    void offsetMessages();
    void bothOffsetsTyped();
    void offsetsAfterFullCircle();
    void keptAcrossReopening();
    void clearAll();
    void enterInOffsetBox();
    void reportFull();
};

void TestCircular::workedExample()
{
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(t.boxes(), QStringList({" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}));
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
    QCOMPARE(t.shell.report().mid(8),
             QStringList({"     X = 3'- 0              3", "     Y = 2'- 5 5/8          2.468324"}));

    // And back: from that height to the distance.
    click(t.w, QStringLiteral("cmdClear"));
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QString());
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QString());
    QCOMPARE(QApplication::focusWidget(), box(t.w, QStringLiteral("txtX")));
    type(t.w, QStringLiteral("txtY"), QStringLiteral("205.1"));
    click(t.w, QStringLiteral("cmdSolve"));
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QStringLiteral(" 2'- 5 5/8"));
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QStringLiteral(" 3'- 0"));
    QCOMPARE(t.shell.report().size(), 12);
    QCOMPARE(t.shell.report().at(11), dim("     X", " 3'- 0", " 2.998646"));
    QCOMPARE(t.boxes().at(0), QStringLiteral(" 90"));
}

void TestCircular::execute_data()
{
    QTest::addColumn<QStringList>("typed");   // angle, radius, chord, arc, rise
    QTest::addColumn<QStringList>("boxes");   // the five boxes afterwards
    QTest::addColumn<QStringList>("lines");   // the report after the heading block
    QTest::addColumn<QString>("prompt");      // the message, if any
    QTest::addColumn<QString>("title");

    const QString none;
    QTest::newRow("angle 90, chord 14'- 1 11/16")
        << QStringList{"90", "", "1401.11", "", ""}
        << QStringList{" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{" ANGLE = 90", dim(" CHORD", " 14'- 1 11/16", " 14.14062"),
                       dim("RADIUS", " 10'- 0", " 9.998932"), dim("   ARC", " 15'- 8 1/2", " 15.70629"),
                       dim("  RISE", " 2'- 11 1/8", " 2.928619")}
        << none << none;
    QTest::newRow("radius 10, chord 14'- 1 11/16")
        << QStringList{"", "1000", "1401.11", "", ""}
        << QStringList{" 89.98776", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim(" CHORD", " 14'- 1 11/16", " 14.14062"),
                       " ANGLE = *\" to 12\"          89.98776", dim("   ARC", " 15'- 8 1/2", " 15.70583"),
                       dim("  RISE", " 2'- 11 1/8", " 2.928177")}
        << none << none;
    QTest::newRow("angle 90, arc 15'- 8 1/2")
        << QStringList{"90", "", "", "1508.08", ""}
        << QStringList{" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{" ANGLE = 90", dim("   ARC", " 15'- 8 1/2", " 15.70833"), dim("RADIUS", " 10'- 0", " 10.00024"),
                       dim(" CHORD", " 14'- 1 11/16", " 14.14247"), dim("  RISE", " 2'- 11 1/8", " 2.929001")}
        << none << none;
    QTest::newRow("radius 10, arc 15'- 8 1/2")
        << QStringList{"", "1000", "", "1508.08", ""}
        << QStringList{" 90.00212", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim("   ARC", " 15'- 8 1/2", " 15.70833"),
                       " ANGLE = *\" to 12\"          90.00212", dim(" CHORD", " 14'- 1 11/16", " 14.1424"),
                       dim("  RISE", " 2'- 11 1/8", " 2.929063")}
        << none << none;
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
    QTest::newRow("chord 10, rise 5: the half circle")
        << QStringList{"", "", "1000", "", "500"} << QStringList{" 180", " 5'- 0", " 10'- 0", " 15'- 8 1/2", " 5'- 0"}
        << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("  RISE", " 5'- 0", " 5"),
                       " ANGLE =\" to 12\"            180", dim("RADIUS", " 5'- 0", " 5"),
                       dim("   ARC", " 15'- 8 1/2", " 15.70796")}
        << none << none;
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
    QTest::newRow("angle, radius and everything else: angle and radius solved")
        << QStringList{"90", "1000", "1", "2", "3"}
        << QStringList{" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}
        << QStringList{" ANGLE = 90", dim("RADIUS", " 10'- 0", " 10"), dim(" CHORD", " 14'- 1 11/16", " 14.14214"),
                       dim("   ARC", " 15'- 8 1/2", " 15.70796"), dim("  RISE", " 2'- 11 1/8", " 2.928932")}
        << none << none;

    const QString two = QStringLiteral("Two Values must be Entered !");
    const QString insufficient = QStringLiteral(" Insufficient Input !");
    QTest::newRow("nothing typed") << QStringList{"", "", "", "", ""} << QStringList{"", "", "", "", ""}
                                   << QStringList{} << two << insufficient;
    QTest::newRow("a radius alone") << QStringList{"", "1000", "", "", ""} << QStringList{"", " 10'- 0", "", "", ""}
                                    << QStringList{dim("RADIUS", " 10'- 0", " 10")} << two << insufficient;
    QTest::newRow("angle and rise") << QStringList{"30", "", "", "", "200"} << QStringList{" 30", "", "", "", " 2'- 0"}
                                    << QStringList{" ANGLE = 30", dim("  RISE", " 2'- 0", " 2")} << two << insufficient;
    QTest::newRow("radius and rise") << QStringList{"", "1000", "", "", "200"}
                                     << QStringList{"", " 10'- 0", "", "", " 2'- 0"}
                                     << QStringList{dim("RADIUS", " 10'- 0", " 10"), dim("  RISE", " 2'- 0", " 2")}
                                     << two << insufficient;
    QTest::newRow("chord, arc and rise: the rise is not read")
        << QStringList{"", "", "1000", "1200", "200"} << QStringList{"", "", " 10'- 0", " 12'- 0", "200"}
        << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("   ARC", " 12'- 0", " 12")} << two << insufficient;
    QTest::newRow("words are no number") << QStringList{"ninety", "ten", "", "", ""}
                                         << QStringList{"ninety", "ten", "", "", ""} << QStringList{} << two
                                         << insufficient;

    // Inputs that leave a formula without an answer: what was read stays, nothing is solved.
    QTest::newRow("angle 0, chord 10") << QStringList{"0", "", "1000", "", ""}
                                       << QStringList{" 0", "", " 10'- 0", "", ""}
                                       << QStringList{" ANGLE = 0", dim(" CHORD", " 10'- 0", " 10")}
                                       << "Angle cannot be 0."
                                       << " ANGLE = 0 !";
    QTest::newRow("angle 0, arc 10") << QStringList{"0", "", "", "1000", ""} << QStringList{" 0", "", "", " 10'- 0", ""}
                                     << QStringList{" ANGLE = 0", dim("   ARC", " 10'- 0", " 10")}
                                     << "Angle cannot be 0."
                                     << " ANGLE = 0 !";
    QTest::newRow("radius 5, chord 10") << QStringList{"", "500", "1000", "", ""}
                                        << QStringList{"", " 5'- 0", " 10'- 0", "", ""}
                                        << QStringList{dim("RADIUS", " 5'- 0", " 5"), dim(" CHORD", " 10'- 0", " 10")}
                                        << "Radius must be > Chord/2."
                                        << " RADIUS <= CHORD/2 !";
    QTest::newRow("radius 4, chord 10") << QStringList{"", "400", "1000", "", ""}
                                        << QStringList{"", " 4'- 0", " 10'- 0", "", ""}
                                        << QStringList{dim("RADIUS", " 4'- 0", " 4"), dim(" CHORD", " 10'- 0", " 10")}
                                        << "Radius must be > Chord/2."
                                        << " RADIUS <= CHORD/2 !";
    QTest::newRow("radius 0, arc 10") << QStringList{"", "0", "", "1000", ""}
                                      << QStringList{"", Inch, "", " 10'- 0", ""}
                                      << QStringList{dim("RADIUS", Inch, " 0"), dim("   ARC", " 10'- 0", " 10")}
                                      << "Radius cannot be 0."
                                      << " RADIUS = 0 !";
    QTest::newRow("chord 10, rise 0") << QStringList{"", "", "1000", "", "0"}
                                      << QStringList{"", "", " 10'- 0", "", Inch}
                                      << QStringList{dim(" CHORD", " 10'- 0", " 10"), dim("  RISE", Inch, " 0")}
                                      << "Rise cannot be 0."
                                      << " RISE = 0 !";
}

void TestCircular::execute()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, prompt);
    Window t;
    t.fill(typed.at(0), typed.at(1), typed.at(2), typed.at(3), typed.at(4));
    click(t.w, QStringLiteral("cmdExecute"));
    QTEST(t.boxes(), "boxes");
    QFETCH(QStringList, lines);
    QCOMPARE(t.shell.report(), heading() + lines);
    if (prompt.isEmpty()) {
        QVERIFY(t.shell.messages.shown.isEmpty());
    } else {
        QCOMPARE(t.shell.messages.shown.size(), 1);
        QCOMPARE(t.shell.messages.shown.at(0).prompt, prompt);
        QTEST(t.shell.messages.shown.at(0).title, "title");
        QCOMPARE(t.shell.messages.shown.at(0).icon, MessageIcon::Critical);
    }
    QCOMPARE(t.label("lblChord"), QStringLiteral("CHORD ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("ARC ="));
}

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
    QCOMPARE(k.SegmentChord, 31.415926f);
    QCOMPARE(k.SegmentRadius, 5.f);
    QCOMPARE(k.SegmentRise, 0.f);

    // A segment solved next writes its chord and arc under the circle's captions.
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(t.boxes(), QStringList({" 90", " 10'- 0", " 14'- 1 11/16", " 15'- 8 1/2", " 2'- 11 1/8"}));
    QCOMPARE(t.label("lblChord"), QStringLiteral("CIRCUM ="));
    QCOMPARE(t.label("lblArc"), QStringLiteral("AREA ="));
    QCOMPARE(t.shell.report().size(), 15);
}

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
    QTest::newRow("neither X nor Y") << segment90 << ""
                                     << "" << QStringList{} << "Enter either X or Y !"
                                     << " Insufficient Input";
    QTest::newRow("X of half the chord") << segment90 << "707.11"
                                         << "" << QStringList{dim("     X", " 7'- 7 11/16", " 7.640625")}
                                         << "X cannot be >= Chord/2."
                                         << " X >= CHORD/2 !";
    QTest::newRow("Y of the rise") << segment90 << ""
                                   << "211.12" << QStringList{dim("     Y", " 2'- 11 3/4", " 2.979167")}
                                   << "Y cannot be >= Rise."
                                   << " Y >= RISE !";
    // Left to the window: offsets that no point of the circle has.
    QTest::newRow("X -1 before any segment")
        << none << "-100"
        << "" << QStringList{dim("     X", "- 1'- 0", "-1")} << "X cannot be > Radius."
        << " X > RADIUS !";
    QTest::newRow("Y -1 before any segment")
        << none << ""
        << "-100" << QStringList{dim("     Y", "- 1'- 0", "-1")} << "Y cannot be < Rise - Diameter."
        << " Y < RISE - DIAMETER !";
    QTest::newRow("X -6 beyond radius 5'- 6 3/4")
        << QStringList{"", "", "1000", "", "800"} << "-600"
        << "" << QStringList{dim("     X", "- 6'- 0", "-6")} << "X cannot be > Radius."
        << " X > RADIUS !";
    QTest::newRow("Y -18 more than a diameter below the rise")
        << segment90 << ""
        << "-1800" << QStringList{dim("     Y", "- 18'- 0", "-18")} << "Y cannot be < Rise - Diameter."
        << " Y < RISE - DIAMETER !";
}

void TestCircular::offsetMessages()
{
    QFETCH(QStringList, segment);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Window t;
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
    QCOMPARE(t.shell.report().size(), lines);
    QCOMPARE(text(t.w, QStringLiteral("txtX")), QStringLiteral("300"));

    // The next segment gives offsets again.
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    click(t.w, QStringLiteral("cmdSolve"));
    QCOMPARE(text(t.w, QStringLiteral("txtY")), QStringLiteral(" 2'- 5 5/8"));
    QCOMPARE(t.shell.messages.shown.size(), 1);
}

void TestCircular::keptAcrossReopening()
{
    Window t;
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    t.fill(QStringLiteral("360"), QStringLiteral("500"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    // A run ending with a message still keeps what it read: here a radius of 10.
    t.fill(QString(), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(t.lastPrompt(), QStringLiteral("Two Values must be Entered !"));
    t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
    click(t.w, QStringLiteral("cmdExecute"));

    click(t.w, QStringLiteral("cmdMenu"));
    QTRY_VERIFY(!t.shell.windows().find(QStringLiteral("frmCircular")));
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
    QCOMPARE(t.shell.report(), QStringList({"     X = 3'- 0              3", "     Y = 2'- 5 5/8          2.468324"}));
}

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
    QCOMPARE(t.shell.report(), report);
    QCOMPARE(t.shell.context.kept<CircularSegmentKept>().SegmentRadius, 5.f);
}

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

void TestCircular::reportFull()
{
    // Twelve segments fill 96 lines; the thirteenth stops at the 100th with the report-full message.
    Window t;
    for (int run = 0; run < 13; ++run) {
        t.fill(QStringLiteral("90"), QStringLiteral("1000"), QString(), QString(), QString());
        click(t.w, QStringLiteral("cmdExecute"));
    }
    QCOMPARE(t.shell.m.ReportLineCount, 100);
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(t.shell.messages.shown.at(0).title, QStringLiteral(" REPORT FULL"));
    QCOMPARE(t.shell.report().at(99), QStringLiteral(" ANGLE = 90"));
}

QTEST_MAIN(TestCircular)
#include "tst_circular.moc"
