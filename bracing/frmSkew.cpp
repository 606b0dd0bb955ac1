#include "bracing/frmSkew.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "bracing/skew_math.h"
#include "core/numeric.h"
#include "shell/drawn_text.h"
#include "shell/look.h"

namespace {

DrawingSpec detailDrawing(int n)
{
    const QString number = QString::number(n);
    return {QStringLiteral("frmSkew") + number, QStringLiteral("  DETAIL ") + number, QStringLiteral("DETAIL ") + number,
            QStringLiteral("mnuDrawingsDetail") + number, QSize(636, 474),
            QStringLiteral(":/drawings/skew_detail%1.svg").arg(n), QSize(640, 480), QStringLiteral("Image1")};
}

CalculatorSpec skewSpec()
{
    CalculatorSpec spec;
    spec.windowName = QStringLiteral("frmSkew");
    spec.caption = QStringLiteral(" SKEWED PLATE CONNECTION");
    spec.printTextName = QStringLiteral("mnuFilePrintText");
    spec.printTextCaption = QStringLiteral("PRINT TEXT");
    spec.dataEntryCaption = QStringLiteral("DATA ENTRY");
    spec.drawingsCaption = QStringLiteral("DRAWINGS");
    spec.drawings = {detailDrawing(1), detailDrawing(2)};
    return spec;
}

QString q(const std::string &text) { return QString::fromStdString(text); }

QFont drawnFont(double size, bool underline = false) { return Look::font(QStringLiteral("Courier New"), size, true, underline); }

constexpr int DrawColumn = 3;

}  // namespace

frmSkew::frmSkew(AppContext &context) : CalculatorWindow(context, skewSpec())
{
    const QFont boxFont = Look::arialBold(12);
    const QVector<RowSpec> rows = {
        {QStringLiteral("lblAngle"), QStringLiteral("ANGLE ="), QStringLiteral("txtAngle"), boxFont},
        {QStringLiteral("lblFlange"), QStringLiteral("FLANGE ="), QStringLiteral("txtFlange"), boxFont},
        {QStringLiteral("lblWeb1"), QStringLiteral("WEB-1 ="), QStringLiteral("txtWeb1"), boxFont},
        {QStringLiteral("lblWeb2"), QStringLiteral("WEB-2 ="), QStringLiteral("txtWeb2"), boxFont},
        {QStringLiteral("lblPlThk"), QStringLiteral("PL THK. ="), QStringLiteral("txtPlThk"), boxFont},
        {QStringLiteral("lblK1"), QStringLiteral("K1 ="), QStringLiteral("txtK1"), boxFont},
    };

    // The left half receives the drawn lines; the frame stands in the right half, near the top.
    auto *outer = new QHBoxLayout(body());
    outer->setContentsMargins(0, 0, 10, 10);
    outer->setSpacing(10);
    surface = new DrawnText(body());
    surface->setObjectName(QStringLiteral("surface"));
    surface->setDrawFont(drawnFont(12));
    surface->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    outer->addWidget(surface, 1);

    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const QVector<Row> made = addRows(grid, rows);
    QLabel **labels[] = {&lblAngle, &lblFlange, &lblWeb1, &lblWeb2, &lblPlThk, &lblK1};
    QLineEdit **boxes[] = {&txtAngle, &txtFlange, &txtWeb1, &txtWeb2, &txtPlThk, &txtK1};
    for (int i = 0; i < made.size(); ++i) {
        *labels[i] = made.at(i).label;
        *boxes[i] = made.at(i).box;
        made.at(i).box->setFixedWidth(180);
    }

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR ALL"), frame);
    cmdMenu = makeMenuButton(frame);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton *b : {cmdExecute, cmdClear, cmdMenu}) {
        b->setFixedSize(150, 34);
        buttons->addWidget(b, 0, Qt::AlignLeft);
    }
    grid->setRowMinimumHeight(rows.size(), 6);
    grid->addLayout(buttons, rows.size() + 1, 0, 1, 2);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 24, 0, 0);
    right->addWidget(frame, 0, Qt::AlignLeft | Qt::AlignTop);
    right->addStretch(1);
    outer->addLayout(right, 1);

    QWidget *order[] = {txtAngle, txtFlange, txtWeb1, txtWeb2, txtPlThk, txtK1, cmdExecute, cmdClear, cmdMenu};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    txtAngle->setFocus();

    setDefaultButton(cmdExecute);
    onClick(cmdExecute, [this] { Execute(); });
    onClick(cmdClear, [this] { ClearSkewForm(); });
}

void frmSkew::draw(const QString &text)
{
    surface->printLine(DrawColumn, text);
}

float frmSkew::readBox(QLineEdit *box, const char *label)
{
    const std::string typed = box->text().toStdString();
    if (!IsNumeric(typed)) return 0;
    const float value = m().ParseFeetInches(ToSingle(typed), label);
    box->setText(q(m().FeetInchesText));
    return value;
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
    txtAngle->setText(q(m().DegreesText));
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
    in.F = readBox(txtFlange, "FLANGE") / 2;
    in.W1 = readBox(txtWeb1, " WEB-1") / 2;
    in.W2 = readBox(txtWeb2, " WEB-2") / 2;
    in.T = readBox(txtPlThk, "PL THK");
    in.K = readBox(txtK1, "    K1");
    if (!SkewInputComplete(in)) {
        showMessage(MessageIcon::Critical, QStringLiteral("INVALID INPUT"), QStringLiteral(" INVALID INPUT"));
        ClearSkewForm();
        return;
    }
    // Computed before the heading is written, so results too large to show refuse the run
    // without leaving half a block behind.
    const std::array<float, 6> d = SolveSkewPlate(a, in);

    m().AddReportHeading();
    surface->endLine();
    surface->setDrawFont(drawnFont(16, true));
    draw(q(m().ReportHeading));
    surface->setDrawFont(drawnFont(14));
    surface->endLine();

    m().FormatAngleBevel(a, " BEVEL");
    draw(QStringLiteral("BEVEL =") + q(m().BevelText));
    surface->endLine();
    m().AppendBlankReportLines(1);

    for (int n = 1; n <= 5; ++n) {
        const std::string digit = std::to_string(n);
        m().FormatFeetInches(d[static_cast<std::size_t>(n)], "     " + digit);
        draw(QStringLiteral("    ") + q(digit) + QStringLiteral(" =") + q(m().FeetInchesText));
    }
}

void frmSkew::ClearSkewForm()
{
    surface->clear();
    for (QLineEdit *box : {txtFlange, txtWeb1, txtWeb2, txtPlThk, txtK1, txtAngle}) box->clear();
    txtAngle->setFocus();
    // The next report starts over at its first line; the old lines stay behind the count.
    m().ReportLineCount = 0;
}
