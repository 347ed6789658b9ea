#pragma once

#include "libs/services/IZDAssetsLoader.h"
#include "platform/Singleton.h"

namespace kestu {

/// Hands out loaders, and knows the content server.
class ZDAssetsLoadService : public Singleton<ZDAssetsLoadService> {
public:
    static constexpr int TYPE_ANYWAY = 0;
    static constexpr int TYPE_URL = 1;
    static constexpr int TYPE_BYTE = 2;

    void init(const QString& remotePath) { _remotePath = remotePath; }

    /// The content server's root. It is an error to ask before `init`.
    const QString& remotePath() const;

    /// A new loader, or none for an unknown type.
    Ref<IZDAssetsLoader> getLoader(int type = TYPE_ANYWAY) const;

private:
    friend Singleton;
    ZDAssetsLoadService() = default;

    QString _remotePath;
};

/// Starts a default load. A failure that nobody asked to hear of is logged.
void loadAsset(const QString& path, IZDAssetsLoader::Complete complete, IZDAssetsLoader::Failure error = {});

} // namespace kestu
