// The stair window's lower frame through its own list, boxes and buttons: the layouts of the six
// details, the stringer end details 1 to 4, the grating holes, the handrail stub built on the
// last end detail, the messages and what each of them clears (also for an end no cut can make),
// and the full report.
#include <QtTest>

#include "stairs/frmStairs.h"
#include "stairs/register.h"
#include "tests/support/report_line.h"
#include "tests/support/test_shell.h"

namespace {

// Three lines, the first of them empty, so a detail's title stands at index 1 of its own lines.
QStringList heading(int detail) { return {QString(), QString("DETAIL %1").arg(detail), "========"}; }

const QStringList EndInputLines = {dim("Gage", " 2 1/2\"", " .2083333"), dim("A", " 1'- 0", " 1"),
                                   dim("B", " 6\"", " .5"), dim("C", " 6\"", " .5")};
const QString HalfBevelLine = dim("BEVEL / 2", " 3 13/16\" to 12\"", " 17.60836");

const QStringList DetailBoxes = {"txtGage", "txtA", "txtB", "txtC", "txtD",      "txt1",     "txt2",
                                 "txt3",    "txt4", "txt5", "txt6", "txtBevel2", "txtLength"};

struct Fixture {
    // The stair of the worked example, 10 ft with 16 treads of 10 in, laid out first.
    explicit Fixture(bool layOutStair = true)
    {
        registerStairsWindows(shell.windows());
        w = shell.openAs<frmStairs>("frmStairs");
        if (!layOutStair) return;
        layOut("1000", "16", "10");
        stairLines = shell.m.ReportLineCount;
    }
    void layOut(const QString &height, const QString &treads, const QString &width)
    {
        type(w, "txtHeight", height);
        type(w, "txtTreads", treads);
        type(w, "txtWidth", width);
        click(w, "cmdExecute");
    }
    void pick(int detail) { w->List1->setCurrentRow(detail - 1); }
    void enter(const QStringList &texts)   // gage, A, B, C, D
    {
        const char *boxes[] = {"txtGage", "txtA", "txtB", "txtC", "txtD"};
        for (int i = 0; i < texts.size(); ++i) type(w, boxes[i], texts.at(i));
    }
    void runDetail(int detail, const QStringList &texts)
    {
        pick(detail);
        enter(texts);
        click(w, "cmdEXECUTE1");
    }
    // The lines this detail frame added after the stair.
    QStringList detailLines() const { return shell.report().mid(stairLines); }
    QStringList boxTexts(const QStringList &names) const
    {
        QStringList texts;
        for (const QString &name : names) texts << text(w, name);
        return texts;
    }
    bool detailBoxesEmpty() const
    {
        for (const QString &name : DetailBoxes)
            if (!text(w, name).isEmpty()) return false;
        return true;
    }
    StairsKept &kept() { return shell.context.kept<StairsKept>(); }
    const RecordingMessages::Shown &onlyMessage() const { return shell.messages.shown.first(); }

    TestShell shell;
    frmStairs *w = nullptr;
    int stairLines = 0;
};

const QStringList ExampleEnd = {"2.08", "100", "6", "6", "6"};
const QStringList ResultBoxes = {"txt1", "txt2", "txt3", "txt4", "txt5", "txt6", "txtBevel2", "txtLength"};
const QString NoEndDetail = "DO DETAIL # 1, 2, 3, or 4 FIRST !";

}   // namespace

class TestStairsDetails : public QObject {
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void endDetails_data();
    void endDetails();
    void knuckleBeforeTheLastNosing_data();
    void knuckleBeforeTheLastNosing();
    void squareCutReport();
    void dogLegReport();
    void inputMessages_data();
    void inputMessages();
    void impossibleEnds_data();
    void impossibleEnds();
    void endTooLongToShow_data();
    void endTooLongToShow();
    void secondRunWithoutRetyping();
    void noStairYet();
    void noDetailPicked();
    void detailFromAnotherWindow();
    void afterClearDetailOne();
    void pickingKeepsInputs();
    void stairRunKeepsTheDetail();
    void newStairForgetsTheEnd_data();
    void newStairForgetsTheEnd();
    void stairThatDoesNotFitKeepsTheEnd();
    void grating();
    void gratingHoleRightOfNosing();
    void handrail();
    void handrailRefusals();
    void handrailAtTheEndOfTheRun_data();
    void handrailAtTheEndOfTheRun();
    void handrailOffTheStringer_data();
    void handrailOffTheStringer();
    void handrailWithoutEndDetail();
    void handrailOnGratingGage();
    void handrailStubTooLongToShow();
    void fullReport();
    void fullReportKeepsTheEndDetail();
};

// Lists the rows that must be out of sight. D and 6 go together wherever the top is not square
// cut, the half bevel shows where a dog-leg is involved, and the grating needs no stringer length
// either.
void TestStairsDetails::layouts_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("1") << 1 << "SQ.CUT @ BOTTOM; SQ.CUT @ TOP" << QStringList{"txtBevel2"};
    QTest::newRow("2") << 2 << "SQ.CUT @ BOTTOM; DOG-LEG @ TOP" << QStringList{"txtD", "txt6"};
    QTest::newRow("3") << 3 << "DOG-LEG @ BOTTOM; SQ.CUT @ TOP" << QStringList{};
    QTest::newRow("4") << 4 << "DOG-LEG @ BOTTOM; DOG-LEG @ TOP" << QStringList{"txtD", "txt6"};
    QTest::newRow("5") << 5 << "BOLTED GRATING TREADS" << QStringList{"txtD", "txt6", "txtBevel2", "txtLength"};
}

