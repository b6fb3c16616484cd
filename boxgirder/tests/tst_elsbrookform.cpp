#include "form/boxgirderform.h"
#include "runtime/form/sheetdocument.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using elsbrook::BoxGirderForm;
using elsbrook::FlowStep;
namespace field = elsbrook::field;
namespace action = elsbrook::action;

namespace {

// A case as the engineer types it: the girder option clicked (Option1 single, Option2 double),
// lifting capacity, trolley, span and duty class, then H, B, B1, T1, T2, T3.
struct Girder {
    QString option;
    QStringList crane;
    QString duty;
    QStringList plates;
};

// Texts of fields by name.
using Texts = QMap<QString, QString>;

const QStringList InitialPlates{"500", "300", "250", "8", "8", "6"};
const QStringList ThickPlates{"1200", "520", "460", "14", "12", "8"};
const Girder DoubleGirder5t{field::DoubleGirder, {"5", "2", "10"}, "A3", InitialPlates};
const Girder SingleGirder10t{field::SingleGirder, {"10", "3", "22"}, "A5", InitialPlates};

const QStringList CraneFields{field::Lift, field::Trolley, field::Span};
const QStringList PlateFields{field::Height,    field::Width,        field::WebSpacing,
                              field::TopFlange, field::BottomFlange, field::Web};

void typeCrane(BoxGirderForm &form, const Girder &girder) {
    form.setText(girder.option, "1");
    for (int i = 0; i < CraneFields.size(); ++i)
        form.setText(CraneFields[i], girder.crane[i]);
    form.setText(field::Duty, girder.duty);
}

void typePlates(BoxGirderForm &form, const QStringList &plates) {
    for (int i = 0; i < PlateFields.size(); ++i)
        form.setText(PlateFields[i], plates[i]);
}

// Types the crane, 开始, types the plates, 校验计算, as the engineer goes through the flow.
bool check(BoxGirderForm &form, const Girder &girder) {
    typeCrane(form, girder);
    if (!form.run(action::Begin))
        return false;
    typePlates(form, girder.plates);
    return form.run(action::Check);
}

QStringList resultTexts(const BoxGirderForm &form) {
    QStringList texts;
    for (const QString &name : form.schema().resultNames())
        texts << form.text(name);
    return texts;
}

QJsonObject inputsOf(const Girder &girder) {
    BoxGirderForm form;
    typeCrane(form, girder);
    typePlates(form, girder.plates);
    return form.inputTexts();
}

} // namespace

Q_DECLARE_METATYPE(Girder)
Q_DECLARE_METATYPE(FlowStep)

// elsbrook's form driven as the engineer drives its three windows, with no window: the flow
// from the crane data through the section to the check, the results and verdicts, the words of
// every stop, what the form keeps from one step to the next, cases opened at a step, and the
// calculation sheet.
class ElsbrookFormTest : public QObject {
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void readingStops_data();
    void readingStops();
    void checkStops_data();
    void checkStops();
    void checkBeforeAnyCraneData();
    void stepsOfTheFlow();
    void everyClassOfTheDutyList();
    void dutyClassKeptFromTheLastBegin();
    void failedStepsKeepTheCraneData();
    void caseDependsOnNothingBefore();
    void caseOpensAtTheStepItReaches_data();
    void caseOpensAtTheStepItReaches();
    void caseOpenedWithResultsGoesOnFromThem();
    void sheetOfTheCheck();
    void sheetOfAStop_data();
    void sheetOfAStop();
    void sheetRecordsTheFlow_data();
    void sheetRecordsTheFlow();
};

