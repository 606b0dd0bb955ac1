#ifndef SHELL_FRMHELP_H
#define SHELL_FRMHELP_H

#include <QMainWindow>

class AppContext;
class DrawnText;

// The main help window: the data entry page or the history page drawn on white. The page is
// kept, so it survives being covered and is part of the printed window image.
class frmHelp : public QMainWindow {
    Q_OBJECT
public:
    explicit frmHelp(AppContext &context);

    // Each draws its page from the top, whether the window is visible or not; neither shows it.
    void Help();
    void History();

    DrawnText *page() const { return page_; }

private:
    void drawPage(int titleColumn, const QString &title, const QStringList &body);

    AppContext &context_;
    DrawnText *page_ = nullptr;
};

#endif
