// The long day at the desk, run by hand: from the main menu, open each of the thirteen menu
// choices in turn, type a job's figures, press EXECUTE once and go back with MAIN MENU, until
// the given number of openings (2,600 by default), and write the resident memory and the heap
// in use every 100 openings. The program's own windows and commands do all the work; only the
// message boxes are counted instead of shown, so a run never waits on OK.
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
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "arithmetic/register.h"
#include "bracing/register.h"
#include "core/module1.h"
#include "geometry/register.h"
#include "hip/register.h"
#include "shell/app_context.h"
#include "shell/qt_seams.h"
#include "shell/shell_windows.h"
#include "shell/window_manager.h"
#include "stairs/register.h"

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

// One menu choice and the job typed into its window: the boxes in the order a detailer fills
// them, the case or detail picked first (0: none), and the button pressed.
struct Job {
    int option;
    const char *window;
    int pick;
    std::vector<std::pair<const char *, const char *>> boxes;
    const char *execute = "cmdExecute";
};

const std::vector<Job> &jobs()
{
    static const std::vector<Job> all = {
        {0, "frmTriangle", 0, {{"txtRise", "600"}, {"txtBase", "800"}}},
        {1, "frmOblique", 0, {{"txtSideA", "300"}, {"txtSideB", "400"}, {"txtSideC", "500"}}},
        {2, "frmCircular", 0, {{"txtAngle", "90"}, {"txtRadius", "1000"}}},
        {3, "frmHip", 1, {{"txtAngleS", "30"}, {"txtRise", "1000"}}},
        {4, "frmStairs", 0, {{"txtHeight", "1000"}, {"txtTreads", "16"}, {"txtWidth", "10"}}},
        {5, "frmTruss", 0, {{"txtSpan", "2000"}, {"txtCamber", "1.08"}, {"txtDim", "1000"}}},
        {6, "frmDiagonal", 1, {{"txtA", "1000"}, {"txtB", "1200"}, {"txtC", "300"}, {"txtD", "1600"}, {"txtE", "800"}}},
        {7,
         "frmVertical",
         0,
         {{"txtRise", "1200"},
          {"txtBase", "1600"},
          {"txtA", "6"},
          {"txtB", "8"},
          {"txtC", "3"},
          {"txtD", "1.08"},
          {"txtE", "9"},
          {"txtF", "6"},
          {"txtG", "8"}}},
        {8,
         "frmSkew",
         0,
         {{"txtAngle", "30"},
          {"txtFlange", "8"},
          {"txtWeb1", "0.04"},
          {"txtWeb2", "0.05"},
          {"txtPlThk", "0.06"},
          {"txtK1", "0.12"}}},
        {9, "frmFrustrum", 0, {}},
        {10, "frmAdd", 0, {{"txtDim", "1000"}}},
        {11, "frmDivide", 0, {{"txtSpaces1", "2"}, {"txtFeet1", "1000"}}, "cmdExecute1"},
        {12, "frmDivide", 0, {{"txtFeet", "1000"}, {"txtSpaces", "3"}}},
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
    }

    void start()
    {
        context_.windows().show(QStringLiteral("frmMenu"));
        std::printf("%9s %12s %12s %12s\n", "openings", "resident MB", "heap MB", "top windows");
        sample();
        QTimer::singleShot(0, this, [this] { step(); });
    }

private:
    // One opening: a menu choice, the job, EXECUTE, MAIN MENU. The event loop runs between two
    // openings, as it does between a detailer's clicks, so closed windows are destroyed there.
    void step()
    {
        const Job &job = jobs()[size_t(done_ % int(jobs().size()))];
        WindowManager &windows = context_.windows();
        QWidget *menu = windows.find(QStringLiteral("frmMenu"));
        auto *option = child<QRadioButton>(menu, qPrintable(QStringLiteral("optMenu_%1").arg(job.option)));
        if (!option) return;
        option->click();
        QWidget *window = windows.find(QString::fromLatin1(job.window));
        if (!window) {
            std::fprintf(stderr, "choice %d opened no %s\n", job.option, job.window);
            QCoreApplication::exit(2);
            return;
        }
        if (job.pick > 0) {
            auto *list = child<QListWidget>(window, "List1");
            if (!list) return;
            list->setCurrentRow(job.pick - 1, QItemSelectionModel::ClearAndSelect);
        }
        for (const auto &[name, value] : job.boxes) {
            auto *box = child<QLineEdit>(window, name);
            if (!box) return;
            box->setText(QString::fromLatin1(value));
        }
        auto *execute = child<QPushButton>(window, job.execute);
        auto *back = child<QPushButton>(window, "cmdMenu");
        if (!execute || !back) return;
        execute->click();
        back->click();

        ++done_;
        if (done_ % every_ == 0 || done_ == openings_) sample();
        if (done_ < openings_)
            QTimer::singleShot(0, this, [this] { step(); });
        else
            QTimer::singleShot(0, this, [this] { finish(); });
    }

    void sample()
    {
        const double resident = residentMegabytes();
        const double heap = heapMegabytes();
        std::printf("%9d %12.1f %12.2f %12lld\n", done_, resident, heap,
                    static_cast<long long>(QApplication::topLevelWidgets().size()));
        std::fflush(stdout);
        if (done_ == warmUp) {
            residentAfterWarmUp_ = resident;
            heapAfterWarmUp_ = heap;
        }
    }

    void finish()
    {
        if (openings_ > warmUp) {
            const double perThousand = 1000.0 / (openings_ - warmUp);
            std::printf("after the first %d openings, per 1,000 openings: resident %+.2f MB, heap %+.3f MB\n", warmUp,
                        (residentMegabytes() - residentAfterWarmUp_) * perThousand,
                        (heapMegabytes() - heapAfterWarmUp_) * perThousand);
        }
        std::printf("message boxes: %d", messages_.count);
        if (messages_.count) std::printf(", the first: %s", qPrintable(messages_.lastPrompt.simplified()));
        std::printf("\n");
        context_.programEnd.endProgram();
    }

    static constexpr int warmUp = 100;
    AppContext &context_;
    CountedMessages &messages_;
    const int openings_;
    const int every_;
    int done_ = 0;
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
    registerShellWindows(context.windows());
    registerGeometryWindows(context.windows());
    registerHipWindows(context.windows());
    registerStairsWindows(context.windows());
    registerBracingWindows(context.windows());
    registerArithmeticWindows(context.windows());

    Session session(context, messages, openings, every);
    QTimer::singleShot(0, &session, [&session] { session.start(); });
    const int result = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *window : context.windows().openWindows()) delete window;
    return result;
}
