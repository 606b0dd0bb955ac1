#ifndef TESTS_SUPPORT_DRAWING_LABELS_H
#define TESTS_SUPPORT_DRAWING_LABELS_H

#include <QString>
#include <QStringList>

// A picture as a detailer reads it on screen: its labels lettered as the program letters them, its
// lines, arrowheads and frames as the SVG renderer draws them. Gives every label whose ink comes
// closer than `clearance` pixels to other ink (a line, an arrowhead, a frame, another label), or
// that runs off the picture, each with the gap and what it stands against; empty when all stand
// clear. A title's underline is part of the title. `labels` is how many labels the picture has,
// so a test can tell an empty answer from a picture that was not read.
QStringList CrowdedLabels(const QString &resource, double clearance, int *labels = nullptr);

#endif
