// The report: heading blocks, reset, the 100-line limit and what PRINT TEXT sends to the printer.
#include <QtTest>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/faults.h"
#include "core/module1.h"
#include "core/print_job.h"

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }

// What a text job received, line by line: each piece of text with its print column.
struct PrintedPiece {
    int column;
    std::string text;
};
// One record per job started. The printer owns it, so it can still be read after the job object is
// gone.
struct PrintRecord {
    std::string documentName;
    std::vector<PrintFont> fonts;
    std::vector<std::vector<PrintedPiece>> lines;   // one entry per ended line
    // Set when text arrives before a font was chosen, and never cleared again.
    bool textBeforeFont = false;
    int pages = 1;
    bool finished = false;
};

// Stands in for a real print job and writes what it receives into the caller's record. Only the
// line being built is kept in the job itself, so text not followed by endLine never reaches the
// record.
class RecordingJob : public TextPrintJob {
public:
    RecordingJob(PrintRecord &record, bool refuse) : record_(record), refuse_(refuse) {}
    void setFont(const PrintFont &font) override { record_.fonts.push_back(font); }
    void printAt(int column, const std::string &text) override
    {
        if (record_.fonts.empty()) record_.textBeforeFont = true;
        current_.push_back({column, text});
    }
    void endLine() override
    {
        // A line ended without any text is recorded as an empty list, so blank lines still count.
        record_.lines.push_back(current_);
        current_.clear();
    }
    void newPage() override { ++record_.pages; }
    void finish() override
    {
        // The refusal comes only at the end, after fonts and lines were taken, and leaves finished
        // false.
        if (refuse_) throw PrinterFault(false);
        record_.finished = true;
    }

private:
    // A reference, not a copy: the record must outlive the job and must not move while the job is
    // in use.
    PrintRecord &record_;
    bool refuse_;
    std::vector<PrintedPiece> current_;
};

// Hands out recording jobs, or fails in one of two places: NoPrinter throws when the job is
// started, Refuses when it is finished.
class RecordingPrinter : public TextPrinter {
public:
    enum class State { Ready, NoPrinter, Refuses };
    explicit RecordingPrinter(State state = State::Ready) : state_(state) {}
    std::unique_ptr<TextPrintJob> startTextJob(const std::string &documentName) override
    {
        // Thrown before a record is added, so a missing printer leaves jobs empty.
        if (state_ == State::NoPrinter) throw PrinterFault(true);
        jobs.push_back(PrintRecord{});
        jobs.back().documentName = documentName;
        return std::make_unique<RecordingJob>(jobs.back(), state_ == State::Refuses);
    }
    // A deque, because push_back leaves references to its existing elements valid. With a vector,
    // starting another job could move the records that earlier jobs still refer to.
    std::deque<PrintRecord> jobs;

private:
    State state_;
};

// One value for each Module1 call that the limit test drives against a nearly full report.
enum class Writer { Line, BlankLines, Heading, Parse, Format, AngleBevel, Angle, Spaces };

// Makes the chosen call with fixed arguments. Only BlankLines reads blankLines; the other writers
// append a fixed number of lines.
void write(Module1 &m, Writer writer, int blankLines)
{
    switch (writer) {
    case Writer::Line: m.AppendReportLine("NEW"); break;
    case Writer::BlankLines: m.AppendBlankReportLines(blankLines); break;
    case Writer::Heading: m.AddReportHeading(); break;
    case Writer::Parse: m.ParseFeetInches(807.05f, " RISE"); break;
    case Writer::Format: m.FormatFeetInches(8.6f, " RUN"); break;
    case Writer::AngleBevel: m.FormatDegreesBevel(30, "BEVEL"); break;
    case Writer::Angle: m.FormatDegrees(30, "ANGLE"); break;
    case Writer::Spaces:
        // DivideIntoSpaces takes its count from this field and faults on zero, so it has to be set
        // before the call.
        m.SpaceCount = 3;
        m.DivideIntoSpaces(10, "SPACES");
        break;
    }
}

}   // namespace

