/*
 * Checks how form fields are described, read and bound to their window. SampleForm builds a model
 * from one shared schema table that holds a field of each kind. SampleWindow places those fields
 * in a frame, binds the controls to that model and attaches a case controller. The tests start
 * from caption trimming and the strict and lenient reading of numbers, with their messages and
 * ranges. They then check that the window built from the table matches it, that controls and model
 * follow each other both ways, and that cases are saved, restored and refused, with nothing
 * changed on a refusal.
 */
#include "runtime/core/fieldreading.h"
#include "runtime/core/runtimeerror.h"
#include "runtime/form/formmodel.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/ui/casecontroller.h"
#include "runtime/ui/formfields.h"
#include "runtime/ui/formview.h"
#include "runtime/ui/formwidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>

using runtime::FieldControl;
using runtime::FieldKind;
using runtime::FieldRole;
using runtime::Reading;

// Lets Takes values be stored in a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(runtime::Takes)

namespace {

// A form with every kind of field: a strict and a lenient text field, two options of one
// frame, a list, a result label and a verdict field with an initial text.
class SampleForm : public runtime::FormModel {
public:
    // Every SampleForm is built on the one schema that sampleSchema returns.
    SampleForm() : FormModel(sampleSchema()) {}

private:
    static runtime::SharedSchema sampleSchema() {
        // A function-local static, built on the first call and shared from then on. Option1 and
        // Option2 share the group Frame1, so selecting one clears the other. Label9 has no initial
        // text, while Text15 starts as "A/m".
        static const runtime::SharedSchema shared =
            std::make_shared<runtime::FormSchema>(runtime::FormTable{
                {.name = "Text1",
                 .caption = "起重量Q：",
                 .symbol = "Q",
                 .unit = "t",
                 .reading = Reading::Strict},
                {.name = "Text2",
                 .caption = "跨度S：",
                 .reading = Reading::Lenient,
                 .initialText = "10"},
                {.name = "Option1",
                 .role = FieldRole::Choice,
                 .caption = "二点起吊",
                 .initialText = "1",
                 .kind = FieldKind::Option,
                 .group = "Frame1"},
                {.name = "Option2",
                 .role = FieldRole::Choice,
                 .caption = "四点起吊",
                 .kind = FieldKind::Option,
                 .group = "Frame1"},
                {.name = "Combo1",
                 .role = FieldRole::Choice,
                 .caption = "工作级别",
                 .initialText = "A5",
                 .kind = FieldKind::List,
                 .items = {"A3", "A5", "A7"}},
                {.name = "Label9", .role = FieldRole::Result, .caption = "截面积"},
                {.name = "Text15",
                 .role = FieldRole::Verdict,
                 .caption = "工作级别",
                 .initialText = "A/m"},
            });
        return shared;
    }
};

// The window of the sample form: its fields placed in a frame and bound to it.
class SampleWindow : public QWidget {
public:
    SampleWindow() {
        // The frame is added before the fields that name Frame1 as their frame are placed.
        runtime::AddFrame(this, "Frame1", "工况", QRect(10, 10, 300, 200));
        // PlaceFields pairs each table row with its place. Text1 also gets the label Label1, whose
        // text is the row's caption and whose buddy is the field. Label9 is shown as a label,
        // while Text15, a verdict, is shown read-only.
        fields = std::make_unique<runtime::FormFields>(
            this,
            runtime::PlaceFields(
                form.table(),
                {{.name = "Text1",
                  .frame = "Frame1",
                  .geometry = {100, 20, 80, 24},
                  .labelName = "Label1",
                  .labelGeometry = {10, 20, 80, 24}},
                 {.name = "Text2", .frame = "Frame1", .geometry = {100, 50, 80, 24}},
                 {.name = "Option1", .frame = "Frame1", .geometry = {10, 80, 100, 24}},
                 {.name = "Option2", .frame = "Frame1", .geometry = {120, 80, 100, 24}},
                 {.name = "Combo1", .frame = "Frame1", .geometry = {10, 110, 100, 24}},
                 {.name = "Label9", .control = FieldControl::Label, .geometry = {10, 220, 100, 24}},
                 {.name = "Text15", .geometry = {120, 220, 100, 24}}}));
        // Ties each control to the form's field both ways, so typing changes the model and setText
        // on the model changes the control.
        runtime::BindFields(*fields, form);
        setFixedSize(320, 260);
        // The controller is a child of the window and is found again through formtest::Cases.
        new runtime::CaseController(this, *fields, form, {"sample", "【sample】", "试验"});
    }
    // Declared before fields, so the form is destroyed after the controls that are bound to it.
    SampleForm form;
    std::unique_ptr<runtime::FormFields> fields;
};

} // namespace

class FormFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void fieldNames_data();
    void fieldNames();
    void strictFieldNamesItself_data();
    void strictFieldNamesItself();
    void fieldTakesWhatItsRowSays_data();
    void fieldTakesWhatItsRowSays();
    void tableBuildsTheWindow();
    void resultsGoBackToTheirInitialText();
    void controlsAndFormFollowEachOther();
    void caseRestoresOptionsAndLists();
    void caseValuesThatDoNotFitAreRefused_data();
    void caseValuesThatDoNotFitAreRefused();
};

// FieldName drops a trailing colon, full or half width, and the blanks before it, the "&" of an
// access key, and a leading "1、" numbering. A caption without any of these stays whole.
void FormFieldsTest::fieldNames_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("full-width colon") << "开孔直径(2r)："
                                      << "开孔直径(2r)";
    QTest::newRow("colon") << "夹角θ:"
                           << "夹角θ";
    QTest::newRow("access key and blank") << "&B.安全系数 ："
                                          << "B.安全系数";
    QTest::newRow("list item") << "1、每天工作时间"
                               << "每天工作时间";
    QTest::newRow("no colon") << "对应[σ]值"
                              << "对应[σ]值";
}

void FormFieldsTest::fieldNames() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(runtime::FieldName(caption.toStdString())), name);
}

// The built-in messages name the field, except the one for a number beyond range ("溢出"). Own
// wording puts the field's name in place of "%1" in each of its three texts.
void FormFieldsTest::strictFieldNamesItself_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ownWording");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << false << "请输入起重量Q！";
    QTest::newRow("blanks") << "  " << false << "请输入起重量Q！";
    QTest::newRow("letters") << "5t" << false << "起重量Q须为数字！";
    QTest::newRow("beyond range") << "1E400" << false << "溢出";
    QTest::newRow("own wording, empty") << "" << true << "请输入起重量Q";
    QTest::newRow("own wording, letters") << "x" << true << "起重量Q应为数字";
    QTest::newRow("own wording, beyond range") << "1E400" << true << "起重量Q数值过大";
}

void FormFieldsTest::strictFieldNamesItself() {
    QFETCH(QString, text);
    QFETCH(bool, ownWording);
    QFETCH(QString, message);
    // A default StrictWording gives the built-in messages.
    runtime::StrictWording wording;
    if (ownWording)
        wording = {"请输入%1", "%1应为数字", "%1数值过大"};
    try {
        // Every text in these rows makes a strict reading throw, so reaching QFAIL means a text
        // was read that should not have been.
        runtime::ReadFieldNumber(text.toStdString(), Reading::Strict, "起重量Q", wording);
        QFAIL("a field that cannot be read was read");
    } catch (const runtime::RuntimeError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    // The lenient reading of the same text never stops.
    runtime::ReadFieldNumber("5t", Reading::Lenient, "起重量Q", wording);
}

// A Takes combines required or optional, a range and wholeness. An empty message means the text is
// taken with the value given. Lenient reading takes "10t" as 10, but any comma, half or full
// width, is refused rather than read as a decimal point or thousands separator.
void FormFieldsTest::fieldTakesWhatItsRowSays_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<runtime::Takes>("takes");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message"); // empty when the value is taken
    using runtime::Range;
    const runtime::Takes positive = runtime::Required(Range::Positive);
    QTest::newRow("a unit after the number") << "10t" << positive << 10.0 << "";
    QTest::newRow("full-width digits") << "１２．５" << positive << 12.5 << "";
    QTest::newRow("required, empty") << " " << positive << 0.0 << "请输入上翼缘厚度t1！";
    // An optional field left empty reads as 0 with no message, even with a positive range.
    QTest::newRow("optional, empty") << "" << runtime::Optional(Range::Positive) << 0.0 << "";
    QTest::newRow("no number") << "abc" << runtime::Optional() << 0.0 << "上翼缘厚度t1须为数字！";
    QTest::newRow("decimal comma") << "6,5" << positive << 0.0 << "上翼缘厚度t1须为数字！";
    QTest::newRow("thousands comma") << "1,000" << positive << 0.0 << "上翼缘厚度t1须为数字！";
    QTest::newRow("full-width comma") << "6，5" << positive << 0.0 << "上翼缘厚度t1须为数字！";
    QTest::newRow("zero, positive") << "0" << positive << 0.0 << "上翼缘厚度t1 必须大于 0";
    QTest::newRow("negative, positive") << "-900" << positive << 0.0 << "上翼缘厚度t1 必须大于 0";
    QTest::newRow("zero, zero allowed")
        << "0" << runtime::Required(Range::NonNegative) << 0.0 << "";
    QTest::newRow("negative, zero allowed")
        << "-1" << runtime::Required(Range::NonNegative) << 0.0 << "上翼缘厚度t1 不能小于 0";
    // Required() with no range takes a negative number.
    QTest::newRow("negative, any sign") << "-1" << runtime::Required() << -1.0 << "";
    QTest::newRow("100 %") << "100" << runtime::Required(Range::Percent) << 100.0 << "";
    QTest::newRow("over 100 %") << "100.5" << runtime::Required(Range::Percent) << 0.0
                                << "上翼缘厚度t1 必须在 0 到 100 之间";
    QTest::newRow("whole") << "16" << runtime::RequiredWhole(Range::Positive) << 16.0 << "";
    QTest::newRow("not whole") << "16.5" << runtime::RequiredWhole(Range::Positive) << 0.0
                               << "上翼缘厚度t1 必须为整数";
}

