#ifndef SHELL_FRMMENU_H
#define SHELL_FRMMENU_H

#include <QMainWindow>
#include <QVector>

class AppContext;
class QPushButton;
class QRadioButton;

// The main menu: one option button for each menu option the window manager holds, in its order.
// Choosing one opens that window and closes the menu; every showing of the menu builds it afresh,
// so no choice is remembered. The option buttons are named optMenu_<index> and carry their index
// in the property "index".
class frmMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMenu(AppContext &context);

    QVector<QRadioButton *> optMenu;
    QPushButton *cmdExit = nullptr;

    // The Click of option button `index`: opens its calculator and closes the menu; an index
    // without an option, or whose window cannot be built, does nothing.
    void choose(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &context_;
};

#endif
