// The right triangle window through its own boxes and buttons: what each run writes into the
// boxes and the report, its messages, and the bevel it keeps from one run (and one opening) to
// the next.
#include <QtTest>

#include "core/faults.h"
#include "geometry/frmTriangle.h"
#include "geometry/register.h"
#include "tests/support/report_line.h"
#include "tests/support/test_shell.h"

namespace {

// Ending of a bevel text after its first figure: with " 9" in front it reads 9" to 12", so many
// inches of rise for 12 inches of base.
const QString Tail = QStringLiteral("\" to 12\"");   // inch mark, " to 12", inch mark
// The three lines that open a run's block in the report, the first of them empty. Expected reports
// are built as Heading plus the lines after it, and the line counts below include these three.
const QStringList Heading = {QString(), "RIGHT TRIANGLE", "=============="};

// The order here is the order of every expected box list below. Rise, base and slope must stay at
// 0 to 2, since enter() and resultTooLarge() use the same index for the typed text and for the
// box.
const QStringList Boxes = {"txtRise", "txtBase", "txtSlope", "txtBevel", "txtAngle", "txtArea"};

// A fresh shell with the triangle window open in it. The window is opened by name, so the geometry
// windows are registered first. A new Fixture starts with no kept angle and an empty report, which
// the tests rely on.
struct Fixture {
    Fixture()
    {
        registerGeometryWindows(shell.windows());
        w = shell.openAs<frmTriangle>("frmTriangle");
    }
    // Text 3, the angle, goes to Boxes 4, because the bevel at 3 is never typed. A shorter list
    // leaves the remaining boxes as they are, while an empty string empties its box; that matters
    // on a second run, when the boxes still hold the last answers. Pass four texts at most.
    void enter(const QStringList &texts)   // rise, base, slope, angle
    {
        for (int i = 0; i < texts.size(); ++i) type(w, Boxes.at(i == 3 ? 4 : i), texts.at(i));
    }
    // Reads all six boxes, so a comparison also catches text in a box that should have stayed
    // empty.
    QStringList boxes() const
    {
        QStringList texts;
        for (const QString &name : Boxes) texts << text(w, name);
        return texts;
    }
    TestShell shell;
    // Set again by the test that closes and reopens the window; the shell, and what it keeps,
    // stays the same meanwhile.
    frmTriangle *w = nullptr;
};

}   // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner once per row. Each run
// builds its own Fixture, so an angle kept in one test can't solve a triangle in another.
class TestTriangleWindow : public QObject {
    Q_OBJECT

private slots:
    void design();
    void runs_data();
    void runs();
    void insufficientMessage();
    void enterPressesExecute();
    void sameBevel();
    void keptBevelSurvivesReopening();
    void keptBevelWinsOverTypedAngle();
    void sameBevelUnknown();
    void refusals_data();
    void refusals();
    void refusedAngleIsNotKept();
    void resultTooLarge_data();
    void resultTooLarge();
    void fullReport();
};

// What the window shows before anything is typed. Captions and tool tips are compared with their
// blanks, and opening the window must not add a line to the report.
void TestTriangleWindow::design()
{
    Fixture f;
    QVERIFY(f.w);
    QCOMPARE(f.w->windowTitle(), QString("   RIGHT TRIANGLE"));
    QCOMPARE(f.w->defaultButton(), f.w->cmdExecute);
    QCOMPARE(f.w->lblBase->text(), QString("BASE = "));
    QCOMPARE(f.w->cmdExecute->toolTip(), QString("GET ANSWERS ! "));
    QCOMPARE(f.w->cmdBevel->toolTip(), QString("USE SAME ANGLE & BEVEL !"));
    QCOMPARE(f.w->cmdClear->toolTip(), QString("CLEAR CONTENTS OF ALL TEXT BOXES !"));
    QCOMPARE(f.w->cmdMenu->toolTip(), QString("GO TO MAIN MENU !"));
    // QFontInfo gives the font really in use, not the one asked for, so this fails where
    // Liberation Mono is not installed.
    QCOMPARE(QFontInfo(f.w->txtRise->font()).family(), QString("Liberation Mono"));
    QVERIFY(f.w->findChild<QWidget *>("imgTriangle"));
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(0));
    // Restored, the frame and the picture stand side by side in the window's 792 pixels.
    QVERIFY2(f.w->minimumSizeHint().width() <= 792, qPrintable(QString::number(f.w->minimumSizeHint().width())));
}

