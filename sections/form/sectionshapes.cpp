#include "form/sectionshapes.h"

#include <QPair>

namespace fenwold {
namespace {

using sections::SectionDimensions;
using sections::SectionRecord;

QStringList words(const char *list) {
    return QString::fromLatin1(list).split(u' ');
}

QList<SectionDimension> dimensionsOf(const char *letters) {
    QList<SectionDimension> dimensions;
    for (const QString &letter : words(letters))
        dimensions << DimensionNamed(letter);
    return dimensions;
}

} // namespace

QStringList ShapeDescription::letters() const {
    QStringList letters;
    for (const SectionDimension &dimension : dimensions)
        letters << dimension.letter;
    return letters;
}

qsizetype ShapeDescription::indexOf(const QString &letter) const {
    for (qsizetype index = 0; index < dimensions.size(); ++index)
        if (dimensions[index].letter == letter)
            return index;
    return -1;
}

const QList<ShapeDescription> &ShapeDescriptions() {
    static const QStringList boxResults = words("A x y ex ey Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In");
    static const QList<ShapeDescription> shapes{
        {1, QStringLiteral("阶梯箱形"), dimensionsOf("B1 t5 H t3 t4 B B2 t6 d1 d2 b1 t1 t2 h1"),
         boxResults},
        {2, QStringLiteral("箱形"), dimensionsOf("B1 t5 H t3 t4 B B2 t6 d1 d2"), boxResults},
        {3, QStringLiteral("工字钢"), dimensionsOf("B1 B2 t1 t2 t3 H"),
         words("A y Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In")},
        {4, QStringLiteral("槽钢"), dimensionsOf("B1 t1 B2 t2 H t3"),
         words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {5, QStringLiteral("角钢"), dimensionsOf("t1 H t2 B"),
         words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {6, QStringLiteral("T型钢"), dimensionsOf("B t1 H t2"),
         words("A y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
        {7, QStringLiteral("圆环"), dimensionsOf("R t"), words("A Ix Iy Wx1 Wy1 In")},
        {8, QStringLiteral("梯形"), dimensionsOf("B1 t5 B2 t6 t3 t4 H l d1 d2 d3 d4"),
         words("A x y Ix Iy Wx1 Wy1 Wx2 Wy2 In")},
    };
    return shapes;
}

const ShapeDescription *ShapeOf(int code) {
    for (const ShapeDescription &shape : ShapeDescriptions())
        if (shape.code == code)
            return &shape;
    return nullptr;
}

const QList<SectionDimension> &SectionDimensionTable() {
    using D = SectionDimensions;
    using R = SectionRecord;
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
    qFatal("no dimension %s", qPrintable(letter));
}

float SectionDimensions::*DimensionMember(const QString &letter) {
    return DimensionNamed(letter).member;
}

float &DimensionSlot(SectionDimensions &dimensions, const QString &letter) {
    return dimensions.*DimensionMember(letter);
}

SectionDimensions StoredDimensions(const SectionRecord &record) {
    SectionDimensions dimensions;
    for (const SectionDimension &dimension : SectionDimensionTable())
        dimensions.*dimension.member = record.*dimension.slot;
    return dimensions;
}

const QStringList &SectionResultNames() {
    static const QStringList names = words("A x y ex ey Ix Iy Wx1 Wy1 Wx2 Wy2 Sx In");
    return names;
}

float SectionRecord::*ResultMember(const QString &name) {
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

float ResultValue(const SectionRecord &record, const QString &name) {
    return record.*ResultMember(name);
}

} // namespace fenwold
