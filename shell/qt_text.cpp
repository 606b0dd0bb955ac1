#include "shell/qt_text.h"

#include <QSizePolicy>

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void setRowVisible(QWidget *label, QWidget *box, bool visible)
{
    keepPlaceWhenHidden(label);
    keepPlaceWhenHidden(box);
    label->setVisible(visible);
    box->setVisible(visible);
}
