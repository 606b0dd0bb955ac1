#include "shell/frmHelp.h"

#include <QMenu>
#include <QMenuBar>

#include "shell/app_context.h"
#include "shell/drawn_text.h"
#include "shell/look.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"

frmHelp::frmHelp(AppContext &context) : QMainWindow(nullptr), context_(context)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral(" MAIN HELP"));
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&FILE"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("mnuFilePrintscreen"), QStringLiteral("PRINT SCREEN")),
            &QAction::triggered, this, [this] { PrintWindowImage(context_, this); });
    addMenuSeparator(file, QStringLiteral("mnuFileBar"));
    connect(addMenuItem(file, QStringLiteral("mnuFileBack"), QStringLiteral("&BACK")), &QAction::triggered, this,
            &QWidget::close);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&HELP"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addMenuItem(help, QStringLiteral("mnuDataEntry"), QStringLiteral("DATA ENTRY")), &QAction::triggered, this,
            &frmHelp::Help);
    addMenuSeparator(help, QStringLiteral("mnuHelpBar"));
    connect(addMenuItem(help, QStringLiteral("mnuHelpHistory"), QStringLiteral("HISTORY")), &QAction::triggered, this,
            &frmHelp::History);

    page_ = new DrawnText(this);
    page_->setObjectName(QStringLiteral("page"));
    paintBackground(page_, Qt::white);
    setCentralWidget(page_);

    resize(792, 554 + menuBar()->sizeHint().height());
    centreOnScreen(this, size());
}

void frmHelp::drawPage(int titleColumn, const QString &title, const QStringList &body)
{
    page_->clear();
    // A font applies only to what is printed after it, so each change has to come before its text:
    // 18 point underlined for the title, then 14 point without underline for the body.
    page_->setDrawFont(Look::font(QStringLiteral("Arial"), 18, true, true));
    page_->endLine();
    page_->printLine(titleColumn, title);
    page_->setDrawFont(Look::font(QStringLiteral("Arial"), 14, true, true));
    page_->endLine();
    page_->setDrawFont(Look::font(QStringLiteral("Arial"), 14, true, false));
    for (const QString &line : body) {
        // An empty entry makes a blank line and adds no piece to the page. An entry made of blanks
        // would be printed as text.
        if (line.isEmpty())
            page_->endLine();
        else
            page_->printLine(6, line);
    }
}

// The examples in the text follow one rule: feet times 100, plus inches, plus sixteenths divided
// by 100. For 8'-7 5/16 that is 800 + 7 + 0.05 = 807.05, and 10 3/4" is 10 + 12/100 = 10.12. Any
// example added here should be worked out the same way, with 5 sixteenths written as .05, not .5.
void frmHelp::Help()
{
    // Column 20 is measured in the title's 18 point font, 19 average widths from the left edge.
    // Body column 6 is measured in the 14 point font, so the two numbers are not on one scale.
    drawPage(20, QStringLiteral("BASIC INFORMATION AND DATA ENTRY."),
             {
                 QStringLiteral("Turn \"Num-Lock\" ON to access Numeric Keypad."),
                 QStringLiteral("All Angles to be entered in Decimal Degrees."),
                 QStringLiteral("BEVEL = *7 1/2\" to 12\" (Asterisk) denotes Angle is greater than 45 Degrees."),
                 QStringLiteral("All Dimensions to be entered in Feet, Inches, and 16ths."),
                 QStringLiteral("Feet and Inches are left of the decimal point."),
                 QStringLiteral("16ths are right of the decimal point."),
                 QStringLiteral("Allow 2-places for Inches, and 2-places for 16ths."),
                 QStringLiteral("8'-7 5/16 to be entered as 807.05"),
                 QStringLiteral("47'-10 13/16 to be entered as 4710.13"),
                 QStringLiteral("10 3/4\" to be entered as 10.12"),
                 QStringLiteral("102'-9 to be entered as 10209   (No decimal point necessary !)"),
                 QStringLiteral("Inches may be entered up to 99, which is equal to 8'-3"),
                 QString(),
                 QStringLiteral("Please don't be alarmed or frustrated, if at first, you get a"),
                 QStringLiteral("\"Message Box\" stating \"NO INPUT\" or \"INVALID ENTRY\""),
                 QStringLiteral("This Program contains many \"CHECKS\" for User Input."),
                 QStringLiteral("A \"Warning Message Box\" is no fun, but better than an Incorrect Answer."),
                 QString(),
                 QStringLiteral("HAVE A GREAT DAY !"),
             });
}

// Positions follow the order of the list, so adding or removing an entry moves the ones below it
// without other changes. Each QString() is the gap between two paragraphs.
void frmHelp::History()
{
    drawPage(30, QStringLiteral("A LITTLE HISTORY"),
             {
                 QStringLiteral("These calculations were gathered over many years at the drawing board,"),
                 QStringLiteral("one job at a time, by a Detailer who grew tired of working out the same"),
                 QStringLiteral("triangles, hips, valleys and stair stringers by hand on every new project."),
                 QStringLiteral("Each one began as a page of notes and sketches kept in a desk drawer,"),
                 QStringLiteral("was checked against shop measurements and field fit-up, and was written"),
                 QStringLiteral("down again whenever a better way turned up on the next set of drawings."),
                 QStringLiteral("Bevels, bracing, skewed plates and camber all came from real jobs,"),
                 QStringLiteral("worked out under the pressure of a shop waiting for its drawings."),
                 QStringLiteral("In time the notes became programs, first on a pocket calculator,"),
                 QStringLiteral("then on the office computer, and at last in this one Program."),
                 QString(),
                 QStringLiteral("It is offered to fellow Detailers in the hope that it saves them"),
                 QStringLiteral("some of the hours spent checking and re-checking the same geometry,"),
                 QStringLiteral("and leaves more time for the details that need a Detailer's eye."),
                 QString(),
                 QStringLiteral("Always check the results against the drawings before they go to the shop."),
                 QString(),
                 QStringLiteral("Suggestions for new calculations are always welcome."),
                 QString(),
                 QStringLiteral("GOOD LUCK, AND GOOD DETAILING !"),
             });
}
