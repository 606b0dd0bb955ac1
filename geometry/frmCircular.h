#ifndef GEOMETRY_FRMCIRCULAR_H
#define GEOMETRY_FRMCIRCULAR_H

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/calculator_window.h"

// The last segment, kept for the run of the program so that ENTER X or Y works on it after the
// window was closed and opened again. Written only by a run that solves its segment or full
// circle, in decimal feet: a refused run leaves the segment before it.
struct CircularSegmentKept {
    float SegmentChord = 0;   // after a full circle: its circumference
    float SegmentRadius = 0;
    float SegmentRise = 0;
    // The last solved run was a full circle: the kept chord is a circumference and the kept rise
    // belongs to an earlier segment, so there is no segment to take offsets from.
    bool AfterFullCircle = false;
};

// Circular segments: any two of angle, radius, chord, arc and rise (or the full circle from a
// 360 degree angle and its radius), then offsets X and Y to the arc of that segment.
class frmCircular : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmCircular(AppContext &context);

    QLabel *lblAngle = nullptr, *lblRadius = nullptr, *lblChord = nullptr, *lblArc = nullptr;
    QLabel *lblRise = nullptr, *lblX = nullptr, *lblY = nullptr;
    QLineEdit *txtAngle = nullptr, *txtRadius = nullptr, *txtChord = nullptr, *txtArc = nullptr;
    QLineEdit *txtRise = nullptr, *txtX = nullptr, *txtY = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdSolve = nullptr, *cmdClearAll = nullptr, *cmdClear = nullptr;
    QPushButton *cmdMenu = nullptr;

private:
    CircularSegmentKept &kept() { return context().kept<CircularSegmentKept>(); }

    void Execute();
    void ShowFullCircle(float radius);
    void SolveXY();
    void ClearAll();
    void ClearXY();
};

#endif
