#include <QtTest>

#include <QAction>
#include <QFontInfo>

#include "arithmetic/frmAdd.h"
#include "arithmetic/register.h"
#include "core/faults.h"
#include "core/module1.h"
#include "shell/drawn_text.h"
#include "tests/arithmetic/tape_lines.h"
#include "tests/support/test_shell.h"

// The add or subtract window through its real box and buttons: the tape drawn on the window in its
// font, wired to the shared report, and what stays in the box. The tape's texts for every
// sequence are the arithmetic test's table.

namespace {

struct Window {
    TestShell shell;
    frmAdd *w = nullptr;
    Window()
    {
        registerArithmeticWindows(shell.windows());
        open();
    }
    // Separate from the constructor so that a test can open the window again after MAIN MENU has
    // closed it; w then points at the new one.
    void open() { w = shell.openAs<frmAdd>(QStringLiteral("frmAdd")); }
    void enter(const QString &dimension)
    {
        type(w, QStringLiteral("txtDim"), dimension);
        click(w, QStringLiteral("cmdExecute"));
    }
    DrawnText *surface() const { return w->findChild<DrawnText *>(); }
    QStringList lines() const { return surface()->lineTexts(); }
};

}   // namespace

class TestFrmAdd : public QObject {
    Q_OBJECT
private slots:
    void design();
    void workedExample();
    void whatStaysInTheBox_data();
    void whatStaysInTheBox();
    void unusableEntriesAreNotTaken_data();
    void unusableEntriesAreNotTaken();
    void clearStartsANewSum();
    void reopeningStartsANewSum();
    void enterPressesExecute();
    void reportFull();
    void allOfARunsLinesOrNone_data();
    void allOfARunsLinesOrNone();
    void contentsOpensBlankHelp();
    void printScreenShowsTheTape();
};

void TestFrmAdd::design()
{
    Window t;
    QCOMPARE(t.w->windowTitle(), QStringLiteral("  ADD or SUBTRACT FEET & INCHES"));
    QCOMPARE(t.w->findChild<QLabel *>("lblDim")->text(), QStringLiteral("DIMENSION ="));
    QCOMPARE(t.w->findChild<QLabel *>("lblTotal")->text(),
             QStringLiteral("HIT EXECUTE with NO ENTRY for GRAND TOTAL. "));
    QCOMPARE(QFontInfo(box(t.w, "txtDim")->font()).family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(box(t.w, "txtDim")->font().pointSizeF(), 15.75);
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtDim"));
    QCOMPARE(t.w->defaultButton(), button(t.w, "cmdExecute"));
    // Tab: the box, EXECUTE, CLEAR, MAIN MENU.
    QCOMPARE(box(t.w, "txtDim")->nextInFocusChain(), button(t.w, "cmdExecute"));
    QCOMPARE(button(t.w, "cmdExecute")->nextInFocusChain(), button(t.w, "cmdClear"));
    QCOMPARE(button(t.w, "cmdClear")->nextInFocusChain(), button(t.w, "cmdMenu"));

    // FILE as every calculator, HELP with CONTENTS in place of DATA ENTRY.
    QCOMPARE(t.w->findChild<QAction *>("mnuFilePrintText")->text(), QStringLiteral("PRINT TEXT"));
    QCOMPARE(t.w->findChild<QAction *>("mnuFilePrintScreen")->text(), QStringLiteral("PRINT SCREEN"));
    QCOMPARE(t.w->findChild<QAction *>("mnuHelpContents")->text(), QStringLiteral("&CONTENTS"));
    QVERIFY(!t.w->findChild<QAction *>("mnuHelpDataEntry"));
    QVERIFY(!t.w->findChild<QAction *>("mnuFilePrint"));
}

void TestFrmAdd::workedExample()
{
    Window t;
    for (const char *dimension : {"1000", "507.08", "-203"}) {
        t.enter(dimension);
        QCOMPARE(text(t.w, "txtDim"), QString());
        QCOMPARE(QApplication::focusWidget(), box(t.w, "txtDim"));
    }
    t.enter(QString());
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.lines(), (QStringList{
                            "",
                            drawn("  10'- 0", "RUNNING TOTAL"),
                            drawnRule(14),
                            drawn("+ 5'- 7 1/2", "= 15'- 7 1/2"),
                            drawn("- 2'- 3", "= 13'- 4 1/2"),
                            drawnRule(11),
                            drawn("GRAND TOTAL", "= 13'- 4 1/2"),
                        }));
    QCOMPARE(t.shell.report(), (QStringList{
                                   tape("  10'- 0", "RUNNING TOTAL"),
                                   Rule15,
                                   tape("+ 5'- 7 1/2", "= 15'- 7 1/2"),
                                   tape("- 2'- 3", "= 13'- 4 1/2"),
                                   Rule15,
                                   grand("= 13'- 4 1/2"),
                               }));
    // The tape is drawn in Courier New bold, 14 point, each piece at its print column.
    const DrawnText::Piece &piece = t.surface()->pieces().at(1);
    QCOMPARE(piece.column, 24);
    QCOMPARE(QFontInfo(piece.font).family(), QStringLiteral("Liberation Mono"));
    QVERIFY(piece.font.bold());
    QCOMPARE(piece.font.pointSizeF(), 14.0);
    QCOMPARE(t.w->tape().RunningTotal, 13.375f);
}

