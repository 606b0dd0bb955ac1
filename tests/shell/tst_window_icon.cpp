// The window icon: the window system asks for it at every size each time a window or a message
// box is shown, and each size is drawn only the first time. A pixmap drawn afresh has a cache key
// of its own, so the same key is the same drawing handed out again.
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>

#include "shell/svg_picture.h"
#include "tests/support/test_shell.h"

namespace {

bool hasDrawnPixels(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

}   // namespace

class TestWindowIcon : public QObject {
    Q_OBJECT

private slots:
    void eachSizeDrawnOnce_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }

    void eachSizeDrawnOnce()
    {
        QFETCH(int, side);
        const QSize size(side, side);
        TestShell shell;   // registers the shell's windows, which gives the program its icon
        QVERIFY(QApplication::windowIcon().availableSizes().contains(size));

        const QPixmap first = QApplication::windowIcon().pixmap(size);
        QCOMPARE(first.size(), size);
        QVERIFY(hasDrawnPixels(first));
        QCOMPARE(QApplication::windowIcon().pixmap(size).cacheKey(), first.cacheKey());

        QWidget *menu = shell.open(QStringLiteral("frmMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->windowIcon().pixmap(size).cacheKey(), first.cacheKey());
        QMessageBox box(QMessageBox::Information, QStringLiteral(" TITLE"), QStringLiteral("text"));
        QCOMPARE(box.windowIcon().pixmap(size).cacheKey(), first.cacheKey());

        // A copy changed on its own clones the icon; the clone keeps the drawn pixmaps.
        QIcon detached = QApplication::windowIcon();
        detached.detach();
        QCOMPARE(detached.pixmap(size).cacheKey(), first.cacheKey());

        // A second icon made while the first lives, as a second registration makes it.
        QCOMPARE(teacherIcon().pixmap(size).cacheKey(), first.cacheKey());
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
