#include "form/workclassform.h"

#include <QTest>

#include <memory>

using workclass::WorkclassForm;
namespace field = workclass::field;

namespace {

// The inputs in the order of the form: t, T, Y, Qmax, then each load with its share. A list
// shorter than the form leaves the rest as they are.
using Typed = QStringList;

// A field by name and the text typed into it.
using Entries = QList<std::pair<QString, QString>>;

void type(WorkclassForm &form, const Typed &typed) {
    const QStringList names = form.schema().inputNames();
    for (qsizetype i = 0; i < typed.size(); ++i)
        form.setText(names[i], typed[i]);
}

void type(WorkclassForm &form, const Entries &entries) {
    for (const auto &[name, text] : entries)
        form.setText(name, text);
}

// 8 h a day, a cycle every 5 min, 20 years; loads 10, 5 and 2 t of a maximum of 10 t at 50, 30
// and 20 %: C = 518400, Kp = 0.5391, class A8/5m.
const Typed WorkedExample{"8", "5", "20", "10", "10", "50", "5", "30", "2", "20"};
// The same duty with one load of 10 t all the time: A8/5m.
const Typed FullLoad{"8", "5", "20", "10", "10", "100"};

const QString Missing = QStringLiteral("参数未全部输入！");

} // namespace

// ardmere's form driven as the engineer drives the window, with no window: the class of each
// band of cycles and column of Kp, the messages when no class is found, and the class put back
// when a calculation stops.
class ArdmereFormTest : public QObject {
    Q_OBJECT
private slots:
    void bandEdges_data();
    void bandEdges();
    void missingInputsAreToldOnceEach();
    void factorAboveOneIsTold_data();
    void factorAboveOneIsTold();
    void absurdInputsAreTold_data();
    void absurdInputsAreTold();
    void stopPutsTheClassBack_data();
    void stopPutsTheClassBack();
    void clearAllRestoresInitialTexts();
    void caseDependsOnNothingBefore();
};

void ArdmereFormTest::bandEdges_data() {
    QTest::addColumn<Typed>("inputs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("worked example") << WorkedExample << "A8/5m";
    // C = 80 h × 270 × 1 year × 60 / 81 min = 16000 exactly.
    QTest::newRow("C 16000 in first row") << Typed{"80", "81", "1", "10", "10", "60"} << "A2/1Bm";
    QTest::newRow("C just above 16000")
        << Typed{"80", "81", "1.0000001", "10", "10", "60"} << "A3/1Bm";
    // C = 20 h × 270 × 1000 years × 60 / 81 min = 4000000 exactly.
    QTest::newRow("C 4000000 in ninth row")
        << Typed{"20", "81", "1000", "10", "10", "10"} << "A7/4m";
    QTest::newRow("C above 4000000") << Typed{"20", "81", "1000.0001", "10", "10", "10"} << "A8/5m";
    // C = 10 h × 270 × 50 years × 60 / 27 min = 300000, the row of 250000 < C ≤ 500000.
    QTest::newRow("Kp 0.125") << Typed{"10", "27", "50", "10", "10", "12.5"} << "A4/1Am";
    QTest::newRow("Kp just above 0.125, 0.125 as a single")
        << Typed{"10", "27", "50", "10", "10", "12.500000001"} << "A4/1Am";
    QTest::newRow("Kp above 0.125 as a single")
        << Typed{"10", "27", "50", "10", "10", "12.51"} << "A5/2m";
    QTest::newRow("Kp 0.25") << Typed{"10", "27", "50", "10", "10", "25"} << "A5/2m";
    QTest::newRow("Kp 0.5") << Typed{"10", "27", "50", "10", "10", "50"} << "A6/3m";
    QTest::newRow("Kp 1") << Typed{"10", "27", "50", "10", "10", "100"} << "A7/4m";
    // Shares typed with decimals that add up to 100 % whatever binary arithmetic makes of them.
    QTest::newRow("shares of a third each")
        << Typed{"8", "5", "20", "10", "10", "33.3", "5", "33.3", "2", "33.4"} << "A7/4m";
    QTest::newRow("two loads summed")
        << Typed{"10", "27", "50", "10", "5", "90", "10", "10"} << "A5/2m";
    QTest::newRow("blanks and trailing letters")
        << Typed{" 1 0", "27 min", "5 0", "1 0", "10t", "50%"} << "A6/3m";
}

void ArdmereFormTest::bandEdges() {
    QFETCH(Typed, inputs);
    QFETCH(QString, expected);
    WorkclassForm form;
    QCOMPARE(form.text(field::WorkingClass), QStringLiteral("A/m"));
    type(form, inputs);
    QVERIFY(form.run(workclass::CalculateAction));
    QCOMPARE(form.text(field::WorkingClass), expected);
    QCOMPARE(form.takeMessages(), QStringList());
}

// A zero minutes per cycle and a zero maximum load are told once each, in an information box
// titled "出错啦！".
void ArdmereFormTest::missingInputsAreToldOnceEach() {
    WorkclassForm form;
    QList<runtime::FormMessage> shown;
    form.setMessenger([&shown](const runtime::FormMessage &message) { shown << message; });
    type(form, Entries{{field::HoursPerDay, "8"}, {field::DesignLife, "20"}});
    QVERIFY(form.run(workclass::CalculateAction));
    QCOMPARE(shown.size(), 2);
    for (const runtime::FormMessage &message : shown) {
        QCOMPARE(message.text, Missing);
        QCOMPARE(message.kind, int(runtime::InformationMessage));
        QCOMPARE(message.title, QStringLiteral("出错啦！"));
    }
    QCOMPARE(form.text(field::WorkingClass), QStringLiteral("A/m"));

    shown.clear();
    // A text that is no number is not a missing value: it is named.
    type(form, Entries{{field::MinutesPerCycle, "5"}, {field::MaximumLoad, "abc"}});
    QVERIFY(!form.run(workclass::CalculateAction));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("最大载荷须为数字！"));
}

