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

#include "core/faults.h"
#include "shell/app_context.h"
#include "shell/drawing_window.h"

class QAction;
class QListWidget;
class QMenu;

// What differs between calculator windows in the commands they share.
struct CalculatorSpec {
    QString windowName;                                   // "frmTriangle"
    QString caption;                                      // "   RIGHT TRIANGLE"
    QString printTextName = QStringLiteral("mnuFilePrint");
    QString printTextCaption = QStringLiteral("&PRINT TEXT");
    QString printScreenCaption = QStringLiteral("PRINT SCREEN");
    QString exitCaption = QStringLiteral("E&XIT");
    bool exitEndsProgram = true;                          // false: EXIT does nothing (every window ends the program)
    QString dataEntryCaption = QStringLiteral("&DATA ENTRY");   // empty: no DATA ENTRY item
    QString contentsCaption;                              // "&CONTENTS" in the add or subtract window
    QString aboutCaption = QStringLiteral("&ABOUT");
    QString drawingsCaption;                              // "&DRAWINGS" or "DRAWINGS"; empty: no menu
    QVector<DrawingSpec> drawings;
    bool resetReportOnLoad = true;                        // the frustum window keeps the last report
};

// One labelled box of a calculator's frame.
struct RowSpec {
    QString labelName;    // "lblRise"
    QString caption;      // "RISE ="
    QString boxName;      // "txtRise"
    QFont boxFont;        // Look::courierBold(14.25)
    Qt::Alignment labelAlignment = Qt::AlignRight | Qt::AlignVCenter;
};

struct Row {
    QLabel *label = nullptr;
    QLineEdit *box = nullptr;
};

// The base of the twelve calculator windows: FILE, HELP and DRAWINGS menus, MAIN MENU, the load
// step, the look, the default button pressed by Enter anywhere in the window, and the guard that
// turns a CalcFault into the user's message. A calculator supplies its rows and its commands.
class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    CalculatorWindow(AppContext &context, const CalculatorSpec &windowDesign);

    const CalculatorSpec &windowDesign() const { return spec_; }
    QPushButton *defaultButton() const { return defaultButton_; }
    void setDefaultButton(QPushButton *button);   // drawn with the default frame; Enter presses it

protected:
    AppContext &context() { return context_; }
    Module1 &m() { return context_.m; }

    // The light cyan area under the menu bar; a calculator lays out its frame and picture in it.
    QWidget *body() const { return body_; }
    QFrame *makeFrame(const QString &name);                    // light grey, no caption
    // Label and box pairs, one grid row each, from `firstRow` on in columns 0 and 1.
    QVector<Row> addRows(QGridLayout *grid, const QVector<RowSpec> &rows, int firstRow = 0);
    QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent = nullptr);
    QPushButton *makeMenuButton(QWidget *parent = nullptr);   // cmdMenu "&MAIN MENU"
    QLabel *makeLabel(const QString &name, const QString &caption, QWidget *parent = nullptr);
    // An SVG picture rendered at its design size (crisp at any device pixel ratio).
    QWidget *makePicture(const QString &name, const QString &resource, QSize size, QWidget *parent = nullptr);

    // `List1`: the case or detail numbers 1 to count side by side, so the whole list fits the row
    // of one box; each entry holds its number as Qt::UserRole data, and none is marked until picked.
    QListWidget *makeCaseList(int count, const QFont &font, QWidget *parent);

    // Inserts a HELP item before ABOUT, with a separator after it (the hip and valley's pages).
    QAction *insertHelpItem(const QString &name, const QString &caption);

    // Runs one command: a CalcFault stops it and shows its message (prompt, title, icon).
    void runGuarded(const std::function<void()> &command);
    // Connects a button's click to a guarded command.
    void onClick(QPushButton *button, std::function<void()> command);
    // Connects a list's selection change (by the user or by the program, also to no selection)
    // to a guarded command.
    void onSelectionChanged(QListWidget *list, std::function<void()> command);
    void showMessage(MessageIcon icon, const QString &prompt, const QString &title);

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();

    AppContext &context_;
    CalculatorSpec spec_;
    QWidget *body_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *aboutAction_ = nullptr;
    QPointer<QPushButton> defaultButton_;
};

#endif
