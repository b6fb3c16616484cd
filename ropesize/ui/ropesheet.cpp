/*
 * Reads the rope case from the form fields, sizes it, and turns the diameter and margin into the
 * texts the window's fields show. RopeSheet packs the same texts, the sizing's steps and its
 * verdicts into the content of the calculation sheet.
 */
#include "ui/ropesheet.h"

#include "core/stringtable.h"
#include "runtime/core/fieldreading.h"
#include "runtime/core/numbers.h"
#include "runtime/ui/handlers.h"
#include "ui/ropefields.h"

namespace ropesize {

RopeInputs ReadRope(const runtime::FormFields &fields) {
    return {fields.number(field::Force), fields.number(field::SafetyFactor),
            fields.number(field::Grade), runtime::FromQt(fields.text(field::Construction))};
}

QString DiameterText(const RopeSizing &sizing) {
    // One decimal with no padding before the point: a diameter of 12.34 gives "12.3".
    return runtime::ToQt(runtime::FormatNumber(sizing.diameter, "###0.0"));
}

QString MarginText(const RopeSizing &sizing) {
    // A sizing without a margin gives an empty text, so the margin field and the sheet's η line
    // stay blank.
    return sizing.margin ? runtime::ToQt(runtime::NumberText(*sizing.margin)) : QString();
}

runtime::SheetContent RopeSheet(const runtime::FormFields &fields) {
    runtime::SheetContent sheet;
    sheet.inputs = runtime::SheetInputs(fields);
    RopeSizing sizing;
    try {
        // The sheet works on values of its own: the window's are kept for its next click.
        RopeValues values;
        sizing = SizeRope(values, ReadRope(fields), StringTable::RopeDiameters());
    } catch (const runtime::RuntimeError &error) {
        sizing.stop = error; // a field that cannot be read
    }
    // The diameter and the margin as their fields show them.
    const QString diameter = DiameterText(sizing);
    const QString margin = MarginText(sizing);
    // The sheet's d and η lines carry the very texts the fields show; any other symbol gets an
    // empty text here.
    sheet.valueText = [diameter, margin](const runtime::CalculationStep &step) {
        if (step.symbol == "d")
            return diameter;
        return step.symbol == "η" ? margin : QString();
    };
    // A stopped sizing lists no verdicts, since its diameter would be that of an unfinished
    // sizing; its steps still reach the sheet through outcome.
    if (!sizing.stop) {
        // Each verdict is named by its field's caption, passed through FieldName.
        auto caption = [&fields](const QString &name) {
            return runtime::ToQt(runtime::FieldName(runtime::FromQt(fields.row(name).caption)));
        };
        sheet.verdicts.append({caption(field::Diameter), diameter});
        if (sizing.margin)
            sheet.verdicts.append({caption(field::Margin), margin});
    }
    sheet.outcome = std::move(sizing);
    return sheet;
}

} // namespace ropesize
