// The stair stringers window's upper frame through its own boxes and buttons: the stairs laid out
// into the boxes, the worked example in the report, the tread-count advice, the input messages that clear the
// window, CLEAR ALL, the values kept across closing and reopening, the default button, the
// drawings and the full report.
#include <QAction>
#include <QApplication>
#include <QtTest>

#include "stairs/frmStairs.h"
#include "stairs/register.h"
#include "tests/support/test_shell.h"

namespace {

// The first three lines of a stair's report. The leading empty string is a printed blank line, so
// the title sits at index 1 and a full stair takes 3 + 6 = 9 lines.
const QStringList StairHeading = {QString(), "STAIR STRINGERS", "==============="};
// 10 ft is 120 in and 16 treads mean 17 risers, so one riser is 120 / 17 = 7.0588 in, shown as 7
// 1/16". Sixteen of the rounded risers make 9'- 5, while sixteen exact ones make 112.94 in, or 9'-
// 4 15/16. The bracket holds that difference of 1/16".
const QString RisersLine = " 16-RISERS @ 7 1/16\"  (- 1/16\")  = 9'- 4 15/16";
const QString TreadsLine = " 16-TREADS @ 10\" = 13'- 4";
// The slope is 12 x 7.0588 / 10 = 8.47, shown as 8 1/2" to 12", followed by the angle in degrees.
// The angle comes from the unrounded riser: atan(0.70588) = 35.21672.
const QString BevelLine = " 8 1/2\" to 12\"      35.21672";
// A space is the slanted distance over one riser and one tread: sqrt(7.0588² + 10²) = 12.24 in,
// shown as 1'- 0 1/4. Sixteen rounded spaces make 16'- 4, which is 1/8" more than the true length.
const QString SpacesLine = " 16-SPACES @ 1'- 0 1/4  (- 1/8\")  = 16'- 3 7/8";

// The order matters: the first six names are the upper frame and the rest, from txtGage on, are
// the detail frame. design() splits the list with mid(6), so a new upper box must go before
// txtGage and that index must move with it.
const QStringList AllBoxes = {"txtHeight", "txtTreads", "txtWidth", "txtBase",   "txtBevel", "txtSlope", "txtGage",
                              "txtA",      "txtB",      "txtC",     "txtD",      "txt1",     "txt2",     "txt3",
                              "txt4",      "txt5",      "txt6",     "txtBevel2", "txtLength"};

// A shell with the stairs windows registered and one calculator open. Each test builds its own, so
// report lines, messages and kept values do not leak from one test or data row into the next.
struct Fixture {
    Fixture()
    {
        // Registration comes first because openAs finds the window by its name.
        registerStairsWindows(shell.windows());
        w = shell.openAs<frmStairs>("frmStairs");
    }
    // Types the three inputs in feet-inches-sixteenths form and presses the upper EXECUTE. "1000"
    // is 10'- 0, "1204.08" is 12'- 4 1/2 (08 being sixteenths) and "815" is 8 ft 15 in, or 9'- 3.
    // The tread count is a plain number.
    void layOut(const QString &height, const QString &treads, const QString &width)
    {
        type(w, "txtHeight", height);
        type(w, "txtTreads", treads);
        type(w, "txtWidth", width);
        click(w, "cmdExecute");
    }
    // Replaces the window but leaves the shell alone, so whatever lives in the shell's context
    // outlasts the window. Pointers to the old window or its boxes are dead after this call.
    void reopen()
    {
        WindowManager::closeQuietly(w);
        // Deferred deletions normally wait for the event loop, which does not run between two
        // statements of a test. Sending them here destroys the closed window before the next one
        // opens under the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = shell.openAs<frmStairs>("frmStairs");
    }
    // Returns a reference into the shell's context and not into the window, so it can still be
    // read after the window is closed.
    StairsKept &kept() { return shell.context.kept<StairsKept>(); }
    bool allBoxesEmpty() const
    {
        for (const QString &name : AllBoxes)
            if (!text(w, name).isEmpty()) return false;
        return true;
    }
    TestShell shell;
    frmStairs *w = nullptr;
};

}   // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it supplies the rows for the slot of the same name, which then runs once per row.
class TestStairsWindow : public QObject {
    Q_OBJECT

private slots:
    void design();
    void layout_data();
    void layout();
    void workedExample();
    void recommendation();
    void inputMessages_data();
    void inputMessages();
    void negativeTreadCount();
    void highestStair();
    void secondRunWithoutRetyping();
    void clearAll();
    void keptAcrossReopening();
    void enterPressesTheDefault();
    void drawings();
    void printText();
    void fullReport();
    void fullReportChangesNothing();
};

