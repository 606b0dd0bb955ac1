/*
 * Lays out a window with one framed picture and three buttons, and computes nothing. The design
 * built first hands the base class its names, menu captions and report setting; the constructor
 * then fills the body with a single frame whose grid places the picture and the buttons.
 */
#include "geometry/frmFrustrum.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

WindowDesign frustumDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmFrustrum");
    windowDesign.caption = QStringLiteral("  FRUSTRUM OF A CONE");
    windowDesign.printTextName = QStringLiteral("mnuFilePrintText");
    windowDesign.printTextCaption = QStringLiteral("PRINT TEXT");
    windowDesign.dataEntryCaption = QStringLiteral("DATA ENTRY");
    windowDesign.aboutCaption = QStringLiteral("ABOUT");
    // Must stay false while the window adds no lines of its own: a reset on opening would drop the
    // lines that PRINT TEXT is still meant to print.
    windowDesign.resetReportOnLoad = false;
    return windowDesign;
}

}   // namespace

frmFrustrum::frmFrustrum(AppContext &context) : CalculatorWindow(context, frustumDesign())
{
    auto *outer = new QVBoxLayout(body());
    outer->setContentsMargins(16, 16, 16, 16);
    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    outer->addWidget(frame);

    // The picture in the upper middle of the frame, the three buttons stacked in its lower left.
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 24, 16, 16);
    grid->setVerticalSpacing(12);
    QWidget *picture = makePicture(QStringLiteral("Image1"), QStringLiteral(":/drawings/under_construction.svg"),
                                   QSize(216, 144), frame);
    grid->addWidget(picture, 0, 0, 1, 3, Qt::AlignHCenter | Qt::AlignTop);
    // Row 1 is empty and takes the spare height, which keeps the picture at the top and the
    // buttons of rows 2 to 4 at the bottom.
    grid->setRowStretch(1, 1);

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR ALL"), frame);
    cmdMenu = makeMenuButton(frame);
    for (QPushButton *button : {cmdExecute, cmdClear, cmdMenu}) button->setFixedSize(145, 33);
    grid->addWidget(cmdExecute, 2, 0, Qt::AlignLeft);
    grid->addWidget(cmdClear, 3, 0, Qt::AlignLeft);
    grid->addWidget(cmdMenu, 4, 0, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    // EXECUTE and CLEAR ALL have nothing to do yet; EXECUTE stays the default button.
    setDefaultButton(cmdExecute);
}
