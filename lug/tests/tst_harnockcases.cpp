#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "ui/lugcheckwindow.h"

#include <QAction>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <memory>
#include <unistd.h>

using formtest::Cases;
using formtest::Find;
using formtest::TriggerWithFile;

namespace {

// F 10 t at 45°, L 200, 2r 50, R 60, δ 20, [σ] 170: every section safe.
const QList<std::pair<QString, QString>> Example{
    {"Text1(0)", "10"}, {"Text2", "45"},    {"Text1(1)", "200"}, {"Text1(2)", "50"},
    {"Text1(3)", "60"}, {"Text1(4)", "20"}, {"Text6", "170"},
};

} // namespace

class HarnockCasesTest : public QObject, formtest::CaseFixture<lug::LugCheckWindow> {
    Q_OBJECT
public:
    HarnockCasesTest() : CaseFixture("harnock") {}

private slots:
    void initTestCase() { startTests(); }
    void init() { startTest(); }
    void cleanup() { endTest(); }
    void menusAboveTheControls();
    void tabFollowsReadingOrder();
    void roundTrip();
    void openedFromTheCommandLine();
    void recentCases();
    void keysOfTheMenus();
    void sheetKeptAndUnknownKeysIgnored();
    void refusals_data();
    void refusals();
    void unsavedChanges_data();
    void unsavedChanges();
    void failedSaveKeepsOldFile();

private:
    void typeAndCheck(QWidget *window) {
        for (const auto &[name, text] : Example)
            formtest::TypeInto(Find<QLineEdit>(window, name), text);
        formtest::Click(Find<QPushButton>(window, "Command1"));
    }
    QString path(const QString &name) const { return QDir(folder_.path()).filePath(name); }
    // The example typed, checked and saved under name in window (a window of its own when
    // none is given).
    QString savedExample(const QString &name, QWidget *window = nullptr) {
        formtest::MessageRecorder closingBox;
        std::unique_ptr<lug::LugCheckWindow> own;
        if (!window) {
            own = newWindow();
            window = own.get();
        }
        typeAndCheck(window);
        TriggerWithFile(window, "caseSave", path(name));
        return path(name);
    }
};

