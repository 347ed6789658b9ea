#include "platform/display/text/FontFiles.h"

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <sys/mman.h>

#include <map>
#include <mutex>
#include <set>

namespace kestu {
namespace {

/// The files that fontconfig has for a family, each once.
std::set<QString> filesOf(const QString& family) {
    std::set<QString> files;
    if (!FcInit())
        return files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* found = FcFontList(nullptr, pattern, wanted)) {
        for (int i = 0; i < found->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.insert(QFile::decodeName(reinterpret_cast<const char*>(file)));
        }
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return files;
}

/// The files mapped so far; they stay mapped as long as the process runs, since Qt reads the fonts from them.
struct Mapped {
    std::mutex lock;
    std::set<QString> families;
    std::vector<std::unique_ptr<QFile>> files;
    /// Every face of the files above, and of those mapped for `fontFile`, under its family and style.
    std::map<std::pair<QString, QString>, FontFile> faces;
};

Mapped& mapped() {
    static Mapped* const all = new Mapped;
    return *all;
}

/// Has fontconfig, and Qt with it, no longer list the files, so that the mapped faces alone carry their family.
void hideInstalled(const std::set<QString>& files) {
    QByteArray rules = "<fontconfig><selectfont><rejectfont>";
    for (const QString& file : files)
        rules += "<glob>" + file.toHtmlEscaped().toUtf8() + "</glob>";
    rules += "</rejectfont></selectfont></fontconfig>";
    FcConfig* config = FcInitLoadConfig();
    if (config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()), FcTrue) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return;
    }
    if (config)
        FcConfigDestroy(config);
}

/// Maps a file for as long as the process runs.
const uchar* keepMapped(Mapped& all, const QString& name, qint64& size) {
    auto file = std::make_unique<QFile>(name);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    size = file->size();
    uchar* bytes = file->map(0, size);
    if (!bytes)
        return nullptr;
    // Read ahead into the system's cache, so that a letter drawn the first time does not wait for the disk.
    madvise(bytes, static_cast<std::size_t>(size), MADV_WILLNEED);
    all.files.push_back(std::move(file));
    return bytes;
}

/// Lists the faces of a mapped file under the names that FreeType reads in it, as Qt does for the fonts that it is
/// handed.
void listFaces(Mapped& all, const uchar* bytes, qint64 size) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return;
    for (FT_Long index = 0, count = 1; index < count; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, bytes, size, index, &face) != 0)
            break;
        count = face->num_faces;
        if (face->family_name && face->style_name)
            all.faces.try_emplace({QString::fromUtf8(face->family_name), QString::fromUtf8(face->style_name)},
                                  FontFile{bytes, size, static_cast<int>(index)});
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

} // namespace

std::optional<FontFile> fontFile(const QString& family, const QString& style) {
    Mapped& all = mapped();
    const std::scoped_lock held(all.lock);
    if (const auto found = all.faces.find({family, style}); found != all.faces.end())
        return found->second;
    // A face that Qt found through fontconfig, where fontconfig's names are Qt's.
    std::optional<FontFile> result;
    if (!FcInit())
        return result;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.toUtf8().constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    if (FcFontSet* found = FcFontList(nullptr, pattern, wanted)) {
        FcChar8* file = nullptr;
        int index = 0;
        if (found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
            qint64 size = 0;
            if (const uchar* bytes = keepMapped(all, QFile::decodeName(reinterpret_cast<const char*>(file)), size))
                result = all.faces[{family, style}] = FontFile{bytes, size, index};
        }
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return result;
}

void shareFontFiles(const QString& family) {
    Mapped& all = mapped();
    const std::scoped_lock held(all.lock);
    if (!all.families.insert(family).second)
        return;
    const std::set<QString> installed = filesOf(family);
    hideInstalled(installed);
    for (const QString& name : installed) {
        qint64 size = 0;
        const uchar* bytes = keepMapped(all, name, size);
        if (!bytes)
            continue;
        // Registered after the installed one, the mapped face takes its place under the same family and style.
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), size));
        listFaces(all, bytes, size);
    }
}

} // namespace kestu
