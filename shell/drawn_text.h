#ifndef SHELL_DRAWN_TEXT_H
#define SHELL_DRAWN_TEXT_H

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "shell/window_print.h"

// Text drawn on a window at tab columns, line by line, the way a page is printed. It keeps its
// lines, so they survive being covered and are part of the printed window (PRINT SCREEN), as text.
// Tab column n starts n - 1 average character widths of the current font from the left edge.
class DrawnText : public QWidget, public SelfPainted {
    Q_OBJECT
public:
    struct Piece {
        int line;     // 0-based drawn line
        int column;   // tab column, 1 = left edge
        QString text;
        QFont font;
    };

    explicit DrawnText(QWidget *parent = nullptr);

    void clear();                          // erase all; the next text starts at the top
    void setDrawFont(const QFont &font);   // for the pieces that follow
    QFont drawFont() const { return font_; }
    void printAt(int column, const QString &text);
    void endLine();
    void printLine(int column, const QString &text)
    {
        printAt(column, text);
        endLine();
    }

    const QVector<Piece> &pieces() const { return pieces_; }
    int lineCount() const { return line_ + (lineOpen_ ? 1 : 0); }
    // A drawn line as plain text: each piece padded with blanks to its column (for tests).
    QString lineText(int line) const;
    QStringList lineTexts() const;   // every drawn line, as lineText gives it

    // Wide and high enough for everything drawn so far.
    QSize sizeHint() const override;
    void paintSurface(QPainter &painter) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont font_;
    QVector<Piece> pieces_;
    QVector<int> lineHeights_;
    int line_ = 0;
    bool lineOpen_ = false;
};

#endif