void TestStairsDetails::layouts()
{
    QFETCH(int, detail);
    QFETCH(QStringList, hidden);
    Fixture f;
    f.pick(detail);
    // Picking alone puts the detail in force; no run is needed.
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(detail));
    QTEST(f.w->lblText->text(), "caption");
    for (const QString &name : DetailBoxes) {
        const bool isHidden = hidden.contains(name);
        // isHidden() reports the row's own state and does not depend on whether its parent is on
        // the screen.
        QVERIFY2(box(f.w, name)->isHidden() == isHidden, qPrintable(name));
        // A row is its label and its box together.
        const QString label = name == "txtGage" ? "lblGage" : "lbl" + name.mid(3);
        QVERIFY2(f.w->findChild<QLabel *>(label)->isHidden() == isHidden, qPrintable(label));
    }
    // Detail 6 puts other captions on these two rows, so the ordinary ones are checked here for
    // details 1 to 5.
    QCOMPARE(f.w->lblBevel2->text(), QString("BEVEL / 2 ="));
    QCOMPARE(f.w->lblLength->text(), QString("STRINGER ="));
    QCOMPARE(f.w->focusWidget(), f.w->txtGage);
}

void TestStairsDetails::endDetails_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QStringList>("boxes");   // txt1 to txt6, txtBevel2, txtLength
    QTest::addColumn<int>("lines");
    QTest::newRow("1: square cuts") << 1
                                    << QStringList{" 11 13/16\"", " 6 1/4\"", " 10 13/16\"", " 8 3/8\"", " 1 1/2\"",
                                                   " 4 3/16\"",   "",         " 18'- 0 1/16"}
                                    << 16;
    QTest::newRow("2: dog-leg at the top")
        << 2 << QStringList{" 11 13/16\"", " 6 1/4\"", " 10 13/16\"",        " 6 7/8\"",
                            " 4 3/16\"",   "",         " 3 13/16\" to 12\"", " 17'- 10 9/16"}
        << 15;
    QTest::newRow("3: dog-leg at the bottom")
        << 3 << QStringList{" 2'- 2 1/4", " 1 7/8\"",  " 1'- 9 5/16",        " 8 3/8\"",
                            " 1 1/2\"",   " 4 3/16\"", " 3 13/16\" to 12\"", " 19'- 2 1/2"}
        << 17;
    QTest::newRow("4: dog-legs at both ends")
        << 4 << QStringList{" 2'- 2 1/4", " 1 7/8\"", " 1'- 9 5/16",        " 6 7/8\"",
                            " 4 3/16\"",  "",         " 3 13/16\" to 12\"", " 19'- 1"}
        << 15;
}

void TestStairsDetails::endDetails()
{
    QFETCH(int, detail);
    QFETCH(QStringList, boxes);
    QFETCH(int, lines);
    Fixture f;
    f.runDetail(detail, ExampleEnd);
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.boxTexts({"txt1", "txt2", "txt3", "txt4", "txt5", "txt6", "txtBevel2", "txtLength"}), boxes);
    // A run writes the entries back in feet and inches, so the boxes no longer hold what was
    // typed.
    QCOMPARE(f.boxTexts({"txtGage", "txtA", "txtB", "txtC"}), (QStringList{" 2 1/2\"", " 1'- 0", " 6\"", " 6\""}));
    // D is read only where the top is square cut.
    QCOMPARE(text(f.w, "txtD"), QString(detail == 1 || detail == 3 ? " 6\"" : "6"));
    QCOMPARE(f.detailLines().size(), lines);
    // 2.5 inches as a fraction of a foot.
    QCOMPARE(f.kept().DetailGage, 0.2083333f);
    // The kept value follows the rounded text, not the decimal in the report: 11 13/16" is 11.8125
    // / 12 = 0.984375 while the report has .985159, and 2'- 2 1/4 is 26.25 / 12 = 2.1875 against
    // 2.18793.
    QCOMPARE(f.kept().DetailDimension1, detail <= 2 ? 0.984375f : 2.1875f);   // to the sixteenth
    // A run leaves the focus and the default button where they were.
    QCOMPARE(f.w->defaultButton(), f.w->cmdEXECUTE1);
}

// 6 measures the knuckle of a square-cut top from the last nosing: C cos θ below the gage puts
// it before the nosing, and 6 is shown below 0 there, as detail 2 shows the same point as its 5.
void TestStairsDetails::knuckleBeforeTheLastNosing_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QString>("C");
    QTest::addColumn<QStringList>("boxes");   // txt1 to txt6
    QTest::newRow("1: C 0, knuckle 4 5/16 before the nosing")
        << 1 << "0" << QStringList{" 11 13/16\"", " 6 1/4\"", " 10 13/16\"", " 4 7/8\"", " 8 7/16\"", "- 4 5/16\""};
    QTest::newRow("3: C 0 over a dog-leg bottom")
        << 3 << "0" << QStringList{" 2'- 2 1/4", " 1 7/8\"", " 1'- 9 5/16", " 4 7/8\"", " 8 7/16\"", "- 4 5/16\""};
    QTest::newRow("2: C 0, the same point as 5")
        << 2 << "0" << QStringList{" 11 13/16\"", " 6 1/4\"", " 10 13/16\"", "- 3 9/16\"", "- 4 5/16\"", ""};
    // G / cos θ is 3.06": C 3 leaves the knuckle just before the nosing, C 3 1/8 just after it.
    QTest::newRow("1: C 3, just before") << 1 << "3" << QStringList{" 11 13/16\"", " 6 1/4\"", " 10 13/16\"",
                                                                    " 6 5/8\"",    " 5\"",     "- 1/16\""};
    QTest::newRow("1: C 3 1/8, just after")
        << 1 << "3.02" << QStringList{" 11 13/16\"", " 6 1/4\"", " 10 13/16\"", " 6 11/16\"", " 4 13/16\"", " 1/16\""};
}

