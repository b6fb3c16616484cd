#pragma once

// Checks a calculation sheet's content the same way for every program: each substituted
// formula against the result printed beside it, and the text of the exported PDF against the
// parts it must hold.

#include "runtime/testsupport/casetest.h"
#include "runtime/testsupport/formulaeval.h"
#include "runtime/testsupport/pdftext.h"
#include "runtime/ui/calcsheet.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <functional>

namespace formtest {

// How far the result shown for a step may lie from the value of its formula with numbers.
using Tolerance =
    std::function<double(const runtime::CalculationStep &step, const QString &shown, double value)>;

// One unit of the last digit shown.
inline double LastDigitTolerance(const runtime::CalculationStep &, const QString &shown, double) {
    return LastDigitUnit(shown);
}

// The steps whose formula with numbers does not give the result shown within the tolerance
// (one unit of its last digit unless told), each as "σ1 = 1000×76.1958/(20×200) gives 19.049,
// shown 19.05". A step without a formula with numbers (a value looked up in a table) is left
// out; StepsWithoutFormula names those.
inline QStringList FormulaDisagreements(const runtime::SheetContent &content,
                                        const Tolerance &tolerance = LastDigitTolerance) {
    QStringList disagreements;
    for (const runtime::CalculationStep &step : content.outcome.steps) {
        if (step.substituted.empty())
            continue;
        const QString shown = runtime::StepValueText(content, step);
        const QString formula = QString::fromStdString(step.substituted);
        const std::optional<double> value = FormulaEvaluator::Evaluate(formula);
        if (!value || std::abs(*value - shown.toDouble()) > tolerance(step, shown, *value))
            disagreements << QStringLiteral("%1 = %2 gives %3, shown %4")
                                 .arg(QString::fromStdString(step.symbol), formula)
                                 .arg(value ? QString::number(*value, 'g', 17) : QString("—"))
                                 .arg(shown);
    }
    return disagreements;
}

// The symbols of the steps that carry no formula with numbers.
inline QStringList StepsWithoutFormula(const runtime::SheetContent &content) {
    QStringList symbols;
    for (const runtime::CalculationStep &step : content.outcome.steps)
        if (step.substituted.empty())
            symbols << QString::fromStdString(step.symbol);
    return symbols;
}

// The text of the sheet that window exports to the PDF file at path, as a reader gets it back.
inline QString ExportedSheetText(const QWidget *window, const QString &path) {
    TriggerWithFile(window, "sheetExport", path);
    return PdfText(path);
}

// What every sheet must print of its content: each input's caption, symbol, value and unit,
// each step's formula and its line with the numbers and result, and each verdict.
inline QStringList SheetParts(const runtime::SheetContent &content) {
    QStringList parts;
    for (const runtime::SheetInput &input : content.inputs)
        parts << input.caption << input.symbol << input.value << input.unit;
    for (const runtime::CalculationStep &step : content.outcome.steps) {
        const QString formula = QString::fromStdString(step.formula);
        const QString substituted = QString::fromStdString(step.substituted);
        const QString value = runtime::StepValueText(content, step);
        parts << formula;
        // A substitution that reads as the formula or the value is written once.
        if (!substituted.isEmpty() && substituted != formula && substituted != value)
            parts << substituted + " = " + value;
    }
    for (const runtime::SheetVerdict &verdict : content.verdicts)
        parts << verdict.caption << runtime::RecordSentence(verdict.text);
    return parts;
}

// The parts the text read back from a PDF lacks. The reader drops the blanks between Chinese
// characters, so both are compared without blanks.
inline QStringList MissingFromText(const QString &text, const QStringList &parts) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
    const QString flat = QString(text).remove(blanks);
    QStringList missing;
    for (const QString &part : parts)
        if (!flat.contains(QString(part).remove(blanks)))
            missing << part;
    return missing;
}

} // namespace formtest
