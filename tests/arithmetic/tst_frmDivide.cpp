/*
 * Drives frmDivide the way a user would, by typing in its boxes, pressing Tab and Enter and
 * clicking its buttons, then compares box texts, report lines, messages, focus and default button
 * with literal expectations. Most tests build a Window, which registers the arithmetic windows,
 * sets SpaceCount and only then opens the form. Its divide() and multiply() each run one tool, and
 * boxes() reads that tool's three texts back. Report and SpaceCount live in the shell, so both
 * tools of one Window share them. The last test goes through the real main menu instead.
 */
#include <QtTest>

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QRadioButton>

#include "app/program_windows.h"
#include "arithmetic/frmDivide.h"
#include "arithmetic/register.h"
#include "core/faults.h"
#include "tests/support/test_shell.h"

// The multiply or divide window through its real boxes and buttons: the tool order the main
// menu's choice sets, the box texts, the answer lines in the report, and the two messages.

namespace {

// One program with one open frmDivide. Each test, and each data row, builds its own, so no report
// line or SpaceCount carries over from another. The pointer w is never deleted here.
struct Window {
    TestShell shell;
    frmDivide *w = nullptr;
    // SpaceCount as the main menu leaves it: 2 for the multiply choice, 3 for the divide choice.
    explicit Window(int spaceCount = 3)
    {
        // The windows must be registered before one can be opened by name, and SpaceCount must be
        // in place before openAs, because the form's tool order and default button are checked as
        // they stand right after opening.
        registerArithmeticWindows(shell.windows());
        shell.m.SpaceCount = static_cast<std::int16_t>(spaceCount);
        w = shell.openAs<frmDivide>(QStringLiteral("frmDivide"));
    }
    // Clicks the tool's own button, so the run does not depend on which button is the default or
    // on how the window was opened.
    void divide(const QString &feet, const QString &spaces)
    {
        type(w, "txtFeet", feet);
        type(w, "txtSpaces", spaces);
        click(w, "cmdExecute");
    }
    void multiply(const QString &spaces, const QString &feet)
    {
        type(w, "txtSpaces1", spaces);
        type(w, "txtFeet1", feet);
        click(w, "cmdExecute1");
    }
    // Lists the boxes in the order each tool takes its input: count then feet for multiply, feet
    // then count for divide. The answer is last in both, so last() is the answer whichever tool
    // ran.
    QStringList boxes(bool multiplyTool) const
    {
        if (multiplyTool) return {text(w, "txtSpaces1"), text(w, "txtFeet1"), text(w, "txtAnswer1")};
        return {text(w, "txtFeet"), text(w, "txtSpaces"), text(w, "txtAnswer")};
    }
    // The application has no focus widget while none of its windows is active. focusName() allows
    // for that, but tab() and enter() need a focused widget to send the key to.
    QWidget *focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }
    void tab() { QTest::keyClick(focus(), Qt::Key_Tab); }
    // The key goes to the focused widget, not to a button, so a run starts only when the window
    // passes Enter on to its default button.
    void enter() { QTest::keyClick(focus(), Qt::Key_Return); }
};

const QString Line807 = QStringLiteral(" 3-SPACES @ 2'- 10 7/16  (+ 1/16\")  = 8'- 7 3/8");

}   // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of the
// slot with the same name plus _data. A new test has to be declared here to be run at all.
class TestFrmDivide : public QObject {
    Q_OBJECT
private slots:
    void design();
    void toolOrder_data();
    void toolOrder();
    void typedThroughTheDivideTool();
    void typedThroughTheMultiplyTool();
    void runs_data();
    void runs();
    void messages_data();
    void messages();
    void secondExecuteWithoutRetyping();
    void enterRunsTheDefaultTool();
    void clearMovesTheDefault();
    void bothToolsShareOneReport();
    void reportFull();
    void openedFromTheMainMenu_data();
    void openedFromTheMainMenu();
};

