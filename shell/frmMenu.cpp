#include "shell/frmMenu.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "shell/app_context.h"
#include "shell/look.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"
#include "shell/window_manager.h"

namespace {

// The options stand in two columns, the left one filled first; E&XIT takes the last row of the
// right column.
constexpr int FirstRowY = 16;
constexpr int RowPitch = 32;
constexpr int OptionHeight = 25;
constexpr int LeftColumnX = 16;
constexpr int LeftColumnWidth = 249;
constexpr int RightColumnX = 272;
constexpr int RightColumnWidth = 329;

int rowY(int row) { return FirstRowY + RowPitch * row; }

}   // namespace

frmMenu::frmMenu(AppContext &context) : QMainWindow(nullptr), context_(context)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("  MAIN MENU"));
    setProperty("opensMaximised", true);
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&FILE"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("mnuFilePrint"), QStringLiteral("&PRINT SCREEN")), &QAction::triggered,
            this, [this] { PrintWindowImage(context_, this); });
    addMenuSeparator(file, QStringLiteral("mnuBar"));
    connect(addMenuItem(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&XIT")), &QAction::triggered, this,
            [this] { ExitProgram(context_); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("&HELP"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addMenuItem(help, QStringLiteral("mnuHelpDataEntry"), QStringLiteral("&DATA ENTRY")), &QAction::triggered,
            this, [this] { ShowDataEntryHelp(context_); });
    addMenuSeparator(help, QStringLiteral("mnuHelpBar1"));
    connect(addMenuItem(help, QStringLiteral("mnuHelpHistory"), QStringLiteral("&HISTORY")), &QAction::triggered, this,
            [this] { ShowHistoryHelp(context_); });
    addMenuSeparator(help, QStringLiteral("mnuHelpBar2"));
    connect(addMenuItem(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&ABOUT")), &QAction::triggered, this,
            [this] { ShowAbout(context_); });

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    body->setFont(Look::arialBold(12));
    paintBackground(body, Look::lightCyan());
    setCentralWidget(body);

    placePicture(body, QStringLiteral("Image1"), QStringLiteral(":/drawings/banner.svg"), QRect(192, 8, 400, 55));

    auto *title = new QLabel(QStringLiteral("MAIN MENU"), body);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(Look::font(QStringLiteral("Arial"), 20.25, true, true));
    title->setGeometry(312, 72, 161, 33);

    const QVector<WindowManager::MenuOption> &options = context_.windows().menuOptions();
    const int rows = (options.size() + 2) / 2;   // the options and E&XIT, two to a row

    auto *frame = new QFrame(body);
    frame->setObjectName(QStringLiteral("fraMenu"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    paintBackground(frame, Look::frameGrey());
    frame->setGeometry(80, 128, 609, rowY(rows - 1) + OptionHeight + FirstRowY);

    const QFont optionFont = Look::font(QStringLiteral("Arial"), 12, true, true);
    for (int i = 0; i < options.size(); ++i) {
        auto *option = new QRadioButton(options.at(i).caption, frame);
        option->setObjectName(QStringLiteral("optMenu_%1").arg(i));
        option->setProperty("index", i);
        option->setFont(optionFont);
        const bool left = i < rows;
        option->setGeometry(left ? LeftColumnX : RightColumnX, rowY(left ? i : i - rows),
                            left ? LeftColumnWidth : RightColumnWidth, OptionHeight);
        // An option whose window is not built into this program stays visible but cannot be chosen.
        option->setEnabled(context_.windows().canOpenMenuOption(i));
        connect(option, &QRadioButton::clicked, this, [this, i] { choose(i); });
        optMenu.append(option);
    }

    cmdExit = new QPushButton(QStringLiteral("E&XIT"), frame);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    cmdExit->setGeometry(536, rowY(rows - 1), 65, 33);
    connect(cmdExit, &QPushButton::clicked, this, [this] { ExitProgram(context_); });

    // Restored, the area under the menu bar is 792 x 554, in the middle of the screen.
    resize(792, 554 + menuBar()->sizeHint().height());
    centreOnScreen(this, size());
}

void frmMenu::choose(int index)
{
    WindowManager &windows = context_.windows();
    if (!windows.canOpenMenuOption(index)) return;
    const WindowManager::MenuOption option = windows.menuOptions().at(index);
    // What the chosen window's load reads is set before the showing runs that load.
    if (option.beforeShowing) option.beforeShowing(context_);
    if (!windows.show(option.windowName)) return;
    WindowManager::closeQuietly(this);
}

// Key presses that the focused child does not handle travel up to the window and arrive here.
// Key_Return is the main Enter key and Key_Enter the one on the numeric keypad, so both are
// tested.
void frmMenu::keyPressEvent(QKeyEvent *event)
{
    // The menu has no default button; Enter presses E&XIT only while it has the focus.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && cmdExit->hasFocus()) {
        cmdExit->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The end of the program closes the remaining windows, this one included. QtProgramEnd marks them
// as closing quietly first, so a close event that comes from there does not start the ending
// again.
void frmMenu::closeEvent(QCloseEvent *event)
{
    // The menu is the main window while it is open: its title-bar close ends the program as EXIT does.
    if (!WindowManager::isClosingQuietly(this)) context_.programEnd.endProgram();
    QMainWindow::closeEvent(event);
}
