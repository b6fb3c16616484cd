#pragma once

#include "core/sectionrecord.h"
#include "form/sectionreport.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The report page of the current section: a logical page of 800 x 1000 units, scaled
// isotropically to whatever draws it (window, print preview, printer).
namespace fenwold {

constexpr int ReportPageWidth = 800;
constexpr int ReportPageHeight = 1000;
constexpr int ReportFontHeight = 20;
const QRect ReportPictureRect(20, 80, 220, 280);

// One text of the page: its top left corner in page units and the text.
struct ReportItem {
    QPoint at;
    QString text;
    friend bool operator==(const ReportItem &, const ReportItem &) = default;
};

// Every text of the page for the record, in drawing order: the heading always, and for a shape
// code 1 to 8 its dimensions and its results. Labels stand at a column, values 50 units right,
// as ReportNumber (form/sectionreport.h) prints them, each with its unit ("7200.0 mm²").
QList<ReportItem> ReportItems(const sections::SectionRecord &record);

// A value of the page: its symbol as the page labels it ("A", the ring's "R" and "Wx"), its
// digits and its unit.
struct ReportValue {
    QString symbol;
    QString number;
    QString unit;
};
// The values of the page in the order it prints them, each once.
QList<ReportValue> ReportValues(const sections::SectionRecord &record);
// The same as text for a spreadsheet or a table of a report: the shape's name, then a line of
// symbol, value and unit per value, tab-separated. Empty when the page shows no section.
QString ReportValuesText(const sections::SectionRecord &record);

// The report font: the suite's monospaced face of 20 units, in place of "宋体".
QFont ReportFont();

// Page units to device pixels: the smaller of the two ratios, so the page keeps its shape.
qreal ReportScale(const QSize &deviceSize);

// Draws the whole page for a device of the given size in pixels, the page's top left corner at
// the painter's origin.
void DrawReportPage(QPainter &painter, const sections::SectionRecord &record,
                    const QSize &deviceSize);

// The page as a picture of 800 x 1000 pixels on white.
QImage ReportImage(const sections::SectionRecord &record);

} // namespace fenwold
