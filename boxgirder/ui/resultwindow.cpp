/*
 * Builds the result window over a BoxGirderForm and keeps it in step with the form. The
 * constructor lays out the section picture with its dimension labels, the property table, the
 * deflection line, the verdict label and three buttons, then places and binds fields over them
 * through runtime::FormFields. showResults covers what the fields do not, and it runs again on
 * every stateChanged of the form. 图纸输出 asks for a file name and passes it to SaveDrawing, which
 * renders paintSheet into an in-memory PDF before writing. The case controller's exit action is
 * rerouted to ask before ending the program, and closing runs BackToSection on the form.
 */
#include "ui/resultwindow.h"

#include "runtime/core/numbers.h"
#include "runtime/form/savefile.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "ui/boxgirderplacements.h"
#include "ui/inputwindow.h"
#include "ui/programend.h"
#include "ui/programicon.h"
#include "ui/sectionpicture.h"

#include <QAction>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>

#include <array>

namespace elsbrook {

namespace {

// These colours serve both the window's verdict label and the PDF sheet, so a pass or a fail looks
// the same in both.
const QColor CaptionColor(0, 128, 0); // dark green captions, black values
const QColor FailColor(255, 0, 0);
const QColor PassColor(0, 255, 0);

// Turns the std::string of runtime::NumberText into a QString for the sheet's lines.
QString text(const std::string &s) {
    return runtime::ToQt(s);
}

// One row of the property table: a caption, its unit exponent raised after the given part of
// the caption, and the value label that follows it.
struct PropertyCaption {
    QString caption;
    QString exponentAfter; // the part of the caption the exponent follows; empty for none
    // The raised text, for example "4" for cm⁴. When it is empty, addRow draws no exponent label
    // and exponentAfter is not used.
    QString exponent;
};

// The labels of the dimensions as numbers, at the places of H, B, B1, T1, T2, T3, T3: the
// place of H takes Label7(7).
constexpr std::array<int, DimensionCount> dimensionLabelIndex = {7, 1, 2, 3, 4, 5, 6};

} // namespace

// createWidgets must run before FormFields is built and before BindAction is given backButton_,
// which stays null until then.
ResultWindow::ResultWindow(BoxGirderForm &form) : form_(form) {
    PrepareFixedWindow(this, QStringLiteral("showform"), QStringLiteral("截面参数计算结果"),
                       QSize(722, 394));
    setFont(runtime::FormFont(QStringLiteral("宋体"), 10.5));
    createWidgets();
    fields_ = std::make_unique<runtime::FormFields>(
        this, runtime::PlaceFields(form_.table(), ResultPlacements()));
    runtime::BindFields(*fields_, form_);
    runtime::BindAction(backButton_, form_);
    createConnections();
    // One call here fills the window before it is first shown. The connection below repeats it on
    // each state change of the form.
    showResults();
    connect(&form_, &runtime::FormModel::stateChanged, this, [this] { showResults(); });
    // WindowProgram reads the title that PrepareFixedWindow set, so that call has to come first.
    cases_ = new runtime::CaseController(this, *fields_, form_, WindowProgram(windowTitle()));
    const runtime::FormDescription program = ElsbrookProgram();
    // No pointer is kept; the controller is created with cases_ as its parent. Each call of the
    // lambda builds the sheet of the form's current state from a copy of program.
    new runtime::SheetController(cases_, [this, program] { return program.sheetOf(form_); });
    // Closing goes back to the geometry window, where the case stays; 退出 ends the program.
    cases_->keepCaseOnClose();
    // The controller's own handler for programExit is cut off and replaced by
    // EndProgramAfterAsking, run through RunHandler, the same routine the 退出 button calls.
    QAction *exit = cases_->menuBar()->findChild<QAction *>(QStringLiteral("programExit"));
    exit->disconnect(cases_);
    connect(exit, &QAction::triggered, this,
            [this] { runtime::RunHandler([this] { EndProgramAfterAsking(*cases_); }); });
}

ResultWindow::~ResultWindow() = default;

// Every child goes at a fixed pixel position. The seven dimension labels are children of the
// picture rather than the window, so PlaceLabel works in the picture's coordinates.
void ResultWindow::createWidgets() {
    picture_ = new SectionPicture(this);
    picture_->setGeometry(10, 10, 340, 374);
    // Label names come from dimensionLabelIndex. Place 0 (DimH) takes Label7 index 7, and place 1
    // (DimB) takes index 1.
    for (int i = 0; i < DimensionCount; ++i)
        dimensionLabels_[i] = runtime::AddLabel(
            picture_, runtime::ArrayName("Label7", dimensionLabelIndex[i]), QString(), QRect());

    QGroupBox *frame = runtime::AddFrame(this, "Frame1", "截面参数", QRect(360, 6, 352, 294));
    const QFontMetrics metrics(font());
    const QFont exponentFont = runtime::FormFont(QStringLiteral("宋体"), 7);
    // Captions are named Label10, Label11 and so on in creation order, and each exponent takes a
    // number too. Inserting a row therefore renames every later caption.
    int captionNumber = 10;
    // Places a caption at (left, top) and the value label after it; returns the value label.
    auto addRow = [&](const PropertyCaption &row, int left, int top, const QString &valueName,
                      int valueWidth) -> QLabel * {
        // The caption is its text width in the window font plus 2 px. The value label starts 2 px
        // past the caption's end.
        const int captionWidth = metrics.horizontalAdvance(row.caption) + 2;
        QLabel *caption = runtime::AddLabel(frame, QStringLiteral("Label%1").arg(captionNumber++),
                                            row.caption, QRect(left, top, captionWidth, 22));
        runtime::SetForeground(caption, CaptionColor);
        if (!row.exponent.isEmpty()) {
            // The exponent sits 1 px past the width of exponentAfter and 4 px above the caption's
            // top. It overlaps the caption label's trailing space.
            const int x = left + metrics.horizontalAdvance(row.exponentAfter) + 1;
            QLabel *exponent =
                runtime::AddLabel(frame, QStringLiteral("Label%1").arg(captionNumber++),
                                  row.exponent, QRect(x, top - 4, 12, 14));
            exponent->setFont(exponentFont);
            runtime::SetForeground(exponent, CaptionColor);
        }
        // Heading rows pass no value name, so they get no value label. The callers ignore the
        // returned label in every case.
        if (valueName.isEmpty())
            return nullptr;
        QLabel *value = runtime::AddLabel(frame, valueName, QString(),
                                          QRect(left + captionWidth + 2, top, valueWidth, 22));
        runtime::SetForeground(value, Qt::black);
        return value;
    };

    // The two trailing spaces widen the caption so the raised 4, drawn just after "cm", does not
    // collide with anything.
    addRow({"惯性矩cm  ", "惯性矩cm", "4"}, 12, 24, {}, 0);
    // Second moments take up to 15 digits and the point.
    addRow({"Iz=", {}, {}}, 24, 46, field::Iz, 132);
    addRow({"Iy=", {}, {}}, 188, 46, field::Iy, 132);
    addRow({"抗弯模量cm", "抗弯模量cm", "3"}, 12, 76, {}, 0);
    addRow({"Wzs=", {}, {}}, 24, 98, field::Wzs, 100);
    addRow({"Wzx=", {}, {}}, 188, 98, field::Wzx, 100);
    addRow({"Wyz=", {}, {}}, 24, 120, field::Wyz, 100);
    addRow({"Wyy=", {}, {}}, 188, 120, field::Wyy, 100);
    // Here the exponent lands inside the caption, over the two spaces between cm and Sz=.
    addRow({"半截面静矩cm  Sz=", "半截面静矩cm", "3"}, 12, 150, field::Sz, 150);
    addRow({"截面积cm  A=", "截面积cm", "2"}, 12, 174, field::Area, 150);
    addRow({"每米重Kg/m Q=", {}, {}}, 12, 198, field::Weight, 150);
    addRow({"形心坐标mm (z,y)=", {}, {}}, 12, 222, field::Centroid, 150);

    // It is created empty and named by its field. showResults never writes to it.
    QLabel *deflectionLine =
        runtime::AddLabel(frame, field::DeflectionLine, QString(), QRect(12, 254, 328, 30));
    deflectionLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    deflectionLine->setAlignment(Qt::AlignCenter);
    deflectionLine->setFont(runtime::FormFont(QStringLiteral("宋体"), 11, true));

    // The verdict's ground is the palette's window-text colour, and paintSheet paints the black
    // box that stands for it. showResults sets the text colour.
    warning_ = runtime::AddLabel(this, field::Verdict, QString(), QRect(360, 306, 352, 38));
    QFont warningFont = runtime::FormFont(QStringLiteral("隶书"), 16, true);
    warningFont.setItalic(true);
    warning_->setFont(warningFont);
    warning_->setAlignment(Qt::AlignCenter);
    runtime::SetBackground(warning_, palette().color(QPalette::WindowText));

    const QFont buttonFont = runtime::FormFont(QStringLiteral("幼圆"), 11);
    backButton_ = runtime::AddButton(this, "fhcs", "返回重算", QRect(360, 352, 110, 34));
    drawingButton_ = runtime::AddButton(this, "tzsc", "图纸输出", QRect(481, 352, 110, 34));
    exitButton_ = runtime::AddButton(this, "tc", "退  出", QRect(602, 352, 110, 34));
    for (QPushButton *button : {backButton_, drawingButton_, exitButton_})
        button->setFont(buttonFont);
}

// The back button is not wired here: BindAction in the constructor ties it to the form.
void ResultWindow::createConnections() {
    runtime::OnClick(drawingButton_, [this] { exportDrawing(); });
    runtime::OnClick(exitButton_, [this] { EndProgramAfterAsking(*cases_); });
}

// What the window shows of the check besides its fields: the plates on the drawing, the
// verdict's colour and whether the drawing may be made.
void ResultWindow::showResults() {
    // DimensionTexts turns the six plate texts into seven. Each label is placed again after its
    // text changes, because PlaceLabel sizes the label to its current text.
    const auto dimensions = DimensionTexts(form_.plateTexts());
    for (int i = 0; i < DimensionCount; ++i) {
        dimensionLabels_[i]->setText(dimensions[i]);
        picture_->PlaceLabel(dimensionLabels_[i], static_cast<SectionDimension>(i));
    }
    // The 图纸输出 button is enabled only while the form passes. A failing section therefore cannot
    // start an export from the window.
    const bool passes = form_.passes();
    runtime::SetForeground(warning_, passes ? PassColor : FailColor);
    drawingButton_->setEnabled(passes);
}

// An empty name from the dialog means nothing is saved. The result of SaveDrawing is dropped
// because it has already shown any failure.
void ResultWindow::exportDrawing() {
    QString fileName = runtime::AskFileName(
        runtime::FileDialogMode::Save, this, QStringLiteral("图纸输出"),
        cases_->suggestedPath(QStringLiteral("pdf")), QStringLiteral("PDF 文件 (*.pdf)"));
    if (fileName.isEmpty())
        return;
    // A name with no suffix gets .pdf, so "girder" becomes "girder.pdf". A name with any other
    // suffix, such as "girder.v2", keeps it.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    SaveDrawing(fileName);
}

bool ResultWindow::SaveDrawing(const QString &fileName) const {
    // The whole sheet is drawn first and written in one save, so that a full disk can never
    // leave a cut-short drawing in the place of the old one.
    QBuffer sheet;
    sheet.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own scope, so painter.end() and the writer's destruction both
        // happen before sheet.data() is read.
        QPdfWriter writer(&sheet);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72); // one unit a point, so fonts take their point sizes
        writer.setTitle(QStringLiteral("截面参数计算结果"));
        writer.setCreator(QStringLiteral("elsbrook"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            runtime::ShowMessage(QStringLiteral("图纸保存失败：无法绘制图纸。"));
            return false;
        }
        // At 72 dpi the page rect is in points, about 595×842 for A4.
        paintSheet(painter, QRectF(0, 0, writer.width(), writer.height()));
        painter.end();
    }
    // SaveFile returns an empty string on success and a message otherwise. The return value
    // follows that.
    const QString failure = runtime::SaveFile(fileName, sheet.data());
    if (!failure.isEmpty())
        runtime::ShowMessage(failure);
    return failure.isEmpty();
}

