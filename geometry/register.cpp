/*
 * Pairs five window names with factories that build the matching calculator window from the
 * AppContext passed in at the call.
 */
#include "geometry/register.h"

#include "geometry/frmCircular.h"
#include "geometry/frmFrustrum.h"
#include "geometry/frmOblique.h"
#include "geometry/frmTriangle.h"
#include "geometry/frmTruss.h"
#include "shell/window_manager.h"

void registerGeometryWindows(WindowManager &windows)
{
    // The lambdas capture nothing, so they stay usable after this function returns; each call
    // makes a new window and leaves the raw pointer to its caller.
    windows.registerWindow(QStringLiteral("frmFrustrum"), [](AppContext &c) { return new frmFrustrum(c); });
    windows.registerWindow(QStringLiteral("frmCircular"), [](AppContext &c) { return new frmCircular(c); });
    windows.registerWindow(QStringLiteral("frmTruss"), [](AppContext &c) { return new frmTruss(c); });
    windows.registerWindow(QStringLiteral("frmTriangle"), [](AppContext &c) { return new frmTriangle(c); });
    windows.registerWindow(QStringLiteral("frmOblique"), [](AppContext &c) { return new frmOblique(c); });
}
