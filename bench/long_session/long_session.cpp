// The long day at the desk, run by hand: from the main menu, open each of the menu choices in
// turn, and once the window has been painted type a job's figures and press EXECUTE
// once; once the results have been painted go back with MAIN MENU. Until the given number of
// openings (2,600 by default), write the resident memory, the heap in use and the paint events
// of the calculator windows every 100 openings. The program's own windows and commands do all
// the work; only the message boxes are counted instead of shown, so a run never waits on OK.
//
//   long_session [openings] [every]
//
// A steady program grows for the first hundred or so openings (fonts, glyphs, style caches
// warming up) and then stays level.

#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/program_windows.h"
#include "core/module1.h"
#include "shell/app_context.h"
#include "shell/qt_seams.h"
#include "shell/window_manager.h"

namespace {

class CountedMessages : public MessageSeam {
public:
    void show(MessageIcon, const QString &prompt, const QString &) override
    {
        if (count++ == 0) lastPrompt = prompt;
    }
    int count = 0;
    QString lastPrompt;   // the first one, to tell which figures were refused
};

// The job typed into the window a menu choice opens, one for each choice in the menu's order: the
// boxes in the order a detailer fills them, the case or detail picked first (0: none), and the
// button pressed.
struct Job {
    int pick;
    std::vector<std::pair<const char *, const char *>> boxes;
    const char *execute = "cmdExecute";
};

const std::vector<Job> &jobs()
{
    static const std::vector<Job> all = {
        // right triangle
        {0, {{"txtRise", "600"}, {"txtBase", "800"}}},
        // oblique triangle
        {0, {{"txtSideA", "300"}, {"txtSideB", "400"}, {"txtSideC", "500"}}},
        // circular segments
        {0, {{"txtAngle", "90"}, {"txtRadius", "1000"}}},
        // hip and valley, case 1
        {1, {{"txtAngleS", "30"}, {"txtRise", "1000"}}},
        // stair stringers
        {0, {{"txtHeight", "1000"}, {"txtTreads", "16"}, {"txtWidth", "10"}}},
        // truss camber
        {0, {{"txtSpan", "2000"}, {"txtCamber", "1.08"}, {"txtDim", "1000"}}},
        // diagonal bracing, detail 1
        {1, {{"txtA", "1000"}, {"txtB", "1200"}, {"txtC", "300"}, {"txtD", "1600"}, {"txtE", "800"}}},
        // vertical bracing
        {0,
         {{"txtRise", "1200"},
          {"txtBase", "1600"},
          {"txtA", "6"},
          {"txtB", "8"},
          {"txtC", "3"},
          {"txtD", "1.08"},
          {"txtE", "9"},
          {"txtF", "6"},
          {"txtG", "8"}}},
        // skewed plate
        {0,
         {{"txtAngle", "30"},
          {"txtFlange", "8"},
          {"txtWeb1", "0.04"},
          {"txtWeb2", "0.05"},
          {"txtPlThk", "0.06"},
          {"txtK1", "0.12"}}},
        // frustum
        {0, {}},
        // add or subtract
        {0, {{"txtDim", "1000"}}},
        // multiply
        {0, {{"txtSpaces1", "2"}, {"txtFeet1", "1000"}}, "cmdExecute1"},
        // divide
        {0, {{"txtFeet", "1000"}, {"txtSpaces", "3"}}},
    };
    return all;
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

double heapMegabytes() { return double(mallinfo2().uordblks) / (1024 * 1024); }

template <class T>
T *child(QWidget *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!found) {
        std::fprintf(stderr, "%s has no %s\n", window ? qPrintable(window->objectName()) : "(no window)", name);
        QCoreApplication::exit(2);
    }
    return found;
}

class Session : public QObject {
public:
    Session(AppContext &context, CountedMessages &messages, int openings, int every)
        : context_(context), messages_(messages), openings_(openings), every_(every)
    {
        patience_.setSingleShot(true);
        patience_.setInterval(patienceMs);
        connect(&patience_, &QTimer::timeout, this, [this] { painted(false); });
    }

    void start()
    {
        // One job for each menu choice, in the menu's order, so that a day covers every window.
        const auto &options = context_.windows().menuOptions();
        if (jobs().size() != size_t(options.size())) {
            std::fprintf(stderr, "%zu jobs for %lld menu choices\n", jobs().size(),
                         static_cast<long long>(options.size()));
            QCoreApplication::exit(2);
            return;
        }
        qApp->installEventFilter(this);
        context_.windows().show(QStringLiteral("frmMenu"));
        std::printf("%9s %12s %12s %12s %12s\n", "openings", "resident MB", "heap MB", "top windows", "calc paints");
        sample();
        QTimer::singleShot(0, this, [this] { open(); });
    }

protected:
    // Every paint event of the open calculator window or of a widget inside it is counted; the
    // first one after a wait ends the wait once the event loop has finished that paint pass.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && window_ && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == window_) {
            ++calculatorPaints_;
            if (waiting_ != Waiting::Nothing && !paintSeen_) {
                paintSeen_ = true;
                QTimer::singleShot(0, this, [this, wait = wait_] {
                    if (wait == wait_) painted(true);
                });
            }
        }
        return false;
    }

