#ifndef SHELL_SEAMS_H
#define SHELL_SEAMS_H

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include "core/faults.h"
#include "core/print_job.h"

// The platform services that tests must observe. The program uses the Qt sides (qt_seams.h);
// tests use the recorders of tests/support.

class MessageSeam {
public:
    virtual ~MessageSeam() = default;
    // A modal message box with one OK button; returns when the user has closed it.
    virtual void show(MessageIcon icon, const QString &prompt, const QString &title) = 0;
};

// Where a message box stands, so that the window that asked stays readable behind it: `centred`
// is the box, frame included, centred over that window as usual, and `readable` the window's
// boxes, lists, buttons and drawn results, all in screen coordinates. Centred, unless that covers
// one of them; then just below them all, or to their right, their left or above them, the first
// that lies whole on `screen`. Where none does it stays centred.
QRect PlaceMessageBox(const QRect &centred, const QVector<QRect> &readable, const QRect &screen);

class QPainter;

// What a printed window puts on paper: an area measured in screen pixels, painted onto a painter
// whose coordinates are those screen pixels, however large they come out on the device.
class WindowPicture {
public:
    virtual ~WindowPicture() = default;
    virtual QSize size() const = 0;
    // What Qt's own controls draw goes down as an image of rasterScale device pixels per screen
    // pixel; pictures and drawn text go down as lines and letters.
    virtual void paint(QPainter &painter, qreal rasterScale) const = 0;
};

class PrinterSeam : public TextPrinter {
public:
    // The window scaled to fit the printable page, aspect ratio kept, centred; no dialog.
    // Throws PrinterFault when there is no default printer or the job fails.
    virtual void printWindow(const WindowPicture &picture, const QString &documentName) = 0;
};

class ProgramEndSeam {
public:
    virtual ~ProgramEndSeam() = default;
    // Ends the program at once, without a prompt: every window closes.
    virtual void endProgram() = 0;
};

#endif
