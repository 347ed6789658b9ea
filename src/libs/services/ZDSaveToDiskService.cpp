#include "libs/services/ZDSaveToDiskService.h"

#include "libs/helpers/ZDURLHelper.h"
#include "libs/services/ZDAssetsCacheService.h"
#include "libs/utils/ZDLogger.h"
#include "platform/EventLoop.h"
#include "platform/files/FileTree.h"

namespace kestu {
namespace {

bool reportWrite(const QString& path, bool written) {
    if (written)
        ZDLogger::debug("写入成功");
    else
        ZDLogger::warn("写入失败,文件创建失败:", path);
    return written;
}

bool write(const QString& wurl, const QByteArray& content) {
    ZDLogger::debug("执行写入磁盘缓存目录:", wurl);
    const QString path = ZDURLHelper::toLocalURL(wurl);
    return reportWrite(path, storageFiles().write(path, content));
}

/// What a write on a worker thread came to.
enum class Written { Failed, Done, Kept };

} // namespace

bool ZDSaveToDiskService::writeBinary(const QString& wurl, const QByteArray& content) {
    return !storageFiles().exists(ZDURLHelper::toLocalURL(wurl)) && write(wurl, content);
}

void ZDSaveToDiskService::writeBinaryLater(const QString& wurl, const QByteArray& content) {
    ZDLogger::debug("执行写入磁盘缓存目录:", wurl);
    const QString path = ZDURLHelper::toLocalURL(wurl);
    ++_writing[path];
    // The tree's root is set once at start, and each file is written under a name of its own, then renamed.
    EventLoop::getInstance().inBackground<Written>(
        [path, content] {
            const FileTree& tree = storageFiles();
            if (tree.exists(path))
                return Written::Kept;
            return tree.write(path, content) ? Written::Done : Written::Failed;
        },
        {this, [this, path](Written written) {
             if (--_writing[path] == 0)
                 _writing.erase(path);
             // A copy that turned out to be damaged while it was being written goes all the same.
             if (_discarded.contains(path)) {
                 if (!_writing.contains(path)) {
                     _discarded.erase(path);
                     storageFiles().remove(path);
                 }
             } else if (written != Written::Kept) {
                 reportWrite(path, written == Written::Done);
             }
         }});
}

bool ZDSaveToDiskService::writeString(const QString& wurl, const QString& content) {
    // What the memory held of the copy replaced, a layout read ahead among them, is read again.
    ZDAssetsCacheService::getInstance().delAsset(ZDURLHelper::toLocalURL(wurl));
    return write(wurl, content.toUtf8());
}

void ZDSaveToDiskService::discard(const QString& wurl) {
    const QString path = ZDURLHelper::toLocalURL(wurl);
    if (_writing.contains(path))
        _discarded.insert(path);
    storageFiles().remove(path);
    ZDAssetsCacheService::getInstance().delAsset(path);
}

void ZDSaveToDiskService::cleanAll() {
    // What is still being written goes too, once it is there.
    for (const auto& [path, writes] : _writing)
        _discarded.insert(path);
    storageFiles().removeFolderInBackground("assets");
}

} // namespace kestu
