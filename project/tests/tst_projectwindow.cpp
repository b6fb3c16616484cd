// cranecalc's window driven as the engineer drives it: the programs it starts, the recent cases
// it lists, a project opened, edited, saved and closed, and the crane's data checked against
// and applied to a chapter's case.
#include "project/form/projectfile.h"
#include "project/ui/programlauncher.h"
#include "project/ui/projectwindow.h"

#include "girder/form/girderform.h"

#include "runtime/testsupport/formtest.h"
#include "runtime/ui/calcsheet.h"
#include "runtime/ui/desktop.h"

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using formtest::Find;
using project::ProjectWindow;

namespace {

// The program name and argument list captured in place of one start.
struct Launch {
    QString program;
    QStringList arguments;
};

// Records the programs the window would start, for its lifetime.
class LaunchRecorder {
public:
    // Installs a function that records each launch and reports success, so nothing is really
    // started. The function it replaced is kept for the destructor to put back.
    LaunchRecorder() {
        previous_ = project::SetLaunchFunction(
            [this](const QString &program, const QStringList &arguments) {
                launches << Launch{program, arguments};
                return true;
            });
    }
    ~LaunchRecorder() { project::SetLaunchFunction(previous_); }
    // Copying is deleted because the installed function captures this. A copy's destructor would
    // restore the launcher a second time while the recorder was still in use.
    LaunchRecorder(const LaunchRecorder &) = delete;
    LaunchRecorder &operator=(const LaunchRecorder &) = delete;

    QList<Launch> launches;

private:
    project::LaunchFunction previous_;
};

// A QVERIFY failure here returns from this helper only. The test goes on but is marked failed.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A corvell case of a 20 t crane over the span given.
void writeGirderCase(const QString &path, const QString &span) {
    const QJsonObject inputs{{QStringLiteral("Text1"), "10"},   {QStringLiteral("Text2"), "10"},
                             {QStringLiteral("Text3"), "6"},    {QStringLiteral("Text4"), "600"},
                             {QStringLiteral("Text5"), "600"},  {QStringLiteral("Text6"), "500"},
                             {QStringLiteral("Text7"), "1200"}, {girder::field::Load, "20"},
                             {girder::field::Span, span}};
    const QJsonObject caseFile{{QStringLiteral("program"), "corvell"},
                               {QStringLiteral("format"), 1},
                               {QStringLiteral("saved"), "2026-12-12T15:00:00+08:00"},
                               {QStringLiteral("version"), "1.0.0"},
                               {QStringLiteral("inputs"), inputs},
                               {QStringLiteral("results"), QJsonObject()}};
    writeFile(path, QJsonDocument(caseFile).toJson());
}

// Gives an empty string if the file is unreadable or any layer is missing. Tests use it to see
// whether the case file itself was changed.
QString caseSpan(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("inputs"))
        .toObject()
        .value(girder::field::Span)
        .toString();
}

// A project of one chapter, the girder case above, for a crane over 22.5 m.
QString writeProject(const QTemporaryDir &folder, const QString &caseSpanText) {
    writeGirderCase(folder.filePath(QStringLiteral("cases/主梁.corvell")), caseSpanText);
    project::ProjectFile file;
    file.crane = {QStringLiteral("20"), QStringLiteral("5.2"), QStringLiteral("22.5"),
                  QStringLiteral("A5"), QStringLiteral("20t 单梁桥式起重机")};
    file.chapters = {{QStringLiteral("cases/主梁.corvell"), QStringLiteral("主梁截面")}};
    const QString path = folder.filePath(QStringLiteral("桥机.cranecalc"));
    const QString cause = project::WriteProject(path, file);
    if (!cause.isEmpty())
        qFatal("%s", qPrintable(cause));
    return path;
}

// One "title|path" string per top-level row, taken from the first two columns, so a list can be
// compared in one QCOMPARE.
QStringList chapterRows(const QTreeWidget *chapters) {
    QStringList rows;
    for (int i = 0; i < chapters->topLevelItemCount(); ++i)
        rows << chapters->topLevelItem(i)->text(0) + u'|' + chapters->topLevelItem(i)->text(1);
    return rows;
}

} // namespace

class ProjectWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends standard locations to test folders instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Clears, before every test, each settings group the window reads recent files from, so one
    // test's lists never show up in the next. fenwold's settings live under a different
    // organisation name and key layout than the other three.
    void init() {
        QSettings(QStringLiteral("cranecalc"), QStringLiteral("cranecalc")).clear();
        QSettings(QStringLiteral("cranecalc"), QStringLiteral("corvell")).clear();
        QSettings(QStringLiteral("cranecalc"), QStringLiteral("harnock")).clear();
        QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                  QStringLiteral("fenwold"))
            .clear();
    }

    void programListStartsEachProgram();
    void missingProgramIsNamed();
    void recentCasesOfEveryProgramNewestFirst();
    void openedProjectIsShownAndEditsAskBeforeClosing();
    void refusedProjectChangesNothing();
    void chaptersAreAddedMovedRetitledAndRemoved();
    void droppedFilesBecomeChaptersOrOpenAProject();
    void savedElsewhereChaptersStillFindTheirCases();
    void consistencyAndApplyShowTheirReports();
    void bookTitleEditedIsAChangeOfTheProject();
    void bookShownPrintedAndExportedBesideTheProject();
    void everyControlReachableAtTwiceTheScaleOnASmallScreen();
};

void ProjectWindowTest::programListStartsEachProgram() {
    LaunchRecorder launcher;
    ProjectWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *programs = Find<QListWidget>(&window, QStringLiteral("programList"));
    // The window lists 9 programs, and the third is corvell.
    QCOMPARE(programs->count(), 9);

    // A double click starts one program, Return the one chosen; each with nothing to open.
    const QRect third = programs->visualItemRect(programs->item(2));
    // A single click only selects the item. The launch count of 2 below proves it started nothing,
    // and the double click started corvell.
    QTest::mouseClick(programs->viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(programs->viewport(), Qt::LeftButton, {}, third.center());
    programs->setFocus();
    // Keyboard path: the current row plus Return starts that row's program, fenwold.
    programs->setCurrentRow(5);
    QTest::keyClick(programs, Qt::Key_Return);
    QCOMPARE(launcher.launches.size(), 2);
    QCOMPARE(launcher.launches[0].program, QStringLiteral("corvell"));
    QCOMPARE(launcher.launches[1].program, QStringLiteral("fenwold"));
    QVERIFY(launcher.launches[1].arguments.isEmpty());
    QVERIFY(programs->item(2)->text().contains(QStringLiteral("corvell")));
}

void ProjectWindowTest::missingProgramIsNamed() {
    formtest::MessageRecorder messages;
    // No recorder is installed here, so the real start is attempted. It fails for an absent
    // program and reports false with one message naming it.
    QVERIFY(!project::StartInstalledProgram(QStringLiteral("nosuchprogram"), {}));
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.texts().first().startsWith(QStringLiteral("找不到程序 nosuchprogram")));
}

