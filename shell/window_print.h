#ifndef SHELL_WINDOW_PRINT_H
#define SHELL_WINDOW_PRINT_H

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "shell/seams.h"

class QLabel;

// A widget that draws all of itself with lines, curves and text, the same on screen and on
// paper: a printed window carries it as vectors and letters instead of pixels.
class SelfPainted {
public:
    virtual ~SelfPainted() = default;
    // Paints the widget's content (not its background) in its own coordinates.
    virtual void paintSurface(QPainter &painter) = 0;
};

// The widget's font at the size it has on screen, for painting in the widget's own coordinates
// on any device: on a printer the letters take the room they take on screen, scaled with the rest.
QFont fontAsOnScreen(const QFont &font, const QWidget *widget, const QPaintDevice *device);

// Part of a window as it stands on screen, for the printer: the plain backgrounds, the simple
// labels, the pictures and the drawn text as vectors and text; every other control (boxes,
// buttons, lists, frames) as an image of that control alone, at the scale the printer asks for,
// in the order the controls cover one another.
class PrintedWindow : public WindowPicture {
public:
    // The area of `widget` to print, in its own coordinates; by default all of it.
    explicit PrintedWindow(QWidget *widget, const QRect &area = QRect());

    QSize size() const override { return area_.size(); }
    void paint(QPainter &painter, qreal rasterScale) const override;

private:
    QPointer<QWidget> widget_;
    QRect area_;
};

#endif
