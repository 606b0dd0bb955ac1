/*
 * Drives the skewed plate window by typing into its six boxes and pressing its buttons, then
 * compares box texts, drawn lines, report lines and messages with fixed expected text. Window::run
 * carries out one calculation, and drawnBlock builds the ten lines that a successful run draws.
 * The report and the drawing both grow from run to run until something clears them, so several
 * tests make an ordinary 30 degree run first and then check what a second run keeps, adds or
 * erases. The refusal tests also look at the stored report lines and heading to see how far the
 * refused run got.
 */
#include "bracing/frmSkew.h"
#include "tests/bracing/bracing_fixture.h"

// The skewed plate window through its real boxes and buttons: box texts, drawn lines, report
// lines and messages exactly as the user sees them.

namespace {

// The order matters twice: run() pairs these names with its values by position, and design()
// expects the Tab key to visit the boxes in the same order.
const QStringList Boxes = {"txtAngle", "txtFlange", "txtWeb1", "txtWeb2", "txtPlThk", "txtK1"};
// The two digits after the point count sixteenths of an inch, not hundredths: 0.12 is 12/16, or
// 3/4", and 0.05 is 5/16".
const QStringList Plate = {"8", "0.04", "0.05", "0.06", "0.12"};   // 8", 1/4", 5/16", 3/8", 3/4"
// Each line holds the label, the feet-inch text and the same length in decimal feet: 8" is 8/12 =
// .6666667 and 3/8" is .375/12 = .03125. The sign position is a blank for positive values, so the
// leading spaces are part of the expected text.
const QStringList PlateRead = {dim("FLANGE", " 8\"", " .6666667"), dim(" WEB-1", " 1/4\"", " .02083333"),
                               dim(" WEB-2", " 5/16\"", " .02604167"), dim("PL THK", " 3/8\"", " .03125"),
                               dim("    K1", " 3/4\"", " .0625")};
// 12 x tan 30 is 6.928, which is 110.85 sixteenths; rounded to 111 it gives 6 15/16.
const QString Bevel30 = QStringLiteral(" 6 15/16\" to 12\"");

struct Window : BracingWindow<frmSkew> {
    Window() : BracingWindow("frmSkew") {}
    // Passing {} for dims gives an empty list, not the default Plate, so that only the angle is
    // handed to typeAll; angleNotANumber() relies on this.
    void run(const QString &angle, const QStringList &dims = Plate)
    {
        typeAll(Boxes, QStringList{angle} + dims);
        click(w, QStringLiteral("cmdExecute"));
    }
    QStringList boxes() const { return texts(Boxes); }
    QStringList lines() const { return drawnLines(w->surface); }
};

// Five lines come before the results, so result n stands at index n + 4. The bevel and the results
// are joined straight after the equals sign and must bring their own leading space or minus sign.
QStringList drawnBlock(const QString &heading, const QString &bevel, const QStringList &results)
{
    QStringList lines = {"", "  " + heading, "", "  BEVEL =" + bevel, ""};
    for (int n = 1; n <= 5; ++n) lines << QStringLiteral("      %1 =").arg(n) + results.at(n - 1);
    return lines;
}

// Each figure is rounded on its own from unrounded feet, so the drawn values need not add up. Here
// 3 is 1 less 2: .6181534 - .03758791 = .5805655 feet, or 6.967", drawn as 6 15/16", although 7
// 7/16" less 7/16" would be 7".
const QStringList Results30 = {" 7 7/16\"", " 7/16\"", " 6 15/16\"", " 4 1/4\"", " 11/16\""};

}   // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Each test builds its own Window, so none depends on
// the runs of another.
class TestSkew : public QObject {
    Q_OBJECT
private slots:
    void design();
    void workedExample();
    void angles_data();
    void angles();
    void negativeSkewReport();
    void tooSteep_data();
    void tooSteep();
    void invalidInput_data();
    void invalidInput();
    void angleNotANumber_data();
    void angleNotANumber();
    void negativeFlange();
    void twoRuns();
    void clearAll();
    void executeAgainWithoutRetyping();
    void reportFull();
    void drawings();
};

