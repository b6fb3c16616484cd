#pragma once

#include "core/sectionrecord.h"

#include <QString>

// fenwold's document file (".xyz") on disk, read and written the suite's one way: a pipe, a
// device or a folder is refused unopened, a failed save keeps the old file whole.
namespace fenwold {

// Reads the section of a document into record. The cause in Chinese when it cannot be read
// (no regular file, unreadable, fewer than 112 bytes); record stays as it was then. Only the
// first 124 bytes belong to the section: a longer file is read only up to them.
QString ReadSectionDocument(const QString &path, sections::SectionRecord &record);

// Saves the section as a document; the cause of a failure, empty on success.
QString SaveSectionDocument(const QString &path, const sections::SectionRecord &record);

} // namespace fenwold
