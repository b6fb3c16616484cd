// The menu 工具 of the form programs driven through their real windows: 参数扫描 over the case a
// window shows (each candidate as a fresh model computes it), its cancel, its refusals, its
// plot with the exports and the copied table; and 截面优选 of corvell and elsbrook against an
// independent search, with a double click that puts the section into the window.

#include "boxgirder/ui/inputwindow.h"
#include "boxgirder/ui/programend.h"
#include "girder/ui/mainwindow.h"
#include "hoistrope/ui/ropeselectionwindow.h"
#include "lug/ui/lugcheckwindow.h"
#include "programwindows.h"
#include "ropesize/form/ropesizingform.h"
#include "ropesize/ui/plinthwindow5.h"
#include "runtime/core/numbers.h"
#include "runtime/form/formmodel.h"
#include "runtime/form/sweeprun.h"
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formtools.h"
#include "runtime/ui/lightestdialog.h"
#include "runtime/ui/sweepdialog.h"
#include "runtime/ui/sweeptable.h"
#include "runtime/ui/sweepvalues.h"
#include "sheave/ui/form1.h"
#include "travelmotor/ui/mainwindow.h"
#include "workclass/ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using formtest::Click;
using formtest::Find;
using formtest::MessageRecorder;
using formtest::TypeInto;

