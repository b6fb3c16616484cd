#include "corvellexamples.h"
#include "form/girderform.h"
#include "runtime/form/sheetdocument.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using girder::GirderForm;
using girder::GirderKind;
namespace field = girder::field;
using namespace corvellexamples;

namespace {

const QString BoxTab = QStringLiteral("欧标箱行主梁");
const QString BeamTab = QStringLiteral("国产工字钢包梁");
const QString NoParameters = QStringLiteral("请输入起重机基本参数！");

void type(GirderForm &form, const Entries &entries) {
    for (const auto &[name, text] : entries)
        form.setText(name, text);
}

Texts allTexts(const GirderForm &form) {
    Texts texts;
    for (const runtime::FormField &described : form.table())
        texts.insert(described.name, form.text(described.name));
    return texts;
}

// The texts with the tab's results empty and its verdicts at their prompts, as before a solve.
Texts withTabUnsolved(Texts texts, GirderKind kind) {
    for (const auto &[quantity, name] : girder::ResultFields(kind))
        texts[name] = QString();
    texts[girder::StiffnessField(kind)] = QStringLiteral("刚度校核");
    texts[girder::StrengthField(kind)] = QStringLiteral("强度校核");
    return texts;
}

// Every field of the I-beam tab emptied but the ones given.
Entries beamOnly(const Entries &typed) {
    Entries entries;
    for (const QString &name : girder::TabInputs(GirderKind::IBeam))
        entries.append({name, QString()});
    return entries + typed;
}

// Both worked examples solved with P = 10 t, L = 20 m and the estimate; the box tab shown.
void solveBothExamples(GirderForm &form) {
    type(form, {{field::Load, "10"}, {field::Span, "20"}});
    QVERIFY(form.run(girder::EstimateAction));
    type(form, BoxExample);
    QVERIFY(form.run(girder::SolveBoxAction));
    form.setText(field::Tabs, BeamTab);
    type(form, BeamExample);
    QVERIFY(form.run(girder::SolveBeamAction));
    form.setText(field::Tabs, BoxTab);
    QCOMPARE(form.takeMessages(), QStringList());
}

QString solveOf(GirderKind kind) {
    return kind == GirderKind::Box ? girder::SolveBoxAction : girder::SolveBeamAction;
}

QString tabOf(GirderKind kind) {
    return kind == GirderKind::Box ? BoxTab : BeamTab;
}

// A case of the tab of a girder kind with its basic parameters, as a case file holds it.
QJsonObject girderCase(GirderKind kind, const Entries &section, const Entries &basic) {
    QJsonObject inputs{{field::Tabs, tabOf(kind)}};
    for (const auto &[name, text] : section + basic)
        inputs.insert(name, text);
    return inputs;
}

} // namespace

Q_DECLARE_METATYPE(GirderKind)

// corvell's form driven as the engineer drives the window, with no window: the worked
// examples as the fields show them, the estimate, the clear buttons, and the stops that put
// back the results not reached; then the form's cases and its sheet.
class CorvellFormTest : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void estimate_data();
    void estimate();
    void stiffnessAgainstEachRequirement_data();
    void stiffnessAgainstEachRequirement();
    void inputsRefused_data();
    void inputsRefused();
    void inputsTaken_data();
    void inputsTaken();
    void longResultsInExponentForm();
    void clearEmptiesOnlyItsTab_data();
    void clearEmptiesOnlyItsTab();
    void stopsPutBackWhatWasNotReached_data();
    void stopsPutBackWhatWasNotReached();
    void caseSolvesTheTabItShows_data();
    void caseSolvesTheTabItShows();
    void requiredMomentsAreInputs();
    void caseDependsOnNothingBefore();
    void sheetOfTheTabShown();
    void sheetChecksAgainstTheEstimate();
    void sheetVerdictsAreItsChecks_data();
    void sheetVerdictsAreItsChecks();
};

void CorvellFormTest::workedExamples_data() {
    QTest::addColumn<GirderKind>("kind");
    QTest::addColumn<Entries>("basic");
    QTest::addColumn<Entries>("section");
    QTest::addColumn<QString>("requiredX");
    QTest::addColumn<QString>("requiredY");
    QTest::addColumn<Texts>("results");
    QTest::newRow("box girder") << GirderKind::Box
                                << Entries{{field::Load, "10"}, {field::Span, "20"}} << BoxExample
                                << "320000"
                                << "80000" << BoxResults;
    QTest::newRow("I-beam girder")
        << GirderKind::IBeam << Entries{{field::Load, "5"}, {field::Span, "16"}} << BeamExample
        << "102400"
        << "25600" << BeamResults;
}

