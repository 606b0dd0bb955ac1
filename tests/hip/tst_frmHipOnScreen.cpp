// The hip and valley window's next-solution boxes as the program shows them, real message boxes on
// a screen of 1024 by 768 and on a larger one: each leaves every filled box of the window readable.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "shell/qt_seams.h"
#include "shell/shell_windows.h"
#include "tests/hip/hip_window_support.h"

using namespace hiptest;

namespace {

// A message box as it stood on the screen, and what of the window it stood over.
struct ShownBox {
    QString prompt, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QRect frame;
    QStringList covered;   // the filled boxes and captions of the window under it
};

// Closes each message box as soon as it is up, noting where it stood.
class BoxWatcher {
public:
    explicit BoxWatcher(QWidget *window) : window_(window)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(10);
    }
    QVector<ShownBox> seen;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ShownBox shown{box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->frameGeometry(), {}};
        QList<QWidget *> readable;
        for (QLineEdit *edit : window_->findChildren<QLineEdit *>())
            if (edit->isVisible() && !edit->text().isEmpty()) readable << edit;
        for (const char *name : {"lblTitle", "lblD", "lblC6"}) readable << window_->findChild<QLabel *>(name);
        for (QWidget *w : readable)
            if (QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(shown.frame))
                shown.covered << w->objectName();
        seen << shown;
        box->done(QMessageBox::Ok);
    }
    QWidget *window_;
    QTimer timer_;
};

// The whole program with its own message boxes.
struct OnScreenProgram {
    OnScreenProgram() : context(m, messages, printer, programEnd)
    {
        registerShellWindows(context.windows());
        registerHipWindows(context.windows());
    }
    ~OnScreenProgram()
    {
        for (QWidget *w : context.windows().openWindows()) {
            WindowManager::markClosingQuietly(w);
            delete w;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Module1 m;
    QtMessages messages;
    RecordingPrinter printer;
    RecordingProgramEnd programEnd;
    AppContext context;
};

QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

}   // namespace

class HipOnScreen : public QObject {
    Q_OBJECT
private slots:
    void nextSolutionLeavesResultsReadable_data();
    void nextSolutionLeavesResultsReadable();
};

void HipOnScreen::nextSolutionLeavesResultsReadable_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<QStringList>("inputs");       // S, RISE, SS, E
    QTest::addColumn<QStringList>("planAngles");   // the second line of each box
    for (const char *screen : {"1024", "1920"}) {
        const QString s = QString::fromLatin1(screen);
        QTest::newRow(qPrintable(s + ", case 3")) << s << 3 << QStringList{"30", "1000", "", "20"} << QStringList{"DD"};
        QTest::newRow(qPrintable(s + ", case 2")) << s << 2 << QStringList{"30", "1000", "45", ""} << QStringList{"DD"};
        QTest::newRow(qPrintable(s + ", case 4"))
            << s << 4 << QStringList{"30", "1000", "45", "20"} << QStringList{"DD", "D'", "DD'"};
    }
}

void HipOnScreen::nextSolutionLeavesResultsReadable()
{
    QFETCH(QString, screen);
    QFETCH(int, caseNumber);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, planAngles);
    QScreen *on = screenNamed(screen);
    if (!on) QSKIP("needs the offscreen screens of 1024 by 768 and 1920 by 1080");

    OnScreenProgram p;
    QWidget *w = p.context.windows().instance(QStringLiteral("frmHip"));
    w->setScreen(on);
    w->move(on->availableGeometry().topLeft());
    p.context.windows().show(QStringLiteral("frmHip"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->screen(), on);
    QVERIFY(w->isMaximized());
    QCOMPARE(w->frameGeometry(), on->availableGeometry());

    pick(w, caseNumber);
    enter(w, inputs[0], inputs[1], inputs[2], inputs[3]);
    BoxWatcher watcher(w);
    click(w, "cmdExecute");

    QCOMPARE(watcher.seen.size(), planAngles.size());
    for (int i = 0; i < planAngles.size(); ++i) {
        const ShownBox &box = watcher.seen[i];
        QCOMPARE(box.prompt, "VIEW NEXT SOLUTION !\nFOR ANGLE " + planAngles[i] + " IN PLAN VIEW");
        QCOMPARE(box.title, QStringLiteral(" NEXT SOLUTION"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(on->availableGeometry().contains(box.frame), qPrintable(planAngles[i]));
        QVERIFY2(box.covered.isEmpty(), qPrintable(planAngles[i] + " covers " + box.covered.join(' ')));
    }
    // Behind the last box the results were the solution before it; the run ends with its own.
    QCOMPARE(caption(w, "lblD"), planAngles.last() + " =");
}

// The smallest screen the program is made for, 1024 by 768 at 96 dpi, and a larger one beside
// it; the offscreen platform's own screen is 800 pixels wide.
int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    useOffscreenScreens(dir,
                        R"([{"name": "1024", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96},)"
                        R"({"name": "1920", "x": 1024, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}])");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    HipOnScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_frmHipOnScreen.moc"
