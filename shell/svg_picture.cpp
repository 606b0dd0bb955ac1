#include "shell/svg_picture.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

namespace {

QByteArray readAll(const QString &resource)
{
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}   // namespace

SvgPicture::SvgPicture(const QString &resource, QWidget *parent)
    : QWidget(parent), resource_(resource), renderer_(lettering_.takeTexts(readAll(resource)))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize SvgPicture::sizeHint() const { return renderer_.defaultSize(); }

void SvgPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSurface(painter);
}

void SvgPicture::paintSurface(QPainter &painter)
{
    renderer_.render(&painter, QRectF(rect()));
    lettering_.paint(painter, renderer_.viewBoxF(), QRectF(rect()));
}

namespace {

// Draws the icon only at the sizes a window system asks for, when it asks: rendering every size
// up front would hold up the first window.
class TeacherIconEngine : public QIconEngine {
public:
    TeacherIconEngine() : renderer_(QStringLiteral(":/drawings/teacher.svg")) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // Keep the picture's proportions inside the square icon.
        QSizeF size = renderer_.defaultSize();
        size.scale(rect.size(), Qt::KeepAspectRatio);
        renderer_.render(painter, QRectF(QPointF(rect.x() + (rect.width() - size.width()) / 2,
                                                 rect.y() + (rect.height() - size.height()) / 2),
                                         size));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QIconEngine *clone() const override { return new TeacherIconEngine(); }
    QString key() const override { return QStringLiteral("TeacherIconEngine"); }
    bool isNull() override { return !renderer_.isValid(); }

private:
    QSvgRenderer renderer_;
};

}   // namespace

QIcon teacherIcon() { return QIcon(new TeacherIconEngine()); }