void ProjectWindowTest::recentCasesOfEveryProgramNewestFirst() {
    QTemporaryDir folder;
    const QDateTime now = QDateTime::currentDateTime();
    // Each program's own list is newest first; between programs the one saved last leads.
    const struct {
        const char *file;
        int secondsAgo;
    } files[] = {{"a.corvell", 30}, {"b.corvell", 10}, {"c.harnock", 20}, {"d.xyz", 5}};
    for (const auto &file : files) {
        writeFile(folder.filePath(QLatin1String(file.file)), "{}");
        QFile touched(folder.filePath(QLatin1String(file.file)));
        // setFileTime needs an open file, hence the read-write open of a file just written.
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(
            touched.setFileTime(now.addSecs(-file.secondsAgo), QFileDevice::FileModificationTime));
    }
    // corvell's own list is taken in its stored order, a before b, even though b is newer.
    QSettings(QStringLiteral("cranecalc"), QStringLiteral("corvell"))
        .setValue(QStringLiteral("recentCases"),
                  QStringList{folder.filePath("a.corvell"), folder.filePath("b.corvell")});
    // gone.harnock does not exist and must not be listed.
    QSettings(QStringLiteral("cranecalc"), QStringLiteral("harnock"))
        .setValue(QStringLiteral("recentCases"),
                  QStringList{folder.filePath("c.harnock"), folder.filePath("gone.harnock")});
    // Groups are ordered by the time of each list's first entry: fenwold's d is 5 s old, harnock's
    // c 20 s, corvell's a 30 s. That ranks corvell last despite b being only 10 s old.
    QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("fenwold"))
        .setValue(QStringLiteral("Recent File List/File1"), folder.filePath("d.xyz"));

    LaunchRecorder launcher;
    ProjectWindow window;
    auto *recent = Find<QListWidget>(&window, QStringLiteral("recentList"));
    QStringList shown;
    for (int i = 0; i < recent->count(); ++i)
        shown << recent->item(i)->text().section(QStringLiteral("　"), 0, 0);
    QCOMPARE(shown, (QStringList{"d.xyz", "c.harnock", "a.corvell", "b.corvell"}));

    // Row 1 is c.harnock. Activating it starts harnock with the file after "--", the usual
    // end-of-options marker.
    emit recent->itemActivated(recent->item(1));
    QCOMPARE(launcher.launches.size(), 1);
    QCOMPARE(launcher.launches[0].program, QStringLiteral("harnock"));
    QCOMPARE(launcher.launches[0].arguments,
             (QStringList{QStringLiteral("--"), folder.filePath("c.harnock")}));
}

void ProjectWindowTest::openedProjectIsShownAndEditsAskBeforeClosing() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cases")));
    const QString path = writeProject(folder, QStringLiteral("22.5"));
    // Every question is answered with the cancel button, so a close that asks is refused.
    formtest::QuestionAnswerer answers(QStringLiteral("取消"));
    ProjectWindow window(path);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("起重机设计计算 - 桥机.cranecalc"));
    QCOMPARE(Find<QLineEdit>(&window, "craneName")->text(), QStringLiteral("20t 单梁桥式起重机"));
    QCOMPARE(Find<QLineEdit>(&window, "span")->text(), QStringLiteral("22.5"));
    QCOMPARE(Find<QComboBox>(&window, "craneClass")->currentText(), QStringLiteral("A5"));
    QCOMPARE(chapterRows(Find<QTreeWidget>(&window, "chapterList")),
             QStringList{QStringLiteral("主梁截面|cases/主梁.corvell")});

    // A freshly opened project counts as unchanged, so the close below asks nothing.
    QVERIFY(!window.model().isChanged());
    // Opening puts the project first in the recent projects menu.
    QVERIFY(Find<QAction>(&window, "recentProject1")->text().endsWith(u"桥机.cranecalc"));
    window.close();
    QVERIFY(answers.questions.isEmpty());

    // The window must be active again for the typed keys to reach the field.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *capacity = Find<QLineEdit>(&window, "capacity");
    formtest::TypeInto(capacity, QStringLiteral("32"));
    // Return commits the edit to the model and moves focus on, so no separate commit step is
    // needed.
    QTest::keyClick(capacity, Qt::Key_Return); // goes on to the next field
    QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(&window, "trolley"));
    QCOMPARE(window.model().file().crane.capacity, QStringLiteral("32"));
    QVERIFY(window.model().isChanged());
    // With unsaved edits and the question cancelled, close returns false and the window stays
    // open.
    QVERIFY(!window.close());
    QCOMPARE(answers.questions, QStringList{QStringLiteral("是否保存对工程的修改？")});
    QVERIFY(window.isVisible());

    // Saved, the file holds the edit and the window closes without a question.
    answers.setAnswer(QStringLiteral("保存"));
    QVERIFY(window.close());
    project::ProjectFile saved;
    QCOMPARE(project::ReadProject(path, saved), QString());
    QCOMPARE(saved.crane.capacity, QStringLiteral("32"));
}

