#ifndef GEOMETRY_BOXES_H
#define GEOMETRY_BOXES_H

#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QVector>
#include <string>

#include "shell/calculator_window.h"

struct Module1;
class QFrame;

// What the geometry windows do alike with their boxes.
namespace geo {

// A length result: its report line (label + " =" + dimension line); returns its feet-inch text,
// for the window to put in the result's box.
const std::string &reportLength(Module1 &m, float feet, const char *label);

// The boxes of a frame that stands beside a picture in the restored window (792 pixels wide,
// `margin` pixels around and between the two; the frame's grid has 4-pixel margins and spacing):
// all of one width, taking what the labels leave of the frame, but never narrower than `widest`
// in the box font, so a figure is never cut off at the box's edge.
void fitBoxesBesidePicture(const QFrame *frame, const QVector<Row> &rows, int pictureWidth, int margin,
                           const QFont &boxFont, const QString &widest);

}  // namespace geo

#endif
