#include "bracing/frmVertical.h"
#include "tests/bracing/bracing_fixture.h"

// The vertical bracing window through its real boxes and buttons: the box texts, the lines drawn
// on the window, the report and the messages exactly as the user sees them.

namespace {

const QStringList Boxes = {"txtRise", "txtBase", "txtA", "txtB", "txtC", "txtD", "txtE", "txtF", "txtG"};
const QStringList Worked = {"1200", "1600", "6", "8", "3", "1.08", "9", "6", "8"};

const QStringList Heading = {"", "VERTICAL BRACING", "================"};
const QStringList WorkedInputs = {
    dim(" RISE", " 12'- 0", " 12"),    dim(" BASE", " 16'- 0", " 16"), dim("    A", " 6\"", " .5"),
    dim("    B", " 8\"", " .6666667"), dim("    C", " 3\"", " .25"),   dim("    D", " 1 1/2\"", " .125"),
    dim("    E", " 9\"", " .75"),      dim("    F", " 6\"", " .5"),    dim("    G", " 8\"", " .6666667"),
};
const QStringList WorkedResults = {
    dim("SLOPE", " 20'- 0", " 20"),
    dim("BEVEL", " 9\" to 12\"", " 36.8699"),
    dim("    1", " 1'- 6 1/16", " 1.505208"),
    dim("    2", " 1'- 9 5/8", " 1.804167"),
    dim("    3", " 1'- 3 5/8", " 1.304167"),
    dim("    4", " 1'- 4 1/4", " 1.353125"),
    dim("    5", " 8 1/4\"", " .6864583"),
    dim("    6", " 1'- 8 1/16", " 1.671875"),
    dim("    7", " 1'- 11 1/4", " 1.9375"),
    dim("    8", " 1'- 5 1/4", " 1.4375"),
    dim("    9", " 1'- 5 7/16", " 1.453125"),
    dim("   10", " 9 7/16\"", " .7864583"),
    dim("   11", " 16'- 9 7/8", " 16.82292"),
    dim("   12", " 8'- 5 15/16", " 8.494792"),
    dim("   13", " 8'- 3 15/16", " 8.328124"),
};
// From tab column 3.
const QStringList WorkedDrawing = {
    "",
    "  VERTICAL BRACING",
    "",
    "  SLOPE = 20'- 0",
    "  BEVEL = 9\" to 12\"",
    "  ANGLE = 36.8699",
    "",
    "      1 = 1'- 6 1/16",
    "      2 = 1'- 9 5/8",
    "      3 = 1'- 3 5/8",
    "      4 = 1'- 4 1/4",
    "      5 = 8 1/4\"",
    "      6 = 1'- 8 1/16",
    "      7 = 1'- 11 1/4",
    "      8 = 1'- 5 1/4",
    "      9 = 1'- 5 7/16",
    "     10 = 9 7/16\"",
    "     11 = 16'- 9 7/8",
    "     12 = 8'- 5 15/16",
    "     13 = 8'- 3 15/16",
};

struct Window : BracingWindow<frmVertical> {
    Window() : BracingWindow("frmVertical") {}
    void run(const QStringList &values = Worked)
    {
        typeAll(Boxes, values);
        click(w, QStringLiteral("cmdExecute"));
    }
    QStringList boxes() const { return texts(Boxes); }
    QStringList lines() const { return drawnLines(w->surface); }
};

}   // namespace

class TestVertical : public QObject {
    Q_OBJECT
private slots:
    void design();
    void workedExample();
    void twoRuns();
    void invalidInput_data();
    void invalidInput();
    void negativeEntry_data();
    void negativeEntry();
    void boltGroupsOverlap_data();
    void boltGroupsOverlap();
    void executeAgainWithoutRetyping();
    void clear();
    void reopened();
    void printScreenShowsDrawnLines();
    void enterPressesExecute();
    void reportFull();
    void resultTooLarge();
    void drawing();
    void exitEndsProgram();
};