void TestSkew::design()
{
    Window t;
    QCOMPARE(t.w->windowTitle(), QStringLiteral(" SKEWED PLATE CONNECTION"));
    QCOMPARE(menuItems(t.w, "mnuFile"), (QStringList{"mnuFilePrintText=PRINT TEXT", "-",
                                                     "mnuFilePrintScreen=PRINT SCREEN", "-", "mnuFileExit=E&XIT"}));
    QCOMPARE(menuItems(t.w, "mnuHelp"), (QStringList{"mnuHelpDataEntry=DATA ENTRY", "-", "mnuHelpAbout=&ABOUT"}));
    QCOMPARE(menuItems(t.w, "mnuDrawings"),
             (QStringList{"mnuDrawingsDetail1=DETAIL 1", "-", "mnuDrawingsDetail2=DETAIL 2"}));
    const char *labels[] = {"lblAngle", "lblFlange", "lblWeb1", "lblWeb2", "lblPlThk", "lblK1"};
    const char *captions[] = {"ANGLE =", "FLANGE =", "WEB-1 =", "WEB-2 =", "PL THK. =", "K1 ="};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(t.w->findChild<QLabel *>(QLatin1String(labels[i]))->text(), QString::fromLatin1(captions[i]));
        QCOMPARE(box(t.w, Boxes.at(i))->font().family(), QStringLiteral("Arial"));
    }
    QCOMPARE(button(t.w, "cmdClear")->text(), QStringLiteral("&CLEAR ALL"));
    QCOMPARE(t.w->defaultButton(), button(t.w, "cmdExecute"));
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtAngle"));
    // Nine stops are the six boxes and the three buttons.
    QCOMPARE(tabOrder(box(t.w, "txtAngle"), 9), Boxes + QStringList({"cmdExecute", "cmdClear", "cmdMenu"}));
    QCOMPARE(t.w->surface->drawFont().family(), QStringLiteral("Courier New"));
    // 12 point holds only until the first run; after that the surface stays at 14 point, as
    // clearAll() checks.
    QCOMPARE(t.w->surface->drawFont().pointSizeF(), 12.0);
    // EXIT ends the program.
    t.trigger("mnuFileExit");
    QCOMPARE(t.shell.programEnd.ended, 1);
}

