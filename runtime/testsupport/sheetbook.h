#pragma once

// A small bound book of calculation sheets, the same for the PDF and the office writers' tests:
// a cover, the contents pointing at two chapters, a chapter of two pages or more and one of a
// page. Each part has its own title block (its own 算例 and 校验码), so that a page shows
// whose title block it carries.

#include "runtime/form/sheetdocument.h"

#include <QPainter>

#include <vector>

namespace formtest {

// Each part's 算例 and 校验码, in the book's order.
struct BookPartMark {
    QString caseFile;
    QString fingerprint;
    QString anchor;
};

inline const QList<BookPartMark> &SmallBookMarks() {
    static const QList<BookPartMark> marks{
        {QStringLiteral("封面.cranecalc"), QStringLiteral("c0c0c0c0"), QStringLiteral("cover")},
        {QStringLiteral("目录.cranecalc"), QStringLiteral("d1d1d1d1"), QStringLiteral("contents")},
        {QStringLiteral("主梁.corvell"), QStringLiteral("a2a2a2a2"), QStringLiteral("girder")},
        {QStringLiteral("吊耳.harnock"), QStringLiteral("b3b3b3b3"), QStringLiteral("lug")},
    };
    return marks;
}

// A sheet of stress checks under the part's title block.
inline runtime::SheetDocument BookChapter(const BookPartMark &mark, int steps, bool picture) {
    runtime::SheetContent content;
    content.program = {QStringLiteral("tester"), QStringLiteral("测试"),
                       QStringLiteral("吊耳强度校核")};
    content.title.project = QStringLiteral("港口门座起重机");
    content.title.revision = QStringLiteral("B");
    content.title.date = QStringLiteral("2026-12-01");
    content.caseFile = mark.caseFile;
    content.fingerprint = mark.fingerprint;
    content.inputs = {
        {QStringLiteral("载荷"), QStringLiteral("P"), QStringLiteral("16"), QStringLiteral("吨")}};
    for (int step = 0; step < steps; ++step) {
        const double value = 100 + step;
        content.outcome.steps.push_back(
            {.symbol = "σ1",
             .meaning = "断面A1－B1应力",
             .formula = "1000·V/(δ·L)",
             .substituted = runtime::Substitute("1000×%1/(%2×200)", {value / 50, 10.0}),
             .value = value,
             .unit = "N/mm^2",
             .check = runtime::StepCheck{170, "[σ]", value <= 170}});
    }
    if (picture) {
        content.picture.size = QSizeF(200, 100);
        content.picture.paint = [](QPainter &painter, const QFont &) {
            painter.drawEllipse(QRectF(60, 10, 80, 80));
        };
    }
    runtime::SheetDocument part = runtime::BuildSheetDocument(content);
    part.anchor = mark.anchor;
    return part;
}

// A part of the book's own making: its title and one table.
inline runtime::SheetDocument BookPage(const BookPartMark &mark, const QString &title,
                                       const runtime::SheetGrid &grid) {
    runtime::SheetDocument part = BookChapter(mark, 0, false);
    runtime::SheetBlock heading;
    heading.kind = runtime::SheetBlock::Kind::Title;
    heading.text = title;
    runtime::SheetBlock table;
    table.kind = runtime::SheetBlock::Kind::Table;
    table.grid = grid;
    part.blocks = {heading, table};
    return part;
}

// The contents' chapter titles, in order, and the anchors they point at.
inline const QStringList &SmallBookChapters() {
    static const QStringList chapters{QStringLiteral("第1章　主梁"), QStringLiteral("第2章　吊耳")};
    return chapters;
}

inline runtime::SheetBook SmallBook() {
    const QList<BookPartMark> &marks = SmallBookMarks();
    runtime::SheetGrid cover;
    cover.columns = {QStringLiteral("项目"), QStringLiteral("内容")};
    cover.rows = {{QStringLiteral("起重机"), QStringLiteral("20 t 单梁桥式起重机")}};
    runtime::SheetGrid contents;
    contents.columns = {QStringLiteral("章"), QStringLiteral("页码")};
    contents.align = QStringLiteral("lr");
    contents.rows = {{QStringLiteral("封面说明"), QStringLiteral("—")},
                     {SmallBookChapters()[0], QStringLiteral("—")},
                     {SmallBookChapters()[1], QStringLiteral("—")}};
    contents.pageAnchors = {{}, marks[2].anchor, marks[3].anchor};
    runtime::SheetBook book;
    book.title = QStringLiteral("起重机计算书");
    book.creator = QStringLiteral("cranecalc 1.0.0");
    book.date = QStringLiteral("2026-12-01");
    book.parts = {BookPage(marks[0], QStringLiteral("起重机计算书"), cover),
                  BookPage(marks[1], QStringLiteral("目录"), contents),
                  BookChapter(marks[2], 40, true), BookChapter(marks[3], 3, false)};
    return book;
}

} // namespace formtest
