#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/formwidgets.h"
#include "ui/plinthwindow5.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using formtest::Find;
using formtest::TriggerWithFile;

class IbbrinCasesTest : public QObject {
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
    std::unique_ptr<ropesize::PlinthWindow5> newWindow() {
        auto window = std::make_unique<ropesize::PlinthWindow5>();
        window->setPageOpener([](const QUrl &) { return true; });
        window->show();
        return window;
    }
    // 10 t, K 5, grade 170, 6×37: 32.5 mm with a margin of 7 %, saved under name.
    QString savedRope(const QString &name, QWidget *window) {
        formtest::TypeInto(Find<QLineEdit>(window, "NT(0)"), "10");
        formtest::TypeInto(Find<QLineEdit>(window, "NT(1)"), "5");
        Find<QComboBox>(window, "ComS")->setCurrentText("170");
        Find<QComboBox>(window, "ComT")->setCurrentText("6×37");
        formtest::Click(Find<QPushButton>(window, "cacu"));
        const QString path = QDir(folder_.path()).filePath(name);
        TriggerWithFile(window, "caseSave", path);
        return path;
    }

    QTemporaryDir folder_;
    std::unique_ptr<ropesize::PlinthWindow5> window_;
    std::unique_ptr<formtest::MessageRecorder> recorder_;
};

void IbbrinCasesTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setFont(runtime::FormFont()); // the program's own, for its picture
    QVERIFY(folder_.isValid());
}

void IbbrinCasesTest::init() {
    QSettings("cranecalc", "ibbrin").clear();
    recorder_ = std::make_unique<formtest::MessageRecorder>();
    window_ = newWindow();
}

void IbbrinCasesTest::cleanup() {
    formtest::QuestionAnswerer discard("不保存");
    window_.reset();
    recorder_.reset();
}

void IbbrinCasesTest::tabFollowsReadingOrder() {
    const QStringList inputs = formtest::Cases(window_.get())->fields().inputNames();
    QCOMPARE(inputs, (QStringList{"NT(0)", "NT(1)", "ComS", "ComT"}));
    QCOMPARE(formtest::FocusOrder(window_.get(), inputs),
             formtest::ReadingOrder(window_.get(), inputs));
}

void IbbrinCasesTest::roundTrip() {
    const QString saved = savedRope("钢丝绳", window_.get());
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    QCOMPARE(shown.value("dia"), QStringLiteral("32.5"));
    QCOMPARE(shown.value("mor"), QStringLiteral("7"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("ibbrin - 钢丝绳.ibbrin"));
    const QString problem = formtest::CaseFileProblem(saved + ".ibbrin", window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject inputs = formtest::ReadJson(saved + ".ibbrin").value("inputs").toObject();
    QCOMPARE(inputs.value("ComS").toString(), QStringLiteral("170"));
    QCOMPARE(inputs.value("ComT").toString(), QStringLiteral("6×37"));

    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved + ".ibbrin");
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QCOMPARE(fresh->windowTitle(), QStringLiteral("ibbrin - 钢丝绳.ibbrin"));
    QVERIFY(recorder_->messages.isEmpty());
}

void IbbrinCasesTest::openedFromTheCommandLine() {
    const QString saved = savedRope("rope.ibbrin", window_.get());
    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved);
    window_->hide();
    const QImage expected =
        formtest::PictureOfWindow(fresh.get(), Find<QLineEdit>(fresh.get(), "NT(0)"));
    const QImage shown = formtest::PictureOfProgramOpening(IBBRIN_PROGRAM, saved, folder_.path());
    QVERIFY(!shown.isNull());
    const int differing = formtest::DifferingPixels(shown, expected);
    QVERIFY2(differing < 100, qPrintable(QString::number(differing)));
}

void IbbrinCasesTest::refusals_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cause");
    auto window = newWindow();
    const QString good = savedRope("good.ibbrin", window.get());
    for (const formtest::BadCase &bad : formtest::WriteBadCases(folder_.path(), good))
        QTest::newRow(qPrintable(bad.name)) << bad.path << bad.cause;
}

void IbbrinCasesTest::refusals() {
    QFETCH(QString, file);
    QFETCH(QString, cause);
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "NT(0)"), "7");
    const QString problem = formtest::RefusalProblem(window_.get(), file, cause, *recorder_);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(IbbrinCasesTest)
#include "tst_ibbrincases.moc"
