// Names from tables and replies, in every path that the client builds from one, through the mirror's path check. No
// file may be placed outside the mirror.

#include "commonModule/helpers/AssetPathHelper.h"
#include "fuzz/Fuzzing.h"
#include "libs/helpers/ZDURLHelper.h"
#include "libs/services/ZDAssetsLoadService.h"
#include "libs/services/ZDSaveToDiskService.h"
#include "platform/files/FileTree.h"

#include <QDir>
#include <QTemporaryDir>

using namespace kestu;
using namespace kestu::AssetPathHelper;

namespace {

constexpr auto Remote = "http://127.0.0.1:9/kestu/";

QString outside;

QStringList pathsOf(const QString& name) {
    return {name,
            Remote + name,
            ZDURLHelper::toCacheURL(name),
            spritePath(name),
            spritePath(name, name),
            avatarIconPath(name, name),
            avatarDialogPath(name),
            iconPath(name, name),
            commonPath(name),
            uiPath(name),
            mapPath(name),
            bgMusicPath(name),
            operateMusicPath(name),
            guideMusicPath(name),
            combatSoundPath(name)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    static const QTemporaryDir folder;
    outside = folder.path();
    storageFiles().setRoot(folder.filePath("mirror"));
    ZDAssetsLoadService::getInstance().init(Remote);
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("paths")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(size);
    const QString name = QString::fromUtf8(fuzz::bytesOf(data, size));
    const QString root = storageFiles().root();
    for (const QString& path : pathsOf(name)) {
        const QString file = storageFiles().locate(ZDURLHelper::toLocalURL(path));
        const bool inside = file == root || (file.startsWith(root + u'/') && QDir::cleanPath(file) == file);
        if (!file.isEmpty() && !inside)
            fuzz::fail(concat("'", path, "' is placed at ", file));
    }
    // Writing is slow, so only the name as it stands is written; the check above is what every write passes.
    if (ZDSaveToDiskService::getInstance().writeString(name, name))
        ZDSaveToDiskService::getInstance().discard(name);
    const QStringList beside = QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!beside.isEmpty() && beside != QStringList{"mirror"})
        fuzz::fail(concat("a file was written beside the mirror: ", name));
    // What a name wrote, folders included, goes with it, or a long run fills the disk.
    QDir(root).removeRecursively();
    return 0;
}