Q_DECLARE_METATYPE(Writer)

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void headingBlock_data();
    void headingBlock();
    void headingAfterCountZeroed();
    void resetEmptiesEverything();
    void blankLinesAreEmpty();
    void limit_data();
    void limit();
    void fullReportFault();
    void blockGoesInWholeOrNotAtAll_data();
    void blockGoesInWholeOrNotAtAll();
    void droppedBlockAndStartingOver();
    void printedLines_data();
    void printedLines();
    void printerFaults();
};

void TestReport::headingBlock_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("underline");
    // The underline has one sign for each character of the heading, 14 here.
    QTest::newRow("RIGHT TRIANGLE") << "RIGHT TRIANGLE" << QString(14, '=');
    // Blanks at either end are part of the length: CASE 1 has six characters, and the two around
    // it make eight.
    QTest::newRow("blanks count") << " CASE 1 " << QString(8, '=');
    // Even without a heading the block takes its three lines, all of them empty.
    QTest::newRow("empty heading") << ""
                                   << "";
}

void TestReport::headingBlock()
{
    QFETCH(QString, heading);
    QFETCH(QString, underline);
    Module1 m;
    m.ReportHeading = heading.toStdString();
    m.AddReportHeading();
    // A block is an empty line, the heading and its underline, at indices 0 to 2 of a new report.
    QCOMPARE(m.ReportLineCount, std::int16_t(3));
    QCOMPARE(q(m.ReportLines[0]), QString());
    QCOMPARE(q(m.ReportLines[1]), heading);
    QCOMPARE(q(m.ReportLines[2]), underline);
    QCOMPARE(q(m.ReportHeading), heading);
}

void TestReport::headingAfterCountZeroed()
{
    Module1 m;
    // Zeroing the count leaves old text in the lines, so the block has to write its empty first
    // line. Merely moving the count past it would bring OLD LINE back into the report.
    m.ReportLines[0] = "OLD LINE";
    m.ReportLines[3] = "OLDER LINE";
    m.ReportLineCount = 0;   // a CLEAR that only zeroes the count
    m.ReportHeading = "SECOND SOLUTION";
    m.AddReportHeading();
    QCOMPARE(q(m.ReportLines[0]), QString());
    QCOMPARE(q(m.ReportLines[1]), QStringLiteral("SECOND SOLUTION"));
    QCOMPARE(q(m.ReportLines[3]), QStringLiteral("OLDER LINE"));   // above the count, unprinted
}

void TestReport::resetEmptiesEverything()
{
    Module1 m;
    // All lines are filled, including those above the count of 57, since the reset must empty the
    // whole array and not only the part in use.
    for (auto &line : m.ReportLines) line = "X";
    m.ReportLineCount = 57;
    m.ReportHeading = "KEPT";
    m.ResetReport();
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
    for (const auto &line : m.ReportLines) QVERIFY(line.empty());
    QCOMPARE(q(m.ReportHeading), QStringLiteral("KEPT"));
}

void TestReport::blankLinesAreEmpty()
{
    Module1 m;
    // With old text everywhere, a version that only raised the count would show OLD at indices 4
    // and 5. Index 6 must keep it, as just two lines were asked for.
    for (auto &line : m.ReportLines) line = "OLD";
    m.ReportLineCount = 4;
    m.AppendBlankReportLines(2);
    QCOMPARE(m.ReportLineCount, std::int16_t(6));
    QCOMPARE(q(m.ReportLines[4]), QString());
    QCOMPARE(q(m.ReportLines[5]), QString());
    QCOMPARE(q(m.ReportLines[6]), QStringLiteral("OLD"));
    // Zero blank lines are allowed and change nothing.
    m.AppendBlankReportLines(0);
    QCOMPARE(m.ReportLineCount, std::int16_t(6));
}

