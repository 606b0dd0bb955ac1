#include "bracing/frmVertical.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "bracing/vertical_math.h"
#include "core/numeric.h"
#include "shell/drawn_text.h"
#include "shell/look.h"

namespace {

CalculatorSpec verticalSpec()
{
    CalculatorSpec spec;
    spec.windowName = QStringLiteral("frmVertical");
    spec.caption = QStringLiteral("  VERTICAL BRACING");
    spec.printTextName = QStringLiteral("mnuPrintText");
    spec.printTextCaption = QStringLiteral("PRINT TEXT");
    // EXIT ends the program here as in every other window: an EXIT that did nothing would leave
    // the user wondering whether the program had hung.
    spec.exitEndsProgram = true;
    spec.dataEntryCaption = QStringLiteral("DATA ENTRY");
    spec.drawingsCaption = QStringLiteral("DRAWINGS");
    spec.drawings = {
        {QStringLiteral("frmVertical1"), QStringLiteral("  VERTICAL BRACING DETAIL 1"), QStringLiteral("DETAIL 1"),
         QStringLiteral("mnuDrawingsDetail1"), QSize(636, 474), QStringLiteral(":/drawings/vertical_detail1.svg"),
         QSize(640, 480), QStringLiteral("imgDetail1")},
    };
    return spec;
}

QString q(const std::string &text) { return QString::fromStdString(text); }

// The window's own font, in which its lines are drawn: 12 point until the first EXECUTE.
QFont drawnFont(double size, bool underline = false) { return Look::font(QStringLiteral("Courier New"), size, true, underline); }

constexpr int DrawColumn = 3;

}  // namespace

frmVertical::frmVertical(AppContext &context) : CalculatorWindow(context, verticalSpec())
{
    const QFont boxFont = Look::arialBold(12);
    const QVector<RowSpec> rows = {
        {QStringLiteral("lblRise"), QStringLiteral("RISE ="), QStringLiteral("txtRise"), boxFont},
        {QStringLiteral("lblBase"), QStringLiteral("BASE ="), QStringLiteral("txtBase"), boxFont},
        {QStringLiteral("lblA"), QStringLiteral("A ="), QStringLiteral("txtA"), boxFont},
        {QStringLiteral("lblB"), QStringLiteral("B ="), QStringLiteral("txtB"), boxFont},
        {QStringLiteral("lblC"), QStringLiteral("C ="), QStringLiteral("txtC"), boxFont},
        {QStringLiteral("lblD"), QStringLiteral("D ="), QStringLiteral("txtD"), boxFont},
        {QStringLiteral("lblE"), QStringLiteral("E ="), QStringLiteral("txtE"), boxFont},
        {QStringLiteral("lblF"), QStringLiteral("F ="), QStringLiteral("txtF"), boxFont},
        {QStringLiteral("lblG"), QStringLiteral("G ="), QStringLiteral("txtG"), boxFont},
    };

    // A free area of about 4,500 twips at the left receives the drawn lines; the frame stands
    // right of it.
    auto *outer = new QHBoxLayout(body());
    outer->setContentsMargins(0, 0, 10, 10);
    outer->setSpacing(0);
    surface = new DrawnText(body());
    surface->setObjectName(QStringLiteral("surface"));
    surface->setDrawFont(drawnFont(12));
    surface->setFixedWidth(320);
    surface->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    outer->addWidget(surface);

    QFrame *frame = makeFrame(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const QVector<Row> made = addRows(grid, rows);
    QLabel **labels[] = {&lblRise, &lblBase, &lblA, &lblB, &lblC, &lblD, &lblE, &lblF, &lblG};
    QLineEdit **boxes[] = {&txtRise, &txtBase, &txtA, &txtB, &txtC, &txtD, &txtE, &txtF, &txtG};
    for (int i = 0; i < made.size(); ++i) {
        *labels[i] = made.at(i).label;
        *boxes[i] = made.at(i).box;
        made.at(i).box->setFixedWidth(180);
    }

    cmdExecute = makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("&CLEAR"), frame);
    cmdMenu = makeMenuButton(frame);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton *b : {cmdExecute, cmdClear, cmdMenu}) {
        b->setFixedSize(150, 34);
        buttons->addWidget(b, 0, Qt::AlignHCenter);
    }
    grid->setRowMinimumHeight(rows.size(), 6);
    grid->addLayout(buttons, rows.size() + 1, 0, 1, 2);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 12, 0, 0);
    right->addWidget(frame, 0, Qt::AlignLeft | Qt::AlignTop);
    right->addStretch(1);
    outer->addLayout(right);
    outer->addStretch(1);

    QWidget *order[] = {txtRise, txtBase, txtA, txtB, txtC, txtD, txtE, txtF, txtG, cmdExecute, cmdClear, cmdMenu};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    txtRise->setFocus();

    setDefaultButton(cmdExecute);
    onClick(cmdExecute, [this] { Execute(); });
    onClick(cmdClear, [this] { ClearVerticalForm(); });
}

void frmVertical::draw(const QString &text)
{
    surface->printLine(DrawColumn, text);
}

float frmVertical::readBox(QLineEdit *box, const char *label)
{
    const std::string typed = box->text().toStdString();
    if (!IsNumeric(typed)) return 0;
    const float value = m().ParseFeetInches(ToSingle(typed), label);
    box->setText(q(m().FeetInchesText));
    return value;
}

void frmVertical::Execute()
{
    m().ReportHeading = "VERTICAL BRACING";
    m().AddReportHeading();

    surface->endLine();
    surface->setDrawFont(drawnFont(16, true));
    draw(QStringLiteral("VERTICAL BRACING"));
    // From here on the window's font stays at 14 point, for this run and the later ones.
    surface->setDrawFont(drawnFont(14));
    surface->endLine();

    VerticalBraceInput in;
    in.Rise = readBox(txtRise, " RISE");
    in.Base = readBox(txtBase, " BASE");
    in.A = readBox(txtA, "    A");
    in.B = readBox(txtB, "    B");
    in.C = readBox(txtC, "    C");
    in.D = readBox(txtD, "    D");
    in.E = readBox(txtE, "    E");
    in.F = readBox(txtF, "    F");
    in.G = readBox(txtG, "    G");
    if (!VerticalInputComplete(in)) {
        showMessage(MessageIcon::Critical, QStringLiteral("INVALID INPUT"), QStringLiteral(" INVALID INPUT"));
        ClearVerticalForm();
        return;
    }

    // The slope and both end distances come back rounded to the sixteenth: the holes are laid
    // out from the lengths as they will be dimensioned.
    const VerticalBrace brace = SolveVerticalBrace(in);
    m().FormatFeetInches(brace.Slope, "SLOPE");
    draw(QStringLiteral("SLOPE =") + q(m().FeetInchesText));
    m().FormatAngleBevel(brace.T, "BEVEL");
    draw(QStringLiteral("BEVEL =") + q(m().BevelText));
    draw(QStringLiteral("ANGLE =") + q(m().DegreesText));
    surface->endLine();

    for (int i = 1; i <= 13; ++i) {
        const QString label = QString::number(i).rightJustified(5);
        m().FormatFeetInches(brace.Dim[static_cast<std::size_t>(i)], label.toStdString());
        draw(label + QStringLiteral(" =") + q(m().FeetInchesText));
    }
}

void frmVertical::ClearVerticalForm()
{
    // The report stays: PRINT TEXT still prints every run since the window opened.
    surface->clear();
    for (QLineEdit *box : {txtRise, txtBase, txtA, txtB, txtC, txtD, txtE, txtF, txtG}) box->clear();
    txtRise->setFocus();
}
