#include "shell/drawing_window.h"

#include <QAction>
#include <QMenuBar>

#include "shell/app_context.h"
#include "shell/look.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"
#include "shell/svg_picture.h"
#include "shell/window_manager.h"

DrawingWindow::DrawingWindow(AppContext &context, const DrawingSpec &spec) : QMainWindow(nullptr), context_(context)
{
    setObjectName(spec.windowName);
    setWindowTitle(spec.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    // Two menu-bar items that act at once, without a drop-down.
    QAction *close = menuBar()->addAction(QStringLiteral("&CLOSE"));
    close->setObjectName(QStringLiteral("mnuClose"));
    connect(close, &QAction::triggered, this, &QWidget::close);
    QAction *print = menuBar()->addAction(QStringLiteral("&PRINT"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    connect(print, &QAction::triggered, this, [this] { PrintWindowImage(context_, this); });

    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("page"));
    paintBackground(page, Qt::white);
    setCentralWidget(page);

    // The picture at its own size from the top-left corner, not scaled: a picture larger than the
    // window is cut off at the right and bottom until the window is enlarged.
    auto *picture = new SvgPicture(spec.resource, page);
    picture->setObjectName(spec.imageName);
    picture->setGeometry(QRect(QPoint(0, 0), spec.picture));

    resize(spec.inner.width(), spec.inner.height() + menuBar()->sizeHint().height());
    centreOnScreen(this, size());
}

void ShowDrawing(AppContext &context, const DrawingSpec &spec)
{
    WindowManager &windows = context.windows();
    if (!windows.isRegistered(spec.windowName))
        windows.registerWindow(spec.windowName, [spec](AppContext &c) { return new DrawingWindow(c, spec); });
    windows.show(spec.windowName);
}
