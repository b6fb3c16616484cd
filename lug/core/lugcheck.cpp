#include "core/lugcheck.h"

#include "runtime/core/numbers.h"

#include <cmath>

namespace lug {
namespace {

using runtime::Checked;
using runtime::Divide;
using runtime::ErrorKind;
using runtime::Power;
using runtime::RuntimeError;
using runtime::SquareRoot;
using runtime::Substitute;

// π as the hand calculation takes it; with it a force at 90° keeps a small component Hz.
constexpr double Pi = 3.14;

void Require(bool condition, ErrorKind kind, LugStop cause) {
    if (!condition)
        throw RuntimeError(kind, cause);
}

const std::string Kilonewton = "kN";
const std::string Stress = "N/mm²";

// A stress compared with the allowable stress [σ] of the plate.
runtime::StepCheck againstAllowable(double stress, double allowable) {
    return {.allowable = allowable, .allowableSymbol = "[σ]", .passes = stress <= allowable};
}

// The lug must be a plate: every section the check divides by has a width greater than 0.
void RequireGeometry(const LugInputs &lug) {
    const double L = lug.baseLength;
    const double r = lug.holeRadius;
    const double bigR = lug.topRadius;
    Require(lug.thickness != 0, ErrorKind::DivisionByZero, LugStop::ThicknessZero);
    Require(lug.thickness > 0, ErrorKind::InvalidCall, LugStop::ThicknessNegative);
    Require(L != 0, ErrorKind::DivisionByZero, LugStop::BaseZero);
    Require(L > 0, ErrorKind::InvalidCall, LugStop::BaseNegative);
    Require(r != 0, ErrorKind::DivisionByZero, LugStop::HoleZero);
    Require(r > 0, ErrorKind::InvalidCall, LugStop::HoleNegative);
    // Beside the hole the plate is R − r wide on each side.
    Require(bigR - r != 0, ErrorKind::DivisionByZero, LugStop::NoMaterialBesideHole);
    Require(bigR - r > 0, ErrorKind::InvalidCall, LugStop::HoleWiderThanTop);
    // Each weld runs L − 10 along the base.
    Require(L - 10 != 0, ErrorKind::DivisionByZero, LugStop::NoWeldLength);
    Require(L - 10 > 0, ErrorKind::InvalidCall, LugStop::WeldLengthNegative);
}

void CheckSections(const LugInputs &lug, LugCheck &check) {
    RequireGeometry(lug);

    LugStresses &s = check.stresses;
    const double F = lug.force;
    const double theta = lug.angle;
    const double L = lug.baseLength;
    const double delta = lug.thickness;
    const double sigma = lug.allowable;
    const double r = lug.holeRadius;
    const double bigR = lug.topRadius;

    s.designForce = check.add({"Fd",
                               "设计载荷",
                               "9.8×1.1×F",
                               Substitute("9.8×1.1×%1", {F}),
                               Checked(9.8 * (1.1 * F)),
                               Kilonewton,
                               {}});
    const double Fd = s.designForce;
    const double a = check.add({"a",
                                "受力角（弧度）",
                                "θ×3.14/180",
                                Substitute("%1×3.14/180", {theta}),
                                Checked(theta * Pi / 180),
                                "rad",
                                {}});
    s.vertical = check.add({"V",
                            "垂直于底部的分力",
                            "Fd×sin(a)",
                            Substitute("%1×sin(%2)", {Fd, a}),
                            Checked(Fd * std::sin(a)),
                            Kilonewton,
                            {}});
    s.horizontal = check.add({"Hz",
                              "沿底部的分力",
                              "Fd×cos(a)",
                              Substitute("%1×cos(%2)", {Fd, a}),
                              Checked(Fd * std::cos(a)),
                              Kilonewton,
                              {}});
    const double V = s.vertical;
    const double Hz = s.horizontal;

    // Each verdict is its checks' outcome, so that the window and the sheet cannot differ.
    s.base = Divide(1000 * V, Checked(delta * L));
    const runtime::StepCheck baseCheck = againstAllowable(s.base, sigma);
    check.add({"σ1", "断面A1－B1应力", "1000×V/(δ×L)", Substitute("1000×%1/(%2×%3)", {V, delta, L}),
               s.base, Stress, baseCheck});
    check.partsSafe.push_back(baseCheck.passes);

    check.add({"r", "开孔半径", "2r/2", Substitute("%1/2", {2 * r}), r, "mm", {}});
    s.besideHole = Divide(1000 * V, Checked(delta * 2 * (bigR - r)));
    const runtime::StepCheck besideHoleCheck = againstAllowable(s.besideHole, sigma);
    check.add({"σ2", "断面A2－B2应力", "1000×V/(δ×2×(R−r))",
               Substitute("1000×%1/(%2×2×(%3−%4))", {V, delta, bigR, r}), s.besideHole, Stress,
               besideHoleCheck});
    check.partsSafe.push_back(besideHoleCheck.passes);

    // Section A3–B3 holds when the pin's bearing on the hole wall and the hoop stress at the
    // hole's edge both do.
    s.bearing = Divide(1000 * Fd, Checked(delta * 2 * r));
    const runtime::StepCheck bearingCheck = againstAllowable(s.bearing, sigma);
    check.add({"σc", "孔壁承压应力", "1000×Fd/(δ×2×r)",
               Substitute("1000×%1/(%2×2×%3)", {Fd, delta, r}), s.bearing, Stress, bearingCheck});
    const double radiiDifference = Checked(Power(bigR, 2) - Power(r, 2));
    Require(radiiDifference != 0, ErrorKind::DivisionByZero, LugStop::RadiiSquaresEqual);
    s.holeEdge = Divide(Checked(s.bearing * (Power(r, 2) + Power(bigR, 2))), radiiDifference);
    const runtime::StepCheck holeEdgeCheck = againstAllowable(s.holeEdge, sigma);
    check.add({"σL", "孔边应力", "σc×(r²+R²)/(R²−r²)",
               Substitute("%1×(%2²+%3²)/(%3²−%2²)", {s.bearing, r, bigR}), s.holeEdge, Stress,
               holeEdgeCheck});
    check.partsSafe.push_back(holeEdgeCheck.passes && bearingCheck.passes);

    // Two fillet welds of length L − 10 along the base, throat 0.7 times the weld size.
    const double weldLength = L - 10;
    s.weldNormalPlate = Divide(1000 * V, Checked(0.7 * delta * 2 * weldLength));
    check.add({"σfa",
               "焊缝正应力（焊脚δ）",
               "1000×V/(0.7×δ×2×(L−10))",
               Substitute("1000×%1/(0.7×%2×2×(%3−10))", {V, delta, L}),
               s.weldNormalPlate,
               Stress,
               {}});
    const double smallWeld = Checked(0.7 * 1.5 * SquareRoot(delta) * 2 * weldLength);
    s.weldNormal = Divide(1000 * V, smallWeld);
    check.add({"σfb",
               "焊缝正应力（焊脚1.5√δ）",
               "1000×V/(0.7×1.5×√δ×2×(L−10))",
               Substitute("1000×%1/(0.7×1.5×√%2×2×(%3−10))", {V, delta, L}),
               s.weldNormal,
               Stress,
               {}});
    s.weldShear = Divide(1000 * Hz, smallWeld);
    check.add({"τf",
               "焊缝剪应力",
               "1000×Hz/(0.7×1.5×√δ×2×(L−10))",
               Substitute("1000×%1/(0.7×1.5×√%2×2×(%3−10))", {Hz, delta, L}),
               s.weldShear,
               Stress,
               {}});
    // The shear that goes with σfb was kept in single precision by the hand calculation.
    double shear = s.weldShear;
    if (s.weldNormalPlate - s.weldNormal >= 0) {
        s.weldGoverning = s.weldNormalPlate;
    } else {
        s.weldGoverning = s.weldNormal;
        shear = runtime::ToSingle(s.weldShear);
    }
    check.add({"σf",
               "焊缝计算正应力",
               "max(σfa, σfb)",
               Substitute("max(%1, %2)", {s.weldNormalPlate, s.weldNormal}),
               s.weldGoverning,
               Stress,
               {}});
    s.weldCombined = SquareRoot(Checked(Power(shear, 2) + Power(s.weldGoverning, 2)));
    const runtime::StepCheck weldCheck = againstAllowable(s.weldCombined, sigma);
    check.add({"σw", "焊缝折算应力", "√(τf²+σf²)",
               Substitute("√(%1²+%2²)", {shear, s.weldGoverning}), s.weldCombined, Stress,
               weldCheck});
    check.partsSafe.push_back(weldCheck.passes);

    // The conclusion is strict and takes σf alone, so a stress equal to [σ] passes its
    // section but not the lug.
    check.safe = sigma - s.base > 0 && sigma - s.besideHole > 0 && sigma - s.bearing > 0 &&
                 sigma - s.holeEdge > 0 && sigma - s.weldGoverning > 0;
}

} // namespace

double HoleRadius(double holeDiameter) {
    return runtime::ReadNumber(runtime::NumberText(holeDiameter / 2));
}

LugCheck CheckLug(const LugInputs &lug) {
    LugCheck check;
    try {
        CheckSections(lug, check);
    } catch (const RuntimeError &error) {
        check.safe.reset();
        check.stop = error;
    }
    return check;
}

} // namespace lug
