#ifndef BRACING_FRMSKEW_H
#define BRACING_FRMSKEW_H

#include "bracing/bracing_windows.h"

// Skewed plate connection: from the skew angle and five dimensions of the members and the plate,
// the plate's category and five dimensions for the detail, drawn as lines on the window's left
// and reported. Skews past 70 degrees are refused. Nothing is kept between runs.
class frmSkew : public DrawnResultsWindow {
    Q_OBJECT
public:
    explicit frmSkew(AppContext &context);

    QLabel *lblAngle = nullptr, *lblFlange = nullptr, *lblWeb1 = nullptr, *lblWeb2 = nullptr;
    QLabel *lblPlThk = nullptr, *lblK1 = nullptr;
    QLineEdit *txtAngle = nullptr, *txtFlange = nullptr, *txtWeb1 = nullptr, *txtWeb2 = nullptr;
    QLineEdit *txtPlThk = nullptr, *txtK1 = nullptr;

private:
    void Execute();
    void ClearSkewForm();
};

#endif