void ElsbrookFormTest::results_data() {
    QTest::addColumn<Girder>("girder");
    QTest::addColumn<Texts>("shown");

    QTest::newRow("double girder 5 t 10 m A3")
        << DoubleGirder5t
        << Texts{{field::Iz, "40388.2304"},
                 {field::Iy, "13117.5696"},
                 {field::Wzs, "1616"},
                 {field::Wzx, "1616"},
                 {field::Wyz, "875"},
                 {field::Wyy, "875"},
                 {field::Sz, "942"},
                 {field::Area, "106"},
                 {field::Weight, "82"},
                 {field::Centroid, "(150,250)"},
                 {field::DeflectionLine, "挠度=0.86 达到 1/1163"},
                 {field::Verdict, "挠度满足 请继续进行"}};
    QTest::newRow("single girder sags") << SingleGirder10t
                                        << Texts{{field::DeflectionLine, "挠度=34 达到 1/65"},
                                                 {field::Verdict, "下挠过大 请重新设计"}};
    // Loads and span are used as typed: 22.5 m is 2250 cm, 12.5 t 12500 kg.
    QTest::newRow("span typed with a half metre")
        << Girder{field::SingleGirder, {"10", "3", "22.5"}, "A5", InitialPlates}
        << Texts{{field::DeflectionLine, "挠度=36.37 达到 1/62"}};
    QTest::newRow("capacity typed with a half tonne")
        << Girder{field::SingleGirder, {"12.5", "3", "22"}, "A5", InitialPlates}
        << Texts{{field::DeflectionLine, "挠度=40.54 达到 1/54"}};
    QTest::newRow("trolley typed with a half tonne")
        << Girder{field::SingleGirder, {"10", "2.5", "22"}, "A5", InitialPlates}
        << Texts{{field::DeflectionLine, "挠度=32.69 达到 1/67"}};
    // A span under a metre: L / 750 = 0.05 cm, the deflection rounds to 0.00 cm.
    QTest::newRow("span 0.4 m") << Girder{field::DoubleGirder,
                                          {"5", "2", "0.4"},
                                          "A3",
                                          InitialPlates}
                                << Texts{{field::DeflectionLine, "挠度=0 不足 1/32767"},
                                         {field::Verdict, "挠度满足 请继续进行"}};
    QTest::newRow("double girder, half the load")
        << Girder{field::DoubleGirder, {"10", "3", "22"}, "A5", InitialPlates}
        << Texts{{field::DeflectionLine, "挠度=17 达到 1/129"}};
    // Blanks around a number are no part of it; a whole number written with a point is whole.
    QTest::newRow("blanks and points around whole millimetres")
        << Girder{field::DoubleGirder,
                  {"5", "2", "10"},
                  "A3",
                  {" 500 ", "300", "250", "8.0", "8", "6"}}
        << Texts{{field::Iz, "40388.2304"}, {field::DeflectionLine, "挠度=0.86 达到 1/1163"}};
    QTest::newRow("thicker section passes")
        << Girder{field::SingleGirder, {"10", "3", "22"}, "A5", ThickPlates}
        << Texts{{field::DeflectionLine, "挠度=1.99 达到 1/1106"},
                 {field::Verdict, "挠度满足 请继续进行"}};
    // f = 1.99 cm on a 22 m span: beyond L/1200 = 1.83 cm (A7).
    QTest::newRow("thicker section, A7")
        << Girder{field::SingleGirder, {"10", "3", "22"}, "A7", ThickPlates}
        << Texts{{field::Verdict, "下挠过大 请重新设计"}};
    QTest::newRow("fifteen-digit second moments")
        << Girder{field::SingleGirder,
                  {"320", "95", "35"},
                  "A7",
                  {"2999", "977", "901", "47", "43", "29"}}
        << Texts{{field::Iz, "31069571.2494667"},
                 {field::Iy, "4348805.02976667"},
                 {field::DeflectionLine, "挠度=5.68 达到 1/616"}};
    // Span over deflection beyond the largest ratio kept, down to a deflection that rounds to
    // 0.00 cm: results, and the section passes.
    QTest::newRow("ratio 40000") << Girder{field::DoubleGirder,
                                           {"1", "0", "4"},
                                           "A3",
                                           InitialPlates}
                                 << Texts{{field::DeflectionLine, "挠度=0.01 不足 1/32767"},
                                          {field::Verdict, "挠度满足 请继续进行"}};
    QTest::newRow("deflection 0.00")
        << Girder{field::DoubleGirder, {"1", "0", "2"}, "A3", InitialPlates}
        << Texts{{field::DeflectionLine, "挠度=0 不足 1/32767"}};
}

