/*
 * Builds the tables that tie each shape code to its dialog's dimension letters, captions and
 * printed properties, and each dimension letter to a member of SectionDimensions and a slot of
 * SectionRecord. The tables are function-local statics, built on first call and then handed out by
 * reference, so pointers and references into them stay valid for the rest of the program. Lookups
 * scan the tables in order. An unknown letter or property name stops the program through qFatal,
 * while an unknown shape code only gives nullptr. dimensionsOf copies entries of
 * SectionDimensionTable, so each shape sets its own captions and the shared entry keeps an empty
 * one.
 */
#include "form/sectionshapes.h"

#include <QPair>

#include <initializer_list>
#include <utility>

namespace fenwold {
namespace {

using sections::SectionDimensions;
using sections::SectionRecord;

// Names here must be separated by exactly one space: split keeps empty parts, so two spaces would
// give an empty name, which the lookups below would not find.
QStringList words(const char *list) {
    return QString::fromLatin1(list).split(u' ');
}

// The dimensions of a shape in the order of its dialog's fields, each a letter with its
// caption in that shape.
QList<SectionDimension>
dimensionsOf(std::initializer_list<std::pair<const char *, const char *>> named) {
    QList<SectionDimension> dimensions;
    for (const auto &[letter, caption] : named) {
        // DimensionNamed returns a reference into the shared table, so the copy is what lets this
        // shape set its caption. A letter missing from that table stops the program on the first
        // call of ShapeDescriptions.
        SectionDimension dimension = DimensionNamed(QString::fromLatin1(letter));
        dimension.caption = QString::fromUtf8(caption);
        dimensions << dimension;
    }
    return dimensions;
}

} // namespace

// The letters come out in dialog field order, for example "R t" for the ring (code 7).
QStringList ShapeDescription::letters() const {
    QStringList letters;
    for (const SectionDimension &dimension : dimensions)
        letters << dimension.letter;
    return letters;
}

// The first match wins. A letter the shape does not take gives -1, for example "B" on the ring,
// which uses R.
qsizetype ShapeDescription::indexOf(const QString &letter) const {
    for (qsizetype index = 0; index < dimensions.size(); ++index)
        if (dimensions[index].letter == letter)
            return index;
    return -1;
}

const QList<ShapeDescription> &ShapeDescriptions() {
    // Codes 1 and 2 share this list. It holds the same names, in the same order, as
    // SectionResultNames.
    static const QStringList boxResults = words("A x y ex ey Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In");
    // ShapeOf matches on the code field, not on the position in this list. C++ initializes this
    // static once, even when several threads call the function at the same time.
    static const QList<ShapeDescription> shapes{
        {1, QStringLiteral("阶梯箱形"),
         dimensionsOf({{"B1", "上翼缘左板宽度"},
                       {"t5", "上翼缘左板厚度"},
                       {"H", "腹板高度"},
                       {"t3", "右腹板下段厚度"},
                       {"t4", "左腹板厚度"},
                       {"B", "两腹板内侧净距"},
                       {"B2", "下翼缘板宽度"},
                       {"t6", "下翼缘板厚度"},
                       {"d1", "上翼缘伸出左腹板外侧的长度"},
                       {"d2", "下翼缘伸出左腹板外侧的长度"},
                       {"b1", "上翼缘右板宽度"},
                       {"t1", "上翼缘右板厚度"},
                       {"t2", "右腹板上段厚度"},
                       {"h1", "右腹板上段高度"}}),
         boxResults},
        {2, QStringLiteral("箱形"),
         dimensionsOf({{"B1", "上翼缘板宽度"},
                       {"t5", "上翼缘板厚度"},
                       {"H", "腹板高度"},
                       {"t3", "右腹板厚度"},
                       {"t4", "左腹板厚度"},
                       {"B", "两腹板内侧净距"},
                       {"B2", "下翼缘板宽度"},
                       {"t6", "下翼缘板厚度"},
                       {"d1", "上翼缘伸出左腹板外侧的长度"},
                       {"d2", "下翼缘伸出左腹板外侧的长度"}}),
         boxResults},
        {3, QStringLiteral("工字钢"),
         dimensionsOf({{"B1", "上翼缘宽度"},
                       {"B2", "下翼缘宽度"},
                       {"t1", "上翼缘厚度"},
                       {"t2", "下翼缘厚度"},
                       {"t3", "腹板厚度"},
                       {"H", "腹板高度"}}),
         words("A y Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In")},
        {4, QStringLiteral("槽钢"),
         dimensionsOf({{"B1", "上翼缘宽度"},
                       {"t1", "上翼缘厚度"},
                       {"B2", "下翼缘宽度"},
                       {"t2", "下翼缘厚度"},
                       {"H", "腹板高度"},
                       {"t3", "腹板厚度"}}),
         words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {5, QStringLiteral("角钢"),
         dimensionsOf({{"t1", "竖肢厚度"},
                       {"H", "竖肢高度（水平肢以上）"},
                       {"t2", "水平肢厚度"},
                       {"B", "水平肢宽度"}}),
         words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {6, QStringLiteral("T型钢"),
         dimensionsOf({{"B", "翼缘宽度"},
                       {"t1", "翼缘厚度"},
                       {"H", "腹板高度（翼缘以下）"},
                       {"t2", "腹板厚度"}}),
         words("A y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {7, QStringLiteral("圆环"), dimensionsOf({{"R", "内半径"}, {"t", "壁厚"}}),
         words("A Ix Iy Wx1 Wy1 In")},
        {8, QStringLiteral("梯形"),
         dimensionsOf({{"B1", "上翼缘板宽度"},
                       {"t5", "上翼缘板厚度"},
                       {"B2", "下翼缘板宽度"},
                       {"t6", "下翼缘板厚度"},
                       {"t3", "右腹板厚度"},
                       {"t4", "左腹板厚度"},
                       {"H", "上下翼缘板间净高"},
                       {"l", "下翼缘板右端至上翼缘板右端的水平距离"},
                       {"d1", "左腹板上端至上翼缘板左端的距离"},
                       {"d2", "左腹板下端至下翼缘板左端的距离"},
                       {"d3", "右腹板上端至上翼缘板右端的距离"},
                       {"d4", "右腹板下端至下翼缘板右端的距离"}}),
         words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
    };
    return shapes;
}

// The result points into the static list of ShapeDescriptions, so it never dangles. Any code not
// listed, such as 0 or 9, gives nullptr.
const ShapeDescription *ShapeOf(int code) {
    for (const ShapeDescription &shape : ShapeDescriptions())
        if (shape.code == code)
            return &shape;
    return nullptr;
}

const QList<SectionDimension> &SectionDimensionTable() {
    using D = SectionDimensions;
    using R = SectionRecord;
    // R and t have their own members in SectionDimensions but are stored in the slots of B and t1.
    // A ring with R 40.5 and t 2.5 therefore keeps record.B = 40.5 and record.t1 = 2.5.
    static const QList<SectionDimension> table{
        {"B", &D::B, &R::B},    {"B1", &D::B1, &R::B1}, {"b1", &D::b1, &R::b1},
        {"B2", &D::B2, &R::B2}, {"H", &D::H, &R::H},    {"h1", &D::h1, &R::h1},
        {"t1", &D::t1, &R::t1}, {"t2", &D::t2, &R::t2}, {"t3", &D::t3, &R::t3},
        {"t4", &D::t4, &R::t4}, {"t5", &D::t5, &R::t5}, {"t6", &D::t6, &R::t6},
        {"d1", &D::d1, &R::d1}, {"d2", &D::d2, &R::d2}, {"d3", &D::d3, &R::d3},
        {"d4", &D::d4, &R::d4}, {"l", &D::l, &R::l},    {"R", &D::R, &R::B},
        {"t", &D::t, &R::t1}};
    return table;
}

const SectionDimension &DimensionNamed(const QString &letter) {
    for (const SectionDimension &dimension : SectionDimensionTable())
        if (dimension.letter == letter)
            return dimension;
    // qFatal does not return, so the function needs no return value after it.
    qFatal("no dimension %s", qPrintable(letter));
}

float SectionDimensions::*DimensionMember(const QString &letter) {
    return DimensionNamed(letter).member;
}

float &DimensionSlot(SectionDimensions &dimensions, const QString &letter) {
    return dimensions.*DimensionMember(letter);
}

// Every entry of the table is copied, whatever the record's shape. The ring record above therefore
// gives R = 40.5 and B = 40.5, both read from slot B.
SectionDimensions StoredDimensions(const SectionRecord &record) {
    SectionDimensions dimensions;
    for (const SectionDimension &dimension : SectionDimensionTable())
        dimensions.*dimension.member = record.*dimension.slot;
    return dimensions;
}

const QStringList &SectionResultNames() {
    // This order sets the order of the batch's result columns and of PrintedResults.
    static const QStringList names = words("A x y ex ey Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In");
    return names;
}

float SectionRecord::*ResultMember(const QString &name) {
    // Maps a property symbol to its member of SectionRecord. The lookup is case-sensitive, so "x"
    // and "X" differ.
    static const QList<QPair<QString, float SectionRecord::*>> values{
        {"A", &SectionRecord::A},     {"x", &SectionRecord::x},     {"y", &SectionRecord::y},
        {"ex", &SectionRecord::ex},   {"ey", &SectionRecord::ey},   {"Ix", &SectionRecord::Ix},
        {"Iy", &SectionRecord::Iy},   {"Wx1", &SectionRecord::Wx1}, {"Wy1", &SectionRecord::Wy1},
        {"Wx2", &SectionRecord::Wx2}, {"Wy2", &SectionRecord::Wy2}, {"Sx", &SectionRecord::Sx},
        {"In", &SectionRecord::In}};
    for (const auto &[symbol, member] : values)
        if (symbol == name)
            return member;
    qFatal("no property %s", qPrintable(name));
}

// For example, "Wx1" reads record.Wx1. Any other name stops the program inside ResultMember.
float ResultValue(const SectionRecord &record, const QString &name) {
    return record.*ResultMember(name);
}

} // namespace fenwold
