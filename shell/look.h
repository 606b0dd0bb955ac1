#ifndef SHELL_LOOK_H
#define SHELL_LOOK_H

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

// The common look of the program's windows.
namespace Look {
inline QColor lightCyan() { return QColor(192, 255, 255); }
inline QColor frameGrey() { return QColor(224, 224, 224); }
inline QColor aboutGrey() { return QColor(192, 192, 192); }

// "Courier New Bold" is not a family: family "Courier New" with the bold weight is.
QFont font(const QString &family, double pointSize, bool bold = true, bool underline = false);
inline QFont arialBold(double pointSize = 12) { return font(QStringLiteral("Arial"), pointSize); }
inline QFont courierBold(double pointSize) { return font(QStringLiteral("Courier New"), pointSize); }
}   // namespace Look

// Places a window of this outer size in the middle of its screen's available area.
void centreOnScreen(QWidget *window, QSize frameSize);

#endif
