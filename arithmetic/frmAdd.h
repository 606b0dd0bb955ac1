#ifndef ARITHMETIC_FRMADD_H
#define ARITHMETIC_FRMADD_H

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "arithmetic/add_math.h"
#include "shell/calculator_window.h"

class DrawnText;

// Add or subtract feet and inches: one dimension at a time goes onto a running total, drawn on
// the window and reported line by line; EXECUTE with the box empty gives the grand total.
class frmAdd : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmAdd(AppContext &context);

    QFrame *Frame1 = nullptr;
    QLabel *lblDim = nullptr, *lblTotal = nullptr;
    QLineEdit *txtDim = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr, *cmdMenu = nullptr;
    DrawnText *surface = nullptr;   // the tape, drawn from the window's top left corner

    // RunningTotal and TotalText: a fresh sum each time the window opens.
    const AddingTape &tape() const { return tape_; }

private:
    void Execute();
    void Clear();

    AddingTape tape_;
};

#endif
