#pragma once

#include <QString>
#include <QStringList>

// The faces of the suite's windows: the serif (with its bold), the sans and the monospaced sans
// of the Noto CJK SC fonts, cut at build time to the characters of the suite's texts and
// embedded in the programs. A cut face opens in a fraction of the time and memory of its
// 26 MB collection, and gives each ideograph its glyph alone, so that the text of a PDF
// written with it reads back as printed.
namespace runtime {

enum class SuiteFace { Serif, Sans, SansMono };

// The families of a font in the given face: the cut face first, then the Noto CJK SC face it
// was cut from, which renders any character the cut face lacks (a name the engineer types)
// in its Simplified Chinese form. The cut face is registered with the font database on the
// first call for it.
QStringList SuiteFamilies(SuiteFace face);

// The family name of the cut face alone.
QString CutFamily(SuiteFace face);

} // namespace runtime
