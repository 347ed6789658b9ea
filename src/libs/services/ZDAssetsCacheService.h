#pragma once

#include "libs/services/Asset.h"
#include "libs/utils/HashMap.h"
#include "platform/Singleton.h"

namespace kestu {

/// The loaders' memory cache, by asset path. Nothing is ever evicted.
class ZDAssetsCacheService : public Singleton<ZDAssetsCacheService> {
public:
    Asset getAsset(const QString& aid) const { return _assets.get(aid); }
    void setAsset(const QString& aid, Asset asset) { _assets.add(aid, std::move(asset)); }
    void delAsset(const QString& aid) { _assets.remove(aid); }
    int getCacheSize() const { return _assets.size(); }

    /// The bytes of the files and of the pictures' pixels held.
    qsizetype heldBytes() const {
        qsizetype bytes = 0;
        for (const Asset& asset : _assets.values())
            bytes += asset.bytes().size() + asset.picture().pixelBytes();
        return bytes;
    }
    void cleanup() { _assets.clear(); }

private:
    friend Singleton;
    ZDAssetsCacheService() = default;

    HashMap<QString, Asset> _assets;
};

} // namespace kestu
