#include <QtTest>

#include "arithmetic/add_math.h"
#include "core/module1.h"
#include "tests/arithmetic/tape_lines.h"

// The adding tape alone: what each sequence of EXECUTEs draws and puts in the report, and the
// totals it leaves. An empty text in a sequence is an EXECUTE with the box empty.

namespace {

// The first entry of a sum: on the window an empty line, the entry beside RUNNING TOTAL and a rule
// of 14 under it; in the report the entry line and a rule of 15.
QStringList drawnFirst(const QString &entry)
{
    return {QString(), drawn(entry, QStringLiteral("RUNNING TOTAL")), drawnRule(14)};
}
QStringList reportFirst(const QString &entry) { return {tape(entry, QStringLiteral("RUNNING TOTAL")), Rule15}; }
// A grand total: a rule of 11 on the window, of 15 in the report, then GRAND TOTAL and the total.
QStringList drawnGrand(const QString &total) { return {drawnRule(11), drawn(QStringLiteral("GRAND TOTAL"), total)}; }
QStringList reportGrand(const QString &total) { return {Rule15, grand(total)}; }

// A line of a run as the window draws it: each piece filled out with blanks to its print column.
QString textOf(const TapeLine &line)
{
    QString text;
    for (const TapePiece &piece : line)
        text = text.leftJustified(piece.column - 1) + QString::fromStdString(piece.text);
    return text;
}

// An EXECUTE with `box` typed: the box read by the codec, as the window reads it. What the codec
// cannot hold (more than 32767 feet, beyond single precision) the window reads as no entry; its
// test holds those cases.
TapeRun execute(AddingTape &t, Module1 &m, const std::string &box) { return t.Execute(m, m.ReadDimensionQuietly(box)); }

QStringList reportOf(const Module1 &m)
{
    QStringList lines;
    // Stops at the count, because lines beyond it can still hold text from a cleared tape.
    for (int i = 0; i < m.ReportLineCount; ++i) lines << QString::fromStdString(m.ReportLines[static_cast<size_t>(i)]);
    return lines;
}

}   // namespace

class TestAddMath : public QObject {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void enteredOnlyForUsableNumbers_data();
    void enteredOnlyForUsableNumbers();
    void clearStartsANewTape();
};

void TestAddMath::sequences_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("drawnLines");
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<QString>("totalText");

    QTest::newRow("1000, 507.08, -203, grand total")
        << QStringList{"1000", "507.08", "-203", ""}
        << drawnFirst("  10'- 0") +
               QStringList{drawn("+ 5'- 7 1/2", "= 15'- 7 1/2"), drawn("- 2'- 3", "= 13'- 4 1/2")} +
               drawnGrand("= 13'- 4 1/2")
        << reportFirst("  10'- 0") + QStringList{tape("+ 5'- 7 1/2", "= 15'- 7 1/2"), tape("- 2'- 3", "= 13'- 4 1/2")} +
               reportGrand("= 13'- 4 1/2")
        << "= 13'- 4 1/2";
    QTest::newRow("first entry negative: no = before a negative total")
        << QStringList{"-203", ""} << drawnFirst(" - 2'- 3") + drawnGrand("- 2'- 3")
        << reportFirst(" - 2'- 3") + reportGrand("- 2'- 3") << "- 2'- 3";
    QTest::newRow("entry of 0: the inch mark, then the grand total at once")
        << QStringList{"0"} << drawnFirst(" \"") + drawnGrand("\"") << reportFirst(" \"") + reportGrand("\"") << "\"";
    QTest::newRow("grand total right after opening: empty total column")
        << QStringList{""} << drawnGrand("")
        << QStringList{Rule15, QStringLiteral("GRAND TOTAL") + QString(13, QLatin1Char(' '))} << "";
    QTest::newRow("grand total first: the first entry is a later line")
        << QStringList{"", "100"} << drawnGrand("") + QStringList{drawn("+ 1'- 0", "= 1'- 0")}
        << reportGrand("") + QStringList{tape("+ 1'- 0", "= 1'- 0")} << "= 1'- 0";
    QTest::newRow("a grand total does not end the sum")
        << QStringList{"100", "", "200", ""}
        << drawnFirst("  1'- 0") + drawnGrand("= 1'- 0") + QStringList{drawn("+ 2'- 0", "= 3'- 0")} +
               drawnGrand("= 3'- 0")
        << reportFirst("  1'- 0") + reportGrand("= 1'- 0") + QStringList{tape("+ 2'- 0", "= 3'- 0")} +
               reportGrand("= 3'- 0")
        << "= 3'- 0";
    QTest::newRow("subtracting below zero")
        << QStringList{"100", "-300"} << drawnFirst("  1'- 0") + QStringList{drawn("- 3'- 0", "- 2'- 0")}
        << reportFirst("  1'- 0") + QStringList{tape("- 3'- 0", "- 2'- 0")} << "- 2'- 0";
    QTest::newRow("back to exactly zero: a zero total has no =")
        << QStringList{"100", "-100", ""}
        << drawnFirst("  1'- 0") + QStringList{drawn("- 1'- 0", "\"")} + drawnGrand("\"")
        << reportFirst("  1'- 0") + QStringList{tape("- 1'- 0", "\"")} + reportGrand("\"") << "\"";
    QTest::newRow("inches and sixteenths under a foot carry into the total")
        << QStringList{"10.12", "1.04", "0.05"}
        << drawnFirst("  10 3/4\"") + QStringList{drawn("+ 1 1/4\"", "= 1'- 0"), drawn("+ 5/16\"", "= 1'- 0 5/16")}
        << reportFirst("  10 3/4\"") + QStringList{tape("+ 1 1/4\"", "= 1'- 0"), tape("+ 5/16\"", "= 1'- 0 5/16")}
        << "= 1'- 0 5/16";
    QTest::newRow("a third decimal rounds into the sixteenths")
        << QStringList{"12.125", "0.375"} << drawnFirst("  1'- 0 3/4") + QStringList{drawn("+ 2 3/8\"", "= 1'- 3 1/8")}
        << reportFirst("  1'- 0 3/4") + QStringList{tape("+ 2 3/8\"", "= 1'- 3 1/8")} << "= 1'- 3 1/8";
    QTest::newRow("letters ask for the grand total")
        << QStringList{"100", "abc"} << drawnFirst("  1'- 0") + drawnGrand("= 1'- 0")
        << reportFirst("  1'- 0") + reportGrand("= 1'- 0") << "= 1'- 0";
    QTest::newRow("an entry too small for a sixteenth is an entry of zero")
        << QStringList{"100", "-0.001"}
        << drawnFirst("  1'- 0") + QStringList{drawn("\"", "= 1'- 0")} + drawnGrand("= 1'- 0")
        << reportFirst("  1'- 0") + QStringList{tape("\"", "= 1'- 0")} + reportGrand("= 1'- 0") << "= 1'- 0";
    QTest::newRow("the largest entries: a total past what one entry holds")
        << QStringList{"-3276711", "-3276711"}
        << drawnFirst(" - 32767'- 11") + QStringList{drawn("- 32767'- 11", "- 65535'- 10")}
        << reportFirst(" - 32767'- 11") + QStringList{tape("- 32767'- 11", "- 65535'- 10")} << "- 65535'- 10";
}

