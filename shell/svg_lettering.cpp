/*
 * Splits an SVG into texts a QPainter can draw and an SVG of everything else, then paints those
 * texts over the rectangle the rest is rendered into. takeTexts streams the document once from
 * reader to writer, with a stack of what the open elements pass down; a text element is either
 * stored with its resolved values or written back. paint maps the viewBox to the target and hands
 * each stored text to paintText. Each takeTexts call replaces the texts of the one before.
 */
#include "shell/svg_lettering.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// An SVG transform list ("translate(10 0) rotate(-32.3 299.6 248.5)") applied after `outer`.
QTransform parseTransform(const QString &list, QTransform outer, bool *ok)
{
    static const QRegularExpression operation(QStringLiteral("(\\w+)\\s*\\(([^)]*)\\)"));
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    auto it = operation.globalMatch(list);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QVector<double> v;
        for (const QString &number : match.captured(2).split(separators, Qt::SkipEmptyParts)) v << number.toDouble(ok);
        const QString name = match.captured(1);
        if (name == QLatin1String("translate") && (v.size() == 1 || v.size() == 2)) {
            outer.translate(v[0], v.size() == 2 ? v[1] : 0);
        } else if (name == QLatin1String("rotate") && (v.size() == 1 || v.size() == 3)) {
            // QTransform puts each new operation before those already there, so the last one in
            // the list acts on a point first, as SVG wants: "translate(10 0) scale(2)" takes x = 3
            // to 16. For the same reason a turn about a centre is written as shift to the centre,
            // turn, shift back.
            if (v.size() == 3) outer.translate(v[1], v[2]);
            outer.rotate(v[0]);
            if (v.size() == 3) outer.translate(-v[1], -v[2]);
        } else if (name == QLatin1String("scale") && (v.size() == 1 || v.size() == 2)) {
            outer.scale(v[0], v.size() == 2 ? v[1] : v[0]);
        } else if (name == QLatin1String("matrix") && v.size() == 6) {
            // Qt applies the left factor first, so the matrix stands left of everything gathered
            // so far.
            outer = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]) * outer;
        } else {
            *ok = false;
        }
    }
    return outer;
}

// What a text takes from the groups around it.
struct Inherited {
    QTransform transform;
    QString family = QStringLiteral("Arial");
    // With no font-size on the text or around it this stays 0, and takeTexts leaves the text in
    // the SVG.
    double size = 0;
    bool bold = false;
    bool italic = false;
    double anchorShift = 0;
    QString fill = QStringLiteral("#000000");
    bool plain = true;   // false under a stroke, an opacity or a style this does not draw
};

// Attributes a group may carry that change how the texts in it look, beyond those followed here.
bool changesTextLook(const QString &name)
{
    static const QStringList names{"opacity",      "fill-opacity",    "style",
                                   "class",        "filter",          "mask",
                                   "clip-path",    "font-variant",    "letter-spacing",
                                   "word-spacing", "text-decoration", "font",
                                   "font-stretch", "writing-mode",    "dominant-baseline"};
    return names.contains(name);
}

// Works on a copy, so the parent's entry on the stack stays as it was for the next sibling. A text
// is held to a short list of accepted attributes and any other makes it not plain; a group is
// refused only for the names in changesTextLook, so an unrelated attribute there does no harm.
Inherited inherit(Inherited in, const QXmlStreamAttributes &attributes, bool isText)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        const QString value = attribute.value().toString().trimmed();
        // A value that cannot be followed clears this: font-size "12px" does not convert to a
        // number, so the text stays in the SVG.
        bool ok = true;
        if (name == QLatin1String("font-family"))
            in.family = value;
        else if (name == QLatin1String("font-size"))
            in.size = value.toDouble(&ok);
        else if (name == QLatin1String("font-weight"))
            in.bold = value == QLatin1String("bold") || value.toInt() >= 600;
        else if (name == QLatin1String("font-style"))
            in.italic = value == QLatin1String("italic");
        else if (name == QLatin1String("text-anchor"))
            in.anchorShift = value == QLatin1String("middle") ? 0.5 : value == QLatin1String("end") ? 1 : 0;
        else if (name == QLatin1String("fill"))
            in.fill = value;
        else if (name == QLatin1String("transform"))
            in.transform = parseTransform(value, in.transform, &ok);
        else if (name == QLatin1String("stroke"))
            ok = value == QLatin1String("none");
        else if (isText)
            ok = name == QLatin1String("x") || name == QLatin1String("y") || name == QLatin1String("id");
        else
            ok = !changesTextLook(name);
        // Nothing sets plain back to true further down, so one such attribute on a group keeps
        // every text inside it in the picture.
        if (!ok) in.plain = false;
    }
    return in;
}

}   // namespace

