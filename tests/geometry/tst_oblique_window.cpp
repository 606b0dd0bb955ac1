// The oblique triangle window through its own boxes and buttons: which boxes a run reads, the
// case it names, what it writes into the boxes and the report, the two-triangle flow, and the
// messages for too few values and for parts that cannot close.
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "core/faults.h"
#include "geometry/frmOblique.h"
#include "geometry/register.h"
#include "shell/window_manager.h"
#include "tests/support/report_line.h"
#include "tests/support/test_shell.h"

namespace {

// The block that opens a run in the report. Its three lines, the blank one included, count in the
// line totals checked further down.
const QStringList Heading = {QString(), "OBLIQUE TRIANGLE", "================"};
const QStringList Second = {QString(), "SECOND SOLUTION", "==============="};
// The position in this list ties a typed text to its box, so the order must match the rows: sides
// a, b, c, then angles A, B, C.
const QStringList Inputs = {"txtSideA", "txtSideB", "txtSideC", "txtAngleA", "txtAngleB", "txtAngleC"};
const QString Impossible = QStringLiteral("Impossible Triangle !\r\nIt will not close !");

struct Fixture {
    Fixture()
    {
        registerGeometryWindows(shell.windows());
        w = shell.openAs<frmOblique>("frmOblique");
    }
    void enter(const QStringList &texts)
    {
        for (int i = 0; i < texts.size(); ++i) type(w, Inputs.at(i), texts.at(i));
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const QString &name : Inputs + QStringList{"txtArea"}) texts << text(w, name);
        return texts;
    }
    QStringList messages() const
    {
        QStringList shown;
        for (const auto &m : shell.messages.shown) {
            const char *icon = m.icon == MessageIcon::Critical      ? "critical"
                               : m.icon == MessageIcon::Information ? "information"
                                                                    : "exclamation";
            shown << QString("%1|%2|%3").arg(icon, m.prompt, m.title);
        }
        return shown;
    }
    TestShell shell;
    frmOblique *w = nullptr;
};

// These three follow the form that messages() builds, with the blank that starts each title.
// NoTriangle is put together from Impossible, which therefore has to stay defined above it.
const QString TwoSolutions = "information|This Triangle has Two Solutions.| TWO SOLUTIONS";
const QString NoTriangle = "critical|" + Impossible + "| NO TRIANGLE";
const QString TooFew = "critical|3- Values must be entered !| Insufficient Input";

// A message seam that looks at the window at the moment the box is up.
class WatchingMessages : public MessageSeam {
public:
    // The state is recorded inside the call, because once it returns the run goes on and
    // overwrites the boxes and the title.
    void show(MessageIcon, const QString &prompt, const QString &) override
    {
        auto *w = context->windows().findAs<frmOblique>("frmOblique");
        seen << prompt + "|" + w->txtSideC->text() + "|" + w->lblTitle->text() + "|" +
                    QString::number(context->m.ReportLineCount);
    }
    // Has to be set before a run can show a message, as show() uses it at once.
    AppContext *context = nullptr;
    QStringList seen;
};

// The parts of the picture drawn alone, four times over, so a gap of a pixel is four pixels wide.
const int PictureScale = 4;

QImage drawnAlone(QSvgRenderer &renderer, const QStringList &ids)
{
    QImage image(renderer.defaultSize() * PictureScale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(PictureScale, PictureScale);
    for (const QString &id : ids) renderer.render(&painter, id, renderer.boundsOnElement(id));
    return image;
}

// How close, in pixels of the picture, the ink of one image comes to the ink of the other; at
// most `limit` is looked for.
double closestApproach(const QImage &one, const QImage &other, int limit)
{
    const int reach = limit * PictureScale;
    const auto inked = [](const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)) > 64; };
    int best = reach * reach;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            if (!inked(one, x, y)) continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int ox = x + dx, oy = y + dy;
                    if (ox < 0 || oy < 0 || ox >= other.width() || oy >= other.height()) continue;
                    if (dx * dx + dy * dy < best && inked(other, ox, oy)) best = dx * dx + dy * dy;
                }
        }
    return std::sqrt(double(best)) / PictureScale;
}

}   // namespace

