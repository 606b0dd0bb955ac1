#include "shell/drawing_window.h"

#include <QAction>
#include <QMenuBar>

#include "shell/app_context.h"
#include "shell/look.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"
#include "shell/svg_picture.h"
#include "shell/window_manager.h"

DrawingWindow::DrawingWindow(AppContext &context, const DrawingDesign &drawing)
    : QMainWindow(nullptr), context_(context)
{
    setObjectName(drawing.windowName);
    setWindowTitle(drawing.caption);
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
    picture_ = new SvgPicture(drawing.resource, page);
    picture_->setObjectName(drawing.imageName);
    picture_->setGeometry(QRect(QPoint(0, 0), drawing.picture));

    resize(drawing.inner.width(), drawing.inner.height() + menuBar()->sizeHint().height());
    centreOnScreen(this, size());
}

QRect DrawingWindow::pictureArea() const { return picture_->geometry(); }

void ShowDrawing(AppContext &context, const DrawingDesign &drawing)
{
    WindowManager &windows = context.windows();
    if (!windows.isRegistered(drawing.windowName))
        windows.registerWindow(drawing.windowName, [drawing](AppContext &c) { return new DrawingWindow(c, drawing); });
    windows.show(drawing.windowName);
}
