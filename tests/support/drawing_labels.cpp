#include "tests/support/drawing_labels.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStack>
#include <QTransform>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace {

struct Stroke {
    QPointF from, to;
    double halfWidth;
};

struct Label {
    QString text;
    QPolygonF outline;   // the ink of the text, turned and shifted as the drawing places it
};

double number(const QXmlStreamAttributes &a, const char *name) { return a.value(QLatin1String(name)).toDouble(); }

QVector<QPointF> pointsOf(const QString &list)
{
    QVector<QPointF> points;
    for (const QString &pair : list.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        points << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
    return points;
}

// Only the two forms the drawings use: rotate(angle cx cy) on a label, translate(dx,dy) on a group.
QTransform transformOf(const QXmlStreamAttributes &a)
{
    QTransform t;
    const QString text = a.value(QLatin1String("transform")).toString();
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0) return t;
    const QStringList v = text.mid(open + 1, text.indexOf(QLatin1Char(')')) - open - 1)
                              .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    if (text.startsWith(QLatin1String("translate("))) {
        t.translate(v.value(0).toDouble(), v.value(1).toDouble());
    } else if (text.startsWith(QLatin1String("rotate("))) {
        const double cx = v.value(1).toDouble(), cy = v.value(2).toDouble();
        t.translate(cx, cy).rotate(v.value(0).toDouble()).translate(-cx, -cy);
    }
    return t;
}

double distanceToStroke(QPointF p, QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - from, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = from + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

bool crosses(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto side = [](QPointF o, QPointF p, QPointF q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    return ((side(c, d, a) > 0) != (side(c, d, b) > 0)) && ((side(a, b, c) > 0) != (side(a, b, d) > 0));
}

double gapBetween(QPointF a, QPointF b, const Stroke &s)
{
    if (crosses(a, b, s.from, s.to)) return 0;
    return std::min({distanceToStroke(a, s.from, s.to), distanceToStroke(b, s.from, s.to),
                     distanceToStroke(s.from, a, b), distanceToStroke(s.to, a, b)});
}

// Half a pixel of white at least between a label's ink and a line's edge.
bool touches(const Label &label, const Stroke &s)
{
    const QPolygonF &box = label.outline;
    if (box.containsPoint(s.from, Qt::OddEvenFill) || box.containsPoint(s.to, Qt::OddEvenFill)) return true;
    for (int i = 0; i < box.size(); ++i)
        if (gapBetween(box.at(i), box.at((i + 1) % box.size()), s) < s.halfWidth + 0.5) return true;
    return false;
}

Label labelOf(const QXmlStreamAttributes &a, const QString &text, const QTransform &group)
{
    QFont font(a.value(QLatin1String("font-family")).toString());
    font.setPixelSize(a.value(QLatin1String("font-size")).toInt());
    font.setBold(a.value(QLatin1String("font-weight")) == QLatin1String("bold"));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    const double x = number(a, "x"), y = number(a, "y");
    const QString anchor = a.value(QLatin1String("text-anchor")).toString();
    const double advance = metrics.horizontalAdvance(text);
    const double left = anchor == QLatin1String("middle") ? x - advance / 2
                        : anchor == QLatin1String("end")  ? x - advance
                                                          : x;
    const QPolygonF box(QRectF(left + ink.left(), y + ink.top(), ink.width(), ink.height()));
    return {text, (transformOf(a) * group).map(box)};
}

// A closed outline as the strokes of its sides; a bolt hole as a fine polygon.
void addOutline(QVector<Stroke> &strokes, QVector<QPointF> corners, double half, const QTransform &group)
{
    corners << corners.first();
    for (int i = 1; i < corners.size(); ++i)
        strokes << Stroke{group.map(corners.at(i - 1)), group.map(corners.at(i)), half};
}

QVector<QPointF> circleOf(const QXmlStreamAttributes &a)
{
    const double cx = number(a, "cx"), cy = number(a, "cy"), r = number(a, "r");
    QVector<QPointF> points;
    for (int i = 0; i < 72; ++i) {
        const double angle = i * 2 * M_PI / 72;
        points << QPointF(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return points;
}

}   // namespace

QStringList LabelsTouchingLines(const QString &resource, int *labelCount)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot open ") + resource};
    QVector<Stroke> strokes;
    QVector<Label> labels;
    QStack<QTransform> groups;
    groups.push(QTransform());
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        const QXmlStreamReader::TokenType token = svg.readNext();
        if (token == QXmlStreamReader::EndElement && svg.name() == QLatin1String("g")) groups.pop();
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = svg.attributes();
        const QString element = svg.name().toString();
        const QTransform &group = groups.top();
        const double half = number(a, "stroke-width") / 2;
        const bool stroked =
            a.hasAttribute(QLatin1String("stroke")) && a.value(QLatin1String("stroke")) != QLatin1String("none");
        if (element == QLatin1String("g")) {
            groups.push(transformOf(a) * group);
        } else if (element == QLatin1String("text")) {
            labels << labelOf(a, svg.readElementText(), group);
        } else if (!stroked) {
            continue;
        } else if (element == QLatin1String("line")) {
            strokes << Stroke{group.map(QPointF(number(a, "x1"), number(a, "y1"))),
                              group.map(QPointF(number(a, "x2"), number(a, "y2"))), half};
        } else if (element == QLatin1String("polyline")) {
            const QVector<QPointF> p = pointsOf(a.value(QLatin1String("points")).toString());
            for (int i = 1; i < p.size(); ++i) strokes << Stroke{group.map(p.at(i - 1)), group.map(p.at(i)), half};
        } else if (element == QLatin1String("polygon")) {
            addOutline(strokes, pointsOf(a.value(QLatin1String("points")).toString()), half, group);
        } else if (element == QLatin1String("rect")) {
            const QRectF r(number(a, "x"), number(a, "y"), number(a, "width"), number(a, "height"));
            addOutline(strokes, {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, half, group);
        } else if (element == QLatin1String("circle")) {
            addOutline(strokes, circleOf(a), half, group);
        }
    }
    if (svg.hasError()) return {resource + QStringLiteral(": ") + svg.errorString()};
    if (labelCount) *labelCount = labels.size();
    QStringList touched;
    for (const Label &label : labels)
        for (const Stroke &s : strokes)
            if (touches(label, s))
                touched << QStringLiteral("\"%1\" and the line %2,%3 %4,%5")
                               .arg(label.text)
                               .arg(s.from.x())
                               .arg(s.from.y())
                               .arg(s.to.x())
                               .arg(s.to.y());
    return touched;
}