void TestVertical::design()
{
    Window t;
    QCOMPARE(t.w->windowTitle(), QStringLiteral("  VERTICAL BRACING"));
    QCOMPARE(menuItems(t.w, "mnuFile"), (QStringList{"mnuPrintText=PRINT TEXT", "-", "mnuFilePrintScreen=PRINT SCREEN",
                                                     "-", "mnuFileExit=E&XIT"}));
    QCOMPARE(menuItems(t.w, "mnuHelp"), (QStringList{"mnuHelpDataEntry=DATA ENTRY", "-", "mnuHelpAbout=&ABOUT"}));
    QCOMPARE(menuItems(t.w, "mnuDrawings"), (QStringList{"mnuDrawingsDetail1=DETAIL 1"}));
    QCOMPARE(t.w->findChild<QMenu *>("mnuDrawings")->title(), QStringLiteral("DRAWINGS"));

    const char *labels[] = {"lblRise", "lblBase", "lblA", "lblB", "lblC", "lblD", "lblE", "lblF", "lblG"};
    const char *captions[] = {"RISE =", "BASE =", "A =", "B =", "C =", "D =", "E =", "F =", "G ="};
    for (int i = 0; i < 9; ++i) {
        auto *label = t.w->findChild<QLabel *>(QLatin1String(labels[i]));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromLatin1(captions[i]));
        QVERIFY(label->alignment() & Qt::AlignRight);
        QLineEdit *b = box(t.w, Boxes.at(i));
        QCOMPARE(b->font().family(), QStringLiteral("Arial"));
        QCOMPARE(b->font().pointSizeF(), 12.0);
        QVERIFY(b->font().bold());
        QVERIFY(b->text().isEmpty());
    }
    QCOMPARE(button(t.w, "cmdExecute")->text(), QStringLiteral("&EXECUTE"));
    QCOMPARE(button(t.w, "cmdClear")->text(), QStringLiteral("&CLEAR"));
    QCOMPARE(button(t.w, "cmdMenu")->text(), QStringLiteral("&MAIN MENU"));
    QCOMPARE(t.w->defaultButton(), button(t.w, "cmdExecute"));
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtRise"));

    // Tab order: the nine boxes, then EXECUTE, CLEAR, MAIN MENU.
    QCOMPARE(tabOrder(box(t.w, "txtRise"), 12), Boxes + QStringList({"cmdExecute", "cmdClear", "cmdMenu"}));

    // The window's own font, for the drawn lines: Courier New bold 12 until the first run.
    QCOMPARE(t.w->surface->drawFont().family(), QStringLiteral("Courier New"));
    QCOMPARE(t.w->surface->drawFont().pointSizeF(), 12.0);
    QVERIFY(t.w->surface->drawFont().bold());
}

void TestVertical::workedExample()
{
    Window t;
    t.run();
    QVERIFY(t.shell.messages.shown.isEmpty());
    const QStringList rewritten = {" 12'- 0", " 16'- 0", " 6\"", " 8\"", " 3\"", " 1 1/2\"", " 9\"", " 6\"", " 8\""};
    QCOMPARE(t.boxes(), rewritten);
    QCOMPARE(t.shell.report(), Heading + WorkedInputs + WorkedResults);
    QCOMPARE(t.shell.report().size(), 27);
    QCOMPARE(t.lines(), WorkedDrawing);

    // The heading in 16 point underlined, all else in 14 point, every piece at column 3.
    const QVector<DrawnText::Piece> &pieces = t.w->surface->pieces();
    QCOMPARE(pieces.first().text, QStringLiteral("VERTICAL BRACING"));
    QCOMPARE(pieces.first().font.pointSizeF(), 16.0);
    QVERIFY(pieces.first().font.underline());
    for (int i = 1; i < pieces.size(); ++i) {
        QCOMPARE(pieces.at(i).font.pointSizeF(), 14.0);
        QVERIFY(!pieces.at(i).font.underline());
        QCOMPARE(pieces.at(i).font.family(), QStringLiteral("Courier New"));
        QCOMPARE(pieces.at(i).column, 3);
    }
    QCOMPARE(t.w->surface->drawFont().pointSizeF(), 14.0);
}

