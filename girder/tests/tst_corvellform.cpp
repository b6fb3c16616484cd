#include "corvellexamples.h"
#include "form/girderform.h"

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
    void requirementsTypedAreUsedAsTheyStand();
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
    QTest::addColumn<QString>("requiredX");
    QTest::addColumn<QString>("requiredY");
    QTest::addColumn<QStringList>("messages");
    // Iy is kept as a single: 20 × 3.3 × 7.7² shows 7 digits, Ix 15.
    QTest::newRow("single precision Iy") << "3.3"
                                         << "7.7"
                                         << "15652.56"
                                         << "3913.14" << QStringList();
    QTest::newRow("Iy past 7 digits") << "1"
                                      << "1234.567"
                                      << "121932454.19912"
                                      << "3.048311E+07" << QStringList();
    // A zero proposal asks for the basic parameters, and the estimate goes on.
    QTest::newRow("no load") << ""
                             << "20"
                             << "0"
                             << "0" << QStringList{NoParameters};
    QTest::newRow("no span") << "10"
                             << ""
                             << "0"
                             << "0" << QStringList{NoParameters};
    // What the estimate cannot show goes back to its initial text.
    QTest::newRow("beyond the double range") << "1e300"
                                             << "1e10"
                                             << ""
                                             << "" << QStringList{"溢出"};
    QTest::newRow("Iy beyond a single") << "1e30"
                                        << "1e10"
                                        << ""
                                        << "" << QStringList{"溢出"};
}

void CorvellFormTest::estimate() {
    QFETCH(QString, load);
    QFETCH(QString, span);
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
    QCOMPARE(form.run(girder::EstimateAction), messages != QStringList{"溢出"});
    QCOMPARE(told, messages);
    QCOMPARE(form.text(field::RequiredMomentX), requiredX);
    QCOMPARE(form.text(field::RequiredMomentY), requiredY);
    if (messages == QStringList{NoParameters})
        QCOMPARE(shownWhenTold, (QStringList{"0", ""}));
}

