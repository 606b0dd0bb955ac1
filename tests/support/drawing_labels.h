#ifndef TESTS_SUPPORT_DRAWING_LABELS_H
#define TESTS_SUPPORT_DRAWING_LABELS_H

#include <QString>
#include <QStringList>

// A drawing as a detailer reads it: every label of the SVG picture whose ink comes within half a
// pixel of a line, frame, bolt hole or arrowhead, each named with the line it touches. Empty when
// every label stands clear. `labels` is how many labels the picture has, so a test can tell an
// empty answer from a picture that was not read.
QStringList LabelsTouchingLines(const QString &resource, int *labels = nullptr);

#endif