void TestStairsWindow::design()
{
    Fixture f;
    QVERIFY(f.w);
    QCOMPARE(f.w->windowTitle(), QString("  STAIR STRINGERS"));
    QCOMPARE(f.w->defaultButton(), f.w->cmdExecute);
    QCOMPARE(f.w->lblHeight->text(), QString("HEIGHT (FLR. to FLR.) ="));
    QVERIFY(f.w->lblHeight->alignment() & Qt::AlignLeft);
    QVERIFY(f.w->lblTreads->alignment() & Qt::AlignRight);
    QCOMPARE(f.w->lblTreads->text(), QString("NO. TREADS ="));
    QCOMPARE(f.w->lblWidth->text(), QString("TREAD WIDTH ="));
    // The twip figures convert at 15 twips to the pixel: 1095 / 15 = 73 and 5655 / 15 = 377.
    // txtWidth starts narrow and grows to 377 once it has to hold the whole risers line.
    QCOMPARE(f.w->txtWidth->width(), 73);   // 1095 twips
    QCOMPARE(f.w->txtBase->width(), 377);   // 5655 twips
    // The casts give the list one element type, which the loop needs to deduce it. isHidden()
    // tells whether the widget itself was hidden, whereas isVisible() would also depend on its
    // parents being shown.
    for (QWidget *hidden : {static_cast<QWidget *>(f.w->lblBase), static_cast<QWidget *>(f.w->txtBase),
                            static_cast<QWidget *>(f.w->lblBevel), static_cast<QWidget *>(f.w->txtBevel),
                            static_cast<QWidget *>(f.w->lblSlope), static_cast<QWidget *>(f.w->txtSlope)})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    // The detail frame shows every row until a detail, CLEAR or CLEAR ALL lays it out.
    for (const QString &name : AllBoxes.mid(6)) QVERIFY2(!box(f.w, name)->isHidden(), qPrintable(name));
    QVERIFY(!f.w->lblBevel2->isHidden());
    QCOMPARE(f.w->lblBevel2->text(), QString("BEVEL / 2 ="));
    QCOMPARE(f.w->lblLength->text(), QString("STRINGER ="));
    QCOMPARE(f.w->lblText->text(), QString("HIGH-LIGHT DETAIL #"));
    QVERIFY(f.w->lblText->font().underline());
    QCOMPARE(f.w->List1->count(), 6);
    QCOMPARE(f.w->List1->item(5)->text(), QString("6"));
    // Each entry shows its detail number, which picking it puts in force.
    for (int i = 0; i < f.w->List1->count(); ++i) QCOMPARE(f.w->List1->item(i)->text(), QString::number(i + 1));
    QVERIFY(f.w->List1->selectedItems().isEmpty());
    QCOMPARE(f.w->cmdEXECUTE1->text(), QString("&EXECUTE"));
    QCOMPARE(f.w->cmdClearDetail->text(), QString("&CLEAR"));
    QCOMPARE(f.w->cmdClear->text(), QString("&CLEAR ALL"));
    QVERIFY(f.w->findChild<QPushButton *>("cmdMenu"));
    QVERIFY(f.w->findChild<QAction *>("mnuFilePrint"));
    QVERIFY(f.w->findChild<QAction *>("mnuHelpDataEntry"));
    // Listed in menu order, since the loop below derives each caption from the position: index 4,
    // the grating, must read "DETAIL - 5".
    const QStringList items = {"mnuDrawingsCase1", "mnuDrawingsCase2",   "mnuDrawingsCase3",
                               "mnuDrawingsCase4", "mnuDrawingsGrating", "mnuDrawingsHandrail"};
    for (int i = 0; i < items.size(); ++i) {
        QAction *item = f.w->findChild<QAction *>(items.at(i));
        QVERIFY2(item, qPrintable(items.at(i)));
        QCOMPARE(item->text(), QString("DETAIL - %1").arg(i + 1));
    }
}

