#include "hip/frmHip.h"

#include <QAction>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>

#include "core/module1.h"
#include "core/number_text.h"
#include "hip/frmHipHelp.h"
#include "hip/hip_math.h"
#include "shell/look.h"
#include "shell/qt_text.h"
#include "shell/shell_parts.h"
#include "shell/window_manager.h"

namespace {

WindowDesign hipDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmHip");
    windowDesign.caption = QStringLiteral("  HIP AND VALLEY");
    windowDesign.printTextName = QStringLiteral("mnuFilePrint");
    windowDesign.printTextCaption = QStringLiteral("&PRINT TEXT");
    windowDesign.printScreenCaption = QStringLiteral("PRINT SCREEN");
    windowDesign.dataEntryCaption.clear();   // the hip and valley has its own three help pages instead
    windowDesign.drawingsCaption = QStringLiteral("&DRAWINGS");
    windowDesign.drawings = frmHip::drawingTable();
    return windowDesign;
}

// Shared by the first layout and ClearAll, so the window returns to the same prompt it opened
// with.
const char *const SelectCaseTitle = "SELECT CASE # 1, 2, 3, or 4.";

}   // namespace

QVector<DrawingDesign> frmHip::drawingTable()
{
    // Each drawing is 660 x 500 in a window whose inner area is 659 x 501.
    auto drawing = [](int n, const char *caption, const char *item, const char *itemName, const char *file,
                      const char *image) {
        return DrawingDesign{QStringLiteral("frmHip%1").arg(n),
                             QString::fromLatin1(caption),
                             QString::fromLatin1(item),
                             QString::fromLatin1(itemName),
                             QSize(659, 501),
                             QStringLiteral(":/drawings/%1.svg").arg(QString::fromLatin1(file)),
                             QSize(660, 500),
                             QString::fromLatin1(image)};
    };
    return {
        drawing(1, "  CASE-1", "CASE-1", "mnuDrawCase1", "hip_case1", "imgCase1"),
        drawing(2, "  CASE 2", "CASE-2", "mnuDrawCase2", "hip_case2", "imgCase2"),
        drawing(3, "  CASE 3", "CASE-3", "mnuDrawCase3", "hip_case3", "imgCase3"),
        drawing(4, "  CASE 4", "CASE-4", "mnuDrawCase4", "hip_case4", "imgCase4"),
        drawing(5, "  SECTIONS", "SECTIONS", "mnuDrawSections", "hip_sections", "imgSections"),
        drawing(6, "  VALLEY ISOMETRIC VIEW  (CASE 2)", "ISOMETRIC VIEW", "mnuDrawIsometric", "hip_isometric",
                "imgIsometric"),
    };
}

QWidget *frmHip::makeDrawingWindow(AppContext &context, const DrawingDesign &drawing)
{
    auto *window = new DrawingWindow(context, drawing);
    if (drawing.windowName == QLatin1String("frmHip3") || drawing.windowName == QLatin1String("frmHip5")) {
        // Blank white over a corner the picture leaves white, so it hides nothing drawn.
        QWidget *picture = window->findChild<QWidget *>(drawing.imageName);
        auto *label = new QLabel(picture);
        label->setObjectName(QStringLiteral("Label1"));
        paintBackground(label, Qt::white);
        const QSize corner(90, 30);
        label->setGeometry(QRect(
            QPoint(drawing.picture.width() - corner.width(), drawing.picture.height() - corner.height()), corner));
    }
    return window;
}

frmHip::frmHip(AppContext &context) : CalculatorWindow(context, hipDesign())
{
    buildFrame();

    connect(insertHelpItem(QStringLiteral("mnuHelpOverview"), QStringLiteral("OVER-VIEW")), &QAction::triggered, this,
            [this] { showHelpPage(&frmHipHelp::Overview); });
    connect(insertHelpItem(QStringLiteral("mnuHelpCases"), QStringLiteral("CASES 1 thru 4")), &QAction::triggered, this,
            [this] { showHelpPage(&frmHipHelp::Cases); });
    connect(insertHelpItem(QStringLiteral("mnuHelpAngles"), QStringLiteral("CONNECTION ANGLES")), &QAction::triggered,
            this, [this] { showHelpPage(&frmHipHelp::Angles); });

    onSelectionChanged(List1, [this] { List1Click(); });
    onClick(cmdExecute, [this] { Execute(); });
    onClick(cmdClear, [this] { ClearAll(); });
    setDefaultButton(cmdExecute);
}

