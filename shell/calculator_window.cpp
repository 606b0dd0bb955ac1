/*
 * Builds what calculator windows have in common from a WindowDesign: the body, the FILE and HELP
 * menus, an optional DRAWINGS menu, and the makers for labels, boxes, buttons, pictures and the
 * case list. The constructor finishes the body and menus first, so a derived window can then add
 * its widgets and help items to them. A picked case goes into the shared module's CaseNumber,
 * where later calculations read it. Enter goes to a button through keyPressEvent, and closing the
 * window ends the program unless the window manager is closing it quietly.
 */
#include "shell/calculator_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "core/module1.h"
#include "core/numeric.h"
#include "shell/look.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"
#include "shell/svg_picture.h"
#include "shell/window_manager.h"

CalculatorWindow::CalculatorWindow(AppContext &context, const WindowDesign &windowDesign)
    : QMainWindow(nullptr), context_(context), design_(windowDesign)
{
    setObjectName(design_.windowName);
    setWindowTitle(design_.caption);
    setProperty("opensMaximised", true);
    // Closing deletes the window, so a value that must outlast it belongs in the module or in the
    // context's kept values.
    setAttribute(Qt::WA_DeleteOnClose);

    // The makers below fall back on this widget when they are given no parent, so it has to exist
    // before any of them runs.
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    paintBackground(body_, Look::lightCyan());
    // The window's own font: what a label, box or button shows when its design gives it none.
    body_->setFont(Look::arialBold(12));
    setCentralWidget(body_);

    // Comes before the resize, whose height adds the menu bar's size hint, and that hint depends
    // on the menus already being in the bar.
    buildMenus();

    // Restored, the area under the menu bar is 792 x 554, in the middle of the screen.
    resize(792, 554 + menuBar()->sizeHint().height());
    centreOnScreen(this, size());

    if (design_.resetReportOnLoad) m().ResetReport();
}

void CalculatorWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&FILE"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addMenuItem(file, design_.printTextName, design_.printTextCaption), &QAction::triggered, this,
            [this] { PrintReportText(context_); });
    addMenuSeparator(file, QStringLiteral("mnuFileBar1"));
    connect(addMenuItem(file, QStringLiteral("mnuFilePrintScreen"), design_.printScreenCaption), &QAction::triggered,
            this, [this] { PrintWindowImage(context_, this); });
    addMenuSeparator(file, QStringLiteral("mnuFileBar2"));
    connect(addMenuItem(file, QStringLiteral("mnuFileExit"), design_.exitCaption), &QAction::triggered, this,
            [this] { ExitProgram(context_); });

    helpMenu_ = menuBar()->addMenu(QStringLiteral("&HELP"));
    helpMenu_->setObjectName(QStringLiteral("mnuHelp"));
    // Counts only the separators really added: without a data entry item, the one after the
    // contents item is mnuHelpBar1.
    int bar = 0;
    if (!design_.dataEntryCaption.isEmpty()) {
        connect(addMenuItem(helpMenu_, QStringLiteral("mnuHelpDataEntry"), design_.dataEntryCaption),
                &QAction::triggered, this, [this] { ShowDataEntryHelp(context_); });
        addMenuSeparator(helpMenu_, QStringLiteral("mnuHelpBar%1").arg(++bar));
    }
    if (!design_.contentsCaption.isEmpty()) {
        connect(addMenuItem(helpMenu_, QStringLiteral("mnuHelpContents"), design_.contentsCaption), &QAction::triggered,
                this, [this] { ShowHelpContents(context_); });
        addMenuSeparator(helpMenu_, QStringLiteral("mnuHelpBar%1").arg(++bar));
    }
    // Kept because insertHelpItem places its items in front of this one, which leaves it last in
    // the menu.
    aboutAction_ = addMenuItem(helpMenu_, QStringLiteral("mnuHelpAbout"), design_.aboutCaption);
    connect(aboutAction_, &QAction::triggered, this, [this] { ShowAbout(context_); });

    if (!design_.drawingsCaption.isEmpty()) {
        QMenu *drawings = menuBar()->addMenu(design_.drawingsCaption);
        drawings->setObjectName(QStringLiteral("mnuDrawings"));
        for (int i = 0; i < design_.drawings.size(); ++i) {
            // The lambda below holds its own copy, so the menu item does not depend on this loop
            // variable after the loop moves on.
            const DrawingDesign drawing = design_.drawings.at(i);
            // Separators stand between items only: three drawings give mnuDrawingsBar1 and
            // mnuDrawingsBar2.
            if (i > 0) addMenuSeparator(drawings, QStringLiteral("mnuDrawingsBar%1").arg(i));
            connect(addMenuItem(drawings, drawing.itemName, drawing.itemCaption), &QAction::triggered, this,
                    [this, drawing] { ShowDrawing(context_, drawing); });
        }
    }
}