void TestVertical::twoRuns()
{
    // Each run draws below the last and adds its 27 lines.
    Window t;
    t.run();
    t.run();
    QCOMPARE(t.shell.report(), Heading + WorkedInputs + WorkedResults + Heading + WorkedInputs + WorkedResults);
    QCOMPARE(t.lines(), WorkedDrawing + WorkedDrawing);
}

void TestVertical::invalidInput_data()
{
    QTest::addColumn<int>("box");   // the box typed differently
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("linesRead");   // input lines in the report
    QTest::newRow("RISE empty") << 0 << "" << 8;
    QTest::newRow("E not a number") << 6 << "nine" << 8;
    QTest::newRow("G empty") << 8 << "" << 8;
    QTest::newRow("C holding 0: read, reported, refused") << 4 << "0" << 9;
}

void TestVertical::invalidInput()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, linesRead);
    Window t;
    t.run();   // an earlier run on the window is erased too
    QStringList values = Worked;
    values[box] = typed;
    t.run(values);
    QCOMPARE(shown(t.shell.messages), QStringList{critical("INVALID INPUT", " INVALID INPUT")});
    QCOMPARE(t.boxes(), QStringList(9, QString()));
    QCOMPARE(t.w->surface->lineCount(), 0);
    QCOMPARE(QApplication::focusWidget(), ::box(t.w, "txtRise"));
    // The report keeps the earlier run, this run's heading block and the values it read.
    const QStringList report = t.shell.report();
    QCOMPARE(report.size(), 27 + 3 + linesRead);
    QCOMPARE(report.mid(27, 3), Heading);
    QStringList read = WorkedInputs;
    if (typed == "0")
        read[box] = dim(read[box].left(5), "\"", " 0");
    else
        read.removeAt(box);
    QCOMPARE(report.mid(30), read);
}

void TestVertical::negativeEntry_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("read");   // the nine input lines of the report
    QTest::addColumn<QString>("named");
    // The worked example with some boxes typed negative: box, typed, its report line.
    struct Typed {
        int box;
        const char *text;
        QString line;
    };
    const Typed rise{0, "-1200", dim(" RISE", "- 12'- 0", "-12")}, base{1, "-1600", dim(" BASE", "- 16'- 0", "-16")};
    const Typed c{4, "-3", dim("    C", "- 3\"", "-.25")}, d{5, "-1.08", dim("    D", "- 1 1/2\"", "-.125")},
        e{6, "-9", dim("    E", "- 9\"", "-.75")};
    const auto row = [](const char *name, std::initializer_list<Typed> negatives, const char *named) {
        QStringList values = Worked, read = WorkedInputs;
        for (const Typed &t : negatives) {
            values[t.box] = QLatin1String(t.text);
            read[t.box] = t.line;
        }
        QTest::newRow(name) << values << read << QString::fromLatin1(named);
    };
    row("BASE -1600", {base}, "BASE");
    row("RISE -1200", {rise}, "RISE");
    row("both: RISE named first", {rise, base}, "RISE");
    // The bolt line 3 inches above the brace's upper edge: outside the brace.
    row("C -3", {c}, "C");
    // 5 and 10 would be - 2 9/16 and - 1 3/8: the last holes inside the members.
    row("E -9", {e}, "E");
    // The bolt line 1 1/2 inches below the brace's lower edge: outside the brace too.
    row("D -1.08", {d}, "D");
    row("C and E: C named first", {c, e}, "C");
    row("D and E: D named first", {d, e}, "D");
    row("BASE and E: BASE named first", {base, e}, "BASE");
}

void TestVertical::negativeEntry()
{
    // A negative RISE or BASE would lay the brace out in the wrong quadrant, a negative C, D or
    // E put its holes outside the brace or inside the members: refused, naming the box, and the
    // window cleared as for INVALID INPUT, the earlier run included.
    QFETCH(QStringList, values);
    QFETCH(QStringList, read);
    QFETCH(QString, named);
    Window t;
    t.run();
    t.run(values);
    QCOMPARE(shown(t.shell.messages),
             QStringList{critical(named + " CANNOT BE NEGATIVE !", " INVALID INPUT FOR " + named)});
    QCOMPARE(t.boxes(), QStringList(9, QString()));
    QCOMPARE(t.w->surface->lineCount(), 0);
    QCOMPARE(QApplication::focusWidget(), ::box(t.w, "txtRise"));
    QCOMPARE(t.shell.report().mid(27), Heading + read);
}

