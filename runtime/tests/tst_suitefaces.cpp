#include "runtime/testsupport/facecheck.h"
#include "runtime/ui/formwidgets.h"
#include "runtime/ui/suitefaces.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QTest>

#include <cstdlib>

using runtime::SuiteFace;

namespace {

// The characters the build step collected from the sources and cut the faces to.
QString collectedCharacters() {
    QFile file(QStringLiteral(CRANE_FACES_DIR "/characters.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll()).trimmed();
}

QFont suiteFont(SuiteFace face, bool bold = false) {
    QFont font;
    font.setFamilies(runtime::SuiteFamilies(face));
    font.setPointSize(12);
    font.setBold(bold);
    return font;
}

// Pixels of the area whose colour is near the given one, as anti-aliased text has it.
int countPixels(const QImage &image, const QRect &area, const QColor &colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - colour.red()) < 60 &&
                     std::abs(pixel.green() - colour.green()) < 60 &&
                     std::abs(pixel.blue() - colour.blue()) < 60;
        }
    return count;
}

} // namespace

class SuiteFacesTest : public QObject {
    Q_OBJECT
private slots:
    void faceHoldsEveryCollectedCharacter_data();
    void faceHoldsEveryCollectedCharacter();
    void formFontsDrawInCutFaces();
    void captionColouredAloneWithoutStyleSheet();
};

void SuiteFacesTest::faceHoldsEveryCollectedCharacter_data() {
    QTest::addColumn<SuiteFace>("face");
    QTest::addColumn<bool>("bold");
    QTest::newRow("serif") << SuiteFace::Serif << false;
    QTest::newRow("serif bold") << SuiteFace::Serif << true;
    QTest::newRow("sans") << SuiteFace::Sans << false;
    QTest::newRow("monospaced sans") << SuiteFace::SansMono << false;
}

// Each cut face is opened as itself (not a fallback), holds the characters of every text, and
// gives 面 and 寸 their glyphs alone, without the Kangxi radicals ⾯ and ⼨ that share them.
void SuiteFacesTest::faceHoldsEveryCollectedCharacter() {
    QFETCH(SuiteFace, face);
    QFETCH(bool, bold);
    const QStringList families = runtime::SuiteFamilies(face);
    QCOMPARE(families.size(), 2);
    QCOMPARE(families.first(), runtime::CutFamily(face));
    QVERIFY(families.last().startsWith(QStringLiteral("Noto ")));

    const QRawFont raw = QRawFont::fromFont(suiteFont(face, bold));
    QCOMPARE(raw.familyName(), runtime::CutFamily(face));
    QCOMPARE(raw.weight() >= QFont::Bold, bold);
    const QString characters = collectedCharacters();
    QVERIFY(characters.size() > 500);
    for (const QChar character : QStringLiteral("截面积尺寸"))
        QVERIFY(characters.contains(character));
    QString missing;
    for (const QChar character : characters)
        if (!raw.supportsCharacter(character))
            missing += character;
    QCOMPARE(missing, QString());
    for (const char32_t radical : {U'\u2F8C', U'\u2F28', U'\u2E80', U'\u2FD5'})
        QVERIFY(!raw.supportsCharacter(radical));
}

void SuiteFacesTest::formFontsDrawInCutFaces() {
    QCOMPARE(QRawFont::fromFont(runtime::FormFont()).familyName(),
             QStringLiteral("Crane Serif SC"));
    QCOMPARE(QRawFont::fromFont(runtime::FormFont(QStringLiteral("隶书"), 16, true)).familyName(),
             QStringLiteral("Crane Serif SC"));
    QCOMPARE(QRawFont::fromFont(runtime::FormFont(QStringLiteral("黑体"))).familyName(),
             QStringLiteral("Crane Sans SC"));
    QCOMPARE(QRawFont::fromFont(runtime::FormFont(QStringLiteral("幼圆"))).familyName(),
             QStringLiteral("Crane Sans SC"));

    // A name the engineer types that the cut faces lack is found in the window's check, and
    // still drawn, by the Noto face behind.
    QLabel label(QStringLiteral("参数 鑫"));
    label.setFont(runtime::FormFont());
    QCOMPARE(formtest::TextsOutsideCutFaces({&label}), QStringList{QStringLiteral(": 鑫")});
}

// The frame's caption takes the colour; the label inside keeps its black text.
void SuiteFacesTest::captionColouredAloneWithoutStyleSheet() {
    QWidget window;
    window.resize(240, 120);
    window.setFont(runtime::FormFont());
    QGroupBox *frame = runtime::AddFrame(&window, QStringLiteral("Frame1"),
                                         QStringLiteral("参数输入"), QRect(8, 8, 220, 100));
    runtime::AddLabel(frame, QStringLiteral("Label1"), QStringLiteral("最大载荷"),
                      QRect(10, 40, 100, 24));
    runtime::SetCaptionColor(frame, runtime::RedField);
    QVERIFY(frame->styleSheet().isEmpty());
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(countPixels(picture, QRect(8, 8, 120, 20), runtime::RedField) > 10);
    QCOMPARE(countPixels(picture, QRect(18, 48, 100, 24), runtime::RedField), 0);
    QVERIFY(countPixels(picture, QRect(18, 48, 100, 24), Qt::black) > 10);
}

QTEST_MAIN(SuiteFacesTest)
#include "tst_suitefaces.moc"
