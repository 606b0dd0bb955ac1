/*
 * Measures how closely a drawing's lettering stands to its lines and to other lettering, working
 * on rasters four times finer than the picture. The texts are taken out of the SVG and drawn one
 * by one to give each label its ink, and level lines that underline a title are moved from the
 * drawing to that title. What remains is rendered once and turned into a distance map, where each
 * label looks up its nearest line. Labels are compared with each other point by point. All ink
 * shares one coordinate system, fine points counted from the picture's top left corner.
 */
#include "tests/support/drawing_labels.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "shell/svg_lettering.h"

namespace {

// Each picture pixel is measured as Fine x Fine points, so a gap is known to a quarter pixel.
constexpr int Fine = 4;

// The faintest edge of antialiasing does not count: a grey of 223 is ink, 224 is still paper.
bool isInk(QRgb pixel) { return qGray(pixel) < 224; }

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The ink of one label (or of the whole picture), in fine points of the picture.
struct Ink {
    QVector<QPoint> points;
    QRect bounds;

    // Adds the image's ink to what is already held. `origin` is where the image's corner lies in
    // the picture, in fine points, so points left of or above the picture come out negative.
    void take(const QImage &image, QPoint origin)
    {
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (isInk(line[x])) points << origin + QPoint(x, y);
        }
        // The bounds start as a null rectangle, which a union ignores, so the first point sets
        // them and a label without ink keeps them null.
        for (const QPoint &p : points) bounds |= QRect(p, QSize(1, 1));
    }
};

struct Label {
    SvgLettering::Text text;
    Ink ink;
    bool upright = false;   // only moved, not turned: it may have an underline
};

// Draws one text as the program letters it, in black; `view` takes the picture's units to the device.
void letter(QPainter &painter, SvgLettering::Text text, const QTransform &view)
{
    text.colour = Qt::black;
    SvgLettering::paintText(painter, text, view);
}

// Where the text may put ink, in whole picture pixels, with room for antialiasing.
QRect reachOf(const SvgLettering::Text &text)
{
    QFont font(text.family);
    // Fonts take whole pixel sizes of at least 1, so 10.2 becomes 11 and the box errs on the large
    // side.
    font.setPixelSize(std::max(1, int(std::ceil(text.size))));
    font.setBold(text.bold);
    font.setItalic(text.italic);
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text.text);
    // The text starts left of its anchor by its share of the width: with a shift of 0.5 and a
    // width of 40 it starts 20 before the anchor.
    const QRectF box =
        metrics.boundingRect(text.text).translated(text.anchor.x() - text.anchorShift * width, text.anchor.y());
    // The margin is added before the transform, so it turns with the text. A width of 50 gets 8
    // units at each end. Rounding outward keeps partly covered pixels.
    return text.transform.mapRect(box.adjusted(-width * 0.1 - 3, -3, width * 0.1 + 3, 3)).toAlignedRect();
}

Label labelOf(const SvgLettering::Text &text)
{
    const QRect reach = reachOf(text);
    QImage image = blank(reach.size() * Fine);
    {
        QPainter painter(&image);
        // The translation acts first, then the scale. With reach starting at x = 10, picture x =
        // 12 lands on image column 8, and adding the origin 10 * 4 below gives 48, which is 12 * 4
        // again.
        letter(painter, text, QTransform().scale(Fine, Fine).translate(-reach.x(), -reach.y()));
    }
    // The transform types are ordered, so this also rules out scaled text, not just turned text.
    Label label{text, {}, text.transform.type() <= QTransform::TxTranslate};
    label.ink.take(image, reach.topLeft() * Fine);
    return label;
}

// A line drawn straight across, in no moved or turned group: what a title's underline is.
struct Rule {
    int from, to;   // where it is written in the picture's text
    QLineF line;
    double width;
    Qt::PenCapStyle cap;
};

// The stroke a line takes from its groups and its own attributes.
struct Stroke {
    bool drawn = false;
    double width = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    bool moved = false;
};

// The outer stroke comes in as a copy, and only attributes present on the element replace its
// values. `moved` is never cleared, so one transform on a group marks everything inside it.
Stroke strokeOf(Stroke outer, const QXmlStreamAttributes &a)
{
    if (a.hasAttribute(QLatin1String("stroke")))
        outer.drawn = a.value(QLatin1String("stroke")) != QLatin1String("none");
    if (a.hasAttribute(QLatin1String("stroke-width"))) outer.width = a.value(QLatin1String("stroke-width")).toDouble();
    if (a.hasAttribute(QLatin1String("stroke-linecap"))) {
        const auto cap = a.value(QLatin1String("stroke-linecap"));
        outer.cap = cap == QLatin1String("round")    ? Qt::RoundCap
                    : cap == QLatin1String("square") ? Qt::SquareCap
                                                     : Qt::FlatCap;
    }
    if (a.hasAttribute(QLatin1String("transform"))) outer.moved = true;
    return outer;
}