void TestAddMath::sequences()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, drawnLines);
    QFETCH(QStringList, report);
    QFETCH(QString, totalText);

    Module1 m;
    AddingTape t;
    QStringList drawnSoFar;
    for (const QString &entry : entries)
        for (const TapeLine &line : execute(t, m, entry.toStdString()).lines) drawnSoFar << textOf(line);
    QCOMPARE(drawnSoFar, drawnLines);
    QCOMPARE(reportOf(m), report);
    QCOMPARE(QString::fromStdString(t.TotalText), totalText);
    QCOMPARE(m.NoReportLine, std::int16_t(0));
}

void TestAddMath::enteredOnlyForUsableNumbers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<float>("runningTotal");
    QTest::newRow("dimension") << "807.05" << true << 8.609375f;
    QTest::newRow("blanks around it") << " 807.05 " << true << 8.609375f;
    QTest::newRow("zero is an entry") << "0" << true << 0.0f;
    QTest::newRow("empty") << "" << false << 0.0f;
    QTest::newRow("letters") << "8 ft" << false << 0.0f;
}

void TestAddMath::enteredOnlyForUsableNumbers()
{
    QFETCH(QString, box);
    QFETCH(bool, entered);
    QFETCH(float, runningTotal);
    Module1 m;
    AddingTape t;
    QCOMPARE(execute(t, m, box.toStdString()).entered, entered);
    QCOMPARE(t.RunningTotal, runningTotal);
}

void TestAddMath::clearStartsANewTape()
{
    Module1 m;
    AddingTape t;
    for (const char *entry : {"1000", "507.08", ""}) execute(t, m, entry);
    t.Clear(m);
    QCOMPARE(t.RunningTotal, 0.0f);
    QCOMPARE(t.TotalText, std::string());
    QCOMPARE(m.ReportLineCount, std::int16_t(0));
    // The old lines stay behind the count; the new tape overwrites them from line 0.
    QCOMPARE(m.ReportLines[3], std::string(24, ' ') + std::string(15, '='));

    execute(t, m, "100");
    execute(t, m, "");
    QCOMPARE(reportOf(m), reportFirst("  1'- 0") + reportGrand("= 1'- 0"));
}

// No application object is created, since the tests use neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestAddMath)
#include "tst_add_math.moc"