void CorvellFormTest::workedExamples() {
    QFETCH(GirderKind, kind);
    QFETCH(Entries, basic);
    QFETCH(Entries, section);
    QFETCH(QString, requiredX);
    QFETCH(QString, requiredY);
    QFETCH(Texts, results);
    GirderForm form;
    form.setText(field::Tabs, tabOf(kind));
    type(form, basic);
    QVERIFY(form.run(girder::EstimateAction));
    QCOMPARE(form.text(field::RequiredMomentX), requiredX);
    QCOMPARE(form.text(field::RequiredMomentY), requiredY);
    type(form, section);
    QVERIFY(form.run(solveOf(kind)));
    for (auto it = results.begin(); it != results.end(); ++it)
        QCOMPARE(form.text(it.key()), it.value());
    QCOMPARE(form.takeMessages(), QStringList());
}

void CorvellFormTest::estimate_data() {
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("span");
    QTest::addColumn<bool>("completes");
    QTest::addColumn<QString>("requiredX");
    QTest::addColumn<QString>("requiredY");
    QTest::addColumn<QStringList>("messages");
    // Iy is kept as a single: 20 × 3.3 × 7.7² shows 7 digits, Ix 15.
    QTest::newRow("single precision Iy") << "3.3"
                                         << "7.7" << true << "15652.56"
                                         << "3913.14" << QStringList();
    QTest::newRow("Iy past 7 digits") << "1"
                                      << "1234.567" << true << "121932454.19912"
                                      << "3.048311E+07" << QStringList();
    // Load and span are read before anything is written: one missing or out of its range is
    // named, and the requirements typed before stay.
    QTest::newRow("no load") << ""
                             << "20" << false << "999"
                             << "999" << QStringList{"请输入载荷与葫芦总重！"};
    QTest::newRow("no span") << "10"
                             << "" << false << "999"
                             << "999" << QStringList{"请输入跨度！"};
    QTest::newRow("span zero") << "10"
                               << "0" << false << "999"
                               << "999" << QStringList{"跨度 必须大于 0"};
    QTest::newRow("load not a number") << "十"
                                       << "20" << false << "999"
                                       << "999" << QStringList{"载荷与葫芦总重须为数字！"};
    // A proposal too small to hold asks for the basic parameters, and the estimate goes on.
    QTest::newRow("proposal comes to zero") << "1e-200"
                                            << "1e-100" << true << "0"
                                            << "0" << QStringList{NoParameters};
    // What the estimate cannot show goes back to its initial text.
    QTest::newRow("beyond the double range") << "1e300"
                                             << "1e10" << false << ""
                                             << "" << QStringList{"溢出"};
    QTest::newRow("Iy beyond a single") << "1e30"
                                        << "1e10" << false << ""
                                        << "" << QStringList{"溢出"};
}

void CorvellFormTest::estimate() {
    QFETCH(QString, load);
    QFETCH(QString, span);
    QFETCH(bool, completes);
    QFETCH(QString, requiredX);
    QFETCH(QString, requiredY);
    QFETCH(QStringList, messages);
    GirderForm form;
    type(form, {{field::RequiredMomentX, "999"}, {field::RequiredMomentY, "999"}});
    type(form, {{field::Load, load}, {field::Span, span}});
    // The question for the basic parameters comes between Ix and Iy.
    QStringList told;
    QStringList shownWhenTold;
    form.setMessenger([&](const runtime::FormMessage &message) {
        told << message.text;
        if (message.text == NoParameters) {
            QCOMPARE(message.kind, int(runtime::InformationMessage));
            QCOMPARE(message.title, QStringLiteral("出错啦！"));
        }
        shownWhenTold << form.text(field::RequiredMomentX) << form.text(field::RequiredMomentY);
    });
    QCOMPARE(form.run(girder::EstimateAction), completes);
    QCOMPARE(told, messages);
    QCOMPARE(form.text(field::RequiredMomentX), requiredX);
    QCOMPARE(form.text(field::RequiredMomentY), requiredY);
    if (messages == QStringList{NoParameters})
        QCOMPARE(shownWhenTold, (QStringList{"0", ""}));
}

