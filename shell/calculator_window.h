#ifndef SHELL_CALCULATOR_WINDOW_H
#define SHELL_CALCULATOR_WINDOW_H

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QVector>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/faults.h"
#include "shell/app_context.h"
#include "shell/drawing_window.h"

class QAction;
class QListWidget;
class QMenu;

// What differs between calculator windows in the commands they share.
struct WindowDesign {
    QString windowName;   // "frmTriangle"
    QString caption;      // "   RIGHT TRIANGLE"
    QString printTextName = QStringLiteral("mnuFilePrint");
    QString printTextCaption = QStringLiteral("&PRINT TEXT");
    QString printScreenCaption = QStringLiteral("PRINT SCREEN");
    QString exitCaption = QStringLiteral("E&XIT");
    QString dataEntryCaption = QStringLiteral("&DATA ENTRY");   // empty: no DATA ENTRY item
    QString contentsCaption;                                    // "&CONTENTS" in the add or subtract window
    QString aboutCaption = QStringLiteral("&ABOUT");
    QString drawingsCaption;   // "&DRAWINGS" or "DRAWINGS"; empty: no menu
    QVector<DrawingDesign> drawings;
    bool resetReportOnLoad = true;   // the frustum window keeps the last report
};

// One labelled box of a calculator's frame.
struct RowDesign {
    QString labelName;   // "lblRise"
    QString caption;     // "RISE ="
    QString boxName;     // "txtRise"
    QFont boxFont;       // Look::courierBold(14.25)
    Qt::Alignment labelAlignment = Qt::AlignRight | Qt::AlignVCenter;
};

struct Row {
    QLabel *label = nullptr;
    QLineEdit *box = nullptr;
};

// Whether the guard tells the user of a refused run with the fault's message.
enum class RefusalMessage { Shown, Silent };

// What a command does once its run is refused, that is stopped by any fault but a full report
// (a full report writes nothing and changes no box, so there is nothing to close or empty).
struct RefusedRun {
    std::function<void(const CalcFault &)> after;   // runs once the refusal has been told
    RefusalMessage message = RefusalMessage::Shown;
    std::function<void(const CalcFault &)> before = {};   // runs before the refusal is told
};

// A box that must hold a number does not: the fault names the box for the user and keeps it for
// the window, which may empty it or give it the focus.
class InvalidBoxInput : public InvalidInputFor {
public:
    InvalidBoxInput(QLineEdit *box, const std::string &boxName, const std::string &reason = std::string(),
                    const std::string &titleName = std::string())
        : InvalidInputFor(boxName, reason, titleName), box(box)
    {
    }
    QLineEdit *const box;
};

// How an angle box is read: which report line it writes and what goes back into the box.
enum class AngleReading {
    Degrees,                // the degrees line; the box shows the degrees
    DegreesAndBevel,        // the degrees and bevel line; the box shows the degrees
    DegreesAndBevelShown,   // the degrees and bevel line; the box shows both
};

// An angle box as read: the degrees as they were typed, before the box shows them in the
// program's form, and the radians the run works with.
struct TypedAngle {
    float degrees = 0;
    float radians = 0;
};

// The base of the twelve calculator windows: FILE, HELP and DRAWINGS menus, MAIN MENU, the load
// step, the look, the default button pressed by Enter anywhere in the window, and the guard that
// turns a CalcFault into the user's message. A calculator supplies its rows and its commands.
class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    CalculatorWindow(AppContext &context, const WindowDesign &windowDesign);

    const WindowDesign &windowDesign() const { return design_; }
    QPushButton *defaultButton() const { return defaultButton_; }
    void setDefaultButton(QPushButton *button);   // drawn with the default frame; Enter presses it

