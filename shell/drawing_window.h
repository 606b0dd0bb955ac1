#ifndef SHELL_DRAWING_WINDOW_H
#define SHELL_DRAWING_WINDOW_H

#include <QMainWindow>
#include <QSize>
#include <QString>

class AppContext;

// One row of the drawing-window table: what a DRAWINGS item opens.
struct DrawingDesign {
    QString windowName;    // "frmHip1"
    QString caption;       // "  CASE-1"
    QString itemCaption;   // "CASE-1", the DRAWINGS menu item
    QString itemName;      // "mnuDrawCase1"
    QSize inner;           // inner area of the window, 659 x 501
    QString resource;      // ":/drawings/hip_case1.svg"
    QSize picture;         // the picture at its own size, 660 x 500
    QString imageName;     // "imgCase1"
};

// A drawing window: one unscaled picture at the top-left on white, and the menu-bar items
// "&CLOSE" and "&PRINT", which act at once. No owner: it outlives the calculator that opened it.
class DrawingWindow : public QMainWindow {
    Q_OBJECT
public:
    DrawingWindow(AppContext &context, const DrawingDesign &drawing);

    // Where the picture lies in the window's inner area, at its own size: it may reach past the
    // window's edges, but a printed drawing shows all of it.
    QRect pictureArea() const;

private:
    AppContext &context_;
    QWidget *picture_ = nullptr;
};

// Registers the drawing window (once) and shows it, or brings the open one to the front.
void ShowDrawing(AppContext &context, const DrawingDesign &drawing);

#endif
