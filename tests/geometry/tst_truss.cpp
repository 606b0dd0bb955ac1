#include <QtTest>

#include <QAction>
#include <QImage>

#include "core/faults.h"
#include "geometry/frmTruss.h"
#include "geometry/register.h"
#include "shell/drawn_text.h"
#include "tests/support/report_line.h"
#include "tests/support/test_shell.h"

// The truss camber window through its real boxes and buttons: the box texts, the lines drawn on
// the window, the report and the messages exactly as the user sees them.

namespace {

// A drawn line: the label from tab column 4, the value from tab column 30.
QString drawn(const QString &label, const QString &value)
{
    // Three spaces and the label are padded to 29 characters, which puts the value at column 30. A
    // longer label would not be cut; it would push the value to the right.
    return (QString(3, QLatin1Char(' ')) + label).leftJustified(29) + value;
}

const QStringList Heading = {QString(), QStringLiteral("TRUSS CAMBER"), QStringLiteral("============")};

struct Window {
    TestShell shell;
    QWidget *w = nullptr;
    Window()
    {
        registerGeometryWindows(shell.windows());
        open();
    }
    void open() { w = shell.open(QStringLiteral("frmTruss")); }
    void run(const QString &span, const QString &camber, const QString &distance)
    {
        type(w, QStringLiteral("txtSpan"), span);
        type(w, QStringLiteral("txtCamber"), camber);
        type(w, QStringLiteral("txtDim"), distance);
        click(w, QStringLiteral("cmdExecute"));
    }
    void distance(const QString &d)
    {
        type(w, QStringLiteral("txtDim"), d);
        click(w, QStringLiteral("cmdExecute"));
    }
    DrawnText *surface() const { return w->findChild<DrawnText *>(); }
    QStringList lines() const { return surface()->lineTexts(); }
    const TrussCamberKept &kept() { return shell.context.kept<TrussCamberKept>(); }
};

}   // namespace

class TestTruss : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void cambers_data();
    void cambers();
    void messages_data();
    void messages();
    void camberRefusedThenTyped();
    void camberTypedAsZero();
    void keptAcrossReopening();
    void clear();
    void halfSpanZeroThenTyped();
    void enterPressesExecute();
    void printScreenShowsDrawnLines();
    void reportFull();
    void resultNeedsTwoReportLines();
    void camberNeedsTwoReportLines();
    void distanceBeyondSingle();
};

void TestTruss::workedExample()
{
    Window t;
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("1000"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(text(t.w, QStringLiteral("txtSpan")), QStringLiteral(" 20'- 0"));
    QCOMPARE(text(t.w, QStringLiteral("txtCamber")), QStringLiteral(" 1 1/2\""));
    QCOMPARE(text(t.w, QStringLiteral("txtDim")), QString());
    QCOMPARE(QApplication::focusWidget(), box(t.w, QStringLiteral("txtDim")));
    QCOMPARE(t.shell.report(), Heading + QStringList({
                                             "HALF-SPAN OF TRUSS = 20'- 0             20",
                                             "CAMBER @ C.L.TRUSS = 1 1/2\"             .125",
                                             "",
                                             "CAMBER @ 10'- 0 =  1 1/8\"",
                                             "",
                                         }));
    QCOMPARE(t.lines(), QStringList({
                            "",
                            "   HALF-SPAN OF TRUSS         20'- 0",
                            "   CAMBER @ C.L.TRUSS         1 1/2\"",
                            "",
                            "   CAMBER @  10'- 0 =         1 1/8\"",
                            "",
                        }));
    // Each piece stands at its own tab column in the window's font.
    const DrawnText::Piece &piece = t.surface()->pieces().at(1);
    QCOMPARE(piece.column, 30);
    QCOMPARE(piece.font.family(), QStringLiteral("Arial"));
    QVERIFY(piece.font.bold());
    QCOMPARE(piece.font.pointSizeF(), 12.0);

    // The next distance adds one result line and one empty line, without a heading.
    t.distance(QStringLiteral("1503.08"));
    QCOMPARE(t.shell.report().mid(8), QStringList({"CAMBER @ 15'- 3 1/2 =  5/8\"", ""}));
    QCOMPARE(t.lines().mid(6), QStringList({"   CAMBER @  15'- 3 1/2 =     5/8\"", ""}));
    QCOMPARE(t.kept().DimensionText, std::string(" 15'- 3 1/2"));
}

void TestTruss::cambers_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("drawnLine");
    QTest::newRow("on the centre line") << "0"
                                        << "CAMBER @\" =  1 1/2\"" << drawn("CAMBER @ \" = ", " 1 1/2\"");
    QTest::newRow("-10 feet: the other side")
        << "-1000"
        << "CAMBER @- 10'- 0 =  1 1/8\"" << drawn("CAMBER @ - 10'- 0 = ", " 1 1/8\"");
    QTest::newRow("19'- 11 15/16: just inside the support")
        << "1911.15"
        << "CAMBER @ 19'- 11 15/16 = \"" << drawn("CAMBER @  19'- 11 15/16 = ", "\"");
    // (1 - (19.99479 / 20)^2) x 1 1/2 = .00078 inch: 0 to the sixteenth.
    QTest::newRow("-19'- 11 15/16: just inside the other support")
        << "-1911.15"
        << "CAMBER @- 19'- 11 15/16 = \"" << drawn("CAMBER @ - 19'- 11 15/16 = ", "\"");
    // (1 - (15.29167 / 20)^2) x 1 1/2 = .623 inch.
    QTest::newRow("-15'- 3 1/2: the other half")
        << "-1503.08"
        << "CAMBER @- 15'- 3 1/2 =  5/8\"" << drawn("CAMBER @ - 15'- 3 1/2 = ", " 5/8\"");
}

