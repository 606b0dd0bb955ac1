#ifndef STAIRS_STAIRS_WIDGETS_H
#define STAIRS_STAIRS_WIDGETS_H

#include <QLabel>
#include <QLineEdit>
#include <QSizePolicy>
#include <string>

// Small helpers the two frames of the stair window share.

// The window's design measures are twips, 15 to a pixel.
constexpr int Twips(int twips) { return twips / 15; }
constexpr int BoxHeight = Twips(405);
constexpr int TreadWidthBox = Twips(1095);   // the tread width as designed
constexpr int WideBox = Twips(5655);          // a whole risers, treads, bevel or spaces line

inline QString qs(const std::string &text) { return QString::fromStdString(text); }

// A box shows its text from the first character, as it was typed.
inline void setBox(QLineEdit *box, const std::string &text)
{
    box->setText(qs(text));
    box->setCursorPosition(0);
}

// A hidden row keeps its place, so the rows around it do not move.
inline void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// A row is its label and its box together.
inline void setRowVisible(QLabel *label, QLineEdit *box, bool visible)
{
    label->setVisible(visible);
    box->setVisible(visible);
}

#endif