void TestSkew::workedExample()
{
    Window t;
    t.run(QStringLiteral("30"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    // A run writes the values it read back into the boxes as formatted text. The angle is still a
    // number afterwards, but the dimensions are not, which is what executeAgainWithoutRetyping()
    // depends on.
    QCOMPARE(t.boxes(), QStringList({" 30", " 8\"", " 1/4\"", " 5/16\"", " 3/8\"", " 3/4\""}));
    const QString heading = QStringLiteral("WP1 (or WP2) SKEWED PLATE");
    // One run reports 16 lines: BEVEL at 0, the five dimensions at 1 to 5, the heading and its
    // underline at 7 and 8, BEVEL again at 9 and the results at 11 to 15. Other tests index the
    // report by these positions.
    QCOMPARE(t.shell.report(),
             QStringList{dim("BEVEL", Bevel30, " 30")} + PlateRead +
                 QStringList({"", heading, QString(25, QLatin1Char('=')), dim(" BEVEL", Bevel30, " 30"), "",
                              dim("     1", " 7 7/16\"", " .6181534"), dim("     2", " 7/16\"", " .03758791"),
                              dim("     3", " 6 15/16\"", " .5805655"), dim("     4", " 4 1/4\"", " .3548299"),
                              dim("     5", " 11/16\"", " .05713362")}));
    QCOMPARE(t.lines(), drawnBlock(heading, Bevel30, Results30));
    const QVector<DrawnText::Piece> &pieces = t.w->surface->pieces();
    QCOMPARE(pieces.first().text, heading);
    QCOMPARE(pieces.first().font.pointSizeF(), 16.0);
    QVERIFY(pieces.first().font.underline());
    QCOMPARE(pieces.last().font.pointSizeF(), 14.0);
    QVERIFY(!pieces.last().font.underline());
    QCOMPARE(pieces.last().column, 3);
    QCOMPARE(t.shell.m.ReportHeading, heading.toStdString());
}

void TestSkew::angles_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("bevel");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("40") << "40"
                        << "WP3 SKEWED PLATE"
                        << " 10 1/16\" to 12\""
                        << QStringList{" 8 5/16\"", " 5/8\"", " 7 3/4\"", " 4 3/4\"", " 13/16\""};
    // The star goes with a bevel taken from the complement of the angle: 12 x tan 30 gives 6
    // 15/16, where 12 x tan 60 would be over 20 inches. Texts that contain feet end without the
    // inch mark.
    QTest::newRow("60: the starred bevel")
        << "60"
        << "WP4 SKEWED PLATE"
        << " * 6 15/16\" to 12\"" << QStringList{" 1'- 0 5/16", " 1 3/16\"", " 11 1/8\"", " 7 1/8\"", " 1 1/4\""};
    // 17/32 is 8.5 sixteenths, halfway between two; going to the even 8 gives 1/2", where rounding
    // up would give 9/16". A bevel of zero has no digits, which leaves just the inch mark before
    // "to".
    QTest::newRow("0: d5 of 17/32 inch to the even sixteenth")
        << "0"
        << "WP1 (or WP2) SKEWED PLATE"
        << "\" to 12\"" << QStringList{" 6 1/4\"", " 1/8\"", " 6 1/8\"", " 3 7/8\"", " 1/2\""};
    // 45 still belongs to WP3 and has no star, since 12 x tan 45 is 12 either way.
    QTest::newRow("45 exactly") << "45"
                                << "WP3 SKEWED PLATE"
                                << " 12\" to 12\""
                                << QStringList{" 8 15/16\"", " 11/16\"", " 8 1/4\"", " 5 1/8\"", " 7/8\""};
    // The steepest angle accepted here; tooSteep_data() has 70.016 refused. The starred bevel is
    // 12 x tan 20 = 4.37, drawn as 4 3/8.
    QTest::newRow("70 exactly") << "70"
                                << "WP4 SKEWED PLATE"
                                << " * 4 3/8\" to 12\""
                                << QStringList{" 1'- 5 7/16", " 1 13/16\"", " 1'- 3 5/8", " 10 5/16\"", " 1 7/8\""};
    // Skewed the other way: the mirror of the plate, classed and dimensioned by the size of its
    // skew. The bevel is drawn without a sign.
    QTest::newRow("-30: the mirror of 30") << "-30"
                                           << "WP1 (or WP2) SKEWED PLATE" << Bevel30 << Results30;
    QTest::newRow("-45: WP3") << "-45"
                              << "WP3 SKEWED PLATE"
                              << " 12\" to 12\""
                              << QStringList{" 8 15/16\"", " 11/16\"", " 8 1/4\"", " 5 1/8\"", " 7/8\""};
    QTest::newRow("-70: WP4") << "-70"
                              << "WP4 SKEWED PLATE"
                              << " * 4 3/8\" to 12\""
                              << QStringList{" 1'- 5 7/16", " 1 13/16\"", " 1'- 3 5/8", " 10 5/16\"", " 1 7/8\""};
}

void TestSkew::angles()
{
    QFETCH(QString, angle);
    QFETCH(QString, heading);
    QFETCH(QString, bevel);
    QFETCH(QStringList, results);
    Window t;
    t.run(angle);
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.lines(), drawnBlock(heading, bevel, results));
    QCOMPARE(t.shell.report().size(), 16);
    QCOMPARE(t.shell.report().at(7), heading);
    // The underline follows the length of the heading: 25 signs for WP1 (or WP2), 16 for the
    // others.
    QCOMPARE(t.shell.report().at(8), QString(heading.size(), QLatin1Char('=')));
}

void TestSkew::negativeSkewReport()
{
    // -30 reports exactly what 30 reports, but for its two BEVEL lines, which keep the sign typed.
    Window mirrored;
    mirrored.run(QStringLiteral("-30"));
    QCOMPARE(text(mirrored.w, "txtAngle"), QStringLiteral("-30"));
    Window plain;
    plain.run(QStringLiteral("30"));
    QStringList expected = plain.shell.report();
    expected[0] = dim("BEVEL", Bevel30, "-30");
    expected[9] = dim(" BEVEL", Bevel30, "-30");
    QCOMPARE(mirrored.shell.report(), expected);
    // Spelled out because the comparison above would also hold if both runs were wrong in the same
    // way.
    QCOMPARE(mirrored.shell.report().mid(11, 2),
             QStringList({dim("     1", " 7 7/16\"", " .6181534"), dim("     2", " 7/16\"", " .03758791")}));
}

