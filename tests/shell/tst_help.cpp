// The help window's two pages, the drawn-text surface they are drawn on, and the about window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/drawn_text.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/look.h"
#include "shell/shell_parts.h"
#include "shell/shell_windows.h"
#include "tests/support/test_shell.h"

namespace {

// Each test builds its own TestShell, so no window, printed image or program-end count carries
// over to the next. Windows are opened through the Show functions or the window manager's instance
// and then looked up again by name. Page content is checked as text lines and font pieces, which
// does not depend on how glyphs are rendered. Pixels are counted only where painting itself
// matters, as in printing and in grabbing the surface.
QStringList drawnLines(const DrawnText *page) { return page->lineTexts(); }

// Columns count from 1, so text in column 6 has five blanks before it.
QString col6(const QString &text) { return QString(5, QLatin1Char(' ')) + text; }

// How many pixels of the image are not the background.
int inkPixels(const QImage &image, QColor background)
{
    // The image is converted to RGB32 first, so every pixel reads back as opaque. The background
    // passed in must therefore be opaque too, or every pixel counts as ink.
    int ink = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) ink += rgb.pixelColor(x, y) != background ? 1 : 0;
    return ink;
}

}   // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void dataEntryPage()
    {
        TestShell shell;
        ShowDataEntryHelp(shell.context);
        auto *help = shell.windows().findAs<frmHelp>("frmHelp");
        QVERIFY(help && help->isVisible());
        // The whole page is compared, so the empty entries matter: a missing or extra blank line
        // fails the test just as a changed word does.
        const QStringList expected = {
            "",
            QString(19, ' ') + "BASIC INFORMATION AND DATA ENTRY.",
            "",
            col6("Turn \"Num-Lock\" ON to access Numeric Keypad."),
            col6("All Angles to be entered in Decimal Degrees."),
            col6("BEVEL = *7 1/2\" to 12\" (Asterisk) denotes Angle is greater than 45 Degrees."),
            col6("All Dimensions to be entered in Feet, Inches, and 16ths."),
            col6("Feet and Inches are left of the decimal point."),
            col6("16ths are right of the decimal point."),
            col6("Allow 2-places for Inches, and 2-places for 16ths."),
            col6("8'-7 5/16 to be entered as 807.05"),
            col6("47'-10 13/16 to be entered as 4710.13"),
            col6("10 3/4\" to be entered as 10.12"),
            col6("102'-9 to be entered as 10209   (No decimal point necessary !)"),
            col6("Inches may be entered up to 99, which is equal to 8'-3"),
            "",
            col6("Please don't be alarmed or frustrated, if at first, you get a"),
            col6("\"Message Box\" stating \"NO INPUT\" or \"INVALID ENTRY\""),
            col6("This Program contains many \"CHECKS\" for User Input."),
            col6("A \"Warning Message Box\" is no fun, but better than an Incorrect Answer."),
            "",
            col6("HAVE A GREAT DAY !"),
        };
        QCOMPARE(drawnLines(help->page()), expected);

        // The title in 18 point bold underlined, the body in 14 point bold without underline.
        const QVector<DrawnText::Piece> &pieces = help->page()->pieces();
        // Column 20 and the 19 blanks before the title in the expected lines are the same
        // position, once as stored and once as text.
        QCOMPARE(pieces.first().column, 20);
        // QFontInfo reports the face the system really picked, while the size and style checks
        // that follow read the font as requested. This line thus depends on the fonts installed.
        QCOMPARE(QFontInfo(pieces.first().font).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(pieces.first().font.pointSizeF(), 18.0);
        QVERIFY(pieces.first().font.bold() && pieces.first().font.underline());
        // Only the first and last pieces have their fonts checked; a wrong font in between would
        // pass.
        QCOMPARE(pieces.last().font.pointSizeF(), 14.0);
        QVERIFY(pieces.last().font.bold() && !pieces.last().font.underline());
    }

    void historyPage()
    {
        TestShell shell;
        ShowHistoryHelp(shell.context);
        auto *help = shell.windows().findAs<frmHelp>("frmHelp");
        const QStringList lines = drawnLines(help->page());
        // value() gives an empty string when the page has too few lines, so a page that was not
        // drawn fails the comparison instead of reading past the list.
        QCOMPARE(lines.value(1), QString(29, ' ') + "A LITTLE HISTORY");
        // 16 body lines in groups of 10, 3, 1, 1 and 1, an empty line between each two groups.
        QStringList groups;
        int size = 0;
        // Counting starts after the title and the line below it. An empty line closes the running
        // group: ten texts and then an empty line append "10" and reset the count. Two empty lines
        // together would append a "0" and fail the test.
        for (int i = 3; i < lines.size(); ++i) {
            if (lines[i].isEmpty()) {
                groups << QString::number(size);
                size = 0;
            } else {
                // Five blanks and then a non-blank means the text starts exactly in column 6,
                // neither earlier nor later.
                QVERIFY2(lines[i].startsWith(QString(5, ' ')) && lines[i][5] != ' ', qPrintable(lines[i]));
                ++size;
            }
        }
        // The last group has no empty line after it to close it, so it is added here. An empty
        // line at the end of the page would show up as an extra "0".
        groups << QString::number(size);
        QCOMPARE(groups.join(','), QStringLiteral("10,3,1,1,1"));
    }

    void pagesAreRedrawnFromTheTop()
    {
        TestShell shell;
        // instance() hands out the window without showing it, which the visibility check further
        // down relies on.
        auto *help = qobject_cast<frmHelp *>(shell.windows().instance("frmHelp"));
        help->Help();
        const QStringList dataEntry = drawnLines(help->page());
        // Drawing the same page twice must give the same lines; if the page were not cleared
        // first, the second call would add its lines to the first.
        help->Help();
        QCOMPARE(drawnLines(help->page()), dataEntry);
        help->History();
        const QStringList history = drawnLines(help->page());
        QVERIFY(history != dataEntry);
        help->History();
        QCOMPARE(drawnLines(help->page()), history);
        QVERIFY(!help->isVisible());   // drawing alone does not show the window

        // DATA ENTRY from another window while the history shows: the data entry page alone.
        ShowDataEntryHelp(shell.context);
        // The same window object must be reused, so the pointer taken at the start stays good for
        // the menu commands below.
        QCOMPARE(shell.windows().find("frmHelp"), help);
        QCOMPARE(drawnLines(help->page()), dataEntry);
        help->findChild<QAction *>("mnuHelpHistory")->trigger();
        QCOMPARE(drawnLines(help->page()), history);
        help->findChild<QAction *>("mnuDataEntry")->trigger();
        QCOMPARE(drawnLines(help->page()), dataEntry);
    }

    void contentsShowsABlankPage()
    {
        TestShell shell;
        ShowHelpContents(shell.context);
        auto *help = shell.windows().findAs<frmHelp>("frmHelp");
        QVERIFY(help && help->isVisible());
        // Opened through CONTENTS, the window has no lines at all, not even empty ones, until a
        // page is chosen from the menu.
        QCOMPARE(help->page()->lineCount(), 0);
        help->findChild<QAction *>("mnuDataEntry")->trigger();
        QVERIFY(help->page()->lineCount() > 0);
        // CONTENTS while open: to the front with the page it shows.
        ShowHelpContents(shell.context);
        QVERIFY(help->page()->lineCount() > 0);
        // &BACK, then CONTENTS: blank again.
        help->findChild<QAction *>("mnuFileBack")->trigger();
        // Going back must take the window out of the manager at once, because the next CONTENTS
        // looks it up by name. From here on the old pointer is not used; the new window is fetched
        // as "again".
        QVERIFY(!shell.windows().find("frmHelp"));
        ShowHelpContents(shell.context);
        auto *again = shell.windows().findAs<frmHelp>("frmHelp");
        QCOMPARE(again->page()->lineCount(), 0);
        // Leaving the help window must not end the program.
        QCOMPARE(shell.programEnd.ended, 0);
    }

    void helpWindowDesign()
    {
        TestShell shell;
        ShowHelpContents(shell.context);
        auto *help = shell.windows().findAs<frmHelp>("frmHelp");
        QCOMPARE(help->windowTitle(), QStringLiteral(" MAIN HELP"));
        QVERIFY(!help->isMaximized());
        // The size is that of the central widget, the area the page fills, not of the whole
        // window.
        QCOMPARE(help->centralWidget()->size(), QSize(792, 554));
        QCOMPARE(paintedBackground(help->centralWidget()), QColor(Qt::white));
        QStringList items;
        for (const char *name : {"mnuFilePrintscreen", "mnuFileBack", "mnuDataEntry", "mnuHelpHistory"})
            items << help->findChild<QAction *>(name)->text();
        QCOMPARE(items, QStringList({"PRINT SCREEN", "&BACK", "DATA ENTRY", "HISTORY"}));
    }

    void printScreenPrintsThePageShown()
    {
        TestShell shell;
        ShowHelpContents(shell.context);
        auto *help = shell.windows().findAs<frmHelp>("frmHelp");
        help->findChild<QAction *>("mnuFilePrintscreen")->trigger();
        help->Help();
        help->findChild<QAction *>("mnuFilePrintscreen")->trigger();
        // The recorder keeps images in printing order: index 0 was taken before Help() drew
        // anything, index 1 after. The size_t cast gives QCOMPARE two operands of the same type.
        QCOMPARE(shell.printer.images.size(), size_t(2));
        const QImage blank = shell.printer.images[0].image;
        const QImage page = shell.printer.images[1].image;
        QCOMPARE(page.size(), help->centralWidget()->size());
        QCOMPARE(inkPixels(blank, Qt::white), 0);
        // The limit is a loose floor, so small differences in glyph rendering do not matter, while
        // a page printed blank still fails.
        QVERIFY(inkPixels(page, Qt::white) > 1000);
    }

    void drawnTextKeepsItsLines()
    {
        DrawnText text;
        text.resize(400, 200);
        text.setDrawFont(Look::courierBold(12));
        text.printAt(8, "A =");
        text.printAt(20, "B");
        text.endLine();
        text.endLine();
        text.printLine(1, "C");
        QCOMPARE(text.lineCount(), 3);
        // "A =" fills columns 8 to 10 after seven blanks, and B stands in column 20, so nine
        // blanks fill columns 11 to 19.
        QCOMPARE(text.lineText(0), QStringLiteral("       A =         B"));
        QCOMPARE(text.lineText(1), QString());
        QCOMPARE(text.lineText(2), QStringLiteral("C"));
        // Drawn again the same whenever it is painted: covered and uncovered, or grabbed for print.
        const QImage first = text.grab().toImage();
        QCOMPARE(text.grab().toImage(), first);
        // Without this check, two equally empty images would pass the comparison above.
        QVERIFY(inkPixels(first, text.palette().color(QPalette::Window)) > 0);
        // Column 8 of a fixed-pitch font starts seven character widths in.
        const QFontMetricsF metrics(Look::courierBold(12), &text);
        QCOMPARE(text.pieces()[0].column, 8);
        // B in column 20 begins 19 character widths in, so the hint must be at least that wide or
        // B would be cut off. Any digit serves for the width, as the pitch is fixed.
        QVERIFY(text.sizeHint().width() >= qRound(19 * metrics.horizontalAdvance('0')));
        text.clear();
        QCOMPARE(text.lineCount(), 0);
        QVERIFY(text.pieces().isEmpty());
    }

    void faceNamesBecomeFamilyAndWeight()
    {
        // "Courier New Bold" as a family would be a proportional fallback face.
        const QFont f = Look::font(QStringLiteral("Courier New Bold"), 14, false);
        // The font asks for the plain family and carries the weight separately; QFontInfo below
        // then shows which installed face stands in for it.
        QCOMPARE(f.family(), QStringLiteral("Courier New"));
        QVERIFY(f.bold());
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("Liberation Mono"));
        QVERIFY(QFontInfo(f).fixedPitch());
    }

    void aboutWindow()
    {
        TestShell shell;
        ShowAbout(shell.context);
        auto *about = shell.windows().findAs<frmAbout>("frmAbout");
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("  ABOUT KESTRUND "));
        QCOMPARE(about->size(), QSize(396, 267));
        QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(paintedBackground(about), QColor(192, 192, 192));
        QCOMPARE(about->font().pointSizeF(), 9.75);
        struct Expect {
            const char *name;
            QRect place;
            const char *text;
        };
        const Expect labels[] = {
            {"lblTitle", QRect(128, 24, 251, 32), "\"KESTRUND\""},
            {"lblVersion", QRect(128, 64, 171, 15), "Version 1.00 ; Sept. , 2001"},
            {"lblDescription", QRect(128, 88, 259, 70),
             "This program is intended to assist the Morvane Detailer with math solutions to  most of the basic "
             "problems encountered  in Structural Morvane Detailing.  "},
        };
        for (const Expect &e : labels) {
            auto *label = about->findChild<QLabel *>(e.name);
            QVERIFY2(label, e.name);
            // Geometry is relative to the parent widget, so these places hold wherever the window
            // is on the screen.
            QCOMPARE(label->geometry(), e.place);
            QCOMPARE(label->text(), QString::fromLatin1(e.text));
        }
        QCOMPARE(about->findChild<QWidget *>("Picture1")->geometry(), QRect(16, 32, 97, 106));
        QCOMPARE(about->cmdOK->geometry(), QRect(296, 208, 84, 23));
        // The Enter row of aboutCloses sends its key to the window, not to this button.
        QVERIFY(about->cmdOK->isDefault());

        // ABOUT again from another window: the same one, brought forward.
        ShowAbout(shell.context);
        QCOMPARE(shell.windows().find("frmAbout"), about);
    }

    void aboutCloses_data()
    {
        // Key 0 stands for a mouse click on OK; the other rows hold the Qt code of the key to
        // press.
        QTest::addColumn<int>("key");
        QTest::newRow("OK clicked") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutCloses()
    {
        QFETCH(int, key);
        TestShell shell;
        ShowAbout(shell.context);
        // QPointer turns null by itself when the window is destroyed, which makes the later check
        // for deletion possible; a plain pointer would keep its old value.
        QPointer<frmAbout> about = shell.windows().findAs<frmAbout>("frmAbout");
        QVERIFY(QTest::qWaitForWindowExposed(about));
        if (key == 0)
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        else
            QTest::keyClick(about, Qt::Key(key));
        // The manager must forget the window as soon as it closes, before the object itself needs
        // to be gone.
        QVERIFY(!shell.windows().find("frmAbout"));
        // Runs the event loop briefly so that a deferred deletion can take place before the
        // pointer is checked.
        QTest::qWait(0);
        QVERIFY(!about);   // closed, and gone
        QCOMPARE(shell.programEnd.ended, 0);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
