// The hip and valley help: its three drawn pages and the printed help.

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "hip/frmHipHelp.h"
#include "hip/register.h"
#include "shell/drawn_text.h"
#include "tests/hip/hip_window_support.h"
#include "tests/support/test_shell.h"

namespace {

// Drives the hip and valley help window through its menu items and public methods, then checks
// what it drew and what it sent to the printer. Screen tests read a page back through drawnLines,
// which reduces the drawn pieces to one text, size and underline per line; print tests read the
// jobs kept by the shell's recording printer. Each test builds its own TestShell, so window,
// messages and print jobs start afresh. The layout test also relies on main, which describes a
// 1024 pixel wide screen before the application object exists.
struct DrawnLine {
    QString text;        // the line as plain text, padded to its columns
    // Holds -1 when that first piece is not bold Arial, a value no expected size equals, so the
    // size comparison in pages() fails on a wrong font.
    double points = 0;   // of its first piece; 0 for an empty line
    bool underline = false;
};

// Text comes from lineText for each line, style from the pieces. A line without pieces keeps size
// 0 and no underline.
QVector<DrawnLine> drawnLines(const DrawnText *page)
{
    QVector<DrawnLine> lines(page->lineCount());
    for (int i = 0; i < lines.size(); ++i) lines[i].text = page->lineText(i);
    QVector<bool> seen(lines.size());
    for (const DrawnText::Piece &piece : page->pieces()) {
        // The first piece met on a line settles its style; later pieces on that line are passed
        // over.
        if (seen[piece.line]) continue;
        seen[piece.line] = true;
        lines[piece.line].points = piece.font.pointSizeF();
        lines[piece.line].underline = piece.font.underline();
        // Every page is drawn in bold Arial ("Arial Bold").
        if (piece.font.family() != QStringLiteral("Arial") || !piece.font.bold()) lines[piece.line].points = -1;
    }
    return lines;
}

// Columns count from 1, so at(6, "S") is five spaces and then S.
QString at(int column, const QString &text) { return QString(column - 1, ' ') + text; }

// Registration comes first so that the window can be asked for by name. The pointer is null if the
// instance is of another class; window() checks for that.
frmHipHelp *openHelp(TestShell &shell)
{
    registerHipWindows(shell.windows());
    auto *help = qobject_cast<frmHipHelp *>(shell.windows().instance("frmHipHelp"));
    shell.windows().show("frmHipHelp");
    return help;
}

}   // namespace

class HipHelp : public QObject {
    Q_OBJECT
private slots:
    void window();
    // Qt Test calls this before pages() to fill its table and does not run it as a test of its
    // own.
    void pages_data();
    void pages();
    void casesPageExactly();
    void anglesPageExactly();
    void redrawStartsFromTheTop();
    void everyLineWholeOnScreen();
    void printedHelp();
    void printedAnglesWording();
    void noPrinter();
    void backCloses();
};

void HipHelp::window()
{
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("  HIP & VALLEY HELP"));
    // Each entry is object name, equals sign and text, with "-" for a separator. In the texts "&B"
    // makes B the shortcut letter, while "&&" shows a single ampersand.
    QCOMPARE(menuItems(help, "mnuFile"),
             (QStringList{"mnuFileHiphelp=PRINT HIP-HELP", "-", "mnuFilePrintscreen=PRINT SCREEN", "-",
                          "mnuFileBack=&BACK to HIP && VALLEY"}));
    QCOMPARE(menuItems(help, "mnuHelp"),
             (QStringList{"mnuHelpOverview=OVER-VIEW", "-", "mnuHelpCases=CASES 1 thru 4", "-",
                          "mnuHelpAngles=CONNECTION ANGLES", "-", "mnuHelpBack=&BACK to HIP && VALLEY"}));
    // Print screen hands the recording printer an image, not a job of text lines.
    help->findChild<QAction *>("mnuFilePrintscreen")->trigger();
    QCOMPARE(shell.printer.images.size(), size_t(1));
}

// Which lines are underlined, and in what size: the title and the lines the page marks.
void HipHelp::pages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("underlinedBody");   // body lines underlined, counting empty ones
    QTest::newRow("overview") << "mnuHelpOverview"
                              << "OVER-VIEW OF HIP & VALLEY PROGRAM" << 3;
    QTest::newRow("cases") << "mnuHelpCases"
                           << "HIP & VALLEY ROOF ARRANGEMENTS." << 8;
    QTest::newRow("angles") << "mnuHelpAngles"
                            << "HIP & VALLEY ROOF FRAMING CONNECTION ANGLES" << 0;
}