namespace {

runtime::FormDescription programOf(const QString &program) {
    if (program == QLatin1String("tolvane"))
        return sheave::TolvaneProgram();
    if (program == QLatin1String("ardmere"))
        return workclass::ArdmereProgram();
    if (program == QLatin1String("corvell"))
        return girder::CorvellProgram();
    if (program == QLatin1String("dunmoor"))
        return travelmotor::DunmoorProgram();
    if (program == QLatin1String("elsbrook"))
        return elsbrook::ElsbrookProgram();
    if (program == QLatin1String("galtry"))
        return hoistrope::GaltryProgram();
    if (program == QLatin1String("harnock"))
        return lug::HarnockProgram();
    return ropesize::IbbrinForm();
}

runtime::FormModel &formOf(QWidget *window) {
    return runtime::CaseController::Of(window)->form();
}

// Chooses an entry of the menu 工具 of a window, as the engineer does.
void chooseTool(QWidget *window, const QString &action) {
    Find<QAction>(runtime::CaseController::Of(window)->menuBar(), action)->trigger();
}

runtime::SweepDialog *openSweep(QWidget *window) {
    chooseTool(window, QStringLiteral("sweepDialog"));
    runtime::SweepDialog *dialog = runtime::FormTools::Find(formOf(window))->sweepDialog();
    if (!dialog || !dialog->isVisible())
        qFatal("the sweep dialog is not shown");
    return dialog;
}

runtime::LightestDialog *openLightest(QWidget *window) {
    chooseTool(window, QStringLiteral("lightestSection"));
    runtime::LightestDialog *dialog = runtime::FormTools::Find(formOf(window))->lightestDialog();
    if (!dialog || !dialog->isVisible())
        qFatal("the lightest section dialog is not shown");
    return dialog;
}

void pick(QComboBox *list, const QVariant &data) {
    const int index = list->findData(data);
    if (index < 0)
        qFatal("%s has no item %s", qPrintable(list->objectName()), qPrintable(data.toString()));
    list->setCurrentIndex(index);
}

// Gives one input's values in a values editor: a way, then a range or a list.
void giveValues(QWidget *dialog, const QString &editor, runtime::SweepValues way,
                const QStringList &typed = {}) {
    auto *values = Find<QWidget>(dialog, editor);
    pick(Find<QComboBox>(values, QStringLiteral("mode")), int(way));
    if (way == runtime::SweepValues::Range) {
        TypeInto(Find<QLineEdit>(values, QStringLiteral("from")), typed.value(0));
        TypeInto(Find<QLineEdit>(values, QStringLiteral("to")), typed.value(1));
        TypeInto(Find<QLineEdit>(values, QStringLiteral("step")), typed.value(2));
    } else if (way == runtime::SweepValues::List) {
        TypeInto(Find<QLineEdit>(values, QStringLiteral("list")), typed.value(0));
    }
}

// Chooses the inputs of a sweep: the first, and the second when one is given.
void chooseInputs(QWidget *dialog, const QString &first, const QString &second = {}) {
    pick(Find<QComboBox>(dialog, QStringLiteral("firstInput")), first);
    Find<QCheckBox>(dialog, QStringLiteral("secondAxis"))->setChecked(!second.isEmpty());
    if (!second.isEmpty())
        pick(Find<QComboBox>(dialog, QStringLiteral("secondInput")), second);
}

// Presses the run button and waits until the worker has ended and the dialog shows it.
bool runAndWait(QWidget *dialog, const QString &runName, int milliseconds = 60000) {
    auto *run = Find<QPushButton>(dialog, runName);
    Click(run);
    return QTest::qWaitFor([run] { return run->isEnabled(); }, milliseconds);
}

// A candidate computed as a batch row is, with none of the dialog's code: a fresh model, the
// case's inputs with the candidate's values, the case's actions.
struct Fresh {
    std::unique_ptr<runtime::FormModel> model;
    QStringList messages;
    bool passes = false;
};

Fresh computeFresh(const runtime::FormDescription &program, QJsonObject inputs,
                   const QList<QPair<QString, QString>> &values) {
    for (const auto &[field, value] : values)
        inputs.insert(field, value);
    Fresh fresh;
    fresh.model = program.makeModel();
    const QString refused = fresh.model->applyInputs(inputs);
    if (!refused.isEmpty())
        qFatal("refused: %s", qPrintable(refused));
    runtime::RunCaseActions(program, *fresh.model);
    fresh.messages = fresh.model->takeMessages();
    fresh.passes = runtime::CasePasses(program, *fresh.model);
    return fresh;
}

// A welded box girder of 300 mm flanges and an 800 mm web under 10 t over 20 m: it passes both
// checks, yet not under twice the load.
void typeCorvellBox(QWidget *window) {
    const QList<QPair<QString, QString>> typed{
        {"Text1", "10"},  {"Text2", "30"},  {"Text3", "20"},  {"Text4", "300"}, {"Text5", "300"},
        {"Text6", "280"}, {"Text7", "800"}, {"Text15", "10"}, {"Text16", "20"}};
    for (const auto &[name, text] : typed)
        TypeInto(Find<QLineEdit>(window, name), text);
}

// A double click on a row as the desktop delivers it: press and release, then the double
// click and its release.
void doubleClick(QTableWidget *table, int row) {
    const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class SweepDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void toolsInEveryFormProgram_data();
    void toolsInEveryFormProgram();
    void candidatesAreFreshModelsOfTheCaseShown();
    void listItemsSweptAndPlottedByName();
    void refusedChoices_data();
    void refusedChoices();
    void cancelStopsPromptly();
    void plotExportedAndTableCopied();
    void lightestBoxGirdersAsAnIndependentSearchFindsThem();
    void lightestListsThePlatesOfTheTabShown();
    void lightestElsbrookSectionShownChecked();
    void dialogsAsTheEngineerSeesThem();

private:
    QWidget *show(const QString &program) {
        window_.reset(MakeProgramWindow(program));
        window_->show();
        return window_.get();
    }
    runtime::SweepDialog *corvellSweep();

    std::unique_ptr<QWidget> window_;
    std::unique_ptr<MessageRecorder> unanswered_;
};

void SweepDialogsTest::init() {
    // elsbrook's windows end the program through this; the test goes on.
    elsbrook::SetProgramEndFunction([] {});
    // tolvane greets the engineer with a message as its window opens.
    unanswered_ = std::make_unique<MessageRecorder>();
}

void SweepDialogsTest::cleanup() {
    window_.reset();
    unanswered_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SweepDialogsTest::toolsInEveryFormProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("sizesSections");
    for (const char *program : {"tolvane", "ardmere", "dunmoor", "galtry", "harnock", "ibbrin"})
        QTest::newRow(program) << program << false;
    QTest::newRow("corvell") << "corvell" << true;
    QTest::newRow("elsbrook") << "elsbrook" << true;
}

// 工具 stands between 文件 and 帮助; the sweep is everywhere, the section search where a girder
// is sized. The first input offered, swept over the value the window shows, gives the case a
// fresh model computes: each program's own flow (tolvane's steps, elsbrook's windows) runs
// off the window as a batch row does.
void SweepDialogsTest::toolsInEveryFormProgram() {
    QFETCH(QString, program);
    QFETCH(bool, sizesSections);
    QWidget *window = show(program);
    QMenuBar *menuBar = runtime::CaseController::Of(window)->menuBar();
    QStringList menus;
    for (const QAction *menu : menuBar->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"文件(&F)", "工具(&T)", "帮助(&H)"}));
    QCOMPARE(Find<QAction>(menuBar, "sweepDialog")->text(), QStringLiteral("参数扫描(&S)..."));
    QCOMPARE(menuBar->findChild<QAction *>("lightestSection") != nullptr, sizesSections);
    if (sizesSections)
        QVERIFY(openLightest(window)->isVisible());

    runtime::SweepDialog *dialog = openSweep(window);
    const QString field = Find<QComboBox>(dialog, "firstInput")->currentData().toString();
    QString value = formOf(window).text(field);
    if (value.isEmpty()) {
        const QStringList &items = formOf(window).field(field).items;
        value = items.isEmpty() ? QStringLiteral("1") : items.first();
    }
    giveValues(dialog, "firstValues", runtime::SweepValues::List, {value});
    QVERIFY(runAndWait(dialog, "runSweep"));
    const runtime::SweepTable &table = dialog->table();
    QCOMPARE(table.rowCount(), 1);
    const Fresh fresh =
        computeFresh(programOf(program), formOf(window).inputTexts(), {{field, value}});
    for (qsizetype result = 0; result < table.resultNames().size(); ++result)
        QCOMPARE(table.text(0, table.resultColumn(result)),
                 fresh.model->text(table.resultNames()[result]));
    QCOMPARE(table.text(0, table.messageColumn()), fresh.messages.join(" | "));
    QCOMPARE(table.passes(0), fresh.passes);
}

