// Every picture the program ships, as a detailer reads it on screen: no label comes within three
// pixels of a line, an arrowhead, a frame or another label, so no figure is misread, hidden under
// a line or read together with its neighbour as one label.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/drawing_labels.h"

namespace {

const double Clearance = 3;

// Pictures that are artwork, not drawings: the banner, the teacher and the road barrier carry
// their lettering on purpose over colour fields and frames, stroked and spaced by the SVG itself.
const QStringList Artwork{"banner.svg", "teacher.svg", "under_construction.svg"};

struct Drawing {
    const char *name;
    int labels;   // its texts, each lettered by the program as text, none left to the SVG renderer
};

const Drawing Drawings[] = {
    {"triangle", 17},         {"oblique", 18},          {"circular", 19},         {"truss", 16},
    {"hip_case1", 29},        {"hip_case2", 28},        {"hip_case3", 29},        {"hip_case4", 29},
    {"hip_isometric", 21},    {"hip_sections", 27},     {"stairs_detail1", 26},   {"stairs_detail2", 22},
    {"stairs_detail3", 24},   {"stairs_detail4", 25},   {"stairs_grating", 19},   {"stairs_handrail", 13},
    {"vertical_detail1", 29}, {"diagonal_detail1", 26}, {"diagonal_detail2", 26}, {"diagonal_detail3", 27},
    {"skew_detail1", 19},     {"skew_detail2", 19},
};

QString svgOf(const QString &body)
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"0 0 200 100\">"
               "<rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"#ffffff\"/>%1</svg>")
        .arg(body);
}

// "HI" in capitals: its ink stands on the baseline at y = 50, 8.6 px high, from about x = 20.9 to 31.1.
QString hi()
{
    return QStringLiteral(
        "<text x=\"20\" y=\"50\" font-family=\"Arial\" font-weight=\"bold\" font-size=\"12\">HI</text>");
}

QString line(double x1, double y1, double x2, double y2, double width = 1)
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#000000\" stroke-width=\"%5\"/>")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(width);
}

}   // namespace

class TestDrawings : public QObject {
    Q_OBJECT
private slots:
    void labelsStandClear_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("labels");
        for (const Drawing &drawing : Drawings)
            QTest::newRow(drawing.name) << QStringLiteral(":/drawings/%1.svg").arg(QLatin1String(drawing.name))
                                        << drawing.labels;
    }

    void labelsStandClear()
    {
        QFETCH(QString, resource);
        QFETCH(int, labels);
        int read = 0;
        const QStringList crowded = CrowdedLabels(resource, Clearance, &read);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QStringLiteral("; "))));
        QCOMPARE(read, labels);
    }

    // A picture added to the program is checked too, or named here as artwork.
    void everyPictureIsChecked()
    {
        QStringList checked = Artwork;
        for (const Drawing &drawing : Drawings) checked << QLatin1String(drawing.name) + QStringLiteral(".svg");
        checked.sort();
        QCOMPARE(QDir(QStringLiteral(":/drawings")).entryList(QDir::Files, QDir::Name), checked);
    }

    // Small pictures that show what the reading finds, and what it lets stand.
    void readingFindsCrowding_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("found");   // the one finding, in part; empty where all stand clear
        const QString aLine = QStringLiteral(" px from a line at ");
        const QString anotherHi = QStringLiteral(" px from \"HI\"");
        QTest::newRow("a line 2.5 px under the label") << hi() + line(10, 53, 60, 53) << aLine;
        QTest::newRow("a line 4 px under the label") << hi() + line(10, 54.5, 60, 54.5) << QString();
        QTest::newRow("a line crossing the label") << hi() + line(28, 30, 28, 60) << aLine;
        QTest::newRow("a frame 2 px right of the label")
            << hi() + QStringLiteral(
                          "<rect x=\"10\" y=\"30\" width=\"23.5\" height=\"30\" fill=\"none\" "
                          "stroke=\"#000000\" stroke-width=\"1\"/>")
            << aLine;
        QTest::newRow("an arrowhead 2 px over the label")
            << hi() + QStringLiteral("<polygon points=\"24,39 30,33 36,39\" fill=\"#000000\"/>") << aLine;
        QTest::newRow("a label 2 px right of another")
            << hi() + QStringLiteral(
                          "<text x=\"32\" y=\"50\" font-family=\"Arial\" font-weight=\"bold\" "
                          "font-size=\"12\">HI</text>")
            << anotherHi;
        QTest::newRow("a title on its own underline") << hi() + line(21, 52.5, 31, 52.5) << QString();
        QTest::newRow("a label 2 px under a title's underline")
            << hi() + line(21, 52.5, 31, 52.5) +
                   QStringLiteral(
                       "<text x=\"20\" y=\"64\" font-family=\"Arial\" font-weight=\"bold\" "
                       "font-size=\"12\">HI</text>")
            << anotherHi;
        QTest::newRow("a line under a label that is no underline") << hi() + line(0, 52.5, 200, 52.5) << aLine;
        QTest::newRow("a label off the picture")
            << QStringLiteral("<text x=\"190\" y=\"50\" font-family=\"Arial\" font-size=\"12\">HI</text>")
            << QStringLiteral("\"HI\" runs off the picture");
        // The face and the size come from the group, and the size is no whole number: read so, the
        // note ends about 6 px before the frame; read in a default face, it would run into it.
        QTest::newRow("a label lettered by its group, clear of the frame")
            << QStringLiteral(
                   "<rect x=\"0.5\" y=\"0.5\" width=\"199\" height=\"99\" fill=\"none\" stroke=\"#000000\"/>"
                   "<g font-family=\"Arial\" font-weight=\"bold\" font-size=\"11.5\">"
                   "<text x=\"16\" y=\"50\">SSA = abA, acA ( 2- solutions. )</text></g>")
            << QString();
        QTest::newRow("a turned label clear of the line along it")
            << QStringLiteral(
                   "<text x=\"0\" y=\"0\" font-family=\"Arial\" font-size=\"11\" text-anchor=\"middle\" "
                   "transform=\"translate(100 50) rotate(-45)\">Possible</text>") +
                   line(107.07, 57.07, 147.07, 17.07)
            << QString();
    }

    void readingFindsCrowding()
    {
        QFETCH(QString, body);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("picture.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svgOf(body).toUtf8());
        file.close();
        int labels = 0;
        const QStringList crowded = CrowdedLabels(file.fileName(), Clearance, &labels);
        QVERIFY(labels > 0);
        const QString all = crowded.join(QStringLiteral("; "));
        if (found.isEmpty())
            QVERIFY2(crowded.isEmpty(), qPrintable(all));
        else
            QVERIFY2(crowded.size() == 1 && crowded.first().contains(found), qPrintable(all));
    }
};

QTEST_MAIN(TestDrawings)
#include "tst_drawings.moc"
