#include "shell/qt_seams.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>

#include "shell/drawn_text.h"
#include "shell/look.h"
#include "shell/qt_text.h"
#include "shell/window_manager.h"

QRect PlaceMessageBox(const QRect &centred, const QVector<QRect> &readable, const QRect &screen)
{
    QRect all;
    for (const QRect &area : readable) {
        if (area.intersects(centred)) all = all.united(area);
    }
    if (all.isNull()) return centred;
    for (const QRect &area : readable) all = all.united(area);

    // Below first: the title above the boxes often names what is shown in them.
    const int gap = 16;
    const QSize size = centred.size();
    const QRect places[] = {
        QRect(QPoint(centred.left(), all.bottom() + 1 + gap), size),
        QRect(QPoint(all.right() + 1 + gap, centred.top()), size),
        QRect(QPoint(all.left() - gap - size.width(), centred.top()), size),
        QRect(QPoint(centred.left(), all.top() - gap - size.height()), size),
    };
    for (const QRect &place : places) {
        if (screen.contains(place)) return place;
    }
    return centred;
}

namespace {

// What the user reads or works in a window: its boxes, lists and buttons, and the lines drawn on it.
QVector<QRect> readableAreas(const QWidget *window)
{
    QVector<QRect> areas;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window)) continue;
        QSize size = widget->size();
        if (auto *drawn = qobject_cast<const DrawnText *>(widget))
            size = size.boundedTo(drawn->sizeHint());
        else if (!qobject_cast<const QLineEdit *>(widget) && !qobject_cast<const QAbstractItemView *>(widget) &&
                 !qobject_cast<const QAbstractButton *>(widget))
            continue;
        if (!size.isEmpty()) areas.append(QRect(widget->mapToGlobal(QPoint(0, 0)), size));
    }
    return areas;
}

// The frame a window manager puts around a window, as far as it is known yet.
QMargins frameAround(const QWidget *window)
{
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// A message box that, once Qt has sized it and centred it over the window that asked, moves where
// it leaves that window readable.
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (event->spontaneous() || !parentWidget()) return;
        const QWidget *asking = parentWidget()->window();
        // Before it is first on screen the box has no frame yet; it will get one like the window's.
        const QMargins frame = frameGeometry() != geometry() ? frameAround(this) : frameAround(asking);
        const QRect centred = geometry().marginsAdded(frame);
        const QRect place = PlaceMessageBox(centred, readableAreas(asking), asking->screen()->availableGeometry());
        if (place == centred) return;
        // move() places the frame where the frame is known, and the box itself where it is not yet.
        const QPoint inner = place.topLeft() + QPoint(frame.left(), frame.top());
        move(inner - (geometry().topLeft() - pos()));
    }
};

// The window a message is about: the active one. Right after an earlier box has closed no window is
// active until the window system says so again, and the next box of the same run goes over the
// window the earlier one stood over.
QWidget *askingWindow()
{
    static QPointer<QWidget> lastAsking;
    QWidget *active = QApplication::activeWindow();
    if (active && !qobject_cast<QMessageBox *>(active)) lastAsking = active;
    if (!active && lastAsking && lastAsking->isVisible()) return lastAsking;
    return active;
}

}   // namespace

void QtMessages::show(MessageIcon icon, const QString &prompt, const QString &title)
{
    QMessageBox::Icon boxIcon = QMessageBox::Critical;
    if (icon == MessageIcon::Exclamation) boxIcon = QMessageBox::Warning;
    if (icon == MessageIcon::Information) boxIcon = QMessageBox::Information;
    PlacedMessageBox box(boxIcon, title, prompt, QMessageBox::Ok, askingWindow());
    box.exec();
}

