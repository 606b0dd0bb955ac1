#ifndef HIP_FRMHIP_H
#define HIP_FRMHIP_H

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "shell/calculator_window.h"

struct HipBoxes;
struct HipSolution;
class frmHipHelp;

// The hip and valley window: pick a roof arrangement, enter the slope angles, the rise and the
// skew, and read the plan angle and the connection angles of each hip or valley, one solution at
// a time; the report keeps them all.
class frmHip : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmHip(AppContext &context);

    // The drawing windows of the DRAWINGS menu.
    static QVector<DrawingDesign> drawingTable();
    // The drawing window of one row of that table; the case-3 and sections windows add their
    // empty white label Label1 over the picture's lower right corner.
    static QWidget *makeDrawingWindow(AppContext &context, const DrawingDesign &drawing);

private:
    void List1Click();
    void Execute();
    void ClearAll();
    void NextSolutionDD();
    void NextSolutionDPrime();
    void NextSolutionDDPrime();

    void showNextSolutionBox(const QString &planAngle);   // "DD", "D'" or "DD'"
    void buildFrame();
    void showHelpPage(void (frmHipHelp::*page)());
    // The angle in radians, the box showing its angle line; refused when the box holds no number.
    float readAngle(QLineEdit *box, const std::string &label, const std::string &name);
    float readRise();   // decimal feet
    // Every solution of the run into the report, whole or not at all, with the pairing it leaves;
    // the boxes of each, for the window to show after.
    std::vector<HipBoxes> reportSolutions(const std::vector<HipSolution> &run, float S, float SS, float rise);
    void showSolution(const HipBoxes &boxes);

    QLabel *lblTitle = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *lblCase = nullptr, *lblAngleA = nullptr, *lblRise = nullptr, *lblAngleSS = nullptr, *lblAngleE = nullptr,
           *lblD = nullptr, *lblC6 = nullptr;
    QLineEdit *txtAngleS = nullptr, *txtRise = nullptr, *txtAngleSS = nullptr, *txtAngleE = nullptr;
    QLineEdit *txtD = nullptr, *txtR1 = nullptr, *txtR2 = nullptr, *txtR3 = nullptr, *txtP1 = nullptr, *txtP2 = nullptr,
              *txtP3 = nullptr, *txtC1 = nullptr, *txtC2 = nullptr, *txtC4 = nullptr, *txtC6 = nullptr,
              *txtC7 = nullptr, *txtC7A = nullptr, *txtC8 = nullptr, *txtSlope = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr, *cmdMenu = nullptr;
};

#endif