QVector<Rule> rulesOf(const QString &svg)
{
    QVector<Rule> rules;
    // One entry for each open element, above a default that stays for the whole reading, so last()
    // has a value even at the root element.
    QVector<Stroke> strokes{Stroke()};
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        const int from = int(reader.characterOffset());
        reader.readNext();
        if (reader.isEndElement()) strokes.removeLast();
        if (!reader.isStartElement()) continue;
        const QXmlStreamAttributes a = reader.attributes();
        const Stroke s = strokeOf(strokes.last(), a);
        const auto number = [&a](const char *name) { return a.value(QLatin1String(name)).toDouble(); };
        // Attributes that are absent read as 0, so a line with neither y1 nor y2 counts as level.
        if (reader.name() == QLatin1String("line") && s.drawn && !s.moved && number("y1") == number("y2")) {
            const QLineF line(number("x1"), number("y1"), number("x2"), number("y2"));
            // This consumes the line's end tag as well, which is why the line is not pushed: no
            // end element will come to pop it. It also puts the reader just behind the element,
            // where the cut must end.
            reader.skipCurrentElement();
            // The reader has gone past the '<' by the time it knows a new element starts.
            rules << Rule{int(svg.lastIndexOf(QLatin1Char('<'), from)), int(reader.characterOffset()), line, s.width,
                          s.cap};
            continue;
        }
        strokes << s;
    }
    return rules;
}

// A rule is a title's underline when it runs under the title's baseline, close to it, from about
// where the title's ink starts to about where it ends.
bool isUnderlineOf(const Rule &rule, const Label &label)
{
    // The underline test compares plain x and y values, which means something only for a label
    // that is not turned or scaled.
    if (!label.upright || label.ink.points.isEmpty()) return false;
    const double size = label.text.size;
    const double baseline = label.text.transform.map(label.text.anchor).y();
    const double below = rule.line.y1() - baseline;
    // Back from fine points to picture pixels. The rectangle is built from width and height
    // because QRect::right() is the last point inside, one short of the edge.
    const QRectF ink(QPointF(label.ink.bounds.left(), label.ink.bounds.top()) / Fine,
                     QSizeF(label.ink.bounds.width(), label.ink.bounds.height()) / Fine);
    const double left = std::min(rule.line.x1(), rule.line.x2()), right = std::max(rule.line.x1(), rule.line.x2());
    const double slack = 0.25 * size;
    // For size 20, baseline 30 and ink from 10 to 90, the line must lie below 30 and no lower than
    // 38, start between 5 and 15 and end between 85 and 95.
    return below > 0 && below <= 0.4 * size && std::abs(left - ink.left()) <= slack &&
           std::abs(right - ink.right()) <= slack;
}

void addUnderline(Label &label, const Rule &rule)
{
    // A level line has no height, so the margin is what gives its stroke and caps room in the
    // image.
    const QRect reach = QRectF(rule.line.p1(), rule.line.p2()).normalized().adjusted(-3, -3, 3, 3).toAlignedRect();
    QImage image = blank(reach.size() * Fine);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform().scale(Fine, Fine).translate(-reach.x(), -reach.y()));
        painter.setPen(QPen(Qt::black, rule.width, Qt::SolidLine, rule.cap));
        painter.drawLine(rule.line);
    }
    Ink line;
    line.take(image, reach.topLeft() * Fine);
    // Points shared with a descender end up in the list twice. That is harmless for the nearest
    // distances taken from it, but a count of these points would be too high.
    label.ink.points += line.points;
    label.ink.bounds |= line.bounds;
}

// The picture's text with the given rules cut out.
QByteArray without(QString svg, QVector<Rule> rules)
{
    // Cutting from the back keeps the remaining offsets valid: with rules at 100 and 300, removing
    // the one at 300 first leaves 100 where it was. The offsets count QString characters, so the
    // cuts also come before the conversion to UTF-8.
    std::sort(rules.begin(), rules.end(), [](const Rule &a, const Rule &b) { return a.from > b.from; });
    for (const Rule &rule : rules) svg.remove(rule.from, rule.to - rule.from);
    return svg.toUtf8();
}

