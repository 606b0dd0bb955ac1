#include "hip/register.h"

#include "hip/frmHip.h"
#include "hip/frmHipHelp.h"
#include "shell/window_manager.h"

void registerHipWindows(WindowManager &windows)
{
    windows.registerWindow(QStringLiteral("frmHip"), [](AppContext &c) { return new frmHip(c); });
    windows.registerWindow(QStringLiteral("frmHipHelp"), [](AppContext &c) { return new frmHipHelp(c); });
    // The DRAWINGS items find their windows registered here, with the labels two of them carry.
    for (const DrawingDesign &drawing : frmHip::drawingTable())
        windows.registerWindow(drawing.windowName,
                               [drawing](AppContext &c) { return frmHip::makeDrawingWindow(c, drawing); });
}
