#ifndef BRACING_FRMVERTICAL_H
#define BRACING_FRMVERTICAL_H

#include "bracing/bracing_windows.h"

// Vertical bracing: one sloping brace from its rise and base, the member faces at both ends,
// its edge distances and its bolt group; the slope, bevel and thirteen hole dimensions are drawn
// as lines on the window's left and reported. Nothing is kept between runs.
class frmVertical : public DrawnResultsWindow {
    Q_OBJECT
public:
    explicit frmVertical(AppContext &context);

    QLabel *lblRise = nullptr, *lblBase = nullptr, *lblA = nullptr, *lblB = nullptr, *lblC = nullptr;
    QLabel *lblD = nullptr, *lblE = nullptr, *lblF = nullptr, *lblG = nullptr;
    QLineEdit *txtRise = nullptr, *txtBase = nullptr, *txtA = nullptr, *txtB = nullptr, *txtC = nullptr;
    QLineEdit *txtD = nullptr, *txtE = nullptr, *txtF = nullptr, *txtG = nullptr;

private:
    void Execute();
    void ClearVerticalForm();
};

#endif