// A dimension taken leaves the box empty with the focus, ready for the next; anything else asks
// for the grand total without a message and stays in the box to be seen.
void TestFrmAdd::whatStaysInTheBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("box");   // afterwards
    QTest::addColumn<int>("drawnLines");
    QTest::newRow("a dimension: emptied") << "807.05" << true << "" << 3;
    QTest::newRow("0: taken, emptied, then the grand total") << "0" << true << "" << 5;
    QTest::newRow("empty: the grand total") << "" << false << "" << 2;
    QTest::newRow("letters stay") << "ten" << false << "ten" << 2;
    QTest::newRow("too many feet stay") << "3276800" << false << "3276800" << 2;
    QTest::newRow("beyond single precision stays") << "1e39" << false << "1e39" << 2;
}

void TestFrmAdd::whatStaysInTheBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    Window t;
    t.enter(typed);
    QVERIFY(t.shell.messages.shown.isEmpty());
    QTEST(text(t.w, "txtDim"), "box");
    QTEST(t.surface()->lineCount(), "drawnLines");
    if (taken) QCOMPARE(QApplication::focusWidget(), box(t.w, "txtDim"));
}

// What the codec cannot hold is no entry: with a sum under way it asks for the grand total, and
// the sum goes on unchanged.
void TestFrmAdd::unusableEntriesAreNotTaken_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "abc";
    QTest::newRow("a dimension past 32767 feet") << "3276800";
    QTest::newRow("feet past 32767 after carrying") << "3276712";
    QTest::newRow("a number beyond single precision") << "1e39";
}

void TestFrmAdd::unusableEntriesAreNotTaken()
{
    QFETCH(QString, typed);
    Window t;
    t.enter("100");
    t.enter(typed);
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.lines(), (QStringList{"", drawn("  1'- 0", "RUNNING TOTAL"), drawnRule(14), drawnRule(11),
                                     drawn("GRAND TOTAL", "= 1'- 0")}));
    QCOMPARE(t.shell.report(), (QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, Rule15, grand("= 1'- 0")}));
    QCOMPARE(t.w->tape().RunningTotal, 1.0f);
    QCOMPARE(text(t.w, "txtDim"), typed);
}

void TestFrmAdd::clearStartsANewSum()
{
    Window t;
    t.enter("1000");
    t.enter("507.08");
    type(t.w, "txtDim", "99");
    click(t.w, "cmdClear");
    QCOMPARE(t.surface()->lineCount(), 0);
    QCOMPARE(text(t.w, "txtDim"), QString());
    QCOMPARE(QApplication::focusWidget(), box(t.w, "txtDim"));
    QCOMPARE(t.shell.m.ReportLineCount, std::int16_t(0));

    t.enter("100");
    t.enter(QString());
    QCOMPARE(t.lines(), (QStringList{"", drawn("  1'- 0", "RUNNING TOTAL"), drawnRule(14), drawnRule(11),
                                     drawn("GRAND TOTAL", "= 1'- 0")}));
    QCOMPARE(t.shell.report(), (QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, Rule15, grand("= 1'- 0")}));
}

void TestFrmAdd::reopeningStartsANewSum()
{
    Window t;
    t.enter("1000");
    click(t.w, "cmdMenu");
    QTRY_VERIFY(!t.shell.windows().find("frmAdd"));
    t.open();
    QCOMPARE(t.surface()->lineCount(), 0);
    QCOMPARE(t.shell.m.ReportLineCount, std::int16_t(0));
    t.enter("100");
    t.enter(QString());
    QCOMPARE(t.shell.report().last(), grand("= 1'- 0"));
}

void TestFrmAdd::enterPressesExecute()
{
    Window t;
    QTest::keyClicks(box(t.w, "txtDim"), "1000");
    // Return is sent to the box, not the button, so this rests on cmdExecute being the window's
    // default button.
    QTest::keyClick(box(t.w, "txtDim"), Qt::Key_Return);
    QCOMPARE(t.shell.report().first(), tape("  10'- 0", "RUNNING TOTAL"));
    QCOMPARE(text(t.w, "txtDim"), QString());
}

