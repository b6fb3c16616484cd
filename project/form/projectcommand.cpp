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
    const QByteArray bytes = (ProjectProgram + QStringLiteral("：") + text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

bool asksForHelp(const QStringList &arguments) {
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            return false;
        if ((argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) &&
            !QFileInfo::exists(argument))
            return true;
    }
    return false;
}

// The lines of one project's check, each after the project's file and the chapter.
int checkProject(const QString &path, const Suite &suite) {
    Project project{path, {}};
    if (const QString cause = ReadProject(path, project.file); !cause.isEmpty()) {
        runtime::PrintLine(QStringList{path, runtime::TabCell(cause)}.join(u'\t'));
        return runtime::BatchUsageError;
    }
    auto print = [&path](const QStringList &cells) {
        runtime::PrintLine((QStringList{path} + cells).join(u'\t'));
    };
    int status = runtime::BatchAgrees;
    // The book's 校验码, as its cover prints it, so that a printed book is matched to its project.
    print({QStringLiteral("校验码"), BuildProjectBook(project, suite).fingerprint});
    for (qsizetype index = 0; index < project.file.chapters.size(); ++index) {
        const QString chapter = QStringLiteral("第%1章").arg(index + 1);
        const QString file = ChapterFile(path, project.file.chapters[index]);
        const SuiteProgram *program = ProgramOfFile(suite, file);
        if (!program) {
            print({chapter, file, QStringLiteral("不是本套程序的算例文件")});
            status = runtime::BatchUsageError;
            continue;
        }
        for (const QString &line : program->checkFile(file, status))
            print({chapter, line});
    }
    const CraneReport consistency = CheckConsistency(project, suite);
    for (const ChapterLinks &links : consistency.chapters) {
        const QString chapter = QStringLiteral("第%1章").arg(links.number);
        const QString consistencyWord = QStringLiteral("一致性");
        for (const FieldDifference &field : links.fields)
            print({chapter, consistencyWord, field.caption,
                   QStringLiteral("算例 %1").arg(runtime::TabCell(field.caseValue)),
                   QStringLiteral("工程数据 %1").arg(field.craneValue)});
        for (const QString &problem : links.problems)
            print({chapter, consistencyWord, runtime::TabCell(problem)});
        if (links.fields.isEmpty() && links.problems.isEmpty())
            print({chapter, consistencyWord, QStringLiteral("一致")});
        if (!links.problems.isEmpty())
            status = runtime::BatchUsageError;
        else if (!links.fields.isEmpty() && status == runtime::BatchAgrees)
            status = runtime::BatchDiffers;
    }
    return status;
}

} // namespace

runtime::BatchCommand ReadProjectCommand(const QStringList &arguments) {
    if (asksForHelp(arguments)) {
        runtime::PrintLine(helpText());
        std::exit(EXIT_SUCCESS);
    }
    const runtime::BatchCommand command =
        runtime::ReadBatchCommand(arguments, ProjectProgram, QStringLiteral("[PROJECT.cranecalc]"),
                                  QStringLiteral("打开起重机工程 / opens a crane project"));
    using runtime::BatchMode;
    if (command.mode == BatchMode::Describe || command.mode == BatchMode::Batch ||
        command.mode == BatchMode::Sweep)
        runtime::UsageError(ProjectProgram, QStringLiteral("只有 --check 和 --sheet / only --check "
                                                           "and --sheet"));
    QStringList projects;
    for (const QString &argument : command.others) {
        if (argument == QStringLiteral("--"))
            continue;
        if (argument.startsWith(u'-') && !QFileInfo::exists(argument) &&
            !command.others.contains(QStringLiteral("--")))
            runtime::UsageError(ProjectProgram,
                                QStringLiteral("未知的选项 / unknown option: %1").arg(argument));
        projects << argument;
    }
    if (projects.size() > 1)
        runtime::UsageError(ProjectProgram,
                            QStringLiteral("只能打开一个工程 / one project at a time"));
    if (command.mode == BatchMode::Sheet && projects.isEmpty())
        runtime::UsageError(ProjectProgram,
                            QStringLiteral("没有给出工程文件 / no project file given"));
    runtime::BatchCommand read = command;
    read.others = projects;
    return read;
}

int CheckProjects(const QStringList &projects, const Suite &suite) {
    int status = runtime::BatchAgrees;
    for (const QString &path : projects)
        status = std::max(status, checkProject(path, suite));
    return status;
}

int WriteProjectBook(const QString &path, const QString &out, const Suite &suite,
                     const BookWriter &write) {
    Project project{path, {}};
    QString cause = ReadProject(path, project.file);
    if (cause.isEmpty())
        cause = write(out, BuildProjectBook(project, suite).book);
    if (cause.isEmpty())
        return EXIT_SUCCESS;
    printError(cause);
    return runtime::BatchUsageError;
}

} // namespace project
