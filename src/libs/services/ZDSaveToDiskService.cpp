#include "libs/services/ZDSaveToDiskService.h"

#include "libs/helpers/ZDURLHelper.h"
#include "libs/utils/ZDLogger.h"
#include "platform/EventLoop.h"
#include "platform/files/FileTree.h"

namespace kestu {
namespace {

bool write(const QString& wurl, const QByteArray& content) {
    ZDLogger::debug("执行写入磁盘缓存目录:", wurl);
    const bool written = storageFiles().write(ZDURLHelper::toLocalURL(wurl), content);
    if (written)
        ZDLogger::debug("写入成功");
    else
        ZDLogger::warn("写入失败,文件创建失败");
    return written;
}

} // namespace

bool ZDSaveToDiskService::writeBinary(const QString& wurl, const QByteArray& content) {
    return !storageFiles().exists(ZDURLHelper::toLocalURL(wurl)) && write(wurl, content);
}

void ZDSaveToDiskService::writeBinaryInBackground(const QString& wurl, const QByteArray& content) {
    const QString path = ZDURLHelper::toLocalURL(wurl);
    ZDLogger::debug("执行写入磁盘缓存目录:", wurl);
    const auto discarded = std::make_shared<std::atomic<bool>>(false);
    _writing[path] = discarded;
    // The log is this thread's, so the worker only reports.
    EventLoop::getInstance().inBackground<int>(
        [path, content, discarded] {
            const FileTree& files = storageFiles();
            return *discarded || files.exists(path) ? 0 : files.write(path, content) ? 1 : -1;
        },
        {this, [this, wurl, path, discarded](int written) {
             if (const auto writing = _writing.find(path); writing != _writing.end() && writing->second == discarded)
                 _writing.erase(writing);
             if (*discarded)
                 storageFiles().remove(path);
             else if (written > 0)
                 ZDLogger::debug("写入成功");
             else if (written < 0)
                 ZDLogger::warn("写入失败,文件创建失败", wurl);
         }});
}

bool ZDSaveToDiskService::writeString(const QString& wurl, const QString& content) {
    return write(wurl, content.toUtf8());
}

void ZDSaveToDiskService::discard(const QString& wurl) {
    const QString path = ZDURLHelper::toLocalURL(wurl);
    // A copy still being written goes once it is there.
    if (const auto writing = _writing.find(path); writing != _writing.end())
        *writing->second = true;
    storageFiles().remove(path);
}

void ZDSaveToDiskService::cleanAll() {
    storageFiles().removeFolderInBackground("assets");
}

} // namespace kestu
