#pragma once

#include "runtime/form/sheetdocument.h"

#include <QByteArray>

// The calculation sheet as an office document: Office Open XML (.docx) and OpenDocument text
// (.odt), each a zip of XML parts. Every page carries the title block as its page header and
// "第 X 页 共 Y 页" as fields in its footer; the sections are headings, the tables tables (their
// header row repeated on a new page, no row split), a caption kept with what follows it, the
// picture an image, the language zh-CN. The same document and date give the same bytes.
namespace runtime {

QByteArray SheetDocx(const SheetDocument &document);
QByteArray SheetOdf(const SheetDocument &document);

// A book (sheetdocument.h): one section per part, each with its own title block as its page
// header, the page fields running through the whole book, and each contents row's page a
// reference to the bookmark of the part it points at.
QByteArray SheetBookDocx(const SheetBook &book);
QByteArray SheetBookOdf(const SheetBook &book);

} // namespace runtime
