// The yardstick for the start-up benchmark: the least a Qt Widgets program does to show the
// program's first window, a window of the start-up window's size with one label in the program's
// font. The label matters: the first text starts fontconfig and the accessibility bridge, which
// the program's window cannot do without either.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(531, 398);
    auto *label = new QLabel(QStringLiteral("bare window"), &window);
    label->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    label->move(24, 24);
    window.show();
    return app.exec();
}
