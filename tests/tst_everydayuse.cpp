#include "lug/ui/lugcheckwindow.h"
#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formtest.h"
#include "runtime/ui/formview.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using formtest::Find;

namespace {

// A lifting lug that passes, as the engineer types it, in the order of the window's fields.
const QList<std::pair<QString, QString>> Lug{
    {"Text1(0)", "10"}, {"Text2", "45"},    {"Text1(1)", "200"}, {"Text1(2)", "50"},
    {"Text1(3)", "60"}, {"Text1(4)", "20"}, {"Text6", "170"},
};

} // namespace

// The keyboard, the results and the clipboard of a form window as an engineer uses them, on
// harnock's window (every form window is bound to its form the same way).
class EverydayUseTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        recorder_ = std::make_unique<formtest::MessageRecorder>();
        window_ = std::make_unique<lug::LugCheckWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        recorder_.reset();
    }

    // Return goes from field to field in reading order and, in the last, calculates.
    void returnGoesOnThenCalculates() {
        auto *field = Find<QLineEdit>(window_.get(), "Text1(0)");
        field->setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < Lug.size(); ++i) {
            auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(focused);
            visited << focused->objectName();
            formtest::TypeInto(focused, textOf(focused->objectName()));
            QTest::keyClick(focused, Qt::Key_Return);
        }
        QStringList typed;
        for (const auto &[name, text] : Lug)
            typed << name;
        QCOMPARE(QSet<QString>(visited.begin(), visited.end()),
                 QSet<QString>(typed.begin(), typed.end()));
        QVERIFY(!Find<QLineEdit>(window_.get(), "Text3(0)")->text().isEmpty());
    }

    // Results computed from other inputs turn grey under a title that says so; saving computes
    // them anew, so that the case holds what the window shows.
    void changedInputMakesResultsStale() {
        typeLug();
        formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
        const QString passed = Find<QLineEdit>(window_.get(), "Text3(0)")->text();
        QVERIFY(!window_->windowTitle().contains(runtime::StaleResultsText));

        formtest::TypeInto(Find<QLineEdit>(window_.get(), "Text1(0)"), "100");
        QVERIFY(window_->windowTitle().contains(runtime::StaleResultsText));
        QVERIFY(window_->property("resultsStale").toBool());
        QCOMPARE(Find<QLineEdit>(window_.get(), "Text3(0)")->text(), passed);

        QTemporaryDir folder;
        const QString path = folder.filePath("lug.harnock");
        formtest::TriggerWithFile(window_.get(), "caseSave", path);
        QVERIFY(!window_->property("resultsStale").toBool());
        const QString now = Find<QLineEdit>(window_.get(), "Text3(0)")->text();
        QVERIFY(now != passed);
        QCOMPARE(formtest::ReadJson(path)["results"].toObject()["Text3(0)"].toString(), now);
    }

    // 复制结果: captions with units and texts, tab-separated, a line each.
    void copyResultsGivesATable() {
        typeLug();
        formtest::Click(Find<QPushButton>(window_.get(), "Command1"));
        formtest::Trigger(window_.get(), "copyResults");
        const QStringList lines =
            QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.contains(QStringLiteral("吊耳受力F（吨）\t10")));
        QVERIFY(
            lines.contains("断面A1－B1\t" + Find<QLineEdit>(window_.get(), "Text3(0)")->text()));
        for (const QString &line : lines)
            QCOMPARE(line.count(u'\t'), 1);
    }

    // The sheet's export suggests the case's folder and name, or for a case not saved the
    // documents folder and the program's caption.
    void exportSuggestsTheCasesPlace() {
        {
            formtest::FileDialogAnswerer cancel;
            formtest::Trigger(window_.get(), "sheetExport");
            QCOMPARE(cancel.suggestions.size(), 1);
            QCOMPARE(QFileInfo(cancel.suggestions[0]).fileName(),
                     formtest::Cases(window_.get())->info().caption + ".pdf");
        }
        typeLug();
        QTemporaryDir folder;
        formtest::TriggerWithFile(window_.get(), "caseSave", folder.filePath("吊耳.harnock"));
        formtest::FileDialogAnswerer cancel;
        formtest::Trigger(window_.get(), "sheetExport");
        QCOMPARE(cancel.suggestions.value(0), folder.filePath("吊耳.pdf"));
    }

private:
    static QString textOf(const QString &name) {
        for (const auto &[field, text] : Lug)
            if (field == name)
                return text;
        return {};
    }
    void typeLug() {
        for (const auto &[name, text] : Lug)
            formtest::TypeInto(Find<QLineEdit>(window_.get(), name), text);
    }

    std::unique_ptr<formtest::MessageRecorder> recorder_;
    std::unique_ptr<lug::LugCheckWindow> window_;
};

QTEST_MAIN(EverydayUseTest)
#include "tst_everydayuse.moc"
