#include "arithmetic/frmDivide.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <optional>

#include "arithmetic/divide_math.h"
#include "core/number_text.h"
#include "shell/look.h"

namespace {

WindowDesign divideWindowDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmDivide");
    windowDesign.caption = QStringLiteral("  MULTIPLY, or DIVIDE FEET and INCHES.");
    windowDesign.dataEntryCaption.clear();
    return windowDesign;
}

// Box widths in pixels: a packed dimension needs room for about twelve characters, a count for
// six, an answer line for the whole width of the tool.
constexpr int FeetWidth = 230;
constexpr int SpacesWidth = 96;

}   // namespace

frmDivide::frmDivide(AppContext &context) : CalculatorWindow(context, divideWindowDesign())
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

    onClick(
        cmdExecute, [this] { DivideExecute(); }, emptiedWhenRefused(txtFeet, txtSpaces));
    onClick(
        cmdExecute1, [this] { MultiplyExecute(); }, emptiedWhenRefused(txtSpaces1, txtFeet1));
    onClick(cmdClear, [this] { DivideClear(); });
    onClick(cmdClear1, [this] { MultiplyClear(); });
}

// A tool's frame: its underlined title, three labelled rows, EXECUTE and CLEAR to the right of
// the first box, and the answer box reaching from its label to the frame's right edge.
QGridLayout *frmDivide::buildTool(const ToolDesign &tool)
{
    QFrame *frame = *tool.frame = makeFrame(QString::fromLatin1(tool.frameName));
    QLabel *title = *tool.title =
        makeLabel(QString::fromLatin1(tool.titleName), QString::fromLatin1(tool.titleText), frame);
    title->setFont(Look::font(QStringLiteral("Arial"), 14.25, true, true));

    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->addWidget(title, 0, 0, 1, 4, Qt::AlignHCenter);
    grid->setColumnStretch(4, 1);

    QVector<RowDesign> rowDesigns;
    for (const ToolRow &row : tool.rows)
        rowDesigns.append({QString::fromLatin1(row.labelName), QString::fromLatin1(row.caption),
                           QString::fromLatin1(row.boxName), Look::courierBold(14.25)});
    const QVector<Row> made = addRows(grid, rowDesigns, 1);
    for (int i = 0; i < 3; ++i) {
        *tool.rows[i].label = made.at(i).label;
        QLineEdit *box = *tool.rows[i].box = made.at(i).box;
        if (tool.rows[i].width > 0) {
            box->setFixedWidth(tool.rows[i].width);
        } else {
            grid->removeWidget(box);
            grid->addWidget(box, i + 1, 1, 1, 4);
        }
    }

    QPushButton *execute = *tool.execute =
        makeButton(QString::fromLatin1(tool.executeName), QStringLiteral("&EXECUTE"), frame);
    QPushButton *clear = *tool.clear = makeButton(QString::fromLatin1(tool.clearName), QStringLiteral("&CLEAR"), frame);
    for (QPushButton *b : {execute, clear}) b->setFixedSize(124, 34);
    grid->addWidget(execute, 1, 2);
    grid->addWidget(clear, 1, 3);
    return grid;
}

void frmDivide::buildDivideTool()
{
    buildTool({"Frame1",
               &Frame1,
               "lblTitle",
               "FEET, INCHES and 16THS. / NO. SPACES.",
               &lblTitle,
               {{"lblFeet", "FEET and INCHES =", "txtFeet", FeetWidth, &lblFeet, &txtFeet},
                {"lblSpaces", "NO. SPACES =", "txtSpaces", SpacesWidth, &lblSpaces, &txtSpaces},
                {"lblAnswer", "ANSWER =", "txtAnswer", 0, &lblAnswer, &txtAnswer}},
               "cmdExecute",
               &cmdExecute,
               "cmdClear",
               &cmdClear});
}

