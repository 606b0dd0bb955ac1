/*
 * Runs sequences of entries through AddingTape with a new Module1 for each case, then compares the
 * report lines, the total text and the running total. Each _data slot fills a table, and Qt Test
 * runs the slot of the matching name once per row. Entries are typed as feet, two digits of
 * inches, then sixteenths after the point, so 507.08 means 5'- 7 1/2. Helpers build the expected
 * lines in two columns, with the total starting after 24 characters.
 */
#include <QtTest>

#include "arithmetic/add_math.h"
#include "core/faults.h"
#include "core/module1.h"

// The adding tape alone: what each sequence of EXECUTEs puts in the report, and the totals it
// leaves. An empty text in a sequence is an EXECUTE with the box empty.

namespace {

// The 24 blanks put the rule under the total column that tape() lays out.
const QString Rule15 = QString(24, QLatin1Char(' ')) + QString(15, QLatin1Char('='));

// The padding never cuts text, so an entry longer than 24 characters would push the total to the
// right.
QString tape(const QString &entry, const QString &total) { return entry.leftJustified(24) + total; }
QString grand(const QString &total) { return tape(QStringLiteral("GRAND TOTAL"), total); }

QStringList reportOf(const Module1 &m)
{
    QStringList lines;
    // Stops at the count, because lines beyond it can still hold text from a cleared tape.
    for (int i = 0; i < m.ReportLineCount; ++i) lines << QString::fromStdString(m.ReportLines[static_cast<size_t>(i)]);
    return lines;
}

}  // namespace

class TestAddMath : public QObject {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void enteredOnlyForUsableNumbers_data();
    void enteredOnlyForUsableNumbers();
    void clearStartsANewTape();
    void fullReport_data();
    void fullReport();
};

void TestAddMath::sequences_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<QString>("totalText");

    QTest::newRow("1000, 507.08, -203, grand total")
        << QStringList{"1000", "507.08", "-203", ""}
        << QStringList{tape("  10'- 0", "RUNNING TOTAL"), Rule15, tape("+ 5'- 7 1/2", "= 15'- 7 1/2"),
                       tape("- 2'- 3", "= 13'- 4 1/2"), Rule15, grand("= 13'- 4 1/2")}
        << "= 13'- 4 1/2";
    QTest::newRow("first entry negative: no = before a negative total")
        << QStringList{"-203", ""}
        << QStringList{tape(" - 2'- 3", "RUNNING TOTAL"), Rule15, Rule15, grand("- 2'- 3")} << "- 2'- 3";
    // One EXECUTE gives four lines here: the first entry with its rule, then the grand total with
    // its own rule.
    QTest::newRow("entry of 0: added, then the grand total at once")
        << QStringList{"0"} << QStringList{tape(" \"", "RUNNING TOTAL"), Rule15, Rule15, grand("\"")} << "\"";
    QTest::newRow("grand total right after opening: empty total column")
        << QStringList{""} << QStringList{Rule15, QStringLiteral("GRAND TOTAL") + QString(13, QLatin1Char(' '))}
        << "";
    // The grand total uses up the opening position, so 100 gets a plus sign and a total instead of
    // the RUNNING TOTAL heading.
    QTest::newRow("grand total first: the first entry is a later line")
        << QStringList{"", "100"} << QStringList{Rule15, grand(""), tape("+ 1'- 0", "= 1'- 0")} << "= 1'- 0";
    QTest::newRow("a grand total does not end the sum")
        << QStringList{"100", "", "200", ""}
        << QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, Rule15, grand("= 1'- 0"),
                       tape("+ 2'- 0", "= 3'- 0"), Rule15, grand("= 3'- 0")}
        << "= 3'- 0";
    QTest::newRow("subtracting below zero")
        << QStringList{"100", "-300"} << QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, tape("- 3'- 0", "- 2'- 0")}
        << "- 2'- 0";
    QTest::newRow("back to exactly zero: a zero total has no =")
        << QStringList{"100", "-100", ""}
        << QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, tape("- 1'- 0", "\""), Rule15, grand("\"")} << "\"";
    // 10 3/4 and 1 1/4 inches make exactly 12, which must show as 1'- 0 and not as 12 inches.
    QTest::newRow("inches and sixteenths under a foot carry into the total")
        << QStringList{"10.12", "1.04", "0.05"}
        << QStringList{tape("  10 3/4\"", "RUNNING TOTAL"), Rule15, tape("+ 1 1/4\"", "= 1'- 0"),
                       tape("+ 5/16\"", "= 1'- 0 5/16")}
        << "= 1'- 0 5/16";
    // 12.5 sixteenths round to 12 and 37.5 to 38, each half going to the even count. The sum is 12
    // 3/4 + 2 3/8 = 15 1/8 inches.
    QTest::newRow("a third decimal rounds into the sixteenths")
        << QStringList{"12.125", "0.375"}
        << QStringList{tape("  1'- 0 3/4", "RUNNING TOTAL"), Rule15, tape("+ 2 3/8\"", "= 1'- 3 1/8")}
        << "= 1'- 3 1/8";
    QTest::newRow("letters ask for the grand total")
        << QStringList{"100", "abc"} << QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, Rule15, grand("= 1'- 0")}
        << "= 1'- 0";
    // 3276800 reads as 32768 feet, one past the limit. The refused entry acts as a request for the
    // grand total and leaves the sum at 1 foot.
    QTest::newRow("a dimension past 32767 feet is not taken")
        << QStringList{"100", "3276800"}
        << QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, Rule15, grand("= 1'- 0")} << "= 1'- 0";
    QTest::newRow("a number beyond single precision is not taken")
        << QStringList{"100", "1e39"}
        << QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, Rule15, grand("= 1'- 0")} << "= 1'- 0";
    // 0.001 is a tenth of a sixteenth and rounds to zero, so the entry shows no sign and brings
    // the grand total at once, as a typed 0 does.
    QTest::newRow("an entry too small for a sixteenth is an entry of zero")
        << QStringList{"100", "-0.001"}
        << QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, tape("\"", "= 1'- 0"), Rule15, grand("= 1'- 0")}
        << "= 1'- 0";
    // The limit of 32767 feet holds for one entry, not for the sum: twice 32767'- 11 is 65535'-
    // 10.
    QTest::newRow("the largest entries: a total past what one entry holds")
        << QStringList{"-3276711", "-3276711"}
        << QStringList{tape(" - 32767'- 11", "RUNNING TOTAL"), Rule15, tape("- 32767'- 11", "- 65535'- 10")}
        << "- 65535'- 10";
}

