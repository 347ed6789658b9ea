#pragma once

#include "libs/services/Asset.h"
#include "libs/utils/BudgetCache.h"
#include "platform/Singleton.h"

namespace kestu {

/// The loaders' memory cache of pictures and small files, by asset path. What was asked for longest ago goes first
/// once the budget is full, and loads again from the package or the mirror.
class ZDAssetsCacheService : public Singleton<ZDAssetsCacheService> {
public:
    /// Pictures keep their own density, whatever the window's size.
    static constexpr qsizetype Budget = 16 << 20;

    Asset getAsset(const QString& aid) { return _assets.get(aid); }
    void setAsset(const QString& aid, Asset asset) {
        const qsizetype bytes = asset.isPicture() ? asset.picture().pixelBytes() : asset.bytes().size();
        _assets.add(aid, std::move(asset), bytes);
        letGo(Budget);
    }

    /// Lets go of what does not fit in `budget`, as a full cache does.
    void letGo(qsizetype budget) { _assets.trim(budget); }
    void delAsset(const QString& aid) { _assets.remove(aid); }
    int getCacheSize() const { return _assets.size(); }

    /// The bytes of the files and of the pictures' pixels held.
    qsizetype heldBytes() const { return _assets.bytes(); }
    void cleanup() { _assets.clear(); }

private:
    friend Singleton;
    ZDAssetsCacheService() = default;

    BudgetCache<QString, Asset> _assets;
};

} // namespace kestu