QListWidget *CalculatorWindow::makeCaseList(int count, const QFont &font, QWidget *parent)
{
    auto *list = new QListWidget(parent ? parent : body_);
    list->setObjectName(QStringLiteral("List1"));
    list->setFont(font);
    // Each item adds itself to the list, which then owns it. Its text is the case number that
    // takePickedCase reads back, so the text must stay a plain number.
    for (int i = 1; i <= count; ++i) new QListWidgetItem(QString::number(i), list);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Taking the focus must not make the first entry look chosen.
    list->setCurrentIndex(QModelIndex());
    return list;
}

// Reads the number from the entry's text, not its row: the third entry is row 2 but gives case 3.
// With nothing selected, CaseNumber keeps its earlier value.
void CalculatorWindow::takePickedCase(const QListWidget *list)
{
    const QList<QListWidgetItem *> picked = list->selectedItems();
    if (!picked.isEmpty()) m().CaseNumber = ToInteger16(picked.first()->text().toStdString());
}

// Puts the item and a separator above the about item, so repeated calls appear in call order: A,
// bar, B, bar, about. The caller connects the returned action; the menu owns it.
QAction *CalculatorWindow::insertHelpItem(const QString &name, const QString &caption)
{
    QAction *item = new QAction(caption, helpMenu_);
    item->setObjectName(name);
    helpMenu_->insertAction(aboutAction_, item);
    QAction *separator = new QAction(helpMenu_);
    separator->setSeparator(true);
    separator->setObjectName(name + QStringLiteral("Bar"));
    helpMenu_->insertAction(aboutAction_, separator);
    return item;
}

// Qt acts on a default button only in dialogs, and this is a main window, so keyPressEvent does
// the pressing from defaultButton_. Passing null leaves Enter with no default.
void CalculatorWindow::setDefaultButton(QPushButton *button)
{
    if (defaultButton_ && defaultButton_ != button) defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button) button->setDefault(true);
}

QFrame *CalculatorWindow::makeFrame(const QString &name)
{
    auto *frame = new QFrame(body_);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    paintBackground(frame, Look::frameGrey());
    return frame;
}

// Puts labels in column 0 and boxes in column 1, one grid row per design: with firstRow 2, three
// designs fill rows 2 to 4. The result keeps the order of the designs, so callers can index it the
// same way.
QVector<Row> CalculatorWindow::addRows(QGridLayout *grid, const QVector<RowDesign> &rows, int firstRow)
{
    QVector<Row> made;
    // A grid not yet installed on a widget has no parent widget; the body then owns the row.
    QWidget *owner = grid->parentWidget() ? grid->parentWidget() : body_;
    int r = firstRow;
    for (const RowDesign &design : rows) {
        Row row;
        row.label = makeLabel(design.labelName, design.caption, owner);
        row.label->setAlignment(design.labelAlignment);
        row.box = new QLineEdit(owner);
        row.box->setObjectName(design.boxName);
        // A mask of 0 means the design set no font attribute, so the box goes on inheriting its
        // parent's font.
        if (design.boxFont.resolveMask() != 0) row.box->setFont(design.boxFont);
        grid->addWidget(row.label, r, 0);
        grid->addWidget(row.box, r, 1);
        made.append(row);
        ++r;
    }
    return made;
}

QPushButton *CalculatorWindow::makeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent ? parent : body_);
    button->setObjectName(name);
    button->setFont(Look::arialBold(12));
    button->setAutoDefault(false);
    return button;
}

QPushButton *CalculatorWindow::makeMenuButton(QWidget *parent)
{
    QPushButton *button = makeButton(QStringLiteral("cmdMenu"), QStringLiteral("&MAIN MENU"), parent);
    connect(button, &QPushButton::clicked, this, [this] { ReturnToMainMenu(context_, this); });
    return button;
}

QLabel *CalculatorWindow::makeLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent ? parent : body_);
    label->setObjectName(name);
    label->setFont(Look::arialBold(12));
    // Stops Qt from detecting rich text, so a caption with markup characters shows literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget *CalculatorWindow::makePicture(const QString &name, const QString &resource, QSize size, QWidget *parent)
{
    auto *picture = new SvgPicture(resource, parent ? parent : body_);
    picture->setObjectName(name);
    picture->setFixedSize(size);
    return picture;
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A button with the focus takes Enter itself, as a click would; anywhere else Enter
        // presses the window's default button of the moment.
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        QPushButton *target = (focused && window() == focused->window()) ? focused : defaultButton_.data();
        // With no target, or one that is disabled or hidden, nothing is clicked and the key goes
        // on to QMainWindow.
        if (target && target->isEnabled() && target->isVisible()) {
            target->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void CalculatorWindow::closeEvent(QCloseEvent *event)
{
    // The calculator in use is the main window: closing it by its title bar ends the program as
    // EXIT does, so nothing is left running without a main window.
    if (!WindowManager::isClosingQuietly(this)) context_.programEnd.endProgram();
    QMainWindow::closeEvent(event);
}
