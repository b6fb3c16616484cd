#include "runtime/ui/batchcases.h"

#include "runtime/ui/casecontroller.h"
#include "runtime/ui/filedialogs.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/handlers.h"
#include "runtime/ui/message.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QWidget>

#include <cstdlib>
#include <utility>

namespace runtime {
namespace {

QString roleName(FieldRole role) {
    switch (role) {
    case FieldRole::Input:
        return QStringLiteral("input");
    case FieldRole::Choice:
        return QStringLiteral("choice");
    case FieldRole::Result:
        return QStringLiteral("result");
    case FieldRole::Verdict:
        return QStringLiteral("verdict");
    }
    return {};
}

// A caption as the window shows it: the access-key marker "&" is not drawn ("&&" shows "&").
QString shownCaption(const QString &caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// Every message box and question of the window while cases run: recorded for the case, none
// shown. A question takes its first answer, the one Enter gives.
class MessageRecording {
public:
    MessageRecording() {
        previousMessage_ = SetMessageFunction(
            [this](const QString &text, int, const QString &) { messages_ << text; });
        previousQuestion_ = SetQuestionFunction(
            [this](const QString &text, const QStringList &answers, const QString &) {
                messages_ << QStringLiteral("%1（答：%2）").arg(text, answers.value(0));
                return 0;
            });
        previousDialog_ =
            SetFileDialogFunction([](FileDialogMode, QWidget *, const QString &, const QString &,
                                     const QString &) { return QString(); });
    }
    ~MessageRecording() {
        SetMessageFunction(std::move(previousMessage_));
        SetQuestionFunction(std::move(previousQuestion_));
        SetFileDialogFunction(std::move(previousDialog_));
    }
    QStringList take() { return std::exchange(messages_, {}); }

private:
    QStringList messages_;
    MessageFunction previousMessage_;
    QuestionFunction previousQuestion_;
    FileDialogFunction previousDialog_;
};

// The inputs of the case being computed, per window of its flow, until TypeCase takes them.
QHash<CaseController *, CaseFile> &pendingInputs() {
    static QHash<CaseController *, CaseFile> pending;
    return pending;
}

// A case's inputs per window of its flow (0: the main window, then the flow in order).
using FlowInputs = QHash<int, CaseFile>;

// The main window, then the windows of its flow.
QList<CaseController *> flowOf(CaseController &cases, FlowWindows asked) {
    QList<CaseController *> windows{&cases};
    if (cases.caseSteps().flow)
        windows << cases.caseSteps().flow(asked);
    return windows;
}

// One case of a form window (and the windows of its flow): typed in from a row, computed by
// pressing its buttons.
class FormCases : public BatchProgram {
public:
    explicit FormCases(CaseController &cases) : cases_(cases) {
        const QList<CaseController *> windows = flowOf(cases_, FlowWindows::Build);
        for (int index = 0; index < windows.size(); ++index) {
            const FormFields &fields = windows[index]->fields();
            for (const QString &name : fields.inputNames())
                inputs_.insert(name, {index, fields.row(name)});
            for (const QString &name : fields.resultNames())
                results_.append({index, name, fields.row(name).initialText});
        }
    }

    QStringList resultColumns() const override {
        QStringList names;
        for (const ResultColumn &column : results_)
            names << column.name;
        return names;
    }

    QString columnProblem(const QString &column) const override {
        if (inputs_.contains(column))
            return {};
        return QStringLiteral("未知的列“%1”，不是 %2 的输入项 / unknown column %1")
            .arg(column, cases_.info().name);
    }

    void takeColumns(const QStringList &columns) override { columns_ = columns; }

    void runCase(const std::vector<std::string> &cells, std::vector<std::string> &results,
                 QStringList &messages) override {
        FlowInputs typed;
        for (qsizetype i = 0; i < columns_.size(); ++i) {
            const QString problem =
                cellProblem(columns_[i], FromUtf8(cells[static_cast<std::size_t>(i)]), typed);
            if (!problem.isEmpty()) {
                messages << problem;
                return;
            }
        }
        for (const QString &shown : compute(typed, messages))
            results.push_back(Utf8(shown));
    }

    // A stored case's inputs, each given to the window of the flow it belongs to.
    FlowInputs byWindow(const QJsonObject &inputs) const {
        FlowInputs split;
        for (auto input = inputs.begin(); input != inputs.end(); ++input)
            split[inputs_.value(input.key()).first].inputs.insert(input.key(), input.value());
        return split;
    }

    // The windows' results for a case's inputs, with the messages they raised.
    QStringList compute(FlowInputs typed, QStringList &messages) {
        // What the window keeps outside its fields first, then the case's inputs over the
        // window as it opens: a field the row does not name, and every result, shows its text
        // of program start; the later windows of a flow open as they do at program start and
        // take their inputs when the flow reaches them.
        if (cases_.caseSteps().reset)
            cases_.caseSteps().reset();
        // The later windows first: a window's case covers the fields it joins (elsbrook's
        // geometry window holds the crane data too), and the main window's inputs must stay.
        QList<CaseController *> windows = flowOf(cases_, FlowWindows::AsBuilt);
        for (qsizetype index = windows.size() - 1; index >= 0; --index) {
            if (!windows[index])
                continue;
            const QString refused =
                windows[index]->applyCase(index == 0 ? typed.take(0) : CaseFile());
            if (!refused.isEmpty()) {
                messages << refused;
                return {};
            }
        }
        for (auto window = typed.begin(); window != typed.end(); ++window)
            if (CaseController *controller = windows.value(window.key()))
                pendingInputs().insert(controller, window.value());
        cases_.caseSteps().press();
        pendingInputs().clear();
        // What the handlers left for the event loop (a timer that gives the focus back) is done
        // before the next case.
        QCoreApplication::processEvents();
        messages << recording_.take();
        windows = flowOf(cases_, FlowWindows::AsBuilt);
        QStringList shown;
        shown.reserve(results_.size());
        for (const ResultColumn &column : results_) {
            const CaseController *window = windows.value(column.window);
            shown << (window ? window->fields().text(column.name) : column.initialText);
        }
        return shown;
    }

private:
    // A result column: the window of the flow it is read from, its name, and what it reads as
    // when the case did not reach that window.
    struct ResultColumn {
        int window;
        QString name;
        QString initialText;
    };

    QString cellProblem(const QString &column, const QString &cell, FlowInputs &typed) const {
        const auto &[window, row] = inputs_[column];
        if (row.control == FieldControl::Option) {
            const bool selected = cell == QStringLiteral("1");
            if (!selected && !cell.isEmpty() && cell != QStringLiteral("0"))
                return QStringLiteral("选项“%1”的值“%2”应为 1（选中）或空 / option %1 takes 1 "
                                      "or nothing")
                    .arg(column, cell);
            // An option is selected as the engineer clicks it; one left empty is not clicked,
            // so a group whose options a row all leaves empty keeps its choice of program start.
            if (selected)
                typed[window].inputs.insert(column, true);
            return {};
        }
        if (row.control == FieldControl::List && !row.editable && !row.items.contains(cell))
            return QStringLiteral("“%1”的值“%2”不在列表中（%3）/ %1 takes an item of its list")
                .arg(column, cell, row.items.join(QStringLiteral("、")));
        typed[window].inputs.insert(column, cell);
        return {};
    }

    CaseController &cases_;
    QHash<QString, std::pair<int, FieldRow>> inputs_; // each input's window of the flow, row
    QList<ResultColumn> results_;
    QStringList columns_;
    MessageRecording recording_;
};

// The fields of the main window, then of each window of its flow.
int describe(CaseController &cases) {
    for (const CaseController *window : flowOf(cases, FlowWindows::Build))
        for (const FieldRow &row : window->fields().table())
            PrintLine(QStringList{row.name, roleName(row.role), TabCell(shownCaption(row.caption)),
                                  TabCell(row.symbol), TabCell(row.unit)}
                          .join(u'\t'));
    return EXIT_SUCCESS;
}

// Recomputes each stored case from its inputs and lists, per file, "一致" or every result whose
// text now differs: objectName, stored text, new text.
int check(const QStringList &files, CaseController &cases) {
    FormCases runner(cases);
    int status = BatchAgrees;
    for (const QString &file : files) {
        CaseFile stored;
        QString cause = ReadCase(file, cases.info().name, stored);
        QStringList messages;
        const QStringList now = cause.isEmpty()
                                    ? runner.compute(runner.byWindow(stored.inputs), messages)
                                    : QStringList();
        if (cause.isEmpty() && now.isEmpty())
            cause = messages.value(0);
        if (!cause.isEmpty()) {
            PrintLine(QStringList{file, TabCell(cause)}.join(u'\t'));
            status = BatchUsageError;
            continue;
        }
        bool agrees = true;
        const QStringList names = runner.resultColumns();
        for (qsizetype i = 0; i < names.size(); ++i) {
            // A result the stored case does not know (added since) is no difference.
            const QJsonValue was = stored.results.value(names[i]);
            if (was.isUndefined() || was.toString() == now[i])
                continue;
            agrees = false;
            PrintLine(
                QStringList{file, names[i], TabCell(was.toString()), TabCell(now[i])}.join(u'\t'));
        }
        if (agrees)
            PrintLine(QStringList{file, QStringLiteral("一致")}.join(u'\t'));
        else if (status == BatchAgrees)
            status = BatchDiffers;
    }
    return status;
}

} // namespace

bool TypeCase(CaseController &window) {
    const CaseFile pending = pendingInputs().take(&window);
    if (pending.inputs.isEmpty())
        return true;
    // Only the case's own inputs are typed; every other field the window's case covers keeps
    // what it shows.
    CaseFile typed = window.currentCase();
    for (auto input = pending.inputs.begin(); input != pending.inputs.end(); ++input)
        typed.inputs.insert(input.key(), input.value());
    const QString refused = window.applyCase(typed);
    if (!refused.isEmpty())
        ShowMessage(refused);
    return refused.isEmpty();
}

bool PressButtons(QWidget *window, const QStringList &buttons) {
    for (const QString &name : buttons) {
        auto *button = window->findChild<QAbstractButton *>(name);
        if (!button)
            qFatal("no button %s to press", qPrintable(name));
        if (!button->isEnabled())
            return false;
        const long stopsBefore = HandlerStops();
        button->click();
        if (HandlerStops() != stopsBefore)
            return false;
    }
    return true;
}

int RunFormCommand(const BatchCommand &command, QWidget *mainWindow) {
    CaseController *cases = CaseController::Of(mainWindow);
    const QString program = QCoreApplication::applicationName();
    if (!cases)
        UsageError(program, QStringLiteral("此程序没有算例 / this program has no cases"));
    if (command.mode == BatchMode::Describe)
        return describe(*cases);
    if (!cases->caseSteps().press)
        UsageError(program, QStringLiteral("此程序不能批量计算 / this program has no batch run"));
    if (command.mode == BatchMode::Check)
        return check(command.files, *cases);
    FormCases runner(*cases);
    return RunBatch(command, runner);
}

} // namespace runtime