// Lengths are typed as feet followed by two digits of inches: 300 is 3'- 0 and 1000 is 10'- 0. In
// the report the values read come first, in box order, then the solved ones, then the area and two
// empty lines.
void TestTriangleWindow::runs_data()
{
    QTest::addColumn<QStringList>("typed");    // rise, base, slope, angle
    QTest::addColumn<QStringList>("boxes");    // rise, base, slope, bevel, angle, area
    QTest::addColumn<QStringList>("report");   // after the heading block
    QTest::addColumn<QStringList>("prompts");

    // Labels are padded to five characters so that the equal signs line up: " RISE" and " BASE"
    // carry a blank, SLOPE and BEVEL do not.
    const QString five = dim("SLOPE", " 5'- 0", " 5");
    // 3 feet of rise on 4 of base is 12 x 3 / 4 = 9 inches to 12, and the angle whose tangent is
    // 0.75 is 36.8699 degrees.
    const QString bevel345 = dim("BEVEL", " 9" + Tail, " 36.8699");
    // The rise line is spelled out in full here, so the column spacing is checked once without the
    // dim helper.
    QTest::newRow("rise 300 base 400") << QStringList{"300", "400", "", ""}
                                       << QStringList{" 3'- 0",    " 4'- 0",   " 5'- 0",
                                                      " 9" + Tail, " 36.8699", " 6 SQ.FT."}
                                       << QStringList{" RISE = 3'- 0              3",
                                                      dim(" BASE", " 4'- 0", " 4"),
                                                      five,
                                                      bevel345,
                                                      " AREA = 6 SQ.FT.",
                                                      "",
                                                      ""}
                                       << QStringList{};
    // 12 x tan 30 is 6.928 inches, shown to the nearest sixteenth as 6 15/16. A typed angle puts
    // this line into the report twice: once among the values read, once among the results.
    const QString bevel30 = dim("BEVEL", " 6 15/16" + Tail, " 30");
    QTest::newRow("rise 500 angle 30") << QStringList{"500", "", "", "30"}
                                       << QStringList{" 5'- 0",          " 8'- 7 15/16", " 10'- 0",
                                                      " 6 15/16" + Tail, " 30",          " 21.65 SQ.FT."}
                                       << QStringList{dim(" RISE", " 5'- 0", " 5"),
                                                      bevel30,
                                                      dim(" BASE", " 8'- 7 15/16", " 8.660254"),
                                                      dim("SLOPE", " 10'- 0", " 10"),
                                                      bevel30,
                                                      " AREA = 21.65 SQ.FT.",
                                                      "",
                                                      ""}
                                       << QStringList{};
    // With rise and base the slope box is neither read nor reported; it takes the computed slope.
    QTest::newRow("three lengths") << QStringList{"300", "400", "999", ""}
                                   << QStringList{" 3'- 0", " 4'- 0", " 5'- 0", " 9" + Tail, " 36.8699", " 6 SQ.FT."}
                                   << QStringList{dim(" RISE", " 3'- 0", " 3"),
                                                  dim(" BASE", " 4'- 0", " 4"),
                                                  five,
                                                  bevel345,
                                                  " AREA = 6 SQ.FT.",
                                                  "",
                                                  ""}
                                   << QStringList{};
    // Two lengths: a typed angle is not read; the angle is computed.
    QTest::newRow("rise slope and angle")
        << QStringList{"300", "", "500", "10"}
        << QStringList{" 3'- 0", " 4'- 0", " 5'- 0", " 9" + Tail, " 36.8699", " 6 SQ.FT."}
        << QStringList{dim(" RISE", " 3'- 0", " 3"),
                       dim("SLOPE", " 5'- 0", " 5"),
                       dim(" BASE", " 4'- 0", " 4"),
                       bevel345,
                       " AREA = 6 SQ.FT.",
                       "",
                       ""}
        << QStringList{};
    // The rise comes from the other two sides: the root of 25 - 16 is 3. It is reported after both
    // lengths read, though its box stands first.
    QTest::newRow("base slope") << QStringList{"", "400", "500", ""}
                                << QStringList{" 3'- 0", " 4'- 0", " 5'- 0", " 9" + Tail, " 36.8699", " 6 SQ.FT."}
                                << QStringList{dim(" BASE", " 4'- 0", " 4"),
                                               dim("SLOPE", " 5'- 0", " 5"),
                                               dim(" RISE", " 3'- 0", " 3"),
                                               bevel345,
                                               " AREA = 6 SQ.FT.",
                                               "",
                                               ""}
                                << QStringList{};
    // Rise is 10 x sin 30 = 5 and base 10 x cos 30 = 8.660254 feet, or 8 feet 7.92 inches, which
    // rounds to 7 15/16. The area is 5 x 8.660254 / 2 = 21.65.
    QTest::newRow("slope 1000 angle 30") << QStringList{"", "", "1000", "30"}
                                         << QStringList{" 5'- 0",          " 8'- 7 15/16", " 10'- 0",
                                                        " 6 15/16" + Tail, " 30",          " 21.65 SQ.FT."}
                                         << QStringList{dim("SLOPE", " 10'- 0", " 10"),
                                                        bevel30,
                                                        dim(" RISE", " 5'- 0", " 5"),
                                                        dim(" BASE", " 8'- 7 15/16", " 8.660254"),
                                                        bevel30,
                                                        " AREA = 21.65 SQ.FT.",
                                                        "",
                                                        ""}
                                         << QStringList{};
    // A run without enough values still writes its heading and the two empty lines, five lines in
    // all.
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << QStringList{"", "", "", "", "", ""}
                               << QStringList{"", ""} << QStringList{"2-Values must be entered !"};
    // An angle alone is not even read.
    QTest::newRow("angle alone") << QStringList{"", "", "", "30"} << QStringList{"", "", "", "", "30", ""}
                                 << QStringList{"", ""} << QStringList{"2-Values must be entered !"};
    // Digits after the point count sixteenths: 807.05 is 8 feet 7 5/16 inches, and 7.3125 / 12
    // gives the .609375 in the report. The one value read is reported and its box rewritten,
    // although nothing can be solved.
    QTest::newRow("rise alone") << QStringList{"807.05", "", "", ""} << QStringList{" 8'- 7 5/16", "", "", "", "", ""}
                                << QStringList{dim(" RISE", " 8'- 7 5/16", " 8.609375"), "", ""}
                                << QStringList{"2-Values must be entered !"};
}