// Each row gives the three inputs, the five result boxes and the kept run text. Between them the
// rows cover a rounded total that is too long, one that is too short and one that needs no
// correction, where the bracket is left out.
void TestStairsWindow::layout_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("treads");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("boxes");   // first riser, risers, treads, bevel, spaces
    QTest::addColumn<QString>("totalRun");

    QTest::newRow("10 ft, 16 treads of 10 in")
        << "1000"
        << "16"
        << "10" << QStringList{" 7 1/16\"", RisersLine, TreadsLine, BevelLine, SpacesLine} << " 13'- 4";
    // 120 in over 16 risers is exactly 7 1/2", and with a 10" tread the slanted space is exactly
    // 12 1/2". Nothing is rounded, so neither line carries a correction.
    QTest::newRow("10 ft, 15 treads: a 3-4-5 stair")
        << "1000"
        << "15"
        << "10"
        << QStringList{" 7 1/2\"", " 15-RISERS @ 7 1/2\" = 9'- 4 1/2", " 15-TREADS @ 10\" = 12'- 6",
                       " 9\" to 12\"          36.8699", " 15-SPACES @ 1'- 0 1/2 = 15'- 7 1/2"}
        << " 12'- 6";
    // 148.5 in over 20 risers is 7.425 in, shown as 7 7/16". The space is 13.271 in, rounded down
    // to 1'- 1 1/4, so nineteen of them come to 251 3/4 in against a true 252 1/8 in. That is why
    // the sign here is plus.
    QTest::newRow("12 ft 4 1/2 in, 19 treads of 11 in: spaces fall short")
        << "1204.08"
        << "19"
        << "11"
        << QStringList{" 7 7/16\"", " 19-RISERS @ 7 7/16\"  (- 1/4\")  = 11'- 9 1/16", " 19-TREADS @ 11\" = 17'- 5",
                       " 8 1/8\" to 12\"      34.01699", " 19-SPACES @ 1'- 1 1/4  (+ 3/8\")  = 21'- 0 1/8"}
        << " 17'- 5";
    // "815" also shows that the inches part may exceed 11: 8 ft 15 in is 111 in. Over 14 risers
    // that is 7.93 in, while the space of 12.374 in rounds so closely to 12 3/8 that the total
    // needs no correction.
    QTest::newRow("9 ft 3 in, 13 treads of 9 1/2 in")
        << "815"
        << "13"
        << "9.08"
        << QStringList{" 7 15/16\"", " 13-RISERS @ 7 15/16\"  (- 1/8\")  = 8'- 7 1/16",
                       " 13-TREADS @ 9 1/2\" = 10'- 3 1/2", " 10\" to 12\"         39.84547",
                       " 13-SPACES @ 1'- 0 3/8 = 13'- 4 7/8"}
        << " 10'- 3 1/2";
}

void TestStairsWindow::layout()
{
    QFETCH(QString, height);
    QFETCH(QString, treads);
    QFETCH(QString, width);
    Fixture f;
    f.layOut(height, treads, width);
    QStringList boxes;
    // The result boxes are the input boxes used again: after a run txtTreads holds the first riser
    // and txtWidth the risers line, not what was typed.
    for (const char *name : {"txtTreads", "txtWidth", "txtBase", "txtBevel", "txtSlope"}) boxes << text(f.w, name);
    QTEST(boxes, "boxes");
    QTEST(QString::fromStdString(f.kept().TotalRunText), "totalRun");
    // Three heading lines plus height, first riser, risers, treads, bevel and spaces.
    QCOMPARE(f.shell.report().size(), 9);
}

void TestStairsWindow::workedExample()
{
    Fixture f;
    f.layOut("1000", "16", "10");
    QVERIFY(f.shell.messages.shown.isEmpty());   // 16 is the recommended count

    QCOMPARE(text(f.w, "txtHeight"), QString(" 10'- 0"));
    // The captions change together with the contents of the boxes, so the reused input boxes are
    // labelled for the results they now show.
    QCOMPARE(f.w->lblTreads->text(), QString("FIRST RISER ="));
    QCOMPARE(f.w->lblWidth->text(), QString("RISERS ="));
    QCOMPARE(f.w->txtWidth->width(), 377);
    for (QWidget *shown : {static_cast<QWidget *>(f.w->txtBase), static_cast<QWidget *>(f.w->txtBevel),
                           static_cast<QWidget *>(f.w->txtSlope), static_cast<QWidget *>(f.w->lblSlope)})
        QVERIFY(!shown->isHidden());

    // The height and first riser lines end with the same value in decimal feet: 10, and 7.0588 /
    // 12 = .5882353.
    const QStringList expected = StairHeading + QStringList{
                                                    "HEIGHT (FLR. to FLR.) = 10'- 0             10",
                                                    "FIRST RISER = 7 1/16\"            .5882353",
                                                    RisersLine,
                                                    TreadsLine,
                                                    "BEVEL =" + BevelLine,
                                                    SpacesLine,
                                                };
    QCOMPARE(f.shell.report(), expected);
    // QCOMPARE needs both sides to have the same type, hence the cast for a 16-bit count.
    QCOMPARE(f.shell.m.SpaceCount, std::int16_t(16));
    // The angle is kept in radians, 35.21672 degrees being 0.6146476, and the lengths below in
    // feet: 160 in is 13.333333.
    QCOMPARE(f.kept().StringerAngle, 0.6146476f);
    QCOMPARE(f.kept().TotalRun, 13.333333f);
    QCOMPARE(f.kept().TotalRunText, std::string(" 13'- 4"));
    // This agrees with the rounded rise of 9'- 4 15/16 and the run of 13'- 4: sqrt(112.9375² +
    // 160²) / 12 = 16.32034. Sixteen unrounded spaces would give 16.32051, so changing where the
    // rounding happens shows up here.
    QCOMPARE(f.kept().NosingLength, 16.32034f);
    // A successful run hands over to the detail frame: Enter now presses the lower EXECUTE and the
    // cursor waits in its first box.
    QCOMPARE(f.w->defaultButton(), f.w->cmdEXECUTE1);
    QCOMPARE(f.w->focusWidget(), f.w->txtGage);
}

