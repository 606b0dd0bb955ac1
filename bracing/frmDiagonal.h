#ifndef BRACING_FRMDIAGONAL_H
#define BRACING_FRMDIAGONAL_H

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "shell/calculator_window.h"

// Diagonal X bracing in one bay, in the detail held in CaseNumber (picked in this window's list
// or last in the hip and valley or stair window's): three angles and nine lengths into the
// boxes and the report. Nothing of its own is kept between runs.
class frmDiagonal : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmDiagonal(AppContext &context);

    QLabel *lblDetail = nullptr, *lblA = nullptr, *lblB = nullptr, *lblC = nullptr, *lblD = nullptr, *lblE = nullptr;
    QListWidget *List1 = nullptr;
    QLineEdit *txtA = nullptr, *txtB = nullptr, *txtC = nullptr, *txtD = nullptr, *txtE = nullptr;
    QLineEdit *txt1 = nullptr, *txt2 = nullptr, *txt3 = nullptr, *txt4 = nullptr, *txt5 = nullptr;
    QLineEdit *txt6 = nullptr, *txt7 = nullptr, *txt8 = nullptr, *txt9 = nullptr;
    QLineEdit *txtR1 = nullptr, *txtR2 = nullptr, *txtR3 = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr, *cmdMenu = nullptr;

private:
    void buildFrame();
    void List1Click();
    void Execute();
    void ClearAll();

    // A length box A to E read into the report and back into the box as feet-inch text; a box
    // that holds no number refuses the run naming the box, which is emptied.
    float readLength(QLineEdit *box, const char *letter);
    void showAngle(QLineEdit *box, float radians, const char *label);
};

#endif