// The report of a fresh shell holds this one run, so it is compared whole. An empty prompts list
// means the run must show no message.
void TestTriangleWindow::runs()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, report);
    QFETCH(QStringList, prompts);

    Fixture f;
    f.enter(typed);
    click(f.w, "cmdExecute");
    QCOMPARE(f.boxes(), boxes);
    QCOMPARE(f.shell.report(), Heading + report);
    QCOMPARE(f.shell.messages.prompts(), prompts);
}

// Three presses in one window: nothing typed, a solved run, then a press on the answers it left.
void TestTriangleWindow::insufficientMessage()
{
    Fixture f;
    click(f.w, "cmdExecute");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(f.shell.messages.shown[0].title, QString(" Insufficient Input"));

    // The boxes now hold feet-inch text, which is not a number: a second press reads nothing.
    f.enter({"300", "400"});
    click(f.w, "cmdExecute");
    click(f.w, "cmdExecute");
    QCOMPARE(f.shell.messages.prompts().last(), QString("2-Values must be entered !"));
    // Five lines for a run that reads nothing (heading and two empty lines), ten for the solved
    // one, which adds two lengths read, slope, bevel and area, then five again. The angle kept
    // from the solved run is not enough without a length.
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(5 + 10 + 5));
}

// The key goes to a text box, not to the button, so this passes only while Return there reaches
// the default button.
void TestTriangleWindow::enterPressesExecute()
{
    Fixture f;
    f.enter({"300", "400"});
    QTest::keyClick(f.w->txtBase, Qt::Key_Return);
    QCOMPARE(text(f.w, "txtSlope"), QString(" 5'- 0"));
}