void TestStairsDetails::knuckleBeforeTheLastNosing()
{
    QFETCH(int, detail);
    QFETCH(QString, C);
    QFETCH(QStringList, boxes);
    Fixture f;
    f.runDetail(detail, {"2.08", "100", "6", C, "6"});
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.boxTexts({"txt1", "txt2", "txt3", "txt4", "txt5", "txt6"}), boxes);
    // The report carries the sign the box shows.
    const bool squareTop = detail % 2 == 1;
    const QString last = f.detailLines().at(squareTop ? 14 : 12);
    QVERIFY2(last.startsWith((squareTop ? "6 =" : "5 =") + boxes.at(squareTop ? 5 : 4)), qPrintable(last));
}

void TestStairsDetails::squareCutReport()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    const QStringList expected = heading(1) + EndInputLines +
                                 QStringList{dim("D", " 6\"", " .5"),
                                             QString(),
                                             dim("1", " 11 13/16\"", " .985159"),
                                             dim("2", " 6 1/4\"", " .5202005"),
                                             dim("3", " 10 13/16\"", " .9020755"),
                                             dim("4", " 8 3/8\"", " .6968237"),
                                             dim("5", " 1 1/2\"", " .1249262"),
                                             dim("6", " 4 3/16\"", " .3470872"),
                                             dim("STRINGER", " 18'- 0 1/16", " 18.00263")};
    QCOMPARE(f.detailLines(), expected);
}

void TestStairsDetails::dogLegReport()
{
    Fixture f;
    f.runDetail(4, {"2.08", "100", "6", "6", "not read"});
    const QStringList expected = heading(4) + EndInputLines +
                                 QStringList{QString(),
                                             dim("1", " 2'- 2 1/4", " 2.18793"),
                                             dim("2", " 1 7/8\"", " .1586896"),
                                             dim("3", " 1'- 9 5/16", " 1.777982"),
                                             dim("4", " 6 7/8\"", " .5718975"),
                                             dim("5", " 4 3/16\"", " .3470872"),
                                             HalfBevelLine,
                                             dim("STRINGER", " 19'- 1", " 19.08075")};
    QCOMPARE(f.detailLines(), expected);
    QVERIFY(f.shell.messages.shown.isEmpty());
}

// The entries are read from gage to D, each one reported as soon as it is accepted. The count is
// therefore 3 heading lines plus the good entries before the bad one: a fault in C gives 3 + 3 =
// 6.
void TestStairsDetails::inputMessages_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("linesBefore");   // heading and the inputs read before the fault
    QTest::newRow("gage empty") << 1 << QStringList{"", "100", "6", "6", "6"} << "GAGE" << 3;
    QTest::newRow("A not a number") << 2 << QStringList{"2.08", "1 ft", "6", "6"} << "A" << 4;
    QTest::newRow("B empty") << 3 << QStringList{"2.08", "100", "", "6", "6"} << "B" << 5;
    QTest::newRow("C empty") << 5 << QStringList{"2.08", "1.02", "7", ""} << "C" << 6;
    QTest::newRow("D empty, square top") << 3 << QStringList{"2.08", "100", "6", "6", ""} << "D" << 7;
}

void TestStairsDetails::inputMessages()
{
    QFETCH(int, detail);
    QFETCH(QStringList, inputs);
    QFETCH(QString, name);
    QFETCH(int, linesBefore);
    Fixture f;
    f.runDetail(detail, inputs);
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
    QCOMPARE(f.onlyMessage().prompt, "Invalid Input for " + name + " !");
    QCOMPARE(f.onlyMessage().title, " INVALID INPUT FOR " + name);
    // What had been written before the fault stays in the report, although the boxes are cleared.
    QCOMPARE(f.detailLines().size(), linesBefore);
    // The detail frame is cleared and back at detail 1; the stair stays.
    QVERIFY(f.detailBoxesEmpty());
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(1));
    QVERIFY(f.w->List1->selectedItems().isEmpty());
    QCOMPARE(f.w->lblText->text(), QString("HIGH-LIGHT DETAIL #"));
    // The gage goes back to 0 even in the rows where it was read without fault, so a half-finished
    // detail leaves nothing for the handrail to use.
    QCOMPARE(f.kept().DetailGage, 0.0f);
    // The stair's angle in radians, 35.2167 degrees. It survives, so a new detail can be run
    // without laying out the stair again.
    QCOMPARE(f.kept().StringerAngle, 0.6146476f);
    QCOMPARE(text(f.w, "txtHeight"), QString(" 10'- 0"));
    QCOMPARE(f.w->defaultButton(), f.w->cmdEXECUTE1);
    QCOMPARE(f.w->focusWidget(), f.w->txtGage);
}

void TestStairsDetails::impossibleEnds_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("reported");   // the inputs' lines, all the report keeps after the heading
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("shown");   // GAGE, A, B, C and D as they stand after the refusal
    QTest::addColumn<QString>("focus");       // the first box of the end that cannot be cut
    const QStringList gage = {dim("Gage", " 2 1/2\"", " .2083333")};
    const QString bottom =
        "Impossible SQ.CUT @ BOTTOM !\r\nBOTTOM: the end cut is too short for this A and B at "
        "this slope; the stringer's top edge reaches the floor before the end cut does.";
    const QString top =
        "Impossible SQ.CUT @ TOP !\r\nTOP: the end cut is too short for this C and D at this "
        "slope; the stringer's top edge meets the end cut below C.";
    // Left unchecked, these gave 2 = - 7/8", 3 = - 1 1/2" and 5 = - 5 7/16".
    QTest::newRow("1: bottom, A 6 under B 15")
        << 1 << QStringList{"2.08", "6", "103", "6", "6"}
        << gage + QStringList{dim("A", " 6\"", " .5"), dim("B", " 1'- 3", " 1.25"), dim("C", " 6\"", " .5"),
                              dim("D", " 6\"", " .5")}
        << bottom << QStringList{" 2 1/2\"", " 6\"", " 1'- 3", " 6\"", " 6\""} << "txtA";
    QTest::newRow("2: bottom, under a dog-leg top")
        << 2 << QStringList{"2.08", "6", "103", "6"}
        << gage + QStringList{dim("A", " 6\"", " .5"), dim("B", " 1'- 3", " 1.25"), dim("C", " 6\"", " .5")} << bottom
        << QStringList{" 2 1/2\"", " 6\"", " 1'- 3", " 6\"", " 6\""} << "txtA";   // D hidden, from detail 1
    QTest::newRow("1: top, C 12 over D 6")
        << 1 << QStringList{"2.08", "100", "6", "12", "6"}
        << gage + QStringList{dim("A", " 1'- 0", " 1"), dim("B", " 6\"", " .5"), dim("C", " 1'- 0", " 1"),
                              dim("D", " 6\"", " .5")}
        << top << QStringList{" 2 1/2\"", " 1'- 0", " 6\"", " 1'- 0", " 6\""} << "txtC";
    QTest::newRow("3: top, over a dog-leg bottom")
        << 3 << QStringList{"2.08", "100", "6", "12", "6"}
        << gage + QStringList{dim("A", " 1'- 0", " 1"), dim("B", " 6\"", " .5"), dim("C", " 1'- 0", " 1"),
                              dim("D", " 6\"", " .5")}
        << top << QStringList{" 2 1/2\"", " 1'- 0", " 6\"", " 1'- 0", " 6\""} << "txtC";
}

