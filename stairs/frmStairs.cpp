#include "stairs/frmStairs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/faults.h"
#include "core/module1.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "shell/look.h"
#include "shell/qt_text.h"
#include "stairs/stairs_math.h"
#include "stairs/stairs_measures.h"

namespace {

WindowDesign stairsDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmStairs");
    windowDesign.caption = QStringLiteral("  STAIR STRINGERS");
    windowDesign.drawingsCaption = QStringLiteral("&DRAWINGS");
    windowDesign.drawings = frmStairs::drawingTable();
    return windowDesign;
}

// The height and the first riser are short feet-inch texts.
constexpr int EntryBox = Twips(1695);

}   // namespace

QVector<DrawingDesign> frmStairs::drawingTable()
{
    const QSize detailInner(659, 501), detailPicture(660, 500), photoPicture(640, 480);
    return {
        {QStringLiteral("frmStairsCase1"), QStringLiteral(" DETAIL 1"), QStringLiteral("DETAIL - 1"),
         QStringLiteral("mnuDrawingsCase1"), detailInner, QStringLiteral(":/drawings/stairs_detail1.svg"),
         detailPicture, QStringLiteral("imgDetail1")},
        {QStringLiteral("frmStairsCase2"), QStringLiteral(" DETAIL 2"), QStringLiteral("DETAIL - 2"),
         QStringLiteral("mnuDrawingsCase2"), detailInner, QStringLiteral(":/drawings/stairs_detail2.svg"),
         detailPicture, QStringLiteral("imgDetail2")},
        {QStringLiteral("frmStairsCase3"), QStringLiteral(" DETAIL 3"), QStringLiteral("DETAIL - 3"),
         QStringLiteral("mnuDrawingsCase3"), detailInner, QStringLiteral(":/drawings/stairs_detail3.svg"),
         detailPicture, QStringLiteral("imgDetail3")},
        {QStringLiteral("frmStairsCase4"), QStringLiteral(" DETAIL 4"), QStringLiteral("DETAIL - 4"),
         QStringLiteral("mnuDrawingsCase4"), detailInner, QStringLiteral(":/drawings/stairs_detail4.svg"),
         detailPicture, QStringLiteral("imgDetail4")},
        {QStringLiteral("frmStairsCase5"), QStringLiteral(" BOLTED GRATING"), QStringLiteral("DETAIL - 5"),
         QStringLiteral("mnuDrawingsGrating"), QSize(632, 472), QStringLiteral(":/drawings/stairs_grating.svg"),
         photoPicture, QStringLiteral("Image1")},
        {QStringLiteral("frmStairsCase6"), QStringLiteral(" BOLTED PIPE HANDRAIL"), QStringLiteral("DETAIL - 6"),
         QStringLiteral("mnuDrawingsHandrail"), QSize(634, 472), QStringLiteral(":/drawings/stairs_handrail.svg"),
         photoPicture, QStringLiteral("Image1")},
    };
}

frmStairs::frmStairs(AppContext &context) : CalculatorWindow(context, stairsDesign())
{
    buildStairFrame();
    buildDetailFrame();

    QFrame *frame1 = findChild<QFrame *>(QStringLiteral("Frame1"));
    QFrame *frame2 = findChild<QFrame *>(QStringLiteral("Frame2"));
    // One above the other, the two frames one width.
    const int frameWidth = std::max(frame1->sizeHint().width(), frame2->sizeHint().width());
    frame1->setMinimumWidth(frameWidth);
    frame2->setMinimumWidth(frameWidth);
    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(8);
    page->addWidget(frame1, 0, Qt::AlignHCenter);
    page->addWidget(frame2, 0, Qt::AlignHCenter);
    page->addStretch(1);

    // The stair's entries first, then the details' entries, then the results.
    QWidget *order[] = {txtHeight, txtTreads, txtWidth,  cmdExecute,  cmdClear,       List1,    txtGage, txtA, txtB,
                        txtC,      txtD,      txtBevel2, cmdEXECUTE1, cmdClearDetail, cmdMenu,  txt1,    txt2, txt3,
                        txt4,      txt5,      txt6,      txtLength,   txtBase,        txtBevel, txtSlope};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Every input the stair frame refuses clears the whole window, so the next stair starts from
    // empty boxes.
    onClick(
        cmdExecute, [this] { Execute(); }, RefusedRun{[this](const CalcFault &) { ClearAll(); }});
    onClick(cmdClear, [this] { ClearAll(); });
    onClick(
        cmdEXECUTE1, [this] { DetailExecute(); }, RefusedRun{[this](const CalcFault &fault) { DetailRefused(fault); }});
    onClick(cmdClearDetail, [this] { ClearDetail(); });
    onSelectionChanged(List1, [this] { List1Click(); });
    setDefaultButton(cmdExecute);
    txtHeight->setFocus();
}

