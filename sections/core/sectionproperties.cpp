/*
 * Computes the cross-section properties of eight shapes from their dimensions, stores them in a
 * SectionRecord as floats and, through SectionSteps, records each intermediate and result with its
 * symbolic formula and meaning for a hand calculation. ComputeSectionProperties picks the shape's
 * routine by code; each routine first copies its dimensions into the record, names them for the
 * formulas, then derives area, centroid, moments of inertia, section moduli, first moment and
 * torsion constant in that order, since later formulas reuse earlier values. The two single-cell
 * boxes build rectangular Element plates summed by SumPlates and share StoreBoxCellProperties. An
 * unknown shape code leaves the record untouched.
 */
#include "core/sectionproperties.h"

#include "core/sectionsteps.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>

namespace sections {
namespace {

using units::Length;

// The rectangles' own moments in the box, I-beam, channel, angle and tee sections take 1/12
// as the single-precision constant, as the hand tables of these sections were computed; the
// trapezoidal box takes it in full double precision.
constexpr double SingleTwelfth = static_cast<double>(0.083333336f);
// Only the trapezoidal box uses this exact value; the other shapes use SingleTwelfth, so results
// differ in the last digits.
constexpr double DoubleTwelfth = 1.0 / 12.0;

// Narrows to the record's float slots for values that SumPlates has already recorded, so they are
// not passed through steps.property again.
float Store(double value) {
    return static_cast<float>(value);
}

// Names each dimension a shape takes for the formulas of its steps.
void LetDimensions(SectionSteps &steps,
                   std::initializer_list<std::pair<const char *, double>> dimensions) {
    // Registers each symbol with its value before any formula of the shape refers to it.
    for (const auto &[symbol, value] : dimensions)
        steps.let(symbol, value);
}

// What the steps of a shape say of its centroid and shear centre: from which lines x and y are
// measured.
struct CentroidMeanings {
    // Meaning text of the step that reports x; y below is the same for y.
    const char *x;
    const char *y;
};

// Meaning texts shared by every shape, so the same property reads the same in all hand
// calculations.
const char *const AreaMeaning = "截面面积";
const char *const IxMeaning = "截面对形心x轴的惯性矩";
const char *const IyMeaning = "截面对形心y轴的惯性矩";
const char *const TorsionMeaning = "自由扭转惯性矩";
const char *const FirstMomentMeaning = "中性轴以上截面对中性轴的静矩";

// The formulas of a box in symbols: a term that is a sum or starts with a minus sign stands in
// parentheses where it is multiplied, raised or subtracted from.
bool NeedsParentheses(std::string_view term) {
    // Tests the Unicode minus "−" used in the formula strings, not the ASCII hyphen.
    if (term.starts_with("−"))
        return true;
    // Depth counts open parentheses, so " + " or " − " inside a bracket does not count: "(H −
    // h1)·t3" gives false, "B + t4/2" gives true.
    int depth = 0;
    for (std::size_t i = 0; i < term.size(); ++i) {
        if (term[i] == '(')
            ++depth;
        else if (term[i] == ')')
            --depth;
        else if (depth == 0 &&
                 (term.substr(i).starts_with(" + ") || term.substr(i).starts_with(" − ")))
            return true;
    }
    return false;
}

// "B + t4/2" becomes "(B + t4/2)", "−t5/2" becomes "(−t5/2)", "H/2" stays as is.
std::string Factor(std::string_view term) {
    return NeedsParentheses(term) ? "(" + std::string(term) + ")" : std::string(term);
}

// A factor raised to a power: any term that is not a single symbol stands in parentheses.
std::string Raised(std::string_view term, std::string_view power) {
    // A symbol is single when it has no blank, "·", "/" or parenthesis: "t5" gives "t5²", "H − h1"
    // gives "(H − h1)²".
    const bool single = term.find_first_of(" ·/()") == std::string_view::npos;
    return (single ? std::string(term) : "(" + std::string(term) + ")") + std::string(power);
}

// One rectangular plate of a built-up section: area a, centroid depth z below the horizontal
// reference line, centroid offset u from the vertical reference line, own height h and width w;
// and the same in symbols for the hand calculation.
struct Element {
    // Lengths in the units of the dimensions; z grows downward and u leftward, as each shape's
    // element list sets them up.
    double a, z, u, h, w;
    struct Symbols {
        const char *a, *z, *u, *h, *w;
    } symbols;
};

struct PlateSums {
    // Totals over all plates: area, centroid offsets x and y from the reference lines, and moments
    // about the centroidal axes.
    double A, x, y, Ix, Iy;
};

// The formulas of the sums over the plates, as the hand calculation writes them:
// A = Σa, y = Σa·z/A, x = Σa·u/A, Ix = Σa·(h²/12 + (z − y)²), Iy = Σa·(w²/12 + (u − x)²).
struct PlateFormulas {
    std::string A, y, x, Ix, Iy;
};

// For a first plate with symbols "B1·t5" and "−t5/2", A starts as "B1·t5" and y as
// "B1·t5·(−t5/2)"; later plates are appended with " + ".
PlateFormulas PlateSumFormulas(std::span<const Element> elements) {
    PlateFormulas f;
    // Adds " + " only between terms, so no sum starts with a separator.
    auto join = [](std::string &sum, const std::string &term) {
        sum += (sum.empty() ? "" : " + ") + term;
    };
    for (const Element &e : elements) {
        const Element::Symbols &s = e.symbols;
        join(f.A, s.a);
        join(f.y, std::string(s.a) + "·" + Factor(s.z));
        join(f.x, std::string(s.a) + "·" + Factor(s.u));
        join(f.Ix, std::string(s.a) + "·(" + Raised(s.h, "²") + "/12 + (" + s.z + " − y)²)");
        join(f.Iy, std::string(s.a) + "·(" + Raised(s.w, "²") + "/12 + (" + s.u + " − x)²)");
    }
    // The sums are bracketed whole before dividing by A, matching the y = Σa·z/A form.
    f.y = "(" + f.y + ")/A";
    f.x = "(" + f.x + ")/A";
    return f;
}

// Two passes: the first finds the total area and centroid, the second needs that centroid for the
// parallel-axis terms. With zero total area x and y become 0/0.
PlateSums SumPlates(std::span<const Element> elements, SectionSteps &steps,
                    const CentroidMeanings &meanings) {
    PlateSums s{};
    double az = 0, au = 0;
    for (const Element &e : elements) {
        s.A += e.a;
        az += e.a * e.z;
        au += e.a * e.u;
    }
    s.y = az / s.A;
    s.x = au / s.A;
    for (const Element &e : elements) {
        // Each plate's own moment a·h²/12 plus its transfer term a·(z − y)²; about y the plate's
        // width w replaces h.
        s.Ix += e.a * (e.h * e.h * SingleTwelfth + (e.z - s.y) * (e.z - s.y));
        s.Iy += e.a * (e.w * e.w * SingleTwelfth + (e.u - s.x) * (e.u - s.x));
    }
    // The formula strings are built only when the steps are being recorded, so a plain computation
    // skips the string work.
    if (steps.recording()) {
        const PlateFormulas f = PlateSumFormulas(elements);
        steps.property("A", AreaMeaning, f.A, s.A);
        steps.property("y", meanings.y, f.y, s.y);
        steps.property("x", meanings.x, f.x, s.x);
        steps.property("Ix", IxMeaning, f.Ix, s.Ix);
        steps.property("Iy", IyMeaning, f.Iy, s.Iy);
    }
    return s;
}

// Both box variants measure from the right web's inner face and the top flange's underside, so
// they share these meanings.
const CentroidMeanings BoxCentroid{"形心至右腹板内侧的水平距离", "形心至上翼缘板底面的距离"};

// Shear centre and Bredt torsion constant of a single-cell box on the mid-lines of its plates:
// only the lower part t3 of the right web and the plate t5 of the top flange enter.
void StoreBoxCellProperties(SectionRecord &r, SectionSteps &steps, double B, double H, double t3,
                            double t4, double t5, double t6) {
    // b0 and h0 are the mid-plane spacings of the webs and the flanges: B = 400 with t3 = t4 = 10
    // gives b0 = 410.
    const double b0 =
        steps.add("b0", "两腹板中面间距", "B + (t3 + t4)/2", B + (t3 + t4) / 2, Length);
    const double h0 =
        steps.add("h0", "上下翼缘板中面间距", "H + (t5 + t6)/2", H + (t5 + t6) / 2, Length);
    // The shear centre lies between the web mid-planes in proportion to the other web's thickness,
    // minus half of t3 to measure from the inner face.
    r.ex = steps.property("ex", "弯心至右腹板内侧的水平距离", "b0·t4/(t3 + t4) − t3/2",
                          b0 * t4 / (t3 + t4) - t3 / 2);
    r.ey = steps.property("ey", "弯心至上翼缘板底面的距离", "h0·t6/(t5 + t6) − t5/2",
                          h0 * t6 / (t5 + t6) - t5 / 2);
    // Bredt's formula 4·Ω²/Σ(s/t) with Ω = b0·h0, each plate's mid-line length divided by its
    // thickness.
    r.In = steps.property("In", TorsionMeaning, "4·(b0·h0)²/(b0/t5 + b0/t6 + h0/t4 + h0/t3)",
                          4 * (b0 * h0) * (b0 * h0) / (b0 / t5 + b0 / t6 + h0 / t4 + h0 / t3));
}

// Stepped box: the top flange has a right plate B1·t5 and a stepped plate b1·t1, the web at u
// below 0 is split into an upper part of thickness t2 and a lower part of thickness t3, and the
// other web t4 and the bottom flange B2·t6 close the cell.
void ComputeSteppedBox(SectionRecord &r, const SectionDimensions &d, SectionSteps &steps) {
    // The dimensions go into the record before any property, so the record always holds the inputs
    // the properties came from.
    r.B = d.B, r.B1 = d.B1, r.b1 = d.b1, r.B2 = d.B2, r.d1 = d.d1, r.d2 = d.d2, r.H = d.H;
    r.h1 = d.h1, r.t1 = d.t1, r.t2 = d.t2, r.t3 = d.t3, r.t4 = d.t4, r.t5 = d.t5, r.t6 = d.t6;
    const double B = d.B, B1 = d.B1, b1 = d.b1, B2 = d.B2, d1 = d.d1, d2 = d.d2, H = d.H;
    const double h1 = d.h1, t1 = d.t1, t2 = d.t2, t3 = d.t3, t4 = d.t4, t5 = d.t5, t6 = d.t6;
    LetDimensions(steps, {{"B", B},
                          {"B1", B1},
                          {"b1", b1},
                          {"B2", B2},
                          {"d1", d1},
                          {"d2", d2},
                          {"H", H},
                          {"h1", h1},
                          {"t1", t1},
                          {"t2", t2},
                          {"t3", t3},
                          {"t4", t4},
                          {"t5", t5},
                          {"t6", t6}});

    // z downward from the underside of the top flange, u leftward from the right web's inner face.
    const Element elements[] = {
        {B1 * t5,
         -t5 / 2,
         B + t4 + d1 - B1 / 2,
         t5,
         B1,
         {"B1·t5", "−t5/2", "B + t4 + d1 − B1/2", "t5", "B1"}},
        {b1 * t1,
         -t1 / 2,
         B + t4 + d1 - B1 - b1 / 2,
         t1,
         b1,
         {"b1·t1", "−t1/2", "B + t4 + d1 − B1 − b1/2", "t1", "b1"}},
        {h1 * t2, h1 / 2, -t2 / 2, h1, t2, {"h1·t2", "h1/2", "−t2/2", "h1", "t2"}},
        {(H - h1) * t3,
         (H + h1) / 2,
         -t3 / 2,
         H - h1,
         t3,
         {"(H − h1)·t3", "(H + h1)/2", "−t3/2", "H − h1", "t3"}},
        {H * t4, H / 2, B + t4 / 2, H, t4, {"H·t4", "H/2", "B + t4/2", "H", "t4"}},
        {B2 * t6,
         H + t6 / 2,
         B + t4 + d2 - B2 / 2,
         t6,
         B2,
         {"B2·t6", "H + t6/2", "B + t4 + d2 − B2/2", "t6", "B2"}},
    };
    // SumPlates records A, y, x, Ix and Iy itself; here they are only narrowed into the record.
    const PlateSums s = SumPlates(elements, steps, BoxCentroid);
    const double x = s.x, y = s.y;
    r.A = Store(s.A);
    r.x = Store(x);
    r.y = Store(y);
    r.Ix = Store(s.Ix);
    r.Iy = Store(s.Iy);
    // The extreme fibre above the axis is the top of the stepped plate, at depth −t1, hence y +
    // t1.
    r.Wx1 = steps.property("Wx1", "对x轴的抗弯截面系数（上翼缘右板顶面）", "Ix/(y + t1)",
                           s.Ix / (y + t1));
    r.Wx2 = steps.property("Wx2", "对x轴的抗弯截面系数（下翼缘板底面）", "Ix/(H + t6 − y)",
                           s.Ix / (H + t6 - y));
    // The stepped plate's far end lies at u = B + t4 + d1 − B1 − b1, so its distance from the
    // centroid is x minus that.
    r.Wy1 = steps.property("Wy1", "对y轴的抗弯截面系数（上翼缘右板右端）",
                           "Iy/(x + B1 + b1 − B − t4 − d1)", s.Iy / (x + B1 + b1 - B - t4 - d1));
    r.Wy2 = steps.property("Wy2", "对y轴的抗弯截面系数（下翼缘板右端）",
                           "Iy/(x + B2 − B − t4 − d2)", s.Iy / (x + B2 - B - t4 - d2));
    // The whole upper web part counts as lying above the neutral axis, also when the axis
    // passes through it.
    r.Sx = steps.property(
        "Sx", FirstMomentMeaning,
        "B1·t5·(y + t5/2) + b1·t1·(y + t1/2) + h1·t2·(y − h1/2) + t3·(y − h1)²/2 + t4·y²/2",
        B1 * t5 * (y + t5 / 2) + b1 * t1 * (y + t1 / 2) + h1 * t2 * (y - h1 / 2) +
            t3 * (y - h1) * (y - h1) / 2 + t4 * y * y / 2);
    // Only the lower web thickness t3 enters the cell, as the cell routine's note says.
    StoreBoxCellProperties(r, steps, B, H, t3, t4, t5, t6);
}

// Plain box: one top plate B1·t5, two full-height webs t3 and t4 and the bottom flange B2·t6.
void ComputeBox(SectionRecord &r, const SectionDimensions &d, SectionSteps &steps) {
    r.B = d.B, r.B1 = d.B1, r.B2 = d.B2, r.d1 = d.d1, r.d2 = d.d2, r.H = d.H;
    r.t3 = d.t3, r.t4 = d.t4, r.t5 = d.t5, r.t6 = d.t6;
    // The stepped-box fields are zeroed, so a record reused after a stepped box keeps no stale b1,
    // h1, t1 or t2.
    r.b1 = 0, r.h1 = 0, r.t1 = 0, r.t2 = 0;
    const double B = d.B, B1 = d.B1, B2 = d.B2, d1 = d.d1, d2 = d.d2, H = d.H;
    const double t3 = d.t3, t4 = d.t4, t5 = d.t5, t6 = d.t6;
    LetDimensions(steps, {{"B", B},
                          {"B1", B1},
                          {"B2", B2},
                          {"d1", d1},
                          {"d2", d2},
                          {"H", H},
                          {"t3", t3},
                          {"t4", t4},
                          {"t5", t5},
                          {"t6", t6}});

    // Same frame as the stepped box: z downward from the top flange's underside, u leftward from
    // the right web's inner face.
    const Element elements[] = {
        {B1 * t5,
         -t5 / 2,
         B + t4 + d1 - B1 / 2,
         t5,
         B1,
         {"B1·t5", "−t5/2", "B + t4 + d1 − B1/2", "t5", "B1"}},
        {H * t3, H / 2, -t3 / 2, H, t3, {"H·t3", "H/2", "−t3/2", "H", "t3"}},
        {H * t4, H / 2, B + t4 / 2, H, t4, {"H·t4", "H/2", "B + t4/2", "H", "t4"}},
        {B2 * t6,
         H + t6 / 2,
         B + t4 + d2 - B2 / 2,
         t6,
         B2,
         {"B2·t6", "H + t6/2", "B + t4 + d2 − B2/2", "t6", "B2"}},
    };
    const PlateSums s = SumPlates(elements, steps, BoxCentroid);
    const double x = s.x, y = s.y;
    r.A = Store(s.A);
    r.x = Store(x);
    r.y = Store(y);
    r.Ix = Store(s.Ix);
    r.Iy = Store(s.Iy);
    r.Wx1 = steps.property("Wx1", "对x轴的抗弯截面系数（上翼缘板顶面）", "Ix/(y + t5)",
                           s.Ix / (y + t5));
    r.Wx2 = steps.property("Wx2", "对x轴的抗弯截面系数（下翼缘板底面）", "Ix/(H + t6 − y)",
                           s.Ix / (H + t6 - y));
    r.Wy1 = steps.property("Wy1", "对y轴的抗弯截面系数（上翼缘板右端）",
                           "Iy/(x + B1 − B − t4 − d1)", s.Iy / (x + B1 - B - t4 - d1));
    r.Wy2 = steps.property("Wy2", "对y轴的抗弯截面系数（下翼缘板右端）",
                           "Iy/(x + B2 − B − t4 − d2)", s.Iy / (x + B2 - B - t4 - d2));
    // Above the axis are the top flange and a strip y deep of each web, each strip giving t·y·y/2.
    r.Sx = steps.property("Sx", FirstMomentMeaning, "B1·t5·(y + t5/2) + (t3 + t4)·y²/2",
                          B1 * t5 * (y + t5 / 2) + (t3 + t4) * y * y / 2);
    StoreBoxCellProperties(r, steps, B, H, t3, t4, t5, t6);
}

// yb is measured from the bottom of the bottom flange and y from the underside of the top flange.
// B1 = B2 = 200, t1 = t2 = 10, H = 300, t3 = 8 give A = 6400, yb = 1024000/6400 = 160 and y = 310
// − 160 = 150.
void ComputeIBeam(SectionRecord &r, const SectionDimensions &d, SectionSteps &steps) {
    r.B1 = d.B1, r.B2 = d.B2, r.H = d.H, r.t1 = d.t1, r.t2 = d.t2, r.t3 = d.t3;
    const double B1 = d.B1, B2 = d.B2, H = d.H, t1 = d.t1, t2 = d.t2, t3 = d.t3;
    LetDimensions(steps, {{"B1", B1}, {"B2", B2}, {"H", H}, {"t1", t1}, {"t2", t2}, {"t3", t3}});

    const double A = B1 * t1 + B2 * t2 + H * t3;
    r.A = steps.property("A", AreaMeaning, "B1·t1 + B2·t2 + H·t3", A);
    const double yb = steps.add(
        "yb", "形心至下翼缘底面的距离", "(B1·t1·(t2 + H + t1/2) + B2·t2·t2/2 + H·t3·(t2 + H/2))/A",
        (B1 * t1 * (t2 + H + t1 / 2) + B2 * t2 * t2 / 2 + H * t3 * (t2 + H / 2)) / A, Length);
    const double y = t2 + H - yb;
    r.y = steps.property("y", "形心至上翼缘底面的距离", "t2 + H − yb", y);
    // Own moments of the three rectangles plus each one's area times the square of its centroid's
    // distance from the axis.
    const double Ix = (B1 * t1 * t1 * t1 + B2 * t2 * t2 * t2 + t3 * H * H * H) * SingleTwelfth +
                      B1 * t1 * (y + t1 / 2) * (y + t1 / 2) +
                      B2 * t2 * (yb - t2 / 2) * (yb - t2 / 2) +
                      H * t3 * (t2 + H / 2 - yb) * (t2 + H / 2 - yb);
    r.Ix = steps.property("Ix", IxMeaning,
                          "(B1·t1³ + B2·t2³ + t3·H³)/12 + B1·t1·(y + t1/2)² + B2·t2·(yb − t2/2)² + "
                          "H·t3·(t2 + H/2 − yb)²",
                          Ix);
    // No transfer terms: the flanges and web are taken centred on one vertical axis.
    const double Iy = (t1 * B1 * B1 * B1 + t2 * B2 * B2 * B2 + H * t3 * t3 * t3) * SingleTwelfth;
    r.Iy = steps.property("Iy", IyMeaning, "(t1·B1³ + t2·B2³ + H·t3³)/12", Iy);
    r.Wx1 =
        steps.property("Wx1", "对x轴的抗弯截面系数（上翼缘顶面）", "Ix/(y + t1)", Ix / (y + t1));
    // With the flanges centred, the extreme fibre about y is half the flange width.
    r.Wy1 = steps.property("Wy1", "对y轴的抗弯截面系数（上翼缘边缘）", "Iy/(B1/2)", Iy / (B1 / 2));
    r.Wx2 = steps.property("Wx2", "对x轴的抗弯截面系数（下翼缘底面）", "Ix/yb", Ix / yb);
    r.Wy2 = steps.property("Wy2", "对y轴的抗弯截面系数（下翼缘边缘）", "Iy/(B2/2)", Iy / (B2 / 2));
    // Top flange plus the web between its underside and the axis, t3·y·y/2.
    r.Sx = steps.property("Sx", FirstMomentMeaning, "B1·t1·(y + t1/2) + t3·y²/2",
                          B1 * t1 * (y + t1 / 2) + t3 * y * y / 2);
    // Rolled I-beams take the torsion factor 1.3/3 for their fillets.
    r.In = steps.property("In", TorsionMeaning, "1.3/3·(B1·t1³ + B2·t2³ + H·t3³)",
                          0.43333333333333335 *
                              (B1 * t1 * t1 * t1 + B2 * t2 * t2 * t2 + H * t3 * t3 * t3));
}

// x0 is measured from the web's outer face and x = x0 − t3 from its inner face; the flanges are
// taken to start at that outer face.
void ComputeChannel(SectionRecord &r, const SectionDimensions &d, SectionSteps &steps) {
    r.B1 = d.B1, r.B2 = d.B2, r.H = d.H, r.t1 = d.t1, r.t2 = d.t2, r.t3 = d.t3;
    const double B1 = d.B1, B2 = d.B2, H = d.H, t1 = d.t1, t2 = d.t2, t3 = d.t3;
    LetDimensions(steps, {{"B1", B1}, {"B2", B2}, {"H", H}, {"t1", t1}, {"t2", t2}, {"t3", t3}});

    const double A = B1 * t1 + B2 * t2 + H * t3;
    r.A = steps.property("A", AreaMeaning, "B1·t1 + B2·t2 + H·t3", A);
    // First moment about the web's outer face: the web's centroid at t3/2, each flange's at half
    // its width, over 2·A.
    const double xo = steps.add("x0", "形心至腹板外侧的距离", "(H·t3² + t1·B1² + t2·B2²)/(2·A)",
                                (H * t3 * t3 + t1 * B1 * B1 + t2 * B2 * B2) / (2 * A), Length);
    const double x = xo - t3;
    r.x = steps.property("x", "形心至腹板内侧的距离", "x0 − t3", x);
    const double yb = steps.add(
        "yb", "形心至下翼缘底面的距离", "(B1·t1·(t2 + H + t1/2) + H·t3·(t2 + H/2) + B2·t2²/2)/A",
        (B1 * t1 * (t2 + H + t1 / 2) + H * t3 * (t2 + H / 2) + B2 * t2 * t2 / 2) / A, Length);
    const double y = t2 + H - yb;
    r.y = steps.property("y", "形心至上翼缘底面的距离", "t2 + H − yb", y);
    const double Ix = B1 * t1 * (y + t1 / 2) * (y + t1 / 2) + B1 * t1 * t1 * t1 * SingleTwelfth +
                      H * t3 * (t2 + H / 2 - yb) * (t2 + H / 2 - yb) +
                      t3 * H * H * H * SingleTwelfth + B2 * t2 * (yb - t2 / 2) * (yb - t2 / 2) +
                      B2 * t2 * t2 * t2 * SingleTwelfth;
    r.Ix = steps.property("Ix", IxMeaning,
                          "B1·t1·(y + t1/2)² + B1·t1³/12 + H·t3·(t2 + H/2 − yb)² + t3·H³/12 + "
                          "B2·t2·(yb − t2/2)² + B2·t2³/12",
                          Ix);
    // Each flange's centroid lies at half its width from the outer face, hence B/2 − x0; the web's
    // at x + t3/2 from the centroid.
    const double Iy = (H * t3 * t3 * t3 + t1 * B1 * B1 * B1 + t2 * B2 * B2 * B2) * SingleTwelfth +
                      B1 * t1 * (B1 / 2 - xo) * (B1 / 2 - xo) +
                      B2 * t2 * (B2 / 2 - xo) * (B2 / 2 - xo) +
                      H * t3 * (x + t3 / 2) * (x + t3 / 2);
    r.Iy = steps.property("Iy", IyMeaning,
                          "(H·t3³ + t1·B1³ + t2·B2³)/12 + B1·t1·(B1/2 − x0)² + "
                          "B2·t2·(B2/2 − x0)² + H·t3·(x + t3/2)²",
                          Iy);
    r.Wx1 =
        steps.property("Wx1", "对x轴的抗弯截面系数（上翼缘顶面）", "Ix/(y + t1)", Ix / (y + t1));
    // The flange tip is at B1 from the outer face, so its distance to the centroid is B1 − x0.
    r.Wy1 =
        steps.property("Wy1", "对y轴的抗弯截面系数（上翼缘外端）", "Iy/(B1 − x0)", Iy / (B1 - xo));
    r.Wx2 = steps.property("Wx2", "对x轴的抗弯截面系数（下翼缘底面）", "Ix/yb", Ix / yb);
    r.Wy2 =
        steps.property("Wy2", "对y轴的抗弯截面系数（下翼缘外端）", "Iy/(B2 − x0)", Iy / (B2 - xo));
    // Thin-walled open section, factor 1.12/3: the web over the full height, the flanges
    // only where they stand out beyond it.
    r.In = steps.property(
        "In", TorsionMeaning, "1.12/3·((H + t1 + t2)·t3³ + (B1 − t3)·t1³ + (B2 − t3)·t2³)",
        0.37333333333333335 *
            ((H + t1 + t2) * t3 * t3 * t3 + (B1 - t3) * t1 * t1 * t1 + (B2 - t3) * t2 * t2 * t2));
}

// Angle: a vertical leg H·t1 standing on a horizontal leg B·t2 whose length B is counted from the
// vertical leg's outer face. x0 is measured from that face and yb from the horizontal leg's
// underside.
void ComputeAngle(SectionRecord &r, const SectionDimensions &d, SectionSteps &steps) {
    r.B = d.B, r.H = d.H, r.t1 = d.t1, r.t2 = d.t2;
    const double B = d.B, H = d.H, t1 = d.t1, t2 = d.t2;
    LetDimensions(steps, {{"B", B}, {"H", H}, {"t1", t1}, {"t2", t2}});

    const double A = B * t2 + H * t1;
    r.A = steps.property("A", AreaMeaning, "B·t2 + H·t1", A);
    const double xo = steps.add("x0", "形心至竖肢外侧的距离", "(H·t1² + t2·B²)/(2·A)",
                                (H * t1 * t1 + t2 * B * B) / (2 * A), Length);
    const double x = xo - t1;
    r.x = steps.property("x", "形心至竖肢内侧的距离", "x0 − t1", x);
    const double yb = steps.add("yb", "形心至水平肢底面的距离", "(H·t1·(t2 + H/2) + B·t2²/2)/A",
                                (H * t1 * (t2 + H / 2) + B * t2 * t2 / 2) / A, Length);
    const double y = t2 + H - yb;
    r.y = steps.property("y", "形心至竖肢顶面的距离", "t2 + H − yb", y);
    const double Ix = H * t1 * (t2 + H / 2 - yb) * (t2 + H / 2 - yb) +
                      t1 * H * H * H * SingleTwelfth + B * t2 * (yb - t2 / 2) * (yb - t2 / 2) +
                      B * t2 * t2 * t2 * SingleTwelfth;
    r.Ix = steps.property("Ix", IxMeaning,
                          "H·t1·(t2 + H/2 − yb)² + t1·H³/12 + B·t2·(yb − t2/2)² + B·t2³/12", Ix);
    // B/2 − t1 − x equals B/2 − x0, the horizontal leg's centroid measured from the section's
    // centroid.
    const double Iy = H * t1 * (x + t1 / 2) * (x + t1 / 2) + H * t1 * t1 * t1 * SingleTwelfth +
                      B * t2 * (B / 2 - t1 - x) * (B / 2 - t1 - x) + t2 * B * B * B * SingleTwelfth;
    r.Iy = steps.property("Iy", IyMeaning,
                          "H·t1·(x + t1/2)² + H·t1³/12 + B·t2·(B/2 − t1 − x)² + t2·B³/12", Iy);
    r.Wx1 = steps.property("Wx1", "对x轴的抗弯截面系数（竖肢顶面）", "Ix/y", Ix / y);
    r.Wy1 = steps.property("Wy1", "对y轴的抗弯截面系数（竖肢外侧）", "Iy/(x + t1)", Iy / (x + t1));
    r.Wx2 = steps.property("Wx2", "对x轴的抗弯截面系数（水平肢底面）", "Ix/yb", Ix / yb);
    // The horizontal leg's tip is at B from the outer face, so it lies B − x0 from the centroid.
    r.Wy2 =
        steps.property("Wy2", "对y轴的抗弯截面系数（水平肢外端）", "Iy/(B − x0)", Iy / (B - xo));
    // The horizontal leg counts only beyond the vertical leg, B − t1, so their overlap is not
    // taken twice.
    r.In = steps.property("In", TorsionMeaning, "1.12/3·((B − t1)·t2³ + H·t1³)",
                          0.37333333333333335 * ((B - t1) * t2 * t2 * t2 + H * t1 * t1 * t1));
}

// Tee: a flange B·t1 on top of a web H·t2; yb is measured from the web's lower end and y from the
// flange's underside.
void ComputeTee(SectionRecord &r, const SectionDimensions &d, SectionSteps &steps) {
    r.B = d.B, r.H = d.H, r.t1 = d.t1, r.t2 = d.t2;
    const double B = d.B, H = d.H, t1 = d.t1, t2 = d.t2;
    LetDimensions(steps, {{"B", B}, {"H", H}, {"t1", t1}, {"t2", t2}});

    const double A = B * t1 + H * t2;
    r.A = steps.property("A", AreaMeaning, "B·t1 + H·t2", A);
    const double yb = steps.add("yb", "形心至腹板底端的距离", "(B·t1·(H + t1/2) + H·t2·H/2)/A",
                                (B * t1 * (H + t1 / 2) + H * t2 * H / 2) / A, Length);
    const double y = H - yb;
    r.y = steps.property("y", "形心至翼缘底面的距离", "H − yb", y);
    const double Ix = H * t2 * (H / 2 - y) * (H / 2 - y) + t2 * H * H * H * SingleTwelfth +
                      B * t1 * (y + t1 / 2) * (y + t1 / 2) + B * t1 * t1 * t1 * SingleTwelfth;
    r.Ix = steps.property("Ix", IxMeaning,
                          "H·t2·(H/2 − y)² + t2·H³/12 + B·t1·(y + t1/2)² + B·t1³/12", Ix);
    // No transfer terms: flange and web share one vertical centre line.
    const double Iy = (t1 * B * B * B + H * t2 * t2 * t2) * SingleTwelfth;
    r.Iy = steps.property("Iy", IyMeaning, "(t1·B³ + H·t2³)/12", Iy);
    r.Wx1 = steps.property("Wx1", "对x轴的抗弯截面系数（翼缘顶面）", "Ix/(y + t1)", Ix / (y + t1));
    r.Wy1 = steps.property("Wy1", "对y轴的抗弯截面系数（翼缘边缘）", "Iy/(B/2)", Iy / (B / 2));
    r.Wx2 = steps.property("Wx2", "对x轴的抗弯截面系数（腹板底端）", "Ix/yb", Ix / yb);
    // This modulus takes the web's face, t2/2 from the centre line, as its fibre.
    r.Wy2 = steps.property("Wy2", "对y轴的抗弯截面系数（腹板侧面）", "Iy/(t2/2)", Iy / (t2 / 2));
    r.In = steps.property("In", TorsionMeaning, "1.12/3·(H·t2³ + B·t1³)",
                          0.37333333333333335 * (H * t2 * t2 * t2 + B * t1 * t1 * t1));
}

// Ring: R is the inner radius and t the wall; they are stored in the record's B and t1 slots.
void ComputeRing(SectionRecord &r, const SectionDimensions &d, SectionSteps &steps) {
    r.B = d.R, r.t1 = d.t;
    const double R = d.R, t = d.t;
    LetDimensions(steps, {{"R", R}, {"t", t}});

    // The tube tables take pi as 3.14, and 3.1415 for the torsion constant.
    const double D = steps.add("D", "外径", "2·(R + t)", 2 * (R + t), Length);
    // R = 50, t = 5 give D = 110 and d = 100, so D⁴ − d⁴ = 46410000.
    const double di = steps.add("d", "内径", "2·R", 2 * R, Length);
    const double diameterTerm = D * D * D * D - di * di * di * di;
    r.A = steps.property("A", AreaMeaning, "3.14·(R + t)² − 3.14·R²",
                         3.14 * (R + t) * (R + t) - 3.14 * R * R);
    // 0.0490625 is 3.14/64, the formula shown.
    const double I = 0.0490625 * diameterTerm;
    r.Ix = steps.property("Ix", IxMeaning, "3.14/64·(D⁴ − d⁴)", I);
    r.Iy = steps.property("Iy", IyMeaning, "Ix", I);
    const double W = 3.14 / (32 * D) * diameterTerm;
    r.Wx1 = steps.property("Wx", "对x轴的抗弯截面系数", "3.14/(32·D)·(D⁴ − d⁴)", W);
    r.Wy1 = steps.property("Wy", "对y轴的抗弯截面系数", "Wx", W);
    // 0.098171875 is 3.1415/32, the polar moment of the tube.
    r.In = steps.property("In", TorsionMeaning, "3.1415/32·(D⁴ − d⁴)", 0.098171875 * diameterTerm);
}

// Trapezoidal box: the webs are inclined, so their lengths follow from their horizontal runs. All
// own moments here use DoubleTwelfth.
void ComputeTrapezoidalBox(SectionRecord &r, const SectionDimensions &d, SectionSteps &steps) {
    r.B1 = d.B1, r.B2 = d.B2, r.d1 = d.d1, r.d2 = d.d2, r.l = d.l, r.d3 = d.d3, r.d4 = d.d4;
    r.H = d.H, r.t3 = d.t3, r.t4 = d.t4, r.t5 = d.t5, r.t6 = d.t6;
    const double B1 = d.B1, B2 = d.B2, d1 = d.d1, d2 = d.d2, d3 = d.d3, d4 = d.d4, H = d.H;
    const double l = d.l, t3 = d.t3, t4 = d.t4, t5 = d.t5, t6 = d.t6;
    LetDimensions(steps, {{"B1", B1},
                          {"B2", B2},
                          {"d1", d1},
                          {"d2", d2},
                          {"d3", d3},
                          {"d4", d4},
                          {"H", H},
                          {"l", l},
                          {"t3", t3},
                          {"t4", t4},
                          {"t5", t5},
                          {"t6", t6}});

    // Horizontal runs and inclined lengths of the right and left webs.
    const double sr = steps.add("sr", "右腹板的水平投影长度", "l − d3 + d4", l - d3 + d4, Length);
    // Pythagoras on run and height: sr = 300, H = 400 give Lr = 500.
    const double Lr =
        steps.add("Lr", "右腹板的斜长", "√(sr² + H²)", std::sqrt(sr * sr + H * H), Length);
    // What remains of the top flange's width B1 after l, the bottom flange and the two overhangs
    // d1 and d2.
    const double sl = steps.add("sl", "左腹板的水平投影长度", "B1 − l − B2 − d1 + d2",
                                B1 - l - B2 - d1 + d2, Length);
    const double Ll =
        steps.add("Ll", "左腹板的斜长", "√(sl² + H²)", std::sqrt(sl * sl + H * H), Length);

    // z downward from the underside of the top flange, u leftward from the top flange's right
    // end. The centroid takes the webs at their outer faces; their own lateral moments take
    // them at the mid-thickness.
    const double a[] = {B1 * t5, B2 * t6, Lr * t3, Ll * t4};
    const double z[] = {-t5 / 2, H + t6 / 2, H / 2, H / 2};
    // The webs sit at the middle of their horizontal runs; this set fixes the centroid.
    const double u1[] = {B1 / 2, l + B2 / 2, d3 + sr / 2, B1 - d1 - sl / 2};
    // The webs moved by half their thickness; only the parallel-axis terms of Iy use this set.
    const double u2[] = {B1 / 2, l + B2 / 2, d3 + sr / 2 + t3 / 2, B1 - d1 - sl / 2 - t4 / 2};

    // Area and first moments over the four plates; area and z and u in the matching order.
    double A = 0, az = 0, au = 0;
    for (int i = 0; i < 4; ++i) {
        A += a[i];
        az += a[i] * z[i];
        au += a[i] * u1[i];
    }
    r.A = steps.property("A", AreaMeaning, "B1·t5 + B2·t6 + Lr·t3 + Ll·t4", A);
    // No plate area, so y and x are 0/0.
    const double y = az / A;
    r.y = steps.property("y", "形心至上翼缘板底面的距离",
                         "(B1·t5·(−t5/2) + B2·t6·(H + t6/2) + Lr·t3·H/2 + Ll·t4·H/2)/A", y);
    const double x = au / A;
    r.x = steps.property("x", "形心至上翼缘板右端的水平距离",
                         "(B1·t5·B1/2 + B2·t6·(l + B2/2) + Lr·t3·(d3 + sr/2) + "
                         "Ll·t4·(B1 − d1 − sl/2))/A",
                         x);
    // The webs' own moments take their horizontal thickness over the clear height.
    double Ix =
        (B1 * t5 * t5 * t5 + B2 * t6 * t6 * t6 + t3 * H * H * H + t4 * H * H * H) * DoubleTwelfth;
    // Each web's own lateral moment takes its thickness as the width and H as the height.
    double Iy = (t5 * B1 * B1 * B1 + t6 * B2 * B2 * B2 + H * t3 * t3 * t3 + H * t4 * t4 * t4) *
                DoubleTwelfth;
    // Transfer terms need the centroid, so they are added after it is known.
    for (int i = 0; i < 4; ++i)
        Ix += a[i] * (z[i] - y) * (z[i] - y);
    for (int i = 0; i < 4; ++i)
        Iy += a[i] * (u2[i] - x) * (u2[i] - x);
    r.Ix = steps.property("Ix", IxMeaning,
                          "(B1·t5³ + B2·t6³ + t3·H³ + t4·H³)/12 + B1·t5·(−t5/2 − y)² + "
                          "B2·t6·(H + t6/2 − y)² + Lr·t3·(H/2 − y)² + Ll·t4·(H/2 − y)²",
                          Ix);
    r.Iy = steps.property("Iy", IyMeaning,
                          "(t5·B1³ + t6·B2³ + H·t3³ + H·t4³)/12 + B1·t5·(B1/2 − x)² + "
                          "B2·t6·(l + B2/2 − x)² + Lr·t3·(d3 + sr/2 + t3/2 − x)² + "
                          "Ll·t4·(B1 − d1 − sl/2 − t4/2 − x)²",
                          Iy);
    r.Wx1 =
        steps.property("Wx1", "对x轴的抗弯截面系数（上翼缘板顶面）", "Ix/(y + t5)", Ix / (y + t5));
    r.Wx2 = steps.property("Wx2", "对x轴的抗弯截面系数（下翼缘板底面）", "Ix/(H + t6 − y)",
                           Ix / (H + t6 - y));
    // The top flange's right end is the origin of u, so its distance from the centroid is x
    // itself.
    r.Wy1 = steps.property("Wy1", "对y轴的抗弯截面系数（上翼缘板右端）", "Iy/x", Iy / x);
    // The bottom flange starts at u = l, so its right end is x − l from the centroid.
    r.Wy2 =
        steps.property("Wy2", "对y轴的抗弯截面系数（下翼缘板右端）", "Iy/(x − l)", Iy / (x - l));

    // Bredt's closed cell on the mid-lines of the flanges and the inclined webs.
    const double h0 =
        steps.add("h0", "上下翼缘板中面间距", "H + (t5 + t6)/2", H + (t5 + t6) / 2, Length);
    // Widths between the web mid-planes, minus the overhangs d1, d3 on top and d2, d4 below.
    const double bTop =
        steps.add("bt", "上翼缘板在两腹板中面间的宽度", "B1 − d1 − d3 − (t3 + t4)/2",
                  B1 - d1 - d3 - (t3 + t4) / 2, Length);
    const double bBottom =
        steps.add("bb", "下翼缘板在两腹板中面间的宽度", "B2 − d2 − d4 − (t3 + t4)/2",
                  B2 - d2 - d4 - (t3 + t4) / 2, Length);
    // The mid-lines enclose a trapezoid of height h0 and parallel sides bt and bb.
    const double Am = steps.add("Am", "板件中面围成的面积", "h0·(bt + bb)/2",
                                h0 * (bTop + bBottom) / 2, units::Area);
    // Bredt's formula with the inclined lengths Lr and Ll as the webs' mid-line lengths.
    r.In = steps.property("In", TorsionMeaning, "4·Am²/(bt/t5 + bb/t6 + Lr/t3 + Ll/t4)",
                          4 * Am * Am / (bTop / t5 + bBottom / t6 + Lr / t3 + Ll / t4));
}

} // namespace

void ComputeSectionProperties(SectionRecord &record, std::int32_t shapeCode,
                              const SectionDimensions &dimensions,
                              runtime::CalculationOutcome *outcome) {
    // One steps object per call, so the symbols named by one shape do not carry into another call.
    SectionSteps steps(outcome);
    switch (shapeCode) {
    case shapes::SteppedBox:
        ComputeSteppedBox(record, dimensions, steps);
        break;
    case shapes::Box:
        ComputeBox(record, dimensions, steps);
        break;
    case shapes::IBeam:
        ComputeIBeam(record, dimensions, steps);
        break;
    case shapes::Channel:
        ComputeChannel(record, dimensions, steps);
        break;
    case shapes::Angle:
        ComputeAngle(record, dimensions, steps);
        break;
    case shapes::Tee:
        ComputeTee(record, dimensions, steps);
        break;
    case shapes::Ring:
        ComputeRing(record, dimensions, steps);
        break;
    case shapes::TrapezoidalBox:
        ComputeTrapezoidalBox(record, dimensions, steps);
        break;
    // An unknown code computes nothing and leaves the record, its shape code included, as it was.
    default:
        return;
    }
    // Set only after the shape's routine has filled the record, so shape always matches the
    // properties beside it.
    record.shape = shapeCode;
}

} // namespace sections