void TestVertical::boltGroupsOverlap_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("read");   // the lines that differ from the worked example's
    QStringList square = Worked;
    square[0] = square[1] = QStringLiteral("106");
    QTest::newRow("1'- 6 square: the first holes crossed (11 of - 6 13/16)")
        << square << QStringList{dim(" RISE", " 1'- 6", " 1.5"), dim(" BASE", " 1'- 6", " 1.5")};
    square[0] = square[1] = QStringLiteral("200");
    QTest::newRow("2'- 0 square: 11 of 1 11/16 against E of 9")
        << square << QStringList{dim(" RISE", " 2'- 0", " 2"), dim(" BASE", " 2'- 0", " 2")};
    QStringList longGroups = Worked;
    longGroups[6] = QStringLiteral("805");
    QTest::newRow("E of 8'- 5: 1/16 past half of 11") << longGroups << QStringList{dim("    E", " 8'- 5", " 8.416667")};
}

void TestVertical::boltGroupsOverlap()
{
    // A brace too short for its two bolt groups: refused before any result is drawn or reported.
    // The report keeps the heading and the values read; the boxes keep what was read.
    QFETCH(QStringList, values);
    QFETCH(QStringList, read);
    Window t;
    t.run(values);
    QCOMPARE(shown(t.shell.messages),
             QStringList{critical("THE BOLT GROUPS OVERLAP ! THE BRACE IS TOO SHORT FOR TWO BOLT GROUPS OF LENGTH E.",
                                  " BOLT GROUPS OVERLAP")});
    QCOMPARE(t.shell.report().size(), 3 + 9);
    for (const QString &line : read) QVERIFY2(t.shell.report().contains(line), qPrintable(line));
    QCOMPARE(t.lines(), WorkedDrawing.mid(0, 3));
    QCOMPARE(text(t.w, "txtD"), QStringLiteral(" 1 1/2\""));

    // Groups that just meet, half of 11 each, are laid out.
    Window meeting;
    QStringList meet = Worked;
    meet[6] = QStringLiteral("804.15");
    meeting.run(meet);
    QVERIFY(meeting.shell.messages.shown.isEmpty());
    QCOMPARE(meeting.lines().at(17), QStringLiteral("     11 = 16'- 9 7/8"));
}

void TestVertical::executeAgainWithoutRetyping()
{
    // The boxes hold feet-inch text, which is not a number: nothing is read.
    Window t;
    t.run();
    click(t.w, QStringLiteral("cmdExecute"));
    QCOMPARE(shown(t.shell.messages), QStringList{critical("INVALID INPUT", " INVALID INPUT")});
    QCOMPARE(t.shell.report(), Heading + WorkedInputs + WorkedResults + Heading);
    QCOMPARE(t.w->surface->lineCount(), 0);
    QCOMPARE(t.boxes(), QStringList(9, QString()));
}

void TestVertical::clear()
{
    Window t;
    t.run();
    t.run();
    click(t.w, QStringLiteral("cmdClear"));
    QCOMPARE(t.w->surface->lineCount(), 0);
    QCOMPARE(t.boxes(), QStringList(9, QString()));
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtRise"));
    QCOMPARE(t.shell.m.ReportLineCount, 54);   // PRINT TEXT still prints both runs
    // The font stays at 14 point: the next run's first empty line is drawn in it.
    QCOMPARE(t.w->surface->drawFont().pointSizeF(), 14.0);
    t.run();
    QCOMPARE(t.lines(), WorkedDrawing);
    QCOMPARE(t.shell.m.ReportLineCount, 81);
    // PRINT TEXT prints all three runs: one empty line, then the 81 lines.
    t.trigger("mnuPrintText");
    QCOMPARE(t.shell.printer.jobs.size(), size_t(1));
    QCOMPARE(t.shell.printer.jobs.at(0).lines.size(), size_t(1 + 81));
}