void frmStairs::buildStairFrame()
{
    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    frame->setFont(Look::arialBold(14.25));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    const QFont boxFont = Look::arialBold(12);
    const QVector<Row> rows = addRows(
        grid,
        {
            {QStringLiteral("lblHeight"), QStringLiteral("HEIGHT (FLR. to FLR.) ="), QStringLiteral("txtHeight"),
             boxFont, Qt::AlignLeft | Qt::AlignVCenter},
            {QStringLiteral("lblTreads"), QStringLiteral("NO. TREADS ="), QStringLiteral("txtTreads"), boxFont},
            {QStringLiteral("lblWidth"), QStringLiteral("TREAD WIDTH ="), QStringLiteral("txtWidth"), boxFont},
            {QStringLiteral("lblBase"), QStringLiteral("TREADS ="), QStringLiteral("txtBase"), boxFont},
            {QStringLiteral("lblBevel"), QStringLiteral("BEVEL ="), QStringLiteral("txtBevel"), boxFont},
            {QStringLiteral("lblSlope"), QStringLiteral("NOSING to NOSING ="), QStringLiteral("txtSlope"), boxFont},
        });
    QLabel **labels[] = {&lblHeight, &lblTreads, &lblWidth, &lblBase, &lblBevel, &lblSlope};
    QLineEdit **boxes[] = {&txtHeight, &txtTreads, &txtWidth, &txtBase, &txtBevel, &txtSlope};
    const int widths[] = {EntryBox, EntryBox, TreadWidthBox, WideBox, WideBox, WideBox};
    for (int i = 0; i < rows.size(); ++i) {
        *labels[i] = rows.at(i).label;
        *boxes[i] = rows.at(i).box;
        rows.at(i).box->setFixedSize(widths[i], BoxHeight);
        // The boxes start at the column's left edge; the risers' box widens to the right.
        grid->addWidget(rows.at(i).box, i, 1, Qt::AlignLeft);
    }
    grid->setColumnMinimumWidth(1, WideBox);
    grid->setColumnStretch(1, 1);

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR ALL"), frame);
    // Side by side at the top right, beside the short height box, where the wide result lines
    // below leave room.
    grid->addLayout(buttonRow({cmdExecute, cmdClear}), 0, 1, Qt::AlignTop | Qt::AlignRight);

    // The result rows keep their place while hidden, until a stair is laid out.
    setStairResultsVisible(false);
}

QHBoxLayout *frmStairs::buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    for (QPushButton *b : buttons) {
        b->setFixedSize(112, 32);
        row->addWidget(b);
    }
    return row;
}

void frmStairs::setStairResultsVisible(bool visible)
{
    setRowVisible(lblBase, txtBase, visible);
    setRowVisible(lblBevel, txtBevel, visible);
    setRowVisible(lblSlope, txtSlope, visible);
}