// Solves once, presses SAME BEVEL, then solves again from a single length and the kept angle.
void TestTriangleWindow::sameBevel()
{
    Fixture f;
    f.enter({"300", "400"});
    click(f.w, "cmdExecute");
    click(f.w, "cmdBevel");
    // Lengths and area are emptied, bevel and angle stay, and the focus moves to the rise, ready
    // for the next length.
    QCOMPARE(f.boxes(), (QStringList{"", "", "", " 9" + Tail, " 36.8699", ""}));
    QCOMPARE(f.w->focusWidget(), f.w->txtRise);

    // Base 8 at the kept 3 to 4 bevel: rise 8 x 3 / 4 = 6, slope 10, area 6 x 8 / 2 = 24.
    type(f.w, "txtBase", "800");
    click(f.w, "cmdExecute");
    QCOMPARE(f.boxes(), (QStringList{" 6'- 0", " 8'- 0", " 10'- 0", " 9" + Tail, " 36.8699", " 24 SQ.FT."}));
    const QStringList run = f.shell.report().mid(10);
    // BEVEL appears once, among the results: a kept angle is not listed as a value read, unlike a
    // typed one.
    const QStringList expected = Heading + QStringList{dim(" BASE", " 8'- 0", " 8"),
                                                       dim(" RISE", " 6'- 0", " 6"),
                                                       dim("SLOPE", " 10'- 0", " 10"),
                                                       dim("BEVEL", " 9" + Tail, " 36.8699"),
                                                       " AREA = 24 SQ.FT.",
                                                       "",
                                                       ""};
    QCOMPARE(run, expected);
    // The name the kept-bevel run leaves behind, after its block was headed RIGHT TRIANGLE.
    QCOMPARE(QString::fromStdString(f.shell.m.ReportHeading), QString("SAME BEVEL"));
    QVERIFY(f.shell.messages.prompts().isEmpty());
}

// The kept angle outlives the window, whereas the boxes and the report start empty on reopening.
void TestTriangleWindow::keptBevelSurvivesReopening()
{
    Fixture f;
    f.enter({"300", "400"});
    click(f.w, "cmdExecute");
    click(f.w, "cmdMenu");
    // Closing may take a few turns of the event loop, so this waits until the shell no longer
    // finds the window. After that the old pointer must not be used, and f.w is set again below.
    QTRY_VERIFY(!f.shell.windows().find("frmTriangle"));

    f.w = f.shell.openAs<frmTriangle>("frmTriangle");
    QVERIFY(f.w);
    QCOMPARE(f.boxes(), (QStringList{"", "", "", "", "", ""}));
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(0));
    // The slope alone is typed: 10 feet at the kept angle gives rise 6 and base 8, which needs the
    // angle of the closed window.
    type(f.w, "txtSlope", "1000");
    click(f.w, "cmdExecute");
    QCOMPARE(f.boxes(), (QStringList{" 6'- 0", " 8'- 0", " 10'- 0", " 9" + Tail, " 36.8699", " 24 SQ.FT."}));
    QVERIFY(f.shell.messages.prompts().isEmpty());
}

