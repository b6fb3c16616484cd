#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/formwidgets.h"
#include "ui/ropeselectionwindow.h"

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

class GaltryCasesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void roundTrip_data();
    void roundTrip();
    void openedFromTheCommandLine();
    void refusals_data();
    void refusals();

private:
    std::unique_ptr<hoistrope::RopeSelectionWindow> newWindow() {
        auto window = std::make_unique<hoistrope::RopeSelectionWindow>();
        window->show();
        return window;
    }
    // H 3 m, L 4 m, B 3 m, 10 t on four slings of 1770 steel core (the core left unchosen when
    // asked): diameter 18 mm, shackle M-DW5, saved under name.
    QString savedLift(const QString &name, QWidget *window, bool coreChosen = true) {
        formtest::MessageRecorder advice; // the advice on a missing core is not the test's
        const QList<QPair<QString, QString>> typed{
            {"Text1", "3"}, {"Text2", "4"}, {"Text3", "3"}, {"Text5", "10"}};
        for (const auto &[field, text] : typed)
            formtest::TypeInto(Find<QLineEdit>(window, field), text);
        Find<QComboBox>(window, "klqd")->setCurrentText("1770");
        if (coreChosen)
            Find<QComboBox>(window, "sxcz")->setCurrentText("钢芯");
        Find<QComboBox>(window, "ddfb")->setCurrentText("四点起吊");
        formtest::Click(Find<QPushButton>(window, "Command1"));
        const QString path = QDir(folder_.path()).filePath(name);
        TriggerWithFile(window, "caseSave", path);
        return path;
    }

    QTemporaryDir folder_;
    std::unique_ptr<hoistrope::RopeSelectionWindow> window_;
    std::unique_ptr<formtest::MessageRecorder> recorder_;
};

void GaltryCasesTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setFont(runtime::FormFont()); // the program's own, for its picture
    QVERIFY(folder_.isValid());
}

void GaltryCasesTest::init() {
    QSettings("cranecalc", "galtry").clear();
    recorder_ = std::make_unique<formtest::MessageRecorder>();
    window_ = newWindow();
}

void GaltryCasesTest::cleanup() {
    formtest::QuestionAnswerer discard("不保存");
    window_.reset();
    recorder_.reset();
}

// Whatever the arrangement, the load comes after the width, in its place in the right column.
void GaltryCasesTest::tabFollowsReadingOrder_data() {
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("nothing chosen") << QString();
    QTest::newRow("two slings") << "二点起吊";
    QTest::newRow("four slings") << "四点起吊";
}

void GaltryCasesTest::tabFollowsReadingOrder() {
    QFETCH(QString, arrangement);
    Find<QComboBox>(window_.get(), "ddfb")->setCurrentText(arrangement);
    const QStringList inputs = formtest::Cases(window_.get())->fields().inputNames();
    QCOMPARE(inputs, (QStringList{"klqd", "Text1", "sxcz", "Text2", "ddfb", "Text3", "Text5"}));
    QCOMPARE(formtest::FocusOrder(window_.get(), inputs),
             formtest::ReadingOrder(window_.get(), inputs));
    const QStringList rightColumn{"Text3", "Text5", "Command1", "Text4", "Text6"};
    QCOMPARE(formtest::FocusOrder(window_.get(), rightColumn), rightColumn);
}

void GaltryCasesTest::roundTrip_data() {
    QTest::addColumn<bool>("coreChosen");
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("diameter");
    QTest::newRow("every list chosen") << true << "钢芯"
                                       << "18";
    // Without a coefficient yet there is no diameter; the unchosen list reopens unchosen.
    QTest::newRow("core not chosen") << false << QString() << QString();
}

void GaltryCasesTest::roundTrip() {
    QFETCH(bool, coreChosen);
    QFETCH(QString, core);
    QFETCH(QString, diameter);
    const QString saved = savedLift("吊索", window_.get(), coreChosen);
    const QMap<QString, QString> shown = formtest::FieldTexts(window_.get());
    QCOMPARE(shown.value("Text4"), diameter);
    QCOMPARE(shown.value("Text6"), QStringLiteral("M-DW5"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("galtry选择 - 吊索.galtry"));
    const QString problem = formtest::CaseFileProblem(saved + ".galtry", window_.get());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QJsonObject inputs = formtest::ReadJson(saved + ".galtry").value("inputs").toObject();
    QCOMPARE(inputs.value("klqd").toString(), QStringLiteral("1770"));
    QCOMPARE(inputs.value("sxcz").toString(), core);
    QCOMPARE(inputs.value("ddfb").toString(), QStringLiteral("四点起吊"));

    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved + ".galtry");
    QCOMPARE(formtest::FieldTexts(fresh.get()), shown);
    QCOMPARE(Find<QComboBox>(fresh.get(), "sxcz")->currentIndex(), coreChosen ? 1 : -1);
    QCOMPARE(fresh->windowTitle(), QStringLiteral("galtry选择 - 吊索.galtry"));
    QVERIFY(recorder_->messages.isEmpty());
}

void GaltryCasesTest::openedFromTheCommandLine() {
    const QString saved = savedLift("lift.galtry", window_.get());
    auto fresh = newWindow();
    TriggerWithFile(fresh.get(), "caseOpen", saved);
    window_->hide();
    const QImage expected =
        formtest::PictureOfWindow(fresh.get(), Find<QComboBox>(fresh.get(), "klqd"));
    const QImage shown = formtest::PictureOfProgramOpening(GALTRY_PROGRAM, saved, folder_.path());
    QVERIFY(!shown.isNull());
    const int differing = formtest::DifferingPixels(shown, expected);
    QVERIFY2(differing < 100, qPrintable(QString::number(differing)));
}

void GaltryCasesTest::refusals_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cause");
    auto window = newWindow();
    const QString good = savedLift("good.galtry", window.get());
    for (const formtest::BadCase &bad : formtest::WriteBadCases(folder_.path(), good))
        QTest::newRow(qPrintable(bad.name)) << bad.path << bad.cause;
}

void GaltryCasesTest::refusals() {
    QFETCH(QString, file);
    QFETCH(QString, cause);
    formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text5"), "7");
    Find<QComboBox>(window_.get(), "sxcz")->setCurrentText("纤维芯");
    const QString problem = formtest::RefusalProblem(window_.get(), file, cause, *recorder_);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(GaltryCasesTest)
#include "tst_galtrycases.moc"
