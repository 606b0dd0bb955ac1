#ifndef BRACING_FRMVERTICAL_H
#define BRACING_FRMVERTICAL_H

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/calculator_window.h"

class DrawnText;

// Vertical bracing: one sloping brace from its rise and base, the member faces at both ends,
// its edge distances and its bolt group; the slope, bevel and thirteen hole dimensions are drawn
// as lines on the window's left and reported. Nothing is kept between runs.
class frmVertical : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmVertical(AppContext &context);

    QLabel *lblRise = nullptr, *lblBase = nullptr, *lblA = nullptr, *lblB = nullptr, *lblC = nullptr;
    QLabel *lblD = nullptr, *lblE = nullptr, *lblF = nullptr, *lblG = nullptr;
    QLineEdit *txtRise = nullptr, *txtBase = nullptr, *txtA = nullptr, *txtB = nullptr, *txtC = nullptr;
    QLineEdit *txtD = nullptr, *txtE = nullptr, *txtF = nullptr, *txtG = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr, *cmdMenu = nullptr;
    DrawnText *surface = nullptr;   // the result lines, in the free area left of the frame

private:
    void Execute();
    void ClearVerticalForm();

    // A box holding a number is parsed and reported under its label and rewritten as feet-inch
    // text; any other box counts 0, silently.
    float readBox(QLineEdit *box, const char *label);
    void draw(const QString &text);
};

#endif
