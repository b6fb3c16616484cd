// The report page: which texts stand where for each shape, each value with its unit, and the
// page scaling to the device.
// The number format is the form's (tst_fenwoldform).

#include "core/sectionproperties.h"
#include "form/sectionentry.h"
#include "ui/reportpage.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTest>

#include <cmath>

using fenwold::ReportItem;
using fenwold::ReportItems;
using sections::SectionRecord;

namespace {

// A record with every slot set to a distinct value, so a value printed from the wrong slot shows.
SectionRecord distinctRecord(int shape) {
    SectionRecord r;
    float next = 1.0f;
    // The counter starts at 1 and goes up after each store, so the thirty slots hold 1 to 30 in
    // the order listed. Reordering this list shifts every expected value in eachShapeItsRows.
    for (float *slot : {&r.B,  &r.B1, &r.b1, &r.B2, &r.d1,  &r.d2,  &r.H,   &r.h1,  &r.t1, &r.t2,
                        &r.t3, &r.t4, &r.t5, &r.t6, &r.l,   &r.d3,  &r.d4,  &r.A,   &r.x,  &r.y,
                        &r.ex, &r.ey, &r.Ix, &r.Iy, &r.Wx1, &r.Wy1, &r.Wx2, &r.Wy2, &r.Sx, &r.In})
        *slot = next++;
    // The shape is set after the loop. It is not one of the float slots, so the counter never
    // touches it.
    r.shape = shape;
    return r;
}

// "x,y,text" for each item, to compare against readable tables.
QStringList describe(const QList<ReportItem> &items) {
    QStringList lines;
    for (const ReportItem &item : items)
        lines << QStringLiteral("%1,%2,%3").arg(item.at.x()).arg(item.at.y()).arg(item.text);
    return lines;
}

} // namespace

class TestFenwoldReport : public QObject {
    Q_OBJECT

private slots:
    // The codes 0, 9 and -1 are not among the shapes 1 to 8 used in eachShapeItsRows. They stand
    // for a record with nothing computed, or a code read from a file.
    void headingAloneWithoutShape_data() {
        QTest::addColumn<int>("shape");
        QTest::newRow("nothing computed") << 0;
        QTest::newRow("code 9 from a file") << 9;
        QTest::newRow("negative code from a file") << -1;
    }
    void headingAloneWithoutShape() {
        QFETCH(int, shape);
        // For a code outside the known shapes, the page must hold exactly one item: the heading at
        // 300,40. The thirty distinct slot values must not reach the page.
        QCOMPARE(describe(ReportItems(distinctRecord(shape))),
                 QStringList{QStringLiteral("300,40,截面外形尺寸及特性计算结果如下：")});
    }

