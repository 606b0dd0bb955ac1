// Start-up and the main menu: the splash's two ways out, the menu's design state, its choices
// and its commands.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "shell/calculator_window.h"
#include "shell/frmMenu.h"
#include "shell/frmSplash.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"
#include "tests/support/test_shell.h"

namespace {

// A calculator that notes what its load saw.
class frmProbe : public CalculatorWindow {
    Q_OBJECT
public:
    // The base class gets the context and the finished design first, so the body can already use
    // m() and add controls.
    explicit frmProbe(AppContext &context) : CalculatorWindow(context, probeDesign())
    {
        // The count is copied while the window is being built, so a later change to SpaceCount
        // does not show here. That lets a test tell whether an option's hook ran before or after
        // the window was made.
        spaceCountAtLoad = m().SpaceCount;
        setDefaultButton(makeMenuButton());
    }
    // No row expects -1 (they expect 0 or 3), so a load that failed to record its count would fail
    // the comparison.
    int spaceCountAtLoad = -1;

    // Static because it is called in the constructor's initializer list, before the base class
    // exists. The windowName set here is the same string addOptions registers the window under.
    static WindowDesign probeDesign()
    {
        WindowDesign windowDesign;
        windowDesign.windowName = QStringLiteral("frmProbe");
        windowDesign.caption = QStringLiteral("   PROBE");
        return windowDesign;
    }
};

// Answers the splash while Main waits on it: the splash is a modal window, not a message box.
void answerSplash(bool viaEnter, const QString &buttonName)
{
    // The zero timer is queued before Main is called and fires once an event loop runs, which is
    // the splash's own modal loop. Pressing at once would find no splash. By then answerSplash has
    // returned, so the lambda holds its arguments by value; a captured reference to buttonName
    // could dangle.
    QTimer::singleShot(0, [viaEnter, buttonName] {
        auto *splash = qobject_cast<frmSplash *>(QApplication::activeModalWidget());
        if (!splash) {
            qWarning("no splash showing");
            return;
        }
        // The key goes to the splash itself rather than to a button, so this path also tests which
        // button Enter reaches. buttonName plays no part in it.
        if (viaEnter)
            QTest::keyClick(splash, Qt::Key_Return);
        else
            splash->findChild<QPushButton *>(buttonName)->click();
    });
}

bool splashStillAround()
{
    // An object released with deleteLater lives on until its DeferredDelete event is handled, and
    // a test body runs no event loop of its own. A null receiver delivers these events for all
    // objects, so a splash that is only waiting to be deleted is not counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The list includes hidden windows, so a splash that was hidden but not destroyed still counts
    // as around.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmSplash *>(w)) return true;
    return false;
}

// A menu of `count` options, "OPTION 0" and on; only the one at `probeAt` has a window built into
// this program, frmProbe. Every option runs `beforeShowing` when it has one.
void addOptions(TestShell &shell, int count, int probeAt = -1,
                const std::function<void(AppContext &)> &beforeShowing = {})
{
    // Registered whatever probeAt is; frmNotBuilt is not registered here, which is what makes the
    // other options unavailable. With the default of -1 no index matches, so every option names
    // frmNotBuilt.
    shell.windows().registerWindow(QStringLiteral("frmProbe"), [](AppContext &c) { return new frmProbe(c); });
    for (int i = 0; i < count; ++i)
        shell.windows().addMenuOption({QStringLiteral("OPTION %1").arg(i),
                                       i == probeAt ? QStringLiteral("frmProbe") : QStringLiteral("frmNotBuilt"),
                                       beforeShowing});
}

}   // namespace

