/*
 * Builds windows by name on demand, keeps at most one open under each name, and drops a window
 * from that record as soon as its close is accepted. show goes through instance, which looks in
 * open_ before it calls a factory; each window built gets the watcher as its event filter, and the
 * watcher calls forget.
 */
#include "shell/window_manager.h"

#include <QCloseEvent>
#include <QDebug>
#include <QObject>

namespace {
const char *const QuietClose = "kestrundClosingQuietly";
const char *const WindowKey = "kestrundWindowName";
}   // namespace

// Sees a window's close before Qt destroys it later, so that a window shown again right after
// (MAIN MENU, then the same choice at once) is built afresh instead of reviving the dying one.
class CloseWatcher : public QObject {
public:
    explicit CloseWatcher(WindowManager &manager) : manager_(manager) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Close) return false;
        // The window decides first; only a close it accepts makes it no longer open.
        static_cast<QObject *>(watched)->event(event);
        if (event->isAccepted()) manager_.forget(watched);
        // The window has already handled the event in the direct call; returning false would
        // deliver it a second time.
        return true;
    }

private:
    WindowManager &manager_;
};

WindowManager::WindowManager(AppContext &context) : context_(context), watcher_(new CloseWatcher(*this)) {}

WindowManager::~WindowManager() = default;

void WindowManager::registerWindow(const QString &name, Factory factory)
{
    factories_.insert(name, std::move(factory));
}

void WindowManager::addMenuOption(MenuOption option) { menuOptions_.append(std::move(option)); }

bool WindowManager::canOpenMenuOption(int index) const
{
    // The range is checked first because at() must not be given an index outside the list.
    return index >= 0 && index < menuOptions_.size() && isRegistered(menuOptions_.at(index).windowName);
}

QWidget *WindowManager::instance(const QString &name)
{
    if (QWidget *open = find(name)) return open;
    const auto factory = factories_.constFind(name);
    if (factory == factories_.constEnd()) {
        qWarning() << "No window registered as" << name;
        return nullptr;
    }
    QWidget *window = (*factory)(context_);
    if (!window) return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (window->objectName().isEmpty()) window->setObjectName(name);
    // A factory may set an object name of its own, so the registered name is kept apart for forget
    // to look up.
    window->setProperty(WindowKey, name);
    window->installEventFilter(watcher_.get());
    open_.insert(name, window);
    return window;
}

QWidget *WindowManager::show(const QString &name)
{
    QWidget *window = instance(name);
    if (!window) return nullptr;
    if (!window->isVisible()) {
        if (window->property("opensMaximised").toBool())
            window->showMaximized();
        else
            window->show();
    } else if (window->isMinimized()) {
        // Only the minimised flag is cleared, so a maximised window comes back maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->raise();
    window->activateWindow();
    return window;
}

QWidget *WindowManager::find(const QString &name) const
{
    const auto it = open_.constFind(name);
    if (it == open_.constEnd()) return nullptr;
    // The QPointer is null if the window was destroyed without a close; instance then builds a new
    // one over the stale entry.
    return it->data();
}

QList<QWidget *> WindowManager::openWindows() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : open_)
        if (window) windows.append(window.data());
    return windows;
}

void WindowManager::forget(QObject *window)
{
    const QString name = window->property(WindowKey).toString();
    const auto it = open_.find(name);
    // The pointer is compared too, so a late close of an old window cannot drop its successor of
    // the same name.
    if (it != open_.end() && it->data() == window) open_.erase(it);
}

void WindowManager::closeQuietly(QWidget *window)
{
    if (!window) return;
    // Marked first because close() delivers the close event before it returns.
    markClosingQuietly(window);
    window->close();
}

void WindowManager::markClosingQuietly(QWidget *window)
{
    if (window) window->setProperty(QuietClose, true);
}

bool WindowManager::isClosingQuietly(const QWidget *window) { return window && window->property(QuietClose).toBool(); }