// Each writer either has room for all its lines or writes none of them.
void TestReport::limit_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<int>("lines");   // lines the writer appends
    QTest::addColumn<int>("count");   // count before
    QTest::addColumn<bool>("fits");

    // The report holds 100 lines, so a count of 99 leaves room for exactly one.
    QTest::newRow("line at 99 fills the report") << Writer::Line << 1 << 99 << true;
    QTest::newRow("line at 100") << Writer::Line << 1 << 100 << false;
    QTest::newRow("heading at 97") << Writer::Heading << 3 << 97 << true;
    // Two of the three heading lines would still fit at 98, but 98 + 3 is 101, so none may be
    // written.
    QTest::newRow("heading at 98") << Writer::Heading << 3 << 98 << false;
    QTest::newRow("heading at 99") << Writer::Heading << 3 << 99 << false;
    QTest::newRow("2 blank lines at 98") << Writer::BlankLines << 2 << 98 << true;
    QTest::newRow("3 blank lines at 98") << Writer::BlankLines << 3 << 98 << false;
    QTest::newRow("dimension at 99") << Writer::Parse << 1 << 99 << true;
    QTest::newRow("dimension at 100") << Writer::Parse << 1 << 100 << false;
    QTest::newRow("formatted at 100") << Writer::Format << 1 << 100 << false;
    QTest::newRow("bevel at 100") << Writer::AngleBevel << 1 << 100 << false;
    QTest::newRow("angle at 100") << Writer::Angle << 1 << 100 << false;
    QTest::newRow("spaces at 99") << Writer::Spaces << 1 << 99 << true;
    QTest::newRow("spaces at 100") << Writer::Spaces << 1 << 100 << false;
}

void TestReport::limit()
{
    QFETCH(Writer, writer);
    QFETCH(int, lines);
    QFETCH(int, count);
    QFETCH(bool, fits);
    Module1 m;
    // Each line gets its own text, so a write to any of them shows up in the comparison with the
    // copy taken below.
    for (int i = 0; i < ReportCapacity; ++i) m.ReportLines[i] = "LINE " + std::to_string(i);
    m.ReportLineCount = std::int16_t(count);
    m.ReportHeading = "HEADING";
    // A marker to show whether a refused call has already replaced the last formatted line.
    m.DimensionLine = "EARLIER";
    m.NoReportLine = writer == Writer::Spaces ? 1 : 0;   // the spaces line is never silent
    const auto before = m.ReportLines;

    if (fits) {
        write(m, writer, lines);
        QCOMPARE(int(m.ReportLineCount), count + lines);
        QVERIFY(m.ReportLines[count] != before[count] || writer == Writer::Line);
        return;
    }
    // After the fault the count and all 100 lines must be as before, which means that room is
    // checked before the first line is written.
    QVERIFY_THROWS_EXCEPTION(ReportFull, write(m, writer, lines));
    QCOMPARE(int(m.ReportLineCount), count);
    QVERIFY(m.ReportLines == before);
    // These three are also held to leaving DimensionLine untouched when they are refused; the
    // other writers are not checked for it.
    if (writer == Writer::Parse || writer == Writer::Format || writer == Writer::Spaces)
        QCOMPARE(q(m.DimensionLine), QStringLiteral("EARLIER"));
    // For the spaces row the flag went in as 1, so a refused call must still put it back to 0.
    QCOMPARE(m.NoReportLine, std::int16_t(0));
}

void TestReport::fullReportFault()
{
    Module1 m;
    // All 100 appends have to succeed; only the one after them may fault.
    for (int i = 0; i < ReportCapacity; ++i) m.AppendReportLine("L");
    try {
        m.AppendReportLine("ONE TOO MANY");
        QFAIL("no fault");
    } catch (const CalcFault &fault) {
        // Caught through the base type, as a general handler would do it, so title, prompt and
        // icon must come through that type. The cast then confirms the concrete fault.
        QVERIFY(dynamic_cast<const ReportFull *>(&fault));
        QCOMPARE(q(fault.title()), QStringLiteral(" REPORT FULL"));
        QVERIFY(q(fault.prompt()).startsWith(QStringLiteral("REPORT FULL !")));
        QVERIFY(q(fault.prompt()).contains(QStringLiteral("PRINT TEXT")));
        QCOMPARE(fault.icon(), MessageIcon::Exclamation);
    }
    QCOMPARE(m.ReportLineCount, std::int16_t(100));
}