// corvell's flange t1 over a range and the load over a list: every row of the table is the
// candidate a fresh model computes from the window's case, result by result, message by
// message, pass or fail.
void SweepDialogsTest::candidatesAreFreshModelsOfTheCaseShown() {
    runtime::SweepDialog *dialog = corvellSweep();
    const runtime::FormDescription program = girder::CorvellProgram();
    const QJsonObject inputs = formOf(window_.get()).inputTexts();
    const runtime::SweepTable &table = dialog->table();
    QCOMPARE(table.rowCount(), 8);
    QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("上翼缘厚度t1（mm）"));
    QCOMPARE(table.headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("载荷与葫芦总重（吨）"));
    const QStringList loads{"10", "20"};
    qsizetype failing = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QString t1 = QString::number(8 + 4 * (row / 2));
        QCOMPARE(table.text(row, 0), t1);
        QCOMPARE(table.text(row, 1), loads[row % 2]);
        const Fresh fresh =
            computeFresh(program, inputs, {{"Text1", t1}, {"Text15", loads[row % 2]}});
        for (qsizetype result = 0; result < table.resultNames().size(); ++result)
            QCOMPARE(table.text(row, table.resultColumn(result)),
                     fresh.model->text(table.resultNames()[result]));
        QCOMPARE(table.text(row, table.messageColumn()), fresh.messages.join(" | "));
        QCOMPARE(table.text(row, table.passColumn()), fresh.passes ? "合格" : "不合格");
        failing += fresh.passes ? 0 : 1;
    }
    QCOMPARE(failing, 4);
    QCOMPARE(table.failures(), failing);
    // The other girder's results stay empty: their columns are not shown.
    auto *view = Find<QTableView>(dialog, "sweepTable");
    QVERIFY(view->isColumnHidden(table.resultColumn(table.resultNames().indexOf("Text36"))));
    QVERIFY(!view->isColumnHidden(table.resultColumn(table.resultNames().indexOf("Text8"))));
    QVERIFY(Find<QLabel>(dialog, "sweepStatus")->text().startsWith("完成：共 8 个方案"));
}