void HipHelp::pages()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(int, underlinedBody);
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    help->findChild<QAction *>(page)->trigger();
    const QVector<DrawnLine> lines = drawnLines(help->page());
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines[0].text, QString());
    QCOMPARE(lines[1].text, at(6, title));
    QCOMPARE(lines[1].points, 16.0);
    QVERIFY(lines[1].underline);
    for (int i = 2; i < lines.size(); ++i) {
        // Empty lines have no pieces and so report size 0, which would fail the 14 point check.
        if (lines[i].text.isEmpty()) continue;
        QCOMPARE(lines[i].points, 14.0);
        QCOMPARE(lines[i].underline, i - 2 < underlinedBody);
        // Tab column 6, or 12 for the second line of a long definition.
        const int column = lines[i].text.indexOf(QRegularExpression("\\S")) + 1;
        // The column is the index of the first character that is not a space, plus 1: five leading
        // spaces give column 6. Column 12 is accepted on the angles page alone.
        QVERIFY2(column == 6 || (page == "mnuHelpAngles" && column == 12), qPrintable(lines[i].text));
    }
    if (page == "mnuHelpOverview")
        QVERIFY(lines[3].text.contains(QStringLiteral("published reference on 3-D Bevel Angles")));
}

void HipHelp::casesPageExactly()
{
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    help->Cases();
    QStringList got;
    for (const DrawnLine &l : drawnLines(help->page())) got << l.text;
    // The whole list is compared, so an extra, missing or moved empty line fails as surely as a
    // changed word.
    const QStringList expected{
        "",
        at(6, "HIP & VALLEY ROOF ARRANGEMENTS."),
        "",
        at(6, "CASE # 1:  Roof Angles S alike. Angle A = 90 Degrees. Angle D = 45 Degrees."),
        "",
        at(6, "CASE # 2:  Roof Angles S and SS not alike. Angle A = 90 Degrees. D + DD = 90 Degrees."),
        "",
        at(6, "CASE # 3:  Roof Angles S alike.  D = (90 + E) / 2.  DD = (90 - E) / 2"),
        "",
        at(6, "CASE # 4:  Roof Angles S and SS not alike.  D + DD = 90 + E.   D' + DD' = 90 - E"),
        "",
        at(6, "S and SS = Roof Slope Angles."),
        "",
        at(6, "D = Angle in Plan View between Ridge and Valley or Eave and Hip."),
        at(6, "Also marked DD, D' and DD' for different Roof arrangements."),
        "",
        at(6, "E = Any Angle in Plan View when Ridges are not perpendicular."),
        "",
        at(6, "RISE = Vertical dimension from Eave Line to Ridge Line."),
    };
    QCOMPARE(got, expected);
}

void HipHelp::anglesPageExactly()
{
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    help->Angles();
    const QVector<DrawnLine> lines = drawnLines(help->page());
    // Empty line and title, one empty line, then 19 lines of definitions: 22 in all, so the last
    // index is 21. A failed comparison leaves the test, which keeps the fixed indexes below in
    // range.
    QCOMPARE(lines.size(), 2 + 1 + 19);
    QCOMPARE(lines[2].text, QString());
    QCOMPARE(lines[3].text, at(6, "R1 = Angle of Hip Rafter or Valley Rafter."));
    QCOMPARE(lines[11].text, at(6, "C3 = Angle between Purlin Web and a plane perpendicular"));
    QCOMPARE(lines[12].text, at(12, "to both Web and Flange of Hip or Valley Rafter."));
    QCOMPARE(lines[14].text, at(12, "locating the intersection of Purlin Web."));
    QCOMPARE(lines[17].text,
             at(6, "C6' = Similar to C6; except other side of Rafter Web. Occurs only in CASE 2 and CASE 4."));
    QCOMPARE(lines[21].text, at(6, "SLOPE = WorkPoint at Ridges down to WorkPoint at Eaves."));
}