void TestSkew::tooSteep_data()
{
    QTest::addColumn<QString>("angle");
    QTest::newRow("70.016") << "70.016";
    QTest::newRow("71") << "71";
    QTest::newRow("-70.016") << "-70.016";
    QTest::newRow("-75") << "-75";
    // Where the cosine all but vanishes: no figures at all, not figures of miles.
    QTest::newRow("-90") << "-90";
}

void TestSkew::tooSteep()
{
    // An information box, then everything is cleared: the earlier run too.
    QFETCH(QString, angle);
    Window t;
    t.run(QStringLiteral("30"));
    t.run(angle);
    QCOMPARE(
        shown(t.shell.messages),
        QStringList{message(MessageIcon::Information, "ANGLE CANNOT BE GREATER THAN 70 DEGREES !", " INVALID ENTRY")});
    QCOMPARE(t.boxes(), QStringList(6, QString()));
    QCOMPARE(t.w->surface->lineCount(), 0);
    QCOMPARE(t.shell.m.ReportLineCount, 0);
    // Its BEVEL line was written at line 16 before the check; the count hides it.
    QVERIFY(t.shell.m.ReportLines[16].rfind("BEVEL =", 0) == 0);
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtAngle"));
    // Still the heading of the 30 degree run: the angle is refused before a new heading is stored.
    QCOMPARE(t.shell.m.ReportHeading, std::string("WP1 (or WP2) SKEWED PLATE"));
}

void TestSkew::invalidInput_data()
{
    // An index into Plate, which has no angle, so it is one less than the index in Boxes: 4 is K1
    // and 0 is FLANGE.
    QTest::addColumn<int>("bad");
    QTest::addColumn<QString>("typed");
    QTest::newRow("K1 empty") << 4 << "";
    QTest::newRow("K1 typed as 0") << 4 << "0";
    QTest::newRow("FLANGE not a number") << 0 << "8 in";
}

void TestSkew::invalidInput()
{
    QFETCH(int, bad);
    QFETCH(QString, typed);
    Window t;
    t.run(QStringLiteral("30"));
    QStringList dims = Plate;
    dims[bad] = typed;
    t.run(QStringLiteral("40"), dims);
    QCOMPARE(shown(t.shell.messages), QStringList{critical("INVALID INPUT", " INVALID INPUT")});
    QCOMPARE(t.boxes(), QStringList(6, QString()));
    QCOMPARE(t.w->surface->lineCount(), 0);
    QCOMPARE(t.shell.m.ReportLineCount, 0);
    // Unlike in tooSteep(), the heading is already that of the refused run: 40 degrees was
    // accepted and classed as WP3 before the dimensions failed.
    QCOMPARE(t.shell.m.ReportHeading, std::string("WP3 SKEWED PLATE"));
}

void TestSkew::angleNotANumber_data()
{
    QTest::addColumn<QString>("angle");
    QTest::newRow("empty") << "";
    QTest::newRow("text") << "thirty";
}

void TestSkew::angleNotANumber()
{
    QFETCH(QString, angle);
    Window t;
    t.run(QStringLiteral("30"));
    // Typed again because the first run left formatted text here. A plain 8 afterwards shows that
    // the refused run neither cleared nor reformatted the box.
    type(t.w, QStringLiteral("txtFlange"), QStringLiteral("8"));
    t.run(angle, {});
    QCOMPARE(shown(t.shell.messages), QStringList{critical("Invalid Input for ANGLE !", " INVALID INPUT")});
    // Nothing else changes.
    QCOMPARE(text(t.w, "txtFlange"), QStringLiteral("8"));
    QCOMPARE(text(t.w, "txtAngle"), angle);
    QCOMPARE(t.shell.report().size(), 16);
    QCOMPARE(t.w->surface->lineCount(), 10);
}

