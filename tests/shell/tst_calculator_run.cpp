// The calculator-window base on its own: the box readers, the held run and its scope, a value
// kept only with its run and the picked case.
#include <QGridLayout>
#include <QListWidget>
#include <QTest>

#include "core/faults.h"
#include "shell/calculator_window.h"
#include "shell/look.h"
#include "tests/support/test_shell.h"

namespace {

// The caption and name given here reach the base through frmProbe's initializer list, before any
// member of frmProbe exists, which a free function can serve. The name is the same one init()
// registers and opens the window under.
WindowDesign probeDesign()
{
    WindowDesign windowDesign;
    windowDesign.windowName = QStringLiteral("frmProbe");
    windowDesign.caption = QStringLiteral("   PROBE");
    return windowDesign;
}

// Two boxes and a case list, with the base's protected members opened up so that each test
// drives one of them inside a guarded run of its own.
class frmProbe : public CalculatorWindow {
    Q_OBJECT
public:
    // The base is built first, then the body is filled: two labelled boxes, the case list below
    // them, all inside one frame. The tests reach the boxes both by name, through type(), and by
    // the pointers stored here, so the two must stay paired.
    explicit frmProbe(AppContext &context) : CalculatorWindow(context, probeDesign())
    {
        QFrame *frame = makeFrame(QStringLiteral("Frame1"));
        auto *grid = new QGridLayout(frame);
        const QVector<Row> rows = addRows(grid, {{"lblLength", "LENGTH =", "txtLength", Look::courierBold(14.25)},
                                                 {"lblAngle", "ANGLE =", "txtAngle", Look::courierBold(14.25)}});
        // Rows come back in the order they were listed above, so index 0 is the length box and
        // index 1 the angle box. Reordering the list without these indexes would swap the boxes.
        txtLength = rows[0].box;
        txtAngle = rows[1].box;
        List1 = makeCaseList(4, Look::courierBold(14.25), frame);
        grid->addWidget(List1, 2, 0);
        auto *layout = new QVBoxLayout(body());
        layout->addWidget(frame);
    }

    // One guarded run; a refusal is told, and `refused` sees the fault.
    void run(const std::function<void()> &command)
    {
        // The handler only runs on a refusal, and nothing here empties refusedPrompt beforehand.
        // After a run that succeeds it still holds the prompt of an earlier refusal, if there was
        // one.
        runGuarded(command, RefusedRun{[this](const CalcFault &fault) { refusedPrompt = fault.prompt(); }});
    }

    using CalculatorWindow::boxText;
    using CalculatorWindow::commitRun;
    using CalculatorWindow::commitRunKeeping;
    using CalculatorWindow::HeldRun;
    using CalculatorWindow::m;
    using CalculatorWindow::readAngleBox;
    using CalculatorWindow::readDimensionBox;
    using CalculatorWindow::readDimensionBoxQuietly;
    using CalculatorWindow::readRequiredDimension;
    using CalculatorWindow::readTypedAngleBox;
    using CalculatorWindow::readUsableDimensionBoxQuietly;
    using CalculatorWindow::requireNumber;
    using CalculatorWindow::setBox;
    using CalculatorWindow::showLength;
    using CalculatorWindow::takePickedCase;

    // These pointers are not deleted by this class: the widgets belong to the window's widget tree
    // and go when cleanup() deletes the window.
    QLineEdit *txtLength = nullptr;
    QLineEdit *txtAngle = nullptr;
    QListWidget *List1 = nullptr;
    std::string refusedPrompt;
};

void fillReport(Module1 &m, int count)
{
    m.ResetReport();
    for (int i = 0; i < count; ++i) m.AppendReportLine("LINE " + std::to_string(i));
}

}   // namespace

// The shell, with its report and messages, is shared by all tests, while the window is made anew
// for each one. A test that depends on other shared state, such as CaseNumber, has to set it
// itself.
class TestCalculatorRun : public QObject {
    Q_OBJECT

