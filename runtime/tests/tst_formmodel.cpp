// The form model with no window: a small form of a strict and a lenient field, a list, two
// options in a group, a result and a verdict, and the actions a window's buttons would run.

#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using runtime::FieldKind;
using runtime::FieldRole;
using runtime::FormModel;
using runtime::Reading;

namespace {

// One schema is built on the first call and shared by every SmallForm. Text1 is read strictly and
// Text2 leniently. Option1 and Option2 share group Frame1, and Option1 is selected by its initial
// text "1". Text3 starts as "-" and Text4 as empty.
const runtime::SharedSchema &smallSchema() {
    static const runtime::SharedSchema shared =
        std::make_shared<runtime::FormSchema>(runtime::FormTable{
            {.name = "Text1", .caption = "载荷&Q：", .unit = "t", .reading = Reading::Strict},
            {.name = "Text2", .caption = "系数：", .reading = Reading::Lenient},
            {.name = "Combo1",
             .role = FieldRole::Choice,
             .initialText = "A5",
             .kind = FieldKind::List,
             .items = {"A3", "A5", "A7"}},
            {.name = "Option1",
             .role = FieldRole::Choice,
             .caption = "单梁",
             .initialText = "1",
             .kind = FieldKind::Option,
             .group = "Frame1"},
            {.name = "Option2",
             .role = FieldRole::Choice,
             .caption = "双梁",
             .kind = FieldKind::Option,
             .group = "Frame1"},
            {.name = "Text3", .role = FieldRole::Result, .initialText = "-"},
            {.name = "Text4", .role = FieldRole::Verdict},
        });
    return shared;
}

// Text3 = Q × factor, then a verdict; a second action that is enabled only after the first.
class SmallForm : public FormModel {
public:
    SmallForm() : FormModel(smallSchema()) {
        addAction("Command1", [this] {
            // Results go back to their initial texts before anything is computed, so a stop
            // partway never leaves the verdict of the case before on show.
            resetResults();
            // Written before the sign check, so with Text1 "10" and Text2 "-1" Text3 keeps "-10"
            // after the throw below ends the action, while Text4 stays empty.
            setText("Text3", QString::number(number("Text1") * number("Text2")));
            if (number("Text2") < 0)
                throw runtime::RuntimeError(runtime::ErrorKind::InvalidCall, "系数不能为负");
            setText("Text4", isSelected("Option2") ? "双梁合格" : "单梁合格");
            // Set before notifyState, so isEnabled("Command2") already answers true when the state
            // is announced.
            computed_ = true;
            notifyState();
        });
        addAction("Command2", [this] { inform("已计算", runtime::InformationMessage); });
    }
    bool isEnabled(const QString &action) const override {
        // Every action other than Command2 is always enabled; Command2 waits for a successful
        // Command1.
        return action != "Command2" || computed_;
    }

private:
    // The only place computed_ turns false, which is how Command2 is disabled again after
    // form.reset().
    void resetState() override { computed_ = false; }
    bool computed_ = false;
};

} // namespace

class FormModelTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithInitialTexts();
    void optionsOfAGroupExcludeEachOther();
    void stopKeepsWhatWasReachedAndResetsTheRest();
    void strictFieldNamesItsCaption();
    void actionWaitsForItsState();
    void questionTakesTheEnterAnswerWhenNobodyAnswers();
    void inputsThatDoNotFitChangeNothing_data();
    void inputsThatDoNotFitChangeNothing();
    void inputsRoundTrip();
    void inputsCopiedFromAnotherForm();
    void inputChangedAfterResultsMakesThemStale();
    void freshCaseIgnoresTheOneBefore();
};

void FormModelTest::startsWithInitialTexts() {
    SmallForm form;
    QCOMPARE(form.text("Combo1"), QString("A5"));
    QVERIFY(form.isSelected("Option1"));
    QCOMPARE(form.text("Text3"), QString("-"));
    // Input names list the text and choice fields in table order; the result and verdict fields
    // are kept apart.
    QCOMPARE(form.schema().inputNames(),
             (QStringList{"Text1", "Text2", "Combo1", "Option1", "Option2"}));
    QCOMPARE(form.schema().resultNames(), (QStringList{"Text3", "Text4"}));
}

