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
//
// A background colour is painted under the widget, never set in its palette: a palette set on a
// widget is copied into each of its children as a palette of their own, and the style keeps the
// pixmaps of the buttons and frames it draws under a key made from the palette. Every window built
// afresh would then add a new set of pixmaps to the application's pixmap cache (about 8 KB an
// opening) until the cache is full, a memory growth of about 10 MB over a long day.
void paintBackground(QWidget *widget, const QColor &colour);
// The colour paintBackground paints under this widget; invalid when it paints none.
QColor paintedBackground(const QWidget *widget);
// An SVG picture at a fixed place and size.
QWidget *placePicture(QWidget *parent, const QString &name, const QString &resource, const QRect &place);
// A picture box: a sunken 2-pixel border around the picture, sized to it.
QFrame *placeFramedPicture(QWidget *parent, const QString &name, const QString &resource, const QRect &place);
// Menu items and separators that carry their program names.
QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption);
QAction *addMenuSeparator(QMenu *menu, const QString &name);

#endif
