#include "bracing/frmSkew.h"

#include "bracing/skew_math.h"
#include "shell/drawn_text.h"
#include "shell/qt_text.h"

namespace {

DrawingDesign detailDrawing(int n)
{
    return DetailDrawing(QStringLiteral("frmSkew"), n, QStringLiteral("  DETAIL %1").arg(n), QSize(636, 474),
                         QStringLiteral("skew_detail"), QStringLiteral("Image1"));
}

WindowDesign skewDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmSkew");
    windowDesign.caption = QStringLiteral(" SKEWED PLATE CONNECTION");
    windowDesign.printTextName = QStringLiteral("mnuFilePrintText");
    windowDesign.printTextCaption = QStringLiteral("PRINT TEXT");
    windowDesign.dataEntryCaption = QStringLiteral("DATA ENTRY");
    windowDesign.drawingsCaption = QStringLiteral("DRAWINGS");
    windowDesign.drawings = {detailDrawing(1), detailDrawing(2)};
    return windowDesign;
}

}   // namespace

frmSkew::frmSkew(AppContext &context) : DrawnResultsWindow(context, skewDesign())
{
    // The left half receives the drawn lines; the frame stands in the right half, near the top,
    // with its buttons at its left.
    buildFrame(
        {{QStringLiteral("Angle"), QStringLiteral("ANGLE ="), &lblAngle, &txtAngle},
         {QStringLiteral("Flange"), QStringLiteral("FLANGE ="), &lblFlange, &txtFlange},
         {QStringLiteral("Web1"), QStringLiteral("WEB-1 ="), &lblWeb1, &txtWeb1},
         {QStringLiteral("Web2"), QStringLiteral("WEB-2 ="), &lblWeb2, &txtWeb2},
         {QStringLiteral("PlThk"), QStringLiteral("PL THK. ="), &lblPlThk, &txtPlThk},
         {QStringLiteral("K1"), QStringLiteral("K1 ="), &lblK1, &txtK1}},
        QStringLiteral("&CLEAR ALL"), {0, 24, Qt::AlignLeft}, [this] { Execute(); }, [this] { ClearSkewForm(); });
}

void frmSkew::Execute()
{
    // The angle's line goes into the report before anything is checked.
    const std::optional<float> angle = readAngleBox(txtAngle, "BEVEL", AngleReading::DegreesAndBevel);
    if (!angle) throw CalcFault("Invalid Input for ANGLE !", " INVALID INPUT");
    const float a = *angle;
    const SkewCategory category = SkewCategoryOf(a);
    if (category == SkewCategory::TooSteep) {
        showMessage(MessageIcon::Information, QStringLiteral("ANGLE CANNOT BE GREATER THAN 70 DEGREES !"),
                    QStringLiteral(" INVALID ENTRY"));
        ClearSkewForm();
        return;
    }
    m().ReportHeading = SkewHeading(category);

    // The flange and both webs are measured from their centre lines: halves of what is typed. A
    // box that holds no number counts 0 without a word; the check below refuses any 0.
    SkewInput in;
    in.F = readDimensionBox(txtFlange, "FLANGE").value_or(0) / 2;
    in.W1 = readDimensionBox(txtWeb1, " WEB-1").value_or(0) / 2;
    in.W2 = readDimensionBox(txtWeb2, " WEB-2").value_or(0) / 2;
    in.T = readDimensionBox(txtPlThk, "PL THK").value_or(0);
    in.K = readDimensionBox(txtK1, "    K1").value_or(0);
    if (!SkewInputComplete(in)) {
        showMessage(MessageIcon::Critical, QStringLiteral("INVALID INPUT"), QStringLiteral(" INVALID INPUT"));
        ClearSkewForm();
        return;
    }
    // Computed before the heading is written, so results too large to show refuse the run
    // without leaving half a block behind.
    const std::array<float, 6> d = SolveSkewPlate(a, in);

    m().AddReportHeading();
    drawHeading(qs(m().ReportHeading));

    m().FormatAngleBevel(a, " BEVEL");
    draw(QStringLiteral("BEVEL =") + qs(m().BevelText));
    surface->endLine();
    m().AppendBlankReportLines(1);

    for (int n = 1; n <= 5; ++n) {
        const std::string digit = std::to_string(n);
        m().FormatFeetInches(d[static_cast<std::size_t>(n)], "     " + digit);
        draw(QStringLiteral("    ") + qs(digit) + QStringLiteral(" =") + qs(m().FeetInchesText));
    }
}

void frmSkew::ClearSkewForm()
{
    eraseAll({txtFlange, txtWeb1, txtWeb2, txtPlThk, txtK1, txtAngle}, txtAngle);
    // The next report starts over at its first line.
    m().StartReportOver();
}