void ElsbrookFormTest::results() {
    QFETCH(Girder, girder);
    QFETCH(Texts, shown);
    BoxGirderForm form;
    QVERIFY(check(form, girder));
    QCOMPARE(form.takeMessages(), QStringList());
    QCOMPARE(form.step(), FlowStep::Check);
    for (auto result = shown.begin(); result != shown.end(); ++result)
        QCOMPARE(form.text(result.key()), result.value());
    QCOMPARE(form.passes(), form.text(field::Verdict) == "挠度满足 请继续进行");
}

// A field that cannot be read stops its step with a message that names it; the flow stays
// where it was and shows no result.
void ElsbrookFormTest::readingStops_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("lift empty") << field::Lift << ""
                                << "请输入起重量";
    QTest::newRow("lift not a number") << field::Lift << "5t"
                                       << "起重量应为数字";
    QTest::newRow("lift beyond any range") << field::Lift << "1E999"
                                           << "起重量数值过大";
    QTest::newRow("lift beyond the numbers of the check") << field::Lift << "1e306"
                                                          << "起重量数值过大";
    QTest::newRow("lift zero") << field::Lift << "0"
                               << "起重量 必须大于 0";
    QTest::newRow("lift with a decimal comma") << field::Lift << "12,5"
                                               << "起重量应为数字";
    QTest::newRow("trolley blank") << field::Trolley << "  "
                                   << "请输入小车重";
    QTest::newRow("trolley with its unit") << field::Trolley << "3吨"
                                           << "小车重应为数字";
    QTest::newRow("trolley negative") << field::Trolley << "-1"
                                      << "小车重 不能小于 0";
    QTest::newRow("trolley beyond the numbers of the check") << field::Trolley << "1e306"
                                                             << "小车重数值过大";
    QTest::newRow("span negative") << field::Span << "-10"
                                   << "跨度 必须大于 0";
    QTest::newRow("span zero") << field::Span << "0"
                               << "跨度 必须大于 0";
    QTest::newRow("span beyond the numbers of the check") << field::Span << "1e307"
                                                          << "跨度数值过大";
    QTest::newRow("duty class none") << field::Duty << "B3"
                                     << "工作制应为A2至A7之一";
    // Matched exactly: a lower-case class is no class.
    QTest::newRow("duty class in lower case") << field::Duty << "a3"
                                              << "工作制应为A2至A7之一";
    QTest::newRow("height empty") << field::Height << ""
                                  << "请输入截面高度H";
    QTest::newRow("B1 not a number") << field::WebSpacing << "二五零"
                                     << "腹板间距B1应为数字";
    QTest::newRow("T1 negative") << field::TopFlange << "-8"
                                 << "上翼缘厚度T1 必须大于 0";
    // Plates are whole millimetres: a half is refused, never rounded.
    QTest::newRow("T1 7.5") << field::TopFlange << "7.5"
                            << "上翼缘厚度T1 必须为整数";
    QTest::newRow("T3 6.5") << field::Web << "6.5"
                            << "腹板厚度T3 必须为整数";
    QTest::newRow("H 500.4") << field::Height << "500.4"
                             << "截面高度H 必须为整数";
    QTest::newRow("B zero") << field::Width << "0"
                            << "翼缘宽度B 必须大于 0";
    QTest::newRow("B1 beyond the whole numbers") << field::WebSpacing << "3e9"
                                                 << "腹板间距B1数值过大";
    // The webs stand on the flanges: their clear width must be less than the flange width.
    QTest::newRow("B1 as wide as B") << field::WebSpacing << "300"
                                     << "腹板间距B1应小于翼缘宽度B";
    QTest::newRow("B1 wider than B") << field::WebSpacing << "301"
                                     << "腹板间距B1应小于翼缘宽度B";
    QTest::newRow("T2 beyond any range") << field::BottomFlange << "1e400"
                                         << "下翼缘厚度T2数值过大";
    QTest::newRow("T3 not a number") << field::Web << "六"
                                     << "腹板厚度T3应为数字";
}