void TestTruss::cambers()
{
    QFETCH(QString, distance);
    Window t;
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), distance);
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.shell.report().size(), 8);
    // QTEST compares with the column of that name in the current row, so the names must match
    // those in cambers_data.
    QTEST(t.shell.report().at(6), "reported");
    QTEST(t.lines().at(4), "drawnLine");
}

void TestTruss::messages_data()
{
    QTest::addColumn<QStringList>("typed");   // half-span, camber, distance
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");    // afterwards
    QTest::addColumn<QStringList>("report");   // after the heading block
    QTest::addColumn<int>("drawnLines");
    QTest::addColumn<float>("halfSpan");
    QTest::addColumn<float>("centerCamber");

    QTest::newRow("half-span not a number")
        << QStringList{"twenty", "1.08", "1000"} << "Invalid Input for HALF-SPAN !"
        << " INVALID INPUT FOR HALF-SPAN" << QStringList{"", "1.08", "1000"} << QStringList{} << 0 << 0.f << 0.f;
    QTest::newRow("camber not a number") << QStringList{"2000", "", "1000"} << "Invalid Input for CAMBER @ C.L. !"
                                         << " INVALID INPUT FOR CAMBER" << QStringList{" 20'- 0", "", "1000"}
                                         << QStringList{dim("HALF-SPAN OF TRUSS", " 20'- 0", " 20")} << 2 << 20.f
                                         << 0.f;
    QTest::newRow("distance not a number")
        << QStringList{"2000", "1.08", "10 ft"} << "Invalid Input for DIM. FROM C.L. !"
        << " INVALID INPUT FOR DIM. FROM C.L." << QStringList{" 20'- 0", " 1 1/2\"", ""}
        << QStringList{dim("HALF-SPAN OF TRUSS", " 20'- 0", " 20"), dim("CAMBER @ C.L.TRUSS", " 1 1/2\"", " .125"), ""}
        << 4 << 20.f << 0.125f;
    // Read silently and refused: no report line for the distance.
    // A distance is judged by its size: past either support there is no truss.
    const QStringList truss = {dim("HALF-SPAN OF TRUSS", " 20'- 0", " 20"),
                               dim("CAMBER @ C.L.TRUSS", " 1 1/2\"", " .125"), ""};
    for (const char *distance : {"2000", "2500", "-2000", "-2500", "-3000"}) {
        QTest::addRow("distance %s of half-span 20", distance)
            << QStringList{"2000", "1.08", QString::fromLatin1(distance)} << "DIMENSION >= HALF-SPAN !"
            << " DIM. >= HALF-SPAN" << QStringList{" 20'- 0", " 1 1/2\"", ""} << truss << 4 << 20.f << 0.125f;
    }
    // A truss needs a span: the half-span read stays reported, nothing is drawn or held.
    const QString noSpan = QStringLiteral("HALF-SPAN must be > 0 !");
    const QString noSpanTitle = QStringLiteral(" HALF-SPAN <= 0");
    QTest::newRow("half-span 0") << QStringList{"0", "1.08", "1000"} << noSpan << noSpanTitle
                                 << QStringList{"", "1.08", "1000"}
                                 << QStringList{dim("HALF-SPAN OF TRUSS", "\"", " 0")} << 0 << 0.f << 0.f;
    QTest::newRow("half-span -20") << QStringList{"-2000", "1.08", "-1000"} << noSpan << noSpanTitle
                                   << QStringList{"", "1.08", "-1000"}
                                   << QStringList{dim("HALF-SPAN OF TRUSS", "- 20'- 0", "-20")} << 0 << 0.f << 0.f;
    QTest::newRow("half-span - 1/16 inch")
        << QStringList{"-.01", "1.08", "0"} << noSpan << noSpanTitle << QStringList{"", "1.08", "0"}
        << QStringList{dim("HALF-SPAN OF TRUSS", "- 1/16\"", "-.005208333")} << 0 << 0.f << 0.f;
}

