// Where a message box stands over the window that asked: centred as usual while that covers
// nothing the user reads there, otherwise clear of all of it, on the screen.

#include <QTest>

#include "shell/seams.h"

class MessagePlace : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

void MessagePlace::place_data()
{
    QTest::addColumn<QRect>("centred");
    QTest::addColumn<QVector<QRect>>("readable");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");

    const QRect screen(0, 0, 1024, 768);
    const QRect box(387, 341, 250, 86);   // a two-line box centred on that screen
    // Two columns of boxes from y 79 to 395 and a row of buttons down to 435, as the hip and valley
    // window lays them out on that screen.
    const QVector<QRect> columns{QRect(240, 79, 279, 316), QRect(607, 79, 279, 316), QRect(138, 401, 381, 34)};

    QTest::newRow("over nothing: stays centred") << box << QVector<QRect>{QRect(10, 10, 100, 25)} << screen << box;
    QTest::newRow("nothing to read: stays centred") << box << QVector<QRect>{} << screen << box;
    QTest::newRow("over the boxes: 16 pixels below them all")
        << box << columns << screen << QRect(387, 435 + 16, 250, 86);
    QTest::newRow("below all, not only the ones it covered")
        << box << QVector<QRect>{QRect(400, 350, 100, 25), QRect(10, 600, 100, 25)} << screen
        << QRect(387, 625 + 16, 250, 86);
    QTest::newRow("a larger screen: below them") << QRect(835, 497, 250, 86) << QVector<QRect>{QRect(600, 80, 720, 480)}
                                                 << QRect(0, 0, 1920, 1080) << QRect(835, 560 + 16, 250, 86);
    QTest::newRow("no room below: to their right")
        << box << QVector<QRect>{QRect(100, 100, 600, 600)} << screen << QRect(700 + 16, 341, 250, 86);
    QTest::newRow("no room below or right: to their left")
        << box << QVector<QRect>{QRect(300, 100, 600, 600)} << screen << QRect(300 - 16 - 250, 341, 250, 86);
    QTest::newRow("room only above them")
        << box << QVector<QRect>{QRect(20, 200, 984, 520)} << screen << QRect(387, 200 - 16 - 86, 250, 86);
    QTest::newRow("no room anywhere: stays centred") << box << QVector<QRect>{QRect(20, 20, 984, 728)} << screen << box;
    // The screen of a window that does not start at the left top of the desktop.
    QTest::newRow("a second screen: below them, on it")
        << QRect(1411, 341, 250, 86) << QVector<QRect>{columns.front().translated(1024, 0)} << QRect(1024, 0, 1024, 768)
        << QRect(1411, 395 + 16, 250, 86);
}

void MessagePlace::place()
{
    QFETCH(QRect, centred);
    QFETCH(QVector<QRect>, readable);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const QRect place = PlaceMessageBox(centred, readable, screen);
    QCOMPARE(place, expected);
    QVERIFY(screen.contains(place));
    if (place != centred)
        for (const QRect &area : readable) QVERIFY(!area.intersects(place));
}

QTEST_APPLESS_MAIN(MessagePlace)
#include "tst_message_place.moc"
