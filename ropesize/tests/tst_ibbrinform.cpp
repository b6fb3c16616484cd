#include "core/stringtable.h"
#include "form/ropesizingform.h"

#include <QTest>

#include <memory>

using ropesize::RopeSizingForm;
namespace field = ropesize::field;

namespace {

const QString Refused = "不得输入,只供选择!";

struct Rope {
    QString force, factor, grade = "150", construction = "6×19";
};

void type(RopeSizingForm &form, const Rope &rope) {
    form.setText(field::Force, rope.force);
    form.setText(field::SafetyFactor, rope.factor);
    form.setText(field::Grade, rope.grade);
    form.setText(field::Construction, rope.construction);
}

// The messages a form shows, with their kinds and titles.
struct Shown {
    explicit Shown(RopeSizingForm &form) {
        form.setMessenger([this](const runtime::FormMessage &message) { messages << message; });
    }
    QStringList texts() const {
        QStringList list;
        for (const runtime::FormMessage &message : messages)
            list << message.text;
        return list;
    }
    QList<runtime::FormMessage> messages;
};

// What the engineer is told of a rope beyond the series of its construction.
QString beyondSeries(const QString &computed, const QString &construction, const QString &largest) {
    return QStringLiteral("所需钢丝绳直径%1 mm超出%2系列的标准直径（最大%3 mm），"
                          "所示直径为计算值，不是标准直径。")
        .arg(computed, construction, largest);
}

} // namespace

Q_DECLARE_METATYPE(Rope)

// ibbrin's form driven as the engineer drives the window, with no window: the standard
// diameter and margin as their fields show them, the stops told in ibbrin's boxes, the typed
// list values refused, and cases that start from program start.
class IbbrinFormTest : public QObject {
    Q_OBJECT
private slots:
    void atStart();
    void standardSize_data();
    void standardSize();
    void stopsAfterAnEarlierRope_data();
    void stopsAfterAnEarlierRope();
    void typedChoiceIsRefused_data();
    void typedChoiceIsRefused();
    void missingSizeWordedWithItsNumber();
    void caseDependsOnNothingBefore();
};

void IbbrinFormTest::atStart() {
    RopeSizingForm form;
    QCOMPARE(form.schema().inputNames(), (QStringList{"NT(0)", "NT(1)", "ComS", "ComT"}));
    QCOMPARE(form.schema().resultNames(), (QStringList{"dia", "mor"}));
    QCOMPARE(form.field(field::Grade).items,
             (QStringList{"130", "140", "150", "160", "170", "180", "190", "200"}));
    QCOMPARE(form.field(field::Construction).items, (QStringList{"6×19", "6×37", "8×19", "8×37"}));
    QVERIFY(form.field(field::Grade).editable);
    QCOMPARE(form.text(field::Grade), QStringLiteral("150"));
    QCOMPARE(form.text(field::Construction), QStringLiteral("6×19"));
    for (const QString &name : {field::Force, field::SafetyFactor, field::Diameter, field::Margin})
        QVERIFY(form.text(name).isEmpty());
}