void CorvellFormTest::stiffnessAgainstEachRequirement_data() {
    QTest::addColumn<QString>("typedX");
    QTest::addColumn<QString>("typedY");
    QTest::addColumn<QString>("checkedX");
    QTest::addColumn<QString>("checkedY");
    QTest::addColumn<QString>("verdict");
    // The box example: Ix 149620, Iy 24132.48 cm^4, for P 10 t and L 20 m.
    QTest::newRow("both empty: the estimate, both short") << ""
                                                          << ""
                                                          << "320000"
                                                          << "80000"
                                                          << "刚度不合格";
    QTest::newRow("Iy empty: its estimate, Iy short") << "100000"
                                                      << ""
                                                      << "100000"
                                                      << "80000"
                                                      << "刚度不合格";
    QTest::newRow("Ix empty: its estimate, Ix short") << ""
                                                      << "20000"
                                                      << "320000"
                                                      << "20000"
                                                      << "刚度不合格";
    QTest::newRow("both reached, Ix exactly") << "149620"
                                              << "20000"
                                              << "149620"
                                              << "20000"
                                              << "刚度合格";
    QTest::newRow("Ix short alone") << "149620.1"
                                    << "20000"
                                    << "149620.1"
                                    << "20000"
                                    << "刚度不合格";
    QTest::newRow("Iy short alone") << "100000"
                                    << "24132.49"
                                    << "100000"
                                    << "24132.49"
                                    << "刚度不合格";
}

// The stiffness is checked against both requirements: one left empty is filled with the
// estimate from P and L, as the estimate button fills it, one typed is used as it stands; a
// moment short of its requirement fails the girder.
void CorvellFormTest::stiffnessAgainstEachRequirement() {
    QFETCH(QString, typedX);
    QFETCH(QString, typedY);
    QFETCH(QString, checkedX);
    QFETCH(QString, checkedY);
    QFETCH(QString, verdict);
    GirderForm form;
    type(form, BoxExample);
    type(form, {{field::Load, "10"},
                {field::Span, "20"},
                {field::RequiredMomentX, typedX},
                {field::RequiredMomentY, typedY}});
    QVERIFY(form.run(girder::SolveBoxAction));
    QCOMPARE(form.takeMessages(), QStringList());
    QCOMPARE(form.text(field::RequiredMomentX), checkedX);
    QCOMPARE(form.text(field::RequiredMomentY), checkedY);
    QCOMPARE(form.text(field::BoxStiffness), verdict);
    QCOMPARE(form.text(field::BoxStrength), QStringLiteral("强度不合格"));
}

void CorvellFormTest::longResultsInExponentForm() {
    GirderForm form;
    type(form, BoxExample);
    type(form, {{field::BoxWebHeight, "3e7"}, {field::Load, "1e9"}, {field::Span, "3.3e8"}});
    QVERIFY(form.run(girder::EstimateAction));
    QVERIFY(form.run(girder::SolveBoxAction));
    QCOMPARE(form.text(field::BoxMomentX), QStringLiteral("2.70013500009E+18"));
    QCOMPARE(form.text(field::RequiredMomentX), QStringLiteral("8.712E+27"));
}

void CorvellFormTest::clearEmptiesOnlyItsTab_data() {
    QTest::addColumn<GirderKind>("kind");
    QTest::addColumn<QString>("clear");
    QTest::newRow("box girder tab") << GirderKind::Box << girder::ClearBoxAction;
    QTest::newRow("I-beam girder tab") << GirderKind::IBeam << girder::ClearBeamAction;
}

void CorvellFormTest::clearEmptiesOnlyItsTab() {
    QFETCH(GirderKind, kind);
    QFETCH(QString, clear);
    GirderForm form;
    solveBothExamples(form);
    form.setText(field::Tabs, tabOf(kind));
    Texts expected = allTexts(form);
    QVERIFY(form.run(clear));
    for (const QString &name : girder::TabFields(kind))
        expected[name] = form.field(name).initialText;
    expected[girder::StiffnessField(kind)] = QStringLiteral("刚度校核");
    expected[girder::StrengthField(kind)] = QStringLiteral("强度校核");
    QCOMPARE(allTexts(form), expected);
    // The tab's inputs are emptied too, not only what it shows.
    QCOMPARE(form.text(girder::TabInputs(kind).first()), QString());
}

