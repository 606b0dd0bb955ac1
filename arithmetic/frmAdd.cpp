#include "arithmetic/frmAdd.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "shell/drawn_text.h"
#include "shell/look.h"
#include "shell/qt_text.h"

namespace {

WindowDesign addWindowDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmAdd");
    windowDesign.caption = QStringLiteral("  ADD or SUBTRACT FEET & INCHES");
    windowDesign.printTextName = QStringLiteral("mnuFilePrintText");
    windowDesign.printTextCaption = QStringLiteral("PRINT TEXT");
    windowDesign.dataEntryCaption.clear();
    windowDesign.contentsCaption = QStringLiteral("&CONTENTS");
    return windowDesign;
}

}   // namespace

frmAdd::frmAdd(AppContext &context) : CalculatorWindow(context, addWindowDesign())
{
    // The tape is drawn over the whole window from its left edge; the frame stands above it, a
    // little right of the middle, so short tapes never reach it.
    auto *page = new QGridLayout(body());
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->setColumnStretch(0, 11);
    page->setColumnStretch(1, 9);
    page->setRowStretch(1, 1);
    surface = new DrawnText(body());
    surface->setObjectName(QStringLiteral("surface"));
    surface->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    page->addWidget(surface, 0, 0, 2, 2);

    Frame1 = makeFrame(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(Frame1);
    grid->setContentsMargins(10, 14, 12, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    const QVector<RowDesign> rows = {
        {QStringLiteral("lblDim"), QStringLiteral("DIMENSION ="), QStringLiteral("txtDim"), Look::courierBold(15.75)},
    };
    const QVector<Row> made = addRows(grid, rows);
    lblDim = made.at(0).label;
    txtDim = made.at(0).box;
    txtDim->setFixedWidth(190);

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), Frame1);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR"), Frame1);
    cmdMenu = makeMenuButton(Frame1);
    int r = 1;
    for (QPushButton *b : {cmdExecute, cmdClear, cmdMenu}) {
        b->setFixedSize(118, 34);
        grid->addWidget(b, r++, 0);
    }

    lblTotal =
        makeLabel(QStringLiteral("lblTotal"), QStringLiteral("HIT EXECUTE with NO ENTRY for GRAND TOTAL. "), Frame1);
    lblTotal->setWordWrap(true);
    lblTotal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTotal->setFixedWidth(190);
    QPalette blue = lblTotal->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblTotal->setPalette(blue);
    grid->addWidget(lblTotal, 1, 1, 3, 1);

    // Near the top, its left edge a little right of the window's middle.
    auto *right = new QVBoxLayout;
    right->setContentsMargins(4, 24, 10, 0);
    right->addWidget(Frame1, 0, Qt::AlignLeft | Qt::AlignTop);
    right->addStretch(1);
    page->addLayout(right, 0, 1, 2, 1);
    Frame1->raise();

    setTabOrder(txtDim, cmdExecute);
    setTabOrder(cmdExecute, cmdClear);
    setTabOrder(cmdClear, cmdMenu);
    txtDim->setFocus();

    setDefaultButton(cmdExecute);
    onClick(cmdExecute, [this] { Execute(); });
    onClick(cmdClear, [this] { Clear(); });
}

void frmAdd::Execute()
{
    TapeRun run;
    {
        // All of the run's lines or none: a tape line without its total, or a total without its
        // rule, would mislead whoever reads the print. The sum goes on only once they are in.
        const HeldRun held(*this);
        const AddingTape before = tape_;
        run = tape_.Execute(m(), readUsableDimensionBoxQuietly(txtDim));
        commitRunKeeping(tape_, before);
    }

    // Every run draws in the tape's own font, whatever was drawn before.
    surface->setDrawFont(Look::courierBold(14));
    for (const TapeLine &line : run.lines) {
        for (const TapePiece &piece : line) surface->printAt(piece.column, qs(piece.text));
        surface->endLine();
    }
    // A taken dimension leaves the box ready for the next one; anything else stays to be seen.
    if (run.entered) {
        setBox(txtDim, QString());
        txtDim->setFocus();
    }
}

void frmAdd::Clear()
{
    surface->clear();
    setBox(txtDim, QString());
    txtDim->setFocus();
    tape_.Clear(m());
}