// Choosing the page already shown draws it again from the top, never a second copy below.
void HipHelp::redrawStartsFromTheTop()
{
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    help->Cases();
    const int once = help->page()->lineCount();
    help->findChild<QAction *>("mnuHelpCases")->trigger();
    QCOMPARE(help->page()->lineCount(), once);
    help->Overview();
    help->Angles();
    QCOMPARE(help->page()->lineCount(), 22);
    QCOMPARE(help->page()->lineText(1).trimmed(), QStringLiteral("HIP & VALLEY ROOF FRAMING CONNECTION ANGLES"));
}

// At the size it opens, on a screen 1024 pixels wide, every page stands whole: no line runs
// past the right edge, and no scroll bar is needed to reach one.
void HipHelp::everyLineWholeOnScreen()
{
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    // The viewport has its real size only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // The screen set up in main is wide enough; this skip is for a run on another platform with a
    // narrower one.
    if (help->screen()->availableGeometry().width() < 1024) QSKIP("needs a screen of 1024 pixels or more");
    QVERIFY(help->frameGeometry().width() <= help->screen()->availableGeometry().width());
    auto *area = help->findChild<QScrollArea *>("pageArea");
    for (const char *page : {"mnuHelpOverview", "mnuHelpCases", "mnuHelpAngles"}) {
        help->findChild<QAction *>(page)->trigger();
        // Lets pending layout and resize events run, so the sizes read below belong to the page
        // just chosen.
        QCoreApplication::processEvents();
        const QSize drawn = help->page()->sizeHint();
        // The overview is excused from the least width. The name is wrapped in QByteArray to
        // compare its characters; a bare == would compare two pointers.
        QVERIFY2(drawn.width() > 792 || QByteArray(page) == "mnuHelpOverview", page);   // wider than a calculator
        QVERIFY2(area->viewport()->width() >= drawn.width(), page);
        QVERIFY2(area->viewport()->height() >= drawn.height(), page);
        QVERIFY2(!area->horizontalScrollBar()->isVisible(), page);
        QVERIFY2(!area->verticalScrollBar()->isVisible(), page);
    }
}

