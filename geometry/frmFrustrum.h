#ifndef GEOMETRY_FRMFRUSTRUM_H
#define GEOMETRY_FRMFRUSTRUM_H

#include "shell/calculator_window.h"

// The frustum of a cone: not worked out yet. The window holds its place in the menu with the
// shared commands and an under-construction picture. It has no load step, so the report of the
// window used before it stays and its PRINT TEXT prints that.
class frmFrustrum : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmFrustrum(AppContext &context);

    QPushButton *cmdExecute = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdMenu = nullptr;
};

#endif
