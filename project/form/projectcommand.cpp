/*
 * Runs the project program without a window. ReadProjectCommand validates the arguments and leaves
 * at most one project file. CheckProjects re-checks each chapter's case and then compares its
 * linked fields. WriteProjectBook builds the book and hands it to a writer. Statuses combine by
 * taking the largest, so with the help text's 0, 1 and 2, a usage error outranks a difference,
 * which outranks agreement.
 */
#include "project/form/projectcommand.h"

#include "project/form/cranelinks.h"
#include "project/form/projectbook.h"
#include "project/form/projectfile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace project {
namespace {

QString helpText() {
    return QStringLiteral(
        "用法 / Usage: cranecalc [PROJECT.cranecalc]\n"
        "       cranecalc --check PROJECT.cranecalc...\n"
        "       cranecalc PROJECT.cranecalc --sheet BOOK.pdf|BOOK.docx|BOOK.odt\n\n"
        "  PROJECT.cranecalc\n"
        "      打开起重机工程 / opens a crane project\n"
        "  --check PROJECT.cranecalc...\n"
        "      逐章重算工程的算例（同各程序的 --check），再检查各章与工程数据是否一致；每章列出"
        "“一致”或不同之处\n"
        "      recomputes every chapter's case as its program's --check does, then compares "
        "the linked fields with the crane's data; per chapter \"一致\" or each difference\n"
        "  --sheet BOOK\n"
        "      把工程的整机计算书（封面、目录、结论汇总和各章计算书）写入 BOOK（.pdf、.docx 或 "
        ".odt），不需要显示器\n"
        "      writes the project's calculation book (cover, contents, summary and every "
        "chapter's sheet) to BOOK (.pdf, .docx or .odt), with no display needed\n"
        "  -h, --help      显示本帮助 / shows this help\n"
        "  -v, --version   显示版本 / shows the version\n\n"
        "退出状态 / Exit status: 0 成功或全部一致 / done, all agree; 1 有结果或工程数据不同 / "
        "a result or a linked field differs; 2 用法错误或文件无法读取 / usage error or a file "
        "that cannot be read");
}

void printError(const QString &text) {
    // The message goes straight to standard error as UTF-8 bytes, prefixed with the program name
    // and a full-width colon.
    const QByteArray bytes = (ProjectProgram + QStringLiteral("：") + text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

bool asksForHelp(const QStringList &arguments) {
    // Skips the program name. Scanning stops at "--", after which nothing is an option. A "-h" or
    // "--help" that names an existing file is taken as a file, not a request for help.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            return false;
        if ((argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) &&
            !QFileInfo::exists(argument))
            return true;
    }
    return false;
}

// The lines of a chapter's re-check, as its program's --check prints them, with the case named
// as the project names it.
QStringList chapterCheck(const QString &path, const Chapter &chapter, const Suite &suite,
                         int &status) {
    // status is passed in and updated by checkFile and by the unknown-program case. Lines that
    // start with the resolved path and a tab are rewritten to start with the project's own case
    // path: with the project in D, "D/a.case\t…" becomes "a.case\t…".
    const QString file = ChapterFile(path, chapter);
    const SuiteProgram *program = ProgramOfFile(suite, file);
    if (!program) {
        status = runtime::BatchUsageError;
        return {chapter.casePath + QStringLiteral("\t不是本套程序的算例文件")};
    }
    QStringList lines = program->checkFile(file, status);
    for (QString &line : lines)
        if (line.startsWith(file + u'\t'))
            line = chapter.casePath + line.mid(file.size());
    return lines;
}

// The lines of a chapter's linked fields: "一致性\t一致", or a line per difference or problem.
QStringList consistencyLines(const ChapterLinks &links, int &status) {
    const QString word = QStringLiteral("一致性");
    QStringList lines;
    for (const FieldDifference &field : links.fields)
        lines << QStringList{word, field.caption,
                             QStringLiteral("算例 %1").arg(runtime::TabCell(field.caseText())),
                             QStringLiteral("工程数据 %1").arg(field.craneText())}
                     .join(u'\t');
    for (const QString &problem : links.problems)
        lines << word + u'\t' + runtime::TabCell(problem);
    if (lines.isEmpty())
        lines << word + QStringLiteral("\t一致");
    // A problem sets the usage-error status. A difference only raises agreement to "differs" and
    // never lowers a status already set.
    if (!links.problems.isEmpty())
        status = runtime::BatchUsageError;
    else if (!links.fields.isEmpty() && status == runtime::BatchAgrees)
        status = runtime::BatchDiffers;
    return lines;
}

// One project's check: its book's 校验码, then chapter by chapter the case re-checked and its
// linked fields, each line after the project's file and the chapter ("第2章").
int checkProject(const QString &path, const Suite &suite) {
    Project project{path, {}};
    // An unreadable project prints its path and cause on standard output and counts as a usage
    // error.
    if (const QString cause = ReadProject(path, project.file); !cause.isEmpty()) {
        runtime::PrintLine(QStringList{path, runtime::TabCell(cause)}.join(u'\t'));
        return runtime::BatchUsageError;
    }
    // The book's 校验码, as its cover prints it, so that a printed book is matched to its project.
    runtime::PrintLine(
        QStringList{path, QStringLiteral("校验码"), BuildProjectBook(project, suite).fingerprint}
            .join(u'\t'));
    int status = runtime::BatchAgrees;
    const CraneReport consistency = CheckConsistency(project, suite);
    for (const ChapterLinks &links : consistency.chapters) {
        const QString head = QStringLiteral("%1\t第%2章\t").arg(path).arg(links.number);
        // links.number is 1-based, hence the −1 to index the project's chapters.
        const Chapter &chapter = project.file.chapters[links.number - 1];
        // For each chapter the re-check lines come first, then the linked-field lines, all sharing
        // one status.
        for (const QString &line :
             chapterCheck(path, chapter, suite, status) + consistencyLines(links, status))
            runtime::PrintLine(head + line);
    }
    return status;
}

} // namespace

runtime::BatchCommand ReadProjectCommand(const QStringList &arguments) {
    // Help is handled before ReadBatchCommand, and the program ends with success.
    if (asksForHelp(arguments)) {
        runtime::PrintLine(helpText());
        std::exit(EXIT_SUCCESS);
    }
    const runtime::BatchCommand command =
        runtime::ReadBatchCommand(arguments, ProjectProgram, QStringLiteral("[PROJECT.cranecalc]"),
                                  QStringLiteral("打开起重机工程 / opens a crane project"));
    using runtime::BatchMode;
    // UsageError ends the program, so only None, Check and Sheet get past this point.
    if (command.mode == BatchMode::Describe || command.mode == BatchMode::Batch ||
        command.mode == BatchMode::Sweep)
        runtime::UsageError(ProjectProgram, QStringLiteral("只有 --check 和 --sheet / only --check "
                                                           "and --sheet"));
    QStringList projects;
    bool onlyFiles = false; // after "--", a name beginning with "-" is a file
    for (const QString &argument : command.others) {
        if (!onlyFiles && argument == QStringLiteral("--")) {
            onlyFiles = true;
            continue;
        }
        // An argument starting with "-" is refused as an option unless it names an existing file
        // or follows "--".
        if (!onlyFiles && argument.startsWith(u'-') && !QFileInfo::exists(argument))
            runtime::UsageError(ProjectProgram,
                                QStringLiteral("未知的选项 / unknown option: %1").arg(argument));
        projects << argument;
    }
    // At most one project remains in the returned command's others.
    if (projects.size() > 1)
        runtime::UsageError(ProjectProgram,
                            QStringLiteral("只能打开一个工程 / one project at a time"));
    if (command.mode == BatchMode::Sheet && projects.isEmpty())
        runtime::UsageError(ProjectProgram,
                            QStringLiteral("没有给出工程文件 / no project file given"));
    // The parsed command is returned with others reduced to the project files.
    runtime::BatchCommand read = command;
    read.others = projects;
    return read;
}

int CheckProjects(const QStringList &projects, const Suite &suite) {
    int status = runtime::BatchAgrees;
    // Every project is checked even after one fails; the worst status is kept.
    for (const QString &path : projects)
        status = std::max(status, checkProject(path, suite));
    return status;
}

int WriteProjectBook(const QString &path, const QString &out, const Suite &suite,
                     const BookWriter &write) {
    Project project{path, {}};
    QString cause = ReadProject(path, project.file);
    // The writer runs only if the project was read; a cause from either step goes to standard
    // error with status 2.
    if (cause.isEmpty())
        cause = write(out, BuildProjectBook(project, suite).book);
    if (cause.isEmpty())
        return EXIT_SUCCESS;
    printError(cause);
    return runtime::BatchUsageError;
}

} // namespace project