void ProjectWindowTest::refusedProjectChangesNothing() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cases")));
    const QString path = writeProject(folder, QStringLiteral("22.5"));
    const QString broken = folder.filePath(QStringLiteral("坏.cranecalc"));
    // Cut off inside the crane object, so the file does not parse.
    writeFile(broken, "{\"program\": \"cranecalc\", \"format\": 1, \"crane\": [");

    formtest::MessageRecorder messages;
    ProjectWindow window(path);
    // The refused open shows one message naming the broken file. The model keeps the first
    // project's absolute path and the fields keep their values.
    QVERIFY(!window.openProject(broken));
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.texts().first().contains(QStringLiteral("坏.cranecalc")));
    QCOMPARE(window.model().path(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(Find<QLineEdit>(&window, "span")->text(), QStringLiteral("22.5"));
}

void ProjectWindowTest::chaptersAreAddedMovedRetitledAndRemoved() {
    QTemporaryDir folder;
    writeGirderCase(folder.filePath(QStringLiteral("甲.corvell")), QStringLiteral("22.5"));
    writeGirderCase(folder.filePath(QStringLiteral("乙.corvell")), QStringLiteral("22.5"));
    writeFile(folder.filePath(QStringLiteral("notes.txt")), "");
    ProjectWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *chapters = Find<QTreeWidget>(&window, QStringLiteral("chapterList"));
    formtest::FileDialogAnswerer dialog;
    formtest::MessageRecorder messages;
    // Each click takes its file from the dialog answerer. The text file belongs to no program of
    // the suite, so one message appears and only two chapters are added.
    for (const char *name : {"甲.corvell", "乙.corvell", "notes.txt"}) {
        dialog.setPath(folder.filePath(QString::fromUtf8(name)));
        formtest::Click(Find<QPushButton>(&window, QStringLiteral("addChapter")));
    }
    QCOMPARE(messages.messages.size(), 1); // a file of no program of the suite
    QCOMPARE(window.model().file().chapters.size(), 2);
    QVERIFY(window.model().isChanged());

    chapters->setCurrentItem(chapters->topLevelItem(1));
    // Moving row 1 up puts 乙 first, and the selection follows the moved chapter.
    formtest::Click(Find<QPushButton>(&window, QStringLiteral("moveChapterUp")));
    QCOMPARE(QFileInfo(window.model().chapterFile(0)).fileName(), QStringLiteral("乙.corvell"));
    QCOMPARE(chapters->currentItem(), chapters->topLevelItem(0));

    // Editing an item's text changes the chapter's title in the model directly.
    chapters->topLevelItem(0)->setText(0, QStringLiteral("主梁"));
    QCOMPARE(window.model().file().chapters[0].title, QStringLiteral("主梁"));
    // The sheet's own title shown for a chapter without one is not kept as its title.
    chapters->topLevelItem(1)->setText(0, chapters->topLevelItem(1)->text(0));
    QCOMPARE(window.model().file().chapters[1].title, QString());

    // Removal acts on the current row, 乙 after the move, leaving 甲.
    formtest::Click(Find<QPushButton>(&window, QStringLiteral("removeChapter")));
    QCOMPARE(window.model().file().chapters.size(), 1);
    QCOMPARE(QFileInfo(window.model().chapterFile(0)).fileName(), QStringLiteral("甲.corvell"));

    // Saved for the first time, the project keeps its chapter beside it by a relative path.
    dialog.setPath(folder.filePath(QStringLiteral("新工程.cranecalc")));
    // A never-saved project asks for a path. The chapter beside it is then stored by its bare file
    // name.
    QVERIFY(window.saveProject());
    project::ProjectFile saved;
    QCOMPARE(project::ReadProject(window.model().path(), saved), QString());
    QCOMPARE(saved.chapters.first().casePath, QStringLiteral("甲.corvell"));
}

void ProjectWindowTest::droppedFilesBecomeChaptersOrOpenAProject() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cases")));
    const QString project = writeProject(folder, QStringLiteral("22.5"));
    ProjectWindow window;
    // Enter must be accepted before the drop is sent, as in a real drag, or the window would not
    // take the drop.
    auto drop = [&window](const QStringList &files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &dropped);
    };
    // A dropped case file becomes a chapter and marks the project changed.
    drop({folder.filePath(QStringLiteral("cases/主梁.corvell"))});
    QCOMPARE(window.model().file().chapters.size(), 1);

    formtest::QuestionAnswerer answers(QStringLiteral("不保存"));
    // Dropping a project file opens it. The pending change first brings the save question,
    // answered with don't save here.
    drop({project});
    QCOMPARE(answers.questions, QStringList{QStringLiteral("是否保存对工程的修改？")});
    QCOMPARE(window.model().path(), project);
}

