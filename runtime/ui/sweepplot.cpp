/*
 * Draws a sweep's PlotData into any painter rectangle; the window view, the PNG export and the PDF
 * export all go through PaintSweepPlot. It works out the value ranges from the points, sizes the
 * legend, and picks tidy ticks for the axes. It then fits the frame into the space left, draws
 * grid, ticks, labels and captions, then the lines and their marks clipped near the frame, and
 * last the legend. Axis maps a value to a 0..1 fraction of the frame, and toScreen turns that into
 * a point.
 */
#include "runtime/ui/sweepplot.h"

#include "runtime/core/numbers.h"
#include "runtime/ui/formwidgets.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {
namespace {

// The lines of the second input's values; red is kept for the candidates that fail.
const QList<QColor> SeriesColours{QColor(0, 70, 160),   QColor(220, 120, 0),  QColor(0, 130, 60),
                                  QColor(120, 50, 160), QColor(0, 140, 150),  QColor(130, 110, 20),
                                  QColor(150, 80, 40),  QColor(200, 60, 150), QColor(90, 90, 90),
                                  QColor(70, 150, 220), QColor(110, 170, 60), QColor(60, 40, 110)};
// Failing candidates get red crosses, and the line colours avoid red, so failures stand out on
// every series.
const QColor FailColour(210, 0, 0);
const QColor GridColour(215, 215, 215);

// Beyond this many points the line alone shows the trend: a marker on each would fill it.
constexpr qsizetype MostMarkedPoints = 2000;

// The size is set in pixels, so text keeps its proportion to the layout when the painter is scaled
// for PNG or PDF.
QFont plotFont(const QString &face, int pixels, bool bold = false) {
    QFont font = FormFont(face, 9, bold);
    font.setPixelSize(pixels);
    return font;
}

// A number at a tick, as the runtime writes numbers; a tick at zero never reads "-0".
QString tickText(double value) {
    // A tick at zero is forced to +0.0, so -0.0 cannot reach NumberText.
    return QString::fromStdString(NumberText(value == 0 ? 0.0 : value));
}

// The ticks of an axis over [low, high]: about count of them, at 1, 2 or 5 times a power of
// ten, and the axis widened to the ticks outside the values.
struct Axis {
    double low = 0;
    double high = 1;
    QList<double> ticks;

    // low maps to 0 and high to 1. The builders make high greater than low for a numeric axis and
    // for any place axis with at least one place.
    double fraction(double value) const { return (value - low) / (high - low); }
};

// For example, low 0, high 37 and count 8 give raw 4.625, magnitude 1 and norm 4.625, so the step
// is 5 and the axis runs 0..40 with ticks 0, 5, …, 40.
Axis numberAxis(double low, double high, int count) {
    // An empty range is widened first: equal values of 3 become 2.7..3.3, and 0 becomes -1..1, so
    // the log below never sees zero.
    if (!(high > low)) {
        const double margin = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= margin;
        high += margin;
    }
    const double raw = (high - low) / std::max(count, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    const double step = (norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10) * magnitude;
    Axis axis;
    // The 1e-9 nudges keep a bound that lies on a tick but carries rounding noise, such as
    // 8.0000000001 steps, from adding a whole extra step.
    const double first = std::floor(low / step + 1e-9);
    const double last = std::ceil(high / step - 1e-9);
    axis.low = first * step;
    axis.high = last * step;
    // The limit last + 0.5 makes sure the last tick is included despite floating-point k.
    for (double k = first; k <= last + 0.5; ++k)
        axis.ticks << k * step;
    return axis;
}

// An axis of places 0 … count-1, each value labelled.
Axis placeAxis(qsizetype count) {
    Axis axis;
    axis.low = -0.5;
    axis.high = double(count) - 0.5;
    for (qsizetype place = 0; place < count; ++place)
        axis.ticks << double(place);
    return axis;
}

void drawCross(QPainter &painter, const QPointF &at, double half) {
    painter.drawLine(at + QPointF(-half, -half), at + QPointF(half, half));
    painter.drawLine(at + QPointF(-half, half), at + QPointF(half, -half));
}

struct Legend {
    QString title;
    QStringList names;
    bool failures = false;
    qsizetype hiddenSeries = 0; // entries that found no room
};

} // namespace

// True also when there are no series; a plot is empty unless some point has a number.
bool PlotData::isEmpty() const {
    for (const PlotSeries &line : series)
        for (const PlotPoint &point : line.points)
            if (point.y)
                return false;
    return true;
}

void PaintSweepPlot(QPainter &painter, const QRectF &area, const PlotData &plot) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QFont titleFont = plotFont(QStringLiteral("黑体"), 15);
    const QFont captionFont = plotFont(QStringLiteral("宋体"), 13);
    const QFont numberFont = plotFont(QStringLiteral("宋体"), 12);
    const QFontMetricsF titleMetrics(titleFont, painter.device());
    const QFontMetricsF captionMetrics(captionFont, painter.device());
    const QFontMetricsF numberMetrics(numberFont, painter.device());

    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    const QRectF titleBox(area.left(), area.top() + 8, area.width(), titleMetrics.height());
    painter.drawText(titleBox, Qt::AlignCenter, plot.title);