void TestStairsDetails::impossibleEnds()
{
    QFETCH(int, detail);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, reported);
    Fixture f;
    f.runDetail(1, ExampleEnd);   // a stringer end the handrail could stand on, and figures in every box
    const int before = f.shell.m.ReportLineCount;
    f.runDetail(detail, inputs);
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
    QTEST(f.onlyMessage().prompt, "prompt");
    QCOMPARE(f.onlyMessage().title, QString(" IMPOSSIBLE END CUT"));
    // No figure shown or reported; the detail and what was typed for it stay, the box to mend
    // first has the focus, and the end that was not cut is no end for the handrail to stand on.
    QCOMPARE(f.shell.report().mid(before), heading(detail) + reported);
    QTEST(f.boxTexts({"txtGage", "txtA", "txtB", "txtC", "txtD"}), "shown");
    QCOMPARE(f.boxTexts({"txt1", "txt2", "txt3", "txt4", "txt5", "txt6", "txtBevel2", "txtLength"}), QStringList(8));
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(detail));
    QCOMPARE(f.kept().DetailDimension1, 0.0f);
    QCOMPARE(f.kept().DetailGage, 0.0f);
    QCOMPARE(f.kept().StringerAngle, 0.6146476f);
    QCOMPARE(f.w->defaultButton(), f.w->cmdEXECUTE1);
    QTEST(f.w->focusWidget()->objectName(), "focus");
}

// A stair nearly flat gives detail 2 with A and C of 32767 ft a figure no box can show. It is
// refused by its name before any figure is written, as an end no cut can make is.
void TestStairsDetails::endTooLongToShow_data()
{
    QTest::addColumn<QStringList>("stair");   // height, treads, tread width
    QTest::addColumn<QString>("refused");
    // 1/16" of rise over 32767 ft: 4, C / sin less G / tan, is about 206,000,000,000 ft.
    QTest::newRow("1/16\" in 32767 ft: 4") << QStringList{"0.01", "1", "3276700"} << "4";
    // 19000 ft over 32766 treads of 26250 ft: 4 is about 1,480,000,000 ft and the nosing line
    // about 860,000,000 ft, each shown, but not the stringer that adds them.
    QTest::newRow("19000 ft in 860,107,500 ft: the stringer")
        << QStringList{"1900000", "32766", "2625000"} << "STRINGER";
}

void TestStairsDetails::endTooLongToShow()
{
    QFETCH(QStringList, stair);
    QFETCH(QString, refused);
    Fixture f(false);
    f.layOut(stair.at(0), stair.at(1), stair.at(2));
    f.stairLines = f.shell.m.ReportLineCount;
    f.shell.messages.shown.clear();   // the advice on the tread count
    f.runDetail(2, {"2.08", "3276700", "6", "3276700"});
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
    QCOMPARE(f.onlyMessage().prompt,
             "Result Too Large for " + refused + " ! A dimension must stay below 2147483648 feet.");
    QCOMPARE(f.onlyMessage().title, QString(" RESULT TOO LARGE"));
    const QStringList inputs = {dim("Gage", " 2 1/2\"", " .2083333"), dim("A", " 32767'- 0", " 32767"),
                                dim("B", " 6\"", " .5"), dim("C", " 32767'- 0", " 32767")};
    QCOMPARE(f.detailLines(), heading(2) + inputs);
    // Refused as any other input: the detail frame is cleared, and no end is kept.
    QVERIFY(f.detailBoxesEmpty());
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(1));
    QCOMPARE(f.kept().DetailDimension1, 0.0f);
    QCOMPARE(f.kept().DetailGage, 0.0f);
}

// After a run the gage box holds 2 1/2" in formatted form, which is not accepted as an entry.
// Running again without typing is refused at the first box, and the refusal also wipes the
// dimension kept from the good run.
void TestStairsDetails::secondRunWithoutRetyping()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().prompt, QString("Invalid Input for GAGE !"));
    QCOMPARE(f.kept().DetailDimension1, 0.0f);
    QVERIFY(f.detailBoxesEmpty());
}

// The check for a stair comes before the heading is written, so the report stays empty.
void TestStairsDetails::noStairYet()
{
    Fixture f(false);
    f.runDetail(1, ExampleEnd);
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
    QCOMPARE(f.onlyMessage().prompt, QString("DO STAIR STRINGER FIRST !"));
    QCOMPARE(f.onlyMessage().title, QString("INVALID ENTRY !"));
    QVERIFY(f.detailBoxesEmpty());
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(0));
    QCOMPARE(f.w->defaultButton(), f.w->cmdExecute);   // the whole window is cleared
    QCOMPARE(f.w->focusWidget(), f.w->txtHeight);
}