void CorvellFormTest::stopsPutBackWhatWasNotReached_data() {
    QTest::addColumn<GirderKind>("kind");
    QTest::addColumn<Entries>("typed");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<Texts>("computed"); // results written before the failing step

    QTest::newRow("box: flange 1e300 thick")
        << GirderKind::Box << Entries{{field::BoxTopFlangeThickness, "1e300"}} << "溢出"
        << Texts{{field::BoxArea, "3E+300"}, {field::BoxWeight, "2.390325E+300"}};
    // Plates that cannot be put together stop before any result.
    QTest::newRow("I-beam: top plate no wider than the side plates")
        << GirderKind::IBeam << Entries{{field::BeamGirderWidth, "16"}}
        << "顶板宽度L1−2×t1不大于零：梁宽度L1须大于包板厚度t1的两倍！" << Texts{};
    QTest::newRow("I-beam: girder lower than its plates")
        << GirderKind::IBeam << Entries{{field::BeamGirderHeight, "409"}}
        << "斜板垂直高度H−h1−t3−h3小于零：主梁总高度H不能小于包板高度h1、加强板厚度t3与"
           "工字钢露出高度h3之和！"
        << Texts{};
    // Inclined plates of 1000 mm running 2590 mm down: Iy comes out negative, and no Wy or
    // working stress is given from it.
    QTest::newRow("I-beam: inclined plates far shorter than their run")
        << GirderKind::IBeam
        << Entries{{field::BeamGirderHeight, "3000"}, {field::BeamInclinedPlateLength, "1000"}}
        << "水平惯性距Iy不大于零，无法求截面模数Wy：斜板相对其垂直高度过短，请检查侧板宽度L2、"
           "主梁总高度H和包板高度h1！"
        << Texts{{field::BeamGirderArea, "318.72"},
                 {field::BeamGirderWeight, "255.199104"},
                 {field::BeamTotalWeight, "5103.98208"},
                 {field::BeamCentroidHeight, "145.374347389558"},
                 {field::BeamGirderMomentX, "4001320.60946426"},
                 {field::BeamModulusX, "27524.2550100119"},
                 {field::BeamGirderMomentY, "-721697.499733333"}};
    QTest::newRow("I-beam: span beyond the double range")
        << GirderKind::IBeam << Entries{{field::Span, "1e400"}} << "溢出" << Texts{};
}

// Each case follows both worked examples: the steps done show their new values, the solve
// stops at the failing step with its cause, and its tab's results after it are back to their
// initial texts; the inputs, the basic parameters and the other tab stay as they were.
void CorvellFormTest::stopsPutBackWhatWasNotReached() {
    QFETCH(GirderKind, kind);
    QFETCH(Entries, typed);
    QFETCH(QString, cause);
    QFETCH(Texts, computed);
    GirderForm form;
    solveBothExamples(form);
    form.setText(field::Tabs, tabOf(kind));
    type(form, typed);
    Texts expected = withTabUnsolved(allTexts(form), kind);
    for (auto it = computed.begin(); it != computed.end(); ++it)
        expected[it.key()] = it.value();

    QVERIFY(!form.run(solveOf(kind)));
    QCOMPARE(form.takeMessages(), QStringList{cause});
    const Texts shown = allTexts(form);
    QCOMPARE(shown, expected);
    for (const QString &text : shown)
        QVERIFY2(!text.contains("inf", Qt::CaseInsensitive) &&
                     !text.contains("nan", Qt::CaseInsensitive),
                 qPrintable(text));
}

