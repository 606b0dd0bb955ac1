#include "hip/frmHipHelp.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QtMath>
#include <functional>
#include <vector>

#include "core/faults.h"
#include "core/print_job.h"
#include "shell/app_context.h"
#include "shell/drawn_text.h"
#include "shell/fault_message.h"
#include "shell/look.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"

namespace {

// One body line of a page: its text (empty for an empty line), the tab column it starts at,
// and whether it is underlined.
struct HelpLine {
    // Must not be null: writeSection reads its first character to tell an empty line. Keep it to
    // Latin-1 characters, because drawPage converts it as such.
    const char *text;
    bool underline;
    // Ignored when the writer sets a bodyColumn of its own, as the printer's does.
    int column;
};

// The titles are shared by window and paper, so a change here shows in both.
const char *const OverviewTitle = "OVER-VIEW OF HIP & VALLEY PROGRAM";
const char *const CasesTitle = "HIP & VALLEY ROOF ARRANGEMENTS.";
const char *const AnglesTitle = "HIP & VALLEY ROOF FRAMING CONNECTION ANGLES";

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The solution counts and the rule for C7, C8 and SLOPE restate what PlanHipRun and
// PairSolution do; change them together.
const std::vector<HelpLine> &overviewBody()
{
    static const std::vector<HelpLine> lines = {
        {"", true, 6},
        {"Angles are marked as in a published reference on 3-D Bevel Angles.", true, 6},
        {"", true, 6},
        {"This Program gives the Plan Angles and the Framing Connection", false, 6},
        {"Angles of Hip and Valley Rafters and Purlins where two Roof", false, 6},
        {"Planes meet.", false, 6},
        {"", false, 6},
        {"Highlight the CASE # of the Roof arrangement (see CASES 1 thru 4).", false, 6},
        {"Enter the Angles in Decimal Degrees and the RISE in Feet, Inches", false, 6},
        {"and 16ths: ANGLE S and RISE always, ANGLE SS and ANGLE E when the", false, 6},
        {"Case asks for them. Then press EXECUTE.", false, 6},
        {"", false, 6},
        {"CASE # 1 has one solution, CASES 2 and 3 have two, CASE # 4 has four.", false, 6},
        {"Between solutions a Message Box waits: read the Angles shown, then", false, 6},
        {"press OK to VIEW the NEXT SOLUTION. PRINT TEXT prints them all.", false, 6},
        {"", false, 6},
        {"Every Angle is given as a Bevel on 12 and in Decimal Degrees.", false, 6},
        {"C7 or C7A, C8 and SLOPE complete each solution of CASES 1 and 3,", false, 6},
        {"and the second solution of each pair in CASES 2 and 4.", false, 6},
        {"", false, 6},
        {"CONNECTION ANGLES defines R1 thru C8 and SLOPE, and the DRAWINGS", false, 6},
        {"show the Roof arrangements and where each Angle is found.", false, 6},
    };
    return lines;
}

// The formulas are those of the plan angle functions: in case 3 with E = 30 degrees, D = (90 + 30)
// / 2 = 60 and DD = (90 - 30) / 2 = 30. The empty lines between the cases keep the underline flag
// on, which spares writeSection a font change at each of them.
const std::vector<HelpLine> &casesBody()
{
    static const std::vector<HelpLine> lines = {
        {"", true, 6},
        {"CASE # 1:  Roof Angles S alike. Angle A = 90 Degrees. Angle D = 45 Degrees.", true, 6},
        {"", true, 6},
        {"CASE # 2:  Roof Angles S and SS not alike. Angle A = 90 Degrees. D + DD = 90 Degrees.", true, 6},
        {"", true, 6},
        {"CASE # 3:  Roof Angles S alike.  D = (90 + E) / 2.  DD = (90 - E) / 2", true, 6},
        {"", true, 6},
        {"CASE # 4:  Roof Angles S and SS not alike.  D + DD = 90 + E.   D' + DD' = 90 - E", true, 6},
        {"", false, 6},
        {"S and SS = Roof Slope Angles.", false, 6},
        {"", false, 6},
        {"D = Angle in Plan View between Ridge and Valley or Eave and Hip.", false, 6},
        {"Also marked DD, D' and DD' for different Roof arrangements.", false, 6},
        {"", false, 6},
        {"E = Any Angle in Plan View when Ridges are not perpendicular.", false, 6},
        {"", false, 6},
        {"RISE = Vertical dimension from Eave Line to Ridge Line.", false, 6},
    };
    return lines;
}

// The window's wording only; the printed one is in printedAngles, so a changed definition must be
// edited in both. Column 12 marks the continuation of the line above. The C7 and C7A entries
// follow InsideValleyAngle: a C8 of 120 degrees gives C7 = 120 - 90 = 30, while a C8 of 150 gives
// C7A = 180 - 150 = 30.
const std::vector<HelpLine> &anglesBody()
{
    static const std::vector<HelpLine> lines = {
        {"", false, 6},
        {"R1 = Angle of Hip Rafter or Valley Rafter.", false, 6},
        {"R2 = Angle on Hip or Valley Rafter Web; locating the intersection of Purlin Web.", false, 6},
        {"R3 = Angle on Hip or Valley Rafter Flange; locating the intersection of Purlin Web.", false, 6},
        {"P1 = Angle on Purlin Web; locating the intersection of Hip or Valley Rafter Web.", false, 6},
        {"P2 = Angle on Purlin Flange; locating the intersection of Hip or Valley Rafter Web.", false, 6},
        {"P3 = Angle on Purlin Web; locating the intersection of Hip or Valley Rafter Flange.", false, 6},
        {"C1 = Complement of the acute angle between Purlin Web and Hip or Valley Rafter Web.", false, 6},
        {"C2 = Complement of the acute angle between Purlin Web and Hip or Valley Rafter Flange.", false, 6},
        {"C3 = Angle between Purlin Web and a plane perpendicular", false, 6},
        {"to both Web and Flange of Hip or Valley Rafter.", false, 12},
        {"C4 = Angle on a plane perpendicular to Web and Flange of Hip or Valley Rafter;", false, 6},
        {"locating the intersection of Purlin Web.", false, 12},
        {"C5 = Angle between Roof Plane and Hip or Valley Rafter Flange.", false, 6},
        {"C6 = Angle between Roof Plane and Hip or Valley Rafter Web.", false, 6},
        {"C6' = Similar to C6; except other side of Rafter Web. Occurs only in CASE 2 and CASE 4.", false, 6},
        {"C7 = Inside Valley Angle in excess of 90 degrees.", false, 6},
        {"C7A = 180 degrees minus inside Valley Angle. Occurs only when C8 exceeds 135 degrees.", false, 6},
        {"C8 = Total inside Valley Angle. C8 = C6 + C6'. C8 = 90 degrees + C7.", false, 6},
        {"SLOPE = WorkPoint at Ridges down to WorkPoint at Eaves.", false, 6},
    };
    return lines;
}

// The printed connection angles: the longer definitions on two lines, each entry after an empty line.
struct PrintedEntry {
    const char *first;
    const char *second;   // nullptr: one line
    // Read only when second is set; the one-line entries carry 0.
    int secondColumn;
};

// The first part goes to column 3, and secondColumn is 3 plus the length of the leading mark: "R2
// = " has 5 characters and gives 8, "C7A = " has 6 and gives 9.
const std::vector<PrintedEntry> &printedAngles()
{
    static const std::vector<PrintedEntry> entries = {
        {"R1 = Angle of Hip Rafter or Valley Rafter.", nullptr, 0},
        {"R2 = Angle on Hip or Valley Rafter Web;", "locating the intersection of Purlin Web.", 8},
        {"R3 = Angle on Hip or Valley Rafter Flange;", "locating the intersection of Purlin Web.", 8},
        {"P1 = Angle on Purlin Web; locating the", "intersection of Hip or Valley Rafter Web.", 8},
        {"P2 = Angle on Purlin Flange; locating the", "intersection of Hip or Valley Rafter Web.", 8},
        {"P3 = Angle on Purlin Web; locating the", "intersection of Hip or Valley Rafter Flange.", 8},
        {"C1 = Complement of the acute angle between the", "Purlin Web and Hip or Valley Rafter Web.", 8},
        {"C2 = Complement of the acute angle between the", "Purlin Web and Hip or Valley Rafter Flange.", 8},
        {"C3 = Angle between the Purlin Web and a plane perpendicular",
         "to both Web and Flange of the Hip or Valley Rafter.", 8},
        {"C4 = Angle on a plane perpendicular to Web and Flange of Hip",
         "or Valley Rafter; locating the intersection of Purlin Web.", 8},
        {"C5 = Angle between Roof Plane and Hip or Valley Rafter Flange.", nullptr, 0},
        {"C6 = Angle between Roof Plane and Hip or Valley Rafter Web.", nullptr, 0},
        {"C6' = Similar to C6; except other side of Rafter Web.", "Occurs only in CASE 2 and CASE 4.", 9},
        {"C7 = Inside Valley Angle in excess of 90 degrees.", nullptr, 0},
        {"C7A = 180 degrees minus inside Valley Angle.", "Occurs only when C8 exceeds 135 degrees.", 9},
        {"C8 = Total inside Valley Angle.", "C8 = C6 + C6'. C8 = 90 degrees + C7.", 8},
        {"SLOPE = WorkPoint at Ridges down to WorkPoint at Eaves.", nullptr, 0},
    };
    return entries;
}

QFont pageFont(double points, bool underline) { return Look::font(QStringLiteral("Arial"), points, true, underline); }

PrintFont printFont(double points, bool underline) { return PrintFont{"Arial", points, true, underline}; }

// Where a section goes, the window or the printer, and the sizes and columns it is set in there.
struct PageWriter {
    // All three functions must be set before writeSection runs, since calling an empty
    // std::function throws.
    std::function<void(double points, bool underline)> setFont;
    std::function<void()> endLine;
    std::function<void(int column, const char *text)> printLine;
    int titleColumn = 6;
    // A value other than 0 overrides the column of every line, so indents such as the 12 in
    // anglesBody are lost with it.
    int bodyColumn = 0;   // 0: the column each line gives
    double bodyPoints = 14;
};

// A section: an empty line and the title in 16 point underlined, then the body lines, the
// underline on until a line turns it off.
void writeSection(const PageWriter &out, const char *title, const std::vector<HelpLine> &body)
{
    out.setFont(16, true);
    out.endLine();
    out.printLine(out.titleColumn, title);
    bool underline = true;
    // Set even when the body is empty, so a caller that passes no lines is left with the body font
    // underlined.
    out.setFont(out.bodyPoints, underline);
    for (const HelpLine &line : body) {
        // The font is set again only where the flag changes: the overview has three underlined
        // lines, then one change for all the rest. A body that starts without underline, like the
        // angles, changes at its first line.
        if (line.underline != underline) {
            underline = line.underline;
            out.setFont(out.bodyPoints, underline);
        }
        if (*line.text == '\0')
            out.endLine();
        else
            out.printLine(out.bodyColumn != 0 ? out.bodyColumn : line.column, line.text);
    }
}

// On the window: the body in 14 point at the columns of the page.
void drawPage(DrawnText *page, const char *title, const std::vector<HelpLine> &body)
{
    // Without this the new page would be added below the one already drawn.
    page->clear();
    PageWriter out;
    out.setFont = [page](double points, bool underline) { page->setDrawFont(pageFont(points, underline)); };
    out.endLine = [page] { page->endLine(); };
    out.printLine = [page](int column, const char *text) { page->printLine(column, QString::fromLatin1(text)); };
    writeSection(out, title, body);
    // The scroll area does not resize its widget, so the page must take its new size itself, after
    // the last line is in; otherwise the scroll range would still be that of the previous page.
    page->adjustSize();
}

// Room for every line of the three pages whole: the widest line with as much white right of it as
// tab column 6 leaves left of it, and the tallest page; never less than a calculator window.
QSize roomForPages(DrawnText *page)
{
    const std::pair<const char *, const std::vector<HelpLine> *> pages[] = {
        {OverviewTitle, &overviewBody()}, {CasesTitle, &casesBody()}, {AnglesTitle, &anglesBody()}};
    QSize widestAndTallest;
    for (const auto &[title, body] : pages) {
        drawPage(page, title, *body);
        widestAndTallest = widestAndTallest.expandedTo(page->sizeHint());
    }
    page->clear();
    const qreal indent = 5 * QFontMetricsF(pageFont(14, false), page).averageCharWidth();
    return QSize(widestAndTallest.width() + qCeil(indent), widestAndTallest.height()).expandedTo(QSize(792, 554));
}

// On paper: the body in 12 point, every line at print column 3.
PageWriter printWriter(TextPrintJob &job)
{
    PageWriter out;
    out.setFont = [&job](double points, bool underline) { job.setFont(printFont(points, underline)); };
    out.endLine = [&job] { job.endLine(); };
    out.printLine = [&job](int column, const char *text) { job.printLine(column, text); };
    out.titleColumn = 3;
    out.bodyColumn = 3;
    out.bodyPoints = 12;
    return out;
}

}   // namespace