void ElsbrookFormTest::readingStops() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);

    BoxGirderForm form;
    Girder girder = SingleGirder10t;
    const bool crane = !PlateFields.contains(field);
    typeCrane(form, girder);
    typePlates(form, girder.plates);
    form.setText(field, text);
    QVERIFY(crane || form.run(action::Begin));
    QVERIFY(!form.run(crane ? action::Begin : action::Check));
    QCOMPARE(form.takeMessages(), QStringList{message});
    QCOMPARE(form.step(), crane ? FlowStep::CraneData : FlowStep::Section);
    QCOMPARE(resultTexts(form).join(""), QString());
    QVERIFY(form.flowStop());
    QVERIFY(!form.lastCheck());
}

// The check's own stops, worded as the engineer has always read them.
void ElsbrookFormTest::checkStops_data() {
    QTest::addColumn<Girder>("girder");
    QTest::addColumn<QString>("message");

    const QStringList crane{"5", "2", "10"};
    auto plates = [&](const QStringList &dimensions) {
        return Girder{field::SingleGirder, crane, "A3", dimensions};
    };
    QTest::newRow("flanges thicker than the height")
        << plates({"10", "300", "250", "8", "8", "6"}) << "截面高度H小于上下翼缘厚度之和";
    QTest::newRow("plates too large")
        << plates({"500", "2000000000", "250", "8", "8", "6"}) << "截面尺寸过大，超出整数运算范围";
    QTest::newRow("deflection beyond the numbers of the check")
        << Girder{field::SingleGirder, {"1e30", "0", "1e5"}, "A3", InitialPlates}
        << "挠度过大，超出计算范围";
}

void ElsbrookFormTest::checkStops() {
    QFETCH(Girder, girder);
    QFETCH(QString, message);
    BoxGirderForm form;
    QVERIFY(!check(form, girder));
    QCOMPARE(form.takeMessages(), QStringList{message});
    QCOMPARE(form.step(), FlowStep::Section);
    QCOMPARE(resultTexts(form).join(""), QString());
    QVERIFY(!form.passes());
}

// The words of the two stops no engineer meets in the windows: a check before any crane data
// were given, and a section without second moment.
void ElsbrookFormTest::checkBeforeAnyCraneData() {
    BoxGirderForm form;
    QVERIFY(!form.run(action::Check));
    QCOMPARE(form.takeMessages(), QStringList{"请先输入起重机条件"});
    QCOMPARE(elsbrook::StopText(elsbrook::GirderStop::NoSecondMoment),
             QStringLiteral("惯性矩Iz为零，无法计算挠度"));
}

// Each button takes the flow to its step, and tells the windows; a step that stops stays.
void ElsbrookFormTest::stepsOfTheFlow() {
    BoxGirderForm form;
    QSignalSpy changes(&form, &runtime::FormModel::stateChanged);
    QCOMPARE(form.step(), FlowStep::CraneData);
    typeCrane(form, SingleGirder10t);
    const QList<std::pair<QString, FlowStep>> presses{
        {action::Begin, FlowStep::Section},
        {action::Check, FlowStep::Check},
        {action::BackToSection, FlowStep::Section},
        {action::ReenterConditions, FlowStep::CraneData},
        {action::Begin, FlowStep::Section},
        {action::Check, FlowStep::Check}};
    for (const auto &[button, step] : presses) {
        const qsizetype before = changes.size();
        QVERIFY(form.run(button));
        QCOMPARE(form.step(), step);
        QCOMPARE(changes.size(), before + 1);
        // Results are shown at the check step alone, as its window shows them.
        QCOMPARE(resultTexts(form).join("").isEmpty(), step != FlowStep::Check);
    }
    QVERIFY(form.run(action::BackToSection));
    form.setText(field::Web, "x");
    const qsizetype before = changes.size();
    QVERIFY(!form.run(action::Check));
    QCOMPARE(form.step(), FlowStep::Section);
    QCOMPARE(changes.size(), before);

    // Program start again: the first step, no crane data and no check kept.
    form.reset();
    QCOMPARE(form.step(), FlowStep::CraneData);
    QVERIFY(!form.lastCheck());
    QCOMPARE(form.text(field::Web), QStringLiteral("6"));
    QVERIFY(!form.run(action::Check));
    QCOMPARE(form.takeMessages().last(), QStringLiteral("请先输入起重机条件"));
}

