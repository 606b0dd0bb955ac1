#ifndef GEOMETRY_BOXES_H
#define GEOMETRY_BOXES_H

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMargins>
#include <QString>
#include <QVector>
#include <string>

#include "shell/calculator_window.h"

struct Module1;
class QFrame;

// What the geometry windows do alike with their boxes.
namespace geo {

// A calculator's frame and its picture side by side at the top of the window's body, `margin`
// pixels around and between them; the frame holds a grid with the margins and spacing given.
struct FrameBesidePicture {
    QHBoxLayout *row = nullptr;
    QGridLayout *grid = nullptr;
    // The picture to the right of the frame; what the row has left stays empty.
    void addPicture(QWidget *picture) const;
};
FrameBesidePicture layOutBesidePicture(QWidget *body, QFrame *frame, int margin, const QMargins &gridMargins,
                                       int columnSpacing);

// The boxes of a frame that stands beside a picture in the restored window (792 pixels wide,
// `margin` pixels around and between the two; the frame's grid has 4-pixel margins and spacing):
// all of one width, taking what the labels leave of the frame, but never narrower than `widest`
// in the box font, so a figure is never cut off at the box's edge.
void fitBoxesBesidePicture(const QFrame *frame, const QVector<Row> &rows, int pictureWidth, int margin,
                           const QFont &boxFont, const QString &widest);

}   // namespace geo

#endif