// ibbrin's construction over every item of its list, the strength grade over two: the plot of
// a result is drawn against the constructions' names.
void SweepDialogsTest::listItemsSweptAndPlottedByName() {
    QWidget *window = show("ibbrin");
    TypeInto(Find<QLineEdit>(window, "NT(0)"), "5");
    TypeInto(Find<QLineEdit>(window, "NT(1)"), "5");
    runtime::SweepDialog *dialog = openSweep(window);
    chooseInputs(dialog, "ComT", "ComS");
    QCOMPARE(Find<QComboBox>(Find<QWidget>(dialog, "firstValues"), "mode")->currentText(),
             QStringLiteral("全部选项"));
    giveValues(dialog, "secondValues", runtime::SweepValues::List, {"160，170"});
    QVERIFY(runAndWait(dialog, "runSweep"));
    const runtime::FormDescription program = ropesize::IbbrinForm();
    const QStringList constructions = program.makeModel()->field("ComT").items;
    const runtime::SweepTable &table = dialog->table();
    QCOMPARE(table.rowCount(), int(constructions.size() * 2));
    const QJsonObject inputs = formOf(window).inputTexts();
    const int last = table.rowCount() - 1;
    const Fresh fresh =
        computeFresh(program, inputs, {{"ComT", constructions.last()}, {"ComS", "170"}});
    for (qsizetype result = 0; result < table.resultNames().size(); ++result)
        QCOMPARE(table.text(last, table.resultColumn(result)),
                 fresh.model->text(table.resultNames()[result]));

    auto *results = Find<QComboBox>(dialog, "plotResult");
    QVERIFY(results->count() > 0);
    const runtime::PlotData plot = dialog->plotData();
    QCOMPARE(plot.xLabels, constructions);
    QCOMPARE(plot.series.size(), 2);
    QCOMPARE(plot.series[1].name, QStringLiteral("170"));
    QCOMPARE(plot.series[1].points.size(), constructions.size());
}

void SweepDialogsTest::refusedChoices_data() {
    QTest::addColumn<QStringList>("first"); // from, to, step of t1
    QTest::addColumn<QString>("second");    // the second input, or none
    QTest::addColumn<QStringList>("secondRange");
    QTest::addColumn<QString>("message");
    QTest::newRow("no step") << QStringList{"8", "20", ""} << QString() << QStringList()
                             << "请输入“上翼缘厚度t1（mm）”的范围：从、到和步长。";
    QTest::newRow("letters") << QStringList{"8", "abc", "2"} << QString() << QStringList()
                             << "“上翼缘厚度t1（mm）”的范围须为数字：从、到和步长。";
    QTest::newRow("step away from the end")
        << QStringList{"8", "20", "-2"} << QString() << QStringList()
        << "范围“8:20:-2”的步长应不为零且朝向终值";
    QTest::newRow("one input twice")
        << QStringList{"8", "20", "2"} << "Text1" << QStringList{"8", "10", "2"}
        << "两个扫描的输入不能是同一项。";
    QTest::newRow("more candidates than the limit, counted")
        << QStringList{"1", "100000", "1"} << "Text15" << QStringList{"1", "1000", "1"}
        << "扫描共有 100000000 个方案，超过上限 10000000 个，请缩小范围或加大步长。";
}