// With CaseNumber 0 there is no detail to run, and the typed entries are cleared along with the
// message. The refusal leaves CaseNumber at 1, so detail 1 is then in force although nothing is
// selected.
void TestStairsDetails::noDetailPicked()
{
    Fixture f;   // a fresh program: CaseNumber 0
    f.enter(ExampleEnd);
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().icon, MessageIcon::Exclamation);
    QCOMPARE(f.onlyMessage().prompt, QString("HIGH-LIGHT DETAIL # !"));
    QCOMPARE(f.onlyMessage().title, QString(" NO DETAIL # !"));
    QVERIFY(f.detailLines().isEmpty());
    QVERIFY(f.detailBoxesEmpty());
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(1));
}

void TestStairsDetails::detailFromAnotherWindow()
{
    Fixture f;
    // CaseNumber belongs to the shared module and not to this window, so the run follows it
    // whatever this list shows. The caption changes on a pick, which is why it still asks for one
    // at the end.
    f.shell.m.CaseNumber = 3;   // picked last in another window's list
    f.enter(ExampleEnd);
    click(f.w, "cmdEXECUTE1");
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.detailLines().at(1), QString("DETAIL 3"));
    QCOMPARE(text(f.w, "txt1"), QString(" 2'- 2 1/4"));
    QCOMPARE(f.w->lblText->text(), QString("HIGH-LIGHT DETAIL #"));
}

// CLEAR leaves detail 1 in force without a selection, so the next run works it out with no new
// pick.
void TestStairsDetails::afterClearDetailOne()
{
    Fixture f;
    f.runDetail(4, ExampleEnd);
    click(f.w, "cmdClearDetail");
    QVERIFY(f.detailBoxesEmpty());
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(1));
    QVERIFY(f.w->List1->selectedItems().isEmpty());
    QCOMPARE(f.kept().DetailGage, 0.0f);
    QCOMPARE(f.kept().DetailDimension1, 0.0f);
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(f.stairLines + 15));   // CLEAR keeps the report
    f.enter(ExampleEnd);
    click(f.w, "cmdEXECUTE1");
    // The 15 lines of detail 4 are still there, then comes the blank line of the new heading at
    // +15 and its title at +16.
    QCOMPARE(f.shell.report().at(f.stairLines + 16), QString("DETAIL 1"));
    QCOMPARE(text(f.w, "txt6"), QString(" 4 3/16\""));
}

// A pick empties the half bevel and the length, the two rows that change their meaning with detail
// 6. The other boxes keep their text, even 6, which detail 2 hides.
void TestStairsDetails::pickingKeepsInputs()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    f.pick(2);
    QCOMPARE(text(f.w, "txtBevel2"), QString());
    QCOMPARE(text(f.w, "txtLength"), QString());
    QCOMPARE(f.boxTexts({"txtGage", "txt1", "txt6"}), (QStringList{" 2 1/2\"", " 11 13/16\"", " 4 3/16\""}));
}

void TestStairsDetails::stairRunKeepsTheDetail()
{
    Fixture f;
    f.pick(4);
    // The stair's own boxes also hold formatted text after a run, so the entries are typed again.
    type(f.w, "txtHeight", "1000");
    type(f.w, "txtTreads", "16");
    type(f.w, "txtWidth", "10");
    click(f.w, "cmdExecute");
    // The selection is cleared, the detail stays in force with its layout.
    QVERIFY(f.w->List1->selectedItems().isEmpty());
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(4));
    QCOMPARE(f.w->lblText->text(), QString("DOG-LEG @ BOTTOM; DOG-LEG @ TOP"));
    QVERIFY(f.w->txtD->isHidden());
}

// A stair laid out anew has none of the old stair's ends: the end figures go, and the handrail
// asks for an end detail of this stair before it gives a stub.
void TestStairsDetails::newStairForgetsTheEnd_data()
{
    QTest::addColumn<int>("inForce");   // the detail picked when the new stair is laid out
    QTest::newRow("detail 1 picked") << 1;
    QTest::newRow("the handrail picked") << 6;
}

void TestStairsDetails::newStairForgetsTheEnd()
{
    QFETCH(int, inForce);
    Fixture f;
    f.runDetail(1, ExampleEnd);
    if (inForce == 6) f.pick(6);
    f.layOut("1200", "15", "11");   // 12 ft, 15 treads of 11 in
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().title, QString(" RECOMMENDATION"));
    f.shell.messages.shown.clear();

    QCOMPARE(f.boxTexts(ResultBoxes), QStringList(ResultBoxes.size()));
    QCOMPARE(f.kept().DetailGage, 0.0f);
    QCOMPARE(f.kept().DetailDimension1, 0.0f);
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(inForce));
    if (inForce == 1) {
        // What was typed for the end stays; only the old stair's figures go.
        QCOMPARE(f.boxTexts({"txtGage", "txtA", "txtB", "txtC", "txtD"}),
                 (QStringList{" 2 1/2\"", " 1'- 0", " 6\"", " 6\"", " 6\""}));
        f.pick(6);
    } else {
        // The handrail's GAGE box showed the kept gage, which is gone with the end.
        QCOMPARE(text(f.w, "txtGage"), QString());
        type(f.w, "txtBevel2", "100");
        click(f.w, "cmdEXECUTE1");
    }
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().prompt, NoEndDetail);
    QCOMPARE(f.onlyMessage().title, QString(" INVALID ENTRY !"));
    QCOMPARE(text(f.w, "txtLength"), QString());

    // The new stair's own end, and the stub on it.
    f.shell.messages.shown.clear();
    f.runDetail(1, ExampleEnd);
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.boxTexts(ResultBoxes), (QStringList{" 1'- 0 1/4", " 6 9/16\"", " 10 5/16\"", " 8 7/16\"", " 2\"",
                                                   " 3 3/8\"", "", " 19'- 5 7/8"}));
    f.pick(6);
    QCOMPARE(f.boxTexts({"txtGage", "txt1"}), (QStringList{" 2 1/2\"", " 1'- 0 1/4"}));
    type(f.w, "txtBevel2", "100");
    click(f.w, "cmdEXECUTE1");
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(text(f.w, "txtLength"), QString(" 2'- 3 5/8"));
}