void TestSkew::negativeFlange()
{
    Window t;
    t.run(QStringLiteral("30"), {"-8", "0.04", "0.05", "0.06", "0.12"});
    QVERIFY(t.shell.messages.shown.isEmpty());
    // A negative flange is calculated, not refused, and its minus sign takes the place of the
    // leading blank in the box, the report and the drawing.
    QCOMPARE(text(t.w, "txtFlange"), QStringLiteral("- 8\""));
    QCOMPARE(t.shell.report().at(1), dim("FLANGE", "- 8\"", "-.6666667"));
    QCOMPARE(t.lines().at(5), QStringLiteral("      1 =- 1 13/16\""));
}

void TestSkew::twoRuns()
{
    Window t;
    t.run(QStringLiteral("30"));
    t.run(QStringLiteral("30"));
    // Without a clear in between, the second run is added below the first, in the report and on
    // the surface alike.
    QCOMPARE(t.shell.report().size(), 32);
    QCOMPARE(t.shell.report().mid(16), t.shell.report().mid(0, 16));
    const QStringList block = drawnBlock(QStringLiteral("WP1 (or WP2) SKEWED PLATE"), Bevel30, Results30);
    QCOMPARE(t.lines(), block + block);
}

void TestSkew::clearAll()
{
    // CLEAR ALL erases both blocks and the boxes, and the next report starts over at line 0.
    Window t;
    t.run(QStringLiteral("30"));
    t.run(QStringLiteral("40"));
    click(t.w, QStringLiteral("cmdClear"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.boxes(), QStringList(6, QString()));
    QCOMPARE(t.w->surface->lineCount(), 0);
    QCOMPARE(t.shell.m.ReportLineCount, 0);
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtAngle"));
    // The font stays at 14 point, and the next run is drawn from the top.
    QCOMPARE(t.w->surface->drawFont().pointSizeF(), 14.0);
    t.run(QStringLiteral("30"));
    QCOMPARE(t.lines(), drawnBlock(QStringLiteral("WP1 (or WP2) SKEWED PLATE"), Bevel30, Results30));
    QCOMPARE(t.shell.report().size(), 16);
    QCOMPARE(t.shell.report().first(), dim("BEVEL", Bevel30, " 30"));
}

void TestSkew::executeAgainWithoutRetyping()
{
    // The angle box holds degree text, a number; the others feet-inch text, which is not.
    Window t;
    t.run(QStringLiteral("30"));
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(shown(t.shell.messages), QStringList{critical("INVALID INPUT", " INVALID INPUT")});
    // The angle was read and its BEVEL line written at 16, after the first run's 16 lines; then
    // the first dimension failed and the count went back to 0.
    QCOMPARE(t.shell.m.ReportLines[16], dim("BEVEL", Bevel30, " 30").toStdString());
    QCOMPARE(t.shell.m.ReportLineCount, 0);
    QCOMPARE(t.w->surface->lineCount(), 0);
}

void TestSkew::reportFull()
{
    // Six runs take 96 lines; the seventh finds the report full at its fifth line, PL THK.
    Window t;
    for (int i = 0; i < 6; ++i) t.run(QStringLiteral("30"));
    QCOMPARE(t.shell.m.ReportLineCount, 96);
    QVERIFY(t.shell.messages.shown.isEmpty());
    t.run(QStringLiteral("30"));
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(titleOf(t.shell.messages, 0), QStringLiteral(" REPORT FULL"));
    // The report holds 100 lines, so only four of the seventh run fit after the 96: BEVEL, FLANGE,
    // WEB-1 and WEB-2. They are kept, not taken back.
    QCOMPARE(t.shell.m.ReportLineCount, 100);
    QCOMPARE(t.shell.report().mid(96), QStringList{dim("BEVEL", Bevel30, " 30")} + PlateRead.mid(0, 3));
    // Six blocks of ten lines. The seventh run stopped while reporting its dimensions, before it
    // drew anything.
    QCOMPARE(t.w->surface->lineCount(), 60);
}

void TestSkew::drawings()
{
    Window t;
    checkDrawings(t.shell, t.w, {QStringLiteral("  DETAIL 1"), QStringLiteral("  DETAIL 2")}, QStringLiteral("Image1"));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSkew)
#include "tst_skew.moc"
