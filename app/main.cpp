#include <QApplication>
#include <QWidget>

#include "app/program_windows.h"
#include "core/module1.h"
#include "shell/app_context.h"
#include "shell/qt_seams.h"
#include "shell/shell_windows.h"
#include "shell/window_manager.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    Module1 module;
    QtMessages messages;
    QtPrinter printer;
    QtProgramEnd programEnd;
    AppContext context(module, messages, printer, programEnd);

    registerProgramWindows(context.windows());

    if (!Main(context)) return 0;
    const int result = app.exec();
    // The windows closed at the end are destroyed here, while the state they were handed still lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *window : context.windows().openWindows()) delete window;
    return result;
}
