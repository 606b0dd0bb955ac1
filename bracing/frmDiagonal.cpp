/*
 * Builds the X bracing window and carries one run from its input boxes to its results. EXECUTE
 * reads the lengths that the held detail uses, hands them to SolveDiagonalBracing, and writes the
 * angles and lengths it returns into the boxes. The detail number and the report heading live in
 * m(), not in the window, so a run works from the detail held there even when nothing is
 * highlighted in the list. A fault thrown while reading or solving leaves Execute at once, with
 * the result boxes already emptied.
 */
#include "bracing/frmDiagonal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "bracing/bracing_windows.h"
#include "bracing/diagonal_math.h"
#include "shell/look.h"
#include "shell/qt_text.h"

namespace {

// Evaluated as an argument of the base class constructor, before any member of frmDiagonal exists,
// so it can use nothing of the window.
WindowDesign diagonalDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmDiagonal");
    windowDesign.caption = QStringLiteral(" DIAGONAL BRACING");
    windowDesign.printTextName = QStringLiteral("mnuFilePrintText");
    windowDesign.printTextCaption = QStringLiteral("&PRINT TEXT");
    windowDesign.printScreenCaption = QStringLiteral("&PRINT SCREEN");
    windowDesign.drawingsCaption = QStringLiteral("DRAWINGS");
    windowDesign.drawings =
        DetailDrawings(QStringLiteral("frmDiagonal"), 3, QStringLiteral(" DETAIL %1"), QSize(634, 473),
                       QStringLiteral("diagonal_detail"), QStringLiteral("Image1"));
    return windowDesign;
}

}   // namespace

frmDiagonal::frmDiagonal(AppContext &context) : CalculatorWindow(context, diagonalDesign())
{
    body()->setFont(Look::arialBold(14.25));
    // Has to come before the connections below: List1 and the buttons are null until buildFrame
    // creates them.
    buildFrame();
    onSelectionChanged(List1, [this] { List1Click(); });
    // A refused run empties the box A to E it could not read, for the user to type again; the
    // boxes read before it keep their feet-inch text.
    const RefusedRun emptyInvalidBox{[this](const CalcFault &fault) {
        // Other faults, such as NoDiagonalBracing, fail this cast and leave the typed inputs in
        // place, since they point at no single box.
        if (const auto *entry = dynamic_cast<const InvalidBoxInput *>(&fault)) setBox(entry->box, QString());
    }};
    onClick(
        cmdExecute, [this] { Execute(); }, emptyInvalidBox);
    onClick(cmdClear, [this] { ClearAll(); });
    setDefaultButton(cmdExecute);
}