void CorvellFormTest::inputsRefused_data() {
    QTest::addColumn<GirderKind>("kind");
    QTest::addColumn<Entries>("typed");
    QTest::addColumn<QString>("message");
    using namespace field;
    const GirderKind box = GirderKind::Box;
    const GirderKind beam = GirderKind::IBeam;

    QTest::newRow("box t1 empty") << box << Entries{{BoxTopFlangeThickness, ""}}
                                  << "请输入上翼缘厚度t1！";
    QTest::newRow("box t2 not a number")
        << box << Entries{{BoxBottomFlangeThickness, "abc"}} << "下翼缘厚度t2须为数字！";
    QTest::newRow("box t3 with a decimal comma")
        << box << Entries{{BoxWebThickness, "6,5"}} << "腹板厚度t3须为数字！";
    QTest::newRow("box B1 zero") << box << Entries{{BoxTopFlangeWidth, "0"}}
                                 << "上翼缘宽度B1 必须大于 0";
    QTest::newRow("box B2 with a thousands comma")
        << box << Entries{{BoxBottomFlangeWidth, "1,000"}} << "下翼缘宽度B2须为数字！";
    QTest::newRow("box B3 negative")
        << box << Entries{{BoxWebSpacing, "-280"}} << "腹板距离B3 必须大于 0";
    QTest::newRow("box H −900") << box << Entries{{BoxWebHeight, "-900"}} << "腹板高度H 必须大于 0";
    // The section is read before the basic parameters, in the order the engineer fills them.
    QTest::newRow("box H −900, load empty")
        << box << Entries{{BoxWebHeight, "-900"}, {Load, ""}} << "腹板高度H 必须大于 0";
    QTest::newRow("load empty") << box << Entries{{Load, ""}} << "请输入载荷与葫芦总重！";
    QTest::newRow("span negative") << box << Entries{{Span, "-20"}} << "跨度 必须大于 0";
    QTest::newRow("required Ix zero") << box << Entries{{RequiredMomentX, "0"}} << "Ix 必须大于 0";
    QTest::newRow("required Iy not a number")
        << box << Entries{{RequiredMomentY, "abc"}} << "Iy须为数字！";
    QTest::newRow("I-beam all empty") << beam << beamOnly({}) << "请输入梁宽度L1！";
    QTest::newRow("I-beam h3 negative")
        << beam << Entries{{BeamExposedHeight, "-1"}} << "工字钢露出高度h3 不能小于 0";
    QTest::newRow("I-beam t3 negative")
        << beam << Entries{{BeamReinforcingPlateThickness, "-10"}} << "加强板厚度t3 不能小于 0";
    QTest::newRow("I-beam H −900")
        << beam << Entries{{BeamGirderHeight, "-900"}} << "主梁总高度H 必须大于 0";
    QTest::newRow("I-beam area zero")
        << beam << Entries{{BeamArea, "0"}} << "工字钢截面面积S 必须大于 0";
    QTest::newRow("I-beam Ixi empty")
        << beam << Entries{{BeamMomentX, ""}} << "请输入工字钢惯性距Ix！";
    // The I-beam's width may be left empty, but what is typed must be a number.
    QTest::newRow("I-beam width not a number")
        << beam << Entries{{BeamWidth, "abc"}} << "工字钢宽度B须为数字！";
}

// A value a solve cannot take is named before anything is written: the tab's results go back
// to their initial texts, and the inputs and the requirements stay as they were.
void CorvellFormTest::inputsRefused() {
    QFETCH(GirderKind, kind);
    QFETCH(Entries, typed);
    QFETCH(QString, message);
    GirderForm form;
    solveBothExamples(form);
    form.setText(field::Tabs, tabOf(kind));
    type(form, typed);
    Texts expected = withTabUnsolved(allTexts(form), kind);
    QVERIFY(!form.run(solveOf(kind)));
    QCOMPARE(form.takeMessages(), QStringList{message});
    QCOMPARE(allTexts(form), expected);
}

void CorvellFormTest::inputsTaken_data() {
    QTest::addColumn<GirderKind>("kind");
    QTest::addColumn<Entries>("typed");
    QTest::addColumn<Texts>("shown");
    using namespace field;
    // Values are used as typed: a web 6.5 mm thick, a span of 22.5 m.
    QTest::newRow("box t3 6.5") << GirderKind::Box << Entries{{BoxWebThickness, "6.5"}}
                                << Texts{{BoxArea, "164"}};
    QTest::newRow("span 22.5 m") << GirderKind::Box << Entries{{Span, "22.5"}}
                                 << Texts{{BoxTotalWeight, "2796.68025"}};
    // A number followed by its unit reads as the number.
    QTest::newRow("load with its unit") << GirderKind::Box << Entries{{Load, "10t"}} << BoxResults;
    QTest::newRow("I-beam width left empty")
        << GirderKind::IBeam << Entries{{BeamWidth, ""}}
        << Texts{{BeamGirderMomentX, "220543.100825181"}, {BeamModulusY, "1108.92501333333"}};
    // No reinforcing plate, the inclined plates joining the I-beam at its foot.
    QTest::newRow("I-beam without reinforcing plate")
        << GirderKind::IBeam
        << Entries{{BeamReinforcingPlateWidth, "0"},
                   {BeamReinforcingPlateThickness, "0"},
                   {BeamExposedHeight, "0"}}
        << Texts{{BeamGirderArea, "186.72"}};
}