protected:
    AppContext &context() { return context_; }
    Module1 &m() { return context_.m; }

    // The light cyan area under the menu bar; a calculator lays out its frame and picture in it.
    QWidget *body() const { return body_; }
    QFrame *makeFrame(const QString &name);   // light grey, no caption
    // Label and box pairs, one grid row each, from `firstRow` on in columns 0 and 1.
    QVector<Row> addRows(QGridLayout *grid, const QVector<RowDesign> &rows, int firstRow = 0);
    QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent = nullptr);
    QPushButton *makeMenuButton(QWidget *parent = nullptr);   // cmdMenu "&MAIN MENU"
    QLabel *makeLabel(const QString &name, const QString &caption, QWidget *parent = nullptr);
    // An SVG picture rendered at its design size (crisp at any device pixel ratio).
    QWidget *makePicture(const QString &name, const QString &resource, QSize size, QWidget *parent = nullptr);

    // `List1`: the case or detail numbers 1 to count side by side, so the whole list fits the row
    // of one box; none is marked until picked.
    QListWidget *makeCaseList(int count, const QFont &font, QWidget *parent);
    // CaseNumber takes the number of the entry picked in `list`, read from its text. With nothing
    // picked (EXECUTE or CLEAR took the highlight away) the case held stays.
    void takePickedCase(const QListWidget *list);

    // Inserts a HELP item before ABOUT, with a separator after it (the hip and valley's pages).
    QAction *insertHelpItem(const QString &name, const QString &caption);

    // Runs one command as one run: a CalcFault stops it and shows its message (prompt, title,
    // icon) between `refused.before` and `refused.after`. A command run from inside another (a
    // list cleared by the program) belongs to that run.
    void runGuarded(const std::function<void()> &command, const RefusedRun &refused = {});
    // Connects a button's click to a guarded command.
    void onClick(QPushButton *button, std::function<void()> command, RefusedRun refused = {});
    // Connects a list's selection change (by the user or by the program, also to no selection)
    // to a guarded command.
    void onSelectionChanged(QListWidget *list, std::function<void()> command, RefusedRun refused = {});
    // A message shows the window as it stands: what the run holds is committed first.
    void showMessage(MessageIcon icon, const QString &prompt, const QString &title);
    // While one of these lives, the run's report lines and the texts it puts in boxes are held,
    // to be committed together: when the lines do not all fit, none is written, no held box
    // changes, REPORT FULL is told and the run stops. What is held is committed when the scope
    // ends, and what was held before a refusal when the run is refused. A hold inside another
    // belongs to it.
    class HeldRun {
    public:
        explicit HeldRun(CalculatorWindow &window);
        ~HeldRun() noexcept(false);   // throws ReportFull, which the guard settles
        HeldRun(const HeldRun &) = delete;
        HeldRun &operator=(const HeldRun &) = delete;

    private:
        CalculatorWindow &window_;
        bool outermost_;
        int exceptionsAtStart_;
    };
    // Commits what the run holds so far (REPORT FULL and nothing written when it does not fit);
    // the run goes on holding. A run commits before it changes anything it cannot take back.
    void commitRun();
    // The same for a run that has worked in shared state (`value`, which held `before` when the
    // run began): should the run's lines not fit, the value is put back, so it is kept only with
    // the run.
    template <class T>
    void commitRunKeeping(T &value, T before)
    {
        const T worked = std::exchange(value, before);
        commitRun();
        value = worked;
    }

    // The boxes. While a run holds, a box's new text is held with the run's lines; boxText reads
    // it as the box will show it.
    void setBox(QLineEdit *box, const QString &text);   // shown from its first character
    void setBox(QLineEdit *box, const std::string &text);
    QString boxText(const QLineEdit *box) const;
    bool holdsNumber(const QLineEdit *box) const;   // the box's text passes the number test
    float valueOf(const QLineEdit *box) const;      // the box's number as a single
    // A box that must hold a number: InvalidBoxInput naming `boxName` when it does not.
    void requireNumber(QLineEdit *box, const std::string &boxName) const;
    // A count box, as ReadCount reads it; the box keeps what was typed.
    std::optional<std::int16_t> readCountBox(const QLineEdit *box) const;
    // A dimension box: a packed feet-inches number through ParseFeetInches with its report label,
    // its feet-inch text then put back in the box. Empty when the box holds no number (nothing is
    // read or written then).
    std::optional<float> readDimensionBox(QLineEdit *box, const std::string &label);
    // The same without a report line of its own, where the run's own line reports the figure.
    std::optional<float> readDimensionBoxQuietly(QLineEdit *box);
    // The same for a window that has no use for a dimension past what an entry holds (more than
    // 32767 feet, or beyond single precision): such a box reads as one that holds no number, and
    // keeps its text.
    std::optional<float> readUsableDimensionBoxQuietly(QLineEdit *box);
    // A dimension box that must hold a number: InvalidBoxInput naming `boxName` when it does not.
    float readRequiredDimension(QLineEdit *box, const std::string &label, const std::string &boxName);
    // A length result: its report line (label + " =" + the dimension line), then its feet-inch
    // text into the box. Module1's texts and rounded feet stay for the caller to read.
    void showLength(QLineEdit *box, float feet, const std::string &label);
    // An angle box in degrees, as `reading` says; the radians, or empty as above.
    std::optional<float> readAngleBox(QLineEdit *box, const std::string &label, AngleReading reading);
    // The same, with the degrees as typed beside the radians, for a window that judges an angle
    // by what was typed.
    std::optional<TypedAngle> readTypedAngleBox(QLineEdit *box, const std::string &label, AngleReading reading);

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void holdRun();
    void buildMenus();
    void applyHeldBoxes();
    void dropHeldRun();
    void endHeldRun();
    bool endHeldRunOrTellFull();   // false: the run's lines did not fit, and REPORT FULL was told
    void runRefusalStep(const std::function<void(const CalcFault &)> &step, const CalcFault &fault);
    void tellFault(const CalcFault &fault);

    struct HeldBox {
        QPointer<QLineEdit> box;
        QString text;
    };
    int runDepth_ = 0;
    bool holding_ = false;
    QVector<HeldBox> heldBoxes_;

    AppContext &context_;
    WindowDesign design_;
    QWidget *body_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *aboutAction_ = nullptr;
    QPointer<QPushButton> defaultButton_;
};

#endif
