/*
 * Helpers that build the child widgets and menu entries of a window at fixed places, under object
 * names the caller chooses. Each new object gets the given parent or menu as its owner, so Qt
 * deletes it with that owner and callers must not delete it themselves.
 */
#include "shell/shell_parts.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QWidget>

#include "shell/svg_picture.h"

void paintBackground(QWidget *widget, const QColor &colour)
{
    // Without this a child widget leaves its background unpainted, and the palette colour below
    // would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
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