frmHipHelp::frmHipHelp(AppContext &context) : QMainWindow(nullptr), context_(context)
{
    setObjectName(QStringLiteral("frmHipHelp"));
    setWindowTitle(QStringLiteral("  HIP & VALLEY HELP"));
    setAttribute(Qt::WA_DeleteOnClose);

    // "&&" shows the ampersand of HIP & VALLEY; the single one marks B as the access key.
    const QString back = QStringLiteral("&BACK to HIP && VALLEY");
    QMenu *file = menuBar()->addMenu(QStringLiteral("&FILE"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("mnuFileHiphelp"), QStringLiteral("PRINT HIP-HELP")), &QAction::triggered,
            this, &frmHipHelp::PrintHipHelp);
    addMenuSeparator(file, QStringLiteral("mnuFileBar1"));
    connect(addMenuItem(file, QStringLiteral("mnuFilePrintscreen"), QStringLiteral("PRINT SCREEN")),
            &QAction::triggered, this, [this] { PrintWindowImage(context_, this); });
    addMenuSeparator(file, QStringLiteral("mnuFileBar2"));
    connect(addMenuItem(file, QStringLiteral("mnuFileBack"), back), &QAction::triggered, this, &QWidget::close);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&HELP"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addMenuItem(help, QStringLiteral("mnuHelpOverview"), QStringLiteral("OVER-VIEW")), &QAction::triggered,
            this, &frmHipHelp::Overview);
    addMenuSeparator(help, QStringLiteral("mnuHelpBar1"));
    connect(addMenuItem(help, QStringLiteral("mnuHelpCases"), QStringLiteral("CASES 1 thru 4")), &QAction::triggered,
            this, &frmHipHelp::Cases);
    addMenuSeparator(help, QStringLiteral("mnuHelpBar2"));
    connect(addMenuItem(help, QStringLiteral("mnuHelpAngles"), QStringLiteral("CONNECTION ANGLES")),
            &QAction::triggered, this, &frmHipHelp::Angles);
    addMenuSeparator(help, QStringLiteral("mnuHelpBar3"));
    connect(addMenuItem(help, QStringLiteral("mnuHelpBack"), back), &QAction::triggered, this, &QWidget::close);

    // On a screen too small for the window, what does not fit is scrolled to rather than cut off.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("pageArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    paintBackground(scroll->viewport(), Qt::white);
    page_ = new DrawnText;
    page_->setObjectName(QStringLiteral("page"));
    paintBackground(page_, Qt::white);
    const QSize room = roomForPages(page_);
    scroll->setWidget(page_);
    setCentralWidget(scroll);

    // Wider than a calculator window where a line needs it, so that every line stands whole on a
    // screen of 1024 pixels or more; on a smaller screen the window keeps to the screen and the
    // scroll bars reach the rest.
    QSize windowSize(room.width(), room.height() + menuBar()->sizeHint().height());
    if (const QScreen *screen = this->screen()) windowSize = windowSize.boundedTo(screen->availableGeometry().size());
    resize(windowSize);
    centreOnScreen(this, size());
}

void frmHipHelp::Overview() { drawPage(page_, OverviewTitle, overviewBody()); }

void frmHipHelp::Cases() { drawPage(page_, CasesTitle, casesBody()); }

void frmHipHelp::Angles() { drawPage(page_, AnglesTitle, anglesBody()); }

void frmHipHelp::PrintHipHelp()
{
    RunTellingFaults(context_, [this] {
        std::unique_ptr<TextPrintJob> job = context_.printer.startTextJob("HIP-HELP");
        const PageWriter out = printWriter(*job);
        writeSection(out, OverviewTitle, overviewBody());
        writeSection(out, CasesTitle, casesBody());
        job->newPage();
        // The connection angles in their printed wording, each entry after an empty line.
        writeSection(out, AnglesTitle, {});
        job->setFont(printFont(12, false));
        for (const PrintedEntry &entry : printedAngles()) {
            job->endLine();
            job->printLine(3, entry.first);
            if (entry.second) job->printLine(entry.secondColumn, entry.second);
        }
        job->finish();
    });
}
