#include "shell/frmAbout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "shell/look.h"
#include "shell/shell_parts.h"

namespace {

// The etched rule under the description: a white line 2 pixels wide over a grey one.
class EtchedRule : public QWidget {
public:
    explicit EtchedRule(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Line1"));
        // Covers x 5 to 380, y 159 to 164 of the window.
        setGeometry(5, 159, 375, 6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The lines below are written in window coordinates; taking off the widget's corner makes
        // them local. So y 160.5 becomes 1.5 and y 163.5 becomes 4.5, both inside the height of 6.
        // If the widget moves, this point must move with it, or the lines shift or are clipped.
        const QPoint origin(5, 159);
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(8, 160.5) - origin, QPointF(378, 160.5) - origin);
        painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(6, 163.5) - origin, QPointF(377, 163.5) - origin);
    }
};

QLabel *placeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text shows the string as written, with its runs of blanks and without reading any of
    // it as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

}   // namespace

frmAbout::frmAbout(AppContext &)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("  ABOUT KESTRUND "));
    setFont(Look::font(QStringLiteral("Arial"), 9.75));
    paintBackground(this, Look::aboutGrey());
    setFixedSize(396, 267);

    placeFramedPicture(this, QStringLiteral("Picture1"), QStringLiteral(":/drawings/teacher.svg"),
                       QRect(16, 32, 97, 106));
    placeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("\"KESTRUND\""), QRect(128, 24, 251, 32));
    placeLabel(this, QStringLiteral("lblVersion"), QStringLiteral("Version 1.00 ; Sept. , 2001"),
               QRect(128, 64, 171, 15));
    QLabel *description = placeLabel(this, QStringLiteral("lblDescription"),
                                     QStringLiteral("This program is intended to assist the Morvane Detailer with math "
                                                    "solutions to  most of the basic problems encountered  in "
                                                    "Structural Morvane Detailing.  "),
                                     QRect(128, 88, 259, 70));
    description->setWordWrap(true);
    new EtchedRule(this);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(296, 208, 84, 23);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

void frmAbout::reject() { close(); }

void frmAbout::closeEvent(QCloseEvent *event) { event->accept(); }