void ProjectWindowTest::savedElsewhereChaptersStillFindTheirCases() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("cases")));
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("other/deeper")));
    const QString path = writeProject(folder, QStringLiteral("22.5"));
    const QString caseFile = folder.filePath(QStringLiteral("cases/主梁.corvell"));
    ProjectWindow window(path);
    // The name is given without an extension, and the saved path shows .cranecalc is added.
    formtest::FileDialogAnswerer dialog(folder.filePath(QStringLiteral("other/deeper/副本")));
    QVERIFY(window.saveProjectAs());
    QCOMPARE(window.model().path(), folder.filePath(QStringLiteral("other/deeper/副本.cranecalc")));
    // The chapter still resolves to the same case, while its stored path is rewritten relative to
    // the new folder (two levels up), as checked below.
    QCOMPARE(window.model().chapterFile(0), caseFile);
    QVERIFY(!window.model().isChanged());
    project::ProjectFile saved;
    QCOMPARE(project::ReadProject(window.model().path(), saved), QString());
    QCOMPARE(saved.chapters.first().casePath, QStringLiteral("../../cases/主梁.corvell"));
}

void ProjectWindowTest::consistencyAndApplyShowTheirReports() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cases")));
    // The case's span is 22 while the project's is 22.5, so the check has a disagreement to
    // report.
    const QString path = writeProject(folder, QStringLiteral("22"));
    const QString caseFile = folder.filePath(QStringLiteral("cases/主梁.corvell"));
    ProjectWindow window(path);
    auto *report = Find<QPlainTextEdit>(&window, QStringLiteral("projectReport"));
    auto *heading = Find<QLabel>(&window, QStringLiteral("reportHeading"));
    auto trigger = [&window](const char *action) {
        Find<QAction>(&window, QLatin1String(action))->trigger();
    };

    // The check names the span and the project's 22.5 in its report but writes nothing to the
    // case.
    trigger("checkConsistency");
    QCOMPARE(heading->text(), QStringLiteral("检查一致性：有不一致之处"));
    QVERIFY2(report->toPlainText().contains(QStringLiteral("跨度")),
             qPrintable(report->toPlainText()));
    QVERIFY(report->toPlainText().contains(QStringLiteral("22.5")));
    QCOMPARE(caseSpan(caseFile), QStringLiteral("22")); // a check changes nothing

    // Apply writes the project's span into the case file, after which the same check finds no
    // disagreement.
    trigger("applyCraneData");
    QCOMPARE(heading->text(), QStringLiteral("应用工程数据：完成"));
    QCOMPARE(caseSpan(caseFile), QStringLiteral("22.5"));

    trigger("checkConsistency");
    QCOMPARE(heading->text(), QStringLiteral("检查一致性：各章与工程数据一致"));

    // Without an ardmere chapter there is no class to adopt: said, and the class kept.
    formtest::MessageRecorder messages;
    // Adopting a class needs an ardmere chapter. Without one a single message appears and the
    // class stays A5.
    trigger("adoptWorkClass");
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(window.model().file().crane.craneClass, QStringLiteral("A5"));
    // Applying changed only the case files, so the project itself still counts as unsaved-free.
    QVERIFY(!window.model().isChanged()); // the cases changed, not the project
}

