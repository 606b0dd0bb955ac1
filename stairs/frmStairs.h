#ifndef STAIRS_FRMSTAIRS_H
#define STAIRS_FRMSTAIRS_H

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "shell/calculator_window.h"
#include "stairs/stairs_math.h"

class QHBoxLayout;

// The stair laid out last and the last detail's gage and dimension 1, kept for the run of the
// program: closing and reopening the window empties its boxes, but the details still work
// against the stair laid out before. StringerAngle 0 means no stair has been laid out. The gage
// and dimension 1 belong to that stair: laying out the next one forgets them.
struct StairsKept {
    float StringerAngle = 0;      // radians, slope of the nosing line
    float NosingLength = 0;       // decimal feet along the slope, first to last nosing
    float DetailGage = 0;         // decimal feet, gage of the last detail 1 to 5
    float DetailDimension1 = 0;   // decimal feet, dimension 1 of the last detail 1 to 4, to the sixteenth
    float TotalRun = 0;           // decimal feet, treads x tread width
    std::string TotalRunText;     // feet-inch text of TotalRun
};

// The stair stringers window: the upper frame lays out the stair from its floor-to-floor height,
// tread count and tread width; the lower frame dimensions the stringer's ends (details 1 to 4),
// bolted grating treads (5) and a bolted pipe handrail stub (6) against that stair.
class frmStairs : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmStairs(AppContext &context);

    // The drawing windows of the DRAWINGS menu.
    static QVector<DrawingDesign> drawingTable();

    // Clears both frames and forgets the stair; the report starts over.
    void ClearAll();
    // Clears the detail frame and forgets the last detail's gage and dimension 1.
    void ClearDetail();

    // Frame1
    QLabel *lblHeight = nullptr, *lblTreads = nullptr, *lblWidth = nullptr;
    QLabel *lblBase = nullptr, *lblBevel = nullptr, *lblSlope = nullptr;
    QLineEdit *txtHeight = nullptr, *txtTreads = nullptr, *txtWidth = nullptr;
    QLineEdit *txtBase = nullptr, *txtBevel = nullptr, *txtSlope = nullptr;
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr;

    // Frame2
    QLabel *lblText = nullptr, *lblDetail = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *lblGage = nullptr, *lblA = nullptr, *lblB = nullptr, *lblC = nullptr, *lblD = nullptr;
    QLabel *lbl1 = nullptr, *lbl2 = nullptr, *lbl3 = nullptr, *lbl4 = nullptr, *lbl5 = nullptr, *lbl6 = nullptr;
    QLabel *lblBevel2 = nullptr, *lblLength = nullptr;
    QLineEdit *txtGage = nullptr, *txtA = nullptr, *txtB = nullptr, *txtC = nullptr, *txtD = nullptr;
    QLineEdit *txt1 = nullptr, *txt2 = nullptr, *txt3 = nullptr, *txt4 = nullptr, *txt5 = nullptr, *txt6 = nullptr;
    QLineEdit *txtBevel2 = nullptr, *txtLength = nullptr;
    QPushButton *cmdEXECUTE1 = nullptr, *cmdClearDetail = nullptr, *cmdMenu = nullptr;

private:
    StairsKept &kept() { return context().kept<StairsKept>(); }

    void buildStairFrame();
    void buildDetailFrame();
    // A frame's EXECUTE and CLEAR side by side, each of one size.
    static QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);

    // Upper frame (frmStairs.cpp).
    void Execute();
    // Reads the stair's entries and writes the stair into the report and its boxes, held until
    // the whole stair is known, then keeps it once it fits. Returns the tread count the height
    // recommends.
    std::int16_t LayOutStair();
    void setStairResultsVisible(bool visible);

    // Lower frame (frmStairsDetails.cpp).
    void List1Click();
    void LayOutHandrailDetail();
    void DetailExecute();
    void DetailRefused(const CalcFault &fault);
    // Forgets the end detail the handrail would stand on, with the figures shown for it.
    void ForgetEndDetail();
    void ComputeDetail(int detail);
    // Puts an end detail's dimensions, its half bevel and its stringer length in their boxes.
    void ShowEndDetail(int detail, const StairEndDimensions &end, float stringerLength);
    void ComputeGratingDetail(const StairEndInputs &in);
    void ComputeHandrailDetail();
    void selectFirstThenNone();
    // Shows the detail frame's rows but those whose bit (1 << row, rows A to D, 2 to 6, BEVEL / 2,
    // STRINGER in this order) is set.
    void hideDetailRows(unsigned hidden);
};

#endif