class TestObliqueWindow : public QObject {
    Q_OBJECT

private slots:
    void design();
    void pictureNotesClearOfLines();
    void runs_data();
    void runs();
    void captions_data();
    void captions();
    void secondSolutionFlow();
    void twiceWithoutRetyping();
    void clearKeepsReport();
    void silentFault();
    void fullReport();
};

void TestObliqueWindow::design()
{
    Fixture f;
    QVERIFY(f.w);
    QCOMPARE(f.w->windowTitle(), QString("   OBLIQUE TRIANGLE"));
    QCOMPARE(f.w->lblTitle->text(), QString("ENTER ANY 3 VALUES"));
    QVERIFY(f.w->lblTitle->font().underline());
    QCOMPARE(f.w->lblArea->text(), QString("AREA ="));
    QCOMPARE(f.w->defaultButton(), f.w->cmdExecute);
    QVERIFY(f.w->cmdExecute->toolTip().isEmpty());
    QVERIFY(f.w->findChild<QWidget *>("imgOblique"));
    QCOMPARE(f.w->txtSideA->width(), f.w->txtArea->width());
    // Restored, the frame and the picture stand side by side in the window's 792 pixels.
    QVERIFY2(f.w->minimumSizeHint().width() <= 792, qPrintable(QString::number(f.w->minimumSizeHint().width())));
}

void TestObliqueWindow::pictureNotesClearOfLines()
{
    // Every letter and note stands at least 4 pixels off every line, the dashed one included, so
    // none reads as struck through on screen or on paper.
    QSvgRenderer renderer(QStringLiteral(":/drawings/oblique.svg"));
    QVERIFY(renderer.isValid());
    for (const char *id : {"lines", "key", "notes"}) QVERIFY2(renderer.elementExists(id), id);
    const QImage lines = drawnAlone(renderer, {"lines"});
    const QImage notes = drawnAlone(renderer, {"key", "notes"});
    const double gap = closestApproach(notes, lines, 4);
    QVERIFY2(gap >= 4, qPrintable(QString("a note comes within %1 pixels of a line").arg(gap)));
}