void ProjectWindowTest::bookTitleEditedIsAChangeOfTheProject() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cases")));
    ProjectWindow window(writeProject(folder, QStringLiteral("22.5")));
    // The function replaces running the sheet dialog. It fills the checked-by field with padded
    // text and accepts.
    const auto previous = runtime::SetSheetDialogFunction([](QDialog &dialog) {
        Find<QLineEdit>(&dialog, QStringLiteral("checkedBy"))->setText(QStringLiteral(" 李工 "));
        return int(QDialog::Accepted);
    });
    Find<QAction>(&window, QStringLiteral("sheetInfo"))->trigger();
    // The previous function is put back at once, so later tests run with the dialogs as they were.
    runtime::SetSheetDialogFunction(previous);
    // The value is stored trimmed, and the sheet edit counts as a change to the project.
    QCOMPARE(runtime::SheetTitle::FromJson(window.model().file().sheet).checkedBy,
             QStringLiteral("李工"));
    QVERIFY(window.model().isChanged());
}

void ProjectWindowTest::bookShownPrintedAndExportedBesideTheProject() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cases")));
    const QString path = writeProject(folder, QStringLiteral("22.5"));
    ProjectWindow window(path);
    formtest::MessageRecorder messages;

    QStringList dialogs;
    QString printedTo;
    // Every sheet dialog is refused after its object name is recorded. For the print dialog, the
    // printer's preset output file is kept.
    const auto previous = runtime::SetSheetDialogFunction([&](QDialog &dialog) {
        dialogs << dialog.objectName();
        if (auto *print = qobject_cast<QPrintDialog *>(&dialog))
            printedTo = print->printer()->outputFileName();
        return int(QDialog::Rejected);
    });
    Find<QAction>(&window, QStringLiteral("bookPreview"))->trigger();
    Find<QAction>(&window, QStringLiteral("bookPrint"))->trigger();
    runtime::SetSheetDialogFunction(previous);
    QCOMPARE(dialogs, (QStringList{"sheetPreviewDialog", "sheetPrintDialog"}));
    // The print dialog is preset to a PDF with the project's base name, in the project's folder.
    QCOMPARE(printedTo, folder.filePath(QStringLiteral("桥机.pdf")));

    // The answer has no suffix, and the book is found as 计算书.pdf, so the export adds the
    // extension.
    formtest::FileDialogAnswerer dialog(folder.filePath(QStringLiteral("计算书")));
    Find<QAction>(&window, QStringLiteral("bookExport"))->trigger();
    // The dialog was offered the same path beside the project as the printer was.
    QCOMPARE(dialog.suggestions, QStringList{folder.filePath(QStringLiteral("桥机.pdf"))});
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'\n')));
    QFile book(folder.filePath(QStringLiteral("计算书.pdf")));
    QVERIFY(book.open(QIODevice::ReadOnly));
    // The exported file must begin with the PDF signature bytes.
    QVERIFY(book.read(5) == "%PDF-");
}

// 1366 × 768 at 2× scale leaves 683 × 384 logical pixels, a panel takes some of them.
void ProjectWindowTest::everyControlReachableAtTwiceTheScaleOnASmallScreen() {
    // 354 logical pixels high, 30 fewer than 384 for the panel.
    const QRect area(0, 0, 683, 354);
    // Every screen-area lookup returns this rectangle until the previous function is put back,
    // after the fit.
    const auto previous = runtime::SetScreenAreaFunction([area](const QWidget *) { return area; });
    ProjectWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    runtime::FitWindowToScreen(&window);
    runtime::SetScreenAreaFunction(previous);
    QVERIFY(area.contains(window.frameGeometry()));

    // The central widget may be a scroll area. If so, each control is scrolled into view before
    // its centre is checked.
    auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Only buttons, line edits and combo boxes are checked, and only those the window would
        // show.
        if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QLineEdit *>(control) &&
            !qobject_cast<QComboBox *>(control))
            continue;
        if (!control->isVisibleTo(&window))
            continue;
        if (scroll)
            scroll->ensureWidgetVisible(control);
        const QPoint centre = control->mapTo(&window, control->rect().center());
        QVERIFY2(window.rect().contains(centre), qPrintable(control->objectName()));
    }
}

// QTEST_MAIN creates a full QApplication, which the widgets under test need.
QTEST_MAIN(ProjectWindowTest)
#include "tst_projectwindow.moc"
