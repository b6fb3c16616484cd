#include "runtime/form/formcases.h"

#include "runtime/form/casefile.h"
#include "runtime/form/programinfo.h"
#include "runtime/form/sweeprun.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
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

// The cases of a table: each row typed into a fresh model, its actions run, its results read.
class TableCases : public BatchProgram {
public:
    explicit TableCases(const FormDescription &program)
        : program_(program), prototype_(program.makeModel()),
          resultNames_(prototype_->schema().resultNames()) {}

    QStringList resultColumns() const override { return resultNames_; }

    // A column names an input by its objectName, or by its caption or symbol as --describe
    // prints them, the words of the window; a caption or symbol two inputs share names neither.
    QString columnProblem(const QString &column) const override {
        QString ambiguity;
        if (!inputOf(column, ambiguity).isEmpty())
            return {};
        if (!FieldsNamed(prototype_->schema(), column.trimmed(), true).isEmpty())
            return ambiguity;
        return QStringLiteral("未知的列“%1”，不是 %2 的输入项 / unknown column %1")
            .arg(column, program_.info.name);
    }

    QString columnField(const QString &column) const override {
        QString unknown;
        const QString input = inputOf(column, unknown);
        return input.isEmpty() ? column : input;
    }

    void takeColumns(const QStringList &columns) override {
        columns_.clear();
        for (const QString &column : columns)
            columns_ << columnField(column);
    }

    void runCase(const std::vector<std::string> &cells, std::vector<std::string> &results,
                 QStringList &messages) override {
        std::unique_ptr<FormModel> model = program_.makeModel();
        for (qsizetype i = 0; i < columns_.size(); ++i) {
            const QString problem =
                TypeInput(*model, columns_[i], FromUtf8(cells[static_cast<std::size_t>(i)]));
            if (!problem.isEmpty()) {
                messages << problem;
                return;
            }
        }
        RunCaseActions(program_, *model);
        messages << model->takeMessages();
        results.reserve(static_cast<std::size_t>(resultNames_.size()));
        for (const QString &name : resultNames_)
            results.push_back(Utf8(model->text(name)));
    }

private:
    // The input a column names, the spaces a spreadsheet may leave around it aside.
    QString inputOf(const QString &column, QString &cause) const {
        return FieldOfName(prototype_->schema(), column.trimmed(), true, cause);
    }

    const FormDescription &program_;
    std::unique_ptr<FormModel> prototype_; // the form as at program start, for its table
    QStringList resultNames_;
    QStringList columns_; // the objectName of each column's input
};

int describe(const FormDescription &program) {
    const std::unique_ptr<FormModel> model = program.makeModel();
    for (const FormField &field : model->table())
        PrintLine(QStringList{field.name, roleName(field.role),
                              TabCell(ShownCaption(field.caption)), TabCell(field.symbol),
                              TabCell(field.unit)}
                      .join(u'\t'));
    return EXIT_SUCCESS;
}

// A stored value as its JSON text: a text as it is, anything else (a number, true, null) as
// the file writes it.
QString jsonText(const QJsonValue &value) {
    if (value.isString())
        return value.toString();
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Where a stored case came from another version of the program, the line of each file says
// so: it is information, not a difference.
QString versionNote(const CaseFile &stored) {
    if (stored.version == SuiteVersion())
        return {};
    return QStringLiteral("保存于 %1 版，本程序 %2 版 / saved by version %1, this is %2")
        .arg(stored.version.isEmpty() ? QStringLiteral("?") : stored.version, SuiteVersion());
}

// The results of a recomputed case that its file does not hold as they now are: objectName,
// stored text ("无存储结果" for none), new text.
QList<QStringList> differences(const FormModel &model, const CaseFile &stored) {
    QList<QStringList> found;
    for (const QString &name : model.schema().resultNames()) {
        const QJsonValue was = stored.results.value(name);
        if (was.isUndefined())
            found.append({name, QStringLiteral("无存储结果"), model.text(name)});
        else if (!was.isString() || was.toString() != model.text(name))
            found.append({name, jsonText(was), model.text(name)});
    }
    return found;
}

int check(const QStringList &files, const FormDescription &program) {
    int status = BatchAgrees;
    for (const QString &file : files)
        for (const QString &line : CheckCaseFile(program, file, status))
            PrintLine(line);
    return status;
}

} // namespace