    // The x range covers points without a number too, so every candidate keeps its place on the
    // axis.
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow;
    double yLow = xLow, yHigh = -xLow;
    qsizetype pointCount = 0;
    bool anyFailure = false;
    for (const PlotSeries &line : plot.series)
        for (const PlotPoint &point : line.points) {
            xLow = std::min(xLow, point.x);
            xHigh = std::max(xHigh, point.x);
            if (!point.y)
                continue;
            ++pointCount;
            anyFailure = anyFailure || !point.passes;
            yLow = std::min(yLow, *point.y);
            yHigh = std::max(yHigh, *point.y);
        }
    // With no number to plot, only the title and a notice are drawn.
    if (pointCount == 0) {
        painter.setFont(captionFont);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("所选结果没有可画的数值"));
        painter.restore();
        return;
    }

    Legend legend;
    // A single series with no legend title gets no names. Its legend exists only if some point
    // fails, and then shows only the failure mark.
    const bool named = plot.series.size() > 1 || !plot.legendTitle.isEmpty();
    legend.failures = anyFailure;
    if (named) {
        legend.title = plot.legendTitle;
        for (const PlotSeries &line : plot.series)
            legend.names << line.name;
    }
    double legendWidth = 0;
    const double entryLine = 26; // the sample of a line before each name
    if (named || anyFailure) {
        painter.setFont(numberFont);
        legendWidth = numberMetrics.horizontalAdvance(legend.title);
        for (const QString &name : legend.names)
            legendWidth =
                std::max(legendWidth, entryLine + 6 + numberMetrics.horizontalAdvance(name));
        if (anyFailure)
            legendWidth = std::max(
                legendWidth,
                entryLine + 6 + numberMetrics.horizontalAdvance(QStringLiteral("未通过校核")));
        // The legend's width is its widest entry plus 16, capped at 30% of the area.
        legendWidth = std::min(legendWidth + 16, area.width() * 0.3);
    }

    // The values keep a little room from the frame above and below.
    const double yRoom = (yHigh - yLow) * 0.04;
    const Axis yAxis = numberAxis(yLow - yRoom, yHigh + yRoom, 6);
    const bool places = !plot.xLabels.isEmpty();
    Axis xAxis = places ? placeAxis(plot.xLabels.size()) : numberAxis(xLow, xHigh, 8);
    QStringList yTexts;
    double yTextWidth = 0;
    for (const double tick : yAxis.ticks) {
        yTexts << tickText(tick);
        yTextWidth = std::max(yTextWidth, numberMetrics.horizontalAdvance(yTexts.last()));
    }
    // On the left there is room for the rotated caption, the widest y label and gaps of 12, 8 and
    // 8.
    const double left = area.left() + 12 + captionMetrics.height() + 8 + yTextWidth + 8;
    const double right = area.right() - 16 - (legendWidth > 0 ? legendWidth + 16 : 0);
    const double top = titleBox.bottom() + 14;
    const double bottom =
        area.bottom() - 12 - captionMetrics.height() - 8 - numberMetrics.height() - 8;
    const QRectF frame(QPointF(left, top), QPointF(right, bottom));
    // If the frame would be under 40 units either way, nothing more is drawn beyond the title.
    if (frame.width() < 40 || frame.height() < 40) {
        painter.restore();
        return;
    }
    auto toScreen = [&](double x, double y) {
        return QPointF(frame.left() + xAxis.fraction(x) * frame.width(),
                       frame.bottom() - yAxis.fraction(y) * frame.height());
    };

    // Grid, frame and ticks.
    painter.setFont(numberFont);
    const double tickLength = 5;
    for (qsizetype i = 0; i < yAxis.ticks.size(); ++i) {
        const double y = toScreen(xAxis.low, yAxis.ticks[i]).y();
        painter.setPen(QPen(GridColour, 0.8));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(frame.left() - tickLength, y), QPointF(frame.left(), y));
        painter.drawText(QRectF(frame.left() - tickLength - 4 - yTextWidth,
                                y - numberMetrics.height() / 2, yTextWidth, numberMetrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, yTexts[i]);
    }
    // x labels: every one when they fit, otherwise every second, third … of them.
    QStringList xTexts;
    double xTextWidth = 0;
    for (const double tick : xAxis.ticks) {
        xTexts << (places ? plot.xLabels[qsizetype(tick)] : tickText(tick));
        xTextWidth = std::max(xTextWidth, numberMetrics.horizontalAdvance(xTexts.last()));
    }
    // For example, a 600-wide frame with 12 ticks gives room 50. A widest label of 70 gives a
    // stride of ceil(80 / 50) = 2, so every second tick is labelled.
    const double room = frame.width() / double(std::max<qsizetype>(xAxis.ticks.size(), 1));
    const qsizetype stride = std::max<qsizetype>(1, qsizetype(std::ceil((xTextWidth + 10) / room)));
    for (qsizetype i = 0; i < xAxis.ticks.size(); ++i) {
        const double x = toScreen(xAxis.ticks[i], yAxis.low).x();
        const bool labelled = i % stride == 0;
        // On a place axis only labelled places get a grid line; a numeric axis has one at every
        // tick.
        if (labelled || !places) {
            painter.setPen(QPen(GridColour, 0.8));
            painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(x, frame.bottom()), QPointF(x, frame.bottom() + tickLength));
        if (labelled)
            painter.drawText(QRectF(x - room * double(stride) / 2, frame.bottom() + tickLength + 3,
                                    room * double(stride), numberMetrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, xTexts[i]);
    }
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    // Captions: the first input below, the result up the left side.
    painter.setFont(captionFont);
    painter.drawText(QRectF(frame.left(), area.bottom() - 10 - captionMetrics.height(),
                            frame.width(), captionMetrics.height()),
                     Qt::AlignCenter, plot.xCaption);
    painter.save();
    // Rotating by -90 degrees about the left margin makes the result's caption read from bottom to
    // top.
    painter.translate(area.left() + 12 + captionMetrics.height() / 2, frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, -captionMetrics.height() / 2, frame.height(),
                            captionMetrics.height()),
                     Qt::AlignCenter, plot.yCaption);
    painter.restore();

    // The lines, broken where a candidate shows no number, then the marks on them.
    const bool marked = pointCount <= MostMarkedPoints;
    painter.save();
    // The clip reaches 6 units beyond the frame, so marks on its edge are drawn whole.
    painter.setClipRect(frame.adjusted(-6, -6, 6, 6));
    for (qsizetype s = 0; s < plot.series.size(); ++s) {
        const QColor colour = SeriesColours[s % SeriesColours.size()];
        QPainterPath path;
        bool open = false;
        for (const PlotPoint &point : plot.series[s].points) {
            // A point with no number ends the current run of the path, and the next number starts
            // a new one with moveTo.
            if (!point.y) {
                open = false;
                continue;
            }
            const QPointF at = toScreen(point.x, *point.y);
            if (open)
                path.lineTo(at);
            else
                path.moveTo(at);
            open = true;
        }
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        if (marked) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            // Only passing points get a dot. Failing points get crosses, drawn after every series
            // so they lie on top of all the lines.
            for (const PlotPoint &point : plot.series[s].points)
                if (point.y && point.passes)
                    painter.drawEllipse(toScreen(point.x, *point.y), 2.6, 2.6);
        }
    }
    // Without markers the crosses are drawn thinner and smaller, to match the plain lines.
    painter.setPen(QPen(FailColour, marked ? 1.6 : 1.0));
    for (const PlotSeries &line : plot.series)
        for (const PlotPoint &point : line.points)
            if (point.y && !point.passes)
                drawCross(painter, toScreen(point.x, *point.y), marked ? 3.8 : 1.5);
    painter.restore();

    // The legend beside the plot: the second input's values, then the mark of a failure.
    if (legendWidth > 0) {
        painter.setFont(numberFont);
        const double lineHeight = numberMetrics.height() + 4;
        const double x = frame.right() + 16;
        double y = frame.top();
        // Two lines of the frame's height are held back from the entries. When the names do not
        // fit, one more line is given up for the "… 另有" note: a room of 5 with 8 names shows 4 and
        // notes 4 hidden.
        const qsizetype room = qsizetype((frame.height() - lineHeight * 2) / lineHeight);
        qsizetype shown = legend.names.size();
        if (shown > room) {
            shown = std::max<qsizetype>(room - 1, 0);
            legend.hiddenSeries = legend.names.size() - shown;
        }
        painter.setPen(Qt::black);
        if (!legend.title.isEmpty()) {
            painter.drawText(QRectF(x, y, legendWidth, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             numberMetrics.elidedText(legend.title, Qt::ElideRight, legendWidth));
            y += lineHeight;
        }
        for (qsizetype s = 0; s < shown; ++s) {
            // Entry colours are taken by index the same way as the lines, so each name matches its
            // line.
            const QColor colour = SeriesColours[s % SeriesColours.size()];
            const double middle = y + lineHeight / 2;
            painter.setPen(QPen(colour, 1.6));
            painter.drawLine(QPointF(x, middle), QPointF(x + entryLine, middle));
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(x + entryLine / 2, middle), 2.6, 2.6);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x + entryLine + 6, y, legendWidth - entryLine - 6, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, legend.names[s]);
            y += lineHeight;
        }
        if (legend.hiddenSeries > 0) {
            painter.setPen(Qt::black);
            painter.drawText(
                QRectF(x, y, legendWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("… 另有 %1 条").arg(tickText(double(legend.hiddenSeries))));
            y += lineHeight;
        }
        if (legend.failures) {
            const double middle = y + lineHeight / 2;
            painter.setPen(QPen(FailColour, 1.6));
            drawCross(painter, QPointF(x + entryLine / 2, middle), 3.8);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x + entryLine + 6, y, legendWidth - entryLine - 6, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("未通过校核"));
        }
    }
    painter.restore();
}