void TestObliqueWindow::runs_data()
{
    QTest::addColumn<QStringList>("typed");   // sides a, b, c, angles A, B, C
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");    // the six, then the area
    QTest::addColumn<QStringList>("report");   // after the heading block
    QTest::addColumn<QStringList>("messages");

    const QString a3 = dim(" SIDE a", " 3'- 0", " 3"), b4 = dim(" SIDE b", " 4'- 0", " 4"),
                  c5 = dim(" SIDE c", " 5'- 0", " 5");
    QTest::newRow("SSS 300 400 500")
        << QStringList{"300", "400", "500"} << "SSS = a, b, c Known."
        << QStringList{" 3'- 0", " 4'- 0", " 5'- 0", " 36.8699", " 53.1301", " 90", " 6 SQ.FT."}
        << QStringList{a3, b4, c5, "ANGLE A = 36.8699", "ANGLE B = 53.1301", "ANGLE C = 90", "   AREA = 6 SQ.FT."}
        << QStringList{};
    QTest::newRow("SSA 600 1000 30 two triangles")
        << QStringList{"600", "1000", "", "30"} << "SECOND SOLUTION"
        << QStringList{" 6'- 0", " 10'- 0", " 5'- 4 1/8", " 30", " 123.5573", " 26.4427", " 13.36 SQ.FT."}
        << QStringList{dim(" SIDE a", " 6'- 0", " 6"),
                       dim(" SIDE b", " 10'- 0", " 10"),
                       "ANGLE A = 30",
                       dim(" SIDE c", " 11'- 11 3/4", " 11.97688"),
                       "ANGLE B = 56.44269",
                       "ANGLE C = 93.55731",
                       "   AREA = 29.94 SQ.FT."} +
               Second +
               QStringList{dim(" SIDE c", " 5'- 4 1/8", " 5.34363"), "ANGLE B = 123.5573", "ANGLE C = 26.4427",
                           "   AREA = 13.36 SQ.FT."}
        << QStringList{TwoSolutions};
    QTest::newRow("SSA 500 1000 30 right angle")
        << QStringList{"500", "1000", "", "30"} << "SSA = a, b, A Known."
        << QStringList{" 5'- 0", " 10'- 0", " 8'- 7 15/16", " 30", " 90", " 60", " 21.65 SQ.FT."}
        << QStringList{dim(" SIDE a", " 5'- 0", " 5"),
                       dim(" SIDE b", " 10'- 0", " 10"),
                       "ANGLE A = 30",
                       dim(" SIDE c", " 8'- 7 15/16", " 8.660254"),
                       "ANGLE B = 90",
                       "ANGLE C = 60",
                       "   AREA = 21.65 SQ.FT."}
        << QStringList{};
    // C = pi - (B + A) on the single radians of 30 and 60 degrees rounds to the single just
    // below a quarter turn, which reads 89.99999 degrees.
    QTest::newRow("SAA b 1000 A 30 B 60")
        << QStringList{"", "1000", "", "30", "60"} << "SAA = b, A, B Known."
        << QStringList{" 5'- 9 5/16", " 10'- 0", " 11'- 6 9/16", " 30", " 60", " 89.99999", " 28.87 SQ.FT."}
        << QStringList{dim(" SIDE b", " 10'- 0", " 10"),
                       "ANGLE A = 30",
                       "ANGLE B = 60",
                       dim(" SIDE a", " 5'- 9 5/16", " 5.773503"),
                       dim(" SIDE c", " 11'- 6 9/16", " 11.54701"),
                       "ANGLE C = 89.99999",
                       "   AREA = 28.87 SQ.FT."}
        << QStringList{};
    // The same quarter turn, less a hair, whichever side is known.
    QTest::newRow("SAA a 1000 A 30 B 60")
        << QStringList{"1000", "", "", "30", "60"} << "SAA = a, A, B Known."
        << QStringList{" 10'- 0", " 17'- 3 7/8", " 20'- 0", " 30", " 60", " 89.99999", " 86.6 SQ.FT."}
        << QStringList{dim(" SIDE a", " 10'- 0", " 10"),
                       "ANGLE A = 30",
                       "ANGLE B = 60",
                       dim(" SIDE b", " 17'- 3 7/8", " 17.32051"),
                       dim(" SIDE c", " 20'- 0", " 20"),
                       "ANGLE C = 89.99999",
                       "   AREA = 86.6 SQ.FT."}
        << QStringList{};
    QTest::newRow("side b and angle A only")
        << QStringList{"", "1000", "", "30"} << "ENTER ANY 3 VALUES"
        << QStringList{"", " 10'- 0", "", " 30", "", "", ""}
        << QStringList{dim(" SIDE b", " 10'- 0", " 10"), "ANGLE A = 30"} << QStringList{TooFew};
    // Angle C is looked at only after two values: beside side a alone it is neither read nor changed.
    QTest::newRow("side a and angle C") << QStringList{"600", "", "", "", "", "30.0"} << "ENTER ANY 3 VALUES"
                                        << QStringList{" 6'- 0", "", "", "", "", "30.0", ""}
                                        << QStringList{dim(" SIDE a", " 6'- 0", " 6")} << QStringList{TooFew};
    QTest::newRow("angles only") << QStringList{"", "", "", "30", "60", "90"} << "ENTER ANY 3 VALUES"
                                 << QStringList{"", "", "", "30", "60", "90", ""} << QStringList{}
                                 << QStringList{TooFew};
    // Three sides make the case; the angle boxes are not read and take the computed angles.
    QTest::newRow("all six filled")
        << QStringList{"300", "400", "500", "10", "20", "30"} << "SSS = a, b, c Known."
        << QStringList{" 3'- 0", " 4'- 0", " 5'- 0", " 36.8699", " 53.1301", " 90", " 6 SQ.FT."}
        << QStringList{a3, b4, c5, "ANGLE A = 36.8699", "ANGLE B = 53.1301", "ANGLE C = 90", "   AREA = 6 SQ.FT."}
        << QStringList{};
    QTest::newRow("sides a b angles A B")
        << QStringList{"1200", "1000", "", "30", "77"} << "SSA = a, b, A Known."
        << QStringList{" 12'- 0", " 10'- 0", " 19'- 6 13/16", " 30", " 24.62432", " 125.3757", " 48.92 SQ.FT."}
        << QStringList{dim(" SIDE a", " 12'- 0", " 12"),
                       dim(" SIDE b", " 10'- 0", " 10"),
                       "ANGLE A = 30",
                       dim(" SIDE c", " 19'- 6 13/16", " 19.56897"),
                       "ANGLE B = 24.62432",
                       "ANGLE C = 125.3757",
                       "   AREA = 48.92 SQ.FT."}
        << QStringList{};
    QTest::newRow("sides 100 100 300 do not close")
        << QStringList{"100", "100", "300"} << "NO TRIANGLE !"
        << QStringList{" 1'- 0", " 1'- 0", " 3'- 0", "", "", "", ""}
        << QStringList{dim(" SIDE a", " 1'- 0", " 1"), dim(" SIDE b", " 1'- 0", " 1"), dim(" SIDE c", " 3'- 0", " 3")}
        << QStringList{NoTriangle};
    // A flat triangle is no triangle, in whatever order its sides come.
    QTest::newRow("flat 100 200 300") << QStringList{"100", "200", "300"} << "NO TRIANGLE !"
                                      << QStringList{" 1'- 0", " 2'- 0", " 3'- 0", "", "", "", ""}
                                      << QStringList{dim(" SIDE a", " 1'- 0", " 1"), dim(" SIDE b", " 2'- 0", " 2"),
                                                     dim(" SIDE c", " 3'- 0", " 3")}
                                      << QStringList{NoTriangle};
    QTest::newRow("flat 300 100 200") << QStringList{"300", "100", "200"} << "NO TRIANGLE !"
                                      << QStringList{" 3'- 0", " 1'- 0", " 2'- 0", "", "", "", ""}
                                      << QStringList{dim(" SIDE a", " 3'- 0", " 3"), dim(" SIDE b", " 1'- 0", " 1"),
                                                     dim(" SIDE c", " 2'- 0", " 2")}
                                      << QStringList{NoTriangle};
    // The obtuse angle opposite the first side is the triangle's own, not its supplement.
    QTest::newRow("SAS b 1000 A 30 c 300 obtuse B")
        << QStringList{"", "1000", "300", "30"} << "SAS = b, A, c Known."
        << QStringList{" 7'- 6 5/8", " 10'- 0", " 3'- 0", " 30", " 138.5441", " 11.45585", " 7.5 SQ.FT."}
        << QStringList{dim(" SIDE b", " 10'- 0", " 10"),
                       dim(" SIDE c", " 3'- 0", " 3"),
                       "ANGLE A = 30",
                       dim(" SIDE a", " 7'- 6 5/8", " 7.552382"),
                       "ANGLE B = 138.5441",
                       "ANGLE C = 11.45585",
                       "   AREA = 7.5 SQ.FT."}
        << QStringList{};
    // A right angle opposite the first side is solved like any other angle.
    QTest::newRow("SAS a 500 C 53.13 b 300 right A")
        << QStringList{"500", "300", "", "", "", "53.13"} << "SAS = a, C, b Known."
        << QStringList{" 5'- 0", " 3'- 0", " 4'- 0", " 90.0001", " 36.8699", " 53.13", " 6 SQ.FT."}
        << QStringList{dim(" SIDE a", " 5'- 0", " 5"),
                       dim(" SIDE b", " 3'- 0", " 3"),
                       "ANGLE C = 53.13",
                       dim(" SIDE c", " 4'- 0", " 3.999995"),
                       "ANGLE A = 90.0001",
                       "ANGLE B = 36.8699",
                       "   AREA = 6 SQ.FT."}
        << QStringList{};
    // An angle within a few degrees of square opposite the first side comes from the third
    // angle's sine, not from its own, whose arcsine turns the side's last digit into 0.013 degree.
    const QString a500 = dim(" SIDE a", " 5'- 0", " 5"), b300 = dim(" SIDE b", " 3'- 0", " 3");
    QTest::newRow("SAS a 4910.07 B 74.263 c 1306.05 A all but square")
        << QStringList{"4910.07", "", "1306.05", "", "74.263"} << "SAS = a, B, c Known."
        << QStringList{" 49'- 10 7/16", " 48'- 0", " 13'- 6 5/16", " 89.99969", " 74.263", " 15.7373", " 324.63 SQ.FT."}
        << QStringList{dim(" SIDE a", " 49'- 10 7/16", " 49.86979"),
                       dim(" SIDE c", " 13'- 6 5/16", " 13.52604"),
                       "ANGLE B = 74.263",
                       dim(" SIDE b", " 48'- 0", " 48.00051"),
                       "ANGLE A = 89.99969",
                       "ANGLE C = 15.7373",
                       "   AREA = 324.63 SQ.FT."}
        << QStringList{};
    QTest::newRow("SAS a 808.14 B 16.727 c 804.07 A all but square")
        << QStringList{"808.14", "", "804.07", "", "16.727"} << "SAS = a, B, c Known."
        << QStringList{" 8'- 8 7/8", " 2'- 6 3/16", " 8'- 4 7/16", " 89.99984", " 16.727", " 73.27316", " 10.53 SQ.FT."}
        << QStringList{dim(" SIDE a", " 8'- 8 7/8", " 8.739583"),
                       dim(" SIDE c", " 8'- 4 7/16", " 8.369792"),
                       "ANGLE B = 16.727",
                       dim(" SIDE b", " 2'- 6 3/16", " 2.515356"),
                       "ANGLE A = 89.99984",
                       "ANGLE C = 73.27316",
                       "   AREA = 10.53 SQ.FT."}
        << QStringList{};
    // Either side of the right angle above: half a degree short of square and half a degree past.
    QTest::newRow("SAS a 500 C 53.63 b 300 A half a degree short")
        << QStringList{"500", "300", "", "", "", "53.63"} << "SAS = a, C, b Known."
        << QStringList{" 5'- 0", " 3'- 0", " 4'- 0 5/16", " 89.50172", " 36.86827", " 53.63", " 6.04 SQ.FT."}
        << QStringList{a500,
                       b300,
                       "ANGLE C = 53.63",
                       dim(" SIDE c", " 4'- 0 5/16", " 4.026174"),
                       "ANGLE A = 89.50172",
                       "ANGLE B = 36.86827",
                       "   AREA = 6.04 SQ.FT."}
        << QStringList{};
    QTest::newRow("SAS a 500 C 52.63 b 300 A half a degree past")
        << QStringList{"500", "300", "", "", "", "52.63"} << "SAS = a, C, b Known."
        << QStringList{" 5'- 0", " 3'- 0", " 3'- 11 11/16", " 90.50175", " 36.86825", " 52.63", " 5.96 SQ.FT."}
        << QStringList{a500,
                       b300,
                       "ANGLE C = 52.63",
                       dim(" SIDE c", " 3'- 11 11/16", " 3.973815"),
                       "ANGLE A = 90.50175",
                       "ANGLE B = 36.86825",
                       "   AREA = 5.96 SQ.FT."}
        << QStringList{};
    // Three degrees short of square the sine is still a good guide: the arcsine's own figures.
    QTest::newRow("SAS a 500 C 56.13 b 300 A three degrees short")
        << QStringList{"500", "300", "", "", "", "56.13"} << "SAS = a, C, b Known."
        << QStringList{" 5'- 0", " 3'- 0", " 4'- 1 7/8", " 87.05682", " 36.81319", " 56.13", " 6.23 SQ.FT."}
        << QStringList{a500,
                       b300,
                       "ANGLE C = 56.13",
                       dim(" SIDE c", " 4'- 1 7/8", " 4.157004"),
                       "ANGLE A = 87.05682",
                       "ANGLE B = 36.81319",
                       "   AREA = 6.23 SQ.FT."}
        << QStringList{};
    // Parts that pass the square roots but describe no triangle are told as no triangle.
    QTest::newRow("angles adding to 180")
        << QStringList{"1000", "", "", "90", "90"} << "NO TRIANGLE !"
        << QStringList{" 10'- 0", "", "", " 90", " 90", "", ""}
        << QStringList{dim(" SIDE a", " 10'- 0", " 10"), "ANGLE A = 90", "ANGLE B = 90"} << QStringList{NoTriangle};
    // The sum is taken in the degrees typed, where 138 and 42 are 180 on the nose, whatever
    // their radians round to; with the known side beside both angles and opposite either one.
    const QString a2808 = dim(" SIDE a", " 28'- 8 7/8", " 28.73958"),
                  b2808 = dim(" SIDE b", " 28'- 8 7/8", " 28.73958"),
                  c2808 = dim(" SIDE c", " 28'- 8 7/8", " 28.73958");
    QTest::newRow("ASA b 2808.14 A 138 C 42")
        << QStringList{"", "2808.14", "", "138", "", "42"} << "NO TRIANGLE !"
        << QStringList{"", " 28'- 8 7/8", "", " 138", "", " 42", ""}
        << QStringList{b2808, "ANGLE A = 138", "ANGLE C = 42"} << QStringList{NoTriangle};
    QTest::newRow("SAA a 2808.14 A 138 C 42")
        << QStringList{"2808.14", "", "", "138", "", "42"} << "NO TRIANGLE !"
        << QStringList{" 28'- 8 7/8", "", "", " 138", "", " 42", ""}
        << QStringList{a2808, "ANGLE A = 138", "ANGLE C = 42"} << QStringList{NoTriangle};
    QTest::newRow("SAA c 2808.14 A 138 C 42")
        << QStringList{"", "", "2808.14", "138", "", "42"} << "NO TRIANGLE !"
        << QStringList{"", "", " 28'- 8 7/8", " 138", "", " 42", ""}
        << QStringList{c2808, "ANGLE A = 138", "ANGLE C = 42"} << QStringList{NoTriangle};
    QTest::newRow("SAA a 1000 A .1 B 179.9")
        << QStringList{"1000", "", "", ".1", "179.9"} << "NO TRIANGLE !"
        << QStringList{" 10'- 0", "", "", " .1", " 179.9", "", ""}
        << QStringList{dim(" SIDE a", " 10'- 0", " 10"), "ANGLE A = .1", "ANGLE B = 179.9"} << QStringList{NoTriangle};
    // A thousandth of a degree short of 180 is a triangle, a sliver a million feet long.
    QTest::newRow("ASA b 2808.14 A 138 C 41.999 solved")
        << QStringList{"", "2808.14", "", "138", "", "41.999"} << "ASA = A, b, C Known."
        << QStringList{" 1099142'- 3", " 28'- 8 7/8", " 1099121'- 0",       " 138",
                       " .001002444",  " 41.999",     " 1.06423E+07 SQ.FT."}
        << QStringList{b2808,
                       "ANGLE A = 138",
                       "ANGLE C = 41.999",
                       dim(" SIDE a", " 1099142'- 3", " 1099142"),
                       dim(" SIDE c", " 1099121'- 0", " 1099121"),
                       "ANGLE B = .001002444",
                       "   AREA = 1.06423E+07 SQ.FT."}
        << QStringList{};
    // A third angle within a hair of 180 takes its sine from the two small angles, so the long
    // side comes out no longer than the other two together and the sliver is solved.
    QTest::newRow("SSA a 100 b 200 B .002 sliver")
        << QStringList{"100", "200", "", "", ".002"} << "SSA = a, b, B Known."
        << QStringList{" 1'- 0", " 2'- 0", " 3'- 0", " .001", " .002", " 179.997", " 0 SQ.FT."}
        << QStringList{dim(" SIDE a", " 1'- 0", " 1"),
                       dim(" SIDE b", " 2'- 0", " 2"),
                       "ANGLE B = .002",
                       dim(" SIDE c", " 3'- 0", " 3"),
                       "ANGLE A = .001",
                       "ANGLE C = 179.997",
                       "   AREA = 0 SQ.FT."}
        << QStringList{};
    QTest::newRow("obtuse A facing the shorter side")
        << QStringList{"500", "1000", "", "120"} << "NO TRIANGLE !"
        << QStringList{" 5'- 0", " 10'- 0", "", " 120", "", "", ""}
        << QStringList{dim(" SIDE a", " 5'- 0", " 5"), dim(" SIDE b", " 10'- 0", " 10"), "ANGLE A = 120"}
        << QStringList{NoTriangle};
    QTest::newRow("negative side") << QStringList{"-300", "400", "500"} << "NO TRIANGLE !"
                                   << QStringList{"- 3'- 0", " 4'- 0", " 5'- 0", "", "", "", ""}
                                   << QStringList{dim(" SIDE a", "- 3'- 0", "-3"), b4, c5} << QStringList{NoTriangle};
    QTest::newRow("zero angle") << QStringList{"1000", "", "", "0", "60"} << "NO TRIANGLE !"
                                << QStringList{" 10'- 0", "", "", " 0", " 60", "", ""}
                                << QStringList{dim(" SIDE a", " 10'- 0", " 10"), "ANGLE A = 0", "ANGLE B = 60"}
                                << QStringList{NoTriangle};
}