// A choice the dialog cannot take is told in one message and nothing runs.
void SweepDialogsTest::refusedChoices() {
    QFETCH(QStringList, first);
    QFETCH(QString, second);
    QFETCH(QStringList, secondRange);
    QFETCH(QString, message);
    QWidget *window = show("corvell");
    typeCorvellBox(window);
    runtime::SweepDialog *dialog = openSweep(window);
    chooseInputs(dialog, "Text1", second);
    giveValues(dialog, "firstValues", runtime::SweepValues::Range, first);
    if (!second.isEmpty())
        giveValues(dialog, "secondValues", runtime::SweepValues::Range, secondRange);
    QCOMPARE(Find<QLabel>(dialog, "sweepCount")->text(), message);
    MessageRecorder messages;
    Click(Find<QPushButton>(dialog, "runSweep"));
    QCOMPARE(messages.texts(), QStringList{message});
    QVERIFY(!dialog->isRunning());
    QCOMPARE(dialog->table().rowCount(), 0);
}

// Five million candidates: the cancel ends the worker at once, and the table keeps the
// candidates computed before it.
void SweepDialogsTest::cancelStopsPromptly() {
    QWidget *window = show("corvell");
    typeCorvellBox(window);
    runtime::SweepDialog *dialog = openSweep(window);
    chooseInputs(dialog, "Text1", "Text15");
    giveValues(dialog, "firstValues", runtime::SweepValues::Range, {"1", "100000", "1"});
    giveValues(dialog, "secondValues", runtime::SweepValues::Range, {"1", "50", "1"});
    Click(Find<QPushButton>(dialog, "runSweep"));
    QVERIFY(dialog->isRunning());
    QTRY_VERIFY(dialog->table().rowCount() > 0);
    QElapsedTimer cancelled;
    cancelled.start();
    Click(Find<QPushButton>(dialog, "cancelSweep"));
    QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>(dialog, "runSweep")->isEnabled(), 2000);
    QVERIFY(cancelled.elapsed() < 2000);
    QVERIFY(!dialog->isRunning());
    const int kept = dialog->table().rowCount();
    QVERIFY(kept > 0 && kept < 5'000'000);
    QVERIFY2(Find<QLabel>(dialog, "sweepStatus")->text().startsWith("已取消"),
             qPrintable(Find<QLabel>(dialog, "sweepStatus")->text()));
    // The candidates kept are the first of the order, computed whole.
    QCOMPARE(dialog->table().text(kept - 1, 0), QString::number(1 + (kept - 1) / 50));
    QVERIFY(!dialog->table().text(kept - 1, dialog->table().resultColumn(0)).isEmpty());
}

// The weight plotted against t1, a line per load, the failing candidates marked as the table
// marks them; the plot saved as PNG and PDF through the one save, a failed save told; the
// table copied as tab-separated text as shown.
void SweepDialogsTest::plotExportedAndTableCopied() {
    runtime::SweepDialog *dialog = corvellSweep();
    const runtime::SweepTable &table = dialog->table();
    pick(Find<QComboBox>(dialog, "plotResult"), "Text8");
    const runtime::PlotData plot = Find<runtime::SweepPlotView>(dialog, "sweepPlot")->plot();
    QCOMPARE(plot.xCaption, QStringLiteral("上翼缘厚度t1（mm）"));
    QCOMPARE(plot.yCaption, QStringLiteral("理论重量G（Kg）"));
    QCOMPARE(plot.legendTitle, QStringLiteral("载荷与葫芦总重（吨）"));
    QCOMPARE(plot.series.size(), 2);
    const int weight = table.resultColumn(table.resultNames().indexOf("Text8"));
    for (int row = 0; row < table.rowCount(); ++row) {
        const runtime::PlotPoint &point = plot.series[row % 2].points[row / 2];
        QCOMPARE(point.x, double(8 + 4 * (row / 2)));
        QCOMPARE(*point.y, runtime::ReadNumber(table.text(row, weight).toStdString()));
        QCOMPARE(point.passes, table.passes(row));
    }

    QTemporaryDir folder;
    MessageRecorder messages;
    formtest::FileDialogAnswerer answers(folder.filePath("重量"));
    Click(Find<QPushButton>(dialog, "exportPng"));
    Click(Find<QPushButton>(dialog, "exportPdf"));
    QCOMPARE(messages.texts(), QStringList());
    const QImage picture(folder.filePath("重量.png"));
    QCOMPARE(picture.size(), QSize(2000, 1250));
    QFile pdf(folder.filePath("重量.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    answers.setPath(folder.filePath("无此文件夹/重量.png"));
    Click(Find<QPushButton>(dialog, "exportPng"));
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(!QFile::exists(folder.filePath("无此文件夹/重量.png")));

    Click(Find<QPushButton>(dialog, "copyTable"));
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), table.rowCount() + 1);
    auto *view = Find<QTableView>(dialog, "sweepTable");
    QStringList header, last;
    for (int column = 0; column < table.columnCount(); ++column)
        if (!view->isColumnHidden(column)) {
            header << table.headerData(column, Qt::Horizontal).toString();
            last << table.text(table.rowCount() - 1, column);
        }
    QCOMPARE(lines.first().split('\t'), header);
    QCOMPARE(lines.last().split('\t'), last);
}