    TestShell shell;
    frmProbe *w = nullptr;

private slots:
    // Qt Test calls this before each test and before each data row. The report and messages are
    // cleared after the window is opened, so whatever opening it may have left there is not
    // counted by the test. If the window does not open, the check fails and the test body is not
    // run.
    void init()
    {
        shell.windows().registerWindow(QStringLiteral("frmProbe"), [](AppContext &c) { return new frmProbe(c); });
        w = shell.openAs<frmProbe>(QStringLiteral("frmProbe"));
        QVERIFY(w);
        shell.m.ResetReport();
        shell.messages.shown.clear();
    }
    void cleanup()
    {
        // Deleting a null pointer does nothing, so this also holds where init() got no window.
        delete w;
        w = nullptr;
    }

    void aDimensionBoxIsReadReportedAndShownAsFeetInches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("feet");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");
        // The digits before the point are feet and two places of inches, those after it
        // sixteenths: 807.05 is 8 feet, 7 inches and 5/16, so 8 + 7.3125 / 12 = 8.609375. In the
        // report the shown text is padded to 19 characters, here 11 + 8, before the decimal value.
        QTest::newRow("807.05 is 8'-7 5/16") << "807.05" << 8.609375f << " 8'- 7 5/16"
                                             << "LENGTH = 8'- 7 5/16" + QString(8, ' ') + " 8.609375";
        // 11 inches and 16 sixteenths make 12 inches, which must show as one whole foot and not as
        // 11 16/16. The text has 6 characters, so 13 blanks fill the 19.
        QTest::newRow("sixteenths carry into inches") << "11.16" << 1.0f << " 1'- 0"
                                                      << "LENGTH = 1'- 0" + QString(13, ' ') + " 1";
        // The minus sign takes the place of the leading blank, so it follows the equals sign
        // directly. With no feet the inches get their own mark, and the decimal value is written
        // without a zero before its point.
        QTest::newRow("negative") << "-6" << -0.5f << "- 6\""
                                  << "LENGTH =- 6\"" + QString(15, ' ') + "-.5";
    }
    void aDimensionBoxIsReadReportedAndShownAsFeetInches()
    {
        QFETCH(QString, typed);
        QFETCH(float, feet);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        type(w, QStringLiteral("txtLength"), typed);
        // Starts empty, so a run refused before the assignment fails at the check below instead of
        // comparing a leftover value.
        std::optional<float> read;
        w->run([&] { read = w->readDimensionBox(w->txtLength, "LENGTH"); });
        QVERIFY(read);
        QCOMPARE(*read, feet);
        // Reading rewrites the box in place, so the typed text is gone after one read.
        QCOMPARE(w->txtLength->text(), shown);
        QCOMPARE(shell.report(), QStringList{line});
    }

    void anEmptyOrWordyBoxIsNoDimension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("a word") << "ten";
    }
    void anEmptyOrWordyBoxIsNoDimension()
    {
        QFETCH(QString, typed);
        type(w, QStringLiteral("txtLength"), typed);
        // Both start with a value, so finding them empty afterwards proves that the readers
        // returned nothing and that the run got as far as the second one.
        std::optional<float> loud = 1, quiet = 1;
        w->run([&] {
            loud = w->readDimensionBox(w->txtLength, "LENGTH");
            quiet = w->readDimensionBoxQuietly(w->txtLength);
        });
        QVERIFY(!loud);
        QVERIFY(!quiet);
        QCOMPARE(w->txtLength->text(), typed);   // nothing read, nothing written back
        QVERIFY(shell.report().isEmpty());
        QVERIFY(shell.messages.shown.isEmpty());

        // Where the box is required, the run is refused with the box named, and the box is known.
        QLineEdit *named = nullptr;
        // The fault is caught only to note which box it carries. The bare throw passes the same
        // fault on to the guarded run, which needs it to show the message and to call the refusal
        // handler.
        w->run([&] {
            try {
                w->readRequiredDimension(w->txtLength, "LENGTH", "LENGTH");
            } catch (const InvalidBoxInput &fault) {
                named = fault.box;
                throw;
            }
        });
        QCOMPARE(named, w->txtLength);
        QCOMPARE(w->refusedPrompt, std::string("Invalid Input for LENGTH !"));
        // The one message comes from the required read; the two optional reads before it showed
        // none.
        QCOMPARE(shell.messages.shown.size(), 1);
        QCOMPARE(shell.messages.shown[0].title, QStringLiteral(" INVALID INPUT FOR LENGTH"));
        QCOMPARE(shell.messages.shown[0].icon, MessageIcon::Critical);
    }

    void aQuietReadWritesNoReportLine()
    {
        type(w, QStringLiteral("txtLength"), QStringLiteral("1000"));
        std::optional<float> read;
        w->run([&] { read = w->readDimensionBoxQuietly(w->txtLength); });
        // 1000 splits into 10 feet and 00 inches.
        QCOMPARE(read, std::optional<float>(10.0f));
        QCOMPARE(w->txtLength->text(), QStringLiteral(" 10'- 0"));
        QVERIFY(shell.report().isEmpty());
        // The next dimension is reported again.
        type(w, QStringLiteral("txtLength"), QStringLiteral("1000"));
        w->run([&] { w->readDimensionBox(w->txtLength, "LENGTH"); });
        QCOMPARE(shell.report().size(), 1);
    }

    // Where more feet than an entry holds is as unusable as a word, the box keeps what was typed.
    void anEntryPastItsLimitIsNoUsableDimension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("shown");
        // The last two digits are inches, so 3276711 is 32767 feet 11 inches, the largest
        // whole-inch entry that is still accepted.
        QTest::newRow("32767 feet 11 inches") << "3276711" << true << " 32767'- 11";
        QTest::newRow("32768 feet") << "3276800" << false << "3276800";
        // Here the typed feet are within the limit, but 12 inches make another foot and give
        // 32768. The limit therefore applies after the carry, not to the digits as typed.
        QTest::newRow("32767 feet and 12 inches carry past it") << "3276712" << false << "3276712";
        // The largest single-precision value is about 3.4e38, so 1e39 cannot be held as a float at
        // all.
        QTest::newRow("beyond single precision") << "1e39" << false << "1e39";
    }
    void anEntryPastItsLimitIsNoUsableDimension()
    {
        QFETCH(QString, typed);
        QFETCH(bool, usable);
        QFETCH(QString, shown);
        type(w, QStringLiteral("txtLength"), typed);
        std::optional<float> read;
        w->run([&] { read = w->readUsableDimensionBoxQuietly(w->txtLength); });
        QCOMPARE(read.has_value(), usable);
        QCOMPARE(w->txtLength->text(), shown);
        QVERIFY(shell.report().isEmpty());
        QVERIFY(shell.messages.shown.isEmpty());
    }

    void anAngleIsReadOnceWithTheDegreesTyped()
    {
        type(w, QStringLiteral("txtAngle"), QStringLiteral("30"));
        std::optional<TypedAngle> read;
        w->run([&] { read = w->readTypedAngleBox(w->txtAngle, "ANGLE", AngleReading::Degrees); });
        QVERIFY(read);
        QCOMPARE(read->degrees, 30.0f);
        // 30 degrees is pi / 6, about 0.5235988; the tolerance allows for single-precision
        // rounding.
        QVERIFY(qAbs(read->radians - 0.5235988f) < 1e-6f);
        QCOMPARE(w->txtAngle->text(), QStringLiteral(" 30"));
        QCOMPARE(shell.report(), QStringList{"ANGLE = 30"});

        type(w, QStringLiteral("txtAngle"), QString());
        // The variable still holds the 30 degrees of the first read, so the check below passes
        // only if the run assigned an empty result over it.
        w->run([&] { read = w->readTypedAngleBox(w->txtAngle, "ANGLE", AngleReading::Degrees); });
        QVERIFY(!read);
    }

    void aNumberIsRequiredWhereABoxMustHoldOne()
    {
        // Leading digits are not enough: 12a is refused as a whole, not read as 12.
        type(w, QStringLiteral("txtAngle"), QStringLiteral("12a"));
        w->run([&] { w->requireNumber(w->txtAngle, "ANGLE"); });
        QCOMPARE(w->refusedPrompt, std::string("Invalid Input for ANGLE !"));
        type(w, QStringLiteral("txtAngle"), QStringLiteral("12"));
        // run() leaves the earlier prompt standing, so without this the final check would see the
        // first refusal.
        w->refusedPrompt.clear();
        w->run([&] { w->requireNumber(w->txtAngle, "ANGLE"); });
        QVERIFY(w->refusedPrompt.empty());
    }

    void aLengthAndAnAngleAreShownAsTheBoxesShowThem()
    {
        type(w, QStringLiteral("txtAngle"), QStringLiteral("45"));
        std::optional<float> radians;
        // The length is shown before the angle is read, and the first report line checked below
        // relies on that order.
        w->run([&] {
            w->showLength(w->txtLength, 2.5f, "LENGTH");
            radians = w->readAngleBox(w->txtAngle, "ANGLE", AngleReading::DegreesAndBevelShown);
        });
        QCOMPARE(w->txtLength->text(), QStringLiteral(" 2'- 6"));
        QVERIFY(radians);
        QVERIFY(qAbs(*radians - 0.7853982f) < 1e-6f);
        // At 45 degrees rise and run are equal, hence 12 to 12. This text has 11 characters, so 8
        // blanks bring it to the same 19-character column as a length.
        QCOMPARE(w->txtAngle->text(), " 12\" to 12\"" + QString(8, ' ') + " 45");
        QCOMPARE(shell.report().size(), 2);
        QCOMPARE(shell.report()[0], "LENGTH = 2'- 6" + QString(13, ' ') + " 2.5");
    }

    // Boxes set inside a held run show only once it is committed, together with its lines.
    void aHeldRunShowsItsBoxesWhenItsScopeEnds()
    {
        QString seenInside;
        w->run([&] {
            // The scope must be a named local: an unnamed one would end with its own statement,
            // and the calls after it would not be held. It ends with the lambda, so the commit is
            // done before run() returns.
            const frmProbe::HeldRun held(*w);
            w->setBox(w->txtLength, QStringLiteral("HELD"));
            w->m().AppendReportLine("RESULT");
            seenInside = w->txtLength->text();
            QCOMPARE(w->boxText(w->txtLength), QStringLiteral("HELD"));   // read as it will show
        });
        QCOMPARE(seenInside, QString());
        QCOMPARE(w->txtLength->text(), QStringLiteral("HELD"));
        QCOMPARE(shell.report(), QStringList{"RESULT"});

        // A refusal commits what was held before it, and its message follows.
        w->run([&] {
            const frmProbe::HeldRun held(*w);
            w->setBox(w->txtAngle, QStringLiteral("BEFORE"));
            w->m().AppendReportLine("BEFORE");
            throw CalcFault("Refused !", " REFUSED");
        });
        QCOMPARE(w->txtAngle->text(), QStringLiteral("BEFORE"));
        // The first run's line is still there, since the refused run adds to the report and does
        // not replace it.
        QCOMPARE(shell.report(), (QStringList{"RESULT", "BEFORE"}));
        QCOMPARE(shell.messages.shown.size(), 1);
    }

    void aHeldRunThatDoesNotFitChangesNothing()
    {
        // One of the two held lines would still fit after 99. The count staying at 99 shows that
        // the lines are written together or not at all, and that the box goes with them.
        fillReport(shell.m, 99);
        type(w, QStringLiteral("txtLength"), QStringLiteral("TYPED"));
        w->run([&] {
            const frmProbe::HeldRun held(*w);
            w->setBox(w->txtLength, QStringLiteral("HELD"));
            w->m().AppendReportLine("ONE");
            w->m().AppendReportLine("TWO");
        });
        QCOMPARE(w->txtLength->text(), QStringLiteral("TYPED"));
        QCOMPARE(shell.m.ReportLineCount, 99);
        QCOMPARE(shell.messages.shown.size(), 1);
        QCOMPARE(shell.messages.shown[0].title, QStringLiteral(" REPORT FULL"));
    }

    // The run stops where its held lines find no room: what comes after the scope is not done.
    void aFullReportAtTheScopesEndStopsTheRun()
    {
        fillReport(shell.m, 99);
        type(w, QStringLiteral("txtLength"), QStringLiteral("TYPED"));
        // The inner braces end the hold while the lambda still has work to do. Control leaves the
        // lambda at the closing brace, so neither AFTER step is reached, though a single line
        // would still have fitted.
        w->run([&] {
            {
                const frmProbe::HeldRun held(*w);
                w->m().AppendReportLine("ONE");
                w->m().AppendReportLine("TWO");
            }
            w->setBox(w->txtLength, QStringLiteral("AFTER"));
            w->m().AppendReportLine("AFTER");
        });
        QCOMPARE(w->txtLength->text(), QStringLiteral("TYPED"));
        QCOMPARE(shell.m.ReportLineCount, 99);
        QCOMPARE(shell.messages.shown.size(), 1);
        QCOMPARE(shell.messages.shown[0].title, QStringLiteral(" REPORT FULL"));
    }

    // An inner hold belongs to the outer one: nothing shows before the outer scope ends.
    void aHoldInsideAnotherEndsWithTheOuter()
    {
        QString seenBetween;
        w->run([&] {
            const frmProbe::HeldRun outer(*w);
            {
                const frmProbe::HeldRun inner(*w);
                w->setBox(w->txtLength, QStringLiteral("INNER"));
            }
            // Taken after the inner scope has ended but before the outer one has, the only moment
            // that tells an inner commit from an outer one.
            seenBetween = w->txtLength->text();
        });
        QCOMPARE(seenBetween, QString());
        QCOMPARE(w->txtLength->text(), QStringLiteral("INNER"));
    }

    // A shared value worked by a run is kept only when the run's lines are written.
    void aValueIsKeptOnlyWithItsRun()
    {
        short kept = 3;
        w->run([&] {
            const frmProbe::HeldRun held(*w);
            // The old value must be taken before the change. The variable is altered directly, not
            // held like a box, so this copy is what it goes back to if the commit fails.
            const short before = kept;
            kept = 7;
            w->m().AppendReportLine("KEPT");
            w->commitRunKeeping(kept, before);
        });
        QCOMPARE(kept, short(7));

        // Refilling drops the KEPT line and leaves no room, so the second run's single line is
        // refused.
        fillReport(shell.m, 100);
        w->run([&] {
            const frmProbe::HeldRun held(*w);
            const short before = kept;
            kept = 9;
            w->m().AppendReportLine("NO ROOM");
            w->commitRunKeeping(kept, before);
        });
        // The second run set 9, and the failed commit put back the 7 kept by the first run, not
        // the 3 from the start.
        QCOMPARE(kept, short(7));
        QCOMPARE(shell.messages.shown.last().title, QStringLiteral(" REPORT FULL"));
    }

    void thePickedCaseIsReadFromTheEntry()
    {
        // init() does not reset the case number, so it is set here to a value that differs from
        // the expected 3.
        shell.m.CaseNumber = 0;
        // Items count from 0, so index 2 is the third entry, and its case number is 3.
        w->List1->item(2)->setSelected(true);
        w->run([&] { w->takePickedCase(w->List1); });
        QCOMPARE(shell.m.CaseNumber, 3);
        // With nothing picked the case held stays.
        w->List1->clearSelection();
        w->run([&] { w->takePickedCase(w->List1); });
        QCOMPARE(shell.m.CaseNumber, 3);
    }
};

// The generated file is included at the end because both classes with Q_OBJECT are defined in this
// source file, and the moc code needs their full definitions.
QTEST_MAIN(TestCalculatorRun)
#include "tst_calculator_run.moc"