void frmHip::buildFrame()
{
    const QFont boxFont = Look::courierBold(12);
    lblTitle = makeLabel(QStringLiteral("lblTitle"), QString::fromLatin1(SelectCaseTitle));
    lblTitle->setFont(Look::font(QStringLiteral("Arial"), 14.25, true, true));
    lblTitle->setAlignment(Qt::AlignCenter);

    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    auto *columns = new QHBoxLayout(frame);
    columns->setSizeConstraint(QLayout::SetFixedSize);
    columns->setContentsMargins(10, 12, 10, 12);
    columns->setSpacing(14);
    auto *left = new QGridLayout;
    auto *right = new QGridLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    for (QGridLayout *grid : {left, right}) {
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(6);
    }

    lblCase = makeLabel(QStringLiteral("lblCase"), QStringLiteral("CASE # ="), frame);
    lblCase->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    List1 = makeCaseList(4, Look::courierBold(14.25), frame);
    left->addWidget(lblCase, 0, 0);
    left->addWidget(List1, 0, 1);

    auto row = [&boxFont](const char *label, const char *caption, const char *box) {
        return RowDesign{QString::fromLatin1(label), QString::fromLatin1(caption), QString::fromLatin1(box), boxFont};
    };
    const QVector<Row> leftRows =
        addRows(left,
                {row("lblAngleA", "ANGLE S =", "txtAngleS"), row("lblRise", "RISE =", "txtRise"),
                 row("lblAngleSS", "ANGLE SS =", "txtAngleSS"), row("lblAngleE", "ANGLE E =", "txtAngleE"),
                 row("lblD", "D =", "txtD"), row("lblR1", "R1 =", "txtR1"), row("lblR2", "R2 =", "txtR2"),
                 row("lblR3", "R3 =", "txtR3"), row("lblP1", "P1 =", "txtP1")},
                1);
    const QVector<Row> rightRows =
        addRows(right, {row("lblP2", "P2, C3 =", "txtP2"), row("lblP3", "P3 =", "txtP3"), row("lblC1", "C1 =", "txtC1"),
                        row("lblC2", "C2 =", "txtC2"), row("lblC4", "C4, C5 =", "txtC4"), row("lblC6", "C6 =", "txtC6"),
                        row("lblC7", "C7 =", "txtC7"), row("lblC7A", "C7A =", "txtC7A"), row("lblC8", "C8 =", "txtC8"),
                        row("lblSlope", "SLOPE =", "txtSlope")});

    lblAngleA = leftRows[0].label;
    txtAngleS = leftRows[0].box;
    lblRise = leftRows[1].label;
    txtRise = leftRows[1].box;
    lblAngleSS = leftRows[2].label;
    txtAngleSS = leftRows[2].box;
    lblAngleE = leftRows[3].label;
    txtAngleE = leftRows[3].box;
    lblD = leftRows[4].label;
    txtD = leftRows[4].box;
    txtR1 = leftRows[5].box;
    txtR2 = leftRows[6].box;
    txtR3 = leftRows[7].box;
    txtP1 = leftRows[8].box;
    txtP2 = rightRows[0].box;
    txtP3 = rightRows[1].box;
    txtC1 = rightRows[2].box;
    txtC2 = rightRows[3].box;
    txtC4 = rightRows[4].box;
    lblC6 = rightRows[5].label;
    txtC6 = rightRows[5].box;
    txtC7 = rightRows[6].box;
    txtC7A = rightRows[7].box;
    txtC8 = rightRows[8].box;
    txtSlope = rightRows[9].box;

    // Every box, and the list, one width: an angle line, 19 characters of bevel and 9 of degrees,
    // with the box's own frame and margins. Two columns of them fit the restored window.
    const QFontMetrics metrics(boxFont);
    const int boxWidth = metrics.horizontalAdvance(QString(28, QLatin1Char('0'))) + 10;
    const int boxHeight = txtAngleS->sizeHint().height();
    for (const QVector<Row> *rows : {&leftRows, &rightRows})
        for (const Row &row : *rows) row.box->setFixedWidth(boxWidth);
    List1->setFixedSize(boxWidth, std::max(boxHeight, QFontMetrics(List1->font()).height() + 6));
    const int cell = (boxWidth - 2 * List1->frameWidth()) / 4;
    for (int i = 0; i < List1->count(); ++i) {
        List1->item(i)->setTextAlignment(Qt::AlignCenter);
        List1->item(i)->setSizeHint(QSize(cell, List1->height() - 2 * List1->frameWidth()));
    }

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR ALL"), frame);
    cmdMenu = makeMenuButton(frame);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (QPushButton *b : {cmdExecute, cmdClear, cmdMenu}) {
        b->setMinimumHeight(boxHeight + 8);
        buttons->addWidget(b);
    }
    left->addLayout(buttons, 10, 0, 1, 2);
    right->setRowMinimumHeight(10, boxHeight + 8);

    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(4, 12, 4, 8);
    page->setSpacing(12);
    page->addWidget(lblTitle, 0, Qt::AlignHCenter);
    page->addWidget(frame, 0, Qt::AlignHCenter);
    page->addStretch(1);

    // The inputs first, then the commands, then the results.
    QWidget *order[] = {List1, txtAngleS, txtRise, txtAngleSS, txtAngleE, cmdExecute, cmdClear, cmdMenu,
                        txtD,  txtR1,     txtR2,   txtR3,      txtP1,     txtP2,      txtP3,    txtC1,
                        txtC2, txtC4,     txtC6,   txtC7,      txtC7A,    txtC8,      txtSlope};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmHip::showHelpPage(void (frmHipHelp::*page)())
{
    WindowManager &windows = context().windows();
    // The page is chosen before the window is shown, so it does not open on another page first. If
    // the instance is not a frmHipHelp the choice is skipped, and the window is still asked for.
    if (auto *help = qobject_cast<frmHipHelp *>(windows.instance(QStringLiteral("frmHipHelp")))) (help->*page)();
    windows.show(QStringLiteral("frmHipHelp"));
}

void frmHip::List1Click()
{
    takePickedCase(List1);
    txtAngleS->setFocus();
    // A hidden row keeps its place, so the rows below it do not move up.
    setRowVisible(lblAngleSS, txtAngleSS, true);
    setRowVisible(lblAngleE, txtAngleE, true);
    switch (m().CaseNumber) {
    case 1:
        lblTitle->setText(QStringLiteral("ENTER S and RISE"));
        setRowVisible(lblAngleSS, txtAngleSS, false);
        setRowVisible(lblAngleE, txtAngleE, false);
        break;
    case 2:
        lblTitle->setText(QStringLiteral("ENTER S, RISE, and SS"));
        setRowVisible(lblAngleE, txtAngleE, false);
        break;
    case 3:
        lblTitle->setText(QStringLiteral("ENTER S, RISE, and E"));
        setRowVisible(lblAngleSS, txtAngleSS, false);
        break;
    case 4: lblTitle->setText(QStringLiteral("ENTER S, RISE, SS, and E")); break;
    default: break;
    }
}

float frmHip::readAngle(QLineEdit *box, const std::string &label, const std::string &name)
{
    requireNumber(box, name);
    return *readAngleBox(box, label, AngleReading::DegreesAndBevelShown);
}

float frmHip::readRise()
{
    const float rise = readRequiredDimension(txtRise, "    RISE", "RISE");
    // The rise box shows its whole dimension line, the decimal feet after the feet and inches.
    setBox(txtRise, m().DimensionLine);
    return rise;
}

void frmHip::Execute()
{
    Module1 &mm = m();
    const int caseNumber = mm.CaseNumber;
    if (caseNumber < 1 || caseNumber > 4)
        throw CalcFault("HIGHLIGHT 1, 2, 3, or 4", " SELECT CASE NUMBER !", MessageIcon::Exclamation);
    mm.ReportHeading = "HIP AND VALLEY CASE #" + NumberText(caseNumber);
    mm.AddReportHeading();

    // Each value is checked as it is read: a roof that cannot be framed is refused at its box.
    const float S = readAngle(txtAngleS, " ANGLE S", "ANGLE S");
    CheckSlopeAngle(S, "ANGLE S");
    const float RISE = readRise();
    CheckRise(caseNumber, RISE);
    float SS = 0, E = 0;
    if (caseNumber == 2 || caseNumber == 4) {
        SS = readAngle(txtAngleSS, "ANGLE SS", "ANGLE SS");
        CheckSlopeAngle(SS, "ANGLE SS");
    }
    if (caseNumber == 3 || caseNumber == 4) {
        E = readAngle(txtAngleE, " ANGLE E", "ANGLE E");
        CheckSkewAngle(E);
    }

    // Every solution is worked out before the first is shown, so a roof that cannot be framed
    // is refused before the window or the report show any part of it.
    const std::vector<HipSolution> run = PlanHipRun(caseNumber, S, SS, E, RISE);
    const std::vector<HipBoxes> solved = reportSolutions(run, S, SS, RISE);

    // The report holds the whole run; the window shows it one solution at a time, each box
    // written as it is set.
    for (std::size_t i = 0; i < run.size(); ++i) {
        // The box is modal: the previous solution stays in the window while it is up. The
        // solutions come as D, DD, D', DD' in every case, as many as the case has.
        if (i == 1)
            NextSolutionDD();
        else if (i == 2)
            NextSolutionDPrime();
        else if (i == 3)
            NextSolutionDDPrime();
        lblD->setText(qs(run[i].planCaption));
        lblC6->setText(qs(run[i].c6Caption));
        lblTitle->setText(qs(run[i].heading));
        showSolution(solved[i]);
    }
}

std::vector<HipBoxes> frmHip::reportSolutions(const std::vector<HipSolution> &run, float S, float SS, float rise)
{
    Module1 &mm = m();
    // The solutions go into the report whole or not at all: with too little room left for all
    // of them the run stops here, its inputs written, as it would at a faulty input.
    const HeldRun held(*this);
    const float pairingBefore = std::exchange(mm.HipC6Sum, 0.0f);
    std::vector<HipBoxes> solved;
    for (const HipSolution &s : run) {
        if (s.resetsPairing) mm.HipC6Sum = 0;
        mm.ReportHeading = s.heading;
        mm.AddReportHeading();
        HipBoxes boxes;
        SolveHipConnection(mm, s.slopeSS ? SS : S, s.plan, rise, boxes);
        solved.push_back(boxes);
    }
    // The pairing is kept only once the solutions are in the report: should they not fit, it
    // goes back to what it was.
    commitRunKeeping(mm.HipC6Sum, pairingBefore);
    return solved;
}

// Overwrites all the result boxes with one solution. Some boxes serve two names: the P2 text
// stands for C3 as well, and the C4 text for C5, as their captions say.
void frmHip::showSolution(const HipBoxes &b)
{
    setBox(txtD, b.D);
    setBox(txtR1, b.R1);
    setBox(txtR2, b.R2);
    setBox(txtR3, b.R3);
    setBox(txtP1, b.P1);
    setBox(txtP2, b.P2);
    setBox(txtP3, b.P3);
    setBox(txtC1, b.C1);
    setBox(txtC2, b.C2);
    setBox(txtC4, b.C4);
    setBox(txtC6, b.C6);
    setBox(txtC7, b.C7);
    setBox(txtC7A, b.C7A);
    setBox(txtC8, b.C8);
    setBox(txtSlope, b.Slope);
}

void frmHip::NextSolutionDD() { showNextSolutionBox(QStringLiteral("DD")); }

void frmHip::NextSolutionDPrime() { showNextSolutionBox(QStringLiteral("D'")); }

void frmHip::NextSolutionDDPrime() { showNextSolutionBox(QStringLiteral("DD'")); }

// For DD the second line reads FOR ANGLE DD IN PLAN VIEW. Execute depends on this call not
// returning until the message is closed, because the next solution goes into the same boxes.
void frmHip::showNextSolutionBox(const QString &planAngle)
{
    showMessage(MessageIcon::Information,
                QStringLiteral("VIEW NEXT SOLUTION !\nFOR ANGLE %1 IN PLAN VIEW").arg(planAngle),
                QStringLiteral(" NEXT SOLUTION"));
}

void frmHip::ClearAll()
{
    // Clearing the selection runs the list's handler, which lays the rows out for the case
    // still held; the rows stay as the last case left them.
    List1->clearSelection();
    lblTitle->setText(QString::fromLatin1(SelectCaseTitle));
    lblD->setText(QStringLiteral("D ="));
    lblC6->setText(QStringLiteral("C6 ="));
    txtAngleS->clear();
    txtAngleS->setFocus();
    for (QLineEdit *box : {txtAngleSS, txtAngleE, txtRise, txtD, txtR1, txtR2, txtR3, txtP1, txtP2, txtP3, txtC1, txtC2,
                           txtC4, txtC6, txtC7, txtC7A, txtC8, txtSlope})
        box->clear();
    m().CaseNumber = 0;
    m().StartReportOver();
    m().HipC6Sum = 0;
}