// Each item of the duty list is read as its class: the allowance [f] = L / k of a 10 m span.
void ElsbrookFormTest::everyClassOfTheDutyList() {
    const QList<float> allowed{1.43F, 1.33F, 1.25F, 1.11F, 1.0F, 0.83F};
    const QStringList items = BoxGirderForm().field(field::Duty).items;
    QCOMPARE(items.size(), allowed.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        BoxGirderForm form;
        QVERIFY(check(form, {field::DoubleGirder, {"5", "2", "10"}, items[i], InitialPlates}));
        QCOMPARE(form.lastCheck()->deflection.allowed, allowed[i]);
    }
}

// A duty text that names no class keeps the class of the last 开始 that went through, and the
// new crane data are taken with it; before any class there is none to keep.
void ElsbrookFormTest::dutyClassKeptFromTheLastBegin() {
    BoxGirderForm form;
    const Girder thick{field::SingleGirder, {"10", "3", "22"}, "A9", ThickPlates};
    QVERIFY(!check(form, thick));
    QCOMPARE(form.takeMessages(), QStringList{"工作制应为A2至A7之一"});

    // f = 1.99 cm on a 22 m span: within L/1000 = 2.2 cm (A6), beyond L/1200 (A7).
    QVERIFY(check(form, {field::DoubleGirder, {"5", "2", "10"}, "A7", ThickPlates}));
    QVERIFY(form.run(action::ReenterConditions));
    QVERIFY(check(form, thick));
    QCOMPARE(form.text(field::Verdict), QStringLiteral("下挠过大 请重新设计"));
    QCOMPARE(form.text(field::DeflectionLine), QStringLiteral("挠度=1.99 达到 1/1106"));

    QVERIFY(form.run(action::ReenterConditions));
    QVERIFY(check(form, {field::SingleGirder, {"10", "3", "22"}, "A6", ThickPlates}));
    QVERIFY(form.run(action::ReenterConditions));
    QVERIFY(check(form, thick));
    QCOMPARE(form.text(field::Verdict), QStringLiteral("挠度满足 请继续进行"));
}

// A step that stops keeps what the last one that went through kept: 校验计算 checks with the
// crane data of the last 开始 that went through.
void ElsbrookFormTest::failedStepsKeepTheCraneData() {
    BoxGirderForm form;
    QVERIFY(check(form, DoubleGirder5t));
    QVERIFY(form.run(action::ReenterConditions));
    typeCrane(form, {field::SingleGirder, {"10", "", "22"}, "A5", {}});
    QVERIFY(!form.run(action::Begin));
    // The section checked again: still under the 5 t crane.
    QVERIFY(form.run(action::Check));
    QCOMPARE(form.text(field::DeflectionLine), QStringLiteral("挠度=0.86 达到 1/1163"));
    // A check that stops shows no result of the one before.
    form.setText(field::Height, "x");
    QVERIFY(!form.run(action::Check));
    QCOMPARE(resultTexts(form).join(""), QString());
    form.setText(field::Height, "500");
    QVERIFY(form.run(action::Check));
    QCOMPARE(form.text(field::DeflectionLine), QStringLiteral("挠度=0.86 达到 1/1163"));
    QCOMPARE(form.takeMessages(), (QStringList{"请输入小车重", "截面高度H应为数字"}));
}

