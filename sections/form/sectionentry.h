#pragma once

#include "core/sectionproperties.h"
#include "core/sectionrecord.h"
#include "form/sectionshapes.h"

#include <QString>

#include <string_view>

// The dimensions of one shape as its input dialog takes them, and the reading of a dimension's
// text: the one way from the texts typed in a dialog, or given in a batch table, to a section.
namespace fenwold {

// Reads a field's text as a float the way the dialogs take it: blanks around it allowed, the
// whole rest a decimal number within the single-precision range, full-width characters read as
// their ASCII forms. False for anything else.
bool ParseFieldNumber(const QString &text, float &value);
// The same for a text in UTF-8 (a batch run's cell), value for value; a plain decimal is read
// without the detour through a QString.
bool ParseFieldNumber(std::string_view text, float &value);
// The text a field shows for a value: up to 6 significant digits, "0" for zero.
QString FieldNumberText(float value);

// The values of one shape's dimension fields, each 0 until a text is read into it, and the
// section computed from them.
class SectionEntry {
public:
    explicit SectionEntry(const ShapeDescription &shape) : shape_(&shape) {}
    // The values a record keeps for the shape, as its dialog opened on them would give them.
    SectionEntry(const ShapeDescription &shape, const sections::SectionRecord &kept)
        : shape_(&shape), dimensions_(StoredDimensions(kept)) {}

    const ShapeDescription &shape() const { return *shape_; }
    // The number of the shape's dimensions, and the value and text of one by its place among
    // them (the place of its field in the dialog).
    qsizetype size() const { return shape_->dimensions.size(); }
    float value(qsizetype index) const;
    QString text(qsizetype index) const { return FieldNumberText(value(index)); }

    // Reads the text of a dimension into its value; false, the value kept, when the text is
    // not a number.
    bool read(qsizetype index, const QString &text);
    bool read(qsizetype index, std::string_view text);

    // The dimensions as the calculation takes them.
    const sections::SectionDimensions &dimensions() const { return dimensions_; }
    // Computes the shape into the record from the values (see ComputeSectionProperties: the
    // slots the shape does not write keep what they held), and writes the steps of the hand
    // calculation into steps when given.
    void computeInto(sections::SectionRecord &record,
                     runtime::CalculationOutcome *steps = nullptr) const;

private:
    float &slot(qsizetype index);

    const ShapeDescription *shape_;
    sections::SectionDimensions dimensions_;
};

} // namespace fenwold