void TestObliqueWindow::runs()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, report);
    QFETCH(QStringList, messages);

    Fixture f;
    f.enter(typed);
    click(f.w, "cmdExecute");
    // The messages come first, so a run that took the wrong path shows it by name before any box
    // or line differs.
    QCOMPARE(f.messages(), messages);
    QCOMPARE(f.boxes(), boxes);
    // The heading is expected in every row, the refused ones included.
    QCOMPARE(f.shell.report(), Heading + report);
    QCOMPARE(f.w->lblTitle->text(), title);
}

void TestObliqueWindow::captions_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("title");

    // The 3-4-5 triangle's parts as typed; each case gets three of them.
    const QStringList whole = {"300", "400", "500", "36.8699", "53.1301", "90"};
    // In the order of the boxes. Any three that include a side have a sum of their own, so the sum
    // alone names the case: a, b and A give 2 + 3 + 6 = 11.
    const int weights[] = {2, 3, 4, 6, 9, 15};
    const QMap<int, QString> captions = {
        {9, "SSS = a, b, c Known."},  {11, "SECOND SOLUTION"},      {12, "SSA = a, c, A Known."},
        {13, "SAS = b, A, c Known."}, {14, "SSA = a, b, B Known."}, {15, "SAS = a, B, c Known."},
        {16, "SSA = b, c, B Known."}, {17, "SAA = a, A, B Known."}, {18, "SAA = b, A, B Known."},
        {19, "ASA = A, c, B Known."}, {20, "SAS = a, C, b Known."}, {21, "SSA = a, c, C Known."},
        {22, "SSA = b, c, C Known."}, {23, "SAA = a, A, C Known."}, {24, "ASA = A, b, C Known."},
        {25, "SAA = c, A, C Known."}, {26, "ASA = B, a, C Known."}, {27, "SAA = b, B, C Known."},
        {28, "SAA = c, B, C Known."}};
    // Starting from a side leaves out the three angles together, which give no size. Of the 20
    // ways to pick three boxes, 19 remain, one for each caption.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 6; ++j)
            for (int k = j + 1; k < 6; ++k) {
                // Six empty texts, of which three are then filled, so the list always covers every
                // box.
                QStringList typed(6);
                typed[i] = whole[i];
                typed[j] = whole[j];
                typed[k] = whole[k];
                const int inputCase = weights[i] + weights[j] + weights[k];
                // A sum missing from the map would give an empty title, which the comparison would
                // then reject.
                QTest::addRow("case %d", inputCase) << typed << captions.value(inputCase);
            }
}