void TestTruss::messages()
{
    QFETCH(QStringList, typed);
    Window t;
    t.run(typed.at(0), typed.at(1), typed.at(2));
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QTEST(t.shell.messages.shown.at(0).prompt, "prompt");
    QTEST(t.shell.messages.shown.at(0).title, "title");
    QCOMPARE(t.shell.messages.shown.at(0).icon, MessageIcon::Critical);
    QTEST(QStringList({text(t.w, "txtSpan"), text(t.w, "txtCamber"), text(t.w, "txtDim")}), "boxes");
    QFETCH(QStringList, report);
    QCOMPARE(t.shell.report(), Heading + report);
    QTEST(t.surface()->lineCount(), "drawnLines");
    // Each refusal must leave what was read before it in place, since the next run goes on from
    // there.
    QTEST(t.kept().HalfSpan, "halfSpan");
    QTEST(t.kept().CenterCamber, "centerCamber");
}

void TestTruss::camberRefusedThenTyped()
{
    // The half-span is held; the next run writes a second heading and reads camber and distance.
    Window t;
    t.run(QStringLiteral("2000"), QStringLiteral("?"), QStringLiteral("1000"));
    type(t.w, QStringLiteral("txtSpan"), QStringLiteral("9999"));   // not read again
    t.run(QStringLiteral("9999"), QStringLiteral("1.08"), QStringLiteral("1000"));
    QCOMPARE(t.shell.messages.prompts(), QStringList({"Invalid Input for CAMBER @ C.L. !"}));
    QCOMPARE(t.shell.report(),
             Heading + QStringList({dim("HALF-SPAN OF TRUSS", " 20'- 0", " 20")}) + Heading +
                 QStringList({dim("CAMBER @ C.L.TRUSS", " 1 1/2\"", " .125"), "", "CAMBER @ 10'- 0 =  1 1/8\"", ""}));
    QCOMPARE(text(t.w, QStringLiteral("txtSpan")), QStringLiteral("9999"));
    QCOMPARE(t.kept().HalfSpan, 20.f);
}

void TestTruss::camberTypedAsZero()
{
    // A camber of 0 counts as not entered: results of 0, and the box is read again next time.
    Window t;
    t.run(QStringLiteral("2000"), QStringLiteral("0"), QStringLiteral("1000"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.shell.report().at(6), QStringLiteral("CAMBER @ 10'- 0 = \""));
    QCOMPARE(text(t.w, QStringLiteral("txtCamber")), QStringLiteral("\""));
    t.distance(QStringLiteral("500"));
    QCOMPARE(t.shell.messages.prompts(), QStringList({"Invalid Input for CAMBER @ C.L. !"}));
    QCOMPARE(text(t.w, QStringLiteral("txtCamber")), QString());
    QCOMPARE(t.shell.report().mid(8), Heading);
}

void TestTruss::keptAcrossReopening()
{
    Window t;
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("1000"));
    click(t.w, QStringLiteral("cmdMenu"));
    // Closing may finish only after more events have run, so the test waits until the shell no
    // longer finds the window before opening it again.
    QTRY_VERIFY(!t.shell.windows().find(QStringLiteral("frmTruss")));
    t.open();
    QVERIFY(t.w);
    QCOMPARE(t.surface()->lineCount(), 0);
    QCOMPARE(t.shell.m.ReportLineCount, 0);
    // The held half-span is not put back into its box; the window looks empty although it can
    // solve.
    QCOMPARE(text(t.w, QStringLiteral("txtSpan")), QString());
    // Only a distance is read, solved with the truss of the earlier visit, without a heading.
    t.distance(QStringLiteral("1000"));
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.shell.report(), QStringList({"CAMBER @ 10'- 0 =  1 1/8\"", ""}));
    QCOMPARE(t.lines(), QStringList({"   CAMBER @  10'- 0 =         1 1/8\"", ""}));
    QCOMPARE(text(t.w, QStringLiteral("txtSpan")), QString());
}

