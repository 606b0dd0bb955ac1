#include "geometry/frmCircular.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/faults.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "geometry/boxes.h"
#include "geometry/circular_math.h"
#include "shell/look.h"

namespace {

WindowDesign circularDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmCircular");
    windowDesign.caption = QStringLiteral("   CIRCULAR SEGMENTS");
    return windowDesign;
}

// What the segment's boxes are called in InputCase: each box read adds its weight, and the sum
// says which two measures were given.
constexpr std::int16_t AngleWeight = 2;
constexpr std::int16_t RadiusWeight = 3;
constexpr std::int16_t ChordWeight = 4;
constexpr std::int16_t ArcWeight = 6;
constexpr std::int16_t RiseWeight = 7;

// The three measures a case computes, in the order they are shown and reported.
enum class Measure { Angle, Radius, Chord, Arc, Rise };
const Measure ChordArcRise[] = {Measure::Chord, Measure::Arc, Measure::Rise};
const Measure RadiusArcRise[] = {Measure::Radius, Measure::Arc, Measure::Rise};
const Measure AngleArcRise[] = {Measure::Angle, Measure::Arc, Measure::Rise};
const Measure RadiusChordRise[] = {Measure::Radius, Measure::Chord, Measure::Rise};
const Measure AngleChordRise[] = {Measure::Angle, Measure::Chord, Measure::Rise};
const Measure AngleRadiusArc[] = {Measure::Angle, Measure::Radius, Measure::Arc};

}   // namespace

