#include "geometry/boxes.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "core/module1.h"

namespace geo {

FrameBesidePicture layOutBesidePicture(QWidget *body, QFrame *frame, int margin, const QMargins &gridMargins,
                                       int columnSpacing)
{
    FrameBesidePicture laid;
    laid.row = new QHBoxLayout(body);
    laid.row->setContentsMargins(margin, margin, margin, margin);
    laid.row->setSpacing(margin);
    laid.row->addWidget(frame, 0, Qt::AlignTop);
    laid.grid = new QGridLayout(frame);
    laid.grid->setContentsMargins(gridMargins);
    laid.grid->setHorizontalSpacing(columnSpacing);
    laid.grid->setVerticalSpacing(10);
    return laid;
}

void FrameBesidePicture::addPicture(QWidget *picture) const
{
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addStretch(1);
}

void fitBoxesBesidePicture(const QFrame *frame, const QVector<Row> &rows, int pictureWidth, int margin,
                           const QFont &boxFont, const QString &widest)
{
    if (rows.isEmpty()) return;
    int labelWidth = 0;
    for (const Row &row : rows) labelWidth = std::max(labelWidth, row.label->sizeHint().width());
    const int gridSpace = 4;   // left and right margins of the grid and the gap between its columns
    const int frameWidth = 792 - 3 * margin - pictureWidth;
    // With margin 8, a 475-pixel picture, a 1-pixel frame line and 90-pixel labels, the frame gets
    // 792 - 24 - 475 = 293 and each box 293 - 2 - 12 - 90 = 189.
    const int leftOver = frameWidth - 2 * frame->frameWidth() - 3 * gridSpace - labelWidth;
    const QLineEdit *first = rows.first().box;
    const int frameOfBox = 2 * first->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2 * 2 + 2;
    const int fits = QFontMetrics(boxFont).horizontalAdvance(widest) + frameOfBox;
    const int boxWidth = std::max(leftOver, fits);
    for (const Row &row : rows) row.box->setFixedWidth(boxWidth);
}

}   // namespace geo
