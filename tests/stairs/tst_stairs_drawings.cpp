// The six stair drawings as a detailer reads them: no line, frame, bolt hole or arrowhead crosses or
// touches a label, so no dimension can be misread.
#include <QtTest>

#include "tests/support/drawing_labels.h"

class TestStairsDrawings : public QObject {
    Q_OBJECT
private slots:
    void labelsClearOfLines_data()
    {
        QTest::addColumn<QString>("resource");
        for (const char *name : {"stairs_detail1", "stairs_detail2", "stairs_detail3", "stairs_detail4",
                                 "stairs_grating", "stairs_handrail"})
            QTest::newRow(name) << QStringLiteral(":/drawings/%1.svg").arg(QLatin1String(name));
    }

    void labelsClearOfLines()
    {
        QFETCH(QString, resource);
        int labels = 0;
        const QStringList touched = LabelsTouchingLines(resource, &labels);
        QVERIFY2(touched.isEmpty(), qPrintable(touched.join(QStringLiteral("; "))));
        QVERIFY(labels > 10);
    }
};

QTEST_MAIN(TestStairsDrawings)
#include "tst_stairs_drawings.moc"
