#pragma once

#include "libs/services/Asset.h"
#include "libs/utils/HashMap.h"
#include "platform/Singleton.h"

namespace kestu {

/// The preloaded pictures and layouts, by path, for the life of the process.
class AssetsCacheModel : public Singleton<AssetsCacheModel> {
public:
    void setAsset(const QString& aid, Asset asset) { _assets.add(aid, std::move(asset)); }
    Asset getAsset(const QString& aid) const { return _assets.get(aid); }
    void delAsset(const QString& aid) { _assets.remove(aid); }
    int count() const { return _assets.size(); }

private:
    friend Singleton;
    AssetsCacheModel() = default;

    HashMap<QString, Asset> _assets;
};

/// A preloaded common picture by its name, or none.
Image cachedPicture(const QString& name);

/// A new instance of a preloaded layout, named after it.
Ref<Clip> cachedLayout(const QString& name);

} // namespace kestu