// corvell's three plate thicknesses over the plate series: the five lightest passing girders
// are those a search over the same candidates by fresh models finds, lightest first, earlier
// first among equal weights; a double click puts one into the window and solves it.
void SweepDialogsTest::lightestBoxGirdersAsAnIndependentSearchFindsThem() {
    QWidget *window = show("corvell");
    typeCorvellBox(window);
    runtime::LightestDialog *dialog = openLightest(window);
    for (const char *thickness : {"Text1", "Text2", "Text3"})
        QCOMPARE(Find<QComboBox>(Find<QWidget>(dialog, thickness), "mode")->currentText(),
                 QStringLiteral("板厚系列"));
    for (const char *size : {"Text4", "Text5", "Text6", "Text7"})
        QCOMPARE(Find<QComboBox>(Find<QWidget>(dialog, size), "mode")->currentText(),
                 QStringLiteral("按窗口中的值"));
    QCOMPARE(Find<QLineEdit>(dialog, "lightestCount")->text(), QStringLiteral("5"));
    QCOMPARE(Find<QLabel>(dialog, "lightestCandidates")->text(), QStringLiteral("共 4913 个方案"));
    QVERIFY(runAndWait(dialog, "runLightest"));

    const runtime::FormDescription program = girder::CorvellProgram();
    const QJsonObject inputs = formOf(window).inputTexts();
    struct Found {
        double weight;
        int index;
        QStringList plates;
    };
    QList<Found> passing;
    const QStringList &series = runtime::PlateThicknessSeries();
    int index = 0;
    for (const QString &t1 : series)
        for (const QString &t2 : series)
            for (const QString &t3 : series) {
                const Fresh fresh =
                    computeFresh(program, inputs, {{"Text1", t1}, {"Text2", t2}, {"Text3", t3}});
                if (fresh.passes)
                    passing.append({runtime::ReadNumber(fresh.model->text("Text8").toStdString()),
                                    index,
                                    {t1, t2, t3}});
                ++index;
            }
    std::stable_sort(passing.begin(), passing.end(),
                     [](const Found &a, const Found &b) { return a.weight < b.weight; });
    auto *table = Find<QTableWidget>(dialog, "lightestTable");
    QCOMPARE(table->rowCount(), 5);
    // The plates tried, the weight and the checks, then the plates kept as the window has them.
    QStringList captions;
    for (int column = 0; column < table->columnCount(); ++column)
        captions << table->horizontalHeaderItem(column)->text();
    QCOMPARE(captions, (QStringList{"t1（mm）", "t2（mm）", "t3（mm）", "每米重（kg/m）",
                                    "利用率 [Ix]/Ix", "利用率 [Iy]/Iy", "利用率 σ/[σ]", "B1（mm）",
                                    "B2（mm）", "B3（mm）", "H（mm）"}));
    for (int row = 0; row < 5; ++row) {
        for (int plate = 0; plate < 3; ++plate)
            QCOMPARE(table->item(row, plate)->text(), passing[row].plates[plate]);
        QCOMPARE(table->item(row, 3)->text(),
                 QString::fromStdString(runtime::NumberText(passing[row].weight)));
        QCOMPARE(table->item(row, 7)->text(), QStringLiteral("300"));
        for (int column = 4; column < 7; ++column) {
            const double used = table->item(row, column)->text().toDouble();
            QVERIFY(used > 0 && used <= 1);
        }
    }
    QVERIFY(
        Find<QLabel>(dialog, "lightestStatus")
            ->text()
            .startsWith(QStringLiteral("已算 4913 个方案，其中 %1 个合格").arg(passing.size())));

    // The second lightest into the window: its plates typed, the girder solved.
    TypeInto(Find<QLineEdit>(window, "Text15"), "12"); // changed since the search
    doubleClick(table, 1);
    for (int plate = 0; plate < 3; ++plate)
        QCOMPARE(Find<QLineEdit>(window, QStringLiteral("Text%1").arg(plate + 1))->text(),
                 passing[1].plates[plate]);
    QCOMPARE(Find<QLineEdit>(window, "Text15")->text(), QStringLiteral("10"));
    QCOMPARE(Find<QLineEdit>(window, "Text8")->text(), table->item(1, 3)->text());
    QCOMPARE(Find<QLineEdit>(window, "Text20")->text(), QStringLiteral("刚度合格"));
    QCOMPARE(Find<QLineEdit>(window, "Text21")->text(), QStringLiteral("强度合格"));
}

