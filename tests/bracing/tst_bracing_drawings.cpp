// The six bracing and skewed plate drawings as a detailer reads them: no line, frame or arrowhead
// crosses or touches a label, so no dimension can be misread.
#include <QtTest>

#include "tests/support/drawing_labels.h"

class TestBracingDrawings : public QObject {
    Q_OBJECT
private slots:
    void labelsClearOfLines_data()
    {
        QTest::addColumn<QString>("resource");
        for (const char *name : {"vertical_detail1", "diagonal_detail1", "diagonal_detail2", "diagonal_detail3",
                                 "skew_detail1", "skew_detail2"})
            QTest::newRow(name) << QStringLiteral(":/drawings/%1.svg").arg(QLatin1String(name));
    }

    void labelsClearOfLines()
    {
        QFETCH(QString, resource);
        int labels = 0;
        const QStringList touched = LabelsTouchingLines(resource, &labels);
        QVERIFY2(touched.isEmpty(), qPrintable(touched.join(QStringLiteral("; "))));
        QVERIFY(labels > 15);
    }
};

QTEST_MAIN(TestBracingDrawings)
#include "tst_bracing_drawings.moc"