void frmDivide::buildMultiplyTool()
{
    QGridLayout *grid = buildTool({"Frame2",
                                   &Frame2,
                                   "lblTitle1",
                                   "NO. SPACES x FEET, INCHES and 16THS.",
                                   &lblTitle1,
                                   {{"lblSpaces1", "NO. SPACES =", "txtSpaces1", SpacesWidth, &lblSpaces1, &txtSpaces1},
                                    {"lblFeet1", "FEET and INCHES =", "txtFeet1", FeetWidth, &lblFeet1, &txtFeet1},
                                    {"lblAnswer1", "ANSWER =", "txtAnswer1", 0, &lblAnswer1, &txtAnswer1}},
                                   "cmdExecute1",
                                   &cmdExecute1,
                                   "cmdClear1",
                                   &cmdClear1});
    cmdMenu = makeMenuButton(Frame2);
    cmdMenu->setFixedSize(140, 34);
    grid->addWidget(cmdMenu, 0, 2, 1, 3, Qt::AlignRight | Qt::AlignTop);
}

// The menu's choice orders the tools: the multiply tool's boxes ahead of everything for 2, the
// design order for 3; its EXECUTE becomes the default. Any other count leaves the design alone.
void frmDivide::setUpTools()
{
    QWidget *design[] = {txtFeet,   txtSpaces,  txtSpaces1,  txtFeet1,  cmdExecute, cmdClear,
                         txtAnswer, txtAnswer1, cmdExecute1, cmdClear1, cmdMenu};
    QWidget *multiplyFirst[] = {txtSpaces1, txtFeet1,   txtFeet,     txtSpaces, cmdExecute, cmdClear,
                                txtAnswer,  txtAnswer1, cmdExecute1, cmdClear1, cmdMenu};
    QWidget **order = m().SpaceCount == 2 ? multiplyFirst : design;
    for (std::size_t i = 1; i < std::size(design); ++i) setTabOrder(order[i - 1], order[i]);
    order[0]->setFocus();

    if (m().SpaceCount == 2)
        setDefaultButton(cmdExecute1);
    else if (m().SpaceCount == 3)
        setDefaultButton(cmdExecute);
}

// Only the tool's own refusals empty its boxes: after any other fault the boxes keep what the
// run read, so the detailer sees which figures the run got to.
RefusedRun frmDivide::emptiedWhenRefused(QLineEdit *first, QLineEdit *second)
{
    RefusedRun refused;
    // Emptied before the message shows, so the box behind it already asks for new entries.
    refused.before = [this, first, second](const CalcFault &fault) {
        if (!dynamic_cast<const ToolInputFault *>(&fault)) return;
        setBox(first, QString());
        setBox(second, QString());
    };
    return refused;
}

void frmDivide::DivideExecute()
{
    const float d = readFeetBox(txtFeet);
    const std::int16_t count = readSpacesBox(txtSpaces);
    CheckSpaceCount(count);
    m().DivideIntoSpaces(d, "SPACES");
    setBox(txtAnswer, m().DimensionLine);
}

// The count is read first: a faulty count is named even when the dimension is faulty too.
void frmDivide::MultiplyExecute()
{
    const std::int16_t count = readSpacesBox(txtSpaces1);
    const float d = readFeetBox(txtFeet1);
    CheckSpaceCount(count);
    m().DivideIntoSpaces(SpacesTotal(count, d), "SPACES");
    setBox(txtAnswer1, m().DimensionLine);
}

// Read silently: the tool's only report line is its answer. More feet than an entry holds are as
// unusable here as a word.
float frmDivide::readFeetBox(QLineEdit *box)
{
    const std::optional<float> feet = readUsableDimensionBoxQuietly(box);
    if (!feet) throw InvalidFeetAndInches();
    return *feet;
}

std::int16_t frmDivide::readSpacesBox(QLineEdit *box)
{
    const std::optional<std::int16_t> read = readCountBox(box);
    if (!read) throw InvalidSpaceCount();
    const std::int16_t count = *read;
    setBox(box, NumberText(count));
    KeepSpaceCount(m(), count);
    return count;
}

void frmDivide::DivideClear()
{
    setBox(txtFeet, QString());
    txtFeet->setFocus();
    setDefaultButton(cmdExecute);
    setBox(txtSpaces, QString());
    setBox(txtAnswer, QString());
}

void frmDivide::MultiplyClear()
{
    setBox(txtFeet1, QString());
    setBox(txtSpaces1, QString());
    txtSpaces1->setFocus();
    setDefaultButton(cmdExecute1);
    setBox(txtAnswer1, QString());
}