void HarnockCasesTest::menusAboveTheControls() {
    QMenuBar *menuBar = Cases(window_.get())->menuBar();
    QCOMPARE(menuBar->geometry().top(), 0);
    QCOMPARE(window_->height(), 484 + menuBar->height());
    // The frames keep their places relative to each other, below the menu bar.
    QCOMPARE(Find<QWidget>(window_.get(), "Frame1")->y(), 8 + menuBar->height());
    QCOMPARE(Find<QWidget>(window_.get(), "Frame4")->y(), 406 + menuBar->height());

    const QList<std::tuple<QString, QString, QKeySequence>> entries{
        {"caseOpen", "打开算例(&O)...", QKeySequence("Ctrl+O")},
        {"caseSave", "保存算例(&S)", QKeySequence("Ctrl+S")},
        {"caseSaveAs", "算例另存为(&A)...", QKeySequence()},
        {"programExit", "退出(&X)", QKeySequence()},
        {"programAbout", "关于(&A)...", QKeySequence()},
    };
    for (const auto &[name, text, shortcut] : entries) {
        auto *action = Find<QAction>(menuBar, name);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
    }
    QCOMPARE(Cases(window_.get())->fileMenu()->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(Cases(window_.get())->helpMenu()->title(), QStringLiteral("帮助(&H)"));
    for (int number = 1; number <= 4; ++number)
        QVERIFY(!Find<QAction>(menuBar, QStringLiteral("recentCase%1").arg(number))->isVisible());

    formtest::Trigger(window_.get(), "programAbout");
    QCOMPARE(recorder_->messages.size(), 1);
    for (const QString &part : {QStringLiteral("harnock"), runtime::SuiteVersion(),
                                QStringLiteral("板式吊耳各断面强度及底部焊缝验算")})
        QVERIFY2(recorder_->messages[0].text.contains(part), qPrintable(part));
}

void HarnockCasesTest::tabFollowsReadingOrder() {
    const QStringList inputs = Cases(window_.get())->fields().inputNames();
    QCOMPARE(inputs.size(), 7);
    compareTabWithReading(window_.get(), inputs);
    // From [σ], the last value typed, Tab goes on to 确定.
    auto *allowable = Find<QLineEdit>(window_.get(), "Text6");
    QCOMPARE(allowable->nextInFocusChain(), Find<QPushButton>(window_.get(), "Command1"));
}

void HarnockCasesTest::roundTrip() {
    typeAndCheck(window_.get());
    const QMap<QString, QString> typed = formtest::FieldTexts(window_.get());
    QCOMPARE(typed.value("Text3(3)"), QStringLiteral("经校核,焊缝安全可靠."));

    // Saving an untitled case asks for a name; the extension is added.
    TriggerWithFile(window_.get(), "caseSave", path("吊耳"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("harnock - 吊耳.harnock"));
    const QString problem = formtest::CaseFileProblem(path("吊耳.harnock"), window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject saved = formtest::ReadJson(path("吊耳.harnock"));
    QCOMPARE(saved.value("inputs").toObject().value("Text1(2)").toString(), QStringLiteral("50"));
    QCOMPARE(saved.value("inputs").toObject().size(), 7);
    QCOMPARE(saved.value("results").toObject().value("Text3(0)").toString(),
             QStringLiteral("此截面安全"));
    QCOMPARE(saved.value("results").toObject().size(), 5);

    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", path("吊耳.harnock"));
    QCOMPARE(formtest::FieldTexts(fresh.get()), typed);
    QCOMPARE(fresh->windowTitle(), QStringLiteral("harnock - 吊耳.harnock"));
    QCOMPARE(recorder_->texts(), QStringList{"吊耳很重要,请慎重设计选用"});
}

// A case given on the command line (as a double click in the file manager gives it) opens in
// the program's window: its picture equals that of the window the case was opened in here.
// The name begins with "-", as a file's name may.
void HarnockCasesTest::openedFromTheCommandLine() {
    const QString saved = savedExample("-1.harnock");
    auto fresh = openedWindow(saved);
    const QImage expected =
        formtest::PictureOfWindow(fresh.get(), Find<QLineEdit>(fresh.get(), "Text1(0)"));
    const QString problem = formtest::CommandLinePictureProblem(HARNOCK_PROGRAM, "-1.harnock",
                                                                folder_.path(), expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void HarnockCasesTest::recentCases() {
    // An "&" in a case's name is no access key: the menu shows it as it is.
    for (const char *name : {"a", "b", "c", "d", "e&f"}) {
        formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text6"), name);
        TriggerWithFile(window_.get(), "caseSaveAs", path(name));
    }
    QMenuBar *menuBar = Cases(window_.get())->menuBar();
    const QStringList expected{"&1 e&&f.harnock", "&2 d.harnock", "&3 c.harnock", "&4 b.harnock"};
    for (int number = 1; number <= 4; ++number) {
        auto *action = Find<QAction>(menuBar, QStringLiteral("recentCase%1").arg(number));
        QVERIFY(action->isVisible());
        QCOMPARE(action->text(), expected[number - 1]);
    }
    auto fresh = newWindow();
    formtest::Trigger(fresh.get(), "recentCase3");
    QCOMPARE(Find<QLineEdit>(fresh.get(), "Text6")->text(), QStringLiteral("c"));
    QCOMPARE(fresh->windowTitle(), QStringLiteral("harnock - c.harnock"));
}

void HarnockCasesTest::keysOfTheMenus() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    formtest::FileDialogAnswerer cancel;
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(cancel.modes, (QList<runtime::FileDialogMode>{runtime::FileDialogMode::Open,
                                                           runtime::FileDialogMode::Save}));
}

// The calculation sheet's title block is kept as read; keys the program does not know are
// ignored, and not written again.
void HarnockCasesTest::sheetKeptAndUnknownKeysIgnored() {
    const QString saved = savedExample("sheet.harnock");
    QJsonObject root = formtest::ReadJson(saved);
    root.insert("sheet", QJsonObject{{"project", "桥机改造"}, {"checkedBy", "王工"}});
    root.insert("macro", "rm -rf /");
    QJsonObject inputs = root.value("inputs").toObject();
    inputs.insert("Text99", "1");
    root.insert("inputs", inputs);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    file.close();

    TriggerWithFile(window_.get(), "caseOpen", saved);
    QVERIFY(recorder_->messages.isEmpty());
    QCOMPARE(Find<QLineEdit>(window_.get(), "Text1(0)")->text(), QStringLiteral("10"));
    formtest::Trigger(window_.get(), "caseSave");
    const QJsonObject again = formtest::ReadJson(saved);
    QCOMPARE(again.value("sheet").toObject(), root.value("sheet").toObject());
    QVERIFY(!again.contains("macro"));
    QVERIFY(!again.value("inputs").toObject().contains("Text99"));
}

void HarnockCasesTest::refusals_data() {
    const QString good = savedExample("good.harnock");
    formtest::AddRefusalRows(folder_.path(), good);
}

void HarnockCasesTest::refusals() {
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text1(0)"), "7");
    const QString problem = refusalProblem();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(window_->windowTitle(), QStringLiteral("harnock"));
}

void HarnockCasesTest::unsavedChanges_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("savedForce");
    QTest::newRow("save") << "保存" << true << "12";
    QTest::newRow("do not save") << "不保存" << true << "10";
    QTest::newRow("cancel") << "取消" << false << "10";
}

void HarnockCasesTest::unsavedChanges() {
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(QString, savedForce);
    formtest::QuestionAnswerer answerer(answer);
    // A window never saved asks as well once something was typed; to save it, it asks for a
    // name first (cancelled here, so the window stays).
    auto untitled = newWindow();
    formtest::TypeInto(Find<QLineEdit>(untitled.get(), "Text1(0)"), "3");
    {
        formtest::FileDialogAnswerer noName;
        QCOMPARE(untitled->close(), answer == "不保存");
        QCOMPARE(noName.modes.size(), answer == "保存" ? 1 : 0);
    }
    QCOMPARE(answerer.questions.size(), 1);
    answerer.questions.clear();

    const QString saved = savedExample("unsaved.harnock", window_.get());
    QVERIFY(window_->close());
    window_->show();
    QVERIFY(answerer.questions.isEmpty());

    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text1(0)"), "12");
    // Opening another case asks first; only a case set aside lets the file dialog open.
    formtest::FileDialogAnswerer cancel;
    formtest::Trigger(window_.get(), "caseOpen");
    QCOMPARE(cancel.modes.size(), closed ? 1 : 0);
    QCOMPARE(window_->close(), closed);
    QCOMPARE(answerer.questions.size(), answer == "保存" ? 1 : 2);
    QCOMPARE(answerer.questions.last(), QStringLiteral("是否保存对算例的修改？"));
    QCOMPARE(formtest::ReadJson(saved).value("inputs").toObject().value("Text1(0)").toString(),
             savedForce);
}

void HarnockCasesTest::failedSaveKeepsOldFile() {
    const QString saved = savedExample("kept.harnock", window_.get());
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text1(0)"), "12");
    // Computed, so that the save has no stale results to compute first (and no notice to give).
    formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
    recorder_->clear();

    // A folder that cannot be made: below a regular file. The case stays where it was.
    TriggerWithFile(window_.get(), "caseSaveAs", saved + "/sub/case.harnock");
    QCOMPARE(recorder_->messages.size(), 1);
    QVERIFY2(recorder_->messages[0].text.contains("没有写入任何文件"),
             qPrintable(recorder_->texts()[0]));
    QCOMPARE(window_->windowTitle(), QStringLiteral("harnock - kept.harnock"));

    // A read-only folder (root writes there all the same, so only for others).
    if (geteuid() != 0) {
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
        formtest::Trigger(window_.get(), "caseSave");
        QFile::setPermissions(folder_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(recorder_->messages.size(), 2);
        QVERIFY(recorder_->messages[1].text.contains("无法写入"));
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

QTEST_MAIN(HarnockCasesTest)
#include "tst_harnockcases.moc"
