/*
 * Solves a right triangle from two lengths, or from one length and an angle. Execute puts the
 * heading and the closing blank lines around Solve, which adds up a weight for each known part,
 * uses the sum to choose the case, and writes the missing parts. BevelAngle() is shared state: a
 * run with two lengths stores the solved angle there, and a later run with one length uses it.
 * SameBevel clears the lengths but keeps that angle, while ClearAll sets it to zero, which means
 * that no angle is known.
 */
#include "geometry/frmTriangle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <cstdint>
#include <optional>

#include "core/number_text.h"
#include "geometry/boxes.h"
#include "geometry/triangle_math.h"
#include "shell/look.h"

namespace {

WindowDesign triangleDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmTriangle");
    windowDesign.caption = QStringLiteral("   RIGHT TRIANGLE");
    return windowDesign;
}

const QSize PictureSize(475, 356);

// One length given: it is solved at the kept or typed angle.
bool oneLength(std::int16_t inputCase)
{
    // False for no length and for two lengths, and false again once AngleWeight has been added.
    // Solve relies on that last point to take the angle from one source only.
    return inputCase == RiseWeight || inputCase == BaseWeight || inputCase == SlopeWeight;
}

}   // namespace

frmTriangle::frmTriangle(AppContext &context) : CalculatorWindow(context, triangleDesign())
{
    const QFont boxFont = Look::courierBold(14.25);
    const QVector<RowDesign> rows = {
        {QStringLiteral("lblRise"), QStringLiteral("RISE ="), QStringLiteral("txtRise"), boxFont},
        {QStringLiteral("lblBase"), QStringLiteral("BASE = "), QStringLiteral("txtBase"), boxFont},
        {QStringLiteral("lblSlope"), QStringLiteral("SLOPE ="), QStringLiteral("txtSlope"), boxFont},
        {QStringLiteral("lblBevel"), QStringLiteral("BEVEL ="), QStringLiteral("txtBevel"), boxFont},
        {QStringLiteral("lblAngle"), QStringLiteral("ANGLE ="), QStringLiteral("txtAngle"), boxFont},
        {QStringLiteral("lblArea"), QStringLiteral("AREA ="), QStringLiteral("txtArea"), boxFont},
    };

    // Restored, the window's 792 pixels hold the frame and the 475-pixel picture side by side;
    // the boxes take what the labels leave of the frame.
    const int margin = 2;
    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    const geo::FrameBesidePicture laid = geo::layOutBesidePicture(body(), frame, margin, QMargins(4, 12, 4, 12), 4);
    QGridLayout *grid = laid.grid;
    const QVector<Row> made = addRows(grid, rows);
    // Both arrays follow the order of rows, since the loop below pairs them by index alone.
    QLabel **labels[] = {&lblRise, &lblBase, &lblSlope, &lblBevel, &lblAngle, &lblArea};
    QLineEdit **boxes[] = {&txtRise, &txtBase, &txtSlope, &txtBevel, &txtAngle, &txtArea};
    for (int i = 0; i < made.size(); ++i) {
        *labels[i] = made.at(i).label;
        *boxes[i] = made.at(i).box;
    }
    // The longest bevel text must show whole.
    geo::fitBoxesBesidePicture(frame, made, PictureSize.width(), margin, boxFont,
                               QStringLiteral(" * 11 15/16\" to 12\""));

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdBevel = makeButton(QStringLiteral("cmdBevel"), QStringLiteral("&SAME BEVEL"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR ALL"), frame);
    cmdMenu = makeMenuButton(frame);
    cmdExecute->setToolTip(QStringLiteral("GET ANSWERS ! "));
    cmdBevel->setToolTip(QStringLiteral("USE SAME ANGLE & BEVEL !"));
    cmdClear->setToolTip(QStringLiteral("CLEAR CONTENTS OF ALL TEXT BOXES !"));
    cmdMenu->setToolTip(QStringLiteral("GO TO MAIN MENU !"));
    for (QPushButton *b : {cmdExecute, cmdBevel, cmdClear, cmdMenu}) b->setFixedSize(128, 34);
    // The six value rows take 0 to 5, so row 6 is a thin spacer and the two button pairs stand in
    // rows 7 and 8.
    const int buttonRow = rows.size();
    grid->setRowMinimumHeight(buttonRow, 6);
    // Each pair of buttons spans the frame, so the label column stays as narrow as its labels.
    QPushButton *const pairs[][2] = {{cmdExecute, cmdBevel}, {cmdClear, cmdMenu}};
    for (int i = 0; i < 2; ++i) {
        auto *pair = new QHBoxLayout;
        pair->addWidget(pairs[i][0]);
        pair->addStretch(1);
        pair->addWidget(pairs[i][1]);
        grid->addLayout(pair, buttonRow + 1 + i, 0, 1, 2);
    }

    QWidget *picture =
        makePicture(QStringLiteral("imgTriangle"), QStringLiteral(":/drawings/triangle.svg"), PictureSize);
    laid.addPicture(picture);

    setDefaultButton(cmdExecute);
    // Two empty lines close every run, solved or refused; a refusal is told first.
    onClick(
        cmdExecute, [this] { Execute(); }, RefusedRun{[this](const CalcFault &) { m().AppendBlankReportLines(2); }});
    onClick(cmdBevel, [this] { SameBevel(); });
    onClick(cmdClear, [this] { ClearAll(); });
}

void frmTriangle::Execute()
{
    m().ReportHeading = "RIGHT TRIANGLE";
    m().AddReportHeading();
    Solve();
    // Reached also when Solve returns early for too few values. A fault thrown inside Solve skips
    // this line, and the handler given to onClick adds the blank lines instead.
    m().AppendBlankReportLines(2);
}

void frmTriangle::Solve()
{
    std::int16_t InputCase = 0;
    RightTriangle known;
    if (const std::optional<float> rise = readDimensionBox(txtRise, " RISE")) {
        InputCase = RiseWeight;
        known.rise = *rise;
    }
    if (const std::optional<float> base = readDimensionBox(txtBase, " BASE")) {
        InputCase += BaseWeight;
        known.base = *base;
    }
    // Rise and base make the triangle: the slope box is not read then, only written.
    if (InputCase != RiseAndBase) {
        if (const std::optional<float> slope = readDimensionBox(txtSlope, "SLOPE")) {
            InputCase += SlopeWeight;
            known.slope = *slope;
        }
    }
    // The kept angle goes before the angle box. Adding its weight makes the next oneLength test
    // false, so txtAngle is not read and is overwritten with the kept angle at the end. A
    // different typed angle therefore counts only after CLEAR ALL.
    if (BevelAngle() > 0 && oneLength(InputCase)) {
        InputCase += AngleWeight;
        known.angle = BevelAngle();
        // This run's block already reads RIGHT TRIANGLE; the same-bevel name is only left behind.
        m().ReportHeading = "SAME BEVEL";
    }
    if (oneLength(InputCase)) {
        if (const std::optional<float> radians = readAngleBox(txtAngle, "BEVEL", AngleReading::DegreesAndBevel)) {
            InputCase += AngleWeight;
            setBox(txtBevel, m().BevelText);
            // The check stands before the assignment, so an angle it refuses with a fault is not
            // kept for later runs.
            CheckRightTriangleAngle(*radians);
            BevelAngle() = *radians;
            known.angle = *radians;
        }
    }
    // Stops a run with no length, or with one length and neither a kept nor a typed angle. An
    // angle alone also ends here, because its box is read only beside a single length.
    if (!IsRightTriangleCase(InputCase)) {
        showMessage(MessageIcon::Critical, QStringLiteral("2-Values must be entered !"),
                    QStringLiteral(" Insufficient Input"));
        return;
    }

    RightTriangle t = SolveRightTriangle(InputCase, known);
    // Two given lengths replace the kept angle with the solved one; the cases with an angle leave
    // it, as it already holds the angle used. Rise 3 and base 4 give slope 5 and keep their angle.
    // After SAME BEVEL, a slope of 10 alone then gives rise 6 and base 8.
    switch (InputCase) {
    case RiseAndBase:
        BevelAngle() = t.angle;
        showLength(txtSlope, t.slope, "SLOPE");
        break;
    case RiseAndSlope:
        showLength(txtBase, t.base, " BASE");
        BevelAngle() = t.angle;
        break;
    case BaseAndSlope:
        showLength(txtRise, t.rise, " RISE");
        BevelAngle() = t.angle;
        break;
    case RiseAndAngle:
        showLength(txtBase, t.base, " BASE");
        showLength(txtSlope, t.slope, "SLOPE");
        break;
    case BaseAndAngle:
        showLength(txtRise, t.rise, " RISE");
        showLength(txtSlope, t.slope, "SLOPE");
        break;
    case SlopeAndAngle:
        showLength(txtRise, t.rise, " RISE");
        showLength(txtBase, t.base, " BASE");
        break;
    }
    // In each case BevelAngle() now holds this triangle's angle. The one call prepares both texts,
    // so the bevel and angle boxes show the same value.
    m().FormatAngleBevel(BevelAngle(), "BEVEL");
    setBox(txtBevel, m().BevelText);
    setBox(txtAngle, m().DegreesText);
    getArea(t.rise, t.base);
}

void frmTriangle::getArea(float Rise, float Base)
{
    // Rise 3 and base 4 give an area of 6. One string serves both the box and the report, so the
    // two cannot differ.
    const std::string area = NumberText(RightTriangleArea(Rise, Base)) + " SQ.FT.";
    setBox(txtArea, area);
    m().AppendReportLine(" AREA =" + area);
}

void frmTriangle::SameBevel()
{
    // All three lengths must go, or the next run could find two of them and solve a new angle
    // instead of using the kept one. The bevel and angle boxes stay, as they show the angle in
    // use.
    txtRise->clear();
    txtRise->setFocus();
    txtBase->clear();
    txtSlope->clear();
    txtArea->clear();
    // Zero stands for no known angle, as at the start of the program or after CLEAR ALL. The boxes
    // are cleared either way.
    if (BevelAngle() == 0)
        showMessage(MessageIcon::Critical, QStringLiteral("BEVEL UNKNOWN"), QStringLiteral("Invalid Entry"));
}

void frmTriangle::ClearAll()
{
    // Clearing the boxes alone would not be enough: a single length typed next would still be
    // solved at the old angle. The report is left as it is.
    BevelAngle() = 0;
    txtRise->clear();
    txtRise->setFocus();
    for (QLineEdit *box : {txtBase, txtSlope, txtBevel, txtAngle, txtArea}) box->clear();
}