QByteArray SweepPlotPng(const PlotData &plot, const QSize &size, double scale) {
    // The image is size × scale pixels, rounded. The painter is scaled, so PaintSweepPlot lays out
    // in the units of size.
    QImage image(
        QSize(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale))),
        QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter must end, at the close of this block, before the image is saved.
        QPainter painter(&image);
        painter.scale(scale, scale);
        PaintSweepPlot(painter, QRectF(QPointF(0, 0), QSizeF(size)), plot);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray SweepPlotPdf(const PlotData &plot) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter end with this block, which finishes the PDF before the buffer is
        // read.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        // A4 landscape with 12 mm margins at 600 dpi gives a paint area of about 6449 by 4394
        // pixels.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        writer.setTitle(plot.title);
        QPainter painter(&writer);
        // The plot is laid out 1000 units wide, as a large window shows it, and fills the page.
        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
        // That area makes a scale of about 6.45, so the plot is laid out at about 1000 by 681
        // units.
        const double scale = page.width() / 1000.0;
        painter.scale(scale, scale);
        PaintSweepPlot(painter, QRectF(0, 0, 1000, page.height() / scale), plot);
    }
    return buffer.data();
}

SweepPlotView::SweepPlotView(QWidget *parent) : QWidget(parent) {
    setMinimumSize(480, 300);
    // The widget is marked opaque because both branches of paintEvent fill the whole rectangle
    // with white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SweepPlotView::setPlot(PlotData plot) {
    // update only schedules a repaint, so several setPlot calls in a row paint once.
    plot_ = std::move(plot);
    update();
}

void SweepPlotView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // No series means nothing has been computed or chosen yet, and the view stays blank white.
    if (plot_.series.isEmpty()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    PaintSweepPlot(painter, rect(), plot_);
}

} // namespace runtime