frmCircular::frmCircular(AppContext &context) : CalculatorWindow(context, circularDesign())
{
    const QFont boxFont = Look::courierBold(14.25);
    const QVector<RowDesign> rows = {
        {QStringLiteral("lblAngle"), QStringLiteral("ANGLE ="), QStringLiteral("txtAngle"), boxFont},
        {QStringLiteral("lblRadius"), QStringLiteral("RADIUS ="), QStringLiteral("txtRadius"), boxFont},
        {QStringLiteral("lblChord"), QStringLiteral("CHORD ="), QStringLiteral("txtChord"), boxFont},
        {QStringLiteral("lblArc"), QStringLiteral("ARC ="), QStringLiteral("txtArc"), boxFont},
        {QStringLiteral("lblRise"), QStringLiteral("RISE ="), QStringLiteral("txtRise"), boxFont},
        {QStringLiteral("lblX"), QStringLiteral(" Dim. X ="), QStringLiteral("txtX"), boxFont},
        {QStringLiteral("lblY"), QStringLiteral("Dim. Y ="), QStringLiteral("txtY"), boxFont},
    };

    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    const geo::FrameBesidePicture laid = geo::layOutBesidePicture(body(), frame, 8, QMargins(10, 14, 10, 14), 8);
    QGridLayout *grid = laid.grid;
    grid->setColumnMinimumWidth(0, 92);   // room for "CIRCUM =" after a full circle
    const QVector<Row> made = addRows(grid, rows);
    QLabel **labels[] = {&lblAngle, &lblRadius, &lblChord, &lblArc, &lblRise, &lblX, &lblY};
    QLineEdit **boxes[] = {&txtAngle, &txtRadius, &txtChord, &txtArc, &txtRise, &txtX, &txtY};
    for (int i = 0; i < made.size(); ++i) {
        *labels[i] = made.at(i).label;
        *boxes[i] = made.at(i).box;
        made.at(i).box->setFixedWidth(170);
    }
    // A little air between the rows and the buttons.
    grid->setRowMinimumHeight(rows.size(), 4);

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdSolve = makeButton(QStringLiteral("cmdSolve"), QStringLiteral("ENTER X or Y"), frame);
    cmdClearAll = makeButton(QStringLiteral("cmdClearAll"), QStringLiteral("&CLEAR ALL"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("CLEAR X &&  Y"), frame);
    cmdMenu = makeMenuButton(frame);
    // Two buttons a row across the frame, MAIN MENU alone on the left of the last.
    const QVector<QVector<QPushButton *>> buttonRows = {{cmdExecute, cmdSolve}, {cmdClearAll, cmdClear}, {cmdMenu}};
    for (int r = 0; r < buttonRows.size(); ++r) {
        auto *line = new QHBoxLayout;
        line->addWidget(buttonRows.at(r).first());
        line->addStretch(1);
        if (buttonRows.at(r).size() > 1) line->addWidget(buttonRows.at(r).last());
        for (QPushButton *b : buttonRows.at(r)) b->setFixedSize(128, 34);
        grid->addLayout(line, rows.size() + 1 + r, 0, 1, 2);
    }

    QWidget *picture =
        makePicture(QStringLiteral("imgCircular"), QStringLiteral(":/drawings/circular.svg"), QSize(475, 356));
    laid.addPicture(picture);

    setDefaultButton(cmdExecute);
    onClick(cmdExecute, [this] { Execute(); });
    onClick(cmdSolve, [this] { SolveXY(); });
    onClick(cmdClearAll, [this] { ClearAll(); });
    onClick(cmdClear, [this] { ClearXY(); });
}

void frmCircular::Execute()
{
    CircularSegmentKept &k = kept();
    m().ReportHeading = "CIRCULAR SEGMENTS";
    m().AddReportHeading();

    // Each box that holds a number is read, reported and rewritten in the program's own form.
    // What is read belongs to this run alone until its segment is solved: a refused run leaves
    // ENTER X or Y the last segment that was.
    std::int16_t InputCase = 0;
    float typedDegrees = 0, theta = 0, R = 0, C = 0, H = 0;
    std::optional<float> arc;
    if (const std::optional<TypedAngle> angle = readTypedAngleBox(txtAngle, " ANGLE", AngleReading::Degrees)) {
        InputCase = AngleWeight;
        typedDegrees = angle->degrees;
        theta = angle->radians;
    }
    if (const std::optional<float> radius = readDimensionBox(txtRadius, "RADIUS")) {
        InputCase += RadiusWeight;
        R = *radius;
    }
    // The full circle is told by the degrees as typed, before the box shows them rounded.
    if (typedDegrees == 360.0f && InputCase == AngleWeight + RadiusWeight) {
        ShowFullCircle(R);
        return;
    }
    if (InputCase != AngleWeight + RadiusWeight) {
        if (const std::optional<float> chord = readDimensionBox(txtChord, " CHORD")) {
            InputCase += ChordWeight;
            C = *chord;
        }
    }
    const bool oneOrNone = InputCase == AngleWeight || InputCase == RadiusWeight || InputCase == ChordWeight;
    if (oneOrNone) {
        arc = readDimensionBox(txtArc, "   ARC");
        if (arc) InputCase += ArcWeight;
    }
    if (oneOrNone && !arc) {
        if (const std::optional<float> rise = readDimensionBox(txtRise, "  RISE")) {
            InputCase += RiseWeight;
            H = *rise;
        }
    }

    // Every result is worked out before the first is written, so a refusal leaves no half answer.
    Segment s;
    const Measure *outputs = nullptr;
    switch (InputCase) {
    case AngleWeight + RadiusWeight:
        s = SegmentFromAngleRadius(theta, R);
        outputs = ChordArcRise;
        break;
    case AngleWeight + ChordWeight:
        s = SegmentFromAngleChord(theta, C);
        outputs = RadiusArcRise;
        break;
    case RadiusWeight + ChordWeight:
        s = SegmentFromRadiusChord(R, C);
        outputs = AngleArcRise;
        break;
    case AngleWeight + ArcWeight:
        s = SegmentFromAngleArc(theta, *arc);
        outputs = RadiusChordRise;
        break;
    case RadiusWeight + ArcWeight:   // also the angle and the rise, which give no segment
        if (arc) {
            s = SegmentFromRadiusArc(R, *arc);
            outputs = AngleChordRise;
        }
        break;
    case ChordWeight + RiseWeight:
        s = SegmentFromChordRise(C, H);
        outputs = AngleRadiusArc;
        break;
    default: break;
    }
    if (!outputs) {
        showMessage(MessageIcon::Critical, QStringLiteral("Two Values must be Entered !"),
                    QStringLiteral(" Insufficient Input !"));
        return;
    }

    // The three results go to their boxes and the report in the order of the case, the chord
    // and the arc under their own captions also after a full circle.
    lblChord->setText(QStringLiteral("CHORD ="));
    lblArc->setText(QStringLiteral("ARC ="));
    for (int i = 0; i < 3; ++i) {
        switch (outputs[i]) {
        case Measure::Angle:
            m().FormatAngleBevel(s.angle, " ANGLE");
            setBox(txtAngle, m().DegreesText);
            break;
        case Measure::Radius: showLength(txtRadius, s.radius, "RADIUS"); break;
        case Measure::Chord: showLength(txtChord, s.chord, " CHORD"); break;
        case Measure::Arc: showLength(txtArc, s.arc, "   ARC"); break;
        case Measure::Rise: showLength(txtRise, s.rise, "  RISE"); break;
        }
    }
    // Only a segment shown whole is kept for ENTER X or Y.
    k.SegmentRadius = s.radius;
    k.SegmentChord = s.chord;
    k.SegmentRise = s.rise;
    k.AfterFullCircle = false;
}

// The whole circle from the 360 degree angle and the radius just read: the chord box shows the
// circumference and the arc box the area in square feet, under captions that say so.
void frmCircular::ShowFullCircle(float radius)
{
    const Circle circle = ::FullCircle(radius);
    lblChord->setText(QStringLiteral("CIRCUM ="));
    lblArc->setText(QStringLiteral("AREA ="));
    showLength(txtChord, circle.circumference, "CIRCUM");
    // An area is no length: its line gives square feet the way the box does, under a label
    // padded like the others.
    const std::string area = NumberText(circle.area) + " SQ.FT.";
    m().AppendReportLine("  AREA =" + area);
    setBox(txtArc, area);
    // The kept rise stays that of the segment before: offsets are refused after a circle.
    CircularSegmentKept &k = kept();
    k.SegmentRadius = radius;
    k.SegmentChord = circle.circumference;
    k.AfterFullCircle = true;
}

void frmCircular::SolveXY()
{
    CircularSegmentKept &k = kept();
    if (k.AfterFullCircle) throw CalcFault("X and Y need a Segment, not a Full Circle.", " NO SEGMENT !");
    if (const std::optional<float> x = readDimensionBox(txtX, "     X")) {
        // A negative X measures the other half of the segment, which mirrors this one: X is
        // judged by its size, so that past either end of the chord there is no point of the arc.
        if (Single(k.SegmentChord / 2.0) > std::fabs(*x)) {
            showLength(txtY, ArcHeightAt(*x, k.SegmentRadius, k.SegmentRise), "     Y");
        } else {
            showMessage(MessageIcon::Critical, QStringLiteral("X cannot be >= Chord/2."),
                        QStringLiteral(" X >= CHORD/2 !"));
        }
    } else if (const std::optional<float> y = readDimensionBox(txtY, "     Y")) {
        // Below the chord lies no point of the segment's arc.
        if (*y < 0) {
            showMessage(MessageIcon::Critical, QStringLiteral("Y cannot be < 0."), QStringLiteral(" Y < 0 !"));
        } else if (*y < k.SegmentRise) {
            showLength(txtX, ArcDistanceAt(*y, k.SegmentRadius, k.SegmentRise), "     X");
        } else {
            showMessage(MessageIcon::Critical, QStringLiteral("Y cannot be >= Rise."), QStringLiteral(" Y >= RISE !"));
        }
    } else {
        showMessage(MessageIcon::Critical, QStringLiteral("Enter either X or Y !"),
                    QStringLiteral(" Insufficient Input"));
    }
}

void frmCircular::ClearAll()
{
    for (QLineEdit *b : {txtAngle, txtRadius, txtChord, txtArc, txtRise, txtX, txtY}) b->clear();
    txtAngle->setFocus();
    lblChord->setText(QStringLiteral("CHORD ="));
    lblArc->setText(QStringLiteral("ARC ="));
}

void frmCircular::ClearXY()
{
    txtX->clear();
    txtX->setFocus();
    txtY->clear();
}
