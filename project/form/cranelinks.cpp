/*
 * Compares the crane's data with the linked inputs of each chapter's case, and can write the data
 * into them. chapterHead first describes a chapter. For a linked chapter, openCase loads its case
 * onto a new form model and differences lists the linked fields that disagree with the crane's
 * data. An apply then types each of these into the model through typeCraneValue, and
 * recomputeAndSave writes the case once. AdoptWorkClass works the other way, taking the class that
 * the first ardmere chapter computes into the crane's data.
 */
#include "project/form/cranelinks.h"

#include "project/form/linkedfields.h"

#include "runtime/form/casefile.h"
#include "runtime/form/formmodel.h"
#include "runtime/form/programinfo.h"

#include <QDateTime>

#include <algorithm>
#include <memory>

namespace project {
namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString &text) {
    return text.toStdString();
}

// A chapter's case opened on a fresh model of its program, as the window opens it.
struct OpenedCase {
    const SuiteProgram *program = nullptr;
    // This is the case as read, kept so that a save copies everything except its inputs, results,
    // version and save time.
    runtime::CaseFile stored;
    std::unique_ptr<runtime::FormModel> model;
};

// A chapter counts as linked only when its file belongs to a suite program that has a form and
// written linked fields; otherwise the chapter is only listed. Numbers start at 1.
ChapterLinks chapterHead(const Project &project, qsizetype index, const Suite &suite) {
    const Chapter &chapter = project.file.chapters[index];
    ChapterLinks links;
    links.number = static_cast<int>(index) + 1;
    links.title = chapter.title;
    links.caseFile = chapter.casePath;
    if (const SuiteProgram *program = ProgramOfFile(suite, chapter.casePath)) {
        links.program = program->info.name;
        links.linked = program->form && !WrittenFieldsOf(program->info.name).isEmpty();
    }
    return links;
}

// Opens the chapter's case; the cause when it cannot be.
QString openCase(const Project &project, qsizetype index, const Suite &suite, OpenedCase &opened) {
    // The program and its form must exist; the callers call this only for chapters that
    // chapterHead marked linked.
    const QString path = ChapterFile(project.path, project.file.chapters[index]);
    opened.program = ProgramOfFile(suite, path);
    const runtime::FormDescription &form = *opened.program->form;
    if (QString cause = runtime::ReadCase(path, form.info.name, opened.stored); !cause.isEmpty())
        return cause;
    // The model is made only after the read succeeds. It then takes the case's inputs and results,
    // and the cause from applyInputs is returned, empty on success.
    opened.model = form.makeModel();
    return opened.model->applyInputs(
        opened.model->caseInputs(opened.stored.inputs, opened.stored.results));
}

// The linked fields of the case that differ from the crane's data, and the crane's values
// that cannot go into them.
QList<FieldDifference> differences(const runtime::FormModel &model, const QString &program,
                                   const CraneData &crane, QStringList &problems) {
    QList<FieldDifference> found;
    for (const LinkedField &link : WrittenFieldsOf(program)) {
        // A quantity the crane leaves empty is skipped, so it is neither compared nor written.
        const QString typed = crane.text(link.quantity).trimmed();
        if (typed.isEmpty())
            continue;
        // A crane value that does not fit its quantity becomes a problem, and its field is not
        // compared.
        if (const std::string problem = CraneValueProblem(link.quantity, utf8(typed));
            !problem.empty()) {
            problems << QStringLiteral("工程数据的%1，未能比较").arg(qt(problem));
            continue;
        }
        // Both the comparison and the written value use the field's unit as a record writes it.
        const QString unit = runtime::RecordUnit(model.field(link.field).unit);
        const std::string craneUnit(QuantityUnit(link.quantity));
        const QString caseValue = model.text(link.field);
        if (SameValue(utf8(caseValue), utf8(unit), utf8(typed), craneUnit))
            continue;
        const QString craneValue = qt(ValueInUnit(utf8(typed), craneUnit, utf8(unit)));
        // The value already passed CraneValueProblem, so an empty result here means only that the
        // units do not convert.
        if (craneValue.isEmpty()) {
            problems << QStringLiteral("%1的单位 %2 不能换算为 %3")
                            .arg(qt(QuantityCaption(link.quantity)), qt(craneUnit), unit);
            continue;
        }
        found.append({link.field, qt(QuantityCaption(link.quantity)), link.quantity, caseValue,
                      craneValue, unit});
    }
    return found;
}

// Types the crane's value into its field, as the engineer would; the cause when the field
// cannot take it (a list that does not offer it).
QString typeCraneValue(runtime::FormModel &model, const QString &program,
                       const FieldDifference &change) {
    const runtime::FormField &field = model.field(change.field);
    // A list field takes only one of its items. A value it does not offer is reported together
    // with the case text the field keeps.
    if (field.kind == runtime::FieldKind::List && !field.items.contains(change.craneValue))
        return QStringLiteral("%1 的%2列表中没有 %3，未写入（仍为 %4）")
            .arg(program, runtime::ShownCaption(field.caption), change.craneValue,
                 change.caseValue);
    return runtime::TypeInput(model, change.field, change.craneValue);
}

// The case recomputed from the model's inputs and saved as the window saves it: every input
// and result, its title block and window as they were. The cause of a failure.
QString recomputeAndSave(const OpenedCase &opened, const QString &path) {
    const runtime::FormDescription &form = *opened.program->form;
    QString cause;
    // On failure ComputeCase returns null and sets cause.
    const std::unique_ptr<runtime::FormModel> computed =
        runtime::ComputeCase(form, opened.model->inputTexts(), cause);
    if (!computed)
        return cause;
    // Starting from the stored case keeps its title block and window.
    runtime::CaseFile written = opened.stored;
    written.version = runtime::SuiteVersion();
    written.saved = runtime::CaseTime(QDateTime::currentDateTime());
    written.inputs = computed->inputTexts();
    written.results = computed->resultTexts();
    return runtime::WriteCase(path, written);
}

