/*
 * Builds the calculation sheet of a stored section. SectionEntry reopens the record's dimensions,
 * and they are listed as inputs. The properties are then recomputed, with their steps, into a copy
 * of the record, and the steps are cut where the section stops being defined. SheetOfSectionFile
 * adds reading the document and drawing the picture. The listed inputs and the fingerprint both
 * use DimensionText, so the printed numbers are the ones the fingerprint hashes.
 */
#include "form/sectionsheet.h"

#include "core/sectionsteps.h"
#include "form/sectiondocument.h"
#include "form/sectionentry.h"
#include "form/sectionreport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

#include <cmath>
#include <string>

namespace fenwold {
namespace {

using runtime::CalculationOutcome;
using runtime::CalculationStep;
using runtime::ErrorKind;
using runtime::RuntimeError;

// The steps stand up to where the section stops meaning anything: after an area that is not
// positive, or before the first value that came out of a division by zero.
void stopWhereUndefined(CalculationOutcome &outcome) {
    // The non-finite test comes first, so an area that is NaN stops as a division by zero. Each
    // branch returns right after erase, because erase leaves the loop's iterator invalid.
    auto &steps = outcome.steps;
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        if (!std::isfinite(step->value)) {
            outcome.stop = RuntimeError(
                ErrorKind::DivisionByZero,
                UndefinedPropertyCause(QString::fromStdString(step->symbol)).toStdString());
            steps.erase(step, steps.end());
            return;
        }
        // Zero and negative areas both stop here. A step A = -800 is kept, and everything after it
        // is dropped.
        if (step->symbol == "A" && !(step->value > 0)) {
            outcome.stop =
                RuntimeError(ErrorKind::InvalidCall, NoAreaCause(float(step->value)).toStdString());
            steps.erase(step + 1, steps.end());
            return;
        }
    }
}

QList<runtime::SheetInput> sectionInputs(const SectionEntry &entry) {
    // The first row is the shape name, with no letter and no unit. After it comes one row per
    // dimension, in dialog field order.
    QList<runtime::SheetInput> inputs{
        {QStringLiteral("截面形状"), QString(), entry.shape().name, QString()}};
    for (qsizetype i = 0; i < entry.size(); ++i) {
        const SectionDimension &dimension = entry.shape().dimensions[i];
        // The values come from the entry, so a ring lists R and t, which it reads from slots B and
        // t1.
        inputs.append({dimension.caption, dimension.letter, DimensionText(entry.value(i)),
                       QString::fromUtf8(sections::units::Length)});
    }
    return inputs;
}

} // namespace

runtime::ProgramInfo SectionProgram() {
    return {QStringLiteral("fenwold"), QStringLiteral("fenwold"), QStringLiteral("截面几何特性")};
}

QString DimensionText(float value) {
    // For example, "(-10)" becomes "-10". The length test only strips when something stays between
    // the parentheses.
    std::string text = runtime::FormulaNumber(double(value));
    // a formula sets a negative number in parentheses, a table does not
    if (text.size() > 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    return QString::fromStdString(text);
}

QString SectionFingerprint(const sections::SectionRecord &record, const ShapeDescription &shape) {
    // Only the shape name and the shape's own letters enter the hash, so slots the shape does not
    // use cannot change it. QJsonObject keeps its keys sorted.
    const SectionEntry entry(shape, record);
    QJsonObject inputs{{QStringLiteral("shape"), shape.name}};
    for (qsizetype i = 0; i < entry.size(); ++i)
        inputs.insert(shape.dimensions[i].letter, DimensionText(entry.value(i)));
    return runtime::InputFingerprint(inputs);
}

QString NoAreaCause(float area) {
    return QStringLiteral("截面面积为零或负值（A = %1），尺寸不成截面").arg(ReportNumber(area));
}

QString UndefinedPropertyCause(const QString &symbol) {
    return QStringLiteral("截面特性%1无定义（除数为零）").arg(symbol);
}

runtime::SheetContent SectionSheet(const sections::SectionRecord &record,
                                   const ShapeDescription &shape) {
    const SectionEntry entry(shape, record);
    runtime::SheetContent sheet;
    sheet.program = SectionProgram();
    sheet.fingerprint = SectionFingerprint(record, shape);
    sheet.inputs = sectionInputs(entry);
    // Working on a copy leaves the caller's record untouched. The slots this shape does not write
    // keep the stored values.
    sections::SectionRecord recomputed = record;
    entry.computeInto(recomputed, &sheet.outcome);
    stopWhereUndefined(sheet.outcome);
    // the digits of the window's report, so that the sheet and the window read alike
    sheet.valueText = [](const CalculationStep &step) {
        return ReportNumber(static_cast<float>(step.value));
    };
    return sheet;
}

QString SheetOfSectionFile(const QString &path, runtime::SheetContent &sheet,
                           const std::function<runtime::SheetPicture(int shape)> &pictureOf) {
    sections::SectionRecord stored;
    if (const QString cause = ReadSectionDocument(path, stored); !cause.isEmpty())
        return cause;
    // A record with shape code 0, such as an empty one, gets nullptr here and this message.
    const ShapeDescription *shape = ShapeOf(stored.shape);
    if (!shape)
        return QStringLiteral("文件“%1”中没有截面（形状代码 %2），没有可输出的计算书。")
            .arg(QDir::toNativeSeparators(path))
            .arg(stored.shape);
    sheet = SectionSheet(stored, *shape);
    sheet.caseFile = QFileInfo(path).fileName();
    // An empty pictureOf leaves the sheet's picture at its default.
    if (pictureOf)
        sheet.picture = pictureOf(shape->code);
    // An empty cause means the sheet was filled.
    return {};
}

} // namespace fenwold
