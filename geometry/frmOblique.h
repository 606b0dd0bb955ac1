#ifndef GEOMETRY_FRMOBLIQUE_H
#define GEOMETRY_FRMOBLIQUE_H

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "geometry/oblique_math.h"
#include "shell/calculator_window.h"

// The oblique triangle: any three of its three sides and three angles that include a side. The
// window keeps nothing between runs but the texts of its controls.
class frmOblique : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmOblique(AppContext &context);

    // Heron's area of the sides into txtArea and the report. Only EXECUTE calls it.
    void getArea(float SA, float SB, float SC);

    QLabel *lblTitle = nullptr;
    QLabel *lblSideA = nullptr, *lblSideB = nullptr, *lblSideC = nullptr;
    QLabel *lblAngleA = nullptr, *lblAngleB = nullptr, *lblAngleC = nullptr, *lblArea = nullptr;
    QLineEdit *txtSideA = nullptr, *txtSideB = nullptr, *txtSideC = nullptr;
    QLineEdit *txtAngleA = nullptr, *txtAngleB = nullptr, *txtAngleC = nullptr, *txtArea = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr, *cmdMenu = nullptr;

private:
    // The six parts in the order the boxes are examined: sides a, b, c, then angles A, B, C.
    using Read = std::array<bool, 6>;

    void Execute();
    void Clear();
    void ShowTwoSolutions();
    void ShowNoTriangle();
    // The parts not read, sides first, each into its box and the report; then the area.
    void ShowSolution(TriangleParts t, const Read &read);
};

#endif