private:
    // An opening as a detailer makes it, each step in an event-loop turn of its own: a menu
    // choice, and once the window is on the screen the job and EXECUTE; once the results are on
    // the screen, MAIN MENU. The event loop runs before the next opening, so the closed window is
    // destroyed there, as between a detailer's clicks.
    enum class Waiting { Nothing, Opened, Executed };

    void open()
    {
        const int choice = currentChoice();
        QWidget *menu = context_.windows().find(QStringLiteral("frmMenu"));
        auto *option = child<QRadioButton>(menu, qPrintable(QStringLiteral("optMenu_%1").arg(choice)));
        if (!option) return;
        option->click();
        const QString windowName = context_.windows().menuOptions().at(choice).windowName;
        window_ = context_.windows().find(windowName);
        if (!window_) {
            std::fprintf(stderr, "choice %d opened no %s\n", choice, qPrintable(windowName));
            QCoreApplication::exit(2);
            return;
        }
        waitForPaint(Waiting::Opened);
    }

    void execute()
    {
        const Job &job = currentJob();
        if (job.pick > 0) {
            auto *list = child<QListWidget>(window_, "List1");
            if (!list) return;
            list->setCurrentRow(job.pick - 1, QItemSelectionModel::ClearAndSelect);
        }
        for (const auto &[name, value] : job.boxes) {
            auto *box = child<QLineEdit>(window_, name);
            if (!box) return;
            box->setText(QString::fromLatin1(value));
        }
        auto *button = child<QPushButton>(window_, job.execute);
        if (!button) return;
        button->click();
        waitForPaint(Waiting::Executed);
    }

    void backToMenu()
    {
        auto *back = child<QPushButton>(window_, "cmdMenu");
        if (!back) return;
        back->click();
        window_ = nullptr;

        ++done_;
        if (done_ % every_ == 0 || done_ == openings_) sample();
        if (done_ < openings_)
            QTimer::singleShot(0, this, [this] { open(); });
        else
            QTimer::singleShot(0, this, [this] { finish(); });
    }

    void waitForPaint(Waiting what)
    {
        waiting_ = what;
        ++wait_;
        paintSeen_ = false;
        patience_.start();
    }

    // Either the paint pass that ended a wait is over, or no paint came within patienceMs; a
    // wait without a paint is counted, so a run shows whether every window was really drawn.
    void painted(bool seen)
    {
        const Waiting was = waiting_;
        if (was == Waiting::Nothing) return;
        waiting_ = Waiting::Nothing;
        patience_.stop();
        if (!seen) ++waitsWithoutPaint_;
        if (!window_) return;
        if (was == Waiting::Opened)
            execute();
        else
            backToMenu();
    }

    int currentChoice() const { return done_ % int(jobs().size()); }
    const Job &currentJob() const { return jobs()[size_t(currentChoice())]; }

    void sample()
    {
        lastResident_ = residentMegabytes();
        lastHeap_ = heapMegabytes();
        lastSampled_ = done_;
        std::printf("%9d %12.1f %12.2f %12lld %12lld\n", done_, lastResident_, lastHeap_,
                    static_cast<long long>(QApplication::topLevelWidgets().size()), calculatorPaints_);
        std::fflush(stdout);
        if (done_ == warmUp) {
            residentAfterWarmUp_ = lastResident_;
            heapAfterWarmUp_ = lastHeap_;
        }
    }

    // The growth is taken from the samples in the table, the first after warm-up and the last.
    void finish()
    {
        if (lastSampled_ > warmUp && residentAfterWarmUp_ > 0) {
            const double perThousand = 1000.0 / (lastSampled_ - warmUp);
            std::printf("after the first %d openings, per 1,000 openings: resident %+.2f MB, heap %+.3f MB\n", warmUp,
                        (lastResident_ - residentAfterWarmUp_) * perThousand,
                        (lastHeap_ - heapAfterWarmUp_) * perThousand);
        }
        std::printf("calculator paint events: %lld over %d openings, %.1f per opening; waits without a paint: %d\n",
                    calculatorPaints_, done_, done_ ? double(calculatorPaints_) / done_ : 0.0, waitsWithoutPaint_);
        std::printf("message boxes: %d", messages_.count);
        if (messages_.count) std::printf(", the first: %s", qPrintable(messages_.lastPrompt.simplified()));
        std::printf("\n");
        qApp->removeEventFilter(this);
        context_.programEnd.endProgram();
    }

    static constexpr int warmUp = 100;
    static constexpr int patienceMs = 1000;
    AppContext &context_;
    CountedMessages &messages_;
    const int openings_;
    const int every_;
    QTimer patience_;
    QPointer<QWidget> window_;
    Waiting waiting_ = Waiting::Nothing;
    bool paintSeen_ = false;
    int wait_ = 0;   // tells a paint pass's end from one that ended an earlier wait
    int done_ = 0;
    long long calculatorPaints_ = 0;
    int waitsWithoutPaint_ = 0;
    int lastSampled_ = 0;
    double lastResident_ = 0;
    double lastHeap_ = 0;
    double residentAfterWarmUp_ = 0;
    double heapAfterWarmUp_ = 0;
};

}   // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int openings = args.size() > 1 ? args.at(1).toInt() : 2600;
    const int every = args.size() > 2 ? args.at(2).toInt() : 100;
    if (openings < 1 || every < 1) {
        std::fprintf(stderr, "usage: long_session [openings] [every]\n");
        return 2;
    }

    Module1 module;
    CountedMessages messages;
    QtPrinter printer;
    QtProgramEnd programEnd;
    AppContext context(module, messages, printer, programEnd);
    registerProgramWindows(context.windows());

    Session session(context, messages, openings, every);
    QTimer::singleShot(0, &session, [&session] { session.start(); });
    const int result = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *window : context.windows().openWindows()) delete window;
    return result;
}