void applyToChapter(const Project &project, qsizetype index, const Suite &suite,
                    ChapterLinks &links) {
    OpenedCase opened;
    if (QString cause = openCase(project, index, suite, opened); !cause.isEmpty()) {
        links.problems << cause;
        return;
    }
    // Every difference is typed into the same model before any save, so the one recomputation sees
    // all of them. A refused value becomes a problem, and the others still go in.
    for (const FieldDifference &change :
         differences(*opened.model, links.program, project.file.crane, links.problems)) {
        if (QString cause = typeCraneValue(*opened.model, links.program, change); !cause.isEmpty())
            links.problems << cause;
        else
            links.fields << change;
    }
    // When nothing was typed, the case's file is left untouched.
    if (links.fields.isEmpty())
        return;
    const QString path = ChapterFile(project.path, project.file.chapters[index]);
    if (QString cause = recomputeAndSave(opened, path); !cause.isEmpty())
        links.problems << cause;
    else
        links.saved = true;
}

// The head ends in a colon to take a status. When field or problem lines follow it, chopped(1)
// drops that colon. An empty title falls back to the program's name.
QString chapterLine(const ChapterLinks &links, bool applied) {
    const QString head =
        QStringLiteral("第%1章　%2（%3）：")
            .arg(links.number)
            .arg(links.title.isEmpty() ? links.program : links.title, links.caseFile);
    if (!links.fields.isEmpty() || !links.problems.isEmpty())
        return head.chopped(1);
    if (!links.linked)
        return head + QStringLiteral("无关联的工程数据");
    return head + (applied ? QStringLiteral("一致，未改动") : QStringLiteral("一致"));
}

} // namespace

QString FieldDifference::caseText() const {
    return unit.isEmpty() ? caseValue : caseValue + u' ' + unit;
}

QString FieldDifference::craneText() const {
    return unit.isEmpty() ? craneValue : craneValue + u' ' + unit;
}

bool CraneReport::clean() const {
    // A check is clean only with no problems and no differences. An apply needs only no problems,
    // since its fields are changes that were made.
    return std::all_of(chapters.begin(), chapters.end(), [this](const ChapterLinks &links) {
        return links.problems.isEmpty() && (applied || links.fields.isEmpty());
    });
}

QStringList CraneReport::lines() const {
    QStringList lines;
    for (const ChapterLinks &links : chapters) {
        lines << chapterLine(links, applied);
        // After an apply a field prints as a change, "22 m → 22.5 m"; after a check it prints as
        // the two values.
        for (const FieldDifference &field : links.fields)
            lines << (applied ? QStringLiteral("　%1：%2 → %3")
                                    .arg(field.caption, field.caseText(), field.craneText())
                              : QStringLiteral("　%1：算例 %2，工程数据 %3")
                                    .arg(field.caption, field.caseText(), field.craneText()));
        for (const QString &problem : links.problems)
            lines << QStringLiteral("　") + problem;
        if (links.saved)
            lines << QStringLiteral("　已重算并保存");
    }
    return lines;
}

CraneReport ApplyCraneData(const Project &project, const Suite &suite) {
    CraneReport report;
    // This is set first so that clean and lines read the report as an apply. Chapters that are not
    // linked are still listed.
    report.applied = true;
    for (qsizetype index = 0; index < project.file.chapters.size(); ++index) {
        ChapterLinks links = chapterHead(project, index, suite);
        if (links.linked)
            applyToChapter(project, index, suite, links);
        report.chapters << links;
    }
    return report;
}

CraneReport CheckConsistency(const Project &project, const Suite &suite) {
    CraneReport report;
    for (qsizetype index = 0; index < project.file.chapters.size(); ++index) {
        ChapterLinks links = chapterHead(project, index, suite);
        if (links.linked) {
            OpenedCase opened;
            if (QString cause = openCase(project, index, suite, opened); !cause.isEmpty())
                links.problems << cause;
            else
                links.fields =
                    differences(*opened.model, links.program, project.file.crane, links.problems);
        }
        report.chapters << links;
    }
    return report;
}

QString AdoptWorkClass(Project &project, const Suite &suite) {
    for (qsizetype index = 0; index < project.file.chapters.size(); ++index) {
        const SuiteProgram *program = ProgramOfFile(suite, project.file.chapters[index].casePath);
        const LinkedField *source =
            program ? SourceFieldOf(program->info.name, CraneQuantity::Class) : nullptr;
        // The first chapter whose program has a form and a class source field is the one used. The
        // method returns after it whether it succeeds or not, so later chapters are never tried.
        if (!source || !program->form)
            continue;
        const QString path = ChapterFile(project.path, project.file.chapters[index]);
        runtime::CaseFile stored;
        QString cause = runtime::ReadCase(path, program->info.name, stored);
        std::unique_ptr<runtime::FormModel> model;
        // The computation runs only on a case that was read. A failed read or a stopped
        // calculation leaves model null and returns the cause, with the project unchanged.
        if (cause.isEmpty())
            model = runtime::ComputeCase(*program->form, stored, cause);
        if (!model)
            return cause;
        const std::optional<std::string> found = ClassOfSelection(utf8(model->text(source->field)));
        if (!found)
            return QStringLiteral("第%1章（%2）的计算没有得出工作级别")
                .arg(index + 1)
                .arg(project.file.chapters[index].casePath);
        project.file.crane.craneClass = qt(*found);
        return {};
    }
    return QStringLiteral("工程中没有 ardmere 的算例，无法采用其工作级别");
}

} // namespace project