// The tape is in the report: with no room for a run's lines the run stops with the report-full
// message, draws nothing and leaves the sum and the report as they were.
void TestFrmAdd::reportFull()
{
    Window t;
    // The first entry takes two report lines and the loop fills up to 99, leaving one of the 100
    // free.
    t.enter("100");
    while (t.shell.m.ReportLineCount < 99) t.shell.m.AppendReportLine("earlier");
    const QStringList before = t.shell.report();
    const int drawnBefore = t.surface()->lineCount();

    t.enter(QString());   // a grand total needs two lines
    QCOMPARE(t.shell.messages.shown.size(), 1);
    const ReportFull full;
    QCOMPARE(t.shell.messages.shown.at(0).prompt, QString::fromStdString(full.prompt()));
    QCOMPARE(t.shell.messages.shown.at(0).title, QString::fromStdString(full.title()));
    QCOMPARE(t.shell.messages.shown.at(0).icon, full.icon());
    // Not even the rule, which alone would have fitted, may be written: a run goes in whole or not
    // at all.
    QCOMPARE(t.shell.report(), before);
    QCOMPARE(t.surface()->lineCount(), drawnBefore);

    t.enter("200");   // one line still fits
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(t.shell.report().size(), 100);
    QCOMPARE(t.shell.report().last(), tape("+ 2'- 0", "= 3'- 0"));

    t.enter("300");
    QCOMPARE(t.shell.messages.shown.size(), 2);
    QCOMPARE(text(t.w, "txtDim"), QStringLiteral("300"));   // not taken: still there to see
    QCOMPARE(t.w->tape().RunningTotal, 3.0f);
}

// A run needs its lines all at once: first entry 2, later entry 1, grand total 2, entry of 0
// on a later line 3. Without room for all of them nothing changes: not the report, the tape, the
// sum or the box.
void TestFrmAdd::allOfARunsLinesOrNone_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("later entry into the last line") << 99 << "100" << false;
    QTest::newRow("later entry, report full") << 100 << "100" << true;
    QTest::newRow("grand total into the last two lines") << 98 << "" << false;
    QTest::newRow("grand total with one line left") << 99 << "" << true;
    QTest::newRow("entry of 0 with two lines left") << 98 << "0" << true;
    QTest::newRow("entry of 0 into the last three lines") << 97 << "0" << false;
}

void TestFrmAdd::allOfARunsLinesOrNone()
{
    QFETCH(int, count);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Window t;
    t.enter("100");   // a sum of 1 foot under way
    for (int i = t.shell.m.ReportLineCount; i < count; ++i) t.shell.m.AppendReportLine("line " + std::to_string(i));
    const QStringList before = t.shell.report();
    const int drawnBefore = t.surface()->lineCount();

    t.enter(typed);
    QCOMPARE(t.shell.messages.shown.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(t.shell.report(), before);
        QCOMPARE(t.surface()->lineCount(), drawnBefore);
        QCOMPARE(t.w->tape().RunningTotal, 1.0f);
        QCOMPARE(t.w->tape().TotalText, std::string("= 1'- 0"));
        QCOMPARE(text(t.w, "txtDim"), typed);
    } else {
        QVERIFY(t.shell.report().size() <= ReportCapacity);
        QCOMPARE(t.shell.report().mid(0, before.size()), before);
        QCOMPARE(t.shell.report().last().isEmpty(), false);
    }
}

void TestFrmAdd::contentsOpensBlankHelp()
{
    Window t;
    t.w->findChild<QAction *>("mnuHelpContents")->trigger();
    QVERIFY(t.shell.windows().find("frmHelp"));
    QVERIFY(t.shell.windows().find("frmAdd"));
}

// The tape is kept on the window, so it survives being covered and is part of PRINT SCREEN.
void TestFrmAdd::printScreenShowsTheTape()
{
    Window t;
    QAction *printScreen = t.w->findChild<QAction *>("mnuFilePrintScreen");
    printScreen->trigger();
    t.enter("1000");
    t.enter(QString());
    printScreen->trigger();
    click(t.w, "cmdClear");
    printScreen->trigger();
    QCOMPARE(t.shell.printer.images.size(), size_t(3));
    // The left part of the window, clear of the frame, where the tape is drawn.
    const QRect area(t.surface()->mapTo(t.w, QPoint(0, 0)), QSize(t.w->Frame1->x(), t.surface()->height()));
    // An empty rectangle would leave the image comparisons below saying nothing about the tape.
    QVERIFY(!area.isEmpty());
    const QImage blank = t.shell.printer.images.at(0).image.copy(area);
    QVERIFY(t.shell.printer.images.at(1).image.copy(area) != blank);
    QVERIFY(t.shell.printer.images.at(2).image.copy(area) == blank);
}

QTEST_MAIN(TestFrmAdd)
#include "tst_frmAdd.moc"
