// Times a program's start from outside, as the X server sees it: starts the program, then waits
// (without polling) for the server to report its first top-level window mapped and then wholly
// drawn, and reads its resident memory a while after that. Prints one line:
//
//     <ms to the window mapped> <ms to it painted> <resident kB>
//
//   startup_clock [--log FILE] [--settle MS] program [arguments...]
//
// "Painted" is the moment the program's drawing into the window has covered all of it, learnt
// from the DAMAGE extension. A Qt window has no background of its own on the server (Qt creates
// it with background None), so the server draws nothing into it by itself: every damage reported
// after the map is the program's own drawing.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t started = 0;   // the program, once it runs: a failed measurement leaves nothing behind

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "startup_clock: %s\n", why.c_str());
    if (started > 0) {
        kill(started, SIGKILL);
        waitpid(started, nullptr, 0);
    }
    std::exit(1);
}

// A window may be gone before its damage object is made (Qt makes and drops helper windows):
// such errors are expected and harmless.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

// The process that owns a window, from the _NET_WM_PID property Qt sets before mapping it; 0 when
// the window has none.
long windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long *>(data);
    if (data) XFree(data);
    return pid;
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// The bounding box of the rectangles drawn so far, in window coordinates.
struct DrawnArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;

    void add(const XRectangle &r)
    {
        if (!any) {
            left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height, any = true;
            return;
        }
        left = std::min<int>(left, r.x), top = std::min<int>(top, r.y);
        right = std::max<int>(right, r.x + r.width), bottom = std::max<int>(bottom, r.y + r.height);
    }
    bool covers(int width, int height) const
    {
        return any && left <= 0 && top <= 0 && right >= width && bottom >= height;
    }
};

}   // namespace

int main(int argc, char *argv[])
{
    const char *logFile = "/dev/null";
    int settleMs = 1000;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        if (first + 1 >= argc) fail(std::string("no value after ") + argv[first]);
        if (std::strcmp(argv[first], "--log") == 0)
            logFile = argv[first + 1];
        else if (std::strcmp(argv[first], "--settle") == 0)
            settleMs = std::atoi(argv[first + 1]);
        else
            fail(std::string("unknown option ") + argv[first]);
    }
    if (first >= argc) fail("usage: startup_clock [--log FILE] [--settle MS] program [arguments...]");
    if (access(argv[first], X_OK) != 0) fail(std::string("cannot run ") + argv[first]);

    Display *display = XOpenDisplay(nullptr);
    if (!display) fail("cannot open the display");
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) fail("the X server has no DAMAGE extension");
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    // Top-level windows are the root's children: their creation and mapping reach us as events.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) fail("cannot start a process");
    if (child == 0) {
        const int log = open(logFile, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        execv(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    started = child;

    struct Watched {
        Window window;
        Damage damage;
    };
    std::vector<Watched> watched;
    Window shown = None;
    int width = 0, height = 0;
    DrawnArea drawn;
    double mappedMs = -1, paintedMs = -1;
    while (paintedMs < 0) {
        if (millisecondsSince(start) > 20000) fail(std::string(argv[first]) + " showed no painted window in 20 s");
        if (!XPending(display)) {
            // Wakes as soon as the server sends an event; the timeout only looks after the program.
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
            if (waitpid(child, nullptr, WNOHANG) == child) {
                started = 0;
                fail(std::string(argv[first]) + " ended before its window was painted");
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Watched from its creation, so that no drawing after its map can slip by.
            const Window window = event.xcreatewindow.window;
            watched.push_back({window, XDamageCreate(display, window, XDamageReportRawRectangles)});
        } else if (event.type == MapNotify && event.xmap.event == root && shown == None) {
            const double at = millisecondsSince(start);
            const Window window = event.xmap.window;
            const long owner = windowPid(display, window);
            if (owner != 0 && owner != child) continue;
            mappedMs = at;
            shown = window;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, window, &attributes)) fail("the mapped window went away");
            width = attributes.width;
            height = attributes.height;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (shown == None || damage.drawable != shown) continue;
            drawn.add(damage.area);
            if (drawn.covers(width, height)) paintedMs = millisecondsSince(start);
        }
    }

    // The resident memory once the start-up's work has settled.
    usleep(useconds_t(settleMs) * 1000);
    const long resident = residentKilobytes(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    for (const Watched &w : watched) XDamageDestroy(display, w.damage);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld\n", mappedMs, paintedMs, resident);
    return 0;
}
