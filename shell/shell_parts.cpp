#include "shell/shell_parts.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "shell/svg_picture.h"

namespace {

// Fills the part of its widget about to be painted with one colour, before the widget paints
// itself on top. It lives as the widget's child, so it goes with the widget.
class BackgroundFill : public QObject {
public:
    BackgroundFill(QWidget *widget, const QColor &colour) : QObject(widget), colour(colour)
    {
        widget->installEventFilter(this);
    }

    QColor colour;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            QPainter painter(static_cast<QWidget *>(watched));
            painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), colour);
        }
        return false;
    }
};

BackgroundFill *backgroundFill(const QWidget *widget)
{
    // Not findChild: without a meta-object of its own the fill cannot be told from the widget's
    // other children that way.
    if (!widget) return nullptr;
    for (QObject *child : widget->children())
        if (auto *fill = dynamic_cast<BackgroundFill *>(child)) return fill;
    return nullptr;
}

}   // namespace

void paintBackground(QWidget *widget, const QColor &colour)
{
    if (BackgroundFill *fill = backgroundFill(widget)) {
        fill->colour = colour;
        widget->update();
        return;
    }
    new BackgroundFill(widget, colour);
}

QColor paintedBackground(const QWidget *widget)
{
    const BackgroundFill *fill = backgroundFill(widget);
    return fill ? fill->colour : QColor();
}

QWidget *placePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &place)
{
    auto *picture = new SvgPicture(resource, parent);
    picture->setObjectName(name);
    picture->setGeometry(place);
    return picture;
}

QFrame *placeFramedPicture(QWidget *parent, const QString &name, const QString &resource, const QRect &place)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setGeometry(place);
    auto *picture = new SvgPicture(resource, box);
    picture->setObjectName(name + QStringLiteral("Picture"));
    // The frame's outer size stays as asked and the picture shrinks to fit inside the border. A
    // place of (100, 50, 200, 120) puts the picture at (2, 2) in the box, 196 by 116.
    picture->setGeometry(place.adjusted(0, 0, -4, -4).translated(-place.topLeft() + QPoint(2, 2)));
    return box;
}

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction *addMenuSeparator(QMenu *menu, const QString &name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}
