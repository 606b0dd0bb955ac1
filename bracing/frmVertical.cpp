#include "bracing/frmVertical.h"

#include "bracing/vertical_math.h"
#include "shell/drawn_text.h"
#include "shell/qt_text.h"

namespace {

WindowDesign verticalDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmVertical");
    windowDesign.caption = QStringLiteral("  VERTICAL BRACING");
    windowDesign.printTextName = QStringLiteral("mnuPrintText");
    windowDesign.printTextCaption = QStringLiteral("PRINT TEXT");
    windowDesign.dataEntryCaption = QStringLiteral("DATA ENTRY");
    windowDesign.drawingsCaption = QStringLiteral("DRAWINGS");
    windowDesign.drawings =
        DetailDrawings(QStringLiteral("frmVertical"), 1, QStringLiteral("  VERTICAL BRACING DETAIL %1"),
                       QSize(636, 474), QStringLiteral("vertical_detail"), QStringLiteral("imgDetail1"));
    return windowDesign;
}

}   // namespace

frmVertical::frmVertical(AppContext &context) : DrawnResultsWindow(context, verticalDesign())
{
    // A free area of about 4,500 twips at the left receives the drawn lines; the frame stands
    // right of it.
    buildFrame(
        {{QStringLiteral("Rise"), QStringLiteral("RISE ="), &lblRise, &txtRise},
         {QStringLiteral("Base"), QStringLiteral("BASE ="), &lblBase, &txtBase},
         {QStringLiteral("A"), QStringLiteral("A ="), &lblA, &txtA},
         {QStringLiteral("B"), QStringLiteral("B ="), &lblB, &txtB},
         {QStringLiteral("C"), QStringLiteral("C ="), &lblC, &txtC},
         {QStringLiteral("D"), QStringLiteral("D ="), &lblD, &txtD},
         {QStringLiteral("E"), QStringLiteral("E ="), &lblE, &txtE},
         {QStringLiteral("F"), QStringLiteral("F ="), &lblF, &txtF},
         {QStringLiteral("G"), QStringLiteral("G ="), &lblG, &txtG}},
        QStringLiteral("&CLEAR"), {320, 12, Qt::AlignHCenter}, [this] { Execute(); }, [this] { ClearVerticalForm(); });
}

void frmVertical::Execute()
{
    m().ReportHeading = "VERTICAL BRACING";
    m().AddReportHeading();

    // From here on the window's font stays at 14 point, for this run and the later ones.
    drawHeading(QStringLiteral("VERTICAL BRACING"));

    VerticalBraceInput in;
    in.Rise = readDimensionOrZero(txtRise, " RISE");
    in.Base = readDimensionOrZero(txtBase, " BASE");
    in.A = readDimensionOrZero(txtA, "    A");
    in.B = readDimensionOrZero(txtB, "    B");
    in.C = readDimensionOrZero(txtC, "    C");
    in.D = readDimensionOrZero(txtD, "    D");
    in.E = readDimensionOrZero(txtE, "    E");
    in.F = readDimensionOrZero(txtF, "    F");
    in.G = readDimensionOrZero(txtG, "    G");
    if (!VerticalInputComplete(in)) {
        refuseIncompleteEntry();
        return;
    }
    const QString negative = QLatin1String(NegativeEntryBox(in));
    if (!negative.isEmpty()) {
        refuseAndClear(MessageIcon::Critical, negative + QStringLiteral(" CANNOT BE NEGATIVE !"),
                       QStringLiteral(" INVALID INPUT FOR ") + negative);
        return;
    }

    // The slope and both end distances come back rounded to the sixteenth: the holes are laid
    // out from the lengths as they will be dimensioned. A brace too short for its two bolt
    // groups is refused here, before its first result is drawn or reported.
    const VerticalBrace brace = SolveVerticalBrace(in);
    drawLength(QStringLiteral("SLOPE"), brace.Slope, "SLOPE");
    drawBevel(brace.T, "BEVEL");
    draw(QStringLiteral("ANGLE =") + qs(m().DegreesText));
    surface->endLine();

    for (int i = 1; i <= 13; ++i) {
        const QString label = QString::number(i).rightJustified(5);
        drawLength(label, brace.Dim[static_cast<std::size_t>(i)], label.toStdString());
    }
}

void frmVertical::ClearVerticalForm()
{
    // The report stays: PRINT TEXT still prints every run since the window opened.
    eraseAll({txtRise, txtBase, txtA, txtB, txtC, txtD, txtE, txtF, txtG}, txtRise);
}