void TestObliqueWindow::captions()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, title);
    Fixture f;
    f.enter(typed);
    click(f.w, "cmdExecute");
    QCOMPARE(f.w->lblTitle->text(), title);
    // One solution takes 3 heading lines, 6 parts and the area, 10 in all. A second adds 3 heading
    // lines, 3 changed parts and its area, which makes 17.
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(title == "SECOND SOLUTION" ? 17 : 10));
}

void TestObliqueWindow::secondSolutionFlow()
{
    // The box comes up while the first triangle is shown, after the second heading block.
    Module1 m;
    WatchingMessages messages;
    RecordingPrinter printer;
    RecordingProgramEnd programEnd;
    // Built by hand instead of through Fixture, because the context must be given the watching
    // messages when it is constructed.
    AppContext context(m, messages, printer, programEnd);
    // The context takes the messages in its constructor, so the way back can only be set
    // afterwards, and it must be set before the run.
    messages.context = &context;
    registerGeometryWindows(context.windows());
    auto *w = qobject_cast<frmOblique *>(context.windows().show("frmOblique"));
    QVERIFY(w);
    type(w, "txtSideA", "600");
    type(w, "txtSideB", "1000");
    type(w, "txtAngleA", "30");
    click(w, "cmdExecute");
    // At that moment side c is still 11.97688 feet, rounded to the sixteenth as 11 feet 11 3/4,
    // and the title still names the first case. The 13 lines are the 10 of the first solution and
    // the 3 of the second heading.
    QCOMPARE(messages.seen, QStringList{"This Triangle has Two Solutions.| 11'- 11 3/4|SSA = a, b, A Known.|13"});
    QCOMPARE(w->txtSideC->text(), QString(" 5'- 4 1/8"));
    QCOMPARE(m.ReportLineCount, std::int16_t(17));
    // The window was made through the context, so it is deleted while the context, messages and
    // printer still exist.
    delete w;
}

