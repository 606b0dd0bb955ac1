#ifndef ARITHMETIC_FRMDIVIDE_H
#define ARITHMETIC_FRMDIVIDE_H

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

#include "shell/calculator_window.h"

// Multiply or divide feet and inches: the divide tool splits a dimension into equal spaces at the
// nearest sixteenth with what is left over, the multiply tool lays a count of equal spaces end to
// end. Both answer with the equal-spaces line. The main menu's choice (SpaceCount 2 or 3) puts
// its tool first in the tab order, with the focus and the default EXECUTE.
class frmDivide : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmDivide(AppContext &context);

    // The divide tool.
    QFrame *Frame1 = nullptr;
    QLabel *lblTitle = nullptr, *lblFeet = nullptr, *lblSpaces = nullptr, *lblAnswer = nullptr;
    QLineEdit *txtFeet = nullptr, *txtSpaces = nullptr, *txtAnswer = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr;

    // The multiply tool.
    QFrame *Frame2 = nullptr;
    QLabel *lblTitle1 = nullptr, *lblSpaces1 = nullptr, *lblFeet1 = nullptr, *lblAnswer1 = nullptr;
    QLineEdit *txtSpaces1 = nullptr, *txtFeet1 = nullptr, *txtAnswer1 = nullptr;
    QPushButton *cmdExecute1 = nullptr, *cmdClear1 = nullptr, *cmdMenu = nullptr;

private:
    // What differs between the two tools' frames: names, captions, the box widths (0: the box
    // reaches across the frame) and the members that receive the controls.
    struct ToolRow {
        const char *labelName, *caption, *boxName;
        int width;
        QLabel **label;
        QLineEdit **box;
    };
    struct ToolDesign {
        const char *frameName;
        QFrame **frame;
        const char *titleName, *titleText;
        QLabel **title;
        ToolRow rows[3];
        const char *executeName;
        QPushButton **execute;
        const char *clearName;
        QPushButton **clear;
    };
    QGridLayout *buildTool(const ToolDesign &tool);
    void buildDivideTool();
    void buildMultiplyTool();
    void setUpTools();

    void DivideExecute();
    void MultiplyExecute();
    // A FEET and INCHES box: the dimension, its feet-inch text put back in the box, or
    // InvalidFeetAndInches.
    float readFeetBox(QLineEdit *box);
    // A NO. SPACES box: the count, shown back in the box and kept as SpaceCount, or
    // InvalidSpaceCount. A count of 0 is read, and refused only by CheckSpaceCount.
    std::int16_t readSpacesBox(QLineEdit *box);
    void DivideClear();
    void MultiplyClear();
    // A tool's refused input empties both of its input boxes once the message is read.
    RefusedRun emptiedWhenRefused(QLineEdit *first, QLineEdit *second);
};

#endif
