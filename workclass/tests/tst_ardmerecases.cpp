#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/formwidgets.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using formtest::Find;
using formtest::TriggerWithFile;

class ArdmereCasesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabFollowsReadingOrder();
    void roundTrip();
    void openedFromTheCommandLine();
    void refusals_data();
    void refusals();

private:
    std::unique_ptr<workclass::MainWindow> newWindow() {
        auto window = std::make_unique<workclass::MainWindow>();
        window->show();
        return window;
    }
    // 8 h a day, a cycle every 5 min, 20 years; loads 10 t at 50 %, 5 t at 30 %, 2 t at 20 %
    // of a maximum of 10 t: class A8/5m, saved under name.
    QString savedCrane(const QString &name, QWidget *window) {
        const QList<QPair<QString, QString>> typed{
            {"Text1", "8"},  {"Text2", "5"}, {"Text3", "20"}, {"Text4", "10"}, {"Text5", "10"},
            {"Text6", "50"}, {"Text7", "5"}, {"Text8", "30"}, {"Text9", "2"},  {"Text10", "20"}};
        for (const auto &[field, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window, field), text);
        formtest::Click(Find<QPushButton>(window, "Command1"));
        const QString path = QDir(folder_.path()).filePath(name);
        TriggerWithFile(window, "caseSave", path);
        return path;
    }

    QTemporaryDir folder_;
    std::unique_ptr<workclass::MainWindow> window_;
    std::unique_ptr<formtest::MessageRecorder> recorder_;
};

void ArdmereCasesTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setFont(runtime::FormFont()); // the program's own, for its picture
    QVERIFY(folder_.isValid());
}

void ArdmereCasesTest::init() {
    QSettings("cranecalc", "ardmere").clear();
    recorder_ = std::make_unique<formtest::MessageRecorder>();
    window_ = newWindow();
}

void ArdmereCasesTest::cleanup() {
    formtest::QuestionAnswerer discard("不保存");
    window_.reset();
    recorder_.reset();
}

void ArdmereCasesTest::tabFollowsReadingOrder() {
    const QStringList inputs = formtest::Cases(window_.get())->fields().inputNames();
    QCOMPARE(inputs.size(), 14);
    QCOMPARE(formtest::FocusOrder(window_.get(), inputs),
             formtest::ReadingOrder(window_.get(), inputs));
    // The calculate button stands above the class it finds.
    const QStringList rightColumn{"Command1", "Text15", "Command4"};
    QCOMPARE(formtest::FocusOrder(window_.get(), rightColumn), rightColumn);
}

void ArdmereCasesTest::roundTrip() {
    const QString saved = savedCrane("A5桥机", window_.get());
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    QCOMPARE(shown.value("Text15"), QStringLiteral("A8/5m"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("【ardmere】 - A5桥机.ardmere"));
    const QString problem = formtest::CaseFileProblem(saved + ".ardmere", window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject file = formtest::ReadJson(saved + ".ardmere");
    QCOMPARE(file.value("inputs").toObject().value("Text6").toString(), QStringLiteral("50"));
    QCOMPARE(file.value("inputs").toObject().value("Text14").toString(), QString());
    QCOMPARE(file.value("results").toObject().value("Text15").toString(), QStringLiteral("A8/5m"));

    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved + ".ardmere");
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QCOMPARE(fresh->windowTitle(), QStringLiteral("【ardmere】 - A5桥机.ardmere"));
    QVERIFY(recorder_->messages.isEmpty());
}

void ArdmereCasesTest::openedFromTheCommandLine() {
    const QString saved = savedCrane("crane.ardmere", window_.get());
    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved);
    window_->hide();
    const QImage expected =
        formtest::PictureOfWindow(fresh.get(), Find<QLineEdit>(fresh.get(), "Text1"));
    const QImage shown = formtest::PictureOfProgramOpening(ARDMERE_PROGRAM, saved, folder_.path());
    QVERIFY(!shown.isNull());
    // The running clock of the status bar shows another second in the other process.
    const QRect aboveClock(0, 0, expected.width(), Find<QWidget>(fresh.get(), "St1")->y());
    const int differing =
        formtest::DifferingPixels(shown.copy(aboveClock), expected.copy(aboveClock));
    QVERIFY2(differing < 100, qPrintable(QString::number(differing)));
}

void ArdmereCasesTest::refusals_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cause");
    auto window = newWindow();
    const QString good = savedCrane("good.ardmere", window.get());
    for (const formtest::BadCase &bad : formtest::WriteBadCases(folder_.path(), good))
        QTest::newRow(qPrintable(bad.name)) << bad.path << bad.cause;
}

void ArdmereCasesTest::refusals() {
    QFETCH(QString, file);
    QFETCH(QString, cause);
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text4"), "7");
    const QString problem = formtest::RefusalProblem(window_.get(), file, cause, *recorder_);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(ArdmereCasesTest)
#include "tst_ardmerecases.moc"