void FormFieldsTest::fieldTakesWhatItsRowSays() {
    QFETCH(QString, text);
    QFETCH(runtime::Takes, takes);
    QFETCH(double, value);
    QFETCH(QString, message);
    try {
        // The reading is lenient with the default wording, so the row's Takes alone decides which
        // texts are refused.
        const double read = runtime::ReadFieldNumber(text.toStdString(), Reading::Lenient,
                                                     "上翼缘厚度t1", {}, takes);
        // Reaching this line when a message was expected means the text was taken but should have
        // been refused.
        QVERIFY2(message.isEmpty(), qPrintable("taken: " + text));
        QCOMPARE(read, value);
    } catch (const runtime::RuntimeError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

// The input names keep the table's order, and results and verdicts are listed apart from them.
void FormFieldsTest::tableBuildsTheWindow() {
    SampleWindow window;
    QCOMPARE(formtest::Find<QLabel>(&window, "Label1")->text(), QStringLiteral("起重量Q："));
    QCOMPARE(formtest::Find<QLabel>(&window, "Label1")->buddy(), window.fields->control("Text1"));
    QVERIFY(window.fields->lineEdit("Text15")->isReadOnly());
    QVERIFY(!window.fields->lineEdit("Text1")->isReadOnly());
    QCOMPARE(window.fields->text("Text2"), QStringLiteral("10"));
    QCOMPARE(window.fields->text("Option1"), QStringLiteral("1"));
    QCOMPARE(window.fields->list("Combo1")->currentText(), QStringLiteral("A5"));
    QCOMPARE(window.fields->inputNames(),
             (QStringList{"Text1", "Text2", "Option1", "Option2", "Combo1"}));
    QCOMPARE(window.fields->resultNames(), (QStringList{"Label9", "Text15"}));
    // Within its frame, below the menu bar.
    QCOMPARE(window.fields->control("Text1")->parentWidget()->objectName(),
             QStringLiteral("Frame1"));
}

// resetResults puts each result back to its initial text: Label9 has none and becomes empty,
// Text15 becomes "A/m". The input Text1 keeps what was typed.
void FormFieldsTest::resultsGoBackToTheirInitialText() {
    SampleWindow window;
    window.form.setText("Label9", "123.5");
    window.form.setText("Text15", "A5/2m");
    window.fields->setText("Text1", "8");
    window.form.resetResults();
    QCOMPARE(window.fields->text("Label9"), QString());
    QCOMPARE(window.fields->text("Text15"), QStringLiteral("A/m"));
    QCOMPARE(window.fields->text("Text1"), QStringLiteral("8"));
}

// What the engineer types reaches the form at once, and what the form writes is shown.
void FormFieldsTest::controlsAndFormFollowEachOther() {
    SampleWindow window;
    // The window is shown so that the mouse click lands on the option.
    window.show();
    QTest::keyClicks(window.fields->lineEdit("Text1"), "12");
    QCOMPARE(window.form.text("Text1"), QStringLiteral("12"));
    QTest::mouseClick(window.fields->option("Option2"), Qt::LeftButton);
    QVERIFY(window.form.isSelected("Option2") && !window.form.isSelected("Option1"));
    window.fields->list("Combo1")->setCurrentIndex(2);
    QCOMPARE(window.form.text("Combo1"), QStringLiteral("A7"));
    // Setting Option1 to "1" on the model checks it in the window and clears Option2 of the same
    // frame.
    window.form.setText("Option1", "1");
    QVERIFY(window.fields->option("Option1")->isChecked());
    QVERIFY(!window.fields->option("Option2")->isChecked());
    window.form.setText("Label9", "42.5");
    QCOMPARE(window.fields->text("Label9"), QStringLiteral("42.5"));
}

// A saved case holds options as JSON booleans and a list as its item's text. The result Label9 is
// saved too, and is restored in the fresh window.
void FormFieldsTest::caseRestoresOptionsAndLists() {
    SampleWindow window;
    runtime::CaseController *cases = formtest::Cases(&window);
    window.fields->setText("Option2", "1");
    window.fields->setText("Combo1", "A7");
    window.form.setText("Label9", "99");
    const runtime::CaseFile saved = cases->currentCase();
    QCOMPARE(saved.inputs.value("Option1"), QJsonValue(false));
    QCOMPARE(saved.inputs.value("Option2"), QJsonValue(true));
    QCOMPARE(saved.inputs.value("Combo1"), QJsonValue("A7"));

    SampleWindow fresh;
    // applyCase returns an empty text when the case is taken.
    QCOMPARE(formtest::Cases(&fresh)->applyCase(saved), QString());
    QVERIFY(!fresh.fields->option("Option1")->isChecked());
    QVERIFY(fresh.fields->option("Option2")->isChecked());
    QCOMPARE(fresh.fields->text("Combo1"), QStringLiteral("A7"));
    QCOMPARE(fresh.fields->text("Label9"), QStringLiteral("99"));

    // A case that does not know a field leaves it as the window opens.
    runtime::CaseFile older = saved;
    older.inputs.remove("Text2");
    older.inputs.remove("Option2");
    older.inputs.remove("Option1");
    QCOMPARE(formtest::Cases(&fresh)->applyCase(older), QString());
    QCOMPARE(fresh.fields->text("Text2"), QStringLiteral("10"));
    // With both options absent from the case, Option1 keeps its initial "1".
    QVERIFY(fresh.fields->option("Option1")->isChecked());
}

// Each value does not fit its field: a JSON number for a text, a text for an option, an item the
// list lacks, and 40000 characters for a text field.
void FormFieldsTest::caseValuesThatDoNotFitAreRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("cause");
    QTest::newRow("number for a text") << "Text1" << QJsonValue(5) << "应为文字";
    QTest::newRow("text for an option") << "Option1" << QJsonValue("1") << "true 或 false";
    QTest::newRow("no item of the list") << "Combo1" << QJsonValue("A9") << "不在列表中";
    QTest::newRow("longer than the field") << "Text1" << QJsonValue(QString(40000, u'1')) << "过长";
}

void FormFieldsTest::caseValuesThatDoNotFitAreRefused() {
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, cause);
    SampleWindow window;
    window.fields->setText("Text1", "8");
    // Starts from the window's own case, then sets Text2 to "77" as well as the value that does
    // not fit.
    runtime::CaseFile caseFile = formtest::Cases(&window)->currentCase();
    caseFile.inputs.insert("Text2", "77");
    caseFile.inputs.insert(key, value);
    const QString refusal = formtest::Cases(&window)->applyCase(caseFile);
    QVERIFY2(refusal.contains(cause), qPrintable(refusal));
    // Text2 still reads "10": a refused case changes no field, not even those whose values fit.
    QCOMPARE(window.fields->text("Text2"), QStringLiteral("10")); // nothing changed
}

QTEST_MAIN(FormFieldsTest)
#include "tst_formfields.moc"