void IbbrinFormTest::standardSize_data() {
    QTest::addColumn<Rope>("rope");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("message");

    QTest::newRow("5 t, K 6, 150, 6×19: 25.82 raised to 26.5") << Rope{"5", "6"} << "26.5"
                                                               << "5"
                                                               << "";
    QTest::newRow("10 t, K 5, 170, 6×37") << Rope{"10", "5", "170", "6×37"} << "32.5"
                                          << "7"
                                          << "";
    QTest::newRow("1 t, K 5: 10.54 raised to 11.0, its zero shown") << Rope{"1", "5"} << "11.0"
                                                                    << "8"
                                                                    << "";
    QTest::newRow("computed exactly 26.5 takes the next size")
        << Rope{"8.427", "5", "200"} << "28.0"
        << "10"
        << "";
    // K·P = 533.91 kgf worked in double puts d on 3.7 in single precision, so the next size
    // is taken; K·P rounded to a single first would leave d just under 3.7.
    QTest::newRow("factored force in double: exactly 3.7 takes the next size")
        << Rope{"0.106782", "5", "130"} << "4.0"
        << "14"
        << "";
    QTest::newRow("computed exactly 41 below the last 8×37 size")
        << Rope{"20.172", "5", "200", "8×37"} << "42.0"
        << "5"
        << "";
    QTest::newRow("small force: first 8×19 size") << Rope{"0.01", "5", "130", "8×19"} << "11.5"
                                                  << "99"
                                                  << "";
    QTest::newRow("force read leniently") << Rope{" 5 t", "6"} << "26.5"
                                          << "5"
                                          << "";

    // The factor as typed: √(5.5·5000/45) = 24.72 takes 25.0 (with 6 it was 26.5), and
    // √(4.5·3000/45) = 17.32 takes 18.5 (with 4, 17.0: a size too small).
    QTest::newRow("factor 5.5 as typed") << Rope{"5", "5.5"} << "25.0"
                                         << "2"
                                         << "";
    QTest::newRow("factor 4.5 as typed") << Rope{"3", "4.5"} << "18.5"
                                         << "12"
                                         << "";
    QTest::newRow("factor 3.15 as typed") << Rope{"10", "3.15", "170", "6×37"} << "26.0"
                                          << "9"
                                          << "";

    // Beyond the series: the computed size, marked, no margin, and the engineer is told.
    QTest::newRow("50 t beyond every 6×19 size") << Rope{"50", "6", "130"} << "87.7（计算值）"
                                                 << "" << beyondSeries("87.7", "6×19", "46.5");
    QTest::newRow("20 t, K 5: 47.1 beyond 6×19") << Rope{"20", "5"} << "47.1（计算值）"
                                                 << "" << beyondSeries("47.1", "6×19", "46.5");
    QTest::newRow("computed exactly 50.0 beyond 8×19")
        << Rope{"20", "6", "160", "8×19"} << "50.0（计算值）"
        << "" << beyondSeries("50.0", "8×19", "41.0");
    QTest::newRow("beyond 6×37") << Rope{"100", "5", "200", "6×37"} << "91.3（计算值）"
                                 << "" << beyondSeries("91.3", "6×37", "65.0");
    // K·P = 9E42 kgf lies beyond the single range; only the diameter is kept as a single.
    QTest::newRow("factored force beyond single precision")
        << Rope{"3E35", "30000"} << "447213600000000000000.0（计算值）"
        << "" << beyondSeries("447213600000000000000.0", "6×19", "46.5");
}