    // Slot values of distinctRecord: B 1, B1 2, b1 3, B2 4, d1 5, d2 6, H 7, h1 8, t1 9, t2 10,
    // t3 11, t4 12, t5 13, t6 14, l 15, d3 16, d4 17, A 18, x 19, y 20, ex 21, ey 22, Ix 23,
    // Iy 24, Wx1 25, Wy1 26, Wx2 27, Wy2 28, Sx 29, In 30.
    void eachShapeItsRows_data() {
        QTest::addColumn<int>("shape");
        // "present" entries must each appear among the items and "absent" entries must not. An
        // absent entry often pins a label or value one column or row away from where it belongs.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The absent entries catch a one-column shift of the Iy pair. The label must stand at 550
        // and its value at 600, not at 500 and 550.
        QTest::newRow("stepped box") << 1
                                     << QStringList{"300,70,截面外形尺寸:",
                                                    "300,100,B=",
                                                    "350,100,1.0 mm",
                                                    "600,130,B1=",
                                                    "650,130,2.0 mm",
                                                    "450,190,b1=",
                                                    "500,190,3.0 mm",
                                                    "450,220,h1=",
                                                    "500,220,8.0 mm",
                                                    "300,250,fenwold计算结果:",
                                                    "350,310,18.0 mm²",
                                                    "300,400,截面弯心距:",
                                                    "350,430,21.0 mm",
                                                    "500,430,22.0 mm",
                                                    "550,490,Iy=",
                                                    "600,490,24.0 mm⁴",
                                                    "300,550,截面抗弯系数(上右点及下右点):",
                                                    "600,610,28.0 mm³",
                                                    "350,670,29.0 mm³",
                                                    "300,700,形心矩:",
                                                    "550,730,20.0 mm",
                                                    "350,790,30.0 mm⁴"}
                                     << QStringList{"550,490,24.0", "500,490,Iy="};
        // In the box, d2 takes the start of row 190 alone. The stepped box's b1, t1, t2 and h1
        // must not appear for this shape.
        QTest::newRow("box: d2 alone in its row")
            << 2
            << QStringList{"300,190,d2=", "350,190,6.0 mm", "350,430,21.0 mm", "350,670,29.0 mm³"}
            << QStringList{"450,190,b1=", "600,190,t1=", "300,220,t2=", "450,220,h1="};
        // With fewer dimension rows, the I-beam's results heading moves up from 250 to 160. Only y
        // stands at 300,280, with no x and no ex row.
        QTest::newRow("I-beam")
            << 3 << QStringList{"300,100,B1=",      "450,100,t1=",
                                "500,100,9.0 mm",   "450,130,t2=",
                                "600,130,B2=",      "300,160,fenwold计算结果:",
                                "350,220,18.0 mm²", "300,280,y=",
                                "350,280,20.0 mm",  "350,340,23.0 mm⁴",
                                "350,370,24.0 mm⁴", "300,430,截面抗弯系数(上右点):",
                                "300,460,Wx1=",     "300,520,截面抗弯系数(下右点):",
                                "350,580,28.0 mm³", "300,610,中性轴以上截面对中性轴静面矩:",
                                "350,640,29.0 mm³", "300,670,自由扭转惯性矩:",
                                "350,700,30.0 mm⁴"}
            << QStringList{"300,280,x=", "300,430,ex=", "300,250,fenwold计算结果:"};
        QTest::newRow("channel")
            << 4 << QStringList{"300,280,x=",      "350,280,19.0 mm",         "450,280,y=",
                                "500,280,20.0 mm", "300,610,自由扭转惯性矩:", "350,640,30.0 mm⁴"}
            << QStringList{"300,640,Sx="};
        QTest::newRow("angle") << 5
                               << QStringList{"300,100,B=",
                                              "350,100,1.0 mm",
                                              "300,130,t2=",
                                              "300,280,x=",
                                              "300,430,截面抗弯系数(上点):",
                                              "300,520,截面抗弯系数(下右点):",
                                              "350,640,30.0 mm⁴"}
                               << QStringList{"600,130,B2="};
        QTest::newRow("tee") << 6
                             << QStringList{"300,280,y=", "300,430,截面抗弯系数(上点):",
                                            "300,520,截面抗弯系数(下点):", "350,640,30.0 mm⁴"}
                             << QStringList{"300,280,x="};
        // The ring's R shows the B slot (1.0) and its t shows t1 (9.0). Wx and Wy show Wx1 (25.0)
        // and Wy1 (26.0), and the two-point modulus labels are absent.
        QTest::newRow("ring: R and t from B and t1, Wx and Wy")
            << 7
            << QStringList{"300,100,R=",       "350,100,1.0 mm",          "450,100,t=",
                           "500,100,9.0 mm",   "350,220,18.0 mm²",        "300,310,截面惯性距:",
                           "300,460,Wx=",      "350,460,25.0 mm³",        "300,490,Wy=",
                           "350,490,26.0 mm³", "300,520,自由扭转惯性矩:", "300,550,In=",
                           "350,550,30.0 mm⁴"}
            << QStringList{"300,250,截面形心距:", "300,460,Wx1=", "300,550,Wx2="};
        // l, d3 and d4 print 15.0, 16.0 and 17.0, the values of their own slots. This shape has no
        // shear-centre block and no Sx row.
        QTest::newRow("trapezoidal box: l, d3, d4 from their own slots")
            << 8
            << QStringList{"300,100,B1=",     "350,100,2.0 mm",  "450,100,t5=", "300,160,t6=",
                           "300,190,d3=",     "350,190,16.0 mm", "450,190,d4=", "500,190,17.0 mm",
                           "600,190,l=",      "650,190,15.0 mm", "300,370,x=",  "350,370,19.0 mm",
                           "350,790,30.0 mm⁴"}
            << QStringList{"300,400,截面弯心距:", "300,430,ex=", "300,670,Sx="};
    }
    void eachShapeItsRows() {
        QFETCH(int, shape);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QStringList items = describe(ReportItems(distinctRecord(shape)));
        // The heading is the first item emitted, whatever the shape.
        QCOMPARE(items.first(), QStringLiteral("300,40,截面外形尺寸及特性计算结果如下："));
        for (const QString &item : present)
            QVERIFY2(items.contains(item), qPrintable(item));
        for (const QString &item : absent)
            QVERIFY2(!items.contains(item), qPrintable(item));
        // every label has its value 50 units to its right on the same row
        for (int index = 0; index < items.size(); ++index) {
            const QString &item = items[index];
            // An item whose text ends in '=' is taken as a label. Items at the heading's position
            // are left out of this check.
            if (item.endsWith(QLatin1Char('=')) && !item.startsWith(QLatin1String("300,40,"))) {
                const QStringList parts = item.split(QLatin1Char(','));
                // Example: for "600,130,B1=" the expected prefix is "650,130,". The check depends
                // on ReportItems emitting each value directly after its label.
                const QString valueAt =
                    QStringLiteral("%1,%2,").arg(parts[0].toInt() + 50).arg(parts[1]);
                // QStringList::value returns an empty string past the end. So a label that comes
                // last fails the check instead of reading out of range.
                QVERIFY2(items.value(index + 1).startsWith(valueAt), qPrintable(item));
            }
        }
    }

