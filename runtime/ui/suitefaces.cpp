/*
 * Maps each SuiteFace to a family built into the program, a Noto family to fall back on, and the
 * resource files that hold the built-in family. SuiteFamilies adds a face's files to the
 * application font database on its first request for that face. It returns both families, built-in
 * first. CutFamily gives the built-in family's name and registers nothing.
 */
#include "runtime/ui/suitefaces.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

#include <array>

namespace runtime {
namespace {

struct FaceFiles {
    QString cutFamily;
    QString notoFamily;
    QStringList resources;
};

const FaceFiles &faceFiles(SuiteFace face) {
    // The array is indexed by the face's enumerator value, so its order follows SuiteFace. Only
    // the serif face has a bold file.
    static const std::array<FaceFiles, 3> faces = {{
        {QStringLiteral("Crane Serif SC"),
         QStringLiteral("Noto Serif CJK SC"),
         {QStringLiteral(":/faces/CraneSerifSC-Regular.otf"),
          QStringLiteral(":/faces/CraneSerifSC-Bold.otf")}},
        {QStringLiteral("Crane Sans SC"),
         QStringLiteral("Noto Sans CJK SC"),
         {QStringLiteral(":/faces/CraneSansSC-Regular.otf")}},
        {QStringLiteral("Crane Sans Mono SC"),
         QStringLiteral("Noto Sans Mono CJK SC"),
         {QStringLiteral(":/faces/CraneSansMonoSC-Regular.otf")}},
    }};
    return faces[static_cast<std::size_t>(face)];
}

// The font database reads the face where it lies in the program, uncompressed, instead of a
// copy on the heap.
void registerFace(const QString &resourcePath) {
    const QResource resource(resourcePath);
    QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char *>(resource.data()), static_cast<qsizetype>(resource.size())));
}

} // namespace

QStringList SuiteFamilies(SuiteFace face) {
    // One flag per face, kept across calls, so a face's files are added only once.
    static std::array<bool, 3> registered{};
    const FaceFiles &files = faceFiles(face);
    bool &done = registered[static_cast<std::size_t>(face)];
    if (!done) {
        for (const QString &resource : files.resources)
            registerFace(resource);
        done = true;
    }
    // The built-in family comes first, so a font given this list prefers it and uses Noto for what
    // it lacks.
    return {files.cutFamily, files.notoFamily};
}

QString CutFamily(SuiteFace face) {
    return faceFiles(face).cutFamily;
}

} // namespace runtime
