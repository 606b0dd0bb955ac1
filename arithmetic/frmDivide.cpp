#include "arithmetic/frmDivide.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "arithmetic/divide_math.h"
#include "core/number_text.h"
#include "shell/look.h"

namespace {

CalculatorSpec divideSpec()
{
    CalculatorSpec spec;
    spec.windowName = QStringLiteral("frmDivide");
    spec.caption = QStringLiteral("  MULTIPLY, or DIVIDE FEET and INCHES.");
    spec.dataEntryCaption.clear();
    return spec;
}

QString q(const std::string &text) { return QString::fromStdString(text); }
std::string textOf(const QLineEdit *box) { return box->text().toStdString(); }

// Box widths in pixels: a packed dimension needs room for about twelve characters, a count for
// six, an answer line for the whole width of the tool.
constexpr int FeetWidth = 230;
constexpr int SpacesWidth = 96;

}  // namespace

frmDivide::frmDivide(AppContext &context) : CalculatorWindow(context, divideSpec())
{
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(10, 12, 10, 10);
    page->setSpacing(14);
    buildDivideTool();
    buildMultiplyTool();
    page->addWidget(Frame1);
    page->addWidget(Frame2);
    page->addStretch(1);

    setUpTools();

    onClick(cmdExecute, [this] { runTool(txtFeet, txtSpaces, &frmDivide::DivideExecute); });
    onClick(cmdExecute1, [this] { runTool(txtSpaces1, txtFeet1, &frmDivide::MultiplyExecute); });
    onClick(cmdClear, [this] { DivideClear(); });
    onClick(cmdClear1, [this] { MultiplyClear(); });
}

namespace {

// A tool's frame: its underlined title, three labelled rows, EXECUTE and CLEAR to the right of
// the first box, and the answer box reaching across the frame.
QGridLayout *toolGrid(QFrame *frame, QLabel *title)
{
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    title->setFont(Look::font(QStringLiteral("Arial"), 14.25, true, true));
    grid->addWidget(title, 0, 0, 1, 4, Qt::AlignHCenter);
    grid->setColumnStretch(4, 1);
    return grid;
}

// A labelled box of either tool, in the window's box font.
RowSpec boxRow(const char *label, const char *caption, const char *box)
{
    return {QString::fromLatin1(label), QString::fromLatin1(caption), QString::fromLatin1(box),
            Look::courierBold(14.25)};
}

// The answer line is long: its box reaches from its label to the frame's right edge.
void spanAcross(QGridLayout *grid, QLineEdit *answer)
{
    grid->removeWidget(answer);
    grid->addWidget(answer, 3, 1, 1, 4);
}

void placeButtons(QGridLayout *grid, QPushButton *execute, QPushButton *clear)
{
    for (QPushButton *b : {execute, clear}) b->setFixedSize(124, 34);
    grid->addWidget(execute, 1, 2);
    grid->addWidget(clear, 1, 3);
}

}  // namespace

void frmDivide::buildDivideTool()
{
    Frame1 = makeFrame(QStringLiteral("Frame1"));
    lblTitle = makeLabel(QStringLiteral("lblTitle"), QStringLiteral("FEET, INCHES and 16THS. / NO. SPACES."), Frame1);
    QGridLayout *grid = toolGrid(Frame1, lblTitle);
    const QVector<Row> made = addRows(grid,
                                      {
                                          boxRow("lblFeet", "FEET and INCHES =", "txtFeet"),
                                          boxRow("lblSpaces", "NO. SPACES =", "txtSpaces"),
                                          boxRow("lblAnswer", "ANSWER =", "txtAnswer"),
                                      },
                                      1);
    lblFeet = made.at(0).label;
    txtFeet = made.at(0).box;
    lblSpaces = made.at(1).label;
    txtSpaces = made.at(1).box;
    lblAnswer = made.at(2).label;
    txtAnswer = made.at(2).box;
    txtFeet->setFixedWidth(FeetWidth);
    txtSpaces->setFixedWidth(SpacesWidth);
    spanAcross(grid, txtAnswer);

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), Frame1);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR"), Frame1);
    placeButtons(grid, cmdExecute, cmdClear);
}

