// The program's own printer side, end to end: the report and printed windows go through QPrinter
// into a PDF and are read back with poppler's tools.
#include <pwd.h>
#include <unistd.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/module1.h"
#include "shell/calculator_window.h"
#include "shell/drawing_window.h"
#include "shell/drawn_text.h"
#include "shell/look.h"
#include "shell/qt_seams.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"
#include "shell/svg_lettering.h"
#include "shell/window_manager.h"
#include "tests/support/recorders.h"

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

int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The printable area at the fixed pitch of the 14-point face: every report line reads back as
// seven blanks and its text.
QStringList textLines(const QString &pdf)
{
    const QString text =
        run("pdftotext", {"-layout", "-fixed", "8.4", "-x", "10", "-y", "10", "-W", "575", "-H", "822", pdf, "-"});
    QStringList lines;
    for (QString line : text.split('\n')) {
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

struct PdfImage {
    QSize size;
    int xPpi = 0;
    int yPpi = 0;
};

// Every picture element pdfimages finds in the file, soft masks included.
QVector<PdfImage> imagesIn(const QString &pdf)
{
    QVector<PdfImage> images;
    const QStringList rows = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    for (const QString &row : rows.mid(2)) {
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        const QStringList f = row.simplified().split(' ');
        if (f.size() >= 14) images.append(PdfImage{QSize(f[3].toInt(), f[4].toInt()), f[12].toInt(), f[13].toInt()});
    }
    return images;
}

QString plainText(const QString &pdf) { return run("pdftotext", {"-layout", pdf, "-"}); }

// The words on the page in the order they were put down; turned words stay whole this way.
QStringList wordsIn(const QString &pdf)
{
    QStringList words = run("pdftotext", {"-raw", pdf, "-"}).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    words.sort();
    return words;
}

// Where the page is painted in the given colour, in points (the page rendered at 72 pixels per inch).
QRect colouredArea(const QString &pdf, const QColor &colour)
{
    const QString prefix = pdf + QStringLiteral(".page");
    run("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) == colour) area |= QRect(x, y, 1, 1);
    return area;
}

// The folder the PDF queue writes the jobs of this user into, and the default printer if it is
// that queue: on any other machine printer the queue tests are skipped, so no paper is used.
QString queueFolder()
{
    if (QPrinterInfo::defaultPrinter().printerName() != QLatin1String("PDF")) return QString();
    const passwd *user = getpwuid(getuid());
    return user ? QString::fromLocal8Bit(user->pw_dir) + QStringLiteral("/PDF") : QString();
}

// The PDF the queue made for a job given after `before`, once the queue holds no job any more.
QString nextQueuedPdf(const QString &folder, const QStringList &before)
{
    for (int i = 0; i < 200; ++i) {
        const QStringList now = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        for (const QString &name : now)
            if (!before.contains(name) && run("lpstat", {"-o"}).trimmed().isEmpty()) return folder + '/' + name;
        QTest::qWait(50);
    }
    return QString();
}

// A calculator window as every calculator is built: a grey frame of a label, a box and a button,
// its picture, and result lines drawn on its own surface.
class frmSample : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmSample(AppContext &context) : CalculatorWindow(context, sampleDesign())
    {
        QFrame *frame = makeFrame(QStringLiteral("Frame1"));
        frame->setGeometry(8, 8, 300, 150);
        auto *grid = new QGridLayout(frame);
        addRows(grid, {{"lblRise", "RISE =", "txtRise", Look::courierBold(14.25)}});
        grid->addWidget(makeButton(QStringLiteral("cmdExecute"), QStringLiteral("&EXECUTE"), frame), 1, 1);
        box(QStringLiteral("txtRise"))->setText(QStringLiteral("8'- 7 5/16"));
        placePicture(body(), QStringLiteral("imgTriangle"), QStringLiteral(":/drawings/triangle.svg"),
                     QRect(320, 8, 460, 340));
        auto *lines = new DrawnText(body());
        lines->setGeometry(8, 360, 400, 150);
        lines->printLine(3, QStringLiteral("SLOPE = 15'- 7 7/16"));
        lines->printLine(3, QStringLiteral("BEVEL = 10\" to 12\""));
        // Drawn text in a frameless scroll area, as the help pages stand.
        auto *area = new QScrollArea(body());
        area->setFrameShape(QFrame::NoFrame);
        area->setGeometry(8, 210, 300, 140);
        auto *page = new DrawnText;
        page->printLine(2, QStringLiteral("C1 = Complement of the acute angle"));
        area->setWidget(page);
        caseList = makeCaseList(4, Look::arialBold(12), body());
        caseList->setGeometry(8, 170, 200, 30);
        caseList->item(0)->setSelected(true);
    }
    QListWidget *caseList = nullptr;

private:
    static WindowDesign sampleDesign()
    {
        WindowDesign design;
        design.windowName = QStringLiteral("frmSample");
        design.caption = QStringLiteral("   SAMPLE");
        return design;
    }
    QLineEdit *box(const QString &name) { return findChild<QLineEdit *>(name); }
};

// The program's printer behind a window, printing into one PDF file.
struct PrintingShell {
    explicit PrintingShell(const QString &pdf) : context(m, messages, printer, end) { printer.outputPdf = pdf; }
    ~PrintingShell()
    {
        for (QWidget *window : context.windows().openWindows()) {
            WindowManager::markClosingQuietly(window);
            delete window;
        }
    }
    Module1 m;
    RecordingMessages messages;
    QtPrinter printer;
    RecordingProgramEnd end;
    AppContext context;
};

}   // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char *tool : {"pdfinfo", "pdffonts", "pdftotext", "pdfimages"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                     "poppler-utils must be installed to read the PDFs back");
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

    // Only the texts drawn exactly as the SVG gives them leave the picture to be printed as text;
    // the others stay in the picture as it was.
    void letteringTakesPlainTextsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain, sized by its group") << "<g font-size='12'><text x='1' y='2'>BEV</text></g>" << true;
        QTest::newRow("turned about a point")
            << "<text x='1' y='2' font-size='12' transform='rotate(-32 1 2)'>SLOPE</text>" << true;
        QTest::newRow("stroked") << "<text x='1' y='2' font-size='12' stroke='#600000'>BEV</text>" << false;
        QTest::newRow("stroked by its group")
            << "<g stroke='#000'><text x='1' y='2' font-size='12'>BEV</text></g>" << false;
        QTest::newRow("stretched to a length")
            << "<text x='1' y='2' font-size='12' textLength='40'>BEV</text>" << false;
        QTest::newRow("see-through group")
            << "<g opacity='0.5'><text x='1' y='2' font-size='12'>BEV</text></g>" << false;
        QTest::newRow("placed glyph by glyph") << "<text x='1 9 17' y='2' font-size='12'>BEV</text>" << false;
        QTest::newRow("no size") << "<text x='1' y='2'>BEV</text>" << false;
    }
    void letteringTakesPlainTextsOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        const QByteArray svg =
            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>" + text.toUtf8() + "</svg>";
        SvgLettering lettering;
        const QByteArray rest = lettering.takeTexts(svg);
        QCOMPARE(lettering.texts().size(), taken ? 1 : 0);
        QCOMPARE(rest.contains(">BEV<") || rest.contains(">SLOPE<"), !taken);
        if (taken) QVERIFY(!rest.contains("<text"));
    }

    // A drawing is lines and letters on paper: no image at all, every letter and number of the
    // picture as text, the picture whole though the window shows it cut at the right and bottom.
    void drawingOnPaper()
    {
        QTemporaryDir dir;
        PrintingShell shell(dir.filePath("drawing.pdf"));
        ShowDrawing(shell.context, {"frmVertical1", "  VERTICAL BRACING DETAIL 1", "DETAIL 1", "mnuDrawingsDetail1",
                                    QSize(636, 474), ":/drawings/vertical_detail1.svg", QSize(640, 480), "imgDetail1"});
        QWidget *drawing = shell.context.windows().find("frmVertical1");
        QVERIFY(QTest::qWaitForWindowExposed(drawing));
        drawing->findChild<QAction *>("mnuPrint")->trigger();
        QCOMPARE(shell.messages.shown.size(), 0);

        const QString pdf = shell.printer.outputPdf;
        QCOMPARE(pageCount(pdf), 1);
        QCOMPARE(imagesIn(pdf).size(), 0);
        // Every letter and number of the picture, none turned into outlines.
        QFile svg(":/drawings/vertical_detail1.svg");
        QVERIFY(svg.open(QIODevice::ReadOnly));
        SvgLettering lettering;
        lettering.takeTexts(svg.readAll());
        QStringList expected;
        for (const SvgLettering::Text &text : lettering.texts()) expected << text.text.split(' ');
        expected.sort();
        QVERIFY(expected.contains("SLOPE") && expected.contains("BEV") && expected.size() > 30);
        QCOMPARE(wordsIn(pdf), expected);
        QVERIFY(run("pdffonts", {pdf}).contains("LiberationSans-Bold"));
    }

    // A calculator window as it stands: Qt's controls as images fine enough for paper, its labels,
    // picture and drawn lines as text; as large as the printable page allows, centred, whole.
    void calculatorOnPaper()
    {
        QTemporaryDir dir;
        PrintingShell shell(dir.filePath("calculator.pdf"));
        auto *window = new frmSample(shell.context);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->resize(792, 554 + window->menuBar()->height());
        const QSize inner = window->centralWidget()->size();
        QCOMPARE(inner, QSize(792, 554));
        window->findChild<QAction *>("mnuFilePrintScreen")->trigger();
        QCOMPARE(shell.messages.shown.size(), 0);
        const QString pdf = shell.printer.outputPdf;
        QCOMPARE(pageCount(pdf), 1);

        const QVector<PdfImage> images = imagesIn(pdf);
        QVERIFY(!images.isEmpty());   // the box and the button are Qt's own
        for (const PdfImage &image : images) {
            QVERIFY2(image.xPpi >= 300 && image.yPpi >= 300, qPrintable(QString("%1 x %2 at %3 x %4 ppi")
                                                                            .arg(image.size.width())
                                                                            .arg(image.size.height())
                                                                            .arg(image.xPpi)
                                                                            .arg(image.yPpi)));
        }
        // The case list with the case picked, as on screen: its entries are drawn in its viewport.
        const QColor picked = window->caseList->palette().color(
            window->caseList->isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
        QVERIFY(!colouredArea(pdf, picked).isEmpty());
        const QString text = plainText(pdf);
        for (const char *words : {"RISE =", "SLOPE = 15'- 7 7/16", "BEVEL = 10\" to 12\"", "RIGHT TRIANGLE", "ANGLE"})
            QVERIFY2(text.contains(QLatin1String(words)), words);

        // The light cyan window fills the printable width (575 points from x = 10 on A4), its height
        // in proportion, with as much room above it as below.
        const QRect cyan = colouredArea(pdf, Look::lightCyan());
        QVERIFY2(qAbs(cyan.left() - 10) <= 1 && qAbs(cyan.right() - 584) <= 1,
                 qPrintable(QString::number(cyan.width())));
        QVERIFY(qAbs(cyan.height() - 575.0 * 554 / 792) <= 2);
        QVERIFY(qAbs(cyan.top() - (842 - cyan.bottom() - 1)) <= 2);
    }

    // Through the machine's PDF queue as a detailer prints: the drawing as lines and letters, the
    // calculator's controls fine enough for paper and its drawn text, also in a scroll area, as
    // text; no image the size of the page.
    void windowsThroughTheQueue()
    {
        const QString folder = queueFolder();
        if (folder.isEmpty()) QSKIP("the default printer is not the PDF queue");
        PrintingShell shell{QString()};
        const QStringList before = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);

        ShowDrawing(shell.context, {"frmVertical1", "  VERTICAL BRACING DETAIL 1", "DETAIL 1", "mnuDrawingsDetail1",
                                    QSize(636, 474), ":/drawings/vertical_detail1.svg", QSize(640, 480), "imgDetail1"});
        QWidget *drawing = shell.context.windows().find("frmVertical1");
        QVERIFY(QTest::qWaitForWindowExposed(drawing));
        drawing->findChild<QAction *>("mnuPrint")->trigger();
        const QString drawingPdf = nextQueuedPdf(folder, before);
        QVERIFY2(!drawingPdf.isEmpty(), "the queue made no PDF of the drawing");
        QCOMPARE(imagesIn(drawingPdf).size(), 0);
        QVERIFY(wordsIn(drawingPdf).contains("SLOPE"));
        QFile::remove(drawingPdf);

        auto *window = new frmSample(shell.context);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->findChild<QAction *>("mnuFilePrintScreen")->trigger();
        const QString windowPdf = nextQueuedPdf(folder, before);
        QVERIFY2(!windowPdf.isEmpty(), "the queue made no PDF of the window");
        QCOMPARE(shell.messages.shown.size(), 0);
        for (const PdfImage &image : imagesIn(windowPdf)) {
            QVERIFY(image.xPpi >= 300 && image.yPpi >= 300);
            QVERIFY2(image.size.width() * 72.0 / image.xPpi < 575 / 2, "an image as wide as the page");
        }
        const QString text = plainText(windowPdf);
        for (const char *words : {"RISE =", "SLOPE = 15'- 7 7/16", "C1 = Complement of the acute angle"})
            QVERIFY2(text.contains(QLatin1String(words)), words);
        QFile::remove(windowPdf);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
