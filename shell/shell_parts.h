#ifndef SHELL_SHELL_PARTS_H
#define SHELL_SHELL_PARTS_H

#include <QColor>
#include <QRect>
#include <QString>

class QWidget;
class QFrame;
class QAction;
class QMenu;

// Small pieces the shell's windows are made of.
void paintBackground(QWidget *widget, const QColor &colour);
// An SVG picture at a fixed place and size.
QWidget *placePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &place);
// A picture box: a sunken 2-pixel border around the picture, sized to it.
QFrame *placeFramedPicture(QWidget *parent, const QString &name, const QString &resource, const QRect &place);
// Menu items and separators that carry their program names.
QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption);
QAction *addMenuSeparator(QMenu *menu, const QString &name);

#endif
