#include "core/ropesizing.h"

#include "core/stringtable.h"
#include "runtime/core/numbers.h"

#include <cmath>

namespace ropesize {

const std::array<Construction, 4> &Constructions() {
    static const std::array<Construction, 4> constructions = {{
        {"6×19", 101, 129},
        {"6×37", 131, 158},
        {"8×19", 161, 176},
        {"8×37", 181, 193},
    }};
    return constructions;
}

const std::array<std::string_view, 8> &StrengthGrades() {
    static const std::array<std::string_view, 8> grades = {"130", "140", "150", "160",
                                                           "170", "180", "190", "200"};
    return grades;
}

namespace {

// The first standard size of the series strictly larger than the computed diameter, or none.
// A size equal to it has no strength to spare and is passed over. Sizes are compared as
// singles, as the diameter is kept.
// Beyond the series, the largest size is kept so that the engineer can be told of it.
std::optional<float> nextStandardSize(RopeSizing &sizing, RopeValues &values,
                                      const Construction &construction, const StringTable &table) {
    for (int number = construction.firstNumber; number <= construction.lastNumber; ++number) {
        if (!table.Holds(number))
            sizing.missingText = number; // the load below stops on it
        const float size = runtime::ToSingle(runtime::ReadNumber(table.Load(number)));
        if (size > values.diameter) {
            values.noStandardSize = false;
            sizing.largestSize = 0;
            return size;
        }
        values.noStandardSize = true;
        sizing.largestSize = size;
    }
    return std::nullopt;
}

// The largest standard size of a series: the last of its sizes the table holds; 0 when it
// holds none.
float largestStandardSize(const Construction &construction, const StringTable &table) {
    for (int number = construction.lastNumber; number >= construction.firstNumber; --number)
        if (table.Holds(number))
            return runtime::ToSingle(runtime::ReadNumber(table.Load(number)));
    return 0;
}

const Construction *findConstruction(const std::string &name) {
    for (const Construction &construction : Constructions())
        if (name == construction.name)
            return &construction;
    return nullptr;
}

// The diameter the rope takes: the standard size found in the table, else the computed one,
// each without a formula with numbers (the number would only repeat the value). The required
// diameter (the last step) is checked against the largest size of the series: a series holds a
// size larger than it exactly when its largest is.
void chooseDiameter(RopeSizing &sizing, RopeValues &values, const std::string &name,
                    const StringTable &table) {
    const float computed = values.diameter;
    const Construction *construction = findConstruction(name);
    const std::optional<float> size =
        construction ? nextStandardSize(sizing, values, *construction, table) : std::nullopt;
    if (construction)
        sizing.steps.back().check =
            runtime::StepCheck{.allowable = largestStandardSize(*construction, table),
                               .allowableSymbol = "dmax",
                               .passes = size.has_value()};
    if (size) {
        values.diameter = *size;
        sizing.standardSize = true;
        sizing.add(
            {"d", "标准钢丝绳直径", name + "系列中大于dc的最小标准直径", "", *size, "mm", {}});
    } else {
        const std::string why =
            construction ? name + "系列中无大于dc的标准直径" : "型号" + name + "不属于任何标准系列";
        sizing.add({"d", "钢丝绳直径（计算值）", "dc（" + why + "）", "", computed, "mm", {}});
    }
    sizing.diameter = values.diameter;
}

void size(RopeSizing &sizing, RopeValues &values, const RopeInputs &inputs,
          const StringTable &table) {
    values.force = runtime::ToSingle(1000 * inputs.force);
    values.safetyFactor = inputs.safetyFactor;
    values.grade = runtime::RoundToInt16(inputs.grade);
    const double force = values.force;
    const double factor = values.safetyFactor;
    const double grade = values.grade;
    sizing.add({"P",
                "钢丝绳受力",
                "1000·F",
                runtime::Substitute("1000×%1", {inputs.force}),
                force,
                "kgf",
                {}});

    // The breaking force needed, K·P, over 0.3·σb is worked in double from the kept force;
    // only the diameter is stored as a single again.
    const double breakingArea = runtime::Divide(factor * force, 0.3 * grade);
    values.diameter = runtime::ToSingle(runtime::SquareRoot(breakingArea));
    sizing.add({"dc",
                "所需钢丝绳直径",
                "√(K·P/(0.3·σb))",
                runtime::Substitute("√(%1×%2/(0.3×%3))", {factor, force, grade}),
                values.diameter,
                "mm",
                {}});

    chooseDiameter(sizing, values, inputs.construction, table);
    if (values.noStandardSize)
        return;
    const double d = values.diameter;
    const double allowedForce =
        sizing.add({"S",
                    "钢丝绳许用拉力",
                    "0.3·d²·σb/K",
                    runtime::Substitute("0.3×%1²×%2/%3", {d, grade, factor}),
                    runtime::Divide(runtime::Checked(0.3 * d * d * grade), factor),
                    "kgf",
                    {}});
    // The rope force within the allowed force, and the margin between them, from one quotient.
    const double used = runtime::Divide(force, allowedForce);
    sizing.add({"P", "钢丝绳受力校核", "", "", force, "kgf",
                runtime::StepCheck{
                    .allowable = allowedForce, .allowableSymbol = "S", .passes = used <= 1}});
    const double margin = sizing.add({"η",
                                      "强度裕度",
                                      "100·(1−P/S)",
                                      runtime::Substitute("100×(1−%1/%2)", {force, allowedForce}),
                                      100 * (1 - used),
                                      "%",
                                      {}});
    // Whole per cent, halves rounded up.
    sizing.margin = std::floor(runtime::Checked(0.5 + margin));
}

} // namespace

RopeSizing SizeRope(RopeValues &values, const RopeInputs &inputs, const StringTable &table) {
    RopeSizing sizing;
    try {
        size(sizing, values, inputs, table);
    } catch (const runtime::RuntimeError &error) {
        sizing.stop = error;
    }
    values.noStandardSize = false;
    return sizing;
}

} // namespace ropesize