QStringList CheckCaseFile(const FormDescription &program, const QString &file, int &status) {
    CaseFile stored;
    QString cause = ReadCase(file, program.info.name, stored);
    std::unique_ptr<FormModel> model;
    if (cause.isEmpty())
        model = ComputeCase(program, stored, cause);
    if (!cause.isEmpty()) {
        status = BatchUsageError;
        return {QStringList{file, TabCell(cause)}.join(u'\t')};
    }
    const QString note = versionNote(stored);
    QStringList lines;
    auto add = [&file, &note, &lines](QStringList line) {
        for (QString &cell : line)
            cell = TabCell(cell);
        if (!note.isEmpty())
            line << note;
        lines << (QStringList{file} + line).join(u'\t');
    };
    // The 校验码 the case's sheet prints, so that a printed sheet is matched to its file.
    add({QStringLiteral("校验码"), InputFingerprint(*model)});
    const QList<QStringList> found = differences(*model, stored);
    for (const QStringList &difference : found)
        add(difference);
    if (found.isEmpty())
        add({QStringLiteral("一致")});
    else if (status == BatchAgrees)
        status = BatchDiffers;
    return lines;
}

QString TypeInput(FormModel &model, const QString &column, const QString &cell) {
    const FormField &field = model.field(column);
    if (field.kind == FieldKind::Option) {
        const bool selected = cell == QStringLiteral("1");
        if (!selected && !cell.isEmpty() && cell != QStringLiteral("0"))
            return QStringLiteral("选项“%1”的值“%2”应为 1（选中）或空 / option %1 takes 1 "
                                  "or nothing")
                .arg(column, cell);
        // An option is selected as the engineer clicks it; one left empty is not clicked,
        // so a group whose options a row all leaves empty keeps its choice of program start.
        if (selected)
            model.setText(column, cell);
        return {};
    }
    const bool picked =
        field.kind == FieldKind::Tabs || (field.kind == FieldKind::List && !field.editable);
    if (picked && !field.items.contains(cell))
        return QStringLiteral("“%1”的值“%2”不在列表中（%3）/ %1 takes an item of its list")
            .arg(column, cell, field.items.join(QStringLiteral("、")));
    if (cell.size() > MaxFieldText)
        return QStringLiteral("“%1”的内容过长（%2 个字符）/ %1 is too long")
            .arg(column)
            .arg(cell.size());
    model.setText(column, cell);
    return {};
}

void RunCaseActions(const FormDescription &program, FormModel &model) {
    for (const QString &action : program.caseActions)
        if (!model.run(action))
            return;
}

bool CasePasses(const FormDescription &program, const FormModel &model) {
    if (program.passes)
        return program.passes(model);
    if (!program.sheet)
        return false;
    const CalculationOutcome outcome = program.sheet(model).outcome;
    return !outcome.steps.empty() && outcome.passes();
}

SheetContent FormDescription::sheetOf(const FormModel &model) const {
    SheetContent content = sheet(model);
    content.program = info;
    content.fingerprint = InputFingerprint(model);
    if (picture)
        content.picture = picture(model);
    return content;
}

std::unique_ptr<FormModel> ComputeCase(const FormDescription &program, const QJsonObject &inputs,
                                       QString &refused) {
    std::unique_ptr<FormModel> model = program.makeModel();
    refused = model->applyInputs(inputs);
    if (!refused.isEmpty())
        return nullptr;
    RunCaseActions(program, *model);
    model->takeMessages();
    return model;
}

std::unique_ptr<FormModel> ComputeCase(const FormDescription &program, const CaseFile &stored,
                                       QString &refused) {
    return ComputeCase(program, program.makeModel()->caseInputs(stored.inputs, stored.results),
                       refused);
}

int RunFormCommand(const BatchCommand &command, const FormDescription &program) {
    switch (command.mode) {
    case BatchMode::Describe:
        return describe(program);
    case BatchMode::Check:
        return check(command.files, program);
    case BatchMode::Batch: {
        TableCases cases(program);
        return RunBatch(command, cases);
    }
    case BatchMode::Sweep:
        return RunSweep(command, program);
    case BatchMode::None:
    case BatchMode::Sheet:
        break;
    }
    return BatchUsageError;
}

QString SheetOfCase(const FormDescription &program, const QString &casePath, SheetContent &sheet) {
    if (!program.sheet)
        return QStringLiteral("此程序没有计算书");
    CaseFile stored;
    QString cause = ReadCase(casePath, program.info.name, stored);
    if (!cause.isEmpty())
        return cause;
    const std::unique_ptr<FormModel> model = ComputeCase(program, stored, cause);
    if (!model)
        return cause;
    sheet = program.sheetOf(*model);
    sheet.title = SheetTitle::FromJson(stored.sheet);
    sheet.caseFile = QFileInfo(casePath).fileName();
    return {};
}

} // namespace runtime