void TestObliqueWindow::twiceWithoutRetyping()
{
    Fixture f;
    f.enter({"300", "400", "500"});
    click(f.w, "cmdExecute");
    // The boxes are still full from the first run, yet the second finds too few values: text that
    // has not been typed again does not count as input.
    click(f.w, "cmdExecute");
    QCOMPARE(f.messages(), QStringList{TooFew});
    // The second run adds its 3 heading lines and nothing else, and the title of the first run
    // stays.
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(10 + 3));
    QCOMPARE(f.w->lblTitle->text(), QString("SSS = a, b, c Known."));
}

void TestObliqueWindow::clearKeepsReport()
{
    Fixture f;
    f.enter({"300", "400", "500"});
    click(f.w, "cmdExecute");
    click(f.w, "cmdClear");
    QCOMPARE(f.boxes(), (QStringList{"", "", "", "", "", "", ""}));
    QCOMPARE(f.w->lblTitle->text(), QString("ENTER ANY 3 VALUES"));
    // Clearing also returns the focus to the first box, ready for the next triangle.
    QCOMPARE(f.w->focusWidget(), f.w->txtSideA);
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(10));
}

void TestObliqueWindow::silentFault()
{
    // 33,000 feet is past what a dimension can hold: the run ends where it stands, without a word.
    Fixture f;
    // The last two digits are inches, so 3300000 stands for 33,000 feet.
    f.enter({"300", "3300000", "500"});
    click(f.w, "cmdExecute");
    QVERIFY(f.messages().isEmpty());
    // Side a was read and reported before side b stopped the run, so its line remains, while the
    // text of b is left as typed.
    QCOMPARE(f.shell.report(), Heading + QStringList{dim(" SIDE a", " 3'- 0", " 3")});
    QCOMPARE(f.w->lblTitle->text(), QString("ENTER ANY 3 VALUES"));
    QCOMPARE(text(f.w, "txtSideB"), QString("3300000"));
}

void TestObliqueWindow::fullReport()
{
    Fixture f;
    for (int run = 0; run < 10; ++run) {
        // The values are typed anew for each run, since a run does not take up text left from the
        // one before.
        f.enter({"300", "400", "500"});
        click(f.w, "cmdExecute");
    }
    // Ten runs of 10 lines fill the report to exactly 100 without a message, so the last line that
    // fits is still accepted.
    QCOMPARE(f.shell.m.ReportLineCount, std::int16_t(100));
    QVERIFY(f.messages().isEmpty());
    const QStringList before = f.shell.report();

    // The eleventh run says the report is full, and leaves it as it was.
    f.enter({"300", "400", "500"});
    click(f.w, "cmdExecute");
    // Checked before the first entry is used, so a missing message ends the test here.
    QCOMPARE(f.shell.messages.shown.size(), 1);
    QCOMPARE(f.shell.messages.shown[0].prompt, QString::fromStdString(ReportFull().prompt()));
    // Not even the heading of the refused run may be added.
    QCOMPARE(f.shell.report(), before);
}

QTEST_MAIN(TestObliqueWindow)
#include "tst_oblique_window.moc"