// One job: the overview and the cases, a page break, then the connection angles.
void HipHelp::printedHelp()
{
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    // A page other than the first printed one is put up, so that the line count taken here shows
    // whether printing disturbs the window.
    help->Cases();
    const int shownLines = help->page()->lineCount();
    help->findChild<QAction *>("mnuFileHiphelp")->trigger();
    QCOMPARE(shell.printer.jobs.size(), size_t(1));
    // Copied, because a second job is added to the list further down and is compared with this
    // one.
    const RecordingPrinter::Job job = shell.printer.jobs[0];
    QVERIFY(job.finished);
    QCOMPARE(job.pages, 2);
    QCOMPARE(help->page()->lineCount(), shownLines);   // the window is left as it was

    // Gives the first line whose first piece is exactly this text, or -1. A piece's text has no
    // leading spaces; its place on the line is in its column.
    auto find = [&](const std::string &text) {
        for (size_t i = 0; i < job.lines.size(); ++i)
            if (!job.lines[i].pieces.empty() && job.lines[i].pieces[0].text == text) return int(i);
        return -1;
    };
    const int overview = find("OVER-VIEW OF HIP & VALLEY PROGRAM");
    const int cases = find("HIP & VALLEY ROOF ARRANGEMENTS.");
    const int angles = find("HIP & VALLEY ROOF FRAMING CONNECTION ANGLES");
    const int rise = find("RISE = Vertical dimension from Eave Line to Ridge Line.");
    QCOMPARE(overview, 1);
    // This also catches a text that was not found: -1 can't be greater than the overview's index
    // of 1. The indexes formed from these values below are therefore not negative.
    QVERIFY(overview < cases && cases < rise && rise < angles);
    QVERIFY(job.lines[0].pieces.empty());
    QVERIFY(job.lines[size_t(cases - 1)].pieces.empty());   // an empty line before each title
    QVERIFY(job.lines[size_t(angles - 1)].pieces.empty());
    QCOMPARE(job.lines[size_t(rise)].page, 1);
    // The page break comes before the empty line above the title, so that line already counts as
    // page 2.
    QCOMPARE(job.lines[size_t(angles - 1)].page, 2);   // the angles begin a new sheet
    QCOMPARE(job.lines.back().page, 2);

    for (size_t i = 0; i < job.lines.size(); ++i) {
        for (const RecordingPrinter::Piece &piece : job.lines[i].pieces) {
            QCOMPARE(piece.font.family, std::string("Arial"));
            QVERIFY(piece.font.bold);
            const bool title = int(i) == overview || int(i) == cases || int(i) == angles;
            // Titles print at 16 points as on the screen, but the body prints at 12 where the
            // screen uses 14.
            QCOMPARE(piece.font.pointSize, title ? 16.0 : 12.0);
            // Column 3 means two leading spaces. The angles are left out because their
            // continuation lines are set further in; printedAnglesWording checks those.
            if (int(i) < angles && !title) QCOMPARE(piece.column, 3);
        }
    }
    // Underlined: the titles, the overview's statement and the four CASE lines; nothing after.
    QVERIFY(job.lines[size_t(overview + 2)].pieces[0].font.underline);
    QVERIFY(!job.lines[size_t(overview + 4)].pieces[0].font.underline);
    // The CASE lines stand two apart, starting two below the title, so CASE # 4 is at 2 + 3 * 2 =
    // 8.
    QVERIFY(job.lines[size_t(cases + 8)].pieces[0].font.underline);
    QCOMPARE(job.lines[size_t(cases + 8)].text(),
             std::string(2, ' ') + "CASE # 4:  Roof Angles S and SS not alike.  D + DD = 90 + E.   D' + DD' = 90 - E");
    QVERIFY(!job.lines[size_t(cases + 10)].pieces[0].font.underline);
    QVERIFY(job.lines[size_t(angles)].pieces[0].font.underline);
    for (size_t i = size_t(angles + 1); i < job.lines.size(); ++i)
        for (const RecordingPrinter::Piece &piece : job.lines[i].pieces) QVERIFY(!piece.font.underline);
    // It prints the same whichever page is shown.
    help->Angles();
    help->findChild<QAction *>("mnuFileHiphelp")->trigger();
    QCOMPARE(shell.printer.jobs.size(), size_t(2));
    // Equal sizes are checked first, so the line by line comparison can't run past the end of the
    // second job.
    QCOMPARE(shell.printer.jobs[1].lines.size(), job.lines.size());
    for (size_t i = 0; i < job.lines.size(); ++i) QCOMPARE(shell.printer.jobs[1].lines[i].text(), job.lines[i].text());
}

// The printed connection angles: each entry after an empty line, the long ones on two lines.
void HipHelp::printedAnglesWording()
{
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    help->PrintHipHelp();
    const RecordingPrinter::Job &job = shell.printer.jobs.at(0);
    std::vector<std::string> page2;
    // text() puts a line's column back as leading spaces, so the indents are compared along with
    // the words.
    for (const RecordingPrinter::Line &line : job.lines)
        if (line.page == 2) page2.push_back(line.text());
    const std::string pad2(2, ' ');
    // A continuation line starts under the words after the equals sign. "R2 = " is 5 characters,
    // so 2 + 5 = 7 spaces; "C6' = " and "C7A = " are 6, so 8 spaces. The list opens with the empty
    // line that begins the sheet.
    const std::vector<std::string> expected{
        "",
        pad2 + "HIP & VALLEY ROOF FRAMING CONNECTION ANGLES",
        "",
        pad2 + "R1 = Angle of Hip Rafter or Valley Rafter.",
        "",
        pad2 + "R2 = Angle on Hip or Valley Rafter Web;",
        std::string(7, ' ') + "locating the intersection of Purlin Web.",
        "",
        pad2 + "R3 = Angle on Hip or Valley Rafter Flange;",
        std::string(7, ' ') + "locating the intersection of Purlin Web.",
        "",
        pad2 + "P1 = Angle on Purlin Web; locating the",
        std::string(7, ' ') + "intersection of Hip or Valley Rafter Web.",
        "",
        pad2 + "P2 = Angle on Purlin Flange; locating the",
        std::string(7, ' ') + "intersection of Hip or Valley Rafter Web.",
        "",
        pad2 + "P3 = Angle on Purlin Web; locating the",
        std::string(7, ' ') + "intersection of Hip or Valley Rafter Flange.",
        "",
        pad2 + "C1 = Complement of the acute angle between the",
        std::string(7, ' ') + "Purlin Web and Hip or Valley Rafter Web.",
        "",
        pad2 + "C2 = Complement of the acute angle between the",
        std::string(7, ' ') + "Purlin Web and Hip or Valley Rafter Flange.",
        "",
        pad2 + "C3 = Angle between the Purlin Web and a plane perpendicular",
        std::string(7, ' ') + "to both Web and Flange of the Hip or Valley Rafter.",
        "",
        pad2 + "C4 = Angle on a plane perpendicular to Web and Flange of Hip",
        std::string(7, ' ') + "or Valley Rafter; locating the intersection of Purlin Web.",
        "",
        pad2 + "C5 = Angle between Roof Plane and Hip or Valley Rafter Flange.",
        "",
        pad2 + "C6 = Angle between Roof Plane and Hip or Valley Rafter Web.",
        "",
        pad2 + "C6' = Similar to C6; except other side of Rafter Web.",
        std::string(8, ' ') + "Occurs only in CASE 2 and CASE 4.",
        "",
        pad2 + "C7 = Inside Valley Angle in excess of 90 degrees.",
        "",
        pad2 + "C7A = 180 degrees minus inside Valley Angle.",
        std::string(8, ' ') + "Occurs only when C8 exceeds 135 degrees.",
        "",
        pad2 + "C8 = Total inside Valley Angle.",
        std::string(7, ' ') + "C8 = C6 + C6'. C8 = 90 degrees + C7.",
        "",
        pad2 + "SLOPE = WorkPoint at Ridges down to WorkPoint at Eaves.",
    };
    QCOMPARE(page2, expected);
}