// The advice is information only. It appears when the count differs from the one suited to the
// height, and the run then goes on with the count that was typed.
void TestStairsWindow::recommendation()
{
    Fixture f;
    f.layOut("1000", "15", "10");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    const auto &box = f.shell.messages.shown.first();
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.prompt, QString("RECOMMEND 16 TREADS\r\nWITH 10\" or 11\" TREADS"));
    QCOMPARE(box.title, QString(" RECOMMENDATION"));
    // The stair is still laid out with the count typed.
    QCOMPARE(text(f.w, "txtTreads"), QString(" 7 1/2\""));
    QCOMPARE(text(f.w, "txtWidth"), QString(" 15-RISERS @ 7 1/2\" = 9'- 4 1/2"));
    QCOMPARE(f.shell.report().size(), 9);
}

// Each row expects one message. The rows pin the order of the checks as well as their wording:
// height, tread count and width must first be readable, and the limits on the count come after
// that.
void TestStairsWindow::inputMessages_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("treads");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    // Shared by the four rows whose count is a number but cannot be used.
    const QString count =
        "Invalid Input for NO. TREADS !\r\nNO. TREADS must lie between -32768 and 32766, and can "
        "not be 0 or -1.";
    QTest::newRow("empty height") << ""
                                  << "16"
                                  << "10"
                                  << "Invalid Input for HEIGHT !"
                                  << " INVALID INPUT FOR HEIGHT";
    QTest::newRow("height not a number") << "10 ft"
                                         << "16"
                                         << "10"
                                         << "Invalid Input for HEIGHT !"
                                         << " INVALID INPUT FOR HEIGHT";
    QTest::newRow("empty tread count") << "1000"
                                       << ""
                                       << "10"
                                       << "Invalid Input for NO. TREADS !"
                                       << " INVALID INPUT FOR NO. TREADS";
    QTest::newRow("empty tread width") << "1000"
                                       << "16"
                                       << ""
                                       << "Invalid Input for TREAD WIDTH !"
                                       << " INVALID INPUT FOR TREAD WIDTH";
    // All three boxes are unreadable, yet only the height is reported, so the checks stop at the
    // first failure.
    QTest::newRow("height checked first") << "x"
                                          << "y"
                                          << "z"
                                          << "Invalid Input for HEIGHT !"
                                          << " INVALID INPUT FOR HEIGHT";
    QTest::newRow("0 treads") << "1000"
                              << "0"
                              << "10" << count << " INVALID INPUT FOR NO. TREADS";
    // Risers are treads plus one, so -1 treads would leave 0 risers to divide the height by.
    QTest::newRow("-1 treads") << "1000"
                               << "-1"
                               << "10" << count << " INVALID INPUT FOR NO. TREADS";
    // 32767 fits a 16-bit count, but the risers would be 32768, one past its maximum. The highest
    // usable count is therefore 32766.
    QTest::newRow("32767 treads: 32768 risers") << "1000"
                                                << "32767"
                                                << "10" << count << " INVALID INPUT FOR NO. TREADS";
    QTest::newRow("40000 treads") << "1000"
                                  << "40000"
                                  << "10" << count << " INVALID INPUT FOR NO. TREADS";
    // A count no stair can have is refused only once the width is known to be a number.
    QTest::newRow("0 treads, empty width") << "1000"
                                           << "0"
                                           << ""
                                           << "Invalid Input for TREAD WIDTH !"
                                           << " INVALID INPUT FOR TREAD WIDTH";
    QTest::newRow("40000 treads, empty width") << "1000"
                                               << "40000"
                                               << ""
                                               << "Invalid Input for TREAD WIDTH !"
                                               << " INVALID INPUT FOR TREAD WIDTH";
    QTest::newRow("tread width 0") << "1000"
                                   << "16"
                                   << "0"
                                   << "Invalid Input for TREAD WIDTH !\r\nTREAD WIDTH can not be 0."
                                   << " INVALID INPUT FOR TREAD WIDTH";
    // "4000000" is 40000 ft, past what any dimension may hold. This general limit has its own
    // title, and it is met before the narrower limit for the height used by the rows below.
    QTest::newRow("height past 32767 ft") << "4000000"
                                          << "16"
                                          << "10"
                                          << "Entry Out of Range ! A dimension may not pass 32767 feet, and a count "
                                             "must lie between -32768 and 32767."
                                          << " ENTRY OUT OF RANGE";
    // The limit applies on both sides of zero. The rows below try 20000 ft, 19113'- 4, 19113'- 3
    // 3/4 and the negative of 19113'- 4, while highestStair() shows that 19113'- 3 is still
    // accepted.
    const QString height = "Invalid Input for HEIGHT !\r\nHEIGHT must lie between -19113'- 3 3/8 and 19113'- 3 3/8.";
    QTest::newRow("height of 20000 ft") << "2000000"
                                        << "16"
                                        << "10" << height << " INVALID INPUT FOR HEIGHT";
    QTest::newRow("height of 19113'- 4") << "1911304"
                                         << "16"
                                         << "10" << height << " INVALID INPUT FOR HEIGHT";
    // 12 after the point means 12 sixteenths, so this is 3/8" over the limit.
    QTest::newRow("height of 19113'- 3 3/4") << "1911303.12"
                                             << "16"
                                             << "10" << height << " INVALID INPUT FOR HEIGHT";
    QTest::newRow("height of - 19113'- 4") << "-1911304"
                                           << "16"
                                           << "10" << height << " INVALID INPUT FOR HEIGHT";
}