void TestTruss::clear()
{
    Window t;
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("1000"));
    t.distance(QStringLiteral("500"));
    // Taken as a copy, so that the later comparison is with the value from before Clear All.
    const std::string lastDistance = t.kept().DimensionText;
    click(t.w, QStringLiteral("cmdClearAll"));
    QCOMPARE(t.surface()->lineCount(), 0);
    QVERIFY(t.surface()->pieces().isEmpty());
    QCOMPARE(QStringList({text(t.w, "txtSpan"), text(t.w, "txtCamber"), text(t.w, "txtDim")}),
             QStringList({"", "", ""}));
    QCOMPARE(QApplication::focusWidget(), box(t.w, QStringLiteral("txtSpan")));
    QCOMPARE(t.shell.m.ReportLineCount, 0);
    QCOMPARE(t.kept().HalfSpan, 0.f);
    QCOMPARE(t.kept().CenterCamber, 0.f);
    // Clear All resets the half-span and the camber but leaves the text of the last distance.
    QCOMPARE(t.kept().DimensionText, lastDistance);

    // A new truss from the first report line and the top of the window.
    t.run(QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("500"));
    QCOMPARE(t.shell.report(), Heading + QStringList({dim("HALF-SPAN OF TRUSS", " 10'- 0", " 10"),
                                                      dim("CAMBER @ C.L.TRUSS", " 1\"", " .08333334"), "",
                                                      "CAMBER @ 5'- 0 =  3/4\"", ""}));
    QCOMPARE(t.lines().at(1), drawn("HALF-SPAN OF TRUSS", " 10'- 0"));
}

void TestTruss::halfSpanZeroThenTyped()
{
    // A half-span of 0 is refused like one that is no number: the next run writes a second
    // heading, reads the half-span again and cambers the truss, a negative distance too.
    Window t;
    t.run(QStringLiteral("0"), QStringLiteral("1.08"), QStringLiteral("-100"));
    QCOMPARE(t.shell.messages.prompts(), QStringList({"HALF-SPAN must be > 0 !"}));
    QCOMPARE(t.shell.messages.shown.at(0).icon, MessageIcon::Critical);
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("-1000"));
    QCOMPARE(t.shell.messages.prompts(), QStringList({"HALF-SPAN must be > 0 !"}));
    QCOMPARE(t.shell.report(),
             Heading + QStringList({dim("HALF-SPAN OF TRUSS", "\"", " 0")}) + Heading +
                 QStringList({dim("HALF-SPAN OF TRUSS", " 20'- 0", " 20"),
                              dim("CAMBER @ C.L.TRUSS", " 1 1/2\"", " .125"), "", "CAMBER @- 10'- 0 =  1 1/8\"", ""}));
    QCOMPARE(t.lines(), QStringList({
                            "",
                            "   HALF-SPAN OF TRUSS         20'- 0",
                            "   CAMBER @ C.L.TRUSS         1 1/2\"",
                            "",
                            "   CAMBER @ - 10'- 0 =        1 1/8\"",
                            "",
                        }));
}

void TestTruss::enterPressesExecute()
{
    Window t;
    type(t.w, QStringLiteral("txtSpan"), QStringLiteral("2000"));
    type(t.w, QStringLiteral("txtCamber"), QStringLiteral("1.08"));
    type(t.w, QStringLiteral("txtDim"), QStringLiteral("1000"));
    QTest::keyClick(box(t.w, QStringLiteral("txtDim")), Qt::Key_Return);
    QCOMPARE(t.shell.report().size(), 8);
    // Twice without a new distance: the box was emptied.
    QTest::keyClick(box(t.w, QStringLiteral("txtDim")), Qt::Key_Return);
    QCOMPARE(t.shell.messages.prompts(), QStringList({"Invalid Input for DIM. FROM C.L. !"}));
}

void TestTruss::printScreenShowsDrawnLines()
{
    Window t;
    QAction *printScreen = t.w->findChild<QAction *>(QStringLiteral("mnuFilePrintScreen"));
    QVERIFY(printScreen);
    // Taken before anything is drawn, as the image to compare with.
    printScreen->trigger();
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("1000"));
    printScreen->trigger();
    QCOMPARE(t.shell.printer.images.size(), size_t(2));
    // The drawn lines are part of the printed image: the surface's area differs once drawn on.
    const QRect area(t.surface()->mapTo(t.w, QPoint(0, 0)), t.surface()->size());
    // Cuts out the surface alone, because the boxes change during the run as well and would make
    // the full images differ.
    const QImage before = t.shell.printer.images.at(0).image.copy(area);
    const QImage after = t.shell.printer.images.at(1).image.copy(area);
    // QImage::copy with a null rectangle returns the whole image, so a surface of no size would
    // let the changed boxes satisfy the comparison.
    QVERIFY(!area.isEmpty());
    QVERIFY(before != after);
}

