// The six bracing and skewed plate drawings as a detailer reads them: no line crosses or touches
// a label, so no dimension can be misread.
#include <QtTest>

#include <QFile>
#include <QFontMetricsF>
#include <QPolygonF>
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
    QPolygonF outline;   // the ink of the text, turned as the drawing turns it
};

QVector<QPointF> pointsOf(const QString &list)
{
    QVector<QPointF> points;
    for (const QString &pair : list.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        points << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
    }
    return points;
}

double distanceToStroke(QPointF p, const Stroke &s)
{
    const QPointF d = s.to - s.from;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - s.from, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = s.from + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

bool crosses(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto side = [](QPointF o, QPointF p, QPointF q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    return ((side(c, d, a) > 0) != (side(c, d, b) > 0)) && ((side(a, b, c) > 0) != (side(a, b, d) > 0));
}

// Half a pixel of white at least between a label's ink and a line's edge.
bool touches(const Label &label, const Stroke &s)
{
    const QPolygonF &box = label.outline;
    if (box.containsPoint(s.from, Qt::OddEvenFill) || box.containsPoint(s.to, Qt::OddEvenFill)) return true;
    for (int i = 0; i < box.size(); ++i) {
        const QPointF a = box.at(i), b = box.at((i + 1) % box.size());
        if (crosses(a, b, s.from, s.to) || distanceToStroke(a, s) < s.halfWidth + 0.5) return true;
    }
    return false;
}

Label labelOf(const QXmlStreamAttributes &a, const QString &text)
{
    QFont font(a.value(QLatin1String("font-family")).toString());
    font.setPixelSize(a.value(QLatin1String("font-size")).toInt());
    font.setBold(a.value(QLatin1String("font-weight")) == QLatin1String("bold"));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    const double x = a.value(QLatin1String("x")).toDouble(), y = a.value(QLatin1String("y")).toDouble();
    const QString anchor = a.value(QLatin1String("text-anchor")).toString();
    const double advance = metrics.horizontalAdvance(text);
    const double left = anchor == QLatin1String("middle") ? x - advance / 2
                        : anchor == QLatin1String("end")  ? x - advance
                                                          : x;
    QTransform turn;
    const QString transform = a.value(QLatin1String("transform")).toString();
    if (transform.startsWith(QLatin1String("rotate("))) {
        const QStringList v = transform.mid(7, transform.size() - 8).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const double cx = v.value(1).toDouble(), cy = v.value(2).toDouble();
        turn.translate(cx, cy).rotate(v.at(0).toDouble()).translate(-cx, -cy);
    }
    return {text, turn.map(QPolygonF(QRectF(left + ink.left(), y + ink.top(), ink.width(), ink.height())))};
}

}   // namespace

class TestBracingDrawings : public QObject {
    Q_OBJECT
private slots:
    void labelsClearOfLines_data();
    void labelsClearOfLines();
};

void TestBracingDrawings::labelsClearOfLines_data()
{
    QTest::addColumn<QString>("resource");
    for (const char *name : {"vertical_detail1", "diagonal_detail1", "diagonal_detail2", "diagonal_detail3",
                             "skew_detail1", "skew_detail2"})
        QTest::newRow(name) << QStringLiteral(":/drawings/%1.svg").arg(QLatin1String(name));
}

void TestBracingDrawings::labelsClearOfLines()
{
    QFETCH(QString, resource);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVector<Stroke> strokes;
    QVector<Label> labels;
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = svg.attributes();
        const QString element = svg.name().toString();
        const double half = a.value(QLatin1String("stroke-width")).toDouble() / 2;
        const bool stroked =
            a.hasAttribute(QLatin1String("stroke")) && a.value(QLatin1String("stroke")) != QLatin1String("none");
        if (element == QLatin1String("text")) {
            labels << labelOf(a, svg.readElementText());
        } else if (stroked && element == QLatin1String("line")) {
            strokes << Stroke{{a.value(QLatin1String("x1")).toDouble(), a.value(QLatin1String("y1")).toDouble()},
                              {a.value(QLatin1String("x2")).toDouble(), a.value(QLatin1String("y2")).toDouble()},
                              half};
        } else if (stroked && (element == QLatin1String("polyline") || element == QLatin1String("polygon"))) {
            QVector<QPointF> p = pointsOf(a.value(QLatin1String("points")).toString());
            if (element == QLatin1String("polygon")) p << p.first();
            for (int i = 1; i < p.size(); ++i) strokes << Stroke{p.at(i - 1), p.at(i), half};
        }
    }
    QVERIFY(!svg.hasError());
    QVERIFY(labels.size() > 15);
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
    QVERIFY2(touched.isEmpty(), qPrintable(touched.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestBracingDrawings)
#include "tst_bracing_drawings.moc"
