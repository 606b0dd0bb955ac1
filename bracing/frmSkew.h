#ifndef BRACING_FRMSKEW_H
#define BRACING_FRMSKEW_H

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/calculator_window.h"

class DrawnText;

// Skewed plate connection: from the skew angle and five dimensions of the members and the plate,
// the plate's category and five dimensions for the detail, drawn as lines on the window's left
// and reported. Skews past 70 degrees are refused. Nothing is kept between runs.
class frmSkew : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmSkew(AppContext &context);

    QLabel *lblAngle = nullptr, *lblFlange = nullptr, *lblWeb1 = nullptr, *lblWeb2 = nullptr;
    QLabel *lblPlThk = nullptr, *lblK1 = nullptr;
    QLineEdit *txtAngle = nullptr, *txtFlange = nullptr, *txtWeb1 = nullptr, *txtWeb2 = nullptr;
    QLineEdit *txtPlThk = nullptr, *txtK1 = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr, *cmdMenu = nullptr;
    DrawnText *surface = nullptr;   // the result lines, left of the frame

private:
    void Execute();
    void ClearSkewForm();

    // A box holding a number is parsed and reported under its label and rewritten as feet-inch
    // text; any other box counts 0, silently.
    float readBox(QLineEdit *box, const char *label);
    void draw(const QString &text);
};

#endif