void TestFrmDivide::design()
{
    Window t;
    QCOMPARE(t.w->windowTitle(), QStringLiteral("  MULTIPLY, or DIVIDE FEET and INCHES."));
    QCOMPARE(t.w->lblTitle->text(), QStringLiteral("FEET, INCHES and 16THS. / NO. SPACES."));
    QCOMPARE(t.w->lblTitle1->text(), QStringLiteral("NO. SPACES x FEET, INCHES and 16THS."));
    QVERIFY(t.w->lblTitle->font().underline());
    QCOMPARE(t.w->lblTitle->font().pointSizeF(), 14.25);
    for (QLabel *label : {t.w->lblFeet, t.w->lblFeet1}) QCOMPARE(label->text(), QStringLiteral("FEET and INCHES ="));
    for (QLabel *label : {t.w->lblSpaces, t.w->lblSpaces1}) QCOMPARE(label->text(), QStringLiteral("NO. SPACES ="));
    for (QLabel *label : {t.w->lblAnswer, t.w->lblAnswer1}) QCOMPARE(label->text(), QStringLiteral("ANSWER ="));
    // QFontInfo reports the font actually found, not the one asked for, so this also fails where
    // Liberation Mono is not available and another family is substituted.
    QCOMPARE(QFontInfo(t.w->txtAnswer->font()).family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(t.w->txtAnswer->font().pointSizeF(), 14.25);
    // The widths are compared with each other, not with fixed pixel counts: a feet-inch text needs
    // far more room than a count.
    QVERIFY(t.w->txtFeet->width() > 2 * t.w->txtSpaces->width());
    QVERIFY(t.w->txtFeet1->width() > 2 * t.w->txtSpaces1->width());
    QVERIFY(t.w->txtAnswer->width() > t.w->Frame1->width() / 2);
    // Searching from Frame2 proves that the MAIN MENU button sits inside that frame, not merely
    // somewhere in the window.
    QCOMPARE(t.w->Frame2->findChild<QPushButton *>("cmdMenu"), t.w->cmdMenu);

    // No DATA ENTRY: the HELP menu holds ABOUT alone.
    QCOMPARE(t.w->findChild<QAction *>("mnuFilePrint")->text(), QStringLiteral("&PRINT TEXT"));
    // findChild returns null for a name that does not exist, so these two lines prove the items
    // are absent, not just hidden.
    QVERIFY(!t.w->findChild<QAction *>("mnuHelpDataEntry"));
    QVERIFY(!t.w->findChild<QAction *>("mnuHelpContents"));
    QCOMPARE(t.w->findChild<QMenu *>("mnuHelp")->actions().size(), 1);
}

void TestFrmDivide::toolOrder_data()
{
    QTest::addColumn<int>("spaceCount");
    QTest::addColumn<QStringList>("tabOrder");   // from the first focus on
    QTest::addColumn<QString>("defaultButton");
    // Only the first four stops differ between the rows, as the pairs of input boxes change
    // places. From cmdExecute on, the walk is the same for every count.
    QTest::newRow("2: multiply first") << 2 << QStringList{"txtSpaces1", "txtFeet1", "txtFeet",  "txtSpaces",
                                                           "cmdExecute", "cmdClear", "txtAnswer"}
                                       << "cmdExecute1";
    QTest::newRow("3: divide first") << 3 << QStringList{"txtFeet",    "txtSpaces", "txtSpaces1", "txtFeet1",
                                                         "cmdExecute", "cmdClear",  "txtAnswer"}
                                     << "cmdExecute";
    // The walk equals that of count 3, so the missing default button is what tells the two cases
    // apart.
    QTest::newRow("any other count: the design order, no default")
        << 7 << QStringList{"txtFeet", "txtSpaces", "txtSpaces1", "txtFeet1", "cmdExecute", "cmdClear", "txtAnswer"}
        << "";
}

void TestFrmDivide::toolOrder()
{
    QFETCH(int, spaceCount);
    QFETCH(QStringList, tabOrder);
    Window t(spaceCount);
    // The first entry is the focus on opening, before any key. Seven names therefore take six
    // Tabs, and the loop further down carries on from the seventh.
    QStringList seen{t.focusName()};
    while (seen.size() < tabOrder.size()) {
        t.tab();
        seen << t.focusName();
    }
    QCOMPARE(seen, tabOrder);
    // The rest of the design order follows: the multiply tool's answer and buttons, MAIN MENU.
    for (const char *name : {"txtAnswer1", "cmdExecute1", "cmdClear1", "cmdMenu"}) {
        t.tab();
        QCOMPARE(t.focusName(), QString::fromLatin1(name));
    }
    // defaultButton() may be null, as in the row with count 7, so the name is read only when there
    // is a button.
    QTEST(t.w->defaultButton() ? t.w->defaultButton()->objectName() : QString(), "defaultButton");
    // Each button's own default flag must agree with the window's pointer, so two buttons can
    // never both count as the default.
    QCOMPARE(t.w->cmdExecute->isDefault(), t.w->defaultButton() == t.w->cmdExecute);
    QCOMPARE(t.w->cmdExecute1->isDefault(), t.w->defaultButton() == t.w->cmdExecute1);
}

// Opened from "FEET AND INCHES / NO. SPACES": 807.06, Tab, 3, Enter.
void TestFrmDivide::typedThroughTheDivideTool()
{
    // The keys go to whatever has the focus, so this passes only if the divide tool comes first in
    // the tab order and its EXECUTE is the default.
    Window t(3);
    QTest::keyClicks(t.focus(), "807.06");
    t.tab();
    QTest::keyClicks(t.focus(), "3");
    t.enter();
    QVERIFY(t.shell.messages.shown.isEmpty());
    // A run rewrites its input boxes as well: 807.06 becomes feet-inch text, and the count gains a
    // leading blank where a minus sign would stand.
    QCOMPARE(t.boxes(false), (QStringList{" 8'- 7 3/8", " 3", Line807}));
    QCOMPARE(t.shell.report(), QStringList{Line807});
    QCOMPARE(t.shell.m.SpaceCount, std::int16_t(3));
    // An EXECUTE moves neither the default nor the focus.
    QCOMPARE(t.w->defaultButton(), t.w->cmdExecute);
    QCOMPARE(t.focusName(), QStringLiteral("txtSpaces"));
}

// Opened from "NO. SPACES x FEET AND INCHES": 3, Tab, 807.05, Enter.
void TestFrmDivide::typedThroughTheMultiplyTool()
{
    // 8'- 7 5/16 is 103 5/16 inches. Three times that is 309 15/16 inches, or 25'- 9 15/16. A
    // product of whole sixteenths is exact, so no bracket follows.
    Window t(2);
    QTest::keyClicks(t.focus(), "3");
    t.tab();
    QTest::keyClicks(t.focus(), "807.05");
    t.enter();
    const QString line = QStringLiteral(" 3-SPACES @ 8'- 7 5/16 = 25'- 9 15/16");
    QCOMPARE(t.boxes(true), (QStringList{" 3", " 8'- 7 5/16", line}));
    QCOMPARE(t.shell.report(), QStringList{line});
}

void TestFrmDivide::runs_data()
{
    QTest::addColumn<bool>("multiplyTool");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("spaces");
    QTest::addColumn<QStringList>("boxes");   // the tool's boxes in their order afterwards
    QTest::newRow("10 feet / 3") << false << "1000"
                                 << "3" << QStringList{" 10'- 0", " 3", " 3-SPACES @ 3'- 4 = 10'- 0"};
    // 120 / 7 is 17.143 inches, to the nearest sixteenth 17 1/8. Seven of those cover 119 7/8, so
    // 1/8 is left over and shown with a plus.
    QTest::newRow("10 feet / 7: left-over")
        << false << "1000"
        << "7" << QStringList{" 10'- 0", " 7", " 7-SPACES @ 1'- 5 1/8  (+ 1/8\")  = 10'- 0"};
    // 12 / 13 is 0.923 inches, nearest to 15/16. Thirteen of those make 12 3/16, which is 3/16 too
    // long, so the bracket shows a minus. The spacing is rounded to the nearest sixteenth, not cut
    // off.
    QTest::newRow("1 foot / 13: spaces run over")
        << false << "100"
        << "13" << QStringList{" 1'- 0", " 13", " 13-SPACES @ 15/16\"  (- 3/16\")  = 1'- 0"};
    // A half goes to the even neighbour: 2.5 gives 2 while 3.5 gives 4. Rounding halves up would
    // turn this row into 3 spaces.
    QTest::newRow("2.5 spaces are 2") << false << "1000"
                                      << "2.5" << QStringList{" 10'- 0", " 2", " 2-SPACES @ 5'- 0 = 10'- 0"};
    QTest::newRow("3.5 spaces are 4") << false << "1000"
                                      << "3.5" << QStringList{" 10'- 0", " 4", " 4-SPACES @ 2'- 6 = 10'- 0"};
    // The spacing takes the sign of the count, so that -3 times - 3'- 4 is again 10 feet. In a
    // count the minus replaces the leading blank; in a dimension it stands before it.
    QTest::newRow("negative count") << false << "1000"
                                    << "-3" << QStringList{" 10'- 0", "-3", "-3-SPACES @- 3'- 4 = 10'- 0"};
    // The last two digits before the point are inches: 8 feet 15 inches carries to 9'- 3.
    QTest::newRow("carried entry") << false << "815"
                                   << "1" << QStringList{" 9'- 3", " 1", " 1-SPACES @ 9'- 3 = 9'- 3"};
    // A dimension of zero is accepted, unlike a count of zero, and prints as a bare inch mark.
    QTest::newRow("zero dimension") << false << "0"
                                    << "3" << QStringList{"\"", " 3", " 3-SPACES @\" =\""};
    QTest::newRow("negative dimension") << false << "-203"
                                        << "1" << QStringList{"- 2'- 3", " 1", " 1-SPACES @- 2'- 3 =- 2'- 3"};
    // The upper limit of an entry, 32767 feet 11 inches. One inch more, 3276712, is among the
    // refused inputs of messages_data().
    QTest::newRow("largest entry") << false << "3276711"
                                   << "1" << QStringList{" 32767'- 11", " 1", " 1-SPACES @ 32767'- 11 = 32767'- 11"};
    QTest::newRow("3 x 807.05") << true << "807.05"
                                << "3" << QStringList{" 3", " 8'- 7 5/16", " 3-SPACES @ 8'- 7 5/16 = 25'- 9 15/16"};
    QTest::newRow("2.5 x 10 feet") << true << "1000"
                                   << "2.5" << QStringList{" 2", " 10'- 0", " 2-SPACES @ 10'- 0 = 20'- 0"};
    QTest::newRow("-3 x 10 feet") << true << "1000"
                                  << "-3" << QStringList{"-3", " 10'- 0", "-3-SPACES @ 10'- 0 =- 30'- 0"};
}

void TestFrmDivide::runs()
{
    QFETCH(bool, multiplyTool);
    QFETCH(QString, feet);
    QFETCH(QString, spaces);
    QFETCH(QStringList, boxes);
    // Opened for dividing in every row. The multiply rows still work, since the helpers name their
    // boxes and buttons.
    Window t;
    if (multiplyTool)
        t.multiply(spaces, feet);
    else
        t.divide(feet, spaces);
    QVERIFY(t.shell.messages.shown.isEmpty());
    QCOMPARE(t.boxes(multiplyTool), boxes);
    // The report line is the answer box's text, character for character.
    QCOMPARE(t.shell.report(), QStringList{boxes.last()});
    // An answer longer than its box still shows its count first.
    QCOMPARE((multiplyTool ? t.w->txtAnswer1 : t.w->txtAnswer)->cursorPosition(), 0);
}

// Refused inputs: both input boxes of the tool emptied, the answer kept, nothing reported.
void TestFrmDivide::messages_data()
{
    QTest::addColumn<bool>("multiplyTool");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("spaces");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("spaceCount");   // afterwards: the earlier run's 3 unless a usable count was read

    const QString feetPrompt = QStringLiteral("Invalid input for FEET and INCHES");
    const QString spacesPrompt = QStringLiteral("Invalid input for NO. SPACES");
    QTest::newRow("divide: FEET empty") << false << ""
                                        << "3" << feetPrompt << 3;
    QTest::newRow("divide: FEET letters") << false << "ten"
                                          << "3" << feetPrompt << 3;
    // 32768 feet, one more than a signed 16-bit integer holds.
    QTest::newRow("divide: FEET past 32767 feet") << false << "3276800"
                                                  << "3" << feetPrompt << 3;
    // The feet as typed still fit, but the 12 inches carry to 32768'- 0, so the limit must hold
    // after the carry too.
    QTest::newRow("divide: FEET past 32767 feet after carrying") << false << "3276712"
                                                                 << "3" << feetPrompt << 3;
    QTest::newRow("divide: NO. SPACES empty") << false << "1000"
                                              << "" << spacesPrompt << 3;
    // The divide tool checks FEET first, so with both boxes faulty that is the one named. The
    // multiply tool checks its count first and names NO. SPACES.
    QTest::newRow("divide: both faulty names FEET") << false << ""
                                                    << "" << feetPrompt << 3;
    // A count of 0 is read, as any count is, and refused only where it would divide; it never
    // becomes SpaceCount.
    QTest::newRow("divide: 0 spaces") << false << "1000"
                                      << "0" << spacesPrompt << 3;
    QTest::newRow("divide: 0.4 spaces round to 0") << false << "1000"
                                                   << "0.4" << spacesPrompt << 3;
    QTest::newRow("divide: 0 spaces, FEET empty names FEET") << false << ""
                                                             << "0" << feetPrompt << 3;
    // The count has the same 16-bit range: 40000 lies above 32767, and -40000 in the multiply rows
    // lies below -32768.
    QTest::newRow("divide: 40000 spaces") << false << "1000"
                                          << "40000" << spacesPrompt << 3;
    QTest::newRow("multiply: NO. SPACES empty") << true << "1000"
                                                << "" << spacesPrompt << 3;
    QTest::newRow("multiply: both faulty names NO. SPACES") << true << ""
                                                            << "" << spacesPrompt << 3;
    // The count 5 is read and stored before FEET is found faulty, so SpaceCount changes although
    // the run is refused.
    QTest::newRow("multiply: FEET faulty, the count is kept") << true << ""
                                                              << "5" << feetPrompt << 5;
    QTest::newRow("multiply: 0 spaces") << true << "1000"
                                        << "0" << spacesPrompt << 3;
    QTest::newRow("multiply: -0.5 spaces round to 0") << true << "1000"
                                                      << "-0.5" << spacesPrompt << 3;
    // A zero count does not stop the run when it is read, so the empty FEET box is found first and
    // named. SpaceCount still keeps the 3.
    QTest::newRow("multiply: 0 spaces, FEET empty names FEET") << true << ""
                                                               << "0" << feetPrompt << 3;
    QTest::newRow("multiply: -40000 spaces") << true << "1000"
                                             << "-40000" << spacesPrompt << 3;
    // Single precision ends near 3.4e38, so 1e39 cannot be held. The count 2 was already stored by
    // then.
    QTest::newRow("multiply: FEET beyond single precision") << true << "1e39"
                                                            << "2" << feetPrompt << 2;
}

void TestFrmDivide::messages()
{
    QFETCH(bool, multiplyTool);
    QFETCH(QString, feet);
    QFETCH(QString, spaces);
    Window t;
    // An earlier run of the same tool leaves its answer, which the refused run keeps.
    if (multiplyTool)
        t.multiply("3", "1000");
    else
        t.divide("1000", "3");
    // Taken from the screen after the good run, so the checks below ask only that the refusal
    // changed nothing.
    const QString answer = t.boxes(multiplyTool).last();
    const QStringList report = t.shell.report();

    // The boxes are emptied before the message shows, not once it is dismissed.
    QStringList behindTheMessage;
    // Set after the good run and called while a message is up. The lambda captures by reference,
    // so the variables it uses must outlive the click that triggers it.
    t.shell.messages.whileShown = [&] { behindTheMessage = t.boxes(multiplyTool); };
    if (multiplyTool)
        t.multiply(spaces, feet);
    else
        t.divide(feet, spaces);
    // The hook's snapshot has to match the boxes as they are after the message as well, which a
    // later line compares.
    QCOMPARE(behindTheMessage, (QStringList{QString(), QString(), answer}));
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QTEST(t.shell.messages.shown.at(0).prompt, "prompt");
    QCOMPARE(t.shell.messages.shown.at(0).title, QStringLiteral(" INVALID INPUT"));
    QCOMPARE(t.shell.messages.shown.at(0).icon, MessageIcon::Exclamation);
    QCOMPARE(t.boxes(multiplyTool), (QStringList{QString(), QString(), answer}));
    QCOMPARE(t.shell.report(), report);
    QTEST(int(t.shell.m.SpaceCount), "spaceCount");
    QCOMPARE(t.shell.m.NoReportLine, std::int16_t(0));
}

// The FEET box then holds feet-inch text, which is not a number.
void TestFrmDivide::secondExecuteWithoutRetyping()
{
    Window t;
    t.divide("807.06", "3");
    // No retyping here: txtFeet still holds the " 8'- 7 3/8" that the first run wrote into it.
    click(t.w, "cmdExecute");
    QCOMPARE(t.shell.messages.shown.size(), 1);
    QCOMPARE(t.shell.messages.shown.at(0).prompt, QStringLiteral("Invalid input for FEET and INCHES"));
    QCOMPARE(t.boxes(false), (QStringList{QString(), QString(), Line807}));
    QCOMPARE(t.shell.report().size(), 1);

    // The multiply tool reads its count again first, so SpaceCount takes it before the refusal.
    t.multiply("4", "1000");
    // A value that neither run produces. Finding 4 afterwards proves that the count was read again
    // from its box, not left from the run before.
    t.shell.m.SpaceCount = 9;
    click(t.w, "cmdExecute1");
    QCOMPARE(t.shell.messages.shown.size(), 2);
    QCOMPARE(t.shell.messages.shown.at(1).prompt, QStringLiteral("Invalid input for FEET and INCHES"));
    QCOMPARE(t.shell.m.SpaceCount, std::int16_t(4));
    QCOMPARE(t.boxes(true).mid(0, 2), (QStringList{QString(), QString()}));
}

// Opened for multiplying, the divide tool's boxes filled: Enter runs the multiply EXECUTE.
void TestFrmDivide::enterRunsTheDefaultTool()
{
    // Both tools have usable input, so the report line alone shows which one ran: 2 x 1'- 0 here,
    // against 3 spaces in 10 feet.
    Window t(2);
    type(t.w, "txtSpaces1", "2");
    type(t.w, "txtFeet1", "100");
    type(t.w, "txtFeet", "1000");
    type(t.w, "txtSpaces", "3");
    t.enter();
    QCOMPARE(t.shell.report(), QStringList{" 2-SPACES @ 1'- 0 = 2'- 0"});
    // The raw entry is still there. A divide run would have rewritten it as " 10'- 0".
    QCOMPARE(text(t.w, "txtFeet"), QStringLiteral("1000"));
    QCOMPARE(text(t.w, "txtAnswer"), QString());
}

void TestFrmDivide::clearMovesTheDefault()
{
    // Starts with the multiply EXECUTE as default, so the first CLEAR has to move it and the
    // second has to move it back.
    Window t(2);
    t.divide("1000", "3");
    t.multiply("3", "1000");
    t.shell.m.SpaceCount = 5;

    click(t.w, "cmdClear");
    QCOMPARE(t.boxes(false), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(t.focusName(), QStringLiteral("txtFeet"));
    QCOMPARE(t.w->defaultButton(), t.w->cmdExecute);
    QVERIFY(!t.w->cmdExecute1->isDefault());
    // A CLEAR empties its own tool's three boxes only; the other tool's answer stays.
    QCOMPARE(text(t.w, "txtAnswer1"), QStringLiteral(" 3-SPACES @ 10'- 0 = 30'- 0"));
    type(t.w, "txtFeet", "1000");
    type(t.w, "txtSpaces", "4");
    // Enter proves that the moved default really works: 10 feet over 4 spaces is 30 inches, or 2'-
    // 6.
    t.enter();
    QCOMPARE(text(t.w, "txtAnswer"), QStringLiteral(" 4-SPACES @ 2'- 6 = 10'- 0"));

    click(t.w, "cmdClear1");
    QCOMPARE(t.boxes(true), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(t.focusName(), QStringLiteral("txtSpaces1"));
    QCOMPARE(t.w->defaultButton(), t.w->cmdExecute1);
    QVERIFY(!t.w->cmdExecute->isDefault());

    // Neither CLEAR touches the report or SpaceCount.
    QCOMPARE(t.shell.report().size(), 3);
    QCOMPARE(t.shell.m.SpaceCount, std::int16_t(4));
}

void TestFrmDivide::bothToolsShareOneReport()
{
    Window t;
    t.divide("1000", "3");
    t.multiply("3", "807.05");
    t.divide("1000", "7");
    // Lines stand in the order of the runs, whichever tool made them.
    QCOMPARE(t.shell.report(), (QStringList{" 3-SPACES @ 3'- 4 = 10'- 0", " 3-SPACES @ 8'- 7 5/16 = 25'- 9 15/16",
                                            " 7-SPACES @ 1'- 5 1/8  (+ 1/8\")  = 10'- 0"}));
}

// The 101st run since opening: the report-full message, the report intact, the answer kept.
void TestFrmDivide::reportFull()
{
    Window t;
    // Fills the report to its limit of 100 lines without a message. The two runs that follow, one
    // per tool, must then each be refused with a message of their own.
    for (int run = 0; run < 100; ++run) t.divide("1000", "3");
    QVERIFY(t.shell.messages.shown.isEmpty());
    t.multiply("3", "1000");
    t.divide("1000", "7");
    QCOMPARE(t.shell.messages.shown.size(), 2);
    // Prompt and icon are taken from the fault itself, so rewording it does not break this test.
    const ReportFull full;
    QCOMPARE(t.shell.messages.shown.at(0).prompt, QString::fromStdString(full.prompt()));
    QCOMPARE(t.shell.messages.shown.at(0).icon, full.icon());
    QCOMPARE(t.shell.report().size(), 100);
    QCOMPARE(t.shell.report().last(), QStringLiteral(" 3-SPACES @ 3'- 4 = 10'- 0"));
    // The refused run had 7 spaces, so the unchanged text with 3 shows that no new answer was
    // written.
    QCOMPARE(text(t.w, "txtAnswer"), QStringLiteral(" 3-SPACES @ 3'- 4 = 10'- 0"));
    QCOMPARE(text(t.w, "txtAnswer1"), QString());
    QCOMPARE(t.shell.m.NoReportLine, std::int16_t(0));
}

// The real main menu choices: the multiply choice puts its tool first, the divide choice its own.
void TestFrmDivide::openedFromTheMainMenu_data()
{
    // The number that ends the radio button's object name, as in optMenu_11.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("firstFocus");
    QTest::addColumn<QString>("defaultButton");
    QTest::newRow("NO. SPACES x FEET AND INCHES") << 11 << "txtSpaces1"
                                                  << "cmdExecute1";
    QTest::newRow("FEET AND INCHES / NO. SPACES") << 12 << "txtFeet"
                                                  << "cmdExecute";
}

void TestFrmDivide::openedFromTheMainMenu()
{
    QFETCH(int, option);
    // Uses a bare TestShell, since Window would set SpaceCount and open the form itself, which is
    // the menu's part here.
    TestShell shell;
    registerProgramWindows(shell.windows());
    QWidget *menu = shell.open(QStringLiteral("frmMenu"));
    QTest::mouseClick(menu->findChild<QRadioButton *>(QStringLiteral("optMenu_%1").arg(option)), Qt::LeftButton);
    auto *w = shell.windows().findAs<frmDivide>(QStringLiteral("frmDivide"));
    // Stops the test before a null pointer is used if the menu choice opened nothing.
    QVERIFY(w);
    // The focus widget belongs to the active window, so the new window must be active before its
    // first focus can be read.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTEST(QApplication::focusWidget()->objectName(), "firstFocus");
    QTEST(w->defaultButton()->objectName(), "defaultButton");
}

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(TestFrmDivide)
#include "tst_frmDivide.moc"