namespace {

// The printer a job goes to: the default printer without a dialog, or a PDF file for the test.
std::unique_ptr<QPrinter> openPrinter(const QString &outputPdf, const QString &documentName)
{
    std::unique_ptr<QPrinter> printer;
    if (!outputPdf.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputPdf);
    } else {
        // QPrinter would quietly fall back to the first queue or to nothing at all, so the
        // default printer is checked here.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) throw PrinterFault(true);
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer->setDocName(documentName);
    return printer;
}

// Print column n starts n - 1 character widths from the left of the printable area.
qreal characterWidth(const QFont &font, QPaintDevice *device)
{
    const QFontMetricsF metrics(font, device);
    if (QFontInfo(font).fixedPitch()) return metrics.horizontalAdvance(QLatin1Char('0'));
    return metrics.averageCharWidth();
}

class QtTextJob : public TextPrintJob {
public:
    explicit QtTextJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
    {
        if (!painter_.begin(printer_.get())) throw PrinterFault(false);
        pageHeight_ = printer_->pageRect(QPrinter::DevicePixel).height();
        painter_.setFont(Look::font(QStringLiteral("Courier New"), 12, false));
    }
    ~QtTextJob() override
    {
        // A job left unfinished (a fault part way) is thrown away, not half sent.
        if (painter_.isActive()) {
            printer_->abort();
            painter_.end();
        }
    }

    void setFont(const PrintFont &font) override
    {
        painter_.setFont(Look::font(qs(font.family), font.pointSize, font.bold, font.underline));
    }

    void printAt(int column, const std::string &text) override
    {
        startLine();
        const QFontMetricsF metrics(painter_.font(), printer_.get());
        const qreal x = (column - 1) * characterWidth(painter_.font(), printer_.get());
        painter_.drawText(QPointF(x, y_ + metrics.ascent()), qs(text));
        lineSpacing_ = std::max(lineSpacing_, metrics.lineSpacing());
    }

    void endLine() override
    {
        startLine();
        if (lineSpacing_ == 0) lineSpacing_ = QFontMetricsF(painter_.font(), printer_.get()).lineSpacing();
        y_ += lineSpacing_;
        lineOpen_ = false;
    }

    void newPage() override
    {
        if (lineOpen_) endLine();
        if (!printer_->newPage()) throw PrinterFault(false);
        y_ = 0;
    }

    void finish() override
    {
        if (lineOpen_) endLine();
        if (!painter_.end()) throw PrinterFault(false);
    }

private:
    // A line that would run past the bottom of the printable area goes on a new page.
    void startLine()
    {
        if (lineOpen_) return;
        const QFontMetricsF metrics(painter_.font(), printer_.get());
        if (y_ > 0 && y_ + metrics.height() > pageHeight_) {
            if (!printer_->newPage()) throw PrinterFault(false);
            y_ = 0;
        }
        lineOpen_ = true;
        lineSpacing_ = 0;
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    qreal pageHeight_ = 0;
    qreal y_ = 0;
    qreal lineSpacing_ = 0;
    bool lineOpen_ = false;
};

}   // namespace

std::unique_ptr<TextPrintJob> QtPrinter::startTextJob(const std::string &documentName)
{
    return std::make_unique<QtTextJob>(openPrinter(outputPdf, qs(documentName)));
}

void QtPrinter::printWindow(const WindowPicture &picture, const QString &documentName)
{
    std::unique_ptr<QPrinter> printer = openPrinter(outputPdf, documentName);
    QPainter painter;
    if (!painter.begin(printer.get())) throw PrinterFault(false);
    const QSize size = picture.size();
    if (!size.isEmpty()) {
        // The whole window on the printable page, as large as it fits, proportions kept, centred.
        const QRect page = painter.viewport();
        QSizeF target = size;
        target.scale(page.size(), Qt::KeepAspectRatio);
        const qreal scale = target.width() / size.width();
        painter.translate(page.x() + (page.width() - target.width()) / 2,
                          page.y() + (page.height() - target.height()) / 2);
        painter.scale(scale, scale);
        painter.setClipRect(QRect(QPoint(0, 0), size));
        // Controls Qt draws itself go down as images of at least this many pixels per inch, and never
        // finer than the printer can put down; kept sharp, not compressed with losses.
        const qreal leastPixelsPerInch = 300;
        const qreal rasterScale =
            std::min(std::ceil(leastPixelsPerInch * scale / printer->resolution()), std::ceil(scale));
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::LosslessImageRendering);
        picture.paint(painter, std::max<qreal>(1, rasterScale));
    }
    if (!painter.end()) throw PrinterFault(false);
}

void QtProgramEnd::endProgram()
{
    // Every window goes, the help, about and drawing windows too, and nobody is asked.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) WindowManager::markClosingQuietly(window);
    for (QWidget *window : windows) {
        if (window->isVisible() || window->testAttribute(Qt::WA_DeleteOnClose)) window->close();
    }
    QCoreApplication::exit(0);
}