// Whatever the reason for a refusal, the outcome is the same: one critical message, empty boxes,
// an empty report, no kept angle, and the window ready for a new height.
void TestStairsWindow::inputMessages()
{
    QFETCH(QString, height);
    QFETCH(QString, treads);
    QFETCH(QString, width);
    Fixture f;
    f.layOut(height, treads, width);
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown.first().icon, MessageIcon::Critical);
    QTEST(f.shell.messages.shown.first().prompt, "prompt");
    QTEST(f.shell.messages.shown.first().title, "title");
    // The whole window is cleared; the heading block stays in the lines but not in the report.
    QVERIFY(f.allBoxesEmpty());
    // Clearing resets the count and not the text, so the array still holds the heading written
    // before the refusal. Only lines below ReportLineCount belong to the report.
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(0));
    QCOMPARE(QString::fromStdString(f.shell.m.ReportLines[1]), QString("STAIR STRINGERS"));
    QCOMPARE(f.kept().StringerAngle, 0.0f);
    QCOMPARE(f.w->defaultButton(), f.w->cmdExecute);
    QCOMPARE(f.w->focusWidget(), f.w->txtHeight);
}

// Only 0 and -1 treads leave a formula undefined: a count below that lays the stair out downhill.
void TestStairsWindow::negativeTreadCount()
{
    Fixture f;
    // -3 treads give -2 risers, so each riser is 120 / -2 = -60 in, or - 5'- 0, and three negative
    // risers multiply back to a positive 15'- 0. Any count but the advised one brings the
    // recommendation, which is the single message here.
    f.layOut("1000", "-3", "10");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown.first().title, QString(" RECOMMENDATION"));
    QStringList boxes;
    for (const char *name : {"txtTreads", "txtWidth", "txtBase", "txtBevel", "txtSlope"}) boxes << text(f.w, name);
    // The angle is atan(-60 / 10) = -80.53767 degrees. At this steepness the bevel is given the
    // other way round, 12 x 10 / 60 = 2" to 12", with a star in front. The extra parentheses keep
    // the commas of the list from splitting the macro's arguments.
    QCOMPARE(boxes,
             (QStringList{"- 5'- 0", "-3-RISERS @- 5'- 0 = 15'- 0", "-3-TREADS @ 10\" =- 2'- 6",
                          " * 2\" to 12\"       -80.53767", "-3-SPACES @ 5'- 0 13/16  (- 1/16\")  =- 15'- 2 1/2"}));
    QCOMPARE(f.kept().StringerAngle, -1.40565f);
    QCOMPARE(f.shell.report().size(), 9);
    QCOMPARE(f.w->defaultButton(), f.w->cmdEXECUTE1);
}