void frmDiagonal::buildFrame()
{
    const QFont boxFont = Look::courierBold(14.25);
    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    auto *inside = new QVBoxLayout(frame);
    // Keeps the frame at its layout's size hint, so spare window height goes to the stretch at the
    // end of the page.
    inside->setSizeConstraint(QLayout::SetFixedSize);
    inside->setContentsMargins(14, 14, 14, 14);
    inside->setSpacing(12);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(24);
    auto *left = new QGridLayout;
    auto *right = new QGridLayout;
    auto *angles = new QGridLayout;
    for (QGridLayout *grid : {left, right, angles}) {
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(6);
    }
    columns->addLayout(left);
    columns->addLayout(right);
    inside->addLayout(columns);
    inside->addLayout(angles);

    lblDetail = makeLabel(QStringLiteral("lblDetail"), QStringLiteral("DETAIL # ="), frame);
    lblDetail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    List1 = makeCaseList(3, boxFont, frame);
    left->addWidget(lblDetail, 0, 0);
    left->addWidget(List1, 0, 1);

    // The closing 1 starts these rows under the detail row. A to E fill rows 1 to 5, which is why
    // the buttons further down go to rows 6 and 7.
    const QVector<Row> inputs = addRows(left,
                                        {NamedRow(QStringLiteral("A"), QStringLiteral("A ="), boxFont),
                                         NamedRow(QStringLiteral("B"), QStringLiteral("B ="), boxFont),
                                         NamedRow(QStringLiteral("C"), QStringLiteral("C ="), boxFont),
                                         NamedRow(QStringLiteral("D"), QStringLiteral("D ="), boxFont),
                                         NamedRow(QStringLiteral("E"), QStringLiteral("E ="), boxFont)},
                                        1);
    QVector<RowDesign> lengthRows;
    for (int i = 1; i <= 9; ++i)
        lengthRows.append(NamedRow(QString::number(i), QString::number(i) + QStringLiteral(" ="), boxFont));
    const QVector<Row> lengths = addRows(right, lengthRows);
    const QVector<Row> angleRows = addRows(angles, {NamedRow(QStringLiteral("R1"), QStringLiteral("R1 ="), boxFont),
                                                    NamedRow(QStringLiteral("R2"), QStringLiteral("R2 ="), boxFont),
                                                    NamedRow(QStringLiteral("R3"), QStringLiteral("R3 ="), boxFont)});

    // Pointers to the member pointers, filled by position: the order here must match the order of
    // the rows added above, and a row added there needs an entry in both arrays or the loop runs
    // past their end.
    QLabel **inputLabels[] = {&lblA, &lblB, &lblC, &lblD, &lblE};
    QLineEdit **inputBoxes[] = {&txtA, &txtB, &txtC, &txtD, &txtE};
    for (int i = 0; i < inputs.size(); ++i) {
        *inputLabels[i] = inputs.at(i).label;
        *inputBoxes[i] = inputs.at(i).box;
    }
    QLineEdit **lengthBoxes[] = {&txt1, &txt2, &txt3, &txt4, &txt5, &txt6, &txt7, &txt8, &txt9};
    for (int i = 0; i < lengths.size(); ++i) *lengthBoxes[i] = lengths.at(i).box;
    txtR1 = angleRows.at(0).box;
    txtR2 = angleRows.at(1).box;
    txtR3 = angleRows.at(2).box;

    // A length box holds a feet-inch text of a few hundred feet with its fraction; an angle box
    // an angle line, 19 characters of bevel and the degrees.
    const QFontMetrics metrics(boxFont);
    const int lengthWidth = metrics.horizontalAdvance(QString(16, QLatin1Char('0'))) + 12;
    const int angleWidth = metrics.horizontalAdvance(QString(30, QLatin1Char('0'))) + 12;
    for (const QVector<Row> *rows : {&inputs, &lengths})
        for (const Row &r : *rows) r.box->setFixedWidth(lengthWidth);
    for (const Row &r : angleRows) r.box->setFixedWidth(angleWidth);
    const int boxHeight = txtA->sizeHint().height();
    List1->setFixedSize(lengthWidth, boxHeight);
    // The three entries share the width inside the list's border. The division rounds down, so
    // they never exceed it: 205 wide with a border of 1 gives 203 / 3 = 67, leaving 2 over.
    const int cell = (lengthWidth - 2 * List1->frameWidth()) / 3;
    for (int i = 0; i < List1->count(); ++i) {
        List1->item(i)->setTextAlignment(Qt::AlignCenter);
        List1->item(i)->setSizeHint(QSize(cell, boxHeight - 2 * List1->frameWidth()));
    }

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR ALL"), frame);
    cmdMenu = makeMenuButton(frame);
    for (QPushButton *b : {cmdExecute, cmdClear, cmdMenu}) b->setFixedSize(150, boxHeight + 4);
    left->addWidget(cmdExecute, 6, 1, Qt::AlignLeft);
    left->addWidget(cmdClear, 7, 1, Qt::AlignLeft);
    // Row 8 is empty and takes the spare height, so the left rows stay together beside the taller
    // column of nine lengths.
    left->setRowStretch(8, 1);
    angles->setColumnStretch(2, 1);
    inside->addWidget(cmdMenu, 0, Qt::AlignLeft);

    auto *page = new QVBoxLayout(body());
    page->setContentsMargins(8, 12, 8, 8);
    page->addWidget(frame, 0, Qt::AlignHCenter);
    page->addStretch(1);

    QWidget *order[] = {txtA, txtB, txtC, txtD, txtE, cmdExecute, cmdClear, cmdMenu, List1, txt1, txt2,
                        txt3, txt4, txt5, txt6, txt7, txt8,       txt9,     txtR1,   txtR2, txtR3};
    // Links neighbours pair by pair from the front, each widget placed after the one before it.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    txtA->setFocus();
}

