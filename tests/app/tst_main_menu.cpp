// The main menu of the whole program, built from the program's own list of windows: every option
// stands where the user looks for it and opens its own calculator, and MAIN MENU comes back.
#include <QFrame>
#include <QRadioButton>
#include <QTest>

#include "app/program_windows.h"
#include "shell/frmMenu.h"
#include "tests/support/test_shell.h"

// Builds the complete program in a test shell and checks its main menu from both ends. One test
// reads the menu as it stands, comparing captions, enabled state and layout. The other runs once
// per table row: it picks an option, inspects the window that results, then returns through that
// window's cmdMenu button. The two are tied by position, since a row's index counts options in the
// same order as the caption list.
class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void listsEveryCalculator()
    {
        TestShell shell;
        registerProgramWindows(shell.windows());
        auto *menu = shell.openAs<frmMenu>(QStringLiteral("frmMenu"));
        // QVERIFY leaves the test function on failure, so a null menu never reaches the loop
        // below.
        QVERIFY(menu);
        QStringList captions;
        for (QRadioButton *option : menu->optMenu) {
            captions << option->text();
            QVERIFY2(option->isEnabled(), qPrintable(option->text()));
        }
        // List equality covers order and length too, so passing here also proves that the indexes
        // 6, 7 and 12 used below exist.
        QCOMPARE(captions,
                 QStringList({"RIGHT TRIANGLE", "OBLIQUE TRIANGLE", "CIRCULAR SEGMENTS", "HIP AND VALLEY",
                              "STAIR STRINGERS", "TRUSS CAMBER", "DIAGONAL BRACING", "VERTICAL BRACING",
                              "SKEWED PLATE CONNECTION", "FRUSTRUM OF A CONE", "ADD, SUBTRACT FEET AND INCHES",
                              "NO. SPACES x FEET AND INCHES", "FEET AND INCHES / NO. SPACES"}));
        // Seven rows: the first seven options on the left, E&XIT under the last six on the right.
        QCOMPARE(menu->optMenu.at(6)->pos(), QPoint(16, 208));
        // The right column starts again at the top, and rows are 32 pixels apart: option 12 is the
        // sixth there, at 16 + 5 x 32 = 176, while option 6 and the exit button share the seventh
        // row at 16 + 6 x 32 = 208.
        QCOMPARE(menu->optMenu.at(7)->pos(), QPoint(272, 16));
        QCOMPARE(menu->optMenu.at(12)->pos(), QPoint(272, 176));
        QCOMPARE(menu->cmdExit->geometry(), QRect(536, 208, 65, 33));
        QCOMPARE(menu->findChild<QFrame *>(QStringLiteral("fraMenu"))->geometry(), QRect(80, 128, 609, 249));
    }

    // Qt Test pairs this table with the test of the same name less _data, and runs that test once
    // for each row.
    void everyOptionOpensItsOwnWindow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("spaceCount");
        QTest::newRow("RIGHT TRIANGLE") << 0 << "frmTriangle"
                                        << "   RIGHT TRIANGLE" << 0;
        QTest::newRow("OBLIQUE TRIANGLE") << 1 << "frmOblique"
                                          << "   OBLIQUE TRIANGLE" << 0;
        QTest::newRow("CIRCULAR SEGMENTS") << 2 << "frmCircular"
                                           << "   CIRCULAR SEGMENTS" << 0;
        QTest::newRow("HIP AND VALLEY") << 3 << "frmHip"
                                        << "  HIP AND VALLEY" << 0;
        QTest::newRow("STAIR STRINGERS") << 4 << "frmStairs"
                                         << "  STAIR STRINGERS" << 0;
        QTest::newRow("TRUSS CAMBER") << 5 << "frmTruss"
                                      << "TRUSS CAMBER" << 0;
        QTest::newRow("DIAGONAL BRACING") << 6 << "frmDiagonal"
                                          << " DIAGONAL BRACING" << 0;
        QTest::newRow("VERTICAL BRACING") << 7 << "frmVertical"
                                          << "  VERTICAL BRACING" << 0;
        QTest::newRow("SKEWED PLATE CONNECTION") << 8 << "frmSkew"
                                                 << " SKEWED PLATE CONNECTION" << 0;
        QTest::newRow("FRUSTRUM OF A CONE") << 9 << "frmFrustrum"
                                            << "  FRUSTRUM OF A CONE" << 0;
        QTest::newRow("ADD, SUBTRACT FEET AND INCHES") << 10 << "frmAdd"
                                                       << "  ADD or SUBTRACT FEET & INCHES" << 0;
        // This row and the next expect the same window class and title, so only the space count, 2
        // or 3, tells the two options apart.
        QTest::newRow("NO. SPACES x FEET AND INCHES") << 11 << "frmDivide"
                                                      << "  MULTIPLY, or DIVIDE FEET and INCHES." << 2;
        QTest::newRow("FEET AND INCHES / NO. SPACES") << 12 << "frmDivide"
                                                      << "  MULTIPLY, or DIVIDE FEET and INCHES." << 3;
    }
    void everyOptionOpensItsOwnWindow()
    {
        QFETCH(int, index);
        QFETCH(QString, windowClass);
        QFETCH(QString, title);
        QFETCH(int, spaceCount);
        // A new shell for each row keeps one row's open windows out of the next row's count.
        TestShell shell;
        registerProgramWindows(shell.windows());
        QWidget *menu = shell.open(QStringLiteral("frmMenu"));
        QVERIFY(chooseMenuOption(menu, index));

        // The calculator alone is open: the menu closed behind it.
        const QList<QWidget *> open = shell.windows().openWindows();
        // Must come before first(), which may not be called on an empty list.
        QCOMPARE(open.size(), 1);
        QWidget *window = open.first();
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), windowClass);
        QCOMPARE(window->objectName(), windowClass);
        // The match is exact, leading blanks included.
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(window->isVisible());
        QVERIFY(window->isMaximized());
        QCOMPARE(shell.m.SpaceCount, spaceCount);
        QCOMPARE(shell.messages.prompts(), QStringList());
        QCOMPARE(shell.programEnd.ended, 0);

        // From here windows are looked up by name, because the click is expected to close the one
        // that the pointer refers to.
        click(window, QStringLiteral("cmdMenu"));
        QVERIFY(shell.windows().find(QStringLiteral("frmMenu")));
        QVERIFY(!shell.windows().find(windowClass));
    }
};

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
