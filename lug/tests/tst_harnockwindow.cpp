/*
 * Tests the harnock window by itself, without the case fixture: its widgets at start, the message
 * and verdicts after a check, the handling of a stop, a random session and the texts it shows.
 * Each test gets a new MessageRecorder and a shown LugCheckWindow from init(). cleanup() destroys
 * them in reverse order. check() types a Lug from harnockexample into the seven input fields and
 * clicks Command1. The tests then read the verdict and conclusion fields or the recorded messages.
 */
#include "harnockexample.h"
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/monkeytest.h"
#include "ui/lugcheckwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using formtest::Find;
namespace field = lug::field;

using namespace harnockexample;

class HarnockTest : public QObject {
    Q_OBJECT
private slots:
    void textsInCutFaces();
    void absurdSessionShowsNoUndefinedValue();
    void init();
    void cleanup();
    void windowAtStart();
    void closingBoxEmptiesConclusion();
    void stopShownAndVerdictsCleared();

private:
    void check(const Lug &lug);
    QStringList verdictTexts() const;
    QString text(const QString &name) const { return Find<QLineEdit>(window.get(), name)->text(); }

    std::unique_ptr<lug::LugCheckWindow> window;
    std::unique_ptr<formtest::MessageRecorder> recorder;
};

// The recorder is made before the window, so it is in place for any message the window shows.
void HarnockTest::init() {
    recorder = std::make_unique<formtest::MessageRecorder>();
    window = std::make_unique<lug::LugCheckWindow>();
    window->show();
}

// The window goes first, while the recorder it may still report to is alive.
void HarnockTest::cleanup() {
    window.reset();
    recorder.reset();
}

// The field names come from lug::field, so this test follows the names the window itself uses.
void HarnockTest::check(const Lug &lug) {
    const QList<std::pair<QString, QString>> fields{
        {field::Force, lug.force},         {field::Angle, lug.angle},
        {field::BaseLength, lug.base},     {field::HoleDiameter, lug.hole},
        {field::TopRadius, lug.top},       {field::Thickness, lug.thickness},
        {field::Allowable, lug.allowable},
    };
    for (const auto &[name, value] : fields)
        formtest::TypeInto(Find<QLineEdit>(window.get(), name), value);
    formtest::Click(Find<QPushButton>(window.get(), "Command1"));
}

// The verdicts are given in the window's order: base section, beside the hole, through the hole,
// then the weld.
QStringList HarnockTest::verdictTexts() const {
    return {text(field::BaseVerdict), text(field::BesideHoleVerdict), text(field::HoleVerdict),
            text(field::WeldVerdict)};
}

void HarnockTest::windowAtStart() {
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("harnock"));
    QCOMPARE(Find<QPushButton>(window.get(), "Command1")->text(), QStringLiteral("确     定"));
    for (const QString &name : {field::Force, field::Angle, field::BaseLength, field::HoleDiameter,
                                field::TopRadius, field::Thickness, field::Allowable}) {
        auto *field = Find<QLineEdit>(window.get(), name);
        QVERIFY2(!field->isReadOnly() && field->text().isEmpty(), qPrintable(name));
    }
    for (const QString &name : {field::BaseVerdict, field::BesideHoleVerdict, field::HoleVerdict,
                                field::WeldVerdict, field::Conclusion}) {
        auto *field = Find<QLineEdit>(window.get(), name);
        QVERIFY2(field->isReadOnly() && field->text().isEmpty(), qPrintable(name));
        // Both the verdicts and the conclusion are drawn in pure red, from the start and before
        // any check.
        QCOMPARE(field->palette().color(QPalette::Text), QColor(255, 0, 0));
    }
    QStringList labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    for (const char *expected :
         {"吊耳受力F：", "夹角θ:", "吊耳底部L：", "开孔直径(2r)：", "上端圆角半径R：",
          "吊耳板厚度δ：", "吨", "°", "对应[σ]值", "N/mm", "2", "断面A1－B1", "断面A2－B2",
          "断面A3－B3", "焊缝验算：", "结论："})
        QVERIFY2(labels.contains(QString::fromUtf8(expected)), expected);
    // The lug picture must be visible in the window from the start.
    QVERIFY(Find<QWidget>(window.get(), "Picture1")->isVisible());
}

void HarnockTest::closingBoxEmptiesConclusion() {
    check(Example);
    QCOMPARE(recorder->messages.size(), 1);
    QCOMPARE(recorder->messages[0].text, Closing);
    QCOMPARE(recorder->messages[0].kind, 0);
    QVERIFY(recorder->messages[0].title.isEmpty());
    QCOMPARE(text(field::Conclusion), QString());
    QCOMPARE(verdictTexts(), (QStringList{Safe, Safe, Safe, WeldSafe}));
}

// The form's words for a stop reach the engineer in a message box, and the verdicts of the lug
// before go.
void HarnockTest::stopShownAndVerdictsCleared() {
    // The first check, with [σ] = 1, is there only to fill the verdict fields. Its messages are
    // then cleared, so the stop message is the only one counted.
    check(with(Example, &Lug::allowable, "1"));
    recorder->clear();
    // A hole diameter of 130 makes r = 65, more than R. The form stops, and the verdicts left by
    // the first check are emptied.
    check(with(Example, &Lug::hole, "130"));
    QCOMPARE(recorder->texts(),
             QStringList{"开孔半径r大于上端圆角半径R，断面A2－B2宽度为负值，无法验算！"});
    QCOMPARE(verdictTexts(), (QStringList{"", "", "", ""}));
    QCOMPARE(text(field::Conclusion), QString());
}

void HarnockTest::absurdSessionShowsNoUndefinedValue() {
    // The report must show that enough buttons and menu entries were used, so an empty list of
    // undefined texts means something.
    const formtest::MonkeyReport report = formtest::RunMonkey(window.get(), {}, 1500, 2026);
    QVERIFY(report.buttonsPressed > 50);
    QVERIFY(report.menuEntriesPressed > 5);
    QVERIFY2(report.undefinedTexts.isEmpty(), qPrintable(report.undefinedTexts.join(" | ")));
}

// Every caption, list entry and preset text is in the suite's cut faces.
void HarnockTest::textsInCutFaces() {
    QCOMPARE(formtest::TextsOutsideCutFaces({window.get()}), QStringList());
}

QTEST_MAIN(HarnockTest)
#include "tst_harnockwindow.moc"