void TestTruss::reportFull()
{
    // The first distance fills 8 lines and each further one 2: the 48th finds the report full.
    Window t;
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("1000"));
    // 46 more distances of two lines each: 8 + 92 = 100.
    for (int i = 1; i < 47; ++i) t.distance(QStringLiteral("500"));
    QCOMPARE(t.shell.m.ReportLineCount, 100);
    QVERIFY(t.shell.messages.shown.isEmpty());
    t.distance(QStringLiteral("500"));
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(t.shell.messages.shown.at(0).title, QStringLiteral(" REPORT FULL"));
    QCOMPARE(t.shell.m.ReportLineCount, 100);
    // The last result stands at index 98 with its empty line at 99. At 5 feet the camber is 1.5 ×
    // (1 − 1/16) = 1.40625 inches, halfway between 22 and 23 sixteenths, and goes to the even 22,
    // or 1 3/8.
    QCOMPARE(t.shell.report().at(98), QStringLiteral("CAMBER @ 5'- 0 =  1 3/8\""));
    // The distance is cleared even though its result found no room.
    QCOMPARE(text(t.w, QStringLiteral("txtDim")), QString());
}

void TestTruss::resultNeedsTwoReportLines()
{
    // A refused half-span (3 lines), a first run (8) and 44 more distances leave one free line:
    // the next result and its empty line do not fit, so it is neither drawn nor reported.
    Window t;
    t.run(QStringLiteral("twenty"), QString(), QString());
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("1000"));
    for (int i = 0; i < 44; ++i) t.distance(QStringLiteral("500"));
    QCOMPARE(t.shell.m.ReportLineCount, 99);
    const int drawnBefore = t.surface()->lineCount();
    t.distance(QStringLiteral("500"));
    QCOMPARE(t.shell.messages.prompts().last(), QString::fromStdString(ReportFull().prompt()));
    QCOMPARE(t.shell.m.ReportLineCount, 99);
    QCOMPARE(t.shell.report().last(), QString());
    QCOMPARE(t.surface()->lineCount(), drawnBefore);
    QCOMPARE(text(t.w, QStringLiteral("txtDim")), QString());
}

void TestTruss::camberNeedsTwoReportLines()
{
    // With 95 lines in use the heading and the half-span fit, the camber and its empty line do
    // not: the camber is neither kept nor drawn, its box keeps what was typed, and the run ends.
    Window t;
    for (int i = 0; i < 95; ++i) t.shell.m.AppendReportLine("earlier run");
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("1000"));
    QCOMPARE(t.shell.messages.prompts(), QStringList({QString::fromStdString(ReportFull().prompt())}));
    QCOMPARE(t.shell.m.ReportLineCount, 99);
    QCOMPARE(t.shell.report().last(), dim("HALF-SPAN OF TRUSS", " 20'- 0", " 20"));
    QCOMPARE(t.kept().HalfSpan, 20.f);
    QCOMPARE(t.kept().CenterCamber, 0.f);
    QCOMPARE(t.lines(), QStringList({"", drawn("HALF-SPAN OF TRUSS", " 20'- 0")}));
    QCOMPARE(QStringList({text(t.w, "txtSpan"), text(t.w, "txtCamber"), text(t.w, "txtDim")}),
             QStringList({" 20'- 0", "1.08", "1000"}));
}

void TestTruss::distanceBeyondSingle()
{
    // A distance past single precision is refused before it is read silently: the next
    // dimension read, here the half-span of a new truss, still writes its report line.
    Window t;
    t.run(QStringLiteral("2000"), QStringLiteral("1.08"), QStringLiteral("1E39"));
    QCOMPARE(t.shell.messages.prompts(), QStringList({QString::fromStdString(EntryOutOfRange().prompt())}));
    QCOMPARE(t.shell.m.NoReportLine, std::int16_t(0));
    click(t.w, QStringLiteral("cmdClearAll"));
    t.run(QStringLiteral("1000"), QStringLiteral("1"), QStringLiteral("500"));
    QCOMPARE(t.shell.report(), Heading + QStringList({dim("HALF-SPAN OF TRUSS", " 10'- 0", " 10"),
                                                      dim("CAMBER @ C.L.TRUSS", " 1\"", " .08333334"), "",
                                                      "CAMBER @ 5'- 0 =  3/4\"", ""}));
}

QTEST_MAIN(TestTruss)
#include "tst_truss.moc"