void ResultWindow::paintSheet(QPainter &painter, const QRectF &page) const {
    // A form that has not been checked yet draws a default GirderCheck. Its verdict then counts as
    // a fail.
    const GirderCheck c = form_.lastCheck().value_or(GirderCheck{});
    const CraneData &crane = c.crane;
    const SectionProperties &s = c.section;
    // A 56-point margin on every side.
    const QRectF area = page.adjusted(56, 56, -56, -56);
    double top = area.top();

    painter.setPen(Qt::black);
    painter.setFont(runtime::FormFont(QStringLiteral("宋体"), 18, true));
    painter.drawText(QRectF(area.left(), top, area.width(), 30), Qt::AlignCenter,
                     QStringLiteral("截面参数计算结果"));
    top += 40;

    painter.setFont(runtime::FormFont(QStringLiteral("宋体"), 11));
    // A girderCount of 1 prints 单梁 and any other count prints 双梁. The loads are divided by 1000
    // and the span by 100 for the units written after them.
    const QString craneLine =
        (crane.girderCount == 1 ? QStringLiteral("单梁") : QStringLiteral("双梁")) +
        QStringLiteral("  起重量 ") + text(runtime::NumberText(crane.liftLoad / 1000)) +
        QStringLiteral(" 吨  小车重 ") + text(runtime::NumberText(crane.trolleyLoad / 1000)) +
        QStringLiteral(" 吨  跨度 ") + text(runtime::NumberText(crane.spanCm / 100)) +
        QStringLiteral(" 米  许用挠度[f]=") + text(runtime::NumberText(c.deflection.allowed)) +
        QStringLiteral("cm");
    painter.drawText(QRectF(area.left(), top, area.width(), 20), Qt::AlignCenter, craneLine);
    top += 30;

    // The section with its dimensions in mm.
    const double drawingSide = 360;
    painter.setFont(runtime::FormFont(QStringLiteral("宋体"), 10));
    // A 360-point square, centred across the page. Draw keeps the section's proportions inside it.
    const QRectF drawingArea(area.center().x() - drawingSide / 2, top, drawingSide, drawingSide);
    SectionDrawing::DrawWithTexts(painter, drawingArea, DimensionTexts(form_.plateTexts()));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(drawingArea);
    top += drawingSide + 24;

    // The properties, two columns, each unit exponent raised after its "cm".
    const QFont valueFont = runtime::FormFont(QStringLiteral("宋体"), 11);
    const QFont exponentFont = runtime::FormFont(QStringLiteral("宋体"), 7);
    // Each entry writes the name, then cm, then the exponent 5 points above the baseline in the
    // 7-point font, then "= value" 6 points further on. The metrics use painter.device(), so the
    // widths match the PDF's resolution.
    auto entry = [&](double left, double y, const QString &name, const QString &exponent,
                     const QString &value) {
        painter.setFont(valueFont);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(valueFont, painter.device());
        QPointF at(left, y);
        painter.drawText(at, name);
        at.rx() += metrics.horizontalAdvance(name);
        painter.drawText(at, QStringLiteral("cm"));
        at.rx() += metrics.horizontalAdvance(QStringLiteral("cm"));
        if (!exponent.isEmpty()) {
            painter.setFont(exponentFont);
            painter.drawText(at - QPointF(0, 5), exponent);
            at.rx() += QFontMetricsF(exponentFont, painter.device()).horizontalAdvance(exponent);
            painter.setFont(valueFont);
        }
        painter.drawText(at + QPointF(6, 0), QStringLiteral("= ") + value);
    };
    // The left column is 20 points inside the margin and the right one 10 past the centre. Rows
    // are 22 points apart.
    const double left = area.left() + 20, right = area.center().x() + 10, step = 22;
    entry(left, top, QStringLiteral("惯性矩 Iz "), "4", text(runtime::NumberText(s.Iz)));
    entry(right, top, QStringLiteral("惯性矩 Iy "), "4", text(runtime::NumberText(s.Iy)));
    top += step;
    // Iz and Iy are written with NumberText; the other properties use WholeText.
    entry(left, top, QStringLiteral("抗弯模量 Wzs "), "3", WholeText(s.Wzs));
    entry(right, top, QStringLiteral("抗弯模量 Wzx "), "3", WholeText(s.Wzx));
    top += step;
    entry(left, top, QStringLiteral("抗弯模量 Wyz "), "3", WholeText(s.Wyz));
    entry(right, top, QStringLiteral("抗弯模量 Wyy "), "3", WholeText(s.Wyy));
    top += step;
    entry(left, top, QStringLiteral("半截面静矩 Sz "), "3", WholeText(s.Sz));
    entry(right, top, QStringLiteral("截面积 A "), "2", WholeText(s.A));
    top += step;
    painter.setFont(valueFont);
    // Q and the centroid carry their units in the text and have no exponent, so entry is not used
    // for them.
    painter.drawText(QPointF(left, top), QStringLiteral("每米重Kg/m Q= ") + WholeText(s.Q));
    painter.drawText(QPointF(right, top), QStringLiteral("形心坐标mm (z,y)= ") + CentroidText(s));
    top += step + 12;

    painter.setFont(runtime::FormFont(QStringLiteral("宋体"), 12, true));
    painter.drawText(QRectF(area.left(), top, area.width(), 24), Qt::AlignCenter,
                     DeflectionLineText(c.deflection));
    top += 32;

    // The verdict as the result window shows it: its colour on the window-text ground.
    const bool passes = c.passes.value_or(false);
    // A 260×34 box centred on the page. The black fill matches the ground of warning_.
    const QRectF verdict(area.center().x() - 130, top, 260, 34);
    painter.fillRect(verdict, Qt::black);
    QFont verdictFont = runtime::FormFont(QStringLiteral("隶书"), 16, true);
    verdictFont.setItalic(true);
    painter.setFont(verdictFont);
    painter.setPen(passes ? PassColor : FailColor);
    painter.drawText(verdict, Qt::AlignCenter, VerdictText(passes));
}

// The event is always accepted. Any change of window is left to the form's BackToSection action.
void ResultWindow::closeEvent(QCloseEvent *event) {
    // Closed by its title bar: 返回重算, back to the geometry window as it was.
    event->accept();
    form_.run(action::BackToSection);
}

} // namespace elsbrook
