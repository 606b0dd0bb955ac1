#ifndef SHELL_QT_TEXT_H
#define SHELL_QT_TEXT_H

#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>

// The core keeps its texts as std::string; the windows show them as QString.
inline QString qs(const std::string &text) { return QString::fromStdString(text); }

// A hidden row keeps its place, so the rows around it do not move.
void keepPlaceWhenHidden(QWidget *widget);
// A row is its label and its box together: shown or hidden as one, each keeping its place.
void setRowVisible(QWidget *label, QWidget *box, bool visible);

#endif