// Squared distance from each fine point to the nearest ink, by rows then columns (exact, in one
// pass each way).
void distancesAlong(std::vector<float> &f, int n, int stride, int start, std::vector<float> &d, std::vector<int> &v,
                    std::vector<float> &z)
{
    // Each cell q stands for a parabola of height at(q) with its lowest point at q, and the result
    // is the lowest parabola over each cell. v[0..k] lists the parabolas that are lowest
    // somewhere, from left to right, and v[i] rules between z[i] and z[i + 1].
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    const auto at = [&](int q) { return f[start + q * stride]; };
    for (int q = 1; q < n; ++q) {
        // s is where the new parabola crosses the last one kept. If that is not beyond where the
        // last one began, the last is nowhere lowest and is dropped; z[0] at minus infinity stops
        // this at the first. For heights 0, 9, 1, cell 2 drops cell 1 and crosses cell 0 at 1.25,
        // giving 0, 1, 1.
        float s;
        while ((s = ((at(q) + float(q) * q) - (at(v[k]) + float(v[k]) * v[k])) / (2.0f * q - 2.0f * v[k])) <= z[k]) --k;
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<float>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        d[q] = float(q - v[k]) * (q - v[k]) + at(v[k]);
    }
    // Copied back only now, since at() reads the old heights from f until the last distance is
    // known.
    for (int q = 0; q < n; ++q) f[start + q * stride] = d[q];
}

std::vector<float> squaredDistances(const QImage &image)
{
    const int w = image.width(), h = image.height();
    // Large but finite: with infinity, two cells without ink would subtract to NaN in the
    // crossing. A picture without lines keeps about this value everywhere, a gap of some 250000
    // pixels.
    const float far = 1e12f;
    std::vector<float> f(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) f[size_t(y) * w + x] = isInk(line[x]) ? 0 : far;
    }
    // The work arrays serve both passes, so they take the longer side; z needs one more for the
    // closing infinity.
    const int n = std::max(w, h);
    std::vector<float> d(n);
    std::vector<int> v(n);
    std::vector<float> z(n + 1);
    // The columns leave squared vertical distances, and the rows add the horizontal part to them.
    // Ink 4 down and 3 across gives 16 first, then 16 + 9 = 25.
    for (int x = 0; x < w; ++x) distancesAlong(f, h, w, x, d, v, z);
    for (int y = 0; y < h; ++y) distancesAlong(f, w, 1, y * w, d, v, z);
    return f;
}

// A gap between two fine points' squares, in picture pixels.
double gap(double squared) { return std::max(0.0, std::sqrt(squared) - 1) / Fine; }

QString pixels(double value) { return QString::number(value, 'f', 2); }

// The nearest ink of the lines to a point, found in the square around it.
QPoint nearestInk(const QImage &lines, QPoint at, int reach)
{
    // Without ink in the square the starting point itself is returned. Of equally near points the
    // topmost wins, then the leftmost.
    QPoint best = at;
    double bestDistance = std::numeric_limits<double>::max();
    for (int y = std::max(0, at.y() - reach); y <= std::min(lines.height() - 1, at.y() + reach); ++y)
        for (int x = std::max(0, at.x() - reach); x <= std::min(lines.width() - 1, at.x() + reach); ++x)
            if (isInk(lines.pixel(x, y))) {
                const double d = QPointF::dotProduct(QPointF(x - at.x(), y - at.y()), QPointF(x - at.x(), y - at.y()));
                if (d < bestDistance) bestDistance = d, best = QPoint(x, y);
            }
    return best;
}