void FormModelTest::optionsOfAGroupExcludeEachOther() {
    SmallForm form;
    QStringList changed;
    connect(&form, &FormModel::textChanged, this,
            [&changed](const QString &name, const QString &) { changed << name; });
    // Selecting one option of a group clears the others, and textChanged fires for the cleared
    // Option1 before the selected Option2.
    form.setText("Option2", "1");
    QVERIFY(!form.isSelected("Option1"));
    QVERIFY(form.isSelected("Option2"));
    QCOMPARE(changed, (QStringList{"Option1", "Option2"}));
}

void FormModelTest::stopKeepsWhatWasReachedAndResetsTheRest() {
    SmallForm form;
    form.setText("Text1", "10");
    form.setText("Text2", "2");
    QVERIFY(form.run("Command1"));
    QCOMPARE(form.text("Text4"), QString("单梁合格"));
    form.setText("Text2", "-1");
    // A throwing action makes run return false and queues its message for takeMessages.
    QVERIFY(!form.run("Command1"));
    QCOMPARE(form.takeMessages(), QStringList{"系数不能为负"});
    QCOMPARE(form.text("Text3"), QString("-10"));
    QCOMPARE(form.text("Text4"), QString()); // the verdict of the case before is gone
}

void FormModelTest::strictFieldNamesItsCaption() {
    SmallForm form;
    form.setText("Text1", "abc");
    QVERIFY(!form.run("Command1"));
    // The message uses the caption with its "&" and trailing "：" dropped; Text3 stays "-" because
    // the strict read throws before anything is written.
    QCOMPARE(form.takeMessages(), QStringList{"载荷Q须为数字！"});
    QCOMPARE(form.text("Text3"), QString("-"));
}

void FormModelTest::actionWaitsForItsState() {
    SmallForm form;
    QVERIFY(!form.isEnabled("Command2"));
    // Running a disabled action fails and queues no message.
    QVERIFY(!form.run("Command2"));
    QVERIFY(form.takeMessages().isEmpty());
    form.setText("Text1", "1");
    QVERIFY(form.run("Command1"));
    QVERIFY(form.run("Command2"));
    QCOMPARE(form.takeMessages(), QStringList{"已计算"});
    // reset empties inputs that have no initial text, puts results back to theirs, and disables
    // Command2 again.
    form.reset();
    QVERIFY(!form.isEnabled("Command2"));
    QCOMPARE(form.text("Text1"), QString());
    QCOMPARE(form.text("Text3"), QString("-"));
}

void FormModelTest::questionTakesTheEnterAnswerWhenNobodyAnswers() {
    SmallForm form;
    // With no answerer, ask returns the question's Enter index, here 1, and records the question
    // with that answer's text appended.
    QCOMPARE(form.ask({"是否保存？", {"保存", "不保存", "取消"}, 1}), 1);
    QCOMPARE(form.takeMessages(), QStringList{"是否保存？（答：不保存）"});
    form.setAnswerer([](const runtime::FormQuestion &) { return 2; });
    QCOMPARE(form.ask({"是否保存？", {"保存", "不保存", "取消"}, 1}), 2);
}

// Each row holds one refused input, mostly beside a valid Text1. The cause names the field by
// cleaned caption and name, or by name alone when there is no caption, as for Combo1.
void FormModelTest::inputsThatDoNotFitChangeNothing_data() {
    QTest::addColumn<QJsonObject>("inputs");
    QTest::addColumn<QString>("cause");
    QTest::newRow("option not true or false")
        << QJsonObject{{"Text1", "5"}, {"Option2", "1"}}
        << "算例中双梁（Option2）的值应为 true 或 false，不能打开。";
    QTest::newRow("number instead of text")
        << QJsonObject{{"Text1", 5}} << "算例中载荷Q（Text1）的值应为文字，不能打开。";
    QTest::newRow("no item of its list") << QJsonObject{{"Text1", "5"}, {"Combo1", "A9"}}
                                         << "算例中Combo1的值“A9”不在列表中，不能打开。";
    QTest::newRow("too long") << QJsonObject{{"Text1", QString(40000, u'9')}}
                              << "算例中载荷Q（Text1）的内容过长（40000 个字符），不能打开。";
}

