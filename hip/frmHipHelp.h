#ifndef HIP_FRMHIPHELP_H
#define HIP_FRMHIPHELP_H

#include <QMainWindow>

class AppContext;
class DrawnText;
class TextPrintJob;

// The hip and valley help: the overview, the four roof arrangements and the connection angles,
// one page at a time drawn on white; PRINT HIP-HELP prints all three.
class frmHipHelp : public QMainWindow {
    Q_OBJECT
public:
    explicit frmHipHelp(AppContext &context);

    // Each clears the window and draws its page from the top; none of them shows the window.
    void Overview();
    void Cases();
    void Angles();

    // The overview and the cases, then on a new sheet the connection angles, in one job.
    void PrintHipHelp();

    DrawnText *page() const { return page_; }

private:
    AppContext &context_;
    DrawnText *page_ = nullptr;
};

#endif