// A new stair that finds no room in the report is not laid out, so the end stays with the stair
// it was computed for.
void TestStairsDetails::stairThatDoesNotFitKeepsTheEnd()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    f.shell.m.ReportLineCount = 92;   // a stair needs 9
    f.layOut("1200", "15", "11");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().title, QString(" REPORT FULL"));
    QCOMPARE(f.boxTexts({"txt1", "txt6", "txtLength"}), (QStringList{" 11 13/16\"", " 4 3/16\"", " 18'- 0 1/16"}));
    QCOMPARE(f.kept().DetailDimension1, 0.984375f);
    QCOMPARE(f.kept().DetailGage, 0.2083333f);
}

void TestStairsDetails::grating()
{
    Fixture f;
    f.runDetail(5, {"2.08", "1.02", "7", "1.12"});
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.boxTexts({"txt1", "txt2", "txt3", "txt4", "txt5"}),
             (QStringList{" 4 9/16\"", " 4 1/16\"", " 5 3/4\"", " 1/16\"", ""}));
    const QStringList expected = heading(5) + QStringList{dim("Gage", " 2 1/2\"", " .2083333"),
                                                          dim("A", " 1 1/8\"", " .09375"),
                                                          dim("B", " 7\"", " .5833333"),
                                                          dim("C", " 1 3/4\"", " .1458333"),
                                                          QString(),
                                                          dim("1", " 4 9/16\"", " .3815386"),
                                                          dim("2", " 4 1/16\"", " .3363912"),
                                                          dim("3", " 5 3/4\"", " .4765697"),
                                                          dim("4", " 1/16\"", " .007506239")};
    QCOMPARE(f.detailLines(), expected);
    QCOMPARE(f.kept().DetailGage, 0.2083333f);
    QCOMPARE(f.kept().DetailDimension1, 0.0f);   // the grating sets no dimension 1
}

// Only one of 4 and 5 belongs to a grating: each run empties the one it does not write.
void TestStairsDetails::gratingHoleRightOfNosing()
{
    Fixture f;
    f.runDetail(5, {"2.08", "1.02", "7", "1.12"});
    QCOMPARE(f.boxTexts({"txt4", "txt5"}), (QStringList{" 1/16\"", ""}));
    // A 3 without picking again: the first hole lies right of the nosing.
    f.enter({"2.08", "3", "7", "1.12"});
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(f.boxTexts({"txt1", "txt4", "txt5"}), (QStringList{" 5 11/16\"", "", " 1 7/16\""}));
    QCOMPARE(f.detailLines().last(), dim("5", " 1 7/16\"", " .1201464"));
    // And back to the standard tread.
    f.enter({"2.08", "1.02", "7", "1.12"});
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(f.boxTexts({"txt4", "txt5"}), (QStringList{" 1/16\"", ""}));
    QVERIFY(f.shell.messages.shown.isEmpty());
}

void TestStairsDetails::handrail()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    const int before = f.shell.m.ReportLineCount;
    f.pick(6);
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(before));   // the kept values are shown silently
    QCOMPARE(f.w->lblText->text(), QString("BOLTED PIPE HANDRAIL"));
    QCOMPARE(f.w->lblBevel2->text(), QString("NOSE TO C.L.="));
    QCOMPARE(f.w->lblLength->text(), QString("STUB DIMEN. ="));
    QCOMPARE(f.boxTexts({"txtGage", "txt1", "txtA", "txt6", "txtBevel2"}),
             (QStringList{" 2 1/2\"", " 11 13/16\"", "", "", ""}));
    for (QWidget *hidden : {static_cast<QWidget *>(f.w->txtA), static_cast<QWidget *>(f.w->txtD),
                            static_cast<QWidget *>(f.w->txt2), static_cast<QWidget *>(f.w->txt6)})
        QVERIFY(hidden->isHidden());
    QVERIFY(!f.w->txtBevel2->isHidden() && !f.w->txtLength->isHidden() && !f.w->txtGage->isHidden());
    QCOMPARE(f.w->focusWidget(), f.w->txtBevel2);

    type(f.w, "txtBevel2", "100");
    click(f.w, "cmdEXECUTE1");
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(text(f.w, "txtBevel2"), QString(" 1'- 0"));
    QCOMPARE(text(f.w, "txtLength"), QString(" 2'- 2"));
    const QStringList expected = heading(6) + QStringList{QString(), dim("NOSE TO C.L.POST", " 1'- 0", " 1"),
                                                          dim("STUB DIMENSION", " 2'- 2", " 2.169179")};
    QCOMPARE(f.shell.report().mid(before), expected);
    QCOMPARE(f.kept().DetailDimension1, 0.984375f);   // the handrail changes neither kept value
}

