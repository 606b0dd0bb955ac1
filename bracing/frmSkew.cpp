#include "bracing/frmSkew.h"

#include "bracing/skew_math.h"
#include "shell/drawn_text.h"
#include "shell/qt_text.h"

namespace {

WindowDesign skewDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmSkew");
    windowDesign.caption = QStringLiteral(" SKEWED PLATE CONNECTION");
    windowDesign.printTextName = QStringLiteral("mnuFilePrintText");
    windowDesign.printTextCaption = QStringLiteral("PRINT TEXT");
    windowDesign.dataEntryCaption = QStringLiteral("DATA ENTRY");
    windowDesign.drawingsCaption = QStringLiteral("DRAWINGS");
    windowDesign.drawings = DetailDrawings(QStringLiteral("frmSkew"), 2, QStringLiteral("  DETAIL %1"), QSize(636, 474),
                                           QStringLiteral("skew_detail"), QStringLiteral("Image1"));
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
        refuseAndClear(MessageIcon::Information, QStringLiteral("ANGLE CANNOT BE GREATER THAN 70 DEGREES !"),
                       QStringLiteral(" INVALID ENTRY"));
        return;
    }
    m().ReportHeading = SkewHeading(category);

    // The flange and both webs are measured from their centre lines: halves of what is typed.
    SkewInput in;
    in.F = readDimensionOrZero(txtFlange, "FLANGE") / 2;
    in.W1 = readDimensionOrZero(txtWeb1, " WEB-1") / 2;
    in.W2 = readDimensionOrZero(txtWeb2, " WEB-2") / 2;
    in.T = readDimensionOrZero(txtPlThk, "PL THK");
    in.K = readDimensionOrZero(txtK1, "    K1");
    if (!SkewInputComplete(in)) {
        refuseIncompleteEntry();
        return;
    }
    // Computed before the heading is written, so results too large to show refuse the run
    // without leaving half a block behind.
    const std::array<float, 6> d = SolveSkewPlate(a, in);

    m().AddReportHeading();
    drawHeading(qs(m().ReportHeading));

    drawBevel(a, " BEVEL");
    surface->endLine();
    m().AppendBlankReportLines(1);

    for (int n = 1; n <= 5; ++n) {
        const std::string digit = std::to_string(n);
        drawLength(QStringLiteral("    ") + qs(digit), d[static_cast<std::size_t>(n)], "     " + digit);
    }
}

void frmSkew::ClearSkewForm()
{
    eraseAll({txtFlange, txtWeb1, txtWeb2, txtPlThk, txtK1, txtAngle}, txtAngle);
    // The next report starts over at its first line.
    m().StartReportOver();
}
