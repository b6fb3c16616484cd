/*
 * Searches a girder's plate sizes for the lightest sections that pass every check. The engineer
 * gives each plate a set of values, and run starts a SweepJob over every combination with a visit
 * callback. That callback keeps the indices of passing candidates in a BestCandidates ranked by
 * weight per metre. The finish callback then recomputes each kept index as a sweep of one value
 * per axis, collecting its plates, weight and check utilisations. finished shows them in the
 * table, a timer polls progress meanwhile, and a double click puts a row's case and plates back
 * into the form and runs it.
 */
#include "runtime/ui/lightestdialog.h"

#include "runtime/core/calculation.h"
#include "runtime/core/numbers.h"
#include "runtime/form/formmodel.h"
#include "runtime/form/sweeprun.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"
#include "runtime/ui/sweepdialog.h"
#include "runtime/ui/sweepjob.h"
#include "runtime/ui/sweepvalues.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>

namespace runtime {
namespace {

// How often, while a search runs, the progress bar and status text are updated from the job's
// counters.
constexpr int PollMilliseconds = 100;
// The largest number of sections the engineer may ask to list.
constexpr qint64 MostSections = 1000;

QString numberText(double value) {
    return QString::fromStdString(NumberText(value));
}

// The value of an axis for the candidate of an index, the first axis changing slowest.
const QString &valueAt(const QList<SweepAxis> &axes, qint64 index, qsizetype axis) {
    // Decodes the index as mixed radix. Dividing by the sizes of all later axes leaves it counted
    // in steps of this axis. For example, with axes of sizes 2, 3 and 4, index 17 gives axis 0 the
    // value 17/4/3 = 1 (1 % 2 = 1), axis 1 the value 17/4 = 4 (4 % 3 = 1) and axis 2 the value 17
    // % 4 = 1, since 1·12 + 1·4 + 1 = 17.
    for (qsizetype later = axes.size() - 1; later > axis; --later)
        index /= axes[later].values.size();
    const QStringList &values = axes[axis].values;
    return values[qsizetype(index % values.size())];
}

// A check's utilisation as its ratio reads: σ/[σ], or [Ix]/Ix for a value that must reach
// its requirement.
QString ratioCaption(const CalculationStep &step) {
    const QString symbol = QString::fromStdString(step.symbol);
    const QString allowable = QString::fromStdString(step.check->allowableSymbol);
    // A check with atLeast set puts the allowable value over the computed one, so the caption
    // reads the ratio as the table's note describes it.
    return step.check->atLeast ? allowable + u'/' + symbol : symbol + u'/' + allowable;
}

} // namespace

// One search: what it started from, what the worker keeps while it runs, and the sections it
// found, written by the worker before it ends and read once it has.
struct LightestDialog::Search {
    QJsonObject inputs;
    QList<PlateField> plates;
    QList<SweepAxis> axes;
    QList<bool> swept; // for each plate
    // The worker increments this while the progress timer reads it, so it is atomic.
    std::atomic<qint64> passing = 0;
    // Keeps the best indices by weight, limited to the number the engineer asked to list.
    std::unique_ptr<BestCandidates<qint64>> best;
    // Filled by the finish callback and read only after finished reports the job over.
    QList<Section> sections;
    // Grows as checks are first met among the kept sections, so each section's utilisations line
    // up with these three lists by position.
    QStringList checkSymbols;  // the checks of the sheet, in their order
    QStringList checkCaptions; // their ratios
    QStringList checkMeanings;
};

LightestDialog::LightestDialog(const FormDescription &program, FormModel &form)
    : program_(program), form_(&form), prototype_(program.makeModel()), job_(new SweepJob(this)),
      poll_(new QTimer(this)) {
    setObjectName(QStringLiteral("lightestWindow"));
    setWindowTitle(QStringLiteral("截面优选 - %1").arg(program.info.name));
    setFont(FormFont());
    createWidgets();
    showPlates();
    // The plates follow the girder the window shows, and each the value the window shows.
    connect(&form, &FormModel::textChanged, this, [this](const QString &name, const QString &text) {
        if (!isRunning())
            showPlates();
        for (SweepValuesEditor *editor : std::as_const(editors_))
            if (editor->objectName() == name)
                editor->setShownValue(text);
    });
    resize(880, 640);
}

LightestDialog::~LightestDialog() = default;

void LightestDialog::createWidgets() {
    auto *layout = new QVBoxLayout(this);
    platesFrame_ = new QGroupBox(QStringLiteral("板件及其取值"), this);
    platesLayout_ = new QGridLayout(platesFrame_);
    platesLayout_->setColumnStretch(1, 1);
    layout->addWidget(platesFrame_);

    auto *keepRow = new QHBoxLayout;
    keep_ = new QLineEdit(QStringLiteral("5"), this);
    keep_->setObjectName(QStringLiteral("lightestCount"));
    keep_->setMaxLength(4);
    // The field is wide enough for six digits plus a margin, while setMaxLength allows four
    // characters.
    keep_->setFixedWidth(keep_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 6 + 12);
    keepRow->addWidget(new QLabel(QStringLiteral("列出最轻的"), this));
    keepRow->addWidget(keep_);
    keepRow->addWidget(new QLabel(QStringLiteral("个合格截面"), this));
    keepRow->addSpacing(24);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("lightestCandidates"));
    keepRow->addWidget(count_, 1);
    layout->addLayout(keepRow);

