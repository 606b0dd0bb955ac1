#ifndef SHELL_SVG_LETTERING_H
#define SHELL_SVG_LETTERING_H

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTransform>
#include <QVector>

class QPainter;
class QRectF;

// The letters and numbers of a picture, taken out of its SVG and drawn as text, so that on paper
// they stay letters a reader can find and copy, not outlines. Texts this does not draw exactly as
// the SVG gives them (stroked, stretched to a length, placed glyph by glyph) stay in the SVG.
class SvgLettering {
public:
    // Splits an SVG into its plain texts (kept here) and the rest of the picture (returned).
    QByteArray takeTexts(const QByteArray &svg);

    // Draws the texts into target, where the picture's viewBox is drawn.
    void paint(QPainter &painter, const QRectF &viewBox, const QRectF &target) const;

    struct Text {
        QString text;
        QPointF anchor;         // x, y of the baseline, in the SVG's user units
        QTransform transform;   // from the text's user units to the picture's
        QString family;
        double size = 0;   // user units
        bool bold = false;
        bool italic = false;
        double anchorShift = 0;   // 0 start, 0.5 middle, 1 end: how much of the width lies left of x
        QColor colour;
    };
    const QVector<Text> &texts() const { return texts_; }
    // Draws one text, `toDevice` taking the picture's units to the painter's device.
    static void paintText(QPainter &painter, const Text &text, const QTransform &toDevice);

private:
    QVector<Text> texts_;
};

#endif