    // With their units the values of the largest sections still fit their row: no text runs
    // into the next one on its row, nor off the page.
    void largeSectionsFitTheirRows_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("dimensions");
        // These dimensions are typed as the form's fields take them, so the values and units come
        // from a real computation, not from distinctRecord.
        QTest::newRow("box girder 3 m deep")
            << 2 << "B1=2200 t5=30 H=3000 t3=16 t4=16 B=1800 B2=2200 t6=30 d1=184 d2=184";
        QTest::newRow("stepped box 3 m deep") << 1
                                              << "B1=1500 t5=30 H=3000 t3=16 t4=16 B=1800 B2=2200 "
                                                 "t6=30 d1=184 d2=184 b1=700 t1=40 t2=20 h1=500";
        QTest::newRow("trapezoidal box 3 m deep")
            << 8 << "B1=2600 t5=30 B2=1800 t6=30 t3=16 t4=16 H=3000 l=400 d1=40 d2=40 d3=40 d4=40";
        QTest::newRow("welded I-beam 2.5 m deep")
            << 3 << "B1=1200 B2=1200 t1=60 t2=60 t3=30 H=2500";
    }
    void largeSectionsFitTheirRows() {
        QFETCH(int, shape);
        QFETCH(QString, dimensions);
        // The shape code is dereferenced without a check, so every row must use a code that
        // ShapeOf knows.
        const fenwold::ShapeDescription &description = *fenwold::ShapeOf(shape);
        fenwold::SectionEntry entry(description);
        for (const QString &typed : dimensions.split(u' ')) {
            const QStringList parts = typed.split(u'=');
            // read returns false for a field the shape lacks or for text it rejects. Either one
            // fails the row here.
            QVERIFY(entry.read(description.indexOf(parts[0]), parts[1]));
        }
        SectionRecord record;
        entry.computeInto(record);
        // Widths are measured with the font that fenwold::ReportFont returns, in the page's own
        // units, before any device scaling.
        const QFontMetricsF metrics(fenwold::ReportFont());
        // The QMap groups items by y and yields rows from top to bottom. Within a row, items keep
        // their emitted order, which the limit below takes as left to right.
        QMap<int, QList<ReportItem>> rows;
        for (const ReportItem &item : ReportItems(record))
            rows[item.at.y()].append(item);
        for (const QList<ReportItem> &row : rows) {
            for (qsizetype i = 0; i < row.size(); ++i) {
                // Example: a label at x 300 must end before its value at 350. The row's last item
                // must end before fenwold::ReportPageWidth.
                const qreal end = row[i].at.x() + metrics.horizontalAdvance(row[i].text);
                const qreal limit =
                    i + 1 < row.size() ? row[i + 1].at.x() : qreal(fenwold::ReportPageWidth);
                QVERIFY2(end < limit, qPrintable(QStringLiteral("%1 at %2,%3 ends at %4")
                                                     .arg(row[i].text)
                                                     .arg(row[i].at.x())
                                                     .arg(row[i].at.y())
                                                     .arg(end)));
            }
        }
    }

    // Zero dimensions give quotients without a value; they print as text and never stop the page.
    void undefinedValuesPrint() {
        SectionRecord record;
        // A default record with an empty dimension list gives zero area. Quotients such as the
        // moduli then have no finite value.
        sections::ComputeSectionProperties(record, sections::shapes::IBeam, {});
        const QStringList items = describe(ReportItems(record));
        // The zero area still prints, with one decimal and its unit, at the I-beam's area
        // position.
        QVERIFY(items.contains(QStringLiteral("350,220,0.0 mm²")));
        QImage image(400, 500, QImage::Format_RGB32);
        QPainter painter(&image);
        // Painting without crashing or aborting is the whole check here; no assertion follows.
        fenwold::DrawReportPage(painter, record, image.size());
    }

    void isotropicScale_data() {
        QTest::addColumn<QSize>("device");
        QTest::addColumn<double>("scale");
        // Each expected scale is the smaller of width/800 and height/1000. For 1024 x 768 that is
        // min(1.28, 0.768) = 0.768. For 400 x 1000 it is min(0.5, 1.0) = 0.5.
        QTest::newRow("1024 x 768 screen") << QSize(1024, 768) << 0.768;
        QTest::newRow("page of 800 x 1000") << QSize(800, 1000) << 1.0;
        QTest::newRow("narrow device") << QSize(400, 1000) << 0.5;
    }
    void isotropicScale() {
        QFETCH(QSize, device);
        QFETCH(double, scale);
        // QCOMPARE on doubles compares fuzzily, so 0.768 matches despite binary rounding.
        QCOMPARE(fenwold::ReportScale(device), scale);
    }

    // The ring is round on the page at any size of window or paper: its steel is as wide as it
    // is high, and stands in the middle of the picture's box.
    void ringDrawnRound_data() {
        QTest::addColumn<QSize>("device");
        QTest::newRow("page") << QSize(800, 1000);
        QTest::newRow("wide window") << QSize(1600, 700);
        QTest::newRow("A4 at 300 dpi") << QSize(2126, 3154);
    }
    void ringDrawnRound() {
        QFETCH(QSize, device);
        SectionRecord ring;
        // Only the shape is set; every dimension stays at its default.
        ring.shape = sections::shapes::Ring;
        QImage page(device, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        fenwold::DrawReportPage(painter, ring, device);
        painter.end();
        // Pixels are matched to this colour exactly. Antialiased edge pixels blend with white and
        // are not counted, so the box covers only the solid fill.
        const QColor steel(216, 226, 240); // the fill of the sections' plates
        QRect inked;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) == steel.rgb())
                    inked |= QRect(x, y, 1, 1);
        QVERIFY(!inked.isEmpty());
        // Two pixels of difference are allowed, since scaling rounds the outline to whole pixels.
        QVERIFY2(std::abs(inked.width() - inked.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(inked.width()).arg(inked.height())));
        const qreal scale = fenwold::ReportScale(device);
        // ReportPictureRect is in page units. Multiplying its centre by the device scale places it
        // in the image's pixels.
        const QPointF boxCentre = QRectF(fenwold::ReportPictureRect).center() * scale;
        // Only the vertical centre is compared with the picture box.
        QVERIFY(std::abs(inked.center().y() - boxCentre.y()) <= 2);
    }

    // The page draws its texts and the shape picture: ink at the heading, the picture rectangle
    // and the values, nothing below the last row.
    void drawsTextAndPicture() {
        QImage page(800, 1000, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // Shape 3 is the I-beam, so the rows end with In's value at 350,700, as eachShapeItsRows
        // lists.
        fenwold::DrawReportPage(painter, distinctRecord(3), page.size());
        painter.end();
        auto inked = [&](const QRect &area) {
            // QRect's bottom and right are inclusive, so the loops cover the whole area. Any pixel
            // that is not pure white counts as ink.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (page.pixel(x, y) != qRgb(255, 255, 255))
                        return true;
            return false;
        };
        // This is the heading's position at 300,40.
        QVERIFY(inked(QRect(300, 40, 200, 20)));
        // The picture must leave ink inside its own rectangle, at scale 1.0 on this 800 x 1000
        // image.
        QVERIFY(inked(fenwold::ReportPictureRect));
        // This area covers the I-beam's last value, "30.0 mm⁴" at 350,700.
        QVERIFY(inked(QRect(350, 700, 60, 20)));
        // With the last row at 700, nothing may be drawn from y 760 to the bottom of the page.
        QVERIFY(!inked(QRect(0, 760, 800, 240)));
    }
};

// QTEST_MAIN builds the application object and runs each private slot. Each "_data" slot supplies
// rows to the test of the same name.
QTEST_MAIN(TestFenwoldReport)
#include "tst_fenwoldreport.moc"
