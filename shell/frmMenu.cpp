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

const char *const Captions[13] = {
    "RIGHT TRIANGLE",
    "OBLIQUE TRIANGLE",
    "CIRCULAR SEGMENTS",
    "HIP AND VALLEY",
    "STAIR STRINGERS",
    "TRUSS CAMBER",
    "DIAGONAL BRACING",
    "VERTICAL BRACING",
    "SKEWED PLATE CONNECTION",
    "FRUSTRUM OF A CONE",
    "ADD, SUBTRACT FEET AND INCHES",
    "NO. SPACES x FEET AND INCHES",
    "FEET AND INCHES / NO. SPACES",
};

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

    auto *frame = new QFrame(body);
    frame->setObjectName(QStringLiteral("fraMenu"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    paintBackground(frame, Look::frameGrey());
    frame->setGeometry(80, 128, 609, 249);

    const QFont optionFont = Look::font(QStringLiteral("Arial"), 12, true, true);
    for (int i = 0; i < 13; ++i) {
        auto *option = new QRadioButton(QString::fromLatin1(Captions[i]), frame);
        option->setObjectName(QStringLiteral("optMenu_%1").arg(i));
        option->setProperty("index", i);
        option->setFont(optionFont);
        const bool left = i < 7;
        const int row = left ? i : i - 7;
        option->setGeometry(left ? 16 : 272, 16 + 32 * row, left ? 249 : 329, 25);
        // Calculators that are not built into this program stay visible but cannot be chosen.
        option->setEnabled(context_.windows().hasMenuOption(i));
        connect(option, &QRadioButton::clicked, this, [this, i] { choose(i); });
        optMenu.append(option);
    }

    cmdExit = new QPushButton(QStringLiteral("E&XIT"), frame);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    cmdExit->setGeometry(536, 208, 65, 33);
    connect(cmdExit, &QPushButton::clicked, this, [this] { ExitProgram(context_); });

    // Restored, the area under the menu bar is 792 x 554, in the middle of the screen.
    resize(792, 554 + menuBar()->sizeHint().height());
    centreOnScreen(this, size());
}

void frmMenu::choose(int index)
{
    if (index < 0 || index > 12) return;
    WindowManager &windows = context_.windows();
    if (!windows.hasMenuOption(index)) return;
    // The multiply or divide window reads SpaceCount in its load, so it is set before the showing.
    if (index == 11) context_.m.SpaceCount = 2;
    if (index == 12) context_.m.SpaceCount = 3;
    if (!windows.show(windows.menuOptionWindow(index))) return;
    WindowManager::closeQuietly(this);
}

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

void frmMenu::closeEvent(QCloseEvent *event)
{
    // The menu is the main window while it is open: its title-bar close ends the program as EXIT does.
    if (!WindowManager::isClosingQuietly(this)) context_.programEnd.endProgram();
    QMainWindow::closeEvent(event);
}