// The highest stair a 16-bit count can lay out, with the count the height recommends.
void TestStairsWindow::highestStair()
{
    Fixture f;
    // 32766 treads make 32767 risers, the largest 16-bit value. The height is 229359 in, so each
    // riser is 6.9998 in and shows as 7".
    f.layOut("1911303", "32766", "10");
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(text(f.w, "txtHeight"), QString(" 19113'- 3"));
    QCOMPARE(text(f.w, "txtTreads"), QString(" 7\""));
    QCOMPARE(f.shell.report().size(), 9);
    QCOMPARE(f.w->defaultButton(), f.w->cmdEXECUTE1);
}

void TestStairsWindow::secondRunWithoutRetyping()
{
    Fixture f;
    f.layOut("1000", "16", "10");
    // The height box now holds the formatted " 10'- 0", which does not read as an entry. Pressing
    // EXECUTE again is therefore refused at the first check and clears the stair, so a new run
    // needs the inputs typed afresh.
    click(f.w, "cmdExecute");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown.first().prompt, QString("Invalid Input for HEIGHT !"));
    QVERIFY(f.allBoxesEmpty());
    QCOMPARE(f.kept().StringerAngle, 0.0f);
}

void TestStairsWindow::clearAll()
{
    Fixture f;
    f.layOut("1000", "16", "10");
    // A picked detail and a typed gage put something in the lower frame too, so the checks below
    // cover both frames.
    f.w->List1->setCurrentRow(2);   // detail 3
    type(f.w, "txtGage", "2.08");
    click(f.w, "cmdClear");

    QVERIFY(f.allBoxesEmpty());
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(0));
    // The detail number falls back to 1 although nothing is highlighted in the list, which is why
    // the lower frame shows the rows of detail 1.
    QCOMPARE(f.shell.m.CaseNumber, std::int16_t(1));
    QVERIFY(f.w->List1->selectedItems().isEmpty());
    QCOMPARE(f.w->lblText->text(), QString("HIGH-LIGHT DETAIL #"));
    QCOMPARE(f.w->lblTreads->text(), QString("NO. TREADS ="));
    QCOMPARE(f.w->lblWidth->text(), QString("TREAD WIDTH ="));
    QCOMPARE(f.w->txtWidth->width(), 73);
    QVERIFY(f.w->txtBase->isHidden() && f.w->lblSlope->isHidden());
    // The lower frame shows detail 1's rows: all but BEVEL / 2.
    QVERIFY(f.w->txtBevel2->isHidden());
    QVERIFY(!f.w->txtD->isHidden() && !f.w->txt6->isHidden() && !f.w->txtLength->isHidden());
    QCOMPARE(f.w->defaultButton(), f.w->cmdExecute);
    QCOMPARE(f.w->focusWidget(), f.w->txtHeight);
    QCOMPARE(f.kept().StringerAngle, 0.0f);
    QCOMPARE(f.kept().NosingLength, 16.32034f);   // kept, though unusable until the next stair
    QCOMPARE(f.kept().TotalRunText, std::string(" 13'- 4"));
}

// Runs a stair and detail 1, reopens the window, and then uses detail 6, which takes its gage and
// first dimension from the earlier run. The order matters: the handrail needs both results to
// exist already.
void TestStairsWindow::keptAcrossReopening()
{
    Fixture f;
    f.layOut("1000", "16", "10");
    f.w->List1->setCurrentRow(0);
    type(f.w, "txtGage", "2.08");
    type(f.w, "txtA", "100");
    type(f.w, "txtB", "6");
    type(f.w, "txtC", "6");
    type(f.w, "txtD", "6");
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(text(f.w, "txt1"), QString(" 11 13/16\""));

    f.reopen();
    QVERIFY(f.allBoxesEmpty());
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(0));   // the load empties the report
    QCOMPARE(f.w->defaultButton(), f.w->cmdExecute);
    QCOMPARE(f.kept().StringerAngle, 0.6146476f);
    // Kept in feet: 11.8125 / 12 = 0.984375.
    QCOMPARE(f.kept().DetailDimension1, 0.984375f);   // 11 13/16"

    // The handrail still stands on the stair and detail of before.
    f.w->List1->setCurrentRow(5);
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(text(f.w, "txtGage"), QString(" 2 1/2\""));
    QCOMPARE(text(f.w, "txt1"), QString(" 11 13/16\""));
    type(f.w, "txtBevel2", "100");
    click(f.w, "cmdEXECUTE1");
    QCOMPARE(text(f.w, "txtLength"), QString(" 2'- 2"));
}