// Kp above 1 has no class: a message names the factor and its cause, and the class of the
// earlier inputs goes back to "A/m"; the next good inputs give their class again.
void ArdmereFormTest::factorAboveOneIsTold_data() {
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("message");
    QTest::newRow("two loads above the maximum load")
        << Entries{{field::Loads[0], "11"},
                   {field::Loads[1], "12"},
                   {field::Shares[0], "50"},
                   {field::Shares[1], "50"}}
        << "载荷谱系数 Kp = 1.5295，大于 1：各载荷所占百分比之和超过 100%，"
           "或有载荷大于最大载荷，无法确定工作级别。";
    QTest::newRow("a load above the maximum load")
        << Entries{{field::Loads[0], "12"}}
        << "载荷谱系数 Kp = 1.728，大于 1：各载荷所占百分比之和超过 100%，"
           "或有载荷大于最大载荷，无法确定工作级别。";
}

void ArdmereFormTest::factorAboveOneIsTold() {
    QFETCH(Entries, entries);
    QFETCH(QString, message);
    WorkclassForm form;
    QList<runtime::FormMessage> shown;
    form.setMessenger([&shown](const runtime::FormMessage &told) { shown << told; });
    type(form, FullLoad);
    QVERIFY(form.run(workclass::CalculateAction));
    QCOMPARE(form.text(field::WorkingClass), QStringLiteral("A8/5m"));
    type(form, entries);
    QVERIFY(form.run(workclass::CalculateAction));
    QCOMPARE(form.text(field::WorkingClass), QStringLiteral("A/m"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, message);
    QCOMPARE(shown[0].kind, int(runtime::InformationMessage));
    QCOMPARE(shown[0].title, QStringLiteral("出错啦！"));
    type(form, Entries{{field::HoursPerDay, "1"},
                       {field::Loads[0], "10"},
                       {field::Shares[0], "50"},
                       {field::Shares[1], "0"}});
    QVERIFY(form.run(workclass::CalculateAction));
    QCOMPARE(form.text(field::WorkingClass), QStringLiteral("A4/1Am")); // C = 64800, Kp = 0.5
    QCOMPARE(shown.size(), 1);
}

void ArdmereFormTest::absurdInputsAreTold_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1e308 hours") << "1e308"
                                 << "10" << QStringList{"溢出"} << "A/m";
    QTest::newRow("beyond the double range") << "1e400"
                                             << "10" << QStringList{"溢出"} << "A/m";
    // A negative load made Kp = −0.5, which the first column took: C = 518400 gave A5/2m.
    QTest::newRow("negative load") << "8"
                                   << "-10" << QStringList{"载荷1 必须大于 0"} << "A/m";
    QTest::newRow("letters") << "eight"
                             << "ten" << QStringList{"每天工作时间须为数字！"} << "A/m";
}

void ArdmereFormTest::absurdInputsAreTold() {
    QFETCH(QString, hours);
    QFETCH(QString, load);
    QFETCH(QStringList, messages);
    QFETCH(QString, expected);
    WorkclassForm form;
    type(form, Typed{hours, "5", "20", "10", load, "50"});
    QCOMPARE(form.run(workclass::CalculateAction), messages.isEmpty());
    QCOMPARE(form.takeMessages(), messages);
    QCOMPARE(form.text(field::WorkingClass), expected);
}

