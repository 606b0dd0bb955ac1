#include "shell/look.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Look {

QFont font(const QString &family, double pointSize, bool bold, bool underline)
{
    // A face name such as "Arial Bold" is no family: the fonts would quietly fall back to
    // another, proportional face. The family and the bold weight are what is meant.
    QString name = family;
    if (name.endsWith(QLatin1String(" Bold"), Qt::CaseInsensitive)) {
        name.chop(5);
        bold = true;
    }
    QFont f(name);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

}   // namespace Look

void centreOnScreen(QWidget *window, QSize frameSize)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - frameSize.width()) / 2,
                 area.y() + (area.height() - frameSize.height()) / 2);
}
