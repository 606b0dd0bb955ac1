#include "shell/frmSplash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "shell/look.h"
#include "shell/shell_parts.h"

frmSplash::frmSplash(AppContext &)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)   // no title-bar buttons
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("   KESTRUND"));
    setFont(Look::arialBold(12));
    paintBackground(this, Look::lightCyan());
    resize(531, 398);
    centreOnScreen(this, frameGeometry().size());

    placePicture(this, QStringLiteral("Image1"), QStringLiteral(":/drawings/banner.svg"), QRect(64, 8, 400, 55));
    placeFramedPicture(this, QStringLiteral("Picture1"), QStringLiteral(":/drawings/teacher.svg"),
                       QRect(24, 120, 178, 195));

    auto *never = new QLabel(
        QStringLiteral("Old Morvane Detailers never die;-----------    they just lose the lead in their pencils !"),
        this);
    never->setObjectName(QStringLiteral("lblNever"));
    never->setWordWrap(true);
    never->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = never->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    never->setPalette(palette);
    // 289 wide at 224, 200; as high as the wrapped saying needs (at least 49), so no line is cut off.
    never->setGeometry(224, 200, 289, std::max(49, never->heightForWidth(289)));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(368, 360, 68, 27);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&CANCEL"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(448, 360, 76, 27);
    cmdCancel->setAutoDefault(false);

    // Hiding the window ends its modal showing; Main reads OK afterwards.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        OK = true;
        hide();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        OK = false;
        hide();
    });
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Esc does nothing here (CANCEL is a choice the user makes).
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