// Values a solve takes: what the fields show afterwards, with no message.
void CorvellFormTest::inputsTaken() {
    QFETCH(GirderKind, kind);
    QFETCH(Entries, typed);
    QFETCH(Texts, shown);
    GirderForm form;
    solveBothExamples(form);
    form.setText(field::Tabs, tabOf(kind));
    type(form, typed);
    QVERIFY(form.run(solveOf(kind)));
    QCOMPARE(form.takeMessages(), QStringList());
    for (auto it = shown.begin(); it != shown.end(); ++it)
        QCOMPARE(form.text(it.key()), it.value());
}

void CorvellFormTest::caseSolvesTheTabItShows_data() {
    QTest::addColumn<GirderKind>("kind");
    QTest::addColumn<Texts>("results");
    QTest::newRow("box girder") << GirderKind::Box << BoxResults;
    QTest::newRow("I-beam girder") << GirderKind::IBeam << BeamResults;
}

// A case presses both solve buttons, as its table or file names no tab's button: the girder
// of the tab it shows is solved, and the other tab's results stay as the form began.
void CorvellFormTest::caseSolvesTheTabItShows() {
    QFETCH(GirderKind, kind);
    QFETCH(Texts, results);
    const runtime::FormDescription program = girder::CorvellForm();
    QJsonObject inputs{{field::Tabs, tabOf(kind)},
                       {field::Load, kind == GirderKind::Box ? "10" : "5"},
                       {field::Span, kind == GirderKind::Box ? "20" : "16"},
                       {field::RequiredMomentX, kind == GirderKind::Box ? "320000" : "102400"},
                       {field::RequiredMomentY, kind == GirderKind::Box ? "80000" : "25600"}};
    for (const auto &[name, text] : BoxExample + BeamExample)
        inputs.insert(name, text);
    QString refused;
    const auto model = runtime::ComputeCase(program, inputs, refused);
    QVERIFY2(model, qPrintable(refused));
    const GirderKind other = kind == GirderKind::Box ? GirderKind::IBeam : GirderKind::Box;
    for (auto it = results.begin(); it != results.end(); ++it)
        QCOMPARE(model->text(it.key()), it.value());
    for (const auto &[quantity, name] : girder::ResultFields(other))
        QCOMPARE(model->text(name), QString());
    QCOMPARE(model->text(girder::StiffnessField(other)), QStringLiteral("刚度校核"));

    // In a window the solve button of the tab behind cannot be pressed: it changes nothing.
    GirderForm form;
    form.setText(field::Tabs, tabOf(kind));
    type(form, BoxExample + BeamExample);
    const Texts before = allTexts(form);
    QVERIFY(form.run(solveOf(other)));
    QCOMPARE(allTexts(form), before);
}

// The required moments of inertia are given like any input (a case's file and a batch's
// columns name them), are listed once, and a case that gives what the estimate proposes has
// the results of the estimate followed by the solve.
void CorvellFormTest::requiredMomentsAreInputs() {
    GirderForm form;
    for (const QString &name : {field::RequiredMomentX, field::RequiredMomentY}) {
        QCOMPARE(form.schema().inputNames().count(name), 1);
        QVERIFY(!form.schema().resultNames().contains(name));
    }
    type(form, {{field::Load, "10"}, {field::Span, "20.5"}});
    QVERIFY(form.run(girder::EstimateAction));
    type(form, BoxExample);
    QVERIFY(form.run(girder::SolveBoxAction));

    QString refused;
    const auto fromCase = runtime::ComputeCase(girder::CorvellForm(), form.inputTexts(), refused);
    QVERIFY2(fromCase, qPrintable(refused));
    QCOMPARE(fromCase->text(field::RequiredMomentX), QStringLiteral("336200"));
    QCOMPARE(fromCase->resultTexts(), form.resultTexts());
    QCOMPARE(fromCase->inputTexts(), form.inputTexts());
}

