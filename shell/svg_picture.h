#ifndef SHELL_SVG_PICTURE_H
#define SHELL_SVG_PICTURE_H

#include <QIcon>
#include <QSvgRenderer>
#include <QWidget>

#include "shell/svg_lettering.h"
#include "shell/window_print.h"

// A picture drawn from one of the program's SVG files, rendered at the widget's own size, so it
// stays sharp at any device pixel ratio and goes to paper as lines, with its letters as text.
class SvgPicture : public QWidget, public SelfPainted {
    Q_OBJECT
public:
    SvgPicture(const QString &resource, QWidget *parent = nullptr);

    QString resource() const { return resource_; }
    bool isValid() const { return renderer_.isValid(); }
    QSize sizeHint() const override;
    void paintSurface(QPainter &painter) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString resource_;
    SvgLettering lettering_;
    QSvgRenderer renderer_;
};

// The program's window icon: the teacher at his chalkboard, drawn at the usual icon sizes, each size
// once for all the windows and message boxes that show it.
QIcon teacherIcon();

#endif
