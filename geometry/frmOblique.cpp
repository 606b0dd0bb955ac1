/*
 * Solves a triangle from three typed parts and writes the remaining parts and the area to the
 * boxes and the report. Execute reads the boxes in a fixed order and adds up one weight for each
 * part it reads; the sum names the case for both the title and SolveObliqueTriangle. ShowSolution
 * then fills just the boxes that were not read, and runs twice when the given parts fit two
 * triangles. The table Parts, the box arrays and the Read flags share one index from 0 to 5, so
 * their order has to stay the same.
 */
#include "geometry/frmOblique.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <cstdint>

#include "core/faults.h"
#include "core/number_text.h"
#include "geometry/boxes.h"
#include "shell/look.h"

using geo::fitBoxesBesidePicture;

namespace {

WindowDesign obliqueDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmOblique");
    windowDesign.caption = QStringLiteral("   OBLIQUE TRIANGLE");
    return windowDesign;
}

const QSize PictureSize(475, 356);
// Clear puts this text back, because a run with three values replaces it with the name of its
// case.
const QString DesignTitle = QStringLiteral("ENTER ANY 3 VALUES");

// Ties a box to its field in TriangleParts through a member pointer, so that one loop can read or
// show all six parts. The side flag chooses between length and angle handling.
struct PartBox {
    float TriangleParts::*part;
    std::int16_t weight;
    const char *label;   // every label ends where the others do, so the " =" line up in the report
    bool side;
};

// Sides come first because Execute looks at an angle only after it has found a side. Moving an
// entry means moving the same one in inputs and outputs too, or a value would land in the wrong
// field.
const std::array<PartBox, 6> Parts{{
    {&TriangleParts::a, SideAWeight, " SIDE a", true},
    {&TriangleParts::b, SideBWeight, " SIDE b", true},
    {&TriangleParts::c, SideCWeight, " SIDE c", true},
    {&TriangleParts::A, AngleAWeight, "ANGLE A", false},
    {&TriangleParts::B, AngleBWeight, "ANGLE B", false},
    {&TriangleParts::C, AngleCWeight, "ANGLE C", false},
}};

// The name of each case, as the title of the frame shows it.
QString caseCaption(std::int16_t inputCase)
{
    // The sum identifies the three parts without their order. The captions agree with weights 2, 3
    // and 4 for sides a, b and c, and 6, 9 and 15 for angles A, B and C: a, b and A give 2 + 3 + 6
    // = 11, while b, c and A give 3 + 4 + 6 = 13. Changing a weight would break this list.
    switch (inputCase) {
    case 9: return QStringLiteral("SSS = a, b, c Known.");
    case 11: return QStringLiteral("SSA = a, b, A Known.");
    case 12: return QStringLiteral("SSA = a, c, A Known.");
    case 13: return QStringLiteral("SAS = b, A, c Known.");
    case 14: return QStringLiteral("SSA = a, b, B Known.");
    case 15: return QStringLiteral("SAS = a, B, c Known.");
    case 16: return QStringLiteral("SSA = b, c, B Known.");
    case 17: return QStringLiteral("SAA = a, A, B Known.");
    case 18: return QStringLiteral("SAA = b, A, B Known.");
    case 19: return QStringLiteral("ASA = A, c, B Known.");
    case 20: return QStringLiteral("SAS = a, C, b Known.");
    case 21: return QStringLiteral("SSA = a, c, C Known.");
    case 22: return QStringLiteral("SSA = b, c, C Known.");
    case 23: return QStringLiteral("SAA = a, A, C Known.");
    case 24: return QStringLiteral("ASA = A, b, C Known.");
    case 25: return QStringLiteral("SAA = c, A, C Known.");
    case 26: return QStringLiteral("ASA = B, a, C Known.");
    case 27: return QStringLiteral("SAA = b, B, C Known.");
    case 28: return QStringLiteral("SAA = c, B, C Known.");
    default: return QString();
    }
}

}   // namespace