// A case computes on a fresh form: what the form kept from the case before (a duty class) is
// not there.
void ElsbrookFormTest::caseDependsOnNothingBefore() {
    const runtime::FormDescription program = elsbrook::ElsbrookForm();
    QCOMPARE(program.caseActions, (QStringList{action::Begin, action::Check}));
    const QJsonObject first = inputsOf(DoubleGirder5t);
    QJsonObject second = inputsOf(SingleGirder10t);
    second.insert(field::Duty, "A9");
    QString refused;
    QCOMPARE(runtime::ComputeCase(program, first, refused)->text(field::Verdict),
             QStringLiteral("挠度满足 请继续进行"));
    const std::unique_ptr<runtime::FormModel> alone =
        runtime::ComputeCase(program, second, refused);
    QVERIFY(refused.isEmpty());
    QCOMPARE(alone->text(field::Verdict), QString());
    QCOMPARE(static_cast<const BoxGirderForm &>(*alone).step(), FlowStep::CraneData);
}

// A case opens at the step it was saved at, as far as its flow goes without a stop; what it
// reaches is worked out without changing the form, and no message is given on the way.
void ElsbrookFormTest::caseOpensAtTheStepItReaches_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<FlowStep>("saved");
    QTest::addColumn<FlowStep>("reached");

    QTest::newRow("crane data") << field::Lift << "5" << FlowStep::CraneData << FlowStep::CraneData;
    QTest::newRow("section") << field::Lift << "5" << FlowStep::Section << FlowStep::Section;
    QTest::newRow("check") << field::Lift << "5" << FlowStep::Check << FlowStep::Check;
    QTest::newRow("section stops") << field::Web << "x" << FlowStep::Check << FlowStep::Section;
    QTest::newRow("web spacing stops the check")
        << field::WebSpacing << "300" << FlowStep::Check << FlowStep::Section;
    QTest::newRow("span stops the crane data")
        << field::Span << "" << FlowStep::Check << FlowStep::CraneData;
    QTest::newRow("span zero stops the crane data")
        << field::Span << "0" << FlowStep::Check << FlowStep::CraneData;
    QTest::newRow("duty stops the crane data")
        << field::Duty << "B5" << FlowStep::Section << FlowStep::CraneData;
}

void ElsbrookFormTest::caseOpensAtTheStepItReaches() {
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(FlowStep, saved);
    QFETCH(FlowStep, reached);

    QJsonObject inputs = inputsOf(DoubleGirder5t);
    inputs.insert(input, text);
    BoxGirderForm form;
    QCOMPARE(form.stepReached(inputs, saved), reached);
    QCOMPARE(form.step(), FlowStep::CraneData);
    QCOMPARE(form.text(input), form.field(input).initialText);

    QVERIFY(form.applyInputs(inputs).isEmpty());
    form.openAt(saved);
    QCOMPARE(form.step(), reached);
    QCOMPARE(form.takeMessages(), QStringList());
    QCOMPARE(form.text(field::DeflectionLine),
             reached == FlowStep::Check ? QStringLiteral("挠度=0.86 达到 1/1163") : QString());
}

// A case opened with its results keeps its crane data: 返回重算 and 校验计算 check the section
// under them again.
void ElsbrookFormTest::caseOpenedWithResultsGoesOnFromThem() {
    BoxGirderForm form;
    QVERIFY(form.applyInputs(inputsOf(DoubleGirder5t)).isEmpty());
    form.openAt(FlowStep::Check);
    QVERIFY(form.run(action::BackToSection));
    QVERIFY(form.run(action::Check));
    QCOMPARE(form.takeMessages(), QStringList());
    QCOMPARE(form.text(field::DeflectionLine), QStringLiteral("挠度=0.86 达到 1/1163"));
}

