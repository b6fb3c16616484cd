/*
 * Shows the document's report page in a scroll area and prints it. The page is drawn at a scale
 * set by the screen size, not the window size. The scroll bars therefore cover the scaled page,
 * and the painter is shifted by their values. Printing and preview call the same drawing with the
 * printer's size, and repaints follow the document's sectionReplaced signal.
 */
#include "ui/myview.h"

#include "runtime/ui/formwidgets.h"
#include "runtime/ui/message.h"
#include "ui/appdialogs.h"
#include "ui/mydoc.h"
#include "ui/reportpage.h"

#include <QFontInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>

namespace fenwold {

CMyView::CMyView(CMyDoc *document, QWidget *parent)
    : QAbstractScrollArea(parent), document_(document) {
    setObjectName(QStringLiteral("CMyView"));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    // A replaced section only repaints; the page size and scroll range stay as they were.
    connect(document_, &CMyDoc::sectionReplaced, viewport(), qOverload<>(&QWidget::update));
    OnInitialUpdate();
}

QSize CMyView::screenSize() const {
    const QScreen *shownOn = screen();
    // Before the widget has a screen, the page's own size is used, which gives a scale of 1.
    return shownOn ? shownOn->geometry().size() : QSize(ReportPageWidth, ReportPageHeight);
}

void CMyView::OnInitialUpdate() {
    // The scroll range is the document's page; where the screen makes the drawn page larger,
    // the range grows with it so that no part of the report is out of reach.
    const qreal scale = ReportScale(screenSize());
    // Example: a screen twice the page's width and 1.5 times its height gives a scale of 1.5, and
    // the range grows to 1.5 times the page unless the document's page size is larger.
    totalSize_ = document_->pageSize().expandedTo(
        QSize(qCeil(ReportPageWidth * scale), qCeil(ReportPageHeight * scale)));
    updateScrollBars();
    viewport()->update();
}

void CMyView::updateScrollBars() {
    const QSize area = viewport()->size();
    // The range is the part that does not fit; with a total height of 1000 and a viewport 600
    // high, the bar runs from 0 to 400, pages by 600 and steps by 60.
    horizontalScrollBar()->setRange(0, std::max(0, totalSize_.width() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(std::max(1, area.width() / 10));
    verticalScrollBar()->setRange(0, std::max(0, totalSize_.height() - area.height()));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(std::max(1, area.height() / 10));
}

void CMyView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void CMyView::scrollContentsBy(int, int) {
    // The offset is applied in paintEvent, so a full repaint takes the place of pixel scrolling.
    viewport()->update();
}

void CMyView::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    // The page is drawn at screen size, so its size in the window stays the same as the window is
    // resized.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    OnDraw(&painter, screenSize());
}

void CMyView::OnDraw(QPainter *painter, const QSize &deviceSize) {
    DrawReportPage(*painter, document_->section(), deviceSize);
}

void CMyView::OnBeginPrinting(QPainter *painter) {
    QFont font = runtime::FormFont(QStringLiteral("宋体"), 10);
    font.setStyleHint(QFont::SansSerif);
    painter->setFont(font);
    // An inactive painter or a font without a resolved family shows the warning; printing goes on
    // either way.
    if (!painter->isActive() || QFontInfo(painter->font()).family().isEmpty())
        runtime::ShowMessage(QStringLiteral("设置字体错误,将使用默认字体!"));
}

bool CMyView::PrintReport(QPrinter &printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        runtime::ShowMessage(QStringLiteral("无法在所选打印机上开始打印。"));
        return false;
    }
    OnBeginPrinting(&painter);
    // The printer's page size in device pixels sets the scale, so the page fills the paper by its
    // smaller ratio.
    OnDraw(&painter, QSize(printer.width(), printer.height()));
    return painter.end();
}

void CMyView::OnFilePrint() {
    QPrinter &printer = SharedPrinter();
    if (AskPrintSettings(printer, window()))
        PrintReport(printer);
}

void CMyView::OnFilePrintDirect() {
    QPrinter &printer = SharedPrinter();
    // Direct printing needs a native printer or a file to write to; other output with no file name
    // is refused with a message.
    if (printer.outputFormat() == QPrinter::NativeFormat || !printer.outputFileName().isEmpty()) {
        PrintReport(printer);
        return;
    }
    runtime::ShowMessage(QStringLiteral("没有可用的打印机，无法打印。"));
}

void CMyView::OnFilePrintPreview() {
    QPrintPreviewDialog preview(&SharedPrinter(), window());
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QStringLiteral("打印预览"));
    // Each preview refresh prints the page again onto the preview's printer.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { PrintReport(*printer); });
    preview.exec();
}

} // namespace fenwold