QByteArray SvgLettering::takeTexts(const QByteArray &svg)
{
    texts_.clear();
    QByteArray rest;
    QXmlStreamReader reader(svg);
    QXmlStreamWriter writer(&rest);
    // The bottom entry holds the defaults and is never popped, so last() always has something to
    // return.
    QVector<Inherited> stack{Inherited()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            const Inherited in = inherit(stack.last(), reader.attributes(), true);
            bool xOk = false, yOk = false;
            Text text;
            text.anchor = QPointF(reader.attributes().value(QLatin1String("x")).toDouble(&xOk),
                                  reader.attributes().value(QLatin1String("y")).toDouble(&yOk));
            // Copied now because readElementText moves the reader on to the end tag, where these
            // attributes are gone.
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString content = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            text.text = content.simplified();
            text.transform = in.transform;
            text.family = in.family;
            text.size = in.size;
            text.bold = in.bold;
            text.italic = in.italic;
            text.anchorShift = in.anchorShift;
            text.colour = QColor(in.fill);
            // A fill that is no colour, such as "none", gives an invalid QColor and sends the text
            // back to the picture.
            if (in.plain && xOk && yOk && text.size > 0 && text.colour.isValid()) {
                if (!text.text.isEmpty()) texts_.append(text);
                continue;
            }
            // Left to the picture, exactly as it was.
            writer.writeStartElement(reader.namespaceUri().toString(), QStringLiteral("text"));
            writer.writeAttributes(attributes);
            writer.writeCharacters(content);
            writer.writeEndElement();
            continue;
        }
        if (reader.isStartElement()) stack.append(inherit(stack.last(), reader.attributes(), false));
        // A text's end tag was already consumed by readElementText, so each pop here matches a
        // push above; an element such as <path/> reports both a start and an end.
        if (reader.isEndElement() && stack.size() > 1) stack.removeLast();
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        // The SVG returned still holds all its texts, so any kept here would be drawn twice.
        texts_.clear();
        return svg;   // not ours to mend: the picture draws as the SVG renderer can
    }
    return rest;
}

void SvgLettering::paint(QPainter &painter, const QRectF &viewBox, const QRectF &target) const
{
    // An empty viewBox would mean dividing by a zero width or height below.
    if (texts_.isEmpty() || viewBox.isEmpty()) return;
    QTransform view;
    view.translate(target.x(), target.y());
    // Each axis has its own scale, so the viewBox fills the target exactly. With a viewBox from x
    // = 10, 200 wide, and a target from x = 50, 100 wide, x = 110 lands at (110 - 10) * 0.5 + 50 =
    // 100.
    view.scale(target.width() / viewBox.width(), target.height() / viewBox.height());
    view.translate(-viewBox.x(), -viewBox.y());
    const QTransform outer = painter.worldTransform();
    for (const Text &text : texts_) paintText(painter, text, view * outer);
    // paintText replaces the world transform for each text. Only the transform is put back: the
    // font and pen stay as the last text set them.
    painter.setWorldTransform(outer);
}

void SvgLettering::paintText(QPainter &painter, const Text &text, const QTransform &toDevice)
{
    const QPaintDevice *device = painter.device();
    const qreal dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    // Sizes are in the picture's units: as pixels whatever the device's resolution.
    QFont font(text.family);
    // A size of 12 gives 9 points at 96 dpi and 1.44 at 600 dpi, 12 pixels either way before the
    // transform scales them. Points keep a fractional size, which setPixelSize, taking an int,
    // could not.
    font.setPointSizeF(text.size * 72.0 / dpi);
    font.setBold(text.bold);
    font.setItalic(text.italic);
    painter.setWorldTransform(text.transform * toDevice);
    painter.setFont(font);
    painter.setPen(text.colour);
    // Measured for the painter's own device, so the shift matches the letters drawn: a
    // middle-anchored text 40 wide starts 20 left of x.
    const qreal width = QFontMetricsF(font, device).horizontalAdvance(text.text);
    painter.drawText(QPointF(text.anchor.x() - text.anchorShift * width, text.anchor.y()), text.text);
}
