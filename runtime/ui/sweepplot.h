#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QPainter;
class QRectF;

// The plot of a sweep: one result against the first swept input, a line for each value of the
// second, candidates that fail a check marked. Drawn in the plain style of a calculation sheet
// (black axes with ticks and numbers, captions with units, a legend), the same on screen, in a
// PNG picture and on a PDF page.
namespace runtime {

struct PlotPoint {
    double x = 0;
    std::optional<double> y; // none: the candidate shows no number for the result
    bool passes = true;
};

struct PlotSeries {
    QString name; // the value of the second input; empty when there is none
    QList<PlotPoint> points;
};

struct PlotData {
    QString title;
    QString xCaption; // the first input, with its unit
    QString yCaption; // the result, with its unit
    // The first input's values when they are no numbers (a rope's construction): each x is
    // the place of its value, and the axis is labelled with the values.
    QStringList xLabels;
    QString legendTitle; // the second input, with its unit; empty without one
    QList<PlotSeries> series;

    bool isEmpty() const;
};

// Paints the plot into the area. Sizes are in the painter's units, taken as pixels at 96 dpi:
// a painter scaled for a picture or a page draws the same plot larger.
void PaintSweepPlot(QPainter &painter, const QRectF &area, const PlotData &plot);

// The plot as a PNG picture of size (in units) drawn at the scale given, and as a one-page PDF
// (A4 landscape, vectors, text searchable).
QByteArray SweepPlotPng(const PlotData &plot, const QSize &size, double scale);
QByteArray SweepPlotPdf(const PlotData &plot);

class SweepPlotView : public QWidget {
    Q_OBJECT
public:
    explicit SweepPlotView(QWidget *parent = nullptr);
    void setPlot(PlotData plot);
    const PlotData &plot() const { return plot_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PlotData plot_;
};

} // namespace runtime