void TestStairsWindow::enterPressesTheDefault()
{
    Fixture f;
    type(f.w, "txtHeight", "1000");
    type(f.w, "txtTreads", "16");
    type(f.w, "txtWidth", "10");
    // The key goes to the text box, not to a button, so the run shows that Enter reaches whichever
    // button is the default at that moment.
    QTest::keyClick(f.w->txtWidth, Qt::Key_Return);
    QCOMPARE(text(f.w, "txtHeight"), QString(" 10'- 0"));
    QCOMPARE(f.w->defaultButton(), f.w->cmdEXECUTE1);
    QVERIFY(f.w->cmdEXECUTE1->isDefault() && !f.w->cmdExecute->isDefault());

    // Now Enter runs the detail: no detail has been picked since the program started.
    QTest::keyClick(f.w->txtGage, Qt::Key_Return);
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown.first().icon, MessageIcon::Exclamation);
    QCOMPARE(f.shell.messages.shown.first().prompt, QString("HIGH-LIGHT DETAIL # !"));
    QCOMPARE(f.shell.messages.shown.first().title, QString(" NO DETAIL # !"));
    QCOMPARE(f.w->defaultButton(), f.w->cmdEXECUTE1);
}

void TestStairsWindow::drawings()
{
    Fixture f;
    struct Expected {
        const char *item, *window, *caption, *image;
        QSize picture;
    };
    const Expected expected[] = {
        {"mnuDrawingsCase1", "frmStairsCase1", " DETAIL 1", "imgDetail1", {660, 500}},
        {"mnuDrawingsCase2", "frmStairsCase2", " DETAIL 2", "imgDetail2", {660, 500}},
        {"mnuDrawingsCase3", "frmStairsCase3", " DETAIL 3", "imgDetail3", {660, 500}},
        {"mnuDrawingsCase4", "frmStairsCase4", " DETAIL 4", "imgDetail4", {660, 500}},
        {"mnuDrawingsGrating", "frmStairsCase5", " BOLTED GRATING", "Image1", {640, 480}},
        {"mnuDrawingsHandrail", "frmStairsCase6", " BOLTED PIPE HANDRAIL", "Image1", {640, 480}},
    };
    // Each drawing is triggered twice. Comparing the window pointers after the second trigger
    // shows that an open drawing is found again by its name.
    for (const Expected &e : expected) {
        f.w->findChild<QAction *>(e.item)->trigger();
        QWidget *drawing = f.shell.windows().find(e.window);
        QVERIFY2(drawing, e.window);
        QCOMPARE(drawing->windowTitle(), QString(e.caption));
        QWidget *picture = drawing->findChild<QWidget *>(e.image);
        QVERIFY2(picture, e.image);
        QCOMPARE(picture->size(), e.picture);
        QVERIFY(!drawing->grab().isNull());
        f.w->findChild<QAction *>(e.item)->trigger();
        QCOMPARE(f.shell.windows().find(e.window), drawing);   // brought to the front, not a second copy
    }
    const QVector<DrawingDesign> table = frmStairs::drawingTable();
    // The inner size of the window is set apart from the picture size and need not match it:
    // detail 1 has a 660 x 500 picture in a 659 x 501 area.
    QCOMPARE(table.at(0).inner, QSize(659, 501));
    QCOMPARE(table.at(4).inner, QSize(632, 472));
    QCOMPARE(table.at(5).inner, QSize(634, 472));
    QCOMPARE(table.at(5).resource, QString(":/drawings/stairs_handrail.svg"));
    // A picture file that is missing shows as an empty picture, not a crash.
    DrawingDesign missing = table.at(5);
    // The name must differ from that of the handrail drawing, which is still open: with the same
    // name the existing window would come forward and the missing picture would never be tried.
    missing.windowName = "frmStairsMissing";
    missing.resource = ":/drawings/no_such_stairs_picture.svg";
    ShowDrawing(f.shell.context, missing);
    QWidget *empty = f.shell.windows().find("frmStairsMissing");
    QVERIFY(empty && empty->findChild<QWidget *>("Image1"));
    QVERIFY(!empty->grab().isNull());
    // The drawings outlive the calculator that opened them.
    WindowManager::closeQuietly(f.w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.shell.windows().find("frmStairsCase1"));
}