// A typed requirement is used as it stands at the solve: none at all passes, Ix short but Iy
// enough passes, both short fail.
void CorvellFormTest::requirementsTypedAreUsedAsTheyStand() {
    GirderForm form;
    type(form, BoxExample);
    QVERIFY(form.run(girder::SolveBoxAction));
    QCOMPARE(form.text(field::BoxStiffness), QStringLiteral("刚度合格"));
    type(form, {{field::RequiredMomentX, "320000"}, {field::RequiredMomentY, "20000"}});
    QVERIFY(form.run(girder::SolveBoxAction));
    QCOMPARE(form.text(field::BoxStiffness), QStringLiteral("刚度合格"));
    type(form, {{field::RequiredMomentY, "24132.49"}});
    QVERIFY(form.run(girder::SolveBoxAction));
    QCOMPARE(form.text(field::BoxStiffness), QStringLiteral("刚度不合格"));
    // Typed over, the requirement keeps its text; the solve writes none of it.
    QCOMPARE(form.text(field::RequiredMomentY), QStringLiteral("24132.49"));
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

    QTest::newRow("box: all plates empty")
        << GirderKind::Box
        << Entries{{field::BoxTopFlangeThickness, ""}, {field::BoxBottomFlangeThickness, ""},
                   {field::BoxWebThickness, ""},       {field::BoxTopFlangeWidth, ""},
                   {field::BoxBottomFlangeWidth, ""},  {field::BoxWebSpacing, ""},
                   {field::BoxWebHeight, ""}}
        << "截面面积S为零，无法求中心位置Yc：请输入翼缘厚度t1、t2，腹板厚度t3，翼缘宽度B1、B2和"
           "腹板高度H！"
        << Texts{{field::BoxArea, "0"}, {field::BoxWeight, "0"}};
    QTest::newRow("box: no flange widths")
        << GirderKind::Box
        << Entries{{field::BoxTopFlangeWidth, ""}, {field::BoxBottomFlangeWidth, ""}}
        << "上翼缘宽度B1和下翼缘宽度B2均为零，无法求截面模数Wy：请输入翼缘宽度！"
        << Texts{{field::BoxArea, "96"},
                 {field::BoxWeight, "76.4904"},
                 {field::BoxCentroidHeight, "41"},
                 {field::BoxMomentX, "51200"},
                 {field::BoxModulusX, "1248.78048780488"},
                 {field::BoxMomentY, "19632.48"}};
    QTest::newRow("box: flange 1e300 thick")
        << GirderKind::Box << Entries{{field::BoxTopFlangeThickness, "1e300"}} << "溢出"
        << Texts{{field::BoxArea, "3E+300"}, {field::BoxWeight, "2.390325E+300"}};
    QTest::newRow("I-beam: all empty")
        << GirderKind::IBeam << beamOnly({})
        << "截面面积S为零，无法求中心位置C：请输入各板的宽度、高度、厚度和工字钢截面面积S！"
        << Texts{{field::BeamGirderArea, "0"},
                 {field::BeamGirderWeight, "0"},
                 {field::BeamTotalWeight, "0"}};
    QTest::newRow("I-beam: height missing")
        << GirderKind::IBeam << beamOnly({{field::BeamArea, "10"}, {field::BeamMomentX, "100"}})
        << "中心位置C为零，无法求截面模数Wx：请检查主梁总高度H和各板尺寸！"
        << Texts{{field::BeamGirderArea, "10"},
                 {field::BeamGirderWeight, "8.007"},
                 {field::BeamTotalWeight, "160.14"},
                 {field::BeamCentroidHeight, "0"},
                 {field::BeamGirderMomentX, "100"}};
    QTest::newRow("I-beam: girder width missing")
        << GirderKind::IBeam << Entries{{field::BeamGirderWidth, ""}}
        << "梁宽度L1为零，无法求截面模数Wy：请输入梁宽度L1！"
        << Texts{{field::BeamGirderArea, "174.72"},
                 {field::BeamGirderWeight, "139.898304"},
                 {field::BeamTotalWeight, "2797.96608"},
                 {field::BeamCentroidHeight, "35.2524725274725"},
                 {field::BeamGirderMomentX, "140655.576531868"},
                 {field::BeamModulusX, "3989.94925596365"},
                 {field::BeamGirderMomentY, "-4828.6464"}};
    QTest::newRow("I-beam: table moment Ix missing")
        << GirderKind::IBeam
        << beamOnly({{field::BeamGirderWidth, "100"},
                     {field::BeamHeight, "200"},
                     {field::BeamArea, "10"},
                     {field::BeamMomentY, "50"}})
        << "截面模数Wx为零，无法校核强度：请检查截面尺寸！"
        << Texts{{field::BeamGirderArea, "10"},       {field::BeamGirderWeight, "8.007"},
                 {field::BeamTotalWeight, "160.14"},  {field::BeamCentroidHeight, "10"},
                 {field::BeamGirderMomentX, "0"},     {field::BeamModulusX, "0"},
                 {field::BeamGirderMomentY, "50"},    {field::BeamModulusY, "10"},
                 {field::BeamStiffness, "刚度不合格"}};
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
    Texts expected = allTexts(form);
    for (const auto &[quantity, name] : girder::ResultFields(kind))
        expected[name] = QString();
    expected[girder::StiffnessField(kind)] = QStringLiteral("刚度校核");
    expected[girder::StrengthField(kind)] = QStringLiteral("强度校核");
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
    QCOMPARE(after->text(field::BoxStiffness), QStringLiteral("刚度合格"));
}

// The sheet lists the inputs of the tab shown with the basic parameters and the required
// moments, and words a stop as the form does.
void CorvellFormTest::sheetOfTheTabShown() {
    const runtime::FormDescription program = girder::CorvellForm();
    GirderForm form;
    form.setText(field::Tabs, BeamTab);
    type(form, beamOnly({{field::BeamArea, "10"}, {field::BeamMomentX, "100"}}));
    type(form, {{field::RequiredMomentX, "5"}});
    const runtime::SheetContent sheet = program.sheetOf(form);
    QStringList captions;
    for (const runtime::SheetInput &input : sheet.inputs)
        captions << input.caption;
    QCOMPARE(captions, (QStringList{"主梁型式", "梁宽度L1", "侧板宽度L2", "加强板宽度L3",
                                    "包板高度h1", "工字钢高度h2", "工字钢露出高度h3", "包板厚度t1",
                                    "斜板厚度t2", "加强板厚度t3", "主梁总高度H", "工字钢宽度B",
                                    "工字钢截面面积S", "工字钢惯性距Ix", "工字钢惯性距Iy",
                                    "载荷与葫芦总重", "跨度", "要求Ix", "要求Iy"}));
    QCOMPARE(sheet.inputs.first().value, BeamTab);
    QCOMPARE(sheet.inputs[17].symbol, QStringLiteral("[Ix]"));
    QCOMPARE(sheet.inputs[17].value, QStringLiteral("5"));
    QCOMPARE(sheet.inputs[17].unit, QStringLiteral("cm^4"));
    QVERIFY(sheet.outcome.stop);
    QCOMPARE(QString::fromStdString(sheet.outcome.stop->what()),
             QStringLiteral("中心位置C为零，无法求截面模数Wx：请检查主梁总高度H和各板尺寸！"));
    QVERIFY(sheet.verdicts.isEmpty());
}

QTEST_APPLESS_MAIN(CorvellFormTest)
#include "tst_corvellform.moc"