void HipHelp::noPrinter()
{
    TestShell shell;
    frmHipHelp *help = openHelp(shell);
    // The printer is taken away only after the window is open, so the fault is met by the print
    // call itself.
    shell.printer.available = false;
    help->PrintHipHelp();
    QCOMPARE(shell.messages.shown.size(), 1);
    // The expected wording is taken from the fault class, so the test does not repeat it.
    const PrinterFault fault(true);
    QCOMPARE(shell.messages.shown[0].prompt, QString::fromStdString(fault.prompt()));
    QVERIFY(shell.printer.jobs.empty());
}

void HipHelp::backCloses()
{
    for (const char *item : {"mnuFileBack", "mnuHelpBack"}) {
        // A new shell for each item, so the second way back does not depend on what the first one
        // left.
        TestShell shell;
        registerHipWindows(shell.windows());
        QWidget *hip = shell.open("frmHip");
        // The help is opened from the hip window's own menu here, not through openHelp, so that
        // there is a window to go back to.
        hip->findChild<QAction *>("mnuHelpAngles")->trigger();
        auto *help = shell.windows().findAs<frmHipHelp>("frmHipHelp");
        QVERIFY(help);
        help->findChild<QAction *>(item)->trigger();
        // The window may go only after further events have run, so this waits for it. The old help
        // pointer must not be used from here on; it is set again below.
        QTRY_VERIFY(!shell.windows().find("frmHipHelp"));
        QVERIFY(shell.windows().find("frmHip"));
        // Going back closes the help alone: the hip window stays and the program is not ended.
        QCOMPARE(shell.programEnd.ended, 0);
        // The next HELP item draws its page afresh in a new window.
        hip->findChild<QAction *>("mnuHelpOverview")->trigger();
        help = shell.windows().findAs<frmHipHelp>("frmHipHelp");
        QVERIFY(help);
        QCOMPARE(help->page()->lineText(1).trimmed(), QStringLiteral("OVER-VIEW OF HIP & VALLEY PROGRAM"));
    }
}

// The help must fit whole on the smallest screen it is made for, 1024 by 768 at 96 dpi; the
// offscreen platform's own screen is 800 pixels wide.
int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    // Must come before QApplication, which loads the platform and its screens when it is
    // constructed. The directory is declared first, so it outlives the application.
    hiptest::useOffscreenScreens(dir, R"([{"name": "1024", "x": 0, "y": 0, "width": 1024, "height": 768, )"
                                      R"("logicalDpi": 96}])");
    QApplication app(argc, argv);
    // Fixes the size of a point at 96 dpi, so that 14 point text is about 18.7 pixels and the fit
    // on the 1024 pixel screen does not vary with the machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    HipHelp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_frmHipHelp.moc"