void frmDiagonal::List1Click()
{
    // Also raised when EXECUTE or CLEAR ALL removes the highlight: the detail held stays.
    takePickedCase(List1);
    txtA->setFocus();
    // Detail 1 takes neither D nor E, detail 2 no E; a hidden row keeps its place, so nothing
    // below it moves. A detail no list entry offers shows every row.
    const int detail = m().CaseNumber;
    setRowVisible(lblD, txtD, detail != 1);
    setRowVisible(lblE, txtE, detail != 1 && detail != 2);
    // The heading waits in m() until Execute adds it to the report; a detail outside 1 to 3 leaves
    // the previous heading standing.
    switch (detail) {
    case 1: m().ReportHeading = "DIAGONAL BRACING DETAIL # 1"; break;
    case 2: m().ReportHeading = "DIAGONAL BRACING DETAIL # 2"; break;
    case 3: m().ReportHeading = "DIAGONAL BRACING DETAIL # 3"; break;
    default: break;
    }
}

// The report label gets a leading blank, " A", making it as wide as "R1"; the bare letter names
// the box.
float frmDiagonal::readLength(QLineEdit *box, const char *letter)
{
    return readRequiredDimension(box, std::string(" ") + letter, letter);
}

void frmDiagonal::showAngle(QLineEdit *box, float radians, const char *label)
{
    // The text comes back through m().AngleLine, so it is copied to the box before another angle
    // is formatted.
    m().FormatAngleBevel(radians, label);
    setBox(box, m().AngleLine);
}

void frmDiagonal::Execute()
{
    // Removing a highlight raises List1Click, which sets ReportHeading, so this stands before
    // AddReportHeading.
    List1->clearSelection();
    // Whatever stops this run, no figure of an earlier bay may stand beside this bay's inputs as
    // if it belonged to them.
    for (QLineEdit *box : {txtR1, txtR2, txtR3, txt1, txt2, txt3, txt4, txt5, txt6, txt7, txt8, txt9}) box->clear();
    m().AddReportHeading();

    const int detail = m().CaseNumber;
    DiagonalInput in;
    in.A = readLength(txtA, "A");
    in.B = readLength(txtB, "B");
    in.C = readLength(txtC, "C");
    // A length the detail does not use stays 0 in the input, so text left in a hidden box can
    // neither refuse the run nor reach the formulas.
    if (detail == 2 || detail == 3) in.D = readLength(txtD, "D");
    if (detail == 3) in.E = readLength(txtE, "E");
    if (!IsDiagonalDetail(detail)) {
        showMessage(MessageIcon::Exclamation, QStringLiteral("HIGHLIGHT DETAIL NUMBER !"),
                    QStringLiteral(" NO DETAIL # !"));
        for (QLineEdit *box : {txtA, txtB, txtC, txtD, txtE}) box->clear();
        return;
    }

    // The pieces of each brace come from the brace rounded to the sixteenth; the boxes and the
    // report of lengths 1 and 4 show the brace as computed.
    const DiagonalBracing x = SolveDiagonalBracing(detail, in);
    // With B 4 and C 16 feet this writes 20 feet, which shows if a detail with a D row is picked
    // next.
    if (detail == 1) showLength(txtD, x.D, " D");   // the box is hidden: B + C, not typed
    showAngle(txtR1, x.R1, "R1");
    showAngle(txtR2, x.R2, "R2");
    showAngle(txtR3, x.R3, "R3");
    // The null entry stands for the unused Length[0], so box and length share one number; the loop
    // must start at 1.
    QLineEdit *boxes[] = {nullptr, txt1, txt2, txt3, txt4, txt5, txt6, txt7, txt8, txt9};
    for (int i = 1; i <= 9; ++i) {
        const std::string label = " " + std::to_string(i);
        showLength(boxes[i], x.Length[static_cast<std::size_t>(i)], label);
    }
}

void frmDiagonal::ClearAll()
{
    // The detail held in CaseNumber survives, so the next EXECUTE needs no new pick.
    List1->clearSelection();
    txtA->setFocus();
    for (QLineEdit *box :
         {txtA, txtB, txtC, txtD, txtE, txtR1, txtR2, txtR3, txt1, txt2, txt3, txt4, txt5, txt6, txt7, txt8, txt9})
        box->clear();
    m().StartReportOver();
}
