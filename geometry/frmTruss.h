#ifndef GEOMETRY_FRMTRUSS_H
#define GEOMETRY_FRMTRUSS_H

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "shell/calculator_window.h"

class DrawnText;

// The truss being cambered, kept for the run of the program: closing and opening the window
// again goes on with the same truss until CLEAR. Decimal feet; 0 means not entered yet.
struct TrussCamberKept {
    float HalfSpan = 0;
    float CenterCamber = 0;
    std::string DimensionText;   // feet-inch text of the last distance from the centre line read
};

// Truss camber: the half-span and the camber at the centre line once, then one distance from the
// centre line after another; each camber is drawn as a line on the window and reported.
class frmTruss : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmTruss(AppContext &context);

    QLabel *lblSpan = nullptr, *lblCamber = nullptr, *lblDim = nullptr;
    QLineEdit *txtSpan = nullptr, *txtCamber = nullptr, *txtDim = nullptr;
    QPushButton *cmdMenu = nullptr, *cmdExecute = nullptr, *cmdClearAll = nullptr;
    DrawnText *surface = nullptr;   // the result lines, drawn on the left half of the window

private:
    TrussCamberKept &kept() { return context().kept<TrussCamberKept>(); }

    void Execute();
    void Clear();
    // A label at tab column 4 and a feet-inch text at tab column 30, as one drawn line.
    void drawLine(const QString &label, const std::string &value);
};

#endif