void TestStairsDetails::handrailRefusals()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    f.pick(6);
    const int before = f.shell.m.ReportLineCount;

    type(f.w, "txtBevel2", "1304");   // the whole run, 13'- 4
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
    QCOMPARE(f.onlyMessage().prompt, QString("TOO MUCH ! MUST BE LESS THAN  13'- 4"));
    QCOMPARE(f.onlyMessage().title, QString(" INVALID ENTRY !"));
    QCOMPARE(text(f.w, "txtBevel2"), QString());
    QCOMPARE(text(f.w, "txtLength"), QString());
    QCOMPARE(f.w->focusWidget(), f.w->txtBevel2);
    const QStringList kept = heading(6) + QStringList{QString(), dim("NOSE TO C.L.POST", " 13'- 4", " 13.33333")};
    QCOMPARE(f.shell.report().mid(before), kept);

    f.shell.messages.shown.clear();
    click(f.w, "cmdEXECUTE1");   // the nosing box is empty now
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().prompt, QString("Invalid Input for NOSING to C.L. !"));
    QCOMPARE(f.onlyMessage().title, QString(" INVALID INPUT"));
    QCOMPARE(f.w->focusWidget(), f.w->txtBevel2);
    // Neither message forgets the end detail the handrail stands on.
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(6));
    QCOMPARE(text(f.w, "txtGage"), QString(" 2 1/2\""));
    QCOMPARE(f.kept().DetailDimension1, 0.984375f);
    type(f.w, "txtBevel2", "100");
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(text(f.w, "txtLength"), QString(" 2'- 2"));
}

// The post's distance and the total run are judged as their boxes show them: the run typed back
// to the sixteenth is the run, though its single differs from the run's in the last bit.
void TestStairsDetails::handrailAtTheEndOfTheRun_data()
{
    QTest::addColumn<QStringList>("stair");   // height, treads, tread width
    QTest::addColumn<QString>("nosing");
    QTest::addColumn<QString>("stub");   // empty: refused as too much
    QTest::addColumn<QString>("run");
    const QStringList shortRun = {"602.15", "11", "11.09"}, example = {"1000", "16", "10"};
    QTest::newRow("10'- 7 3/16, the run typed back") << shortRun << "1007.03" << QString() << " 10'- 7 3/16";
    QTest::newRow("a sixteenth short of 10'- 7 3/16") << shortRun << "1007.02"
                                                      << " 12'- 10 9/16"
                                                      << " 10'- 7 3/16";
    QTest::newRow("past the run") << shortRun << "1008" << QString() << " 10'- 7 3/16";
    QTest::newRow("13'- 4, the example's run") << example << "1304" << QString() << " 13'- 4";
    QTest::newRow("a sixteenth short of 13'- 4") << example << "1303.15"
                                                 << " 17'- 3 1/8"
                                                 << " 13'- 4";
}

void TestStairsDetails::handrailAtTheEndOfTheRun()
{
    QFETCH(QStringList, stair);
    QFETCH(QString, nosing);
    QFETCH(QString, stub);
    QFETCH(QString, run);
    Fixture f(false);
    f.layOut(stair.at(0), stair.at(1), stair.at(2));
    QTEST(QString::fromStdString(f.kept().TotalRunText), "run");
    f.shell.messages.shown.clear();   // the advice on the tread count
    f.runDetail(1, ExampleEnd);
    f.pick(6);
    type(f.w, "txtBevel2", nosing);
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(text(f.w, "txtLength"), stub);
    if (stub.isEmpty()) {
        QCOMPARE(f.shell.messages.shown.size(), 1);
        QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
        QCOMPARE(f.onlyMessage().prompt, "TOO MUCH ! MUST BE LESS THAN " + run);
        QCOMPARE(f.onlyMessage().title, QString(" INVALID ENTRY !"));
        QCOMPARE(text(f.w, "txtBevel2"), QString());
        QCOMPARE(f.w->focusWidget(), f.w->txtBevel2);
    } else {
        QVERIFY(f.shell.messages.shown.isEmpty());
    }
}

// A stub of 0 or less, as its box would show it, lies off the stringer: the post stands beyond
// its end. A post before the first nosing whose stub is still on the stringer keeps its stub.
void TestStairsDetails::handrailOffTheStringer_data()
{
    QTest::addColumn<QString>("nosing");
    QTest::addColumn<QString>("shown");   // the nosing distance as reported
    QTest::addColumn<QString>("stub");    // empty: refused
    // On the example with detail 1, the stub reaches the end at a nosing distance of about - 9 1/4.
    QTest::newRow("- 2'- 0, a stub of - 1'- 6 1/16") << "-200" << dim("NOSE TO C.L.POST", "- 2'- 0", "-2") << "";
    QTest::newRow("- 9 1/4, a stub under 1/32\"") << "-9.04" << dim("NOSE TO C.L.POST", "- 9 1/4\"", "-.7708333") << "";
    QTest::newRow("- 9, a stub of 5/16\"") << "-9" << dim("NOSE TO C.L.POST", "- 9\"", "-.75") << " 5/16\"";
}

void TestStairsDetails::handrailOffTheStringer()
{
    QFETCH(QString, nosing);
    QFETCH(QString, shown);
    QFETCH(QString, stub);
    Fixture f;
    f.runDetail(1, ExampleEnd);
    f.pick(6);
    const int before = f.shell.m.ReportLineCount;
    type(f.w, "txtBevel2", nosing);
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(text(f.w, "txtLength"), stub);
    QCOMPARE(f.shell.report().mid(before, 5), (heading(6) + QStringList{QString(), shown}));
    if (stub.isEmpty()) {
        QCOMPARE(f.shell.messages.shown.size(), 1);
        QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
        QCOMPARE(f.onlyMessage().prompt, QString("TOO LITTLE ! THE POST STANDS BEYOND THE END OF THE STRINGER.\r\n"
                                                 "STUB DIMEN. must be more than 0."));
        QCOMPARE(f.onlyMessage().title, QString(" POST BEYOND END OF STRINGER"));
        QCOMPARE(text(f.w, "txtBevel2"), QString());
        QCOMPARE(f.w->focusWidget(), f.w->txtBevel2);
        QCOMPARE(f.shell.report().size(), before + 5);   // no stub line
    } else {
        QVERIFY(f.shell.messages.shown.isEmpty());
        QVERIFY(f.shell.report().last().startsWith(dim("STUB DIMENSION", stub, "")));
    }
    // The handrail keeps the end it stands on; only the nosing distance is typed again.
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(6));
    QCOMPARE(f.kept().DetailDimension1, 0.984375f);
    QCOMPARE(f.boxTexts({"txtGage", "txt1"}), (QStringList{" 2 1/2\"", " 11 13/16\""}));
}