    const SearchRow searchRow =
        MakeSearchRow(this, QStringLiteral("runLightest"), QStringLiteral("开始优选"),
                      QStringLiteral("cancelLightest"), QStringLiteral("lightestProgress"));
    runButton_ = searchRow.run;
    cancelButton_ = searchRow.cancel;
    progress_ = searchRow.progress;
    layout->addLayout(searchRow.layout);
    status_ = new QLabel(
        QStringLiteral(
            "每个方案都以窗口中的算例为准，只留下通过全部校核的截面，按每米重由轻到重排列。"),
        this);
    status_->setObjectName(QStringLiteral("lightestStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("lightestTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setToolTip(QStringLiteral("双击一行：把该截面填入窗口并计算"));
    layout->addWidget(table_, 1);

    auto *closeRow = new QHBoxLayout;
    closeRow->addWidget(new QLabel(
        QStringLiteral(
            "利用率为计算值与许用值之比（惯性矩为要求值与计算值之比），不大于 1 为合格。"),
        this));
    closeRow->addStretch(1);
    closeButton_ = AddDialogButton(QStringLiteral("closeLightest"), QStringLiteral("关闭"), this);
    closeRow->addWidget(closeButton_);
    layout->addLayout(closeRow);

    connect(keep_, &QLineEdit::textChanged, this, &LightestDialog::showCount);
    // run goes through RunHandler, so an error in it becomes a message box and the dialog stays
    // usable.
    connect(runButton_, &QPushButton::clicked, this, [this] { RunHandler([this] { run(); }); });
    connect(cancelButton_, &QPushButton::clicked, this, &LightestDialog::cancel);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    connect(job_, &SweepJob::finished, this, &LightestDialog::finished);
    connect(poll_, &QTimer::timeout, this, [this] {
        // Each tick reads done and total afresh from the job, and passing from the running search.
        progress_->setValue(int(job_->done()));
        progress_->setFormat(QStringLiteral("%1 / %2").arg(numberText(double(job_->done())),
                                                           numberText(double(job_->total()))));
        status_->setText(
            QStringLiteral("正在优选：已算 %1 个方案，其中 %2 个合格…")
                .arg(numberText(double(job_->done())), numberText(double(search_->passing))));
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { RunHandler([this, row] { putIntoWindow(row); }); });
}

void LightestDialog::showPlates() {
    if (!form_ || !program_.plateFields)
        return;
    const QList<PlateField> plates = program_.plateFields(*form_);
    // The rows are rebuilt only when the plate names or their order differ from plates_, or when
    // no editor exists yet; otherwise the values the engineer set stay.
    bool same = plates.size() == plates_.size();
    for (qsizetype i = 0; same && i < plates.size(); ++i)
        same = plates[i].name == plates_[i].name;
    if (same && !editors_.isEmpty())
        return;
    plates_ = plates;
    editors_.clear();
    // Takes out every layout item and deletes its caption or editor widget; editors_ was cleared
    // just before, so it holds no deleted editor.
    while (QLayoutItem *item = platesLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Thicknesses over the plate series, the other sizes as the window shows them, until the
    // engineer says otherwise.
    int row = 0;
    for (const PlateField &plate : std::as_const(plates_)) {
        const FormField &field = prototype_->field(plate.name);
        auto *caption = new QLabel(CaptionWithUnit(field), platesFrame_);
        const QList<SweepValues> ways =
            plate.thickness ? QList<SweepValues>{SweepValues::PlateSeries, SweepValues::Range,
                                                 SweepValues::List, SweepValues::AsShown}
                            : QList<SweepValues>{SweepValues::AsShown, SweepValues::Range,
                                                 SweepValues::List, SweepValues::PlateSeries};
        auto *editor = new SweepValuesEditor(plate.name, ways, platesFrame_);
        // Starts from the form's current text for that plate.
        editor->setShownValue(form_->text(plate.name));
        connect(editor, &SweepValuesEditor::changed, this, &LightestDialog::showCount);
        platesLayout_->addWidget(caption, row, 0);
        platesLayout_->addWidget(editor, row, 1);
        editors_ << editor;
        ++row;
    }
    showCount();
}

QString LightestDialog::readSearch(QList<SweepAxis> &axes, QList<bool> &swept, qint64 &keep) const {
    // editors_ and plates_ run in parallel, with editor i reading plate i. A plate read as not
    // tried adds false to swept and no axis, so axes can be shorter than plates.
    for (qsizetype i = 0; i < editors_.size(); ++i) {
        SweepAxis axis;
        bool tried = false;
        if (const QString cause =
                editors_[i]->readAxis(prototype_->schema(), plates_[i].name, axis, tried);
            !cause.isEmpty())
            return cause;
        swept << tried;
        if (tried)
            axes << axis;
    }
    // At least one plate must be tried, or there is nothing to search.
    if (axes.isEmpty())
        return QStringLiteral("请至少给一块板件一组取值（板厚系列、范围或列表）。");
    double wanted = 0;
    try {
        // A text that is not a number reads as 0, which the range test below rejects.
        wanted = TextToNumber(keep_->text().toStdString());
    } catch (const RuntimeError &) {
        wanted = 0;
    }
    // Written with ! so that NaN is rejected as well. For example, 2.5 fails the integer test,
    // 1000 passes and 1001 is out of range.
    if (!(wanted >= 1 && wanted <= double(MostSections)) || wanted != std::floor(wanted))
        return QStringLiteral("列出的截面数应为 1 至 %1 的整数。")
            .arg(numberText(double(MostSections)));
    keep = qint64(wanted);
    return {};
}

// Runs on every change of the count field or of an editor, so the line beside the count follows
// the current entries and shows the cause when the search cannot start.
void LightestDialog::showCount() {
    QList<SweepAxis> axes;
    QList<bool> swept;
    qint64 keep = 0;
    const QString cause = readSearch(axes, swept, keep);
    count_->setText(CandidateLine(axes, cause));
}

bool LightestDialog::isRunning() const {
    return job_->isRunning();
}

void LightestDialog::run() {
    // A click while a search is running, or with no form, does nothing.
    if (isRunning() || !form_)
        return;
    // Rebuilds the plate rows first if the form's girder changed, so readSearch reads editors that
    // match plates_.
    showPlates();
    auto search = std::make_shared<Search>();
    qint64 keep = 0;
    if (const QString cause = readSearch(search->axes, search->swept, keep); !cause.isEmpty()) {
        ShowMessage(cause);
        return;
    }
    // Refuses before starting when the number of combinations is above MaxSweepCandidates. For
    // example, three tried plates of 20 values each give 8000 combinations.
    const double count = SweepCandidateCount(search->axes);
    if (count > double(MaxSweepCandidates)) {
        ShowMessage(TooManyCandidatesText(count));
        return;
    }
    // The inputs are taken now, so the search and a later double click both refer to the case
    // shown when it started.
    search->inputs = form_->inputTexts();
    search->plates = plates_;
    search->best = std::make_unique<BestCandidates<qint64>>(keep);
    // search_ is the latest search started; shown_ keeps the one behind the table until a later
    // search finishes without failure.
    search_ = search;

    // Both lambdas copy the description and share the search, so neither refers to the dialog.
    const FormDescription &program = program_;
    // The worker keeps the passing candidates' places by their weight per metre; the sheets of
    // the few kept are worked out once the search is over, each on a fresh model again.
    auto visit = [search, program](const SweepCandidate &candidate) {
        if (!candidate.passes)
            return;
        ++search->passing;
        // A candidate whose weight cannot be worked out gets an infinite key and ranks after every
        // weighed one.
        double key = std::numeric_limits<double>::infinity();
        if (const std::optional<double> weight = program.weightPerMetre(*candidate.model))
            key = *weight;
        search->best->add(key, candidate.index, candidate.index);
    };
    auto finish = [search, program](bool) {
        QList<qint64> kept;
        // The table's rows follow the order in which forEach gives the kept indices.
        search->best->forEach([&kept](qint64 index) { kept << index; });
        for (const qint64 index : std::as_const(kept)) {
            QList<SweepAxis> one = search->axes;
            for (qsizetype axis = 0; axis < one.size(); ++axis)
                one[axis].values = {valueAt(search->axes, index, axis)};
            ComputeSweep(program, search->inputs, one, [&](const SweepCandidate &candidate) {
                Section section;
                for (const PlateField &plate : std::as_const(search->plates))
                    section.plates << candidate.model->text(plate.name);
                section.weight = program.weightPerMetre(*candidate.model)
                                     .value_or(std::numeric_limits<double>::quiet_NaN());
                // Sized to the checks met so far. A check first met on a later section is appended
                // there, so earlier sections have fewer ratios and their cells show —.
                QList<std::optional<double>> ratios(search->checkSymbols.size());
                if (program.sheet)
                    for (const CalculationStep &step :
                         program.sheet(*candidate.model).outcome.steps) {
                        if (!step.check)
                            continue;
                        const QString symbol = QString::fromStdString(step.symbol);
                        qsizetype at = search->checkSymbols.indexOf(symbol);
                        if (at < 0) {
                            search->checkSymbols << symbol;
                            search->checkCaptions << ratioCaption(step);
                            search->checkMeanings << QString::fromStdString(step.meaning);
                            ratios.append(std::nullopt);
                            at = ratios.size() - 1;
                        }
                        // If two steps share a symbol, the later step's ratio overwrites the
                        // earlier one's.
                        ratios[at] = Utilisation(step.value, *step.check);
                    }
                section.utilisations = ratios;
                search->sections << section;
                return true;
            });
        }
    };
    // The sweep over every combination reports each candidate to visit; finish ignores its flag.
    job_->start(program_, search->inputs, search->axes, visit, finish);
    runButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    progress_->setRange(0, int(count));
    progress_->setValue(0);
    status_->setText(QStringLiteral("正在优选 %1 个方案…").arg(numberText(count)));
    poll_->start(PollMilliseconds);
}

void LightestDialog::cancel() {
    job_->cancel();
}

// Runs when the job ends. On failure the status and a message show the cause, and the table keeps
// the previous search.
void LightestDialog::finished() {
    poll_->stop();
    runButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    progress_->setValue(int(job_->done()));
    progress_->setFormat(QStringLiteral("%1 / %2").arg(numberText(double(job_->done())),
                                                       numberText(double(job_->total()))));
    if (const QString failure = job_->failure(); !failure.isEmpty()) {
        status_->setText(QStringLiteral("优选中断：%1").arg(failure));
        ShowMessage(failure);
        return;
    }
    // Only here does the new search replace the one behind the table, so double clicks now refer
    // to it.
    shown_ = search_;
    showSections();
    const QString done = numberText(double(job_->done()));
    const QString passing = numberText(double(shown_->passing));
    QString text;
    if (shown_->sections.isEmpty())
        text = QStringLiteral("已算 %1 个方案，没有通过全部校核的截面。").arg(done);
    else
        text = QStringLiteral("已算 %1 个方案，其中 %2 个合格；下表是最轻的 %3 "
                              "个。双击一行，把该截面填入窗口并计算。")
                   .arg(done, passing, numberText(double(shown_->sections.size())));
    // A cancelled search still lists what it found, with the cancel note and the total number of
    // combinations put before the usual text.
    if (job_->wasCancelled())
        text = QStringLiteral("已取消（共 %1 个方案）。").arg(numberText(double(job_->total()))) +
               text;
    status_->setText(text);
}

// The plates tried first, then what decides between them (the weight and each check's
// utilisation), then the plates kept as the window shows them.
void LightestDialog::showSections() {
    const Search &search = *shown_;
    QList<qsizetype> tried, kept;
    for (qsizetype plate = 0; plate < search.plates.size(); ++plate)
        (search.swept[plate] ? tried : kept) << plate;
    struct Column {
        QString caption;
        QString meaning;
        std::function<QString(const Section &)> text;
    };
    QList<Column> columns;
    auto plateColumn = [this, &search](qsizetype plate) {
        const FormField &field = prototype_->field(search.plates[plate].name);
        // A field without a symbol is headed by its caption.
        const QString symbol = field.symbol.isEmpty() ? FieldCaption(field) : field.symbol;
        return Column{field.unit.isEmpty()
                          ? symbol
                          : QStringLiteral("%1（%2）").arg(symbol, UnitText(field.unit)),
                      CaptionWithUnit(field),
                      [plate](const Section &section) { return section.plates[plate]; }};
    };
    for (const qsizetype plate : std::as_const(tried))
        columns << plateColumn(plate);
    columns << Column{QStringLiteral("每米重（kg/m）"), QStringLiteral("主梁单位长度的重量"),
                      [](const Section &section) {
                          return std::isnan(section.weight) ? QStringLiteral("—")
                                                            : numberText(section.weight);
                      }};
    for (qsizetype check = 0; check < search.checkCaptions.size(); ++check)
        columns << Column{QStringLiteral("利用率 %1").arg(search.checkCaptions[check]),
                          search.checkMeanings[check], [check](const Section &section) {
                              // value returns an empty optional for a position beyond this
                              // section's ratios, which shows as —.
                              const std::optional<double> ratio = section.utilisations.value(check);
                              return ratio ? QString::fromStdString(FormatNumber(*ratio, "0.00"))
                                           : QStringLiteral("—");
                          }};
    for (const qsizetype plate : std::as_const(kept))
        columns << plateColumn(plate);

    // clear also removes the header items before the table is rebuilt.
    table_->clear();
    table_->setColumnCount(int(columns.size()));
    table_->setRowCount(int(search.sections.size()));
    for (int column = 0; column < columns.size(); ++column) {
        auto *header = new QTableWidgetItem(columns[column].caption);
        header->setToolTip(columns[column].meaning);
        table_->setHorizontalHeaderItem(column, header);
    }
    for (int row = 0; row < table_->rowCount(); ++row) {
        // Rows are numbered from 1 in the order of the sections.
        table_->setVerticalHeaderItem(row, new QTableWidgetItem(numberText(double(row) + 1)));
        for (int column = 0; column < columns.size(); ++column) {
            auto *item = new QTableWidgetItem(columns[column].text(search.sections[row]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
}

void LightestDialog::putIntoWindow(int row) {
    // Ignores the click when there is no form, no shown search or a row outside its sections.
    if (!form_ || !shown_ || row < 0 || row >= shown_->sections.size())
        return;
    const Search &search = *shown_;
    // The section stands for the case it was found in: that case goes back into the window
    // with the section's plates, so that the window shows what the table promised.
    if (const QString cause = form_->applyInputs(search.inputs); !cause.isEmpty()) {
        ShowMessage(cause);
        return;
    }
    // Each plate's text from the row goes into its field; the first cause returned stops here with
    // a message, and the case is not run.
    for (qsizetype plate = 0; plate < search.plates.size(); ++plate)
        if (const QString cause =
                TypeInput(*form_, search.plates[plate].name, search.sections[row].plates[plate]);
            !cause.isEmpty()) {
            ShowMessage(cause);
            return;
        }
    // Runs the case's actions, so the window's results are those of the chosen section.
    RunCaseActions(program_, *form_);
}

void LightestDialog::done(int result) {
    // However the dialog ends (accept, reject or close), a running search is cancelled first.
    cancel();
    QDialog::done(result);
}

} // namespace runtime
