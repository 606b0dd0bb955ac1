#ifndef GEOMETRY_FRMTRIANGLE_H
#define GEOMETRY_FRMTRIANGLE_H

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/calculator_window.h"

// The angle of the last solution (or of the last angle typed with one length), in radians, kept
// for the run of the program: a single length typed after closing and reopening the window is
// still laid out at the same bevel. Only CLEAR ALL forgets it.
struct RightTriangleKept {
    float BevelAngle = 0;
};

// The right triangle: any two of rise, base, slope and angle, or one length at the kept bevel.
class frmTriangle : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmTriangle(AppContext &context);

    // The area rise x base / 2 into txtArea and the report. Only EXECUTE calls it.
    void getArea(float Rise, float Base);

    QLabel *lblRise = nullptr, *lblBase = nullptr, *lblSlope = nullptr;
    QLabel *lblBevel = nullptr, *lblAngle = nullptr, *lblArea = nullptr;
    QLineEdit *txtRise = nullptr, *txtBase = nullptr, *txtSlope = nullptr;
    QLineEdit *txtBevel = nullptr, *txtAngle = nullptr, *txtArea = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdBevel = nullptr, *cmdClear = nullptr, *cmdMenu = nullptr;

private:
    float &BevelAngle() { return context().kept<RightTriangleKept>().BevelAngle; }

    void Execute();
    void Solve();
    void SameBevel();
    void ClearAll();
};

#endif
