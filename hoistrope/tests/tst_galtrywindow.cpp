/*
 * Tests the rope selection window as the engineer sees it: its start state, the texts of its lists
 * and labels, the messages a calculation raises, and the results shown in Text4 and Text6. init
 * builds a fresh MessageRecorder and window before each case, and cleanup drops the window before
 * the recorder. enter types the four texts, picks the three lists and clicks Command1, and each
 * test then reads the recorder and the result fields. Two further checks run a random session and
 * compare every shown text with the suite's cut faces.
 */
#include "runtime/testsupport/facecheck.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/testsupport/monkeytest.h"
#include "runtime/ui/formwidgets.h"
#include "ui/ropeselectionwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using formtest::Find;
using runtime::ArrayName;

namespace {

// These texts are compared word for word with what the recorder caught, so any change to a message
// must be made here too.
const QString NoWidth = "您还未输入宽度B呢!";
const QString NoStrength = "您用的钢丝绳的抗拉强度是多少？提示一下：平时用的最多的是1770的。";
const QString TooLarge = "没有这么大的卸扣了，自己想办法吧！";

// List positions: strength 3 is "1770"; core 0 fibre, 1 steel; slings 0 two, 1 four.
struct Lift {
    QString h, l, b, q;
    // By the list positions noted above, the defaults are a 1770 strength, a fibre core and two
    // slings.
    int strength = 3, core = 0, slings = 0;
};

} // namespace

Q_DECLARE_METATYPE(Lift)

class GaltryTest : public QObject {
    Q_OBJECT
private slots:
    void textsInCutFaces();
    void absurdSessionShowsNoUndefinedValue();
    void init();
    void cleanup();
    void windowAtStart();
    void selection_data();
    void selection();
    void tooLargeForAnyShackle();
    void previousCoefficientStays();
    void stopShownAndResultsCleared();

private:
    void enter(const Lift &lift);
    QString field(const char *name) const { return Find<QLineEdit>(window.get(), name)->text(); }

    std::unique_ptr<hoistrope::RopeSelectionWindow> window;
    std::unique_ptr<formtest::MessageRecorder> recorder;
};

void GaltryTest::init() {
    recorder = std::make_unique<formtest::MessageRecorder>();
    window = std::make_unique<hoistrope::RopeSelectionWindow>();
    window->show();
}

void GaltryTest::cleanup() {
    window.reset();
    recorder.reset();
}

void GaltryTest::enter(const Lift &lift) {
    formtest::TypeInto(Find<QLineEdit>(window.get(), "Text1"), lift.h);
    formtest::TypeInto(Find<QLineEdit>(window.get(), "Text2"), lift.l);
    formtest::TypeInto(Find<QLineEdit>(window.get(), "Text3"), lift.b);
    formtest::TypeInto(Find<QLineEdit>(window.get(), "Text5"), lift.q);
    Find<QComboBox>(window.get(), "klqd")->setCurrentIndex(lift.strength);
    Find<QComboBox>(window.get(), "sxcz")->setCurrentIndex(lift.core);
    Find<QComboBox>(window.get(), "ddfb")->setCurrentIndex(lift.slings);
    formtest::Click(Find<QPushButton>(window.get(), "Command1"));
}

void GaltryTest::windowAtStart() {
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("galtry选择"));
    const QList<std::pair<const char *, QStringList>> lists{
        {"klqd", {"请选择抗拉强度", "1470", "1570", "1670", "1770", "1870", "1960", "2160"}},
        {"sxcz", {"请选择绳芯材料", "纤维芯", "钢芯"}},
        {"ddfb", {"请选择吊点分布", "二点起吊", "四点起吊"}},
    };
    for (const auto &[name, texts] : lists) {
        auto *list = Find<QComboBox>(window.get(), name);
        // Each list starts at index -1 and shows its prompt as placeholder text rather than as an
        // item, so texts.first() is the prompt and texts.mid(1) the items.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->placeholderText(), texts.first());
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, texts.mid(1));
    }
    const QList<std::pair<QString, QString>> labels{
        {"Label1", "钢丝绳公称抗拉强度："},
        {"Label3", "绳芯材料："},
        {"Label2", "吊点分布："},
        {ArrayName("Label5", 0), "H（m）："},
        {ArrayName("Label5", 1), "L（m）："},
        {ArrayName("Label5", 2), "B（m）："},
        {ArrayName("Label5", 3), "N/mm"},
        {ArrayName("Label5", 4), "2"},
        {ArrayName("Label5", 6), "载荷重："},
        {ArrayName("Label5", 7), "t"},
        {ArrayName("Label4", 0), "钢丝绳直径（mm）："},
        {ArrayName("Label4", 5), "卸扣型号："},
        {ArrayName("Label4", 1), "若无，按系列往高级选用"},
        {ArrayName("Label4", 2), "GB3811以M6运动绳选用，"},
        {ArrayName("Label4", 3), "可据经验相应调整。仅供"},
        {ArrayName("Label4", 4), "参考，不对实际操作负责。"},
    };
    for (const auto &[name, text] : labels)
        QCOMPARE(Find<QLabel>(window.get(), name)->text(), text);
    QCOMPARE(Find<QPushButton>(window.get(), "Command1")->text(), QStringLiteral("计算"));
    // The sketch must be visible once init has shown the window.
    QVERIFY(Find<QWidget>(window.get(), "Image1")->isVisible());
    // All six fields start empty, the two results included.
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        QVERIFY(field(name).isEmpty());
}