void TestAddMath::sequences()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, report);
    QFETCH(QString, totalText);

    Module1 m;
    AddingTape t;
    // The same tape and module serve the whole sequence, so each entry builds on the sum and the
    // lines left by those before it.
    for (const QString &entry : entries) t.Execute(m, entry.toStdString());
    QCOMPARE(reportOf(m), report);
    QCOMPARE(QString::fromStdString(t.TotalText), totalText);
    // The tape must leave the module's NoReportLine at 0 whichever way the sequence ended.
    QCOMPARE(m.NoReportLine, std::int16_t(0));
}

void TestAddMath::enteredOnlyForUsableNumbers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<float>("runningTotal");
    // 7 5/16 inches is 7.3125 / 12 = 0.609375 ft, so the total is 8.609375, a value single
    // precision holds exactly.
    QTest::newRow("dimension") << "807.05" << true << 8.609375f;
    QTest::newRow("blanks around it") << " 807.05 " << true << 8.609375f;
    QTest::newRow("zero is an entry") << "0" << true << 0.0f;
    QTest::newRow("empty") << "" << false << 0.0f;
    QTest::newRow("letters") << "8 ft" << false << 0.0f;
    // The 12 inches carry into a 32768th foot, so the limit has to be checked after the carry.
    QTest::newRow("feet past 32767 after carrying") << "3276712" << false << 0.0f;
}

void TestAddMath::enteredOnlyForUsableNumbers()
{
    QFETCH(QString, box);
    QFETCH(bool, entered);
    QFETCH(float, runningTotal);
    Module1 m;
    AddingTape t;
    // A typed zero and a refused text both leave the total at 0; this flag is what tells them
    // apart.
    QCOMPARE(t.Execute(m, box.toStdString()).entered, entered);
    QCOMPARE(t.RunningTotal, runningTotal);
}

void TestAddMath::clearStartsANewTape()
{
    Module1 m;
    AddingTape t;
    for (const char *entry : {"1000", "507.08", ""}) t.Execute(m, entry);
    t.Clear(m);
    QCOMPARE(t.RunningTotal, 0.0f);
    QCOMPARE(t.TotalText, std::string());
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
    // The old lines stay behind the count; the new tape overwrites them from line 0.
    QCOMPARE(m.ReportLines[3], std::string(24, ' ') + std::string(15, '='));

    t.Execute(m, "100");
    t.Execute(m, "");
    // The RUNNING TOTAL heading shows that Clear also made the next entry a first entry again.
    QCOMPARE(reportOf(m), (QStringList{tape("  1'- 0", "RUNNING TOTAL"), Rule15, Rule15, grand("= 1'- 0")}));
}

// A run needs its lines all at once: first entry 2, later entry 1, grand total 2, entry of 0
// on a later line 3. Without room for all of them nothing changes and the report stays as it was.
void TestAddMath::fullReport_data()
{
    // The count is the number of lines in the report before the tested run. With room for 100, a
    // later entry of 0 fits at 97 but not at 98.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("refused");
    QTest::newRow("later entry into the last line") << 99 << "100" << false;
    QTest::newRow("later entry, report full") << 100 << "100" << true;
    QTest::newRow("grand total into the last two lines") << 98 << "" << false;
    QTest::newRow("grand total with one line left") << 99 << "" << true;
    QTest::newRow("entry of 0 with two lines left") << 98 << "0" << true;
    QTest::newRow("entry of 0 into the last three lines") << 97 << "0" << false;
}

void TestAddMath::fullReport()
{
    QFETCH(int, count);
    QFETCH(QString, box);
    QFETCH(bool, refused);

    Module1 m;
    AddingTape t;
    t.Execute(m, "100");   // a sum of 1 foot under way
    // The first entry already wrote two lines, so filling starts from the current count.
    for (int i = m.ReportLineCount; i < count; ++i) m.AppendReportLine("line " + std::to_string(i));
    const auto before = m.ReportLines;

    bool full = false;
    try {
        const TapeRun run = t.Execute(m, box.toStdString());
        QVERIFY(!run.lines.empty());
    } catch (const ReportFull &) {
        // Catching the refusal here lets the checks below look at the state it left; a different
        // exception still fails the test.
        full = true;
    }
    QCOMPARE(full, refused);
    if (refused) {
        QCOMPARE(int(m.ReportLineCount), count);
        // The whole array is compared, so a line written past the count before the refusal would
        // be found too.
        QVERIFY(m.ReportLines == before);
        QCOMPARE(t.RunningTotal, 1.0f);
        QCOMPARE(t.TotalText, std::string("= 1'- 0"));
    } else {
        QVERIFY(m.ReportLineCount <= ReportCapacity);
        QCOMPARE(QString::fromStdString(m.ReportLines[static_cast<size_t>(m.ReportLineCount - 1)]).isEmpty(), false);
    }
}

// No application object is created, since the tests use neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestAddMath)
#include "tst_add_math.moc"