// The sheet of a check: the crane data and the plates as typed under a record's captions, every
// step of the check with its formula and the values as typed, the results as a record writes
// them, and the window's lines and verdict in a record's words.
void ElsbrookFormTest::sheetOfTheCheck() {
    const runtime::FormDescription program = elsbrook::ElsbrookForm();
    BoxGirderForm form;
    QVERIFY(check(form, {field::SingleGirder, {"12.5", "3", "22.5"}, "A5", InitialPlates}));
    const runtime::SheetContent sheet = program.sheet(form);
    QCOMPARE(sheet.inputs.size(), 12);
    QCOMPARE(sheet.inputs[0].value, QStringLiteral("是"));
    QCOMPARE(sheet.inputs[4].caption, QStringLiteral("跨度"));
    QCOMPARE(sheet.inputs[6].caption, QStringLiteral("截面高度"));
    QCOMPARE(sheet.inputs[6].symbol, QStringLiteral("H"));
    QCOMPARE(sheet.inputs[4].value, QStringLiteral("22.5"));
    QVERIFY(!sheet.outcome.stop);
    QCOMPARE(int(sheet.outcome.steps.size()), 17);
    QCOMPARE(sheet.outcome.step("P")->substituted, std::string("(12.5+3)×1000/1"));
    const runtime::CalculationStep *deflection = sheet.outcome.step("f");
    QCOMPARE(runtime::StepValueText(sheet, *deflection), QStringLiteral("43.37"));
    QCOMPARE(runtime::StepValueText(sheet, *sheet.outcome.step("[f]")), QStringLiteral("2.50"));
    QCOMPARE(form.text(field::Iz), QStringLiteral("40388.2304"));
    QCOMPARE(runtime::StepValueText(sheet, *sheet.outcome.step("Iz")), QStringLiteral("40388"));
    QCOMPARE(runtime::StepValueText(sheet, *sheet.outcome.step("Wzs")), form.text(field::Wzs));
    QCOMPARE(deflection->substituted, std::string("2250³×15500/(48×2100000×40388.2)"));
    QVERIFY(!deflection->check->passes);
    QCOMPARE(sheet.verdicts.size(), 3);
    QCOMPARE(sheet.verdicts[0].text, QStringLiteral("(150, 250) mm"));
    QCOMPARE(sheet.verdicts[1].caption, QStringLiteral("跨中挠度"));
    QCOMPARE(sheet.verdicts[1].text, QStringLiteral("f = 43.37 cm，达到 1/52"));
    QCOMPARE(sheet.verdicts[2].text, QStringLiteral("下挠过大（须 f ≤ [f]），请重新设计"));
    // The sheet writes the steps down; the check on the screen only works out its results.
    QVERIFY(form.lastCheck()->steps.empty());
}

// The sheet of a flow that stopped: the steps it reached and the stop in the engineer's words.
void ElsbrookFormTest::sheetOfAStop_data() {
    QTest::addColumn<Girder>("girder");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("stop");
    QTest::newRow("crane data") << Girder{field::SingleGirder, {"", "3", "22"}, "A5", InitialPlates}
                                << 0 << "请输入起重量";
    QTest::newRow("plates") << Girder{field::SingleGirder,
                                      {"10", "3", "22"},
                                      "A5",
                                      {"500", "300", "x", "8", "8", "6"}}
                            << 0 << "腹板间距B1应为数字";
    QTest::newRow("plate not whole") << Girder{field::SingleGirder,
                                               {"10", "3", "22"},
                                               "A5",
                                               {"500", "300", "250", "8", "8", "6.5"}}
                                     << 0 << "腹板厚度T3 必须为整数";
    QTest::newRow("section") << Girder{field::SingleGirder,
                                       {"10", "3", "22"},
                                       "A5",
                                       {"500", "2000000000", "250", "8", "8", "6"}}
                             << 1 << "截面尺寸过大，超出整数运算范围";
    QTest::newRow("flanges deeper than the section") // hw = 10 − 8 − 8 shows why
        << Girder{field::SingleGirder, {"10", "3", "22"}, "A5", {"10", "300", "250", "8", "8", "6"}}
        << 1 << "截面高度H小于上下翼缘厚度之和";
    QTest::newRow("span") << Girder{field::SingleGirder, {"10", "3", "0"}, "A5", InitialPlates} << 0
                          << "跨度 必须大于 0";
}

