#pragma once

// The text of a PDF that the suite wrote, as a reader copying it or a search tool gets it
// (poppler's pdftotext), to check that the printed words read back as printed.

#include <QProcess>
#include <QString>

namespace formtest {

// The text of the PDF file, or an empty text when pdftotext cannot read it.
inline QString PdfText(const QString &fileName) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), fileName, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The Kangxi radicals and radical supplement characters in the text: look-alikes of
// ideographs (⾯ for 面, ⼨ for 寸) that a face mapping both to one glyph lets a PDF give back.
inline QString RadicalLookalikes(const QString &text) {
    QString found;
    for (const QChar character : text)
        if (character.unicode() >= 0x2E80 && character.unicode() <= 0x2FDF)
            found += character;
    return found;
}

} // namespace formtest