// A solved run keeps its angle even without a press on SAME BEVEL, and that angle then beats a
// typed one until CLEAR ALL.
void TestTriangleWindow::keptBevelWinsOverTypedAngle()
{
    Fixture f;
    f.enter({"300", "400"});
    click(f.w, "cmdExecute");
    // The empty strings clear the answers left in base and slope. With the typed 60 degrees a rise
    // of 6 would give a base of about 3.46; the kept angle gives 8.
    f.enter({"600", "", "", "60"});
    click(f.w, "cmdExecute");
    QCOMPARE(f.boxes(), (QStringList{" 6'- 0", " 8'- 0", " 10'- 0", " 9" + Tail, " 36.8699", " 24 SQ.FT."}));
    // The typed 60 was not read: no "BEVEL =" line follows the rise.
    QCOMPARE(f.shell.report().at(14), dim(" BASE", " 8'- 0", " 8"));

    // CLEAR ALL forgets the kept angle: now the typed one counts.
    click(f.w, "cmdClear");
    QCOMPARE(f.boxes(), (QStringList{"", "", "", "", "", ""}));
    // With the old angle still kept, a rise of 5 would give a base of 6'- 8; 8'- 7 15/16 shows
    // that the typed 30 was used.
    f.enter({"500", "", "", "30"});
    click(f.w, "cmdExecute");
    QCOMPARE(text(f.w, "txtBase"), QString(" 8'- 7 15/16"));
}

// With no angle kept, the button refuses, yet it still empties the length already typed and leaves
// the report alone.
void TestTriangleWindow::sameBevelUnknown()
{
    Fixture f;
    type(f.w, "txtBase", "400");
    click(f.w, "cmdBevel");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(f.shell.messages.shown[0].prompt, QString("BEVEL UNKNOWN"));
    QCOMPARE(f.shell.messages.shown[0].title, QString("Invalid Entry"));
    QCOMPARE(text(f.w, "txtBase"), QString());
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(0));
}

// Pairs that are read but form no triangle. A typed 0 counts as a value, so it is refused by name
// and not taken for an empty box.
void TestTriangleWindow::refusals_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("lines");   // heading block, values read, two empty lines

    // 7 is three heading lines, the two values read and two empty lines: the values are reported
    // before the solver refuses them.
    QTest::newRow("base 0") << QStringList{"300", "0", "", ""} << "Invalid Input for BASE !\r\nBASE can not be 0." << 7;
    QTest::newRow("rise 0") << QStringList{"0", "400", "", ""} << "Invalid Input for RISE !\r\nRISE can not be 0." << 7;
    QTest::newRow("slope equal to rise") << QStringList{"500", "", "500", ""}
                                         << "Invalid Input for SLOPE !\r\nSLOPE must be longer than RISE." << 7;
    QTest::newRow("slope shorter than base")
        << QStringList{"", "500", "300", ""} << "Invalid Input for SLOPE !\r\nSLOPE must be longer than BASE." << 7;
    const QString angle = "Invalid Input for ANGLE !\r\nANGLE can not be 0, nor 90 degrees or more.";
    QTest::newRow("angle 0") << QStringList{"500", "", "", "0"} << angle << 7;
    QTest::newRow("angle 90") << QStringList{"500", "", "", "90"} << angle << 7;
    QTest::newRow("angle 135") << QStringList{"", "", "500", "135"} << angle << 7;
}

// A refusal must leave one message, a closed report block and no area.
void TestTriangleWindow::refusals()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, prompt);
    QFETCH(int, lines);

    Fixture f;
    f.enter(typed);
    click(f.w, "cmdExecute");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(f.shell.messages.shown[0].prompt, prompt);
    QCOMPARE(f.shell.messages.shown[0].title, QString("Invalid Entry"));
    const QStringList report = f.shell.report();
    QCOMPARE(report.size(), lines);
    QCOMPARE(report.mid(lines - 2), (QStringList{"", ""}));
    // A zero length or an impossible slope could turn into nan or inf in the arithmetic; neither
    // may reach the report or a box.
    for (const QString &t : report + f.boxes()) {
        QVERIFY2(!t.contains("nan", Qt::CaseInsensitive) && !t.contains("inf", Qt::CaseInsensitive), qPrintable(t));
    }
    QCOMPARE(text(f.w, "txtArea"), QString());
}