void TestVertical::reopened()
{
    // MAIN MENU unloads the window: it opens again blank, at 12 point, with an empty report.
    Window t;
    t.run();
    click(t.w, QStringLiteral("cmdMenu"));
    QTRY_VERIFY(!t.shell.windows().find(QStringLiteral("frmVertical")));
    t.w = t.shell.openAs<frmVertical>(QStringLiteral("frmVertical"));
    QCOMPARE(t.w->surface->lineCount(), 0);
    QCOMPARE(t.w->surface->drawFont().pointSizeF(), 12.0);
    QCOMPARE(t.boxes(), QStringList(9, QString()));
    QCOMPARE(t.shell.m.ReportLineCount, 0);
}

void TestVertical::printScreenShowsDrawnLines()
{
    Window t;
    t.trigger("mnuFilePrintScreen");
    t.run();
    t.trigger("mnuFilePrintScreen");
    QCOMPARE(t.shell.printer.images.size(), size_t(2));
    const QRect area(t.w->surface->mapTo(t.w, QPoint(0, 0)), t.w->surface->size());
    QVERIFY(!area.isEmpty());
    QVERIFY(t.shell.printer.images.at(0).image.copy(area) != t.shell.printer.images.at(1).image.copy(area));
}

void TestVertical::enterPressesExecute()
{
    Window t;
    t.typeAll(Boxes, Worked);
    QTest::keyClick(box(t.w, "txtG"), Qt::Key_Return);
    QCOMPARE(t.shell.report().size(), 27);
}

void TestVertical::reportFull()
{
    // Three runs take 81 lines; the fourth finds the report full at its dimension 6.
    Window t;
    for (int i = 0; i < 3; ++i) t.run();
    QVERIFY(t.shell.messages.shown.isEmpty());
    t.run();
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(titleOf(t.shell.messages, 0), QStringLiteral(" REPORT FULL"));
    QCOMPARE(t.shell.m.ReportLineCount, 100);
    QCOMPARE(t.shell.report().mid(81), Heading + WorkedInputs + WorkedResults.mid(0, 7));
    // The drawing stops where the report stopped.
    QCOMPARE(t.lines().mid(60), WorkedDrawing.mid(0, 12));
}

void TestVertical::resultTooLarge()
{
    // A rise of 30,000 feet over a sixteenth of base puts C x tan T past any feet-inch text:
    // the run is refused before its first result, never written as a wrong figure.
    Window t;
    QStringList values = Worked;
    values[0] = QStringLiteral("3000000");
    values[1] = QStringLiteral("0.01");
    values[4] = QStringLiteral("3000000");
    t.run(values);
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(titleOf(t.shell.messages, 0), QStringLiteral(" RESULT TOO LARGE"));
    QCOMPARE(t.shell.messages.shown.at(0).icon, MessageIcon::Critical);
    // The message names the first dimension that cannot be shown, as it is drawn: "1 =".
    QCOMPARE(t.shell.messages.shown.at(0).prompt,
             QStringLiteral("Result Too Large for 1 ! A dimension must stay below 2147483648 feet."));
    QCOMPARE(t.shell.report().size(), 3 + 9);
    QCOMPARE(t.lines(), WorkedDrawing.mid(0, 3));
    QCOMPARE(text(t.w, "txtRise"), QStringLiteral(" 30000'- 0"));
}

void TestVertical::drawing()
{
    Window t;
    checkDrawings(t.shell, t.w, {QStringLiteral("  VERTICAL BRACING DETAIL 1")}, QStringLiteral("imgDetail1"));
    if (QTest::currentTestFailed()) return;
    // MAIN MENU leaves the drawing open.
    click(t.w, QStringLiteral("cmdMenu"));
    QTRY_VERIFY(!t.shell.windows().find(QStringLiteral("frmVertical")));
    QVERIFY(t.shell.windows().find(QStringLiteral("frmVertical1")));
}

void TestVertical::exitEndsProgram()
{
    // EXIT ends the program here too, as in every other window.
    Window t;
    t.trigger("mnuFileExit");
    QCOMPARE(t.shell.programEnd.ended, 1);
}

QTEST_MAIN(TestVertical)
#include "tst_vertical.moc"
