#ifndef SHELL_FRMSPLASH_H
#define SHELL_FRMSPLASH_H

#include <QDialog>

class AppContext;
class QPushButton;

// The start-up window, shown modally by Main: OK leads on to the main menu, CANCEL ends the program.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(AppContext &context);

    bool OK = false;   // true: the user chose OK

    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

#endif