void TestReport::printedLines_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("empty report: one empty line") << 0;
    QTest::newRow("three lines") << 3;
    QTest::newRow("all 100 lines") << 100;
}

void TestReport::printedLines()
{
    QFETCH(int, count);
    Module1 m;
    // The whole array is filled whatever the count, so that any line printed from beyond the count
    // would be seen.
    for (int i = 0; i < ReportCapacity; ++i) m.ReportLines[i] = " LINE" + std::to_string(i) + " = 8'- 7 5/16";
    m.ReportLineCount = std::int16_t(count);
    const auto before = m.ReportLines;

    RecordingPrinter printer;
    m.PrintReport(printer);
    m.PrintReport(printer);   // printing leaves the report as it was: PRINT TEXT can be repeated
    QCOMPARE(printer.jobs.size(), std::size_t(2));
    for (const PrintRecord &job : printer.jobs) {
        QVERIFY(job.finished);
        QVERIFY(!job.textBeforeFont);
        // One font, set before any text, serves the whole job.
        QCOMPARE(job.fonts.size(), std::size_t(1));
        QVERIFY(job.fonts[0] == (PrintFont{"Courier New", 14, true, false}));
        // One empty line comes before the report's own, so a count of 3 gives 4 printed lines and
        // a count of 0 gives 1.
        QCOMPARE(int(job.lines.size()), count + 1);   // lines beyond the count never print
        // The leading line may arrive with no text at all or as a single empty piece; both print
        // the same.
        QVERIFY(job.lines[0].empty() || (job.lines[0].size() == 1 && job.lines[0][0].text.empty()));
        for (int i = 0; i < count; ++i) {
            const auto &line = job.lines[i + 1];
            QCOMPARE(line.size(), std::size_t(1));
            QCOMPARE(line[0].column, 8);
            QCOMPARE(q(line[0].text), q(m.ReportLines[i]));
        }
    }
    QVERIFY(m.ReportLines == before);
    QCOMPARE(int(m.ReportLineCount), count);
}

void TestReport::printerFaults()
{
    Module1 m;
    m.AppendReportLine("A");
    // The fault comes out of startTextJob, before there is a job to print on.
    RecordingPrinter none(RecordingPrinter::State::NoPrinter);
    try {
        m.PrintReport(none);
        QFAIL("no fault");
    } catch (const PrinterFault &fault) {
        QCOMPARE(q(fault.title()), QStringLiteral(" NO PRINTER"));
        QCOMPARE(fault.icon(), MessageIcon::Exclamation);
    }
    // Here the job takes every line and fails in finish, so the same fault type has to carry a
    // different title.
    RecordingPrinter refuses(RecordingPrinter::State::Refuses);
    try {
        m.PrintReport(refuses);
        QFAIL("no fault");
    } catch (const PrinterFault &fault) {
        QCOMPARE(q(fault.title()), QStringLiteral(" PRINTING FAILED"));
    }
    // Neither failure may cost the user the report; its one line is still there to be printed
    // again.
    QCOMPARE(m.ReportLineCount, std::int16_t(1));
}

// A run's block: held apart from the report, then written whole, or refused whole with the
// report as it was.
void TestReport::blockGoesInWholeOrNotAtAll_data()
{
    QTest::addColumn<int>("count");   // lines in use before the run
    QTest::addColumn<bool>("fits");
    // The block is a heading, a dimension, two blank lines and an angle: 7 lines.
    QTest::newRow("empty report") << 0 << true;
    // 93 + 7 is exactly 100, so the block just fits; from 94 it would end at 101.
    QTest::newRow("ends at the 100th line") << 93 << true;
    QTest::newRow("one line short") << 94 << false;
    QTest::newRow("full report") << 100 << false;
}