void IbbrinFormTest::standardSize() {
    QFETCH(Rope, rope);
    QFETCH(QString, diameter);
    QFETCH(QString, margin);
    QFETCH(QString, message);

    RopeSizingForm form;
    Shown shown(form);
    type(form, rope);
    QVERIFY(form.run(ropesize::CalculateAction));
    QCOMPARE(shown.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    for (const runtime::FormMessage &told : shown.messages) {
        QCOMPARE(told.kind, int(runtime::PlainMessage));
        QCOMPARE(told.title, QStringLiteral("ibbrin"));
    }
    QCOMPARE(form.text(field::Diameter), diameter);
    QCOMPARE(form.text(field::Margin), margin);
    QVERIFY2(!form.kept().noStandardSize, "cleared at the end of every calculation");
}

void IbbrinFormTest::stopsAfterAnEarlierRope_data() {
    QTest::addColumn<Rope>("rope");
    QTest::addColumn<QString>("message");

    // The force and the factor must be given, be numbers as typed and be greater than 0.
    const QString force = "A.钢丝绳受力(单位:吨力)";
    const QString factor = "B.安全系数";
    QTest::newRow("empty force (a 3.1 mm rope with 100 % margin)")
        << Rope{"", "5"} << "请输入" + force + "！";
    QTest::newRow("force 0") << Rope{"0", "5"} << force + " 必须大于 0";
    QTest::newRow("negative force") << Rope{"-5", "6"} << force + " 必须大于 0";
    QTest::newRow("force with a decimal comma") << Rope{"2,5", "6"} << force + "须为数字！";
    QTest::newRow("force with a thousands comma") << Rope{"1,000", "6"} << force + "须为数字！";
    QTest::newRow("force not a number") << Rope{"abc", "6"} << force + "须为数字！";
    QTest::newRow("empty factor") << Rope{"5", ""} << "请输入" + factor + "！";
    QTest::newRow("factor 0") << Rope{"5", "0"} << factor + " 必须大于 0";
    QTest::newRow("negative factor") << Rope{"5", "-6"} << factor + " 必须大于 0";
    QTest::newRow("factor with a decimal comma") << Rope{"5", "4,5"} << factor + "须为数字！";
    QTest::newRow("grade 0 is no item") << Rope{"5", "6", "0"} << Refused;
    QTest::newRow("force beyond single precision") << Rope{"1E40", "6"} << "溢出";
    QTest::newRow("factored force beyond range") << Rope{"5", "1E308"} << "溢出";
}

// Each row follows a first rope of 5 t, K 6, "150", "6×19" (26.5 mm, margin 5): a calculation
// that stops leaves no diameter or margin of the rope before beside it; a refused list value
// calculates nothing and leaves them.
void IbbrinFormTest::stopsAfterAnEarlierRope() {
    QFETCH(Rope, rope);
    QFETCH(QString, message);
    const bool refused = message == Refused;

    RopeSizingForm form;
    Shown shown(form);
    type(form, Rope{"5", "6"});
    QVERIFY(form.run(ropesize::CalculateAction));
    QCOMPARE(form.text(field::Diameter), QStringLiteral("26.5"));

    type(form, rope);
    form.run(ropesize::CalculateAction);
    QCOMPARE(shown.texts(), QStringList{message});
    QCOMPARE(shown.messages.first().kind,
             int(refused ? runtime::InformationMessage : runtime::PlainMessage));
    QCOMPARE(shown.messages.first().title, QStringLiteral("ibbrin"));
    QCOMPARE(form.text(field::Diameter), refused ? QStringLiteral("26.5") : QString());
    QCOMPARE(form.text(field::Margin), refused ? QStringLiteral("5") : QString());
    QVERIFY(!form.kept().noStandardSize);

    // The form goes on: a sound rope afterwards is sized as usual.
    type(form, Rope{"1", "5"});
    QVERIFY(form.run(ropesize::CalculateAction));
    QCOMPARE(form.text(field::Diameter), QStringLiteral("11.0"));
    QCOMPARE(shown.messages.size(), 1);
}

void IbbrinFormTest::typedChoiceIsRefused_data() {
    QTest::addColumn<Rope>("rope");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("construction");

    QTest::newRow("grade 155") << Rope{"5", "6", "155"} << "150"
                               << "6×19";
    QTest::newRow("grade 15 is not completed to 150") << Rope{"5", "6", "15", "6×37"} << "150"
                                                      << "6×37";
    QTest::newRow("construction 6x19 with a letter x") << Rope{"5", "6", "170", "6x19"} << "170"
                                                       << "6×19";
    QTest::newRow("construction 6*37") << Rope{"5", "6", "150", "6*37"} << "150"
                                       << "6×19";
    // The grade is left first; the refused move stops there.
    QTest::newRow("both typed: only the grade refused") << Rope{"5", "6", "155", "6*37"} << "150"
                                                        << "6*37";
}

void IbbrinFormTest::typedChoiceIsRefused() {
    QFETCH(Rope, rope);
    QFETCH(QString, grade);
    QFETCH(QString, construction);

    RopeSizingForm form;
    Shown shown(form);
    type(form, rope);
    form.run(ropesize::CalculateAction);
    QCOMPARE(shown.texts(), QStringList{Refused});
    QCOMPARE(shown.messages.first().kind, int(runtime::InformationMessage));
    QCOMPARE(shown.messages.first().title, QStringLiteral("ibbrin"));
    QCOMPARE(form.text(field::Grade), grade);
    QCOMPARE(form.text(field::Construction), construction);
    QCOMPARE(form.text(field::Diameter), QString());

    // Leaving a list whose value is an item says nothing.
    QVERIFY(form.acceptChoice(field::Grade));
    QCOMPARE(shown.messages.size(), 1);
}

// The built-in table holds every size; a table that lacks one is worded with its number.
void IbbrinFormTest::missingSizeWordedWithItsNumber() {
    ropesize::RopeSizing sizing;
    sizing.stop =
        runtime::RuntimeError(runtime::ErrorKind::InvalidCall, ropesize::TableStop::NoText);
    sizing.missingText = 120;
    QCOMPARE(ropesize::StopText(sizing), QStringLiteral("找不到编号为120的字符串资源"));
    sizing.stop = runtime::RuntimeError(runtime::ErrorKind::DivisionByZero);
    QCOMPARE(ropesize::StopText(sizing), QStringLiteral("除数为零"));
}

// A case computed on a fresh form gives the same results whatever was computed before it, and
// a refused list value in a case calculates nothing.
void IbbrinFormTest::caseDependsOnNothingBefore() {
    const runtime::FormDescription program = ropesize::IbbrinForm();
    const QJsonObject rope{{field::Force, "10"},
                           {field::SafetyFactor, "5"},
                           {field::Grade, "170"},
                           {field::Construction, "6×37"}};
    QString refused;
    const auto alone = runtime::ComputeCase(program, rope, refused);
    QVERIFY(alone);
    QCOMPARE(alone->text(field::Diameter), QStringLiteral("32.5"));
    QVERIFY(runtime::ComputeCase(program, QJsonObject{{field::SafetyFactor, "4.5"}}, refused));
    const auto after = runtime::ComputeCase(program, rope, refused);
    QCOMPARE(after->resultTexts(), alone->resultTexts());

    QJsonObject typed = rope;
    typed.insert(field::Grade, "155");
    const auto refusedCase = runtime::ComputeCase(program, typed, refused);
    QVERIFY(refusedCase);
    QCOMPARE(refusedCase->text(field::Diameter), QString());
    QCOMPARE(refusedCase->text(field::Grade), QStringLiteral("150"));
}

QTEST_APPLESS_MAIN(IbbrinFormTest)
#include "tst_ibbrinform.moc"
