#ifndef BRACING_BRACING_WINDOWS_H
#define BRACING_BRACING_WINDOWS_H

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVector>
#include <functional>

#include "shell/calculator_window.h"

class DrawnText;

// Pieces the three bracing windows are made of.

// The DRAWINGS items "DETAIL 1" to "DETAIL count" and the drawing windows they open: window
// <windowStem>n captioned `caption` with %1 as n, its 640 x 480 picture
// :/drawings/<resourceStem>n.svg named `imageName`.
QVector<DrawingDesign> DetailDrawings(const QString &windowStem, int count, const QString &caption, QSize inner,
                                      const QString &resourceStem, const QString &imageName);

// The row of a box named for what it holds: lbl<name> with `caption` beside txt<name>, whose
// text is in `boxFont`.
RowDesign NamedRow(const QString &name, const QString &caption, const QFont &boxFont);

// One labelled box of a frame: lbl<name> with its caption beside txt<name>.
struct BoxRow {
    QString name;      // "Rise": lblRise, txtRise
    QString caption;   // "RISE ="
    QLabel **label;
    QLineEdit **box;
};

// The vertical bracing and skewed plate windows: their results are drawn as text lines on the
// free area at the window's left, beside one frame of labelled boxes with EXECUTE, CLEAR and
// MAIN MENU stacked under them. The drawn lines are in the window's own font, "Courier New" bold,
// 12 point until the first run sets it to 14.
class DrawnResultsWindow : public CalculatorWindow {
    Q_OBJECT
public:
    QPushButton *cmdExecute = nullptr, *cmdClear = nullptr, *cmdMenu = nullptr;
    DrawnText *surface = nullptr;   // the drawn result lines

protected:
    struct Layout {
        int surfaceWidth;                // pixels; 0: the surface takes the left half
        int frameTop;                    // the frame's distance from the top
        Qt::Alignment buttonAlignment;   // of the three buttons under the boxes
    };

    DrawnResultsWindow(AppContext &context, const WindowDesign &windowDesign);

    // The surface and the frame: the rows' boxes in "Arial" 12 bold, then the three buttons.
    // The tab order runs through the boxes and the buttons, the first box has the focus and
    // EXECUTE is the default button.
    void buildFrame(const QVector<BoxRow> &rows, const QString &clearCaption, const Layout &layout,
                    std::function<void()> execute, std::function<void()> clear);

    // A dimension box that holds no number counts 0, without a word: the run's own check
    // refuses any 0 with refuseIncompleteEntry.
    float readDimensionOrZero(QLineEdit *box, const std::string &label);

    // A line at print column 3 in the window's font at its current size.
    void draw(const QString &text);
    // An empty line at the size then current, the heading in 16 point underlined, then an empty
    // line in 14 point; the size stays 14 for the rest of the run and for later runs.
    void drawHeading(const QString &heading);
    // A length result: its report line (`reportLabel` + " =" + the dimension line), then drawn
    // as `caption` + " =" + its feet-inch text.
    void drawLength(const QString &caption, float feet, const std::string &reportLabel);
    // An angle's degrees and bevel line into the report, then drawn as "BEVEL =" + its bevel;
    // Module1's DegreesText stays for the caller to draw.
    void drawBevel(float radians, const std::string &reportLabel);
    // Erases the drawn lines (the next line starts at the top again), empties the boxes in the
    // order given and puts the focus in `focus`.
    void eraseAll(std::initializer_list<QLineEdit *> boxes, QLineEdit *focus);

    // Tells the user why the run cannot go on, then clears the window as its CLEAR button does.
    void refuseAndClear(MessageIcon icon, const QString &prompt, const QString &title);
    // A box held no number or 0, with which no detail can be laid out: "INVALID INPUT".
    void refuseIncompleteEntry();

private:
    std::function<void()> clear_;
};

#endif