void frmStairs::Execute()
{
    // A stair that finds no room in the report stops the run here: the labels, rows and detail
    // frame below change only around a stair laid out and kept.
    const std::int16_t recommended = LayOutStair();

    lblTreads->setText(QStringLiteral("FIRST RISER ="));
    lblWidth->setText(QStringLiteral("RISERS ="));
    txtWidth->setFixedWidth(WideBox);
    setStairResultsVisible(true);

    // Clearing the selection lays the detail frame out again for the detail still in force.
    List1->clearSelection();
    // The end figures and the end the handrail stood on belong to the stair before; the detail's
    // typed figures stay for this stair.
    ForgetEndDetail();

    // Advice only, over the stair laid out with the count typed.
    if (m().SpaceCount != recommended)
        showMessage(MessageIcon::Information,
                    QStringLiteral("RECOMMEND") + qs(NumberText(static_cast<long long>(recommended))) +
                        QStringLiteral(" TREADS\r\nWITH 10\" or 11\" TREADS"),
                    QStringLiteral(" RECOMMENDATION"));

    txtGage->setFocus();
    setDefaultButton(cmdEXECUTE1);
}

std::int16_t frmStairs::LayOutStair()
{
    Module1 &mm = m();
    // A stair is written into the report whole or not at all: its lines and boxes are held until
    // the whole stair is known, and the stair is kept only once they fit. The hold ends with this
    // function, so what the window does around the stair afterwards is written at once.
    const HeldRun held(*this);
    const std::int16_t countBefore = mm.SpaceCount;

    mm.ReportHeading = "STAIR STRINGERS";
    mm.AddReportHeading();

    const float H = readRequiredDimension(txtHeight, "HEIGHT (FLR. to FLR.)", "HEIGHT");

    requireNumber(txtTreads, "NO. TREADS");
    const std::optional<std::int16_t> treads = readCountBox(txtTreads);
    if (treads) mm.SpaceCount = *treads;

    // The tread width is not reported: its box takes the risers' line below.
    requireNumber(txtWidth, "TREAD WIDTH");
    const float W = *readDimensionBoxQuietly(txtWidth);

    // Every box holds a number; refuse the ones no stair can be laid out with before any advice.
    CheckTreadCount(treads);
    CheckTreadWidth(W);
    const std::int16_t recommended = RecommendedTreadCount(H);

    const float R1 = FirstRiser(H, mm.SpaceCount);
    showLength(txtTreads, R1, "FIRST RISER");

    // The risers above the first share what the first riser, cut to the sixteenth, leaves.
    const float rest = Single(static_cast<double>(H) - mm.RoundedFeet);
    const float totalRun = StairTotalRun(mm.SpaceCount, W);
    const float stringerAngle = StringerAngleOf(rest, totalRun);

    mm.FormatFeetInchesQuietly(totalRun);
    const std::string totalRunText = mm.FeetInchesText;

    mm.DivideIntoSpaces(rest, "RISERS");
    setBox(txtWidth, mm.DimensionLine);

    mm.DivideIntoSpaces(totalRun, "TREADS");
    setBox(txtBase, mm.DimensionLine);

    mm.FormatAngleBevel(stringerAngle, "BEVEL");
    setBox(txtBevel, mm.AngleLine);

    const float nosingLength = NosingLengthOf(totalRun, stringerAngle);
    mm.DivideIntoSpaces(nosingLength, "SPACES");
    setBox(txtSlope, mm.DimensionLine);

    // The count the stair was divided by is kept only with the stair: a full report leaves the
    // count the window had.
    commitRunKeeping(mm.SpaceCount, countBefore);

    StairsKept &k = kept();
    k.StringerAngle = stringerAngle;
    k.TotalRun = totalRun;
    k.TotalRunText = totalRunText;
    k.NosingLength = nosingLength;
    return recommended;
}

void frmStairs::ClearAll()
{
    m().StartReportOver();
    kept().StringerAngle = 0;
    // The detail frame as CLEAR leaves it, then the stair frame as designed.
    ClearDetail();

    lblTreads->setText(QStringLiteral("NO. TREADS ="));
    lblWidth->setText(QStringLiteral("TREAD WIDTH ="));
    setStairResultsVisible(false);
    lblBevel2->setText(QStringLiteral("BEVEL / 2 ="));
    lblLength->setText(QStringLiteral("STRINGER ="));
    txtWidth->setFixedWidth(TreadWidthBox);

    txtHeight->clear();
    txtHeight->setFocus();
    setDefaultButton(cmdExecute);
    for (QLineEdit *box : {txtTreads, txtWidth, txtBase, txtBevel, txtSlope}) box->clear();
}