void TestStairsDetails::handrailWithoutEndDetail()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    // CLEAR sets the kept gage and dimension 1 to 0, and this is what makes the pick of detail 6
    // fail.
    click(f.w, "cmdClearDetail");
    f.pick(6);
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
    QCOMPARE(f.onlyMessage().prompt, QString("DO DETAIL # 1, 2, 3, or 4 FIRST !"));
    QCOMPARE(f.onlyMessage().title, QString(" INVALID ENTRY !"));
    // Back at the detail-1 layout, with no selection.
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(1));
    QVERIFY(f.w->List1->selectedItems().isEmpty());
    QCOMPARE(f.w->lblText->text(), QString("HIGH-LIGHT DETAIL #"));
    QCOMPARE(f.w->lblBevel2->text(), QString("BEVEL / 2 ="));
    // The rows are back as detail 1 has them, half bevel hidden and D shown, so nothing of the
    // handrail layout remains after the refusal.
    QVERIFY(f.w->txtBevel2->isHidden() && !f.w->txtD->isHidden());

    // Detail 6 in force from elsewhere, run without an end detail: refused after its heading.
    f.shell.messages.shown.clear();
    const int before = f.shell.m.ReportLineCount;
    // Setting the number directly passes over the check made on a pick, so this reaches the
    // separate check made by the run.
    f.shell.m.CaseNumber = 6;
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().prompt, QString("DO DETAIL # 1, 2, 3, or 4 FIRST !"));
    // The run writes its heading and the blank line before it looks for the end detail, and they
    // stay after the refusal.
    QCOMPARE(f.shell.report().mid(before), heading(6) + QStringList{QString()});
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(1));
}

// The two kept values can come from different runs. The grating replaces the gage with 3" but sets
// no dimension 1, so the handrail starts from the new gage and the 11 13/16" of detail 1.
void TestStairsDetails::handrailOnGratingGage()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    f.runDetail(5, {"3", "1.02", "7", "1.12"});
    f.pick(6);
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.boxTexts({"txtGage", "txt1"}), (QStringList{" 3\"", " 11 13/16\""}));
}

// A stair nearly upright under a gage of 32767 ft: K, 2 1/2" less the gage and the plate times
// tan, is about -3,760,000,000 ft over one tread of 1", and the stub about as long.
void TestStairsDetails::handrailStubTooLongToShow()
{
    Fixture f(false);
    f.layOut("1911300", "1", "1");
    f.shell.messages.shown.clear();   // the advice on the tread count
    f.runDetail(4, {"3276700", "100", "6", "6"});
    QVERIFY(f.shell.messages.shown.isEmpty());
    f.pick(6);
    const int before = f.shell.m.ReportLineCount;
    type(f.w, "txtBevel2", "0.08");
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().icon, MessageIcon::Critical);
    QCOMPARE(f.onlyMessage().prompt,
             QString("Result Too Large for STUB DIMEN. ! A dimension must stay below 2147483648 feet."));
    QCOMPARE(f.onlyMessage().title, QString(" RESULT TOO LARGE"));
    const QStringList reported = {QString(), dim("NOSE TO C.L.POST", " 1/2\"", " .04166667")};
    QCOMPARE(f.shell.report().mid(before), heading(6) + reported);
    // As after the other nosing refusals, only the distance is typed again.
    QCOMPARE(f.boxTexts({"txtBevel2", "txtLength"}), QStringList(2));
    QCOMPARE(f.w->focusWidget(), f.w->txtBevel2);
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(6));
    QCOMPARE(f.kept().DetailGage, 32767.0f);
}

void TestStairsDetails::fullReport()
{
    Fixture f;
    // The report holds 100 lines. The count is set by hand to get near that limit: 85 + 17 = 102
    // is too many, 85 + 15 = 100 just fits.
    f.shell.m.ReportLineCount = 85;   // room for 15 lines: detail 3 needs 17
    f.runDetail(3, ExampleEnd);
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().title, QString(" REPORT FULL"));
    // The room is checked for the whole detail in advance, so not even the heading is written when
    // the rest would not fit.
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(85));
    QCOMPARE(text(f.w, "txtGage"), QString("2.08"));   // nothing read, nothing cleared
    QCOMPARE(f.kept().DetailGage, 0.0f);

    f.shell.messages.shown.clear();
    // The pick keeps the entries, and since the refused run had not reformatted them they can
    // still be read. D keeps its text out of sight, where detail 4 does not read it.
    f.pick(4);   // 15 lines: just fits
    click(f.w, "cmdEXECUTE1");
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(100));
    QCOMPARE(text(f.w, "txtLength"), QString(" 19'- 1"));
}

// A detail that does not fit neither shows its figures nor replaces the end detail the handrail
// stands on.
void TestStairsDetails::fullReportKeepsTheEndDetail()
{
    Fixture f;
    f.runDetail(1, ExampleEnd);
    f.shell.m.ReportLineCount = 85;   // detail 3 needs 17
    f.runDetail(3, {"3", "100", "6", "6", "6"});
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.onlyMessage().title, QString(" REPORT FULL"));
    QCOMPARE(f.shell.m.ReportLinesInUse(), 85);
    QCOMPARE(f.boxTexts({"txtGage", "txt1", "txt3", "txt6"}),
             (QStringList{"3", " 11 13/16\"", " 10 13/16\"", " 4 3/16\""}));
    QCOMPARE(f.kept().DetailGage, 0.2083333f);
    QCOMPARE(f.kept().DetailDimension1, 0.984375f);

    f.shell.messages.shown.clear();
    f.pick(6);
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.boxTexts({"txtGage", "txt1"}), (QStringList{" 2 1/2\"", " 11 13/16\""}));
}

QTEST_MAIN(TestStairsDetails)
#include "tst_stairs_details.moc"