frmOblique::frmOblique(AppContext &context) : CalculatorWindow(context, obliqueDesign())
{
    const QFont boxFont = Look::courierBold(14.25);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QVector<RowDesign> rows = {
        {QStringLiteral("lblSideA"), QStringLiteral(" SIDE a ="), QStringLiteral("txtSideA"), boxFont, left},
        {QStringLiteral("lblSideB"), QStringLiteral(" SIDE b ="), QStringLiteral("txtSideB"), boxFont, left},
        {QStringLiteral("lblSideC"), QStringLiteral(" SIDE c ="), QStringLiteral("txtSideC"), boxFont, left},
        {QStringLiteral("lblAngleA"), QStringLiteral("ANGLE A ="), QStringLiteral("txtAngleA"), boxFont, left},
        {QStringLiteral("lblAngleB"), QStringLiteral("ANGLE B ="), QStringLiteral("txtAngleB"), boxFont, left},
        {QStringLiteral("lblAngleC"), QStringLiteral("ANGLE C ="), QStringLiteral("txtAngleC"), boxFont, left},
        {QStringLiteral("lblArea"), QStringLiteral("AREA ="), QStringLiteral("txtArea"), boxFont, Qt::AlignCenter},
    };

    // Restored, the window's 792 pixels hold the frame and the 475-pixel picture side by side;
    // the boxes, all of one width, take what the labels leave of the frame.
    const int margin = 2;
    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    const geo::FrameBesidePicture laid = geo::layOutBesidePicture(body(), frame, margin, QMargins(4, 8, 4, 12), 4);
    QGridLayout *grid = laid.grid;
    lblTitle = makeLabel(QStringLiteral("lblTitle"), DesignTitle, frame);
    lblTitle->setFont(Look::font(QStringLiteral("Arial"), 15.75, true, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    grid->addWidget(lblTitle, 0, 0, 1, 2);

    const QVector<Row> made = addRows(grid, rows, 1);
    // Both arrays follow the order of rows, since the loop below pairs them by index alone. A row
    // added above needs its entry in each.
    QLabel **labels[] = {&lblSideA, &lblSideB, &lblSideC, &lblAngleA, &lblAngleB, &lblAngleC, &lblArea};
    QLineEdit **boxes[] = {&txtSideA, &txtSideB, &txtSideC, &txtAngleA, &txtAngleB, &txtAngleC, &txtArea};
    for (int i = 0; i < made.size(); ++i) {
        *labels[i] = made.at(i).label;
        *boxes[i] = made.at(i).box;
    }
    // The longest side an entry can give must show whole.
    fitBoxesBesidePicture(frame, made, PictureSize.width(), margin, boxFont, QStringLiteral(" 32767'- 11 15/16"));

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR"), frame);
    cmdMenu = makeMenuButton(frame);
    for (QPushButton *b : {cmdExecute, cmdClear, cmdMenu}) b->setFixedSize(128, 34);
    // The title has row 0 and the seven value rows have 1 to 7, so buttonRow is 8: a thin spacer,
    // with the buttons in rows 9 and 10.
    const int buttonRow = rows.size() + 1;
    grid->setRowMinimumHeight(buttonRow, 6);
    // The buttons span the frame, so the label column stays as narrow as its labels.
    auto *pair = new QHBoxLayout;
    pair->addWidget(cmdExecute);
    pair->addStretch(1);
    pair->addWidget(cmdClear);
    grid->addLayout(pair, buttonRow + 1, 0, 1, 2);
    grid->addWidget(cmdMenu, buttonRow + 2, 0, 1, 2, Qt::AlignRight);

    QWidget *picture = makePicture(QStringLiteral("imgOblique"), QStringLiteral(":/drawings/oblique.svg"), PictureSize);
    laid.addPicture(picture);

    setDefaultButton(cmdExecute);
    // Sides that cannot close are told; a full report is told by the guard; any other fault ends
    // the run where it stands, without a word.
    const RefusedRun silentButNoTriangle{[this](const CalcFault &fault) {
                                             if (dynamic_cast<const NegativeSquareRoot *>(&fault)) ShowNoTriangle();
                                         },
                                         RefusalMessage::Silent};
    onClick(
        cmdExecute, [this] { Execute(); }, silentButNoTriangle);
    onClick(cmdClear, [this] { Clear(); });
}

void frmOblique::Execute()
{
    // The heading goes in before any box is read, so a run that stops for too few values has
    // already added it.
    m().ReportHeading = "OBLIQUE TRIANGLE";
    m().AddReportHeading();

    QLineEdit *const inputs[] = {txtSideA, txtSideB, txtSideC, txtAngleA, txtAngleB, txtAngleC};
    std::int16_t InputCase = 0;
    int count = 0;
    int sides = 0;
    int angles = 0;
    float typedDegrees[2] = {};   // the angles of a SAA or ASA case, as typed
    Read read{};
    TriangleParts t;
    for (int i = 0; i < 6; ++i) {
        // Angles are looked at only beside a side, and only until three values are in hand.
        const bool examined = i < 3 || (i < 5 && sides > 0 && count < 3) || (i == 5 && count == 2);
        // A box passed over here keeps a false flag in read, so ShowSolution later overwrites
        // whatever was typed in it. With sides 3, 4 and 5 and an angle A typed as well, count is 3
        // when A comes up: A is not read and is replaced by the solved angle. With no side at all,
        // no angle is read and count stays 0.
        if (!examined || !holdsNumber(inputs[i])) continue;
        const PartBox &p = Parts[size_t(i)];
        if (p.side) {
            t.*p.part = readDimensionBox(inputs[i], p.label).value();
            ++sides;
        } else {
            const TypedAngle angle = readTypedAngleBox(inputs[i], p.label, AngleReading::Degrees).value();
            // The bound protects the array of two. At most two angles get here anyway, because a
            // side must come first and reading stops at three values.
            if (angles < 2) typedDegrees[angles] = angle.degrees;
            ++angles;
            t.*p.part = angle.radians;
        }
        InputCase += p.weight;
        ++count;
        read[size_t(i)] = true;
    }
    if (count < 3) {
        showMessage(MessageIcon::Critical, QStringLiteral("3- Values must be entered !"),
                    QStringLiteral(" Insufficient Input"));
        return;
    }

    // Set before solving, so the case stays in the title even when the solver stops on an
    // arithmetic fault. ShowNoTriangle replaces it.
    lblTitle->setText(caseCaption(InputCase));
    // With two angles given, the third is what they leave of 180 degrees, so the pair is tested
    // before the solver runs. The test takes the degrees as typed, not the converted radians.
    if (angles == 2 && !AnglesLeaveRoomForThird(typedDegrees[0], typedDegrees[1])) {
        ShowNoTriangle();
        return;
    }
    const ObliqueSolution solution = SolveObliqueTriangle(InputCase, t);
    switch (solution.outcome) {
    case ObliqueOutcome::NoTriangle: ShowNoTriangle(); return;
    case ObliqueOutcome::ArithmeticFault: return;
    case ObliqueOutcome::Solved:
    case ObliqueOutcome::SecondSolution: break;
    }
    ShowSolution(solution.first, read);
    // The first solution has to be written before the second heading, so that each set of lines
    // stands under its own heading in the report. The boxes are then overwritten and end up with
    // the second solution; the first remains in the report.
    if (solution.outcome == ObliqueOutcome::SecondSolution) {
        ShowTwoSolutions();
        lblTitle->setText(QStringLiteral("SECOND SOLUTION"));
        ShowSolution(solution.second, read);
    }
}

void frmOblique::ShowSolution(TriangleParts t, const Read &read)
{
    QLineEdit *const outputs[] = {txtSideA, txtSideB, txtSideC, txtAngleA, txtAngleB, txtAngleC};
    for (int i = 0; i < 6; ++i) {
        // Parts that were read keep the text the user typed. For the second solution the flags are
        // the same, so exactly the boxes filled by the first one are written again.
        if (read[size_t(i)]) continue;
        const PartBox &p = Parts[size_t(i)];
        if (p.side) {
            showLength(outputs[i], t.*p.part, p.label);
        } else {
            // FormatAngle leaves its text in DegreesText, which the next angle formatted will
            // replace, so it is copied to the box at once.
            m().FormatAngle(t.*p.part, p.label);
            setBox(outputs[i], m().DegreesText);
        }
    }
    // Takes the sides from t rather than from the boxes, so typed and solved sides are used alike
    // and no formatted text is read back.
    getArea(t.a, t.b, t.c);
}

void frmOblique::getArea(float SA, float SB, float SC)
{
    const std::string area = NumberText(ObliqueTriangleArea(SA, SB, SC)) + " SQ.FT.";
    setBox(txtArea, area);
    m().AppendReportLine("   AREA =" + area);
}

void frmOblique::ShowTwoSolutions()
{
    m().ReportHeading = "SECOND SOLUTION";
    m().AddReportHeading();
    showMessage(MessageIcon::Information, QStringLiteral("This Triangle has Two Solutions."),
                QStringLiteral(" TWO SOLUTIONS"));
}

void frmOblique::ShowNoTriangle()
{
    showMessage(MessageIcon::Critical, QStringLiteral("Impossible Triangle !\r\nIt will not close !"),
                QStringLiteral(" NO TRIANGLE"));
    lblTitle->setText(QStringLiteral("NO TRIANGLE !"));
}

void frmOblique::Clear()
{
    // Only the controls go back to their starting state; the lines already in the report stay.
    lblTitle->setText(DesignTitle);
    txtSideA->clear();
    txtSideA->setFocus();
    for (QLineEdit *box : {txtSideB, txtSideC, txtAngleA, txtAngleB, txtAngleC, txtArea}) box->clear();
}