// The I-beam tab shown, the dialog lists that girder's plates.
void SweepDialogsTest::lightestListsThePlatesOfTheTabShown() {
    QWidget *window = show("corvell");
    runtime::LightestDialog *dialog = openLightest(window);
    QVERIFY(dialog->findChild<QWidget *>("Text1"));
    Find<QTabWidget>(window, "SSTab1")->setCurrentIndex(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog->findChild<QWidget *>("Text1"));
    for (const char *plate : {"Text28", "Text29", "Text30", "Text25", "Text23", "Text24"})
        QVERIFY2(dialog->findChild<QWidget *>(plate), plate);
    QCOMPARE(Find<QComboBox>(Find<QWidget>(dialog, "Text30"), "mode")->currentText(),
             QStringLiteral("板厚系列"));
}

// elsbrook's flanges and web over the plate series from the geometry window: a double click
// takes the flow to the check of that section, whose window shows the weight of the table.
void SweepDialogsTest::lightestElsbrookSectionShownChecked() {
    QWidget *window = show("elsbrook");
    const QList<QPair<QString, QString>> crane{{"TextG", "10"}, {"TextGxc", "3"}, {"TextS", "16"}};
    for (const auto &[name, text] : crane)
        TypeInto(Find<QLineEdit>(window, name), text);
    Click(Find<QPushButton>(window, "begin"));
    QWidget *geometry = nullptr;
    for (QWidget *shown : QApplication::topLevelWidgets())
        if (shown->objectName() == "outputwin" && shown->isVisible())
            geometry = shown;
    QVERIFY(geometry);
    const QList<QPair<QString, QString>> section{
        {"Texth", "800"}, {"Textb", "400"}, {"Textb1", "300"}};
    for (const auto &[name, text] : section)
        TypeInto(Find<QLineEdit>(geometry, name), text);
    runtime::LightestDialog *dialog = openLightest(geometry);
    QVERIFY(runAndWait(dialog, "runLightest"));
    auto *table = Find<QTableWidget>(dialog, "lightestTable");
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("利用率 f/[f]"));
    for (int row = 1; row < 5; ++row)
        QVERIFY(table->item(row - 1, 3)->text().toDouble() <=
                table->item(row, 3)->text().toDouble());

    MessageRecorder messages;
    doubleClick(table, 0);
    QCOMPARE(messages.texts(), QStringList());
    QWidget *check = nullptr;
    for (QWidget *shown : QApplication::topLevelWidgets())
        if (shown->objectName() == "showform" && shown->isVisible())
            check = shown;
    QVERIFY(check);
    QVERIFY(!geometry->isVisible());
    QCOMPARE(Find<QLabel>(check, "LabQ")->text(), table->item(0, 3)->text());
    QCOMPARE(Find<QLineEdit>(geometry, "Textt1")->text(), table->item(0, 0)->text());
    QCOMPARE(Find<QLabel>(check, "LabWarning")->text(), elsbrook::VerdictText(true));
    // The dialog is the form's, not the geometry window's: it stays while the flow moves on.
    QVERIFY(dialog->isVisible());
}

