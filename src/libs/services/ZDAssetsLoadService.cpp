/*
 * Maps type numbers to new loaders, and offers a one-call load that sets the path and both
 * callbacks before it starts the default loader.
 */
#include "libs/services/ZDAssetsLoadService.h"

#include "libs/services/ZDAssetsLoaders.h"
#include "libs/utils/ZDLogger.h"

namespace kestu {

const QString& ZDAssetsLoadService::remotePath() const {
    // An empty root is only logged, and the caller still receives the empty string.
    if (_remotePath.isEmpty())
        ZDLogger::error("尚未传如remotePath");
    return _remotePath;
}

Ref<IZDAssetsLoader> ZDAssetsLoadService::getLoader(int type) const {
    switch (type) {
    case TYPE_ANYWAY: return make<ZDAssetsAnywayLoader>();
    case TYPE_URL: return make<ZDAssetsUrlLoader>();
    case TYPE_BYTE: return make<ZDAssetsByteLoader>();
    default: ZDLogger::warn("not support type"); return nullptr;
    }
}

void loadAsset(const QString& path, IZDAssetsLoader::Complete complete, IZDAssetsLoader::Failure error) {
    // A load can fail after this function has returned, so the owner of the logging callback has
    // to outlive the call.
    static Owner log;
    if (!error)
        error = {&log, [](const QString& url, const QString& reason) { ZDLogger::warn("load err:", url, reason); }};
    ZDAssetsLoadService::getInstance()
        .getLoader()
        ->loadFrom(path)
        .withComplete(std::move(complete))
        .withError(std::move(error))
        .start();
}

} // namespace kestu