// Each test builds its own TestShell, so menu options, open windows and recorded messages do not
// carry over from one test or data row to the next. A slot ending in _data supplies the rows for
// the slot of the same name.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void cancelEndsWithoutMenu()
    {
        TestShell shell;
        // The answer has to be queued before Main, because Main does not return until the splash
        // has been answered.
        answerSplash(false, QStringLiteral("cmdCancel"));
        QVERIFY(!Main(shell.context));
        QVERIFY(!shell.windows().find(QStringLiteral("frmMenu")));
        QVERIFY(shell.windows().openWindows().isEmpty());
        QVERIFY(!splashStillAround());
    }

    void okShowsMaximisedMenu_data()
    {
        QTest::addColumn<bool>("viaEnter");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Enter pressed") << true;
    }
    void okShowsMaximisedMenu()
    {
        QFETCH(bool, viaEnter);
        TestShell shell;
        answerSplash(viaEnter, QStringLiteral("cmdOK"));
        QVERIFY(Main(shell.context));
        QWidget *menu = shell.windows().find(QStringLiteral("frmMenu"));
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QVERIFY(menu->isMaximized());
        QVERIFY(!splashStillAround());
    }

    void splashDesign()
    {
        TestShell shell;
        // Built directly and not through Main, so no modal loop starts and no queued answer is
        // needed.
        frmSplash splash(shell.context);
        QCOMPARE(splash.windowTitle(), QStringLiteral("   KESTRUND"));
        QCOMPARE(splash.size(), QSize(531, 398));
        QVERIFY(!(splash.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!splash.OK);
        QVERIFY(splash.cmdOK->isDefault());
        // The ampersand marks the shortcut letter and is part of text(), so it belongs in the
        // expected string.
        QCOMPARE(splash.cmdOK->text(), QStringLiteral("&OK"));
        QCOMPARE(splash.cmdOK->geometry(), QRect(368, 360, 68, 27));
        QCOMPARE(splash.cmdCancel->text(), QStringLiteral("&CANCEL"));
        QCOMPARE(splash.cmdCancel->geometry(), QRect(448, 360, 76, 27));
        auto *never = splash.findChild<QLabel *>(QStringLiteral("lblNever"));
        QVERIFY(never);
        QCOMPARE(never->text(),
                 QStringLiteral(
                     "Old Morvane Detailers never die;-----------    they just lose the lead in their pencils !"));
        QCOMPARE(never->pos(), QPoint(224, 200));
        // heightForWidth gives the height the wrapped text needs at a width of 289 in the font in
        // use, so the check follows the font's line height instead of a fixed number.
        QVERIFY(never->height() >= never->heightForWidth(289));   // the saying is never cut off
        QCOMPARE(splash.findChild<QWidget *>(QStringLiteral("Image1"))->geometry(), QRect(64, 8, 400, 55));
        QCOMPARE(splash.findChild<QWidget *>(QStringLiteral("Picture1"))->geometry(), QRect(24, 120, 178, 195));
        // QFontInfo reports the font actually matched, while QFont::family() would only repeat the
        // one asked for. The check therefore fails on a machine that substitutes another font.
        QCOMPARE(QFontInfo(splash.font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(splash.font().bold());
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    void menuDesign()
    {
        TestShell shell;
        addOptions(shell, 13, 4);
        auto *menu = shell.openAs<frmMenu>(QStringLiteral("frmMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->windowTitle(), QStringLiteral("  MAIN MENU"));
        QCOMPARE(paintedBackground(menu->centralWidget()), QColor(192, 255, 255));

        QCOMPARE(menu->optMenu.size(), 13);
        for (int i = 0; i < 13; ++i) {
            auto *option = menu->findChild<QRadioButton *>(QStringLiteral("optMenu_%1").arg(i));
            QVERIFY(option);
            // The list position and the number in the object name must agree, since tests reach
            // options both ways.
            QCOMPARE(menu->optMenu.at(i), option);
            QCOMPARE(option->text(), QStringLiteral("OPTION %1").arg(i));
            // A missing property would read as 0, so it is the options from 1 up that prove the
            // index is set.
            QCOMPARE(option->property("index").toInt(), i);
            QCOMPARE(option->height(), 25);
            QVERIFY(option->font().underline());
            QVERIFY(!option->isChecked());
            // Only an option whose window is built into the program can be chosen.
            QCOMPARE(option->isEnabled(), i == 4);
        }
        QCOMPARE(menu->cmdExit->text(), QStringLiteral("E&XIT"));
        auto *title = menu->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(title->text(), QStringLiteral("MAIN MENU"));
        QCOMPARE(title->geometry(), QRect(312, 72, 161, 33));
        // pointSizeF keeps the quarter point, which the integer pointSize would lose.
        QCOMPARE(title->font().pointSizeF(), 20.25);
        QVERIFY(title->font().underline() && title->font().bold());
        QCOMPARE(menu->findChild<QWidget *>(QStringLiteral("Image1"))->geometry(), QRect(192, 8, 400, 55));

        QCOMPARE(menuItems(menu, QStringLiteral("mnuFile")),
                 QStringList({"mnuFilePrint=&PRINT SCREEN", "-", "mnuFileExit=E&XIT"}));
        QCOMPARE(
            menuItems(menu, QStringLiteral("mnuHelp")),
            QStringList({"mnuHelpDataEntry=&DATA ENTRY", "-", "mnuHelpHistory=&HISTORY", "-", "mnuHelpAbout=&ABOUT"}));
        // menuItems gives a separator only as "-", so their object names are checked here.
        for (const char *separator : {"mnuBar", "mnuHelpBar1", "mnuHelpBar2"}) {
            auto *bar = menu->findChild<QAction *>(QLatin1String(separator));
            QVERIFY2(bar && bar->isSeparator(), separator);
        }
        QCOMPARE(menu->findChild<QMenu *>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&FILE"));
        QCOMPARE(menu->findChild<QMenu *>(QStringLiteral("mnuHelp"))->title(), QStringLiteral("&HELP"));
    }

    // Two columns, the left one filled first, E&XIT in the last row of the right one; the frame
    // grows with the rows.
    void menuLaysOutAsManyOptionsAsItHas_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QPoint>>("places");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("exit");
        // Rows are 32 apart from y = 16. Thirteen options and E&XIT make 14 places, so 7 rows:
        // E&XIT lands at 16 + 6 * 32 = 208 and the frame is 7 * 32 + 25 = 249 high.
        QTest::newRow("thirteen, as in the program")
            << 13 << QList<QPoint>{{16, 16},  {16, 48},  {16, 80},  {16, 112},  {16, 144},  {16, 176}, {16, 208},
                                   {272, 16}, {272, 48}, {272, 80}, {272, 112}, {272, 144}, {272, 176}}
            << QRect(80, 128, 609, 249) << QRect(536, 208, 65, 33);
        // Five places need 3 rows, so the frame is 3 * 32 + 25 = 121 high. The right column holds
        // one option and E&XIT at y = 80, with its middle row left empty.
        QTest::newRow("four: E&XIT beside the third") << 4 << QList<QPoint>{{16, 16}, {16, 48}, {16, 80}, {272, 16}}
                                                      << QRect(80, 128, 609, 121) << QRect(536, 80, 65, 33);
        QTest::newRow("three: E&XIT fills the right column")
            << 3 << QList<QPoint>{{16, 16}, {16, 48}, {272, 16}} << QRect(80, 128, 609, 89) << QRect(536, 48, 65, 33);
    }
    void menuLaysOutAsManyOptionsAsItHas()
    {
        QFETCH(int, count);
        QFETCH(QList<QPoint>, places);
        QFETCH(QRect, frame);
        QFETCH(QRect, exit);
        TestShell shell;
        addOptions(shell, count);
        auto *menu = shell.openAs<frmMenu>(QStringLiteral("frmMenu"));
        QList<QPoint> shown;
        for (QRadioButton *option : menu->optMenu) shown << option->pos();
        QCOMPARE(shown, places);
        // A left option ends at 16 + 249 = 265, short of the right column's 272; a right one ends
        // at 272 + 329 = 601, level with E&XIT at 536 + 65.
        for (QRadioButton *option : menu->optMenu) QCOMPARE(option->width(), option->x() == 16 ? 249 : 329);
        QCOMPARE(menu->findChild<QFrame *>(QStringLiteral("fraMenu"))->geometry(), frame);
        QCOMPARE(menu->cmdExit->geometry(), exit);
    }

    void choiceOpensCalculatorAndClosesMenu_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("spaceCount");
        QTest::newRow("an option that opens its window alone") << 0 << 0;
        QTest::newRow("an option that sets what the load reads") << 12 << 3;
    }
    void choiceOpensCalculatorAndClosesMenu()
    {
        QFETCH(int, index);
        QFETCH(int, spaceCount);
        TestShell shell;
        std::function<void(AppContext &)> beforeShowing;
        // For a count of 0 the function stays empty, so that row also covers an option without a
        // hook.
        if (spaceCount)
            beforeShowing = [spaceCount](AppContext &c) { c.m.SpaceCount = static_cast<std::int16_t>(spaceCount); };
        addOptions(shell, 13, index, beforeShowing);
        QWidget *menu = shell.open(QStringLiteral("frmMenu"));
        QVERIFY(chooseMenuOption(menu, index));

        auto *probe = shell.windows().findAs<frmProbe>(QStringLiteral("frmProbe"));
        QVERIFY(probe);
        QVERIFY(probe->isVisible());
        QVERIFY(probe->isMaximized());
        QCOMPARE(probe->spaceCountAtLoad, spaceCount);   // set before the window's load ran
        QVERIFY(!shell.windows().find(QStringLiteral("frmMenu")));
        QCOMPARE(shell.programEnd.ended, 0);

        // MAIN MENU: a fresh menu in its design state, and the calculator gone.
        QPointer<QWidget> oldMenu = menu;
        // The closed menu has already left the shell's list, but its object may still await
        // deletion. Running the pending events destroys it, and the QPointer then turns null.
        QTest::qWait(0);
        QVERIFY(!oldMenu);
        click(probe, QStringLiteral("cmdMenu"));
        auto *again = shell.windows().findAs<frmMenu>(QStringLiteral("frmMenu"));
        QVERIFY(again);
        QVERIFY(again->isVisible());
        QVERIFY(again->isMaximized());
        for (QRadioButton *option : again->optMenu) QVERIFY(!option->isChecked());
        QVERIFY(!shell.windows().find(QStringLiteral("frmProbe")));
        // Passing from one window to the other must not count as the end of the program, even
        // though each closes as the next opens.
        QCOMPARE(shell.programEnd.ended, 0);
    }

    void choiceOfMissingOrOutOfRangeDoesNothing()
    {
        TestShell shell;
        // The hook is a tripwire: if a refused choice ran it, SpaceCount would end as 2 instead of
        // 0.
        addOptions(shell, 13, 4, [](AppContext &c) { c.m.SpaceCount = 2; });
        auto *menu = shell.openAs<frmMenu>(QStringLiteral("frmMenu"));
        menu->choose(3);   // a window not built into this program
        // Valid indexes are 0 to 12, so 13 is one past the end and -1 one before the start.
        menu->choose(13);
        menu->choose(-1);
        QCOMPARE(shell.windows().find(QStringLiteral("frmMenu")), menu);
        QCOMPARE(shell.windows().openWindows().size(), 1);
        QCOMPARE(shell.m.SpaceCount, 0);
    }

    void exitEndsProgram_data()
    {
        QTest::addColumn<QString>("how");
        // The first two strings double as object names, used to find the control to click or
        // trigger.
        QTest::newRow("E&XIT button") << "cmdExit";
        QTest::newRow("FILE E&XIT") << "mnuFileExit";
        QTest::newRow("title-bar close") << "close";
        QTest::newRow("Enter on the focused E&XIT button") << "enter";
    }
    void exitEndsProgram()
    {
        QFETCH(QString, how);
        TestShell shell;
        addOptions(shell, 13, 9);
        auto *menu = shell.openAs<frmMenu>(QStringLiteral("frmMenu"));
        if (how == "cmdExit")
            click(menu, how);
        else if (how == "mnuFileExit")
            menu->findChild<QAction *>(how)->trigger();
        else if (how == "enter") {
            // Option 9 is the one with a window, hence enabled; a disabled option could not take
            // the focus or the key.
            menu->optMenu[9]->setFocus();
            QTest::keyClick(menu->optMenu[9], Qt::Key_Return);   // nothing: the menu has no default button
            QCOMPARE(shell.programEnd.ended, 0);
            menu->cmdExit->setFocus();
            QTest::keyClick(menu->cmdExit, Qt::Key_Return);
        } else
            menu->close();
        // Exactly 1: an exit that also closes the menu must not report the end twice.
        QCOMPARE(shell.programEnd.ended, 1);
        QCOMPARE(shell.messages.shown.size(), 0);
    }

    void helpItemsOpenTheirWindows()
    {
        TestShell shell;
        QWidget *menu = shell.open(QStringLiteral("frmMenu"));
        // The menu stays open behind the windows it opens here, so the same pointer serves all
        // three commands.
        menu->findChild<QAction *>(QStringLiteral("mnuHelpAbout"))->trigger();
        QVERIFY(shell.windows().find(QStringLiteral("frmAbout")));
        menu->findChild<QAction *>(QStringLiteral("mnuHelpHistory"))->trigger();
        QWidget *help = shell.windows().find(QStringLiteral("frmHelp"));
        QVERIFY(help && help->isVisible());
        QVERIFY(!help->isMaximized());
        menu->findChild<QAction *>(QStringLiteral("mnuFilePrint"))->trigger();
        // QCOMPARE wants both sides of one type, hence the size_t.
        QCOMPARE(shell.printer.images.size(), size_t(1));
        // The printed picture covers the central widget only, without the menu bar.
        QCOMPARE(shell.printer.images[0].image.size(), qobject_cast<QMainWindow *>(menu)->centralWidget()->size());
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT classes are declared in this .cpp and not in a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