void ElsbrookFormTest::sheetOfAStop() {
    QFETCH(Girder, girder);
    QFETCH(int, steps);
    QFETCH(QString, stop);
    const runtime::FormDescription program = elsbrook::ElsbrookForm();
    QString refused;
    const std::unique_ptr<runtime::FormModel> form =
        runtime::ComputeCase(program, inputsOf(girder), refused);
    const runtime::SheetContent sheet = program.sheet(*form);
    QCOMPARE(int(sheet.outcome.steps.size()), steps);
    QVERIFY(sheet.outcome.stop);
    QCOMPARE(QString::fromStdString(sheet.outcome.stop->what()), stop);
    QVERIFY(sheet.verdicts.isEmpty());
    QCOMPARE(sheet.inputs.size(), 12);
}

// Wherever the flow stands, its sheet is a record: the verdict of a check is its check of f
// against [f] with both values, a stop is stated with the steps before it, a flow not yet
// checked says so; units and captions as a record writes them.
void ElsbrookFormTest::sheetRecordsTheFlow_data() {
    QTest::addColumn<Girder>("girder");
    QTest::addColumn<bool>("checked"); // 校验计算 pressed after 开始
    QTest::addColumn<QString>("conclusion");
    QTest::newRow("passes") << DoubleGirder5t << true << "挠度满足要求（f ≤ [f]），请继续进行";
    QTest::newRow("sags") << SingleGirder10t << true << "下挠过大（须 f ≤ [f]），请重新设计";
    QTest::newRow("stops at the section")
        << Girder{field::SingleGirder, {"10", "3", "22"}, "A5", {"10", "300", "250", "8", "8", "6"}}
        << true << "截面高度H小于上下翼缘厚度之和";
    QTest::newRow("stops at the crane data")
        << Girder{field::SingleGirder, {"十", "3", "22"}, "A5", InitialPlates} << false
        << "起重量应为数字";
    QTest::newRow("not yet checked") << DoubleGirder5t << false << "尚未进行校验计算";
}

void ElsbrookFormTest::sheetRecordsTheFlow() {
    QFETCH(Girder, girder);
    QFETCH(bool, checked);
    QFETCH(QString, conclusion);
    BoxGirderForm form;
    typeCrane(form, girder);
    if (form.run(action::Begin) && checked) {
        typePlates(form, girder.plates);
        form.run(action::Check);
    }
    const runtime::SheetContent sheet = elsbrook::ElsbrookForm().sheetOf(form);
    if (const runtime::CalculationStep *deflection = sheet.outcome.step("f")) {
        QVERIFY(deflection->check);
        QCOMPARE(deflection->check->allowable, sheet.outcome.step("[f]")->value);
        QCOMPARE(elsbrook::VerdictText(deflection->check->passes), form.text(field::Verdict));
        QCOMPARE(form.passes(), deflection->check->passes);
    }
    const QString stop =
        sheet.outcome.stop ? QString::fromStdString(sheet.outcome.stop->what()) : QString();
    QCOMPARE(stop.isEmpty() ? sheet.verdicts.last().text : stop, conclusion);

    const runtime::SheetDocument document = runtime::BuildSheetDocument(sheet);
    const QString printed = runtime::DocumentTexts(document).join(u'\n');
    if (!stop.isEmpty())
        QVERIFY(printed.contains(QStringLiteral("计算中止：") + stop));
    for (const char *unfit : {"e+", "Kg", "cm^", "吨", "跨  度"})
        QVERIFY2(!printed.contains(QString::fromUtf8(unfit)), unfit);
    QCOMPARE(sheet.inputs[4].unit, QStringLiteral("m")); // the span, "米" on the window
}

QTEST_GUILESS_MAIN(ElsbrookFormTest)
#include "tst_elsbrookform.moc"
