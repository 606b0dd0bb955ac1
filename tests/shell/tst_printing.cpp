// The program's own printer side, end to end: the report and a window image printed through
// QPrinter into a PDF and read back with poppler's tools.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/module1.h"
#include "shell/qt_seams.h"

namespace {

// Runs one tool to its end and returns its standard output. A tool that cannot start, takes longer
// than 20 seconds or exits with a non-zero code gives a warning and a null string, so the failure
// surfaces in the caller's comparison.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number from the "Pages:" line of pdfinfo. Without such a line the result is -1, which
// matches no expected count, so a PDF that was not written fails the test too.
int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The printable area at the fixed pitch of the 14-point face: every report line reads back as
// seven blanks and its text.
QStringList textLines(const QString &pdf)
{
    // 8.4 points is 0.6 of the 14-point size, the advance of one monospaced character. The closing
    // "-" sends the text to standard output, where run() picks it up.
    const QString text = run("pdftotext", {"-layout", "-fixed", "8.4", "-x", "10", "-y", "10", "-W", "575", "-H", "822",
                                            pdf, "-"});
    QStringList lines;
    for (QString line : text.split('\n')) {
        // pdftotext ends a page with a form feed, which would otherwise stick to the first line of
        // the next page. Blank lines are dropped, so an empty report reads back as an empty list.
        line.remove(QLatin1Char('\f'));
        while (line.endsWith(' ')) line.chop(1);
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

// Cycles through four kinds of line: i = 4 gives "RIGHT TRIANGLE 4", i = 7 the bevel line ending
// in 7. The numbers expose a lost or misplaced line, and the inner runs of blanks expose changed
// spacing.
std::string reportLine(int i)
{
    switch (i % 4) {
    case 0: return "RIGHT TRIANGLE " + std::to_string(i);
    case 1: return "==============";
    case 2: return "RISE = 8'-7 5/16\"          8.609375";
    default: return "BEVEL = *7 1/2\" to 12\"    " + std::to_string(i);
    }
}

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here stops the run before the tests start, instead of letting each one fail on
        // a missing tool.
        for (const char *tool : {"pdfinfo", "pdffonts", "pdftotext", "pdfimages"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), "poppler-utils must be installed to read the PDFs back");
    }

    void reportOnPaper_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty report: one empty line") << 0 << 1;
        QTest::newRow("three lines") << 3 << 1;
        // A page takes 50 lines, so 50 and 51 stand on either side of the page break.
        QTest::newRow("50 lines fill the first page") << 50 << 1;
        QTest::newRow("51 lines need a second") << 51 << 2;
        QTest::newRow("the full report") << 100 << 2;
    }
    void reportOnPaper()
    {
        QFETCH(int, count);
        QFETCH(int, pages);
        QTemporaryDir dir;
        Module1 m;
        for (int i = 0; i < count; ++i) m.AppendReportLine(reportLine(i));
        // Lines past the count are never printed, even when they hold text.
        if (count < 100) m.ReportLines[static_cast<size_t>(count)] = "NOT PART OF THE REPORT";
        QtPrinter printer;
        printer.outputPdf = dir.filePath("report.pdf");
        m.PrintReport(printer);

        QCOMPARE(pageCount(printer.outputPdf), pages);
        QStringList expected;
        for (int i = 0; i < count; ++i) expected << QString(7, ' ') + QString::fromStdString(reportLine(i));
        QCOMPARE(textLines(printer.outputPdf), expected);
        // An empty report has no text to check a font on. The name is searched for within the
        // output because an embedded subset carries a prefix before it.
        if (count > 0) QVERIFY(run("pdffonts", {printer.outputPdf}).contains("LiberationMono-Bold"));
    }

    void windowImageOnPaper()
    {
        QTemporaryDir dir;
        QImage image(320, 160, QImage::Format_RGB32);
        image.fill(QColor(192, 255, 255));
        QtPrinter printer;
        printer.outputPdf = dir.filePath("window.pdf");
        printer.printImage(image, "  MAIN MENU");
        QCOMPARE(pageCount(printer.outputPdf), 1);
        const QString images = run("pdfimages", {"-list", printer.outputPdf});
        // The list prints width and height in neighbouring columns. Finding 320 and 160 there
        // shows that the image went in at its own pixel size; the blanks in the pattern keep 1320
        // or 1600 from matching.
        QVERIFY2(images.contains(QRegularExpression("\\s320\\s+160\\s")), qPrintable(images));
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
