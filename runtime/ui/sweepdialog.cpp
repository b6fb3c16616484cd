/*
 * Builds and drives the parameter-sweep window, where the user picks one or two inputs and their
 * values. The dialog counts the combinations, hands them to a SweepJob that computes them off the
 * GUI thread, and shows the results as a table and a plot. The worker's visit callback appends
 * each candidate's cells to the shared SweepRows under computedGuard_. Every 100 ms, takeRows
 * moves those rows into the SweepTable. When the job signals finished, the dialog takes the last
 * rows, writes the status and fills the plot choices. plotData treats row / lines as the first
 * input's place and row % lines as the second input's value.
 */
#include "runtime/ui/sweepdialog.h"

#include "runtime/core/numbers.h"
#include "runtime/form/formmodel.h"
#include "runtime/form/savefile.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/sweepjob.h"
#include "runtime/ui/sweeptable.h"
#include "runtime/ui/sweepvalues.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace runtime {
namespace {

// How often the dialog shows what the worker has done: often enough to look live, seldom
// enough that showing it costs nothing beside the sweep.
constexpr int PollMilliseconds = 100;
// The rows read to find which results show numbers to plot.
constexpr qsizetype RowsLookedAt = 2000;

QString numberText(double value) {
    return QString::fromStdString(NumberText(value));
}

// The number a result shows, or none for a text ("刚度合格") or an empty field.
std::optional<double> shownNumber(const QString &text) {
    // Only a text that StartsWithNumber is read. If ReadNumber then throws RuntimeError, the text
    // counts as no number, so one odd cell neither stops the scan of plot choices nor a plot.
    const std::string shown = text.toStdString();
    try {
        if (StartsWithNumber(shown))
            return ReadNumber(shown);
    } catch (const RuntimeError &) {
    }
    return std::nullopt;
}

// A cell as a spreadsheet takes it from the clipboard: quoted when it holds a tab, a line
// break or a quote.
QString tabCell(const QString &text) {
    // Only a cell holding a tab, a line break or a quote is changed. Its quotes are doubled before
    // the whole is wrapped, so a"b becomes "a""b" and the paste splits no cell.
    if (!text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r') &&
        !text.contains(u'"'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// Auto-default is off, so a button that merely has focus is not pressed by Return; only a button
// made the default with setDefault is.
QPushButton *AddDialogButton(const QString &name, const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The buttons and the bar are parented to parent, but the layout has none: the caller must add it,
// as createWidgets does with addLayout. A range of 0..1 at 0 with an empty format shows an empty
// bar until a run sets the real range.
SearchRow MakeSearchRow(QWidget *parent, const QString &runName, const QString &runText,
                        const QString &cancelName, const QString &progressName) {
    SearchRow row{AddDialogButton(runName, runText, parent),
                  AddDialogButton(cancelName, QStringLiteral("取消"), parent),
                  new QProgressBar(parent), new QHBoxLayout};
    row.run->setDefault(true);
    row.cancel->setEnabled(false);
    row.progress->setObjectName(progressName);
    row.progress->setRange(0, 1);
    row.progress->setValue(0);
    row.progress->setFormat(QString());
    row.layout->addWidget(row.run);
    row.layout->addWidget(row.cancel);
    row.layout->addWidget(row.progress, 1);
    return row;
}

QString CandidateCountText(double count) {
    return QStringLiteral("共 %1 个方案").arg(numberText(count));
}

QString TooManyCandidatesText(double count) {
    return QStringLiteral("扫描共有 %1 个方案，超过上限 %2 个，请缩小范围或加大步长。")
        .arg(numberText(count), numberText(double(MaxSweepCandidates)));
}

QString CandidateLine(const QList<SweepAxis> &axes, const QString &cause) {
    if (!cause.isEmpty())
        return cause;
    // The count is compared as a double, since SweepCandidateCount returns one. Any count above
    // MaxSweepCandidates gives the refusal text instead of the count.
    const double count = SweepCandidateCount(axes);
    return count > double(MaxSweepCandidates) ? TooManyCandidatesText(count)
                                              : CandidateCountText(count);
}

// prototype_ is a fresh model of the program, read only for captions, items and the schema. form_
// is a QPointer, so once the window's model is gone run() does nothing. inputs_ must be filled
// before createWidgets, because both combo boxes are filled from it.
SweepDialog::SweepDialog(const FormDescription &program, FormModel &form)
    : program_(program), form_(&form), prototype_(program.makeModel()),
      table_(new SweepTable(this)), job_(new SweepJob(this)),
      computed_(std::make_shared<SweepRows>()), computedGuard_(std::make_shared<QMutex>()),
      poll_(new QTimer(this)) {
    setObjectName(QStringLiteral("sweepWindow"));
    setWindowTitle(QStringLiteral("参数扫描 - %1").arg(program.info.name));
    setFont(FormFont());
    for (const FormField &field : prototype_->table())
        // An option is one of a group and a tab has no caption: neither is offered.
        if (IsGiven(field) && field.kind != FieldKind::Option && field.kind != FieldKind::Tabs)
            inputs_ << field.name;
    createWidgets();
    createConnections();
    resize(960, 680);
}

SweepDialog::~SweepDialog() = default;

void SweepDialog::createWidgets() {
    auto *layout = new QVBoxLayout(this);
    auto *axesFrame = new QGroupBox(QStringLiteral("扫描的输入"), this);
    axesLayout_ = new QGridLayout(axesFrame);
    // Column 2 holds the values editors and takes all spare width.
    axesLayout_->setColumnStretch(2, 1);
    axesLayout_->addWidget(new QLabel(QStringLiteral("横轴输入"), axesFrame), 0, 0);
    secondAxis_ = new QCheckBox(QStringLiteral("分组输入"), axesFrame);
    secondAxis_->setToolTip(QStringLiteral("第二个扫描的输入：曲线图中它的每个值画一条线"));
    secondAxis_->setObjectName(QStringLiteral("secondAxis"));
    axesLayout_->addWidget(secondAxis_, 1, 0);
    const QString names[2] = {QStringLiteral("firstInput"), QStringLiteral("secondInput")};
    for (int axis = 0; axis < 2; ++axis) {
        inputChoices_[axis] = new QComboBox(axesFrame);
        inputChoices_[axis]->setObjectName(names[axis]);
        inputChoices_[axis]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (const QString &name : std::as_const(inputs_))
            inputChoices_[axis]->addItem(CaptionWithUnit(prototype_->field(name)), name);
        axesLayout_->addWidget(inputChoices_[axis], axis, 1);
    }
    // The second choice starts on the second input so the two axes differ by default. With a
    // single input both choices name it, and readAxes refuses that once the second axis is on.
    if (inputs_.size() > 1)
        inputChoices_[1]->setCurrentIndex(1);
    // The editors are made only after both combo boxes exist, because makeEditor reads the current
    // choice. They are made while editors_ is still null, so each starts enabled.
    makeEditor(0);
    makeEditor(1);
    // The second axis stays off until the checkbox turns it on; the toggled handler enables both
    // widgets again.
    inputChoices_[1]->setEnabled(false);
    editors_[1]->setEnabled(false);
    count_ = new QLabel(axesFrame);
    count_->setObjectName(QStringLiteral("sweepCount"));
    axesLayout_->addWidget(count_, 2, 0, 1, 3);
    layout->addWidget(axesFrame);

    const SearchRow searchRow =
        MakeSearchRow(this, QStringLiteral("runSweep"), QStringLiteral("计算"),
                      QStringLiteral("cancelSweep"), QStringLiteral("sweepProgress"));
    runButton_ = searchRow.run;
    cancelButton_ = searchRow.cancel;
    progress_ = searchRow.progress;
    layout->addLayout(searchRow.layout);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("sweepStatus"));
    status_->setText(QStringLiteral("选好输入及其取值，按“计算”：每个方案都以窗口中的算例为准。"));
    layout->addWidget(status_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("sweepPages"));
    auto *tablePage = new QWidget;
    auto *tableLayout = new QVBoxLayout(tablePage);
    tableView_ = new QTableView(tablePage);
    tableView_->setObjectName(QStringLiteral("sweepTable"));
    tableView_->setModel(table_);
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView_->verticalHeader()->setDefaultSectionSize(tableView_->fontMetrics().height() + 6);
    tableView_->horizontalHeader()->setStretchLastSection(true);
    tableLayout->addWidget(tableView_, 1);
    auto *copyRow = new QHBoxLayout;
    copyButton_ =
        AddDialogButton(QStringLiteral("copyTable"), QStringLiteral("复制表格"), tablePage);
    copyRow->addWidget(copyButton_);
    copyRow->addWidget(
        new QLabel(QStringLiteral("以制表符分隔，可直接粘贴到电子表格中"), tablePage), 1);
    tableLayout->addLayout(copyRow);
    pages_->addTab(tablePage, QStringLiteral("结果表"));

    auto *plotPage = new QWidget;
    auto *plotLayout = new QVBoxLayout(plotPage);
    auto *plotRow = new QHBoxLayout;
    plotResult_ = new QComboBox(plotPage);
    plotResult_->setObjectName(QStringLiteral("plotResult"));
    plotResult_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pngButton_ =
        AddDialogButton(QStringLiteral("exportPng"), QStringLiteral("导出 PNG..."), plotPage);
    pdfButton_ =
        AddDialogButton(QStringLiteral("exportPdf"), QStringLiteral("导出 PDF..."), plotPage);
    plotRow->addWidget(new QLabel(QStringLiteral("结果"), plotPage));
    plotRow->addWidget(plotResult_);
    plotRow->addStretch(1);
    plotRow->addWidget(pngButton_);
    plotRow->addWidget(pdfButton_);
    plotLayout->addLayout(plotRow);
    plot_ = new SweepPlotView(plotPage);
    plot_->setObjectName(QStringLiteral("sweepPlot"));
    plotLayout->addWidget(plot_, 1);
    pages_->addTab(plotPage, QStringLiteral("曲线图"));
    layout->addWidget(pages_, 1);

    auto *closeRow = new QHBoxLayout;
    closeButton_ = AddDialogButton(QStringLiteral("closeSweep"), QStringLiteral("关闭"), this);
    closeRow->addStretch(1);
    closeRow->addWidget(closeButton_);
    layout->addLayout(closeRow);
    // The count line needs count_ and both editors, so it is written last.
    showCount();
}

// The values editor of an axis for the input chosen: a list's items, or a range (from the
// value the window shows), a list of values, and for a size in mm the plate series.
void SweepDialog::makeEditor(int axis) {
    // The old editor's enabled state carries over to its replacement, so rebuilding the second
    // editor while its axis is off keeps it disabled. On the first call editors_ is null and the
    // editor starts enabled.
    const QString name = inputChoices_[axis]->currentData().toString();
    const bool enabled = !editors_[axis] || editors_[axis]->isEnabled();
    // Deleting the old editor also takes it out of axesLayout_, so the new one can sit in the same
    // cell. Its changed connection goes with it, which is why the new editor is connected again
    // below.
    delete editors_[axis];
    const QString editorName =
        axis == 0 ? QStringLiteral("firstValues") : QStringLiteral("secondValues");
    // With no input offered the current data is empty; a list-only editor still fills the cell,
    // and readAxes refuses the sweep before reading it.
    if (name.isEmpty()) {
        editors_[axis] = new SweepValuesEditor(editorName, {SweepValues::List});
    } else {
        const FormField &field = prototype_->field(name);
        QList<SweepValues> ways;
        // A field with items offers every item first. A field in mm also offers the plate series,
        // and any other field offers a range or a list.
        if (!field.items.isEmpty())
            ways = {SweepValues::EveryItem, SweepValues::List, SweepValues::Range};
        else if (field.unit == QStringLiteral("mm"))
            ways = {SweepValues::Range, SweepValues::List, SweepValues::PlateSeries};
        else
            ways = {SweepValues::Range, SweepValues::List};
        editors_[axis] = new SweepValuesEditor(editorName, ways);
        editors_[axis]->setItemCount(field.items.size());
        // The range starts from the value the window shows; if the window's model is gone the
        // editor gets none.
        if (form_)
            editors_[axis]->setShownValue(form_->text(name));
    }
    editors_[axis]->setEnabled(enabled);
    axesLayout_->addWidget(editors_[axis], axis, 2);
    connect(editors_[axis], &SweepValuesEditor::changed, this, &SweepDialog::showCount);
}

void SweepDialog::createConnections() {
    for (int axis = 0; axis < 2; ++axis)
        connect(inputChoices_[axis], &QComboBox::currentIndexChanged, this, [this, axis] {
            makeEditor(axis);
            showCount();
        });
    connect(secondAxis_, &QCheckBox::toggled, this, [this](bool on) {
        inputChoices_[1]->setEnabled(on);
        editors_[1]->setEnabled(on);
        showCount();
    });
    // run is called through RunHandler, as the two export actions are.
    connect(runButton_, &QPushButton::clicked, this, [this] { RunHandler([this] { run(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, &SweepDialog::cancel);
    connect(poll_, &QTimer::timeout, this, &SweepDialog::takeRows);
    connect(job_, &SweepJob::finished, this, &SweepDialog::finished);
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(tableText()); });
    connect(plotResult_, &QComboBox::currentIndexChanged, this,
            [this] { plot_->setPlot(plotData()); });
    connect(pngButton_, &QPushButton::clicked, this,
            [this] { RunHandler([this] { exportPlot(QStringLiteral("png")); }); });
    connect(pdfButton_, &QPushButton::clicked, this,
            [this] { RunHandler([this] { exportPlot(QStringLiteral("pdf")); }); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
}

// Returns an empty string on success, otherwise the first cause found. In that case axes holds
// only the axes read before it, and callers must not use them. When the checkbox is off only the
// first axis is read.
QString SweepDialog::readAxes(QList<SweepAxis> &axes) const {
    const int count = secondAxis_->isChecked() ? 2 : 1;
    if (inputs_.isEmpty())
        return QStringLiteral("此程序没有可扫描的输入。");
    for (int axis = 0; axis < count; ++axis) {
        SweepAxis read;
        bool swept = true;
        const QString field = inputChoices_[axis]->currentData().toString();
        if (const QString cause =
                editors_[axis]->readAxis(prototype_->schema(), field, read, swept);
            !cause.isEmpty())
            return cause;
        axes << read;
    }
    // Sweeping one field on both axes would make every pair of values contradict each other, so
    // the sweep is refused.
    if (axes.size() == 2 && axes[0].field == axes[1].field)
        return QStringLiteral("两个扫描的输入不能是同一项。");
    return {};
}

void SweepDialog::showCount() {
    QList<SweepAxis> axes;
    const QString cause = readAxes(axes);
    count_->setText(CandidateLine(axes, cause));
}

bool SweepDialog::isRunning() const {
    return job_->isRunning();
}

// The steps run in order: refuse a second run or a gone window, validate, check the limit, reset
// the table to the new axes, and drop rows an earlier run left. Then unhide every column, since
// showResultColumns may have hidden some, clear the plot, and only then start the job.
void SweepDialog::run() {
    if (isRunning() || !form_)
        return;
    QList<SweepAxis> axes;
    if (const QString cause = readAxes(axes); !cause.isEmpty()) {
        ShowMessage(cause);
        return;
    }
    const double count = SweepCandidateCount(axes);
    if (count > double(MaxSweepCandidates)) {
        ShowMessage(TooManyCandidatesText(count));
        return;
    }
    table_->start(prototype_->schema(), axes);
    {
        // The lock is taken because the shared rows are what the worker's callback writes.
        const QMutexLocker lock(computedGuard_.get());
        computed_->clear();
    }
    for (int column = 0; column < table_->columnCount(); ++column)
        tableView_->setColumnHidden(column, false);
    plotResult_->clear();
    plot_->setPlot({});

    // Each candidate's results as the window shows them and its messages as --batch joins
    // them, handed over in order.
    const QStringList names = table_->resultNames();
    job_->start(
        program_, form_->inputTexts(), axes,
        [computed = computed_, guard = computedGuard_, names](const SweepCandidate &candidate) {
            // Each row has one cell per result name, in the table's order, and then the messages
            // joined by " | "; that makes names.size() + 1 cells.
            QStringList cells;
            cells.reserve(names.size() + 1);
            for (const QString &name : names)
                cells << candidate.model->text(name);
            cells << candidate.messages.join(QStringLiteral(" | "));
            // The lock covers only the append. Reading the texts from the candidate's model
            // happens outside it, so the GUI thread waits as little as possible.
            const QMutexLocker lock(guard.get());
            computed->add(cells, candidate.passes);
        });
    runButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    progress_->setRange(0, int(count));
    progress_->setValue(0);
    status_->setText(QStringLiteral("正在计算 %1 个方案…").arg(numberText(count)));
    // Polling starts only once the job is running, so every timer tick has a job whose done() and
    // total() mean this run.
    poll_->start(PollMilliseconds);
}

void SweepDialog::cancel() {
    job_->cancel();
}

void SweepDialog::takeRows() {
    // first is true only while the table is still empty, so columns are sized to their contents
    // once, on the first rows that arrive, and not again on every tick.
    const bool first = table_->rowCount() == 0;
    table_->takeRows(*computed_, *computedGuard_);
    progress_->setValue(int(job_->done()));
    // The bar reads as done over total, for example "37 / 120".
    progress_->setFormat(QStringLiteral("%1 / %2").arg(numberText(double(job_->done())),
                                                       numberText(double(job_->total()))));
    showResultColumns();
    if (first && table_->rowCount() > 0)
        tableView_->resizeColumnsToContents();
}

void SweepDialog::showResultColumns() {
    // A column's hidden state is set only when it differs from what the table's resultShown gives,
    // which avoids a relayout of the view on every poll.
    for (qsizetype result = 0; result < table_->resultNames().size(); ++result) {
        const int column = table_->resultColumn(result);
        const bool hidden = !table_->resultShown(result);
        if (tableView_->isColumnHidden(column) != hidden)
            tableView_->setColumnHidden(column, hidden);
    }
}

void SweepDialog::finished() {
    // The timer stops before the last take, so no tick runs after the job has ended. The final
    // take collects rows added since the last tick.
    poll_->stop();
    takeRows();
    tableView_->resizeColumnsToContents();
    runButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    const QString done = numberText(double(table_->rowCount()));
    const QString failing = numberText(double(table_->failures()));
    // A failure is reported before a cancel, and failure() is empty while the job runs, so only
    // the ended job's cause is shown here.
    if (const QString failure = job_->failure(); !failure.isEmpty()) {
        status_->setText(QStringLiteral("计算中断：%1").arg(failure));
        ShowMessage(failure);
    } else if (job_->wasCancelled()) {
        status_->setText(
            QStringLiteral("已取消：算了 %1 个方案（共 %2 个），其中 %3 个未通过校核。")
                .arg(done, numberText(double(job_->total())), failing));
    } else {
        status_->setText(QStringLiteral("完成：共 %1 个方案，其中 %2 个未通过校核（表中标红）。")
                             .arg(done, failing));
    }
    fillPlotChoices();
}

// The results offered for the plot: those shown that read as a number in some candidate.
void SweepDialog::fillPlotChoices() {
    // The current result is remembered by its field name and chosen again if it is still offered.
    // The signals are blocked while the list is rebuilt, so the plot is redrawn once, at the end,
    // and not once for each item added.
    const QString chosen = plotResult_->currentData().toString();
    const QSignalBlocker quiet(plotResult_);
    plotResult_->clear();
    // Only the first RowsLookedAt rows are read: a result that shows a number only in later rows
    // is not offered.
    const qsizetype rows = std::min<qsizetype>(table_->rowCount(), RowsLookedAt);
    for (qsizetype result = 0; result < table_->resultNames().size(); ++result) {
        if (!table_->resultShown(result))
            continue;
        for (qsizetype row = 0; row < rows; ++row)
            if (shownNumber(table_->text(row, table_->resultColumn(result)))) {
                const QString &name = table_->resultNames()[result];
                plotResult_->addItem(CaptionWithUnit(prototype_->field(name)), name);
                break;
            }
    }
    if (const int index = plotResult_->findData(chosen); index >= 0)
        plotResult_->setCurrentIndex(index);
    plot_->setPlot(plotData());
}

PlotData SweepDialog::plotData() const {
    PlotData plot;
    const QString name = plotResult_->currentData().toString();
    const qsizetype result = table_->resultNames().indexOf(name);
    const QList<SweepAxis> &axes = table_->axes();
    // With no result chosen or no run yet, an empty PlotData is returned and the view paints
    // blank.
    if (result < 0 || axes.isEmpty())
        return plot;
    const FormField &shown = prototype_->field(name);
    const FormField &across = prototype_->field(axes[0].field);
    plot.title = QStringLiteral("%1随%2的变化").arg(FieldCaption(shown), FieldCaption(across));
    plot.xCaption = CaptionWithUnit(across);
    plot.yCaption = CaptionWithUnit(shown);
    // The first input's values as numbers, or, when any is none, as places labelled with them.
    QList<double> xs;
    // If a single value of the first input is not a number, the numbers read so far are dropped
    // and every value becomes a labelled place. For "A", "B", "C" that gives x of 0, 1 and 2,
    // labelled A, B and C.
    for (const QString &value : axes[0].values) {
        try {
            xs << TextToNumber(value.toStdString());
        } catch (const RuntimeError &) {
            xs.clear();
            plot.xLabels = axes[0].values;
            for (qsizetype place = 0; place < axes[0].values.size(); ++place)
                xs << double(place);
            break;
        }
    }
    // There is one series per value of the second input, named by that value, or a single unnamed
    // series.
    const qsizetype lines = axes.size() > 1 ? axes[1].values.size() : 1;
    if (axes.size() > 1) {
        plot.legendTitle = CaptionWithUnit(prototype_->field(axes[1].field));
        for (const QString &value : axes[1].values)
            plot.series << PlotSeries{value, {}};
    } else {
        plot.series << PlotSeries{};
    }
    const int column = table_->resultColumn(result);
    // Row r goes to series r % lines at x = xs[r / lines]. With 3 first values and 2 second
    // values, row 4 gives x = xs[2] on series 0. A text result gives y none, which breaks the
    // line.
    for (qsizetype row = 0; row < table_->rowCount(); ++row) {
        PlotPoint point;
        point.x = xs[row / lines];
        point.y = shownNumber(table_->text(row, column));
        point.passes = table_->passes(row);
        plot.series[row % lines].points << point;
    }
    return plot;
}

// Only columns not hidden in the view are copied, in model order: a header line of the captions,
// then a line per row, cells joined by tabs, each line ending in a newline.
QString SweepDialog::tableText() const {
    QStringList lines;
    QList<int> columns;
    for (int column = 0; column < table_->columnCount(); ++column)
        if (!tableView_->isColumnHidden(column))
            columns << column;
    QStringList cells;
    for (const int column : std::as_const(columns))
        cells << tabCell(table_->headerData(column, Qt::Horizontal).toString());
    lines << cells.join(u'\t');
    for (qsizetype row = 0; row < table_->rowCount(); ++row) {
        cells.clear();
        for (const int column : std::as_const(columns))
            cells << tabCell(table_->text(row, column));
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void SweepDialog::exportPlot(const QString &extension) {
    const PlotData plot = plotData();
    // isEmpty is true when no point has a number, so a result that is all text is refused here
    // instead of exporting an empty frame.
    if (plot.isEmpty()) {
        ShowMessage(QStringLiteral("没有可导出的曲线：请先计算，并选择有数值的结果。"));
        return;
    }
    const bool png = extension == QStringLiteral("png");
    QString path =
        AskFileName(FileDialogMode::Save, this, QStringLiteral("导出曲线图"), exportFolder_,
                    png ? QStringLiteral("PNG 图片 (*.png)") : QStringLiteral("PDF 文件 (*.pdf)"));
    if (path.isEmpty())
        return;
    // The suffix is compared case-insensitively: "曲线.PNG" is kept as it is, while "曲线" becomes
    // "曲线.png".
    if (QFileInfo(path).suffix().toLower() != extension)
        path += u'.' + extension;
    // The folder is remembered, so the next export in this dialog opens where the last one saved.
    exportFolder_ = QFileInfo(path).absolutePath();
    // The picture is drawn twice as fine as a window of 1000 by 625 shows it.
    const QByteArray bytes = png ? SweepPlotPng(plot, QSize(1000, 625), 2) : SweepPlotPdf(plot);
    if (const QString cause = SaveFile(path, bytes); !cause.isEmpty())
        ShowMessage(cause);
}

// cancel only sets the job's flag and does not wait. The worker stops after its current candidate,
// and finished still arrives to take the last rows, so the table is complete when the dialog is
// shown again.
void SweepDialog::done(int result) {
    cancel();
    QDialog::done(result);
}

} // namespace runtime
