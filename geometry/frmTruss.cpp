#include "geometry/frmTruss.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/module1.h"
#include "geometry/truss_math.h"
#include "shell/drawn_text.h"
#include "shell/look.h"
#include "shell/qt_text.h"

namespace {

WindowDesign trussDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmTruss");
    windowDesign.caption = QStringLiteral("TRUSS CAMBER");
    windowDesign.printTextName = QStringLiteral("mnuFilePrintText");
    return windowDesign;
}

}   // namespace

frmTruss::frmTruss(AppContext &context) : CalculatorWindow(context, trussDesign())
{
    const QFont boxFont = Look::courierBold(14.25);
    const QVector<RowDesign> rows = {
        {QStringLiteral("lblSpan"), QStringLiteral("HALF-SPAN OF TRUSS ="), QStringLiteral("txtSpan"), boxFont},
        {QStringLiteral("lblCamber"), QStringLiteral("CAMBER @ C.L. OF TRUSS ="), QStringLiteral("txtCamber"), boxFont},
        {QStringLiteral("lblDim"), QStringLiteral("DIM. FROM C.L. OF TRUSS ="), QStringLiteral("txtDim"), boxFont},
    };

    // The left half of the window is the surface the results are drawn on, from its top left
    // corner; the frame and the picture stand in the right half.
    auto *outer = new QHBoxLayout(body());
    outer->setContentsMargins(0, 0, 10, 10);
    outer->setSpacing(10);
    surface = new DrawnText(body());
    surface->setObjectName(QStringLiteral("surface"));
    surface->setDrawFont(Look::arialBold(12));
    surface->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    outer->addWidget(surface, 1);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 10, 0, 0);
    right->setSpacing(10);
    outer->addLayout(right, 1);

    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    frame->setFixedWidth(430);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(10, 14, 10, 14);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    const QVector<Row> made = addRows(grid, rows);
    lblSpan = made.at(0).label;
    txtSpan = made.at(0).box;
    lblCamber = made.at(1).label;
    txtCamber = made.at(1).box;
    lblDim = made.at(2).label;
    txtDim = made.at(2).box;
    for (const Row &row : made) row.box->setFixedWidth(170);

    cmdMenu = makeMenuButton(frame);
    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClearAll = makeButton(QStringLiteral("cmdClearAll"), QStringLiteral("&CLEAR"), frame);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    for (QPushButton *b : {cmdMenu, cmdExecute, cmdClearAll}) {
        b->setFixedSize(124, 34);
        buttons->addWidget(b);
    }
    grid->setRowMinimumHeight(rows.size(), 4);
    grid->addLayout(buttons, rows.size() + 1, 0, 1, 2);
    right->addWidget(frame, 0, Qt::AlignLeft);

    QWidget *picture = makePicture(QStringLiteral("Image1"), QStringLiteral(":/drawings/truss.svg"), QSize(430, 326));
    right->addWidget(picture, 0, Qt::AlignLeft);
    right->addStretch(1);

    setDefaultButton(cmdExecute);
    // A box refused for holding no number is emptied once the user has been told.
    const RefusedRun emptyBoxWithoutNumber{[this](const CalcFault &fault) {
        if (const auto *invalid = dynamic_cast<const InvalidBoxInput *>(&fault)) setBox(invalid->box, QString());
    }};
    onClick(
        cmdExecute, [this] { Execute(); }, emptyBoxWithoutNumber);
    onClick(cmdClearAll, [this] { Clear(); });
}

void frmTruss::drawLine(const QString &label, const std::string &value)
{
    surface->printAt(4, label);
    surface->printAt(30, qs(value));
    surface->endLine();
}

void frmTruss::Execute()
{
    TrussCamberKept &k = kept();
    // A camber held means the truss is known: only the distance is read, under the same heading.
    if (k.CenterCamber == 0) {
        m().ReportHeading = "TRUSS CAMBER";
        m().AddReportHeading();
    }

    if (k.HalfSpan == 0 && k.CenterCamber == 0) {
        const float halfSpan = readRequiredDimension(txtSpan, "HALF-SPAN OF TRUSS", "HALF-SPAN");
        // A truss without a span has no camber curve: refused as a half-span that is no number,
        // so the next run reads the half-span again.
        if (!(halfSpan > 0)) {
            showMessage(MessageIcon::Critical, QStringLiteral("HALF-SPAN must be > 0 !"),
                        QStringLiteral(" HALF-SPAN <= 0"));
            setBox(txtSpan, QString());
            return;
        }
        k.HalfSpan = halfSpan;
        surface->endLine();
        drawLine(QStringLiteral("HALF-SPAN OF TRUSS"), m().FeetInchesText);
    }

    // A value's line and the empty line after it go to the report together or not at all, and
    // before anything of them is drawn or kept: the window never shows a camber the report lacks.
    // Each held part is committed before it is drawn, so a full report ends the run right there.
    if (k.CenterCamber == 0) {
        const HeldRun held(*this);
        const std::optional<float> centerCamber = readDimensionBox(txtCamber, "CAMBER @ C.L.TRUSS");
        // The prompt names the box by its caption, the title by its first word.
        if (!centerCamber) throw InvalidBoxInput(txtCamber, "CAMBER @ C.L.", std::string(), "CAMBER");
        const std::string camberText = m().FeetInchesText;
        m().AppendBlankReportLines(1);
        commitRun();
        k.CenterCamber = *centerCamber;
        drawLine(QStringLiteral("CAMBER @ C.L.TRUSS"), camberText);
        surface->endLine();
    }

    requireNumber(txtDim, "DIM. FROM C.L.");
    // Whatever the end of a distance's run, its box is emptied and takes the focus for the next
    // one, also when a full report drops the run. The box is read outside the held part, so
    // nothing the run holds writes it afterwards.
    const auto readyForNextDistance = qScopeGuard([this] {
        txtDim->clear();
        txtDim->setFocus();
    });
    // The distance is read silently: its line in the report is the result line.
    const float x = *readDimensionBoxQuietly(txtDim);
    k.DimensionText = m().FeetInchesText;
    // A negative distance measures the other half of the truss: its support is as far away.
    if (!(std::fabs(x) < k.HalfSpan)) {
        showMessage(MessageIcon::Critical, QStringLiteral("DIMENSION >= HALF-SPAN !"),
                    QStringLiteral(" DIM. >= HALF-SPAN"));
        return;
    }

    const float camber = TrussCamber(x, k.HalfSpan, k.CenterCamber);
    m().FormatFeetInchesQuietly(camber);
    const std::string camberText = m().FeetInchesText;
    {
        const HeldRun held(*this);
        m().AppendReportLine("CAMBER @" + k.DimensionText + " = " + camberText);
        m().AppendBlankReportLines(1);
    }
    drawLine(QStringLiteral("CAMBER @ ") + qs(k.DimensionText) + QStringLiteral(" = "), camberText);
    surface->endLine();
}

// A new truss: the drawn lines go, the report starts again from its first line (the old lines
// stay behind the count, unprinted), and the next EXECUTE reads all three boxes.
void frmTruss::Clear()
{
    surface->clear();
    txtSpan->clear();
    txtSpan->setFocus();
    txtCamber->clear();
    txtDim->clear();
    TrussCamberKept &k = kept();
    k.CenterCamber = 0;
    k.HalfSpan = 0;
    m().StartReportOver();
}