void TestReport::blockGoesInWholeOrNotAtAll()
{
    QFETCH(int, count);
    QFETCH(bool, fits);
    Module1 m;
    for (int i = 0; i < count; ++i) m.AppendReportLine("OLD " + std::to_string(i));
    // From here on the writers add to the held block, and the report's own lines and count stay as
    // they are.
    m.OpenReportBlock();
    m.ReportHeading = "DETAIL1";
    m.AddReportHeading();
    m.ParseFeetInches(807.05f, " RISE");
    m.AppendBlankReportLines(2);
    m.FormatDegrees(30, "ANGLE");
    // Nothing is in the report until the block is committed.
    QCOMPARE(int(m.ReportLineCount), count);
    // Counts report and held block together: 3 for the heading, 1 dimension, 2 blank lines and 1
    // angle. It may go past 100 while the block is open, up to 107 from a full report.
    QCOMPARE(m.ReportLinesInUse(), count + 7);
    if (!fits) {
        // The limit is applied when the block closes and not while lines are being held, so the
        // writers above do not fault even with a full report.
        QVERIFY_THROWS_EXCEPTION(ReportFull, m.CloseReportBlock());
        QCOMPARE(int(m.ReportLineCount), count);
        // The line just above the count must still be empty, so not even the start of the block
        // was copied. A full report has no such line to look at.
        if (count < ReportCapacity) QVERIFY(m.ReportLines[count].empty());
        return;
    }
    m.CloseReportBlock();
    QCOMPARE(int(m.ReportLineCount), count + 7);
    // Within the block, offset 0 is the empty line, 1 the heading, 2 its underline, 3 the
    // dimension, 4 and 5 the blanks and 6 the angle.
    QCOMPARE(q(m.ReportLines[count + 1]), QStringLiteral("DETAIL1"));
    QVERIFY(q(m.ReportLines[count + 3]).startsWith(QStringLiteral(" RISE = 8'- 7 5/16 ")));
    QVERIFY(q(m.ReportLines[count + 4]).isEmpty());
    QVERIFY(q(m.ReportLines[count + 6]).startsWith(QStringLiteral("ANGLE =")));
    // Closed, the report writes line by line again, with its limit.
    if (count + 7 < ReportCapacity) {
        m.AppendReportLine("AFTER");
        QCOMPARE(int(m.ReportLineCount), count + 8);
    } else {
        // The row starting at 93 lands here: closing the block filled the report, so the next
        // single line is refused.
        QVERIFY_THROWS_EXCEPTION(ReportFull, m.AppendReportLine("AFTER"));
    }
}

void TestReport::droppedBlockAndStartingOver()
{
    Module1 m;
    m.AppendReportLine("KEPT");
    m.OpenReportBlock();
    m.AppendReportLine("HELD");
    // Discards HELD and ends the block, so the count stays at 1 and the next line goes straight
    // into the report.
    m.DropReportBlock();
    QCOMPARE(int(m.ReportLineCount), 1);
    m.AppendReportLine("WRITTEN");   // dropped, the block holds nothing more
    QCOMPARE(q(m.ReportLines[1]), QStringLiteral("WRITTEN"));

    // CLEAR starts a new report: the count and anything held go, the old lines above it stay unprinted.
    m.OpenReportBlock();
    m.AppendReportLine("HELD");
    // Called with a block still open: it must discard the held line as well as zero the count,
    // which is why the lines in use are also 0.
    m.StartReportOver();
    QCOMPARE(int(m.ReportLineCount), 0);
    QCOMPARE(m.ReportLinesInUse(), 0);
    QCOMPARE(q(m.ReportLines[0]), QStringLiteral("KEPT"));
}
QTEST_MAIN(TestReport)
#include "tst_report.moc"