// The lists and fields reach the form and the results come back to the screen; the form's
// own table of selections is tst_galtryform's.
void GaltryTest::selection_data() {
    QTest::addColumn<Lift>("lift");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("shackle");

    // F = 58890.67 N, d = 23.78 mm.
    QTest::newRow("two slings, 1770 fibre core")
        << Lift{"3", "4", "", "10", 3, 0, 0} << QStringList{} << "24"
        << "M-DW10";
    // A width of 0 typed: the diagonal equals L, F = 29445.33 N, d = 16.13 mm.
    QTest::newRow("four slings on a width of 0")
        << Lift{"3", "4", "0", "10", 3, 1, 1} << QStringList{NoWidth} << "18"
        << "M-DW5";
    // With all three lists cleared, only the strength is asked for, never the core or the
    // arrangement; no diameter is found, yet a shackle is still chosen from F.
    QTest::newRow("only the first missing input is asked")
        << Lift{"3", "4", "", "10", -1, -1, -1} << QStringList{NoStrength} << ""
        << "M-DW5";
}

void GaltryTest::selection() {
    QFETCH(Lift, lift);
    QFETCH(QStringList, messages);
    QFETCH(QString, diameter);
    QFETCH(QString, shackle);

    enter(lift);
    QCOMPARE(recorder->texts(), messages);
    // Every message is of kind 0 and has no title.
    for (const auto &message : recorder->messages) {
        QCOMPARE(message.kind, 0);
        QVERIFY(message.title.isEmpty());
    }
    QCOMPARE(field("Text4"), diameter);
    QCOMPARE(field("Text6"), shackle);
}

void GaltryTest::tooLargeForAnyShackle() {
    // The box comes after the diameter is shown and before the apology replaces the shackle.
    QStringList seen;
    // Takes the recorder's place for this case and snapshots both result fields as each message
    // arrives; the previous function is put back right after the click.
    auto previous =
        runtime::SetMessageFunction([&](const QString &text, int kind, const QString &) {
            seen << text << QString::number(kind) << field("Text4") << field("Text6");
        });
    enter(Lift{"1", "0", "", "200.0001", 3, 0, 0}); // F = 980000.49 N, d = 97.02 mm
    runtime::SetMessageFunction(previous);
    // At the moment of the box, Text4 already shows 98 and Text6 is still empty, so the diameter
    // is written before the message and the shackle after it.
    QCOMPARE(seen, (QStringList{TooLarge, "0", "98", ""}));
    QCOMPARE(field("Text4"), QStringLiteral("98"));
    QCOMPARE(field("Text6"), QStringLiteral("抱歉！帮不上你的忙！"));
}

// The window keeps the coefficient between clicks, as the engineer's session always has.
void GaltryTest::previousCoefficientStays() {
    enter(Lift{"3", "4", "", "10", 0, 0, 0}); // 1470 fibre core: C = 0.107
    QCOMPARE(field("Text4"), QStringLiteral("26"));
    // Four slings with the strength no longer chosen: C stays 0.107, d = 19.11.
    enter(Lift{"3", "4", "3", "10", -1, 1, 1});
    // Only the strength is missing, so only its prompt appears; the old C of 0.107 still gives d =
    // 19.11 and a shown diameter of 20.
    QCOMPARE(recorder->texts(), QStringList{NoStrength});
    QCOMPARE(field("Text4"), QStringLiteral("20"));
    QCOMPARE(field("Text6"), QStringLiteral("M-DW5"));
}

// The form's words for a stop reach the engineer in a message box, and the results of the
// lift before go.
void GaltryTest::stopShownAndResultsCleared() {
    enter(Lift{"3", "4", "", "10", 3, 0, 0});
    QCOMPARE(field("Text4"), QStringLiteral("24"));
    recorder->clear();

    // Four slings with B empty stop the form on B before the strength is asked about, and both
    // results of the previous lift are emptied.
    enter(Lift{"3", "4", "", "10", -1, -1, 1});
    QCOMPARE(recorder->texts(), QStringList{"请输入B（m）！"});
    QCOMPARE(recorder->messages.last().kind, 0);
    QCOMPARE(field("Text4"), QString());
    QCOMPARE(field("Text6"), QString());
}

void GaltryTest::absurdSessionShowsNoUndefinedValue() {
    const formtest::MonkeyReport report = formtest::RunMonkey(window.get(), {}, 1500, 2026);
    // The random session must press at least 51 buttons and 6 menu entries, and no text may show
    // an undefined value; any such texts are joined into the failure message.
    QVERIFY(report.buttonsPressed > 50);
    QVERIFY(report.menuEntriesPressed > 5);
    QVERIFY2(report.undefinedTexts.isEmpty(), qPrintable(report.undefinedTexts.join(" | ")));
}

// Every caption, list entry and preset text is in the suite's cut faces.
void GaltryTest::textsInCutFaces() {
    QCOMPARE(formtest::TextsOutsideCutFaces({window.get()}), QStringList());
}

QTEST_MAIN(GaltryTest)
#include "tst_galtrywindow.moc"