// An angle is kept from a solved run, not from a refused one.
void TestTriangleWindow::refusedAngleIsNotKept()
{
    Fixture f;
    f.enter({"500", "", "", "95"});
    click(f.w, "cmdExecute");
    // The refused angle is still rewritten in its box, with the leading blank of a shown value, so
    // the box has to be emptied before the next run.
    QCOMPARE(text(f.w, "txtAngle"), QString(" 95"));
    type(f.w, "txtAngle", "");
    // The rise box now holds feet-inch text, which is not read, so the base is the one value. Had
    // the 95 been kept, there would be two, and a different message.
    type(f.w, "txtBase", "400");
    click(f.w, "cmdExecute");
    QCOMPARE(f.shell.messages.prompts().last(), QString("2-Values must be entered !"));
}

// A length past any dimension is told in the name of the first box it would go to, and no solved
// length is written: not the one too long, nor the other.
void TestTriangleWindow::resultTooLarge_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("prompt");
    const QString limit = " A dimension must stay below 2147483648 feet.";
    // Base and slope both run out of reach; the base is shown first.
    QTest::newRow("rise at an angle all but 0")
        << QStringList{"500", "", "", "1E-30"} << "Result Too Large for BASE !" + limit;
    // 10000 feet of base at the last angle short of square rise some 1.3E+11 feet.
    QTest::newRow("base at an angle all but square")
        << QStringList{"", "1000000", "", "89.99999"} << "Result Too Large for RISE !" + limit;
}

void TestTriangleWindow::resultTooLarge()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, prompt);
    Fixture f;
    f.enter(typed);
    click(f.w, "cmdExecute");
    // Comparing the whole list also proves that a single message is shown, even when two lengths
    // are too long.
    QCOMPARE(f.shell.messages.prompts(), QStringList{prompt});
    QCOMPARE(f.shell.messages.shown[0].title, QString(" RESULT TOO LARGE"));
    QCOMPARE(f.shell.messages.shown[0].icon, MessageIcon::Critical);
    // Looks at the three lengths, and among them at those left empty when typing: these are the
    // ones the run had to solve.
    for (int i = 0; i < 3; ++i)
        if (typed.at(i).isEmpty()) QCOMPARE(text(f.w, Boxes.at(i)), QString());
    QCOMPARE(text(f.w, "txtArea"), QString());
    // The heading block, the length and the angle read, the two empty lines.
    QCOMPARE(f.shell.report().size(), 3 + 2 + 2);
}

// A run that no longer fits is refused whole, with no part of its block written.
void TestTriangleWindow::fullReport()
{
    Fixture f;
    // Ten solved runs fill the 100 lines exactly.
    for (int run = 0; run < 10; ++run) {
        f.enter({"300", "400"});
        click(f.w, "cmdExecute");
    }
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(100));
    QVERIFY(f.shell.messages.prompts().isEmpty());
    // Taken after the tenth run, so that the refused eleventh can be shown to have changed no
    // line.
    const QStringList before = f.shell.report();

    f.enter({"300", "400"});
    click(f.w, "cmdExecute");
    // The expected text comes from the ReportFull fault itself, so rewording that message does not
    // break this test.
    QCOMPARE(f.shell.messages.prompts(), QStringList{QString::fromStdString(ReportFull().prompt())});
    QCOMPARE(f.shell.report(), before);
}

QTEST_MAIN(TestTriangleWindow)
#include "tst_triangle_window.moc"
