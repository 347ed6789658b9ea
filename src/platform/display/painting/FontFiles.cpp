#include "platform/display/painting/FontFiles.h"

#include <QFile>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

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

} // namespace

void shareFontFiles(const QString& family) {
    Mapped& all = mapped();
    const std::scoped_lock held(all.lock);
    if (!all.families.insert(family).second)
        return;
    const std::set<QString> installed = filesOf(family);
    hideInstalled(installed);
    for (const QString& name : installed) {
        auto file = std::make_unique<QFile>(name);
        if (!file->open(QIODevice::ReadOnly))
            continue;
        const uchar* bytes = file->map(0, file->size());
        if (!bytes)
            continue;
        // Registered after the installed one, the mapped face takes its place under the same family and style.
        if (QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), file->size())) >= 0)
            all.files.push_back(std::move(file));
    }
}

} // namespace kestu
