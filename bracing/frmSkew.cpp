#include "bracing/frmSkew.h"

#include "bracing/skew_math.h"
#include "core/numeric.h"
#include "shell/drawn_text.h"

namespace {

DrawingSpec detailDrawing(int n)
{
    return DetailDrawing(QStringLiteral("frmSkew"), n, QStringLiteral("  DETAIL %1").arg(n), QSize(636, 474),
                         QStringLiteral("skew_detail"), QStringLiteral("Image1"));
}

CalculatorSpec skewSpec()
{
    CalculatorSpec windowDesign;
    windowDesign.windowName = QStringLiteral("frmSkew");
    windowDesign.caption = QStringLiteral(" SKEWED PLATE CONNECTION");
    windowDesign.printTextName = QStringLiteral("mnuFilePrintText");
    windowDesign.printTextCaption = QStringLiteral("PRINT TEXT");
    windowDesign.dataEntryCaption = QStringLiteral("DATA ENTRY");
    windowDesign.drawingsCaption = QStringLiteral("DRAWINGS");
    windowDesign.drawings = {detailDrawing(1), detailDrawing(2)};
    return windowDesign;
}

}  // namespace

frmSkew::frmSkew(AppContext &context) : DrawnResultsWindow(context, skewSpec())
{
    // The left half receives the drawn lines; the frame stands in the right half, near the top,
    // with its buttons at its left.
    buildFrame({{QStringLiteral("Angle"), QStringLiteral("ANGLE ="), &lblAngle, &txtAngle},
                {QStringLiteral("Flange"), QStringLiteral("FLANGE ="), &lblFlange, &txtFlange},
                {QStringLiteral("Web1"), QStringLiteral("WEB-1 ="), &lblWeb1, &txtWeb1},
                {QStringLiteral("Web2"), QStringLiteral("WEB-2 ="), &lblWeb2, &txtWeb2},
                {QStringLiteral("PlThk"), QStringLiteral("PL THK. ="), &lblPlThk, &txtPlThk},
                {QStringLiteral("K1"), QStringLiteral("K1 ="), &lblK1, &txtK1}},
               QStringLiteral("&CLEAR ALL"), {0, 24, Qt::AlignLeft}, [this] { Execute(); }, [this] { ClearSkewForm(); });
}

void frmSkew::Execute()
{
    const std::string typedAngle = txtAngle->text().toStdString();
    if (!IsNumeric(typedAngle)) {
        showMessage(MessageIcon::Critical, QStringLiteral("Invalid Input for ANGLE !"), QStringLiteral(" INVALID INPUT"));
        return;
    }
    // The angle's line goes into the report before anything is checked.
    const float a = m().FormatDegreesBevel(ToSingle(typedAngle), "BEVEL");
    txtAngle->setText(fromStd(m().DegreesText));
    const SkewCategory category = SkewCategoryOf(a);
    if (category == SkewCategory::TooSteep) {
        showMessage(MessageIcon::Information, QStringLiteral("ANGLE CANNOT BE GREATER THAN 70 DEGREES !"),
                    QStringLiteral(" INVALID ENTRY"));
        ClearSkewForm();
        return;
    }
    m().ReportHeading = SkewHeading(category);

    // The flange and both webs are measured from their centre lines: halves of what is typed.
    SkewInput in;
    in.F = readIfNumber(txtFlange, "FLANGE") / 2;
    in.W1 = readIfNumber(txtWeb1, " WEB-1") / 2;
    in.W2 = readIfNumber(txtWeb2, " WEB-2") / 2;
    in.T = readIfNumber(txtPlThk, "PL THK");
    in.K = readIfNumber(txtK1, "    K1");
    if (!SkewInputComplete(in)) {
        showMessage(MessageIcon::Critical, QStringLiteral("INVALID INPUT"), QStringLiteral(" INVALID INPUT"));
        ClearSkewForm();
        return;
    }
    // Computed before the heading is written, so results too large to show refuse the run
    // without leaving half a block behind.
    const std::array<float, 6> d = SolveSkewPlate(a, in);

    m().AddReportHeading();
    drawHeading(fromStd(m().ReportHeading));

    m().FormatAngleBevel(a, " BEVEL");
    draw(QStringLiteral("BEVEL =") + fromStd(m().BevelText));
    surface->endLine();
    m().AppendBlankReportLines(1);

    for (int n = 1; n <= 5; ++n) {
        const std::string digit = std::to_string(n);
        m().FormatFeetInches(d[static_cast<std::size_t>(n)], "     " + digit);
        draw(QStringLiteral("    ") + fromStd(digit) + QStringLiteral(" =") + fromStd(m().FeetInchesText));
    }
}

void frmSkew::ClearSkewForm()
{
    eraseAll({txtFlange, txtWeb1, txtWeb2, txtPlThk, txtK1, txtAngle}, txtAngle);
    // The next report starts over at its first line; the old lines stay behind the count.
    m().ReportLineCount = 0;
}
