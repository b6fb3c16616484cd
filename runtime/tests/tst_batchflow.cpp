// A batch run through a flow of two windows, as elsbrook leads the engineer: the first window's
// inputs, its button, the second window's inputs typed once the flow reaches it, its button,
// and the results of both; a stop in the first step ends the case there.

#include "runtime/core/csv.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/batchcases.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sstream>

using runtime::FieldRole;
using runtime::Reading;

namespace {

// One window of the flow: an input, a result and a button that computes from its own input
// and what the window before handed over.
class FlowWindow : public QWidget {
public:
    FlowWindow(const QString &input, const QString &result, const QString &button,
               FlowWindow *before = nullptr)
        : before_(before) {
        fields = std::make_unique<runtime::FormFields>(
            this, runtime::FieldTable{
                      {.name = input, .caption = input + "：", .reading = Reading::Strict},
                      {.name = result, .role = FieldRole::Result, .initialText = "-"}});
        this->button = runtime::AddButton(this, button, button, QRect(0, 0, 10, 10));
        runtime::OnClick(this->button, [this, input, result] {
            const double sum = fields->number(input) + (before_ ? before_->handedOver : 0);
            handedOver = sum;
            fields->setText(result, QString::number(sum));
        });
        cases = new runtime::CaseController(this, *fields, {"flow", "flow", "a flow"});
    }

    std::unique_ptr<runtime::FormFields> fields;
    QAbstractButton *button = nullptr;
    runtime::CaseController *cases = nullptr;
    double handedOver = 0;

private:
    FlowWindow *before_;
};

} // namespace

class BatchFlowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void casesRunThroughTheFlow() {
        FlowWindow first("a", "sumA", "go");
        FlowWindow second("b", "sumB", "check", &first);
        first.cases->setCaseSteps(
            {.press =
                 [&] {
                     if (runtime::PressButtons(&first, {"go"}) && runtime::TypeCase(*second.cases))
                         runtime::PressButtons(&second, {"check"});
                 },
             .flow = [&](runtime::FlowWindows) { return QList{second.cases}; }});
        QTemporaryDir folder;
        QFile table(folder.filePath("in.csv"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write("b,a\n2,1\n,5\n4,x\n\"\",\n");
        table.close();
        runtime::BatchCommand command;
        command.mode = runtime::BatchMode::Batch;
        command.input = table.fileName();
        command.output = folder.filePath("out.csv");
        QCOMPARE(runtime::RunFormCommand(command, &first), 0);

        QFile out(command.output);
        QVERIFY(out.open(QIODevice::ReadOnly));
        std::istringstream text(out.readAll().toStdString());
        runtime::CsvReader reader(text);
        runtime::CsvRow row;
        QStringList rows;
        while (reader.next(row)) {
            QStringList cells;
            for (const std::string &cell : row.cells)
                cells << QString::fromStdString(cell);
            rows << cells.join(',');
        }
        QCOMPARE(rows, (QStringList{"b,a,sumA,sumB,消息", "2,1,1,3,", ",5,5,-,请输入b！",
                                    // the first window stops: the second keeps its start
                                    "4,x,-,-,a须为数字！", ",,-,-,请输入a！"}));
    }
};

QTEST_MAIN(BatchFlowTest)
#include "tst_batchflow.moc"
