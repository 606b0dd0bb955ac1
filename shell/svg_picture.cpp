#include "shell/svg_picture.h"

#include <QPainter>

SvgPicture::SvgPicture(const QString &resource, QWidget *parent)
    : QWidget(parent), resource_(resource), renderer_(resource)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize SvgPicture::sizeHint() const
{
    return renderer_.defaultSize();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    renderer_.render(&painter, QRectF(rect()));
}

QIcon teacherIcon()
{
    QSvgRenderer renderer(QStringLiteral(":/drawings/teacher.svg"));
    QIcon icon;
    if (!renderer.isValid()) return icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Keep the picture's proportions inside the square icon.
        QSizeF size = renderer.defaultSize();
        size.scale(side, side, Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(QPointF((side - size.width()) / 2, (side - size.height()) / 2), size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