void TestStairsWindow::printText()
{
    Fixture f;
    f.layOut("1000", "16", "10");
    f.w->findChild<QAction *>("mnuFilePrint")->trigger();
    QCOMPARE(f.shell.printer.jobs.size(), std::size_t(1));
    const auto &lines = f.shell.printer.jobs.front().lines;
    QCOMPARE(lines.size(), std::size_t(10));   // one empty line, then the stair's nine
    QCOMPARE(QString::fromStdString(lines.at(5).text()).trimmed(),
             QString("FIRST RISER = 7 1/16\"            .5882353"));
    QCOMPARE(lines.at(9).pieces.front().column, 8);
}

void TestStairsWindow::fullReport()
{
    Fixture f;
    // Set after the fixture is built, because loading the window empties the report. The report
    // holds 100 lines: 92 + 9 = 101 does not fit, while 91 + 9 = 100 just does.
    f.shell.m.ReportLineCount = 92;   // room for 8 lines, a stair needs 9
    f.shell.m.ReportLines[91] = "kept";
    f.layOut("1000", "16", "10");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown.first().title, QString(" REPORT FULL"));
    // Nothing of the stair is written, and the report is left as it was.
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(92));
    QCOMPARE(QString::fromStdString(f.shell.m.ReportLines[91]), QString("kept"));
    // The box still holds the raw entry, not the formatted height. That is what lets the second
    // click below run without retyping.
    QCOMPARE(text(f.w, "txtHeight"), QString("1000"));
    QCOMPARE(f.w->defaultButton(), f.w->cmdExecute);

    f.shell.m.ReportLineCount = 91;   // exactly room for one stair
    // The recorder keeps every message, so it is emptied to let the next check see only those of
    // the second run.
    f.shell.messages.shown.clear();
    click(f.w, "cmdExecute");
    QVERIFY(f.shell.messages.shown.isEmpty());
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(100));
    QCOMPARE(text(f.w, "txtHeight"), QString(" 10'- 0"));
}

// A stair that does not fit leaves the window as it was: no advice, no label, row, width or kept
// value of the stair, and the detail picked stays picked.
void TestStairsWindow::fullReportChangesNothing()
{
    Fixture f;
    f.w->List1->setCurrentRow(3);   // detail 4
    f.shell.m.ReportLineCount = 92;
    f.shell.m.SpaceCount = 3;       // as the main menu left it
    // With room in the report this stair would bring the recommendation. One message titled REPORT
    // FULL shows that the room is checked before any advice is given.
    f.layOut("1000", "15", "10");   // 15 treads would be advised against
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown.first().title, QString(" REPORT FULL"));
    QCOMPARE(f.shell.m.ReportLinesInUse(), 92);
    QCOMPARE((QStringList{text(f.w, "txtTreads"), text(f.w, "txtWidth")}), (QStringList{"15", "10"}));
    QCOMPARE(f.w->lblTreads->text(), QString("NO. TREADS ="));
    QCOMPARE(f.w->lblWidth->text(), QString("TREAD WIDTH ="));
    QCOMPARE(f.w->txtWidth->width(), 73);
    QVERIFY(f.w->txtBase->isHidden() && f.w->txtSlope->isHidden());
    QCOMPARE(f.kept().StringerAngle, 0.0f);
    QCOMPARE(f.shell.m.SpaceCount, std::int16_t(3));
    QCOMPARE(f.w->List1->selectedItems().size(), 1);
    QCOMPARE(f.w->lblText->text(), QString("DOG-LEG @ BOTTOM; DOG-LEG @ TOP"));

    // A refusal is told as such even where the stair would not have fit: its heading fits.
    f.shell.messages.shown.clear();
    // At 92 lines the three heading lines still fit (95 of 100), so the run gets as far as the
    // input check. The refusal then clears the window and the report, including the 92 lines that
    // a full report had left alone.
    type(f.w, "txtHeight", "");
    click(f.w, "cmdExecute");
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown.first().prompt, QString("Invalid Input for HEIGHT !"));
    QVERIFY(f.allBoxesEmpty());
    QCOMPARE(f.shell.m.ReportLinesInUse(), 0);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStairsWindow)
#include "tst_stairs_window.moc"
