#include "shell/svg_picture.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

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

// The teacher's picture and the pixmaps drawn from it, shared by every copy of the icon. Each window
// and message box hands the window system the icon at every size when it is shown: they all get
// the pixmaps the first one had drawn.
struct TeacherIconPixmaps {
    QSvgRenderer renderer{QStringLiteral(":/drawings/teacher.svg")};
    QList<QPixmap> drawn;
};

// Draws the icon only at the sizes a window system asks for, when it first asks: rendering every
// size up front would hold up the first window.
class TeacherIconEngine : public QIconEngine {
public:
    explicit TeacherIconEngine(std::shared_ptr<TeacherIconPixmaps> pixmaps) : pixmaps_(std::move(pixmaps)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // Keep the picture's proportions inside the square icon.
        QSizeF size = pixmaps_->renderer.defaultSize();
        size.scale(rect.size(), Qt::KeepAspectRatio);
        pixmaps_->renderer.render(painter, QRectF(QPointF(rect.x() + (rect.width() - size.width()) / 2,
                                                          rect.y() + (rect.height() - size.height()) / 2),
                                                  size));
    }

    // The picture is the same in every mode and state, so a size is drawn once for all of them.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        for (const QPixmap &drawn : std::as_const(pixmaps_->drawn))
            if (drawn.size() == size) return drawn;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        pixmaps_->drawn.append(pixmap);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QIconEngine *clone() const override { return new TeacherIconEngine(pixmaps_); }
    QString key() const override { return QStringLiteral("TeacherIconEngine"); }
    bool isNull() override { return !pixmaps_->renderer.isValid(); }

private:
    std::shared_ptr<TeacherIconPixmaps> pixmaps_;
};

}   // namespace

QIcon teacherIcon()
{
    // Icons made while another lives share its pixmaps; none outlives the last icon.
    static std::weak_ptr<TeacherIconPixmaps> shared;
    std::shared_ptr<TeacherIconPixmaps> pixmaps = shared.lock();
    if (!pixmaps) shared = pixmaps = std::make_shared<TeacherIconPixmaps>();
    return QIcon(new TeacherIconEngine(pixmaps));
}