double squaredGapBetween(const Ink &a, const Ink &b, int reach)
{
    // Only points within reach of the other label's bounds can matter, which keeps the pairwise
    // loop below short. If either side has none left, the result is the largest double, so a gap
    // beyond reach may come back as that instead of its true size.
    const QRect nearB = b.bounds.adjusted(-reach, -reach, reach, reach);
    const QRect nearA = a.bounds.adjusted(-reach, -reach, reach, reach);
    QVector<QPoint> fromA, fromB;
    for (const QPoint &p : a.points)
        if (nearB.contains(p)) fromA << p;
    for (const QPoint &p : b.points)
        if (nearA.contains(p)) fromB << p;
    double best = std::numeric_limits<double>::max();
    for (const QPoint &p : fromA)
        for (const QPoint &q : fromB) best = std::min(best, double(QPoint::dotProduct(p - q, p - q)));
    return best;
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// How many fine points the labels, read one by one, differ from the program's lettering of them
// all at once: none, unless this reading no longer letters as the program does.
int pointsLetteredOtherwise(const SvgLettering &lettering, const QVector<Label> &labels, QSize size)
{
    QImage together = blank(size * Fine);
    {
        QPainter painter(&together);
        painter.scale(Fine, Fine);
        lettering.paint(painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
    }
    Ink program;
    program.take(together, QPoint());
    // Packs x into the upper 32 bits and y into the lower, so different points never share a key.
    const auto key = [](QPoint p) { return quint64(quint32(p.x())) << 32 | quint32(p.y()); };
    const QRect inside(QPoint(), size * Fine);
    QSet<quint64> read;
    // The set counts a point once even where labels overlap, and ink outside the picture is
    // skipped because the joint image cannot hold it.
    for (const Label &label : labels)
        for (const QPoint &p : label.ink.points)
            if (inside.contains(p)) read.insert(key(p));
    int differing = 0;
    // Matched points leave the set, so what remains was inked by the labels alone. If the program
    // inks A, B, C and the labels B, C, D, the answer is 1 + 1 = 2.
    for (const QPoint &p : program.points) differing += read.remove(key(p)) ? 0 : 1;
    return differing + read.size();
}

// Everything but the labels and the titles' underlines, as the SVG renderer draws it.
QImage linesOf(const QString &source, const QVector<Rule> &underlines, QSize size)
{
    SvgLettering texts;
    // Called for the picture it returns, with the texts gone; the underlines are cut first so that
    // no title is measured against its own.
    const QByteArray picture = texts.takeTexts(without(source, underlines));
    QImage lines = blank(size * Fine);
    QPainter painter(&lines);
    QSvgRenderer(picture).render(&painter, QRectF(QPointF(), size * Fine));
    return lines;
}

}   // namespace

QStringList CrowdedLabels(const QString &resource, double clearance, int *labelCount)
{
    QFile file(resource);
    // Each early return gives one message and leaves `labelCount` untouched, so an unreadable
    // picture never passes for one with nothing crowded.
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot open ") + resource};
    const QString source = QString::fromUtf8(file.readAll());
    SvgLettering lettering;
    const QSvgRenderer whole(lettering.takeTexts(source.toUtf8()));
    if (!whole.isValid()) return {resource + QStringLiteral(" is not a picture")};
    const QSize size = whole.defaultSize();
    // One SVG unit must be one picture pixel with the origin at the corner, since label ink and
    // rendered lines are matched by position alone.
    if (whole.viewBoxF() != QRectF(QPointF(), size))
        return {resource + QStringLiteral(" is not drawn at its own size")};

    QVector<Label> labels;
    for (const SvgLettering::Text &text : lettering.texts()) labels << labelOf(text);
    if (labelCount) *labelCount = labels.size();
    QStringList crowded;
    // Compared before underlines join the labels, as their ink is not part of the texts'
    // lettering.
    if (const int differing = pointsLetteredOtherwise(lettering, labels, size))
        crowded << QStringLiteral("the labels are read at %1 points where the program letters none, or the other way")
                       .arg(differing);

    QVector<Rule> underlines;
    for (const Rule &rule : rulesOf(source))
        for (Label &label : labels)
            if (isUnderlineOf(rule, label)) {
                // A rule goes to the first label it fits and to no other. Only rules placed this
                // way are cut from the lines; the rest stay as something to keep clear of.
                addUnderline(label, rule);
                underlines << rule;
                break;
            }
    const QImage lines = linesOf(source, underlines, size);
    const std::vector<float> toLines = squaredDistances(lines);
    const QRect inside(QPoint(), size * Fine);
    // A gap is the distance between points less 1, divided by 4, so the search must go one point
    // further than the clearance. For 1.5 pixels this is 7, and a distance of 7 is a gap of
    // exactly 1.5.
    const int reach = int(std::ceil(clearance * Fine)) + 1;

    for (int i = 0; i < labels.size(); ++i) {
        const Label &label = labels.at(i);
        // Stays at the maximum when no ink lies inside the picture, which gives a huge gap and no
        // report about lines.
        float nearest = std::numeric_limits<float>::max();
        QPoint from;
        bool off = false;
        for (const QPoint &p : label.ink.points) {
            // The distance map has no entry for such a point; its index would fall in another row
            // or outside the vector.
            if (!inside.contains(p)) {
                off = true;
                continue;
            }
            const float d = toLines[size_t(p.y()) * lines.width() + p.x()];
            if (d < nearest) nearest = d, from = p;
        }
        if (off) crowded << quoted(label.text.text) + QStringLiteral(" runs off the picture");
        if (gap(nearest) < clearance) {
            // The map tells how far the ink is but not where, so the place is searched for only
            // once there is something to report.
            const QPointF at = QPointF(nearestInk(lines, from, reach)) / Fine;
            crowded << QStringLiteral("%1 stands %2 px from a line at %3,%4")
                           .arg(quoted(label.text.text), pixels(gap(nearest)), pixels(at.x()), pixels(at.y()));
        }
        // Starting after i reports each pair once, under the earlier label.
        for (int j = i + 1; j < labels.size(); ++j) {
            const Label &other = labels.at(j);
            if (!label.ink.bounds.adjusted(-reach, -reach, reach, reach).intersects(other.ink.bounds)) continue;
            const double between = gap(squaredGapBetween(label.ink, other.ink, reach));
            if (between < clearance)
                crowded << QStringLiteral("%1 stands %2 px from %3")
                               .arg(quoted(label.text.text), pixels(between), quoted(other.text.text));
        }
    }
    return crowded;
}