// Both dialogs after a run, with the plot of Ix against t1 for three webs, the thinner ones
// failing: every text in the suite's cut faces. With CRANE_DIALOG_PICTURES naming a
// folder, their pictures and the plot's exports are saved there to be looked at.
void SweepDialogsTest::dialogsAsTheEngineerSeesThem() {
    QWidget *window = show("corvell");
    typeCorvellBox(window);
    TypeInto(Find<QLineEdit>(window, "Text15"), "6");
    runtime::SweepDialog *sweep = openSweep(window);
    chooseInputs(sweep, "Text1", "Text3");
    giveValues(sweep, "firstValues", runtime::SweepValues::Range, {"6", "40", "2"});
    giveValues(sweep, "secondValues", runtime::SweepValues::List, {"6, 10, 14"});
    QVERIFY(runAndWait(sweep, "runSweep"));
    pick(Find<QComboBox>(sweep, "plotResult"), "Text11");
    QVERIFY(sweep->table().failures() > 0 && sweep->table().failures() < 54);
    runtime::LightestDialog *lightest = openLightest(window);
    QVERIFY(runAndWait(lightest, "runLightest"));
    QCOMPARE(formtest::TextsOutsideCutFaces({sweep, lightest}), QStringList());
    const QString folder = qEnvironmentVariable("CRANE_DIALOG_PICTURES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QString scale = QString::number(sweep->devicePixelRatioF());
    QVERIFY(sweep->grab().save(folder + "/sweep-table-" + scale + "x.png"));
    Find<QTabWidget>(sweep, "sweepPages")->setCurrentIndex(1);
    QVERIFY(sweep->grab().save(folder + "/sweep-plot-" + scale + "x.png"));
    QVERIFY(lightest->grab().save(folder + "/lightest-" + scale + "x.png"));
    QVERIFY(window->grab().save(folder + "/corvell-" + scale + "x.png"));
    QFile png(folder + "/plot.png"), pdf(folder + "/plot.pdf");
    QVERIFY(png.open(QIODevice::WriteOnly) && pdf.open(QIODevice::WriteOnly));
    png.write(runtime::SweepPlotPng(sweep->plotData(), QSize(1000, 625), 2));
    pdf.write(runtime::SweepPlotPdf(sweep->plotData()));
}

// corvell's flange t1 from 8 to 20 mm every 4 mm under loads of 10 and 20 t, computed.
runtime::SweepDialog *SweepDialogsTest::corvellSweep() {
    QWidget *window = show("corvell");
    typeCorvellBox(window);
    runtime::SweepDialog *dialog = openSweep(window);
    chooseInputs(dialog, "Text1", "Text15");
    giveValues(dialog, "firstValues", runtime::SweepValues::Range, {"8", "20", "4"});
    giveValues(dialog, "secondValues", runtime::SweepValues::List, {"10, 20"});
    if (Find<QLabel>(dialog, "sweepCount")->text() != QStringLiteral("共 8 个方案"))
        qFatal("not the eight candidates: %s",
               qPrintable(Find<QLabel>(dialog, "sweepCount")->text()));
    if (!runAndWait(dialog, "runSweep"))
        qFatal("the sweep did not end");
    return dialog;
}

QTEST_MAIN(SweepDialogsTest)
#include "tst_sweepdialogs.moc"