// A case computed on a fresh form gives the same results whatever was computed before it.
void CorvellFormTest::caseDependsOnNothingBefore() {
    const runtime::FormDescription program = girder::CorvellForm();
    QJsonObject box{{field::Load, "10"}, {field::Span, "20"}};
    for (const auto &[name, text] : BoxExample)
        box.insert(name, text);
    QString refused;
    const auto alone = runtime::ComputeCase(program, box, refused);
    QVERIFY(alone);
    QJsonObject beam{{field::Tabs, BeamTab}, {field::RequiredMomentX, "1e9"}};
    for (const auto &[name, text] : BeamExample)
        beam.insert(name, text);
    runtime::ComputeCase(program, beam, refused);
    const auto after = runtime::ComputeCase(program, box, refused);
    QCOMPARE(after->resultTexts(), alone->resultTexts());
    // Checked against the estimate, which the case left empty: both moments short.
    QCOMPARE(after->text(field::BoxStiffness), QStringLiteral("刚度不合格"));
}

// The sheet lists the inputs of the tab shown with the basic parameters and the required
// moments, and words a stop as the form does.
void CorvellFormTest::sheetOfTheTabShown() {
    const runtime::FormDescription program = girder::CorvellForm();
    GirderForm form;
    form.setText(field::Tabs, BeamTab);
    type(form, BeamExample);
    type(form, {{field::BeamGirderWidth, "16"},
                {field::Load, "5"},
                {field::Span, "16"},
                {field::RequiredMomentX, "5"}});
    const runtime::SheetContent sheet = program.sheetOf(form);
    QStringList captions, symbols;
    for (const runtime::SheetInput &input : sheet.inputs) {
        captions << input.caption;
        symbols << input.symbol;
    }
    // The window's misspelt and bare captions in a record's words, under the formulas' symbols.
    QCOMPARE(captions, (QStringList{"主梁型式", "梁宽度L1", "侧板宽度L2", "加强板宽度L3",
                                    "包板高度h1", "工字钢高度h2", "工字钢露出高度h3", "包板厚度t1",
                                    "斜板厚度t2", "加强板厚度t3", "主梁总高度H", "工字钢宽度B",
                                    "工字钢截面面积S", "工字钢惯性矩Ix", "工字钢惯性矩Iy",
                                    "载荷与葫芦总重", "跨度", "要求垂直惯性矩", "要求水平惯性矩"}));
    QCOMPARE(symbols.mid(12), (QStringList{"Si", "Ixi", "Iyi", "P", "L", "[Ix]", "[Iy]"}));
    QCOMPARE(sheet.inputs.first().value, BeamTab);
    QCOMPARE(sheet.inputs[17].value, QStringLiteral("5"));
    QCOMPARE(sheet.inputs[17].unit, QStringLiteral("cm⁴"));
    QVERIFY(sheet.outcome.stop);
    QCOMPARE(QString::fromStdString(sheet.outcome.stop->what()),
             QStringLiteral("顶板宽度L1−2×t1不大于零：梁宽度L1不大于包板厚度t1的两倍"));
    QCOMPARE(int(sheet.outcome.steps.size()), 2); // d and b, which show why
    QVERIFY(sheet.verdicts.isEmpty());

    // A field the solve cannot take is the sheet's stop, worded as the form words it.
    form.setText(field::BeamGirderWidth, "abc");
    QCOMPARE(QString::fromStdString(program.sheetOf(form).outcome.stop->what()),
             QStringLiteral("梁宽度L1须为数字！"));
    form.setText(field::BeamGirderWidth, "400");
    form.setText(field::BeamMomentX, "");
    QCOMPARE(QString::fromStdString(program.sheetOf(form).outcome.stop->what()),
             QStringLiteral("请输入工字钢惯性矩Ix！"));
}

// A sheet of a case whose requirements were left empty checks against the estimate, as its
// solve does.
void CorvellFormTest::sheetChecksAgainstTheEstimate() {
    GirderForm form;
    type(form, BoxExample);
    type(form, {{field::Load, "10"}, {field::Span, "20"}});
    const runtime::SheetContent sheet = girder::CorvellForm().sheetOf(form);
    QVERIFY(!sheet.outcome.stop);
    QCOMPARE(sheet.verdicts.first().text, girder::StiffnessRecordText(false));
    type(form, {{field::RequiredMomentX, "149620"}, {field::RequiredMomentY, "24132.48"}});
    QCOMPARE(girder::CorvellForm().sheetOf(form).verdicts.first().text,
             girder::StiffnessRecordText(true));
}

