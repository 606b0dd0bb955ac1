#ifndef SHELL_FRMABOUT_H
#define SHELL_FRMABOUT_H

#include <QDialog>

class AppContext;
class QPushButton;

// The about window: the product's name, version and purpose. OK, Enter and Esc close it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(AppContext &context);

    QPushButton *cmdOK = nullptr;

public slots:
    void reject() override;   // Esc: closes the window as OK does

protected:
    void closeEvent(QCloseEvent *event) override;
};

#endif
