/*
 * Builds the window shared by calculators that draw their results as text lines, and gives their
 * runs the helpers to read boxes, draw results and refuse input. buildFrame has to come first: it
 * creates the surface and the buttons and stores the clear action the other methods rely on.
 * Results pass through the text fields of the object behind m(): a format call fills one, and the
 * drawing reads it straight after. The surface's font is state too, since drawHeading sets the
 * size for the lines that follow it. Refused input ends in the same clear action as the CLEAR
 * button.
 */
#include "bracing/bracing_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/drawn_text.h"
#include "shell/look.h"
#include "shell/qt_text.h"

namespace {

QFont windowFont(double size, bool underline = false)
{
    return Look::font(QStringLiteral("Courier New"), size, true, underline);
}

constexpr int DrawColumn = 3;

}   // namespace

QVector<DrawingDesign> DetailDrawings(const QString &windowStem, int count, const QString &caption, QSize inner,
                                      const QString &resourceStem, const QString &imageName)
{
    QVector<DrawingDesign> drawings;
    for (int n = 1; n <= count; ++n) {
        const QString number = QString::number(n);
        // The resource stem and number go into one arg call, which fills both places at once, so a
        // percent sign in the stem is not taken for a place marker.
        drawings.append({windowStem + number, caption.arg(n), QStringLiteral("DETAIL ") + number,
                         QStringLiteral("mnuDrawingsDetail") + number, inner,
                         QStringLiteral(":/drawings/%1%2.svg").arg(resourceStem, number), QSize(640, 480), imageName});
    }
    return drawings;
}

RowDesign NamedRow(const QString &name, const QString &caption, const QFont &boxFont)
{
    return {QStringLiteral("lbl") + name, caption, QStringLiteral("txt") + name, boxFont};
}

DrawnResultsWindow::DrawnResultsWindow(AppContext &context, const WindowDesign &windowDesign)
    : CalculatorWindow(context, windowDesign)
{
}

void DrawnResultsWindow::buildFrame(const QVector<BoxRow> &rows, const QString &clearCaption, const Layout &layout,
                                    std::function<void()> execute, std::function<void()> clear)
{
    auto *outer = new QHBoxLayout(body());
    outer->setContentsMargins(0, 0, 10, 10);
    surface = new DrawnText(body());
    surface->setObjectName(QStringLiteral("surface"));
    surface->setDrawFont(windowFont(12));
    if (layout.surfaceWidth > 0) {
        // A free area of a fixed width at the left, the frame right beside it.
        outer->setSpacing(0);
        surface->setFixedWidth(layout.surfaceWidth);
        // The ignored vertical policy keeps the surface's size hint from influencing the window's
        // height.
        surface->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        outer->addWidget(surface);
    } else {
        // The left half for the lines, the frame in the right half.
        outer->setSpacing(10);
        // With both hints ignored, the equal stretch of 1 here and on the frame's side shares the
        // width, whatever text is drawn.
        surface->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        outer->addWidget(surface, 1);
    }

    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    QVector<RowDesign> rowDesigns;
    for (const BoxRow &row : rows) rowDesigns.append(NamedRow(row.name, row.caption, Look::arialBold(12)));
    const QVector<Row> made = addRows(grid, rowDesigns);
    QVector<QWidget *> order;
    // Hands the new widgets back through the caller's pointers, so each BoxRow needs valid label
    // and box addresses, and `made` must follow the order of `rows`.
    for (int i = 0; i < made.size(); ++i) {
        *rows.at(i).label = made.at(i).label;
        *rows.at(i).box = made.at(i).box;
        made.at(i).box->setFixedWidth(180);
        order.append(made.at(i).box);
    }

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), clearCaption, frame);
    cmdMenu = makeMenuButton(frame);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton *b : {cmdExecute, cmdClear, cmdMenu}) {
        b->setFixedSize(150, 34);
        buttons->addWidget(b, 0, layout.buttonAlignment);
        order.append(b);
    }
    // With three boxes in grid rows 0 to 2, row 3 is the empty gap and the buttons go in row 4,
    // across both columns.
    grid->setRowMinimumHeight(rows.size(), 6);
    grid->addLayout(buttons, rows.size() + 1, 0, 1, 2);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, layout.frameTop, 0, 0);
    right->addWidget(frame, 0, Qt::AlignLeft | Qt::AlignTop);
    right->addStretch(1);
    if (layout.surfaceWidth > 0) {
        outer->addLayout(right);
        // Takes up the spare width, so the frame stays beside the fixed surface.
        outer->addStretch(1);
    } else {
        outer->addLayout(right, 1);
    }

    for (int i = 1; i < order.size(); ++i) setTabOrder(order.at(i - 1), order.at(i));
    // The list is never empty, as it holds the three buttons; without rows the focus would go to
    // EXECUTE.
    order.first()->setFocus();

    setDefaultButton(cmdExecute);
    onClick(cmdExecute, std::move(execute));
    // Kept in the member because refuseAndClear calls it as well. The parameter is moved from
    // here, so the button has to be given the member.
    clear_ = std::move(clear);
    onClick(cmdClear, clear_);
}

float DrawnResultsWindow::readDimensionOrZero(QLineEdit *box, const std::string &label)
{
    return readDimensionBox(box, label).value_or(0);
}

void DrawnResultsWindow::draw(const QString &text) { surface->printLine(DrawColumn, text); }

void DrawnResultsWindow::drawHeading(const QString &heading)
{
    surface->endLine();
    surface->setDrawFont(windowFont(16, true));
    draw(heading);
    surface->setDrawFont(windowFont(14));
    surface->endLine();
}

void DrawnResultsWindow::drawLength(const QString &caption, float feet, const std::string &reportLabel)
{
    // Formatting comes first because it leaves its text in FeetInchesText, which the next format
    // call may replace. If it throws, no line is drawn.
    m().FormatFeetInches(feet, reportLabel);
    draw(caption + QStringLiteral(" =") + qs(m().FeetInchesText));
}

void DrawnResultsWindow::drawBevel(float radians, const std::string &reportLabel)
{
    m().FormatAngleBevel(radians, reportLabel);
    draw(QStringLiteral("BEVEL =") + qs(m().BevelText));
}

void DrawnResultsWindow::eraseAll(std::initializer_list<QLineEdit *> boxes, QLineEdit *focus)
{
    surface->clear();
    for (QLineEdit *box : boxes) box->clear();
    focus->setFocus();
}

// Needs buildFrame to have stored a clear action, as calling an empty std::function throws. It
// returns normally, so the caller has to end its run itself.
void DrawnResultsWindow::refuseAndClear(MessageIcon icon, const QString &prompt, const QString &title)
{
    showMessage(icon, prompt, title);
    clear_();
}

void DrawnResultsWindow::refuseIncompleteEntry()
{
    refuseAndClear(MessageIcon::Critical, QStringLiteral("INVALID INPUT"), QStringLiteral(" INVALID INPUT"));
}
