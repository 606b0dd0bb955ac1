// The lower frame of the stair window: the detail list, the stringer end details 1 to 4, bolted
// grating treads (5) and the bolted pipe handrail stub (6).
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <optional>

#include "core/faults.h"
#include "core/module1.h"
#include "core/number_text.h"
#include "core/numeric.h"
#include "shell/look.h"
#include "shell/qt_text.h"
#include "stairs/frmStairs.h"
#include "stairs/stairs_math.h"
#include "stairs/stairs_measures.h"

namespace {

constexpr int DetailBox = Twips(2100);
const char *const NoDetailCaption = "HIGH-LIGHT DETAIL #";

}   // namespace

void frmStairs::buildDetailFrame()
{
    QFrame *frame = makeFrame(QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 8, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    const QFont boxFont = Look::arialBold(12);
    auto makeRow = [&](QLabel *&label, const char *labelName, const char *caption, QLineEdit *&box, const char *boxName,
                       int row, int column, int span) {
        label = makeLabel(QString::fromLatin1(labelName), QString::fromLatin1(caption), frame);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setFont(boxFont);
        grid->addWidget(label, row, column);
        if (span == 1) {
            box->setFixedSize(DetailBox, BoxHeight);
            grid->addWidget(box, row, column + 1, Qt::AlignLeft);
        } else {
            // A wide box runs on to the right edge of the last column.
            box->setFixedHeight(BoxHeight);
            grid->addWidget(box, row, column + 1, 1, span);
        }
    };

    lblText = makeLabel(QStringLiteral("lblText"), QString::fromLatin1(NoDetailCaption), frame);
    lblText->setFont(Look::font(QStringLiteral("Arial"), 12, true, true));
    grid->addWidget(lblText, 0, 0, 1, 4);

    cmdEXECUTE1 = makeButton(QStringLiteral("cmdEXECUTE1"), QStringLiteral("&EXECUTE"), frame);
    cmdClearDetail = makeButton(QStringLiteral("cmdClearDetail"), QStringLiteral("&CLEAR"), frame);
    cmdMenu = makeMenuButton(frame);
    cmdMenu->setFixedSize(232, 32);
    grid->addLayout(buttonRow({cmdEXECUTE1, cmdClearDetail}), 0, 4, 1, 2, Qt::AlignRight);
    grid->addWidget(cmdMenu, 1, 4, 1, 2, Qt::AlignRight);

    lblDetail = makeLabel(QStringLiteral("lblDetail"), QStringLiteral("DETAIL #"), frame);
    lblDetail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    List1 = makeCaseList(6, Look::arialBold(14.25), frame);
    for (int i = 0; i < List1->count(); ++i) List1->item(i)->setTextAlignment(Qt::AlignCenter);
    const int cell = QFontMetrics(List1->font()).horizontalAdvance(QStringLiteral("00")) + 14;
    const int listHeight = QFontMetrics(List1->font()).height() + 8;
    List1->setFixedSize(6 * cell + 2 * List1->frameWidth(), listHeight);
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setSizeHint(QSize(cell, listHeight - 2 * List1->frameWidth()));
    grid->addWidget(lblDetail, 1, 0);
    grid->addWidget(List1, 1, 1, 1, 3, Qt::AlignLeft);

    makeRow(lblGage, "lblGage", "GAGE =", txtGage, "txtGage", 2, 0, 1);
    makeRow(lblA, "lblA", "A =", txtA, "txtA", 3, 0, 1);
    makeRow(lblB, "lblB", "B =", txtB, "txtB", 4, 0, 1);
    makeRow(lblC, "lblC", "C =", txtC, "txtC", 5, 0, 1);
    makeRow(lblD, "lblD", "D =", txtD, "txtD", 6, 0, 1);
    makeRow(lbl1, "lbl1", "1 =", txt1, "txt1", 2, 2, 1);
    makeRow(lbl2, "lbl2", "2 =", txt2, "txt2", 3, 2, 1);
    makeRow(lbl3, "lbl3", "3 =", txt3, "txt3", 4, 2, 1);
    makeRow(lbl4, "lbl4", "4 =", txt4, "txt4", 2, 4, 1);
    makeRow(lbl5, "lbl5", "5 =", txt5, "txt5", 3, 4, 1);
    makeRow(lbl6, "lbl6", "6 =", txt6, "txt6", 4, 4, 1);
    // The half bevel and the stringer length run on across the right column.
    makeRow(lblBevel2, "lblBevel2", "BEVEL / 2 =", txtBevel2, "txtBevel2", 5, 2, 3);
    makeRow(lblLength, "lblLength", "STRINGER =", txtLength, "txtLength", 6, 2, 3);
    // The captions that details 5 and 6 give these labels must fit without moving the boxes.
    const int labelWidth = QFontMetrics(lblBevel2->font()).horizontalAdvance(QStringLiteral("NOSE TO C.L.=  "));
    grid->setColumnMinimumWidth(2, labelWidth);
    // At design every row is shown; the first pick, CLEAR or CLEAR ALL lays a detail's rows out.
}

namespace {

// The rows of the detail frame that a detail can leave out; a row is its label and its box.
enum DetailRow { RowA, RowB, RowC, RowD, Row2, Row3, Row4, Row5, Row6, RowBevel2, RowLength, DetailRowCount };
constexpr unsigned hide(DetailRow row) { return 1u << row; }

// Each detail's title line and the rows it hides (the GAGE and 1 rows are always shown).
struct DetailLayout {
    const char *caption;
    unsigned hidden;
};
constexpr DetailLayout DetailLayouts[] = {
    {"SQ.CUT @ BOTTOM; SQ.CUT @ TOP", hide(RowBevel2)},
    {"SQ.CUT @ BOTTOM; DOG-LEG @ TOP", hide(RowD) | hide(Row6)},
    {"DOG-LEG @ BOTTOM; SQ.CUT @ TOP", 0},
    {"DOG-LEG @ BOTTOM; DOG-LEG @ TOP", hide(RowD) | hide(Row6)},
    {"BOLTED GRATING TREADS", hide(RowD) | hide(Row6) | hide(RowBevel2) | hide(RowLength)},
    {"BOLTED PIPE HANDRAIL", hide(RowA) | hide(RowB) | hide(RowC) | hide(RowD) | hide(Row2) | hide(Row3) | hide(Row4) |
                                 hide(Row5) | hide(Row6)},
};

}   // namespace

void frmStairs::hideDetailRows(unsigned hidden)
{
    const std::pair<QLabel *, QLineEdit *> rows[DetailRowCount] = {
        {lblA, txtA}, {lblB, txtB}, {lblC, txtC}, {lblD, txtD},           {lbl2, txt2},          {lbl3, txt3},
        {lbl4, txt4}, {lbl5, txt5}, {lbl6, txt6}, {lblBevel2, txtBevel2}, {lblLength, txtLength}};
    for (int row = 0; row < DetailRowCount; ++row)
        setRowVisible(rows[row].first, rows[row].second, (hidden & (1u << row)) == 0);
}

void frmStairs::selectFirstThenNone()
{
    // Each change of the selection runs the list's handler: picking entry 1 makes it the detail in
    // force and lays its rows out; clearing the selection keeps it.
    List1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    List1->clearSelection();
}

void frmStairs::List1Click()
{
    takePickedCase(List1);

    hideDetailRows(0);
    lblBevel2->setText(QStringLiteral("BEVEL / 2 ="));
    txtBevel2->clear();
    lblLength->setText(QStringLiteral("STRINGER ="));
    txtLength->clear();
    txtGage->setFocus();

    // A number no list holds leaves the title line as it was.
    const int detail = m().CaseNumber;
    if (detail < 1 || detail > 6) return;
    const DetailLayout &layout = DetailLayouts[detail - 1];
    lblText->setText(QString::fromLatin1(layout.caption));
    hideDetailRows(layout.hidden);
    if (detail == 5) {
        for (QLineEdit *box : {txtA, txtB, txtC, txt1, txt2, txt3, txt4, txt5, txt6}) box->clear();
    } else if (detail == 6) {
        LayOutHandrailDetail();
    }
}

void frmStairs::LayOutHandrailDetail()
{
    Module1 &mm = m();
    const StairsKept &k = kept();
    txtBevel2->setFocus();
    lblBevel2->setText(QStringLiteral("NOSE TO C.L.="));
    lblLength->setText(QStringLiteral("STUB DIMEN. ="));
    for (QLineEdit *box : {txtBevel2, txtLength, txtA, txtB, txtC, txtD, txt2, txt3, txt4, txt5, txt6}) box->clear();

    // The stub stands on the stringer end computed last: its gage and its dimension 1.
    if (k.DetailGage > 0 && k.DetailDimension1 > 0) {
        mm.FormatFeetInchesQuietly(k.DetailGage);
        setBox(txtGage, mm.FeetInchesText);
        mm.FormatFeetInchesQuietly(k.DetailDimension1);
        setBox(txt1, mm.FeetInchesText);
    } else {
        showMessage(MessageIcon::Critical, QStringLiteral("DO DETAIL # 1, 2, 3, or 4 FIRST !"),
                    QStringLiteral(" INVALID ENTRY !"));
        ClearDetail();
    }
}

void frmStairs::DetailExecute()
{
    if (kept().StringerAngle == 0) {
        showMessage(MessageIcon::Critical, QStringLiteral("DO STAIR STRINGER FIRST !"),
                    QStringLiteral("INVALID ENTRY !"));
        ClearAll();
        return;
    }
    const int detail = m().CaseNumber;
    if (detail < 1 || detail > 6) {
        showMessage(MessageIcon::Exclamation, QStringLiteral("HIGH-LIGHT DETAIL # !"),
                    QStringLiteral(" NO DETAIL # !"));
        ClearDetail();
        return;
    }
    // A detail is written into the report whole or not at all: its lines and boxes are held, and
    // the kept gage and dimension 1 change only once they fit.
    const HeldRun held(*this);
    ComputeDetail(detail);
}

void frmStairs::DetailRefused(const CalcFault &fault)
{
    // The handrail keeps the end detail it stands on; only its nosing distance is retyped.
    if (m().CaseNumber == 6) {
        txtBevel2->clear();
        txtBevel2->setFocus();
        return;
    }
    // An end no cut can make keeps its detail and the figures typed for it, the one to mend
    // ready at its end; its results go, and it is no end for the handrail to stand on. Any
    // other refusal clears the detail.
    const auto *impossible = dynamic_cast<const ImpossibleEndCut *>(&fault);
    if (!impossible) {
        ClearDetail();
        return;
    }
    ForgetEndDetail();
    (impossible->atBottom() ? txtA : txtC)->setFocus();
    setDefaultButton(cmdEXECUTE1);
}

void frmStairs::ForgetEndDetail()
{
    StairsKept &k = kept();
    k.DetailGage = 0;
    k.DetailDimension1 = 0;
    for (QLineEdit *box : {txt1, txt2, txt3, txt4, txt5, txt6, txtBevel2, txtLength}) box->clear();
    // The handrail's GAGE box shows the kept gage, which is gone too.
    if (m().CaseNumber == 6) txtGage->clear();
}

void frmStairs::ComputeDetail(int detail)
{
    Module1 &mm = m();
    StairsKept &k = kept();
    mm.ReportHeading = "DETAIL" + NumberText(static_cast<long long>(detail));
    mm.AddReportHeading();
    // The handrail reads only its nosing distance, after the empty line.
    StairEndInputs in;
    if (detail != 6) {
        in.gage = readRequiredDimension(txtGage, "Gage", "GAGE");
        in.A = readRequiredDimension(txtA, "A", "A");
        in.B = readRequiredDimension(txtB, "B", "B");
        in.C = readRequiredDimension(txtC, "C", "C");
        // Only a square cut at the top is measured from the last nosing to the end cut.
        if (detail == 1 || detail == 3) in.D = readRequiredDimension(txtD, "D", "D");
    }
    // An end no cut can make, or one with a figure too long to show, is refused with the inputs
    // reported and nothing after them.
    std::optional<StairEndDimensions> end;
    float roundedDimension1 = 0, stringerLength = 0;
    if (detail <= 4) {
        end = StringerEndDetail(detail, k.StringerAngle, in);
        // The stringer adds the end dimensions as the shop cuts them, to the sixteenth.
        roundedDimension1 = mm.FormatFeetInchesQuietly(end->dimension[0]);
        stringerLength =
            StringerLength(k.NosingLength, roundedDimension1, mm.FormatFeetInchesQuietly(end->dimension[3]));
    }
    mm.AppendBlankReportLines(1);

    if (detail == 5) {
        ComputeGratingDetail(in);
        commitRun();
        k.DetailGage = in.gage;
    } else if (detail == 6) {
        ComputeHandrailDetail();
    } else {
        ShowEndDetail(detail, *end, stringerLength);
        commitRun();
        k.DetailGage = in.gage;
        k.DetailDimension1 = roundedDimension1;
    }
}

void frmStairs::ShowEndDetail(int detail, const StairEndDimensions &end, float stringerLength)
{
    Module1 &mm = m();
    const StairsKept &k = kept();
    QLineEdit *const boxes[] = {txt1, txt2, txt3, txt4, txt5, txt6};
    for (int i = 0; i < end.count; ++i)
        showLength(boxes[i], end.dimension[static_cast<std::size_t>(i)], std::to_string(i + 1));
    if (HasDogLeg(detail)) {
        mm.FormatAngleBevel(Single(static_cast<double>(k.StringerAngle) / 2), "BEVEL / 2");
        setBox(txtBevel2, mm.BevelText);
    }
    showLength(txtLength, stringerLength, "STRINGER");
}

void frmStairs::ComputeGratingDetail(const StairEndInputs &in)
{
    const GratingHoles holes = GratingTreadHoles(kept().StringerAngle, in.gage, in.A, in.B, in.C);
    QLineEdit *const boxes[] = {txt1, txt2, txt3};
    const float dimensions[] = {holes.dimension1, holes.dimension2, holes.dimension3};
    for (int i = 0; i < 3; ++i) {
        showLength(boxes[i], dimensions[i], std::to_string(i + 1));
    }
    // The first hole left of the nosing is dimension 4, right of it dimension 5. A grating has
    // only one of them, so the other box is emptied rather than left with an earlier tread's.
    if (holes.offset >= 0) {
        showLength(txt4, holes.offset, "4");
        setBox(txt5, QString());
    } else {
        showLength(txt5, Single(-static_cast<double>(holes.offset)), "5");
        setBox(txt4, QString());
    }
}

void frmStairs::ComputeHandrailDetail()
{
    const StairsKept &k = kept();
    if (k.DetailDimension1 == 0 || k.DetailGage == 0) {
        showMessage(MessageIcon::Critical, QStringLiteral("DO DETAIL # 1, 2, 3, or 4 FIRST !"),
                    QStringLiteral(" INVALID ENTRY !"));
        ClearDetail();
        return;
    }
    // Each refusal from here on keeps the end the post stands on: DetailRefused empties only the
    // nosing box, for the distance to be typed again.
    const std::optional<float> N = readDimensionBox(txtBevel2, "NOSE TO C.L.POST");
    if (!N) throw CalcFault("Invalid Input for NOSING to C.L. !", " INVALID INPUT");
    // The distance and the run are judged as their boxes show them, to the sixteenth: a typed
    // distance is a whole sixteenth already, and the run is taken as its text rounds it, so the
    // run typed back is refused as the run.
    if (*N >= m().FormatFeetInchesQuietly(k.TotalRun))
        throw CalcFault("TOO MUCH ! MUST BE LESS THAN " + k.TotalRunText, " INVALID ENTRY !");
    const float stub = HandrailStubDimension(k.StringerAngle, *N, k.DetailDimension1, k.DetailGage);
    if (!StubOnStringer(stub))
        throw CalcFault(
            "TOO LITTLE ! THE POST STANDS BEYOND THE END OF THE STRINGER.\r\nSTUB DIMEN. must be more than 0.",
            " POST BEYOND END OF STRINGER");
    // A nearly upright stair under a wide gage can give a stub too long to show.
    CheckShowableLength(stub, "STUB DIMEN.");
    showLength(txtLength, stub, "STUB DIMENSION");
}

void frmStairs::ClearDetail()
{
    ForgetEndDetail();
    selectFirstThenNone();
    lblText->setText(QString::fromLatin1(NoDetailCaption));
    txtGage->clear();
    txtGage->setFocus();
    setDefaultButton(cmdEXECUTE1);
    for (QLineEdit *box : {txtA, txtB, txtC, txtD}) box->clear();
}