void FormModelTest::inputsThatDoNotFitChangeNothing() {
    QFETCH(QJsonObject, inputs);
    QFETCH(QString, cause);
    SmallForm form;
    // applyInputs returns the cause of refusal, or an empty string when it accepts.
    QCOMPARE(form.applyInputs(inputs), cause);
    // Text1 stays empty even when the object also held a valid "5": a refused object applies none
    // of its values.
    QCOMPARE(form.text("Text1"), QString());
    QCOMPARE(form.text("Combo1"), QString("A5"));
}

void FormModelTest::inputsRoundTrip() {
    SmallForm form;
    form.setText("Text1", "7");
    form.setText("Option2", "1");
    form.setText("Combo1", "A7");
    SmallForm copy;
    QCOMPARE(copy.applyInputs(form.inputTexts()), QString());
    QCOMPARE(copy.inputTexts(), form.inputTexts());
    QVERIFY(copy.isSelected("Option2") && !copy.isSelected("Option1"));
}

void FormModelTest::inputsCopiedFromAnotherForm() {
    SmallForm from;
    from.setText("Text1", "7");
    from.setText("Option2", "1");
    from.setText("Combo1", "A7");
    SmallForm to;
    to.setText("Text1", "1");
    to.setText("Text2", "2");
    QVERIFY(to.run("Command1"));
    // copyInputs replaces only inputs; Text3 keeps the "2" of 1 × 2 computed before the copy.
    to.copyInputs(from);
    QCOMPARE(to.inputTexts(), from.inputTexts());
    QVERIFY(to.isSelected("Option2") && !to.isSelected("Option1"));
    QCOMPARE(to.text("Text3"), QString("2"));
    QVERIFY(to.resultsStale()); // its result belongs to the inputs it had
}

void FormModelTest::inputChangedAfterResultsMakesThemStale() {
    SmallForm form;
    form.setText("Text1", "3");
    form.setText("Text2", "2");
    QVERIFY(!form.resultsStale()); // nothing shown yet
    QVERIFY(form.run("Command1"));
    QVERIFY(!form.resultsStale());
    // Changing any input after a successful run, a list included, marks the results stale.
    form.setText("Combo1", "A7");
    QVERIFY(form.resultsStale());
    // A stop after its first result: that result shows, and an input changed makes it stale.
    form.setText("Text2", "-1");
    QVERIFY(!form.run("Command1"));
    // The stopped run still shows Text3 "-10", and no input has changed since then.
    QVERIFY(!form.resultsStale());
    form.setText("Text1", "4");
    QVERIFY(form.resultsStale());
    // Every result back to its initial text: nothing shown is stale any more.
    form.reset();
    form.setText("Text1", "5");
    QVERIFY(!form.resultsStale());
}

// Each ComputeCase call makes its own model through makeModel and applies the given JSON inputs.
// It returns that model with its results, or null when the inputs are refused.
void FormModelTest::freshCaseIgnoresTheOneBefore() {
    const runtime::FormDescription program{
        .info = {"small", "small", "a form of tests"},
        .makeModel = [] { return std::make_unique<SmallForm>(); },
        .caseActions = {"Command1", "Command2"}};
    QString refused;
    const auto first =
        runtime::ComputeCase(program, {{"Text1", "3"}, {"Text2", "2"}, {"Option2", true}}, refused);
    QCOMPARE(first->text("Text4"), QString("双梁合格"));
    // The second case names no option: it starts from the single girder of program start.
    const auto second = runtime::ComputeCase(program, {{"Text1", "3"}, {"Text2", "2"}}, refused);
    QCOMPARE(second->text("Text4"), QString("单梁合格"));
    // A refused case gives null and leaves the cause in refused.
    const auto refusedCase = runtime::ComputeCase(program, {{"Combo1", "A9"}}, refused);
    QVERIFY(!refusedCase);
    QVERIFY(!refused.isEmpty());
}

QTEST_APPLESS_MAIN(FormModelTest)
#include "tst_formmodel.moc"