// The window's two verdicts are the sheet's checks: Ix against [Ix] and Iy against [Iy] make
// the stiffness, σ against [σ] the strength, each with its value and allowable value; the
// sheet writes its numbers and words as a record does, whichever way the girder comes out.
void CorvellFormTest::sheetVerdictsAreItsChecks_data() {
    QTest::addColumn<QJsonObject>("inputs");
    QTest::addColumn<QString>("stiffness");
    QTest::addColumn<QString>("strength");
    const Entries box10t{{field::Load, "10"}, {field::Span, "20"}};
    QTest::newRow("box failing both")
        << girderCase(GirderKind::Box, BoxExample, box10t) << "刚度不合格"
        << "强度不合格";
    QTest::newRow("I-beam short of Iy")
        << girderCase(GirderKind::IBeam, BeamExample, {{field::Load, "5"}, {field::Span, "16"}})
        << "刚度不合格"
        << "强度合格";
    const Entries heavyBox{
        {field::BoxTopFlangeThickness, "16"}, {field::BoxBottomFlangeThickness, "16"},
        {field::BoxWebThickness, "8"},        {field::BoxTopFlangeWidth, "500"},
        {field::BoxBottomFlangeWidth, "500"}, {field::BoxWebSpacing, "420"},
        {field::BoxWebHeight, "1000"}};
    QTest::newRow("box passing both")
        << girderCase(GirderKind::Box, heavyBox, {{field::Load, "10"}, {field::Span, "16"}})
        << "刚度合格"
        << "强度合格";
    Entries narrowTop = BeamExample;
    narrowTop[0].second = "16"; // no top plate between the side plates
    QTest::newRow("I-beam stopped")
        << girderCase(GirderKind::IBeam, narrowTop, {{field::Load, "5"}, {field::Span, "16"}})
        << "刚度校核"
        << "强度校核";
}

void CorvellFormTest::sheetVerdictsAreItsChecks() {
    QFETCH(QJsonObject, inputs);
    QFETCH(QString, stiffness);
    QFETCH(QString, strength);
    const runtime::FormDescription program = girder::CorvellForm();
    QString refused;
    const std::unique_ptr<runtime::FormModel> model =
        runtime::ComputeCase(program, inputs, refused);
    QVERIFY2(model, qPrintable(refused));
    const GirderKind kind = static_cast<const GirderForm &>(*model).shownKind();
    QCOMPARE(model->text(girder::StiffnessField(kind)), stiffness);
    QCOMPARE(model->text(girder::StrengthField(kind)), strength);

    const runtime::SheetContent sheet = program.sheetOf(*model);
    const runtime::CalculationOutcome &outcome = sheet.outcome;
    QStringList checked;
    for (const runtime::CalculationStep &step : outcome.steps) {
        if (!step.check)
            continue;
        checked << QString::fromStdString(step.symbol + step.check->allowableSymbol);
        QVERIFY(!runtime::StepValueText(sheet, step).isEmpty());
        QVERIFY(step.check->allowable > 0);
    }
    if (outcome.stop) {
        QCOMPARE(checked, QStringList());
        QVERIFY(sheet.verdicts.isEmpty());
    } else {
        QCOMPARE(checked, (QStringList{"Ix[Ix]", "Iy[Iy]", "σ[σ]"}));
        const bool stiff = outcome.step("Ix")->check->passes && outcome.step("Iy")->check->passes;
        QCOMPARE(girder::StiffnessText(stiff), stiffness);
        QCOMPARE(girder::StrengthText(outcome.step("σ")->check->passes), strength);
        QCOMPARE(sheet.verdicts[0].text, girder::StiffnessRecordText(stiff));
    }

    const QString printed = runtime::DocumentTexts(runtime::BuildSheetDocument(sheet)).join(u'\n');
    for (const char *unfit : {"e+", "e-0", "Kg", "KW", "cm^", "惯性距", "箱行", "!"})
        QVERIFY2(!printed.contains(QString::fromUtf8(unfit)), unfit);
}

QTEST_APPLESS_MAIN(CorvellFormTest)
#include "tst_corvellform.moc"