void frmDivide::buildMultiplyTool()
{
    Frame2 = makeFrame(QStringLiteral("Frame2"));
    lblTitle1 = makeLabel(QStringLiteral("lblTitle1"), QStringLiteral("NO. SPACES x FEET, INCHES and 16THS."), Frame2);
    QGridLayout *grid = toolGrid(Frame2, lblTitle1);
    const QVector<Row> made = addRows(grid,
                                      {
                                          boxRow("lblSpaces1", "NO. SPACES =", "txtSpaces1"),
                                          boxRow("lblFeet1", "FEET and INCHES =", "txtFeet1"),
                                          boxRow("lblAnswer1", "ANSWER =", "txtAnswer1"),
                                      },
                                      1);
    lblSpaces1 = made.at(0).label;
    txtSpaces1 = made.at(0).box;
    lblFeet1 = made.at(1).label;
    txtFeet1 = made.at(1).box;
    lblAnswer1 = made.at(2).label;
    txtAnswer1 = made.at(2).box;
    txtSpaces1->setFixedWidth(SpacesWidth);
    txtFeet1->setFixedWidth(FeetWidth);
    spanAcross(grid, txtAnswer1);

    cmdExecute1 = makeButton(QStringLiteral("cmdExecute1"), QStringLiteral("&EXECUTE"), Frame2);
    cmdClear1 = makeButton(QStringLiteral("cmdClear1"), QStringLiteral("&CLEAR"), Frame2);
    placeButtons(grid, cmdExecute1, cmdClear1);
    cmdMenu = makeMenuButton(Frame2);
    cmdMenu->setFixedSize(140, 34);
    grid->addWidget(cmdMenu, 0, 2, 1, 3, Qt::AlignRight | Qt::AlignTop);
}

// The menu's choice orders the tools: the multiply tool's boxes ahead of everything for 2, the
// design order for 3; its EXECUTE becomes the default. Any other count leaves the design alone.
void frmDivide::setUpTools()
{
    QWidget *design[] = {txtFeet,  txtSpaces, txtSpaces1, txtFeet1,    cmdExecute, cmdClear,
                         txtAnswer, txtAnswer1, cmdExecute1, cmdClear1, cmdMenu};
    QWidget *multiplyFirst[] = {txtSpaces1, txtFeet1,   txtFeet,    txtSpaces,   cmdExecute, cmdClear,
                                txtAnswer,  txtAnswer1, cmdExecute1, cmdClear1, cmdMenu};
    QWidget **order = m().SpaceCount == 2 ? multiplyFirst : design;
    for (std::size_t i = 1; i < std::size(design); ++i) setTabOrder(order[i - 1], order[i]);
    order[0]->setFocus();

    if (m().SpaceCount == 2)
        setDefaultButton(cmdExecute1);
    else if (m().SpaceCount == 3)
        setDefaultButton(cmdExecute);
}

void frmDivide::runTool(QLineEdit *first, QLineEdit *second, void (frmDivide::*steps)())
{
    try {
        (this->*steps)();
    } catch (const ToolInputFault &) {
        first->clear();
        second->clear();
        throw;   // the guard shows the message
    }
}

void frmDivide::DivideExecute()
{
    const float d = ReadToolDimension(m(), textOf(txtFeet));
    txtFeet->setText(q(m().FeetInchesText));
    m().SpaceCount = ReadSpaceCount(textOf(txtSpaces));
    txtSpaces->setText(q(NumberText(m().SpaceCount)));
    m().DivideIntoSpaces(d, "SPACES");
    txtAnswer->setText(q(m().DimensionLine));
}

// The count is read first: a faulty count is named even when the dimension is faulty too.
void frmDivide::MultiplyExecute()
{
    m().SpaceCount = ReadSpaceCount(textOf(txtSpaces1));
    txtSpaces1->setText(q(NumberText(m().SpaceCount)));
    const float d = ReadToolDimension(m(), textOf(txtFeet1));
    txtFeet1->setText(q(m().FeetInchesText));
    m().DivideIntoSpaces(SpacesTotal(m().SpaceCount, d), "SPACES");
    txtAnswer1->setText(q(m().DimensionLine));
}

void frmDivide::DivideClear()
{
    txtFeet->clear();
    txtFeet->setFocus();
    setDefaultButton(cmdExecute);
    txtSpaces->clear();
    txtAnswer->clear();
}

void frmDivide::MultiplyClear()
{
    txtFeet1->clear();
    txtSpaces1->clear();
    txtSpaces1->setFocus();
    setDefaultButton(cmdExecute1);
    txtAnswer1->clear();
}