// A calculation that stops leaves no class of earlier inputs beside the new ones. Every input
// it cannot take is named, as the engineer knows it, and shares that add up to more than 100 %
// are told with their sum.
void ArdmereFormTest::stopPutsTheClassBack_data() {
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("no cycle time") << Entries{{field::MinutesPerCycle, ""}} << QStringList{Missing};
    QTest::newRow("maximum load not a number")
        << Entries{{field::MaximumLoad, "abc"}} << QStringList{"最大载荷须为数字！"};
    QTest::newRow("design life beyond range")
        << Entries{{field::DesignLife, "1e400"}} << QStringList{"溢出"};
    // 10 t at 40 % and 5 t at 80 % gave A7/4m.
    QTest::newRow("shares add up to 120 %")
        << Entries{{field::Shares[0], "40"}, {field::Loads[1], "5"}, {field::Shares[1], "80"}}
        << QStringList{"各载荷所占百分比之和为 120%，超过 100%，无法确定工作级别。"};
    QTest::newRow("shares add up to 200 %")
        << Entries{{field::Loads[1], "10"}, {field::Shares[1], "100"}}
        << QStringList{"各载荷所占百分比之和为 200%，超过 100%，无法确定工作级别。"};
    QTest::newRow("a share above 100 %") << Entries{{field::Shares[0], "120"}}
                                         << QStringList{"载荷1所占百分比 必须在 0 到 100 之间"};
    QTest::newRow("a negative share") << Entries{{field::Loads[1], "5"}, {field::Shares[1], "-10"}}
                                      << QStringList{"载荷2所占百分比 必须在 0 到 100 之间"};
    QTest::newRow("no first load")
        << Entries{{field::Loads[0], ""}} << QStringList{"请输入载荷1！"};
    QTest::newRow("no share of the first load")
        << Entries{{field::Shares[0], " "}} << QStringList{"请输入载荷1所占百分比！"};
    QTest::newRow("a load not a number")
        << Entries{{field::Loads[2], "abc"}} << QStringList{"载荷3须为数字！"};
    QTest::newRow("a load with a decimal comma")
        << Entries{{field::Loads[1], "5,5"}} << QStringList{"载荷2须为数字！"};
    QTest::newRow("a negative load")
        << Entries{{field::Loads[3], "-2"}} << QStringList{"载荷4 不能小于 0"};
    QTest::newRow("no working hours")
        << Entries{{field::HoursPerDay, ""}} << QStringList{"请输入每天工作时间！"};
    QTest::newRow("zero working hours")
        << Entries{{field::HoursPerDay, "0"}} << QStringList{"每天工作时间 必须大于 0"};
    QTest::newRow("negative design life")
        << Entries{{field::DesignLife, "-20"}} << QStringList{"设计寿命 必须大于 0"};
    QTest::newRow("negative cycle time")
        << Entries{{field::MinutesPerCycle, "-5"}} << QStringList{"每次循环时间 不能小于 0"};
    QTest::newRow("cycle time not a number")
        << Entries{{field::MinutesPerCycle, "five"}} << QStringList{"每次循环时间须为数字！"};
    QTest::newRow("zero cycle time")
        << Entries{{field::MinutesPerCycle, "0"}} << QStringList{Missing};
    QTest::newRow("negative maximum load")
        << Entries{{field::MaximumLoad, "-10"}} << QStringList{"最大载荷 不能小于 0"};
}

void ArdmereFormTest::stopPutsTheClassBack() {
    QFETCH(Entries, entries);
    QFETCH(QStringList, messages);
    WorkclassForm form;
    type(form, FullLoad);
    QVERIFY(form.run(workclass::CalculateAction));
    QCOMPARE(form.text(field::WorkingClass), QStringLiteral("A8/5m"));
    type(form, entries);
    form.run(workclass::CalculateAction);
    QCOMPARE(form.takeMessages(), messages);
    QCOMPARE(form.text(field::WorkingClass), QStringLiteral("A/m"));
}

void ArdmereFormTest::clearAllRestoresInitialTexts() {
    WorkclassForm form;
    const QStringList inputs = form.schema().inputNames();
    QCOMPARE(inputs.size(), 14);
    for (qsizetype i = 0; i < inputs.size(); ++i)
        form.setText(inputs[i], QString::number(i + 1));
    form.setText(field::WorkingClass, QStringLiteral("A5/2m"));
    QVERIFY(form.run(workclass::ClearAction));
    for (const QString &name : inputs)
        QVERIFY(form.text(name).isEmpty());
    QCOMPARE(form.text(field::WorkingClass), QStringLiteral("A/m"));
    QCOMPARE(form.takeMessages(), QStringList());
}

// A case computed on a fresh form gives the same results whatever was computed before it.
void ArdmereFormTest::caseDependsOnNothingBefore() {
    const runtime::FormDescription program = workclass::ArdmereForm();
    QString refused;
    QJsonObject worked;
    const QStringList names = WorkclassForm().schema().inputNames();
    for (qsizetype i = 0; i < WorkedExample.size(); ++i)
        worked.insert(names[i], WorkedExample[i]);
    const auto alone = runtime::ComputeCase(program, worked, refused);
    QVERIFY(alone);
    QCOMPARE(alone->text(field::WorkingClass), QStringLiteral("A8/5m"));
    QJsonObject heavy = worked;
    heavy.insert(field::Loads[0], "12");
    QVERIFY(runtime::ComputeCase(program, heavy, refused));
    QJsonObject partial;
    partial.insert(field::HoursPerDay, "8");
    const auto afterPartial = runtime::ComputeCase(program, partial, refused);
    QCOMPARE(afterPartial->text(field::WorkingClass), QStringLiteral("A/m"));
    const auto after = runtime::ComputeCase(program, worked, refused);
    QCOMPARE(after->resultTexts(), alone->resultTexts());
}

QTEST_APPLESS_MAIN(ArdmereFormTest)
#include "tst_ardmereform.moc"
