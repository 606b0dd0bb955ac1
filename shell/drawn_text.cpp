#include "shell/drawn_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "shell/look.h"

namespace {

// Tab column n starts n - 1 average character widths of the font from the left edge.
qreal columnX(const QFont &font, const QPaintDevice *device, int column)
{
    const QFontMetricsF metrics(font, device);
    const qreal width =
        QFontInfo(font).fixedPitch() ? metrics.horizontalAdvance(QLatin1Char('0')) : metrics.averageCharWidth();
    return (column - 1) * width;
}

}   // namespace

DrawnText::DrawnText(QWidget *parent) : QWidget(parent), font_(Look::arialBold(12)) {}

void DrawnText::clear()
{
    pieces_.clear();
    lineHeights_.clear();
    line_ = 0;
    lineOpen_ = false;
    updateGeometry();
    update();
}

void DrawnText::setDrawFont(const QFont &font) { font_ = font; }

void DrawnText::printAt(int column, const QString &text)
{
    // Printing does not move to another line or remember where the text ended, so pieces on one
    // line can overlap if their columns are too close.
    pieces_.append(Piece{line_, column < 1 ? 1 : column, text, font_});
    lineOpen_ = true;
    updateGeometry();
    update();
}

void DrawnText::endLine()
{
    // A line is as high as the font in use when it ends, empty or not, as on a printed page.
    lineHeights_.append(qRound(QFontMetricsF(font_, this).height()));
    ++line_;
    lineOpen_ = false;
    updateGeometry();
    update();
}

QString DrawnText::lineText(int line) const
{
    QString text;
    for (const Piece &piece : pieces_) {
        if (piece.line != line) continue;
        // Pads with spaces up to the column: after "AB", a piece at column 6 gets 3 spaces and
        // begins at index 5. If the text already reaches that far, the piece is joined on without
        // a gap. Pieces are taken in the order printed, not by column.
        if (text.size() < piece.column - 1) text += QString(piece.column - 1 - text.size(), QLatin1Char(' '));
        text += piece.text;
    }
    return text;
}

void DrawnText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSurface(painter);
}

void DrawnText::paintSurface(QPainter &painter)
{
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette().color(foregroundRole()));
    QVector<int> tops;
    int y = 0;
    for (int h : lineHeights_) {
        tops.append(y);
        y += h;
    }
    tops.append(y);   // the line still open, if any
    for (const Piece &piece : pieces_) {
        // Measured and sized as on screen, on the printer too: the lines keep their places.
        painter.setFont(fontAsOnScreen(piece.font, this, painter.device()));
        const QFontMetricsF metrics(piece.font, this);
        const qreal top = piece.line < tops.size() ? tops.at(piece.line) : y;
        painter.drawText(QPointF(columnX(piece.font, this, piece.column), top + metrics.ascent()), piece.text);
    }
}

QSize DrawnText::sizeHint() const
{
    qreal width = 0;
    for (const Piece &piece : pieces_) {
        const QFontMetricsF metrics(piece.font, this);
        width = std::max(width, columnX(piece.font, this, piece.column) + metrics.horizontalAdvance(piece.text));
    }
    int height = 0;
    for (int h : lineHeights_) height += h;
    // An open line has no stored height yet, so it is counted with the current font, as endLine
    // would do.
    if (lineOpen_) height += qRound(QFontMetricsF(font_, this).height());
    return QSize(qCeil(width), height);
}

QStringList DrawnText::lineTexts() const
{
    QStringList all;
    // A line ended without text gives an empty string, so list positions match line numbers.
    for (int i = 0; i < lineCount(); ++i) all << lineText(i);
    return all;
}
