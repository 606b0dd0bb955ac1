#include "shell/window_print.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>

#include "shell/shell_parts.h"

namespace {

// The colour painted under a widget, else its palette's background where it fills one.
QBrush backgroundOf(const QWidget *widget)
{
    const QColor painted = paintedBackground(widget);
    if (painted.isValid()) return painted;
    if (widget->autoFillBackground()) return widget->palette().brush(widget->backgroundRole());
    return Qt::NoBrush;
}

void fillBackground(QPainter &painter, const QWidget *widget)
{
    const QBrush brush = backgroundOf(widget);
    if (brush.style() != Qt::NoBrush) painter.fillRect(widget->rect(), brush);
}

// A widget that draws nothing but its background: a window's page, a frame without a border.
bool drawsOnlyBackground(const QWidget *widget)
{
    if (widget->metaObject() == &QWidget::staticMetaObject) return true;
    const auto *frame = qobject_cast<const QFrame *>(widget);
    return frame && frame->metaObject() == &QFrame::staticMetaObject && frame->frameShape() == QFrame::NoFrame;
}

// A label of plain text with no border, picture or indent: its text can go down as letters,
// placed as the label places it on screen.
bool isPlainTextLabel(const QLabel *label)
{
    if (!label || label->metaObject() != &QLabel::staticMetaObject) return false;
    if (label->frameShape() != QFrame::NoFrame || label->indent() >= 0 || !label->styleSheet().isEmpty()) return false;
    if (!label->pixmap().isNull() || !label->picture().isNull() || label->movie()) return false;
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

void paintLabelText(QPainter &painter, const QLabel *label)
{
    const int margin = label->margin();
    const QRect contents = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int flags = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    if (label->buddy() && label->text().contains(QLatin1Char('&'))) flags |= Qt::TextShowMnemonic;
    painter.setFont(fontAsOnScreen(label->font(), label, painter.device()));
    label->style()->drawItemText(&painter, contents, flags, label->palette(), label->isEnabled(), label->text(),
                                 label->foregroundRole());
}

// Nothing painted at all: a scroll area with no frame leaves its whole area clear.
bool allClear(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) return false;
    }
    return true;
}

// One control drawn by Qt into an image of rasterScale pixels per screen pixel, alone or with
// the controls inside it; what it leaves unpainted stays clear, so what lies under it shows. An
// image with nothing on it is left out: on paper even a clear image turns the page around it
// into pixels.
void paintAsImage(QPainter &painter, QWidget *widget, qreal rasterScale, QWidget::RenderFlags flags)
{
    const QSize pixels(qCeil(widget->width() * rasterScale), qCeil(widget->height() * rasterScale));
    if (pixels.isEmpty()) return;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter imagePainter(&image);
        imagePainter.scale(rasterScale, rasterScale);
        widget->render(&imagePainter, QPoint(), QRegion(widget->rect()), flags);
    }
    if (allClear(image)) return;
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(widget->size())), image);
}

void paintWidget(QPainter &painter, QWidget *widget, qreal rasterScale)
{
    if (auto *own = dynamic_cast<SelfPainted *>(widget)) {
        fillBackground(painter, widget);
        painter.save();
        own->paintSurface(painter);
        painter.restore();
    } else if (drawsOnlyBackground(widget)) {
        fillBackground(painter, widget);
    } else if (auto *label = qobject_cast<QLabel *>(widget); isPlainTextLabel(label)) {
        fillBackground(painter, widget);
        painter.save();
        paintLabelText(painter, label);
        painter.restore();
    } else if (qobject_cast<QAbstractItemView *>(widget)) {
        // A list draws its entries in its viewport, a plain widget to look at: the list goes
        // down whole, entries, marks and all, as one image.
        paintAsImage(painter, widget, rasterScale, QWidget::DrawChildren);
        return;
    } else {
        paintAsImage(painter, widget, rasterScale, QWidget::RenderFlags());
    }
    // Then the controls inside it, first the lowest, each cut to its own area as on screen.
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || child->isHidden()) continue;
        painter.save();
        painter.translate(child->pos());
        painter.setClipRect(child->rect(), Qt::IntersectClip);
        paintWidget(painter, child, rasterScale);
        painter.restore();
    }
}

}   // namespace

QFont fontAsOnScreen(const QFont &font, const QWidget *widget, const QPaintDevice *device)
{
    if (!device || device->logicalDpiY() <= 0) return font;
    const int pixels = QFontInfo(QFont(font, widget)).pixelSize();
    QFont sized(font);
    sized.setPointSizeF(pixels * 72.0 / device->logicalDpiY());
    return sized;
}

PrintedWindow::PrintedWindow(QWidget *widget, const QRect &area)
    : widget_(widget), area_(area.isNull() && widget ? widget->rect() : area)
{
}

void PrintedWindow::paint(QPainter &painter, qreal rasterScale) const
{
    if (!widget_ || area_.isEmpty()) return;
    painter.save();
    painter.translate(-area_.topLeft());
    painter.setClipRect(area_, Qt::IntersectClip);
    // Whatever of the area lies outside the widget shows the widget's own background.
    const QBrush own = backgroundOf(widget_);
    painter.fillRect(area_, own.style() != Qt::NoBrush ? own : widget_->palette().brush(widget_->backgroundRole()));
    paintWidget(painter, widget_, rasterScale);
    painter.restore();
}
