#pragma once

#include "libs/services/Asset.h"
#include "libs/utils/BudgetCache.h"
#include "platform/Budgets.h"
#include "platform/Singleton.h"

namespace kestu {

/// The loaders' memory cache of pictures and small files, and apart from them of layouts as read, by asset path.
/// What was asked for longest ago goes first once its budget is full, and loads again from the package or the mirror.
class ZDAssetsCacheService : public Singleton<ZDAssetsCacheService> {
public:
    /// Pictures keep their own density, whatever the window's size.
    static qsizetype budget() { return Budgets::Pictures; }

    /// Enough for the layouts of the screens, read ahead or opened lately. A layout counts the bytes of its nodes as
    /// read and of its pictures' pixels, and one that would take more than a quarter of the budget, such as a
    /// backdrop, is not kept.
    static qsizetype layoutBudget() { return Budgets::Layouts; }

    Asset getAsset(const QString& aid) {
        const Asset asset = _assets.get(aid);
        return asset.isNull() ? _layouts.get(aid) : asset;
    }
    void setAsset(const QString& aid, Asset asset) {
        if (asset.isMovie()) {
            const qsizetype bytes = asset.movie().bytes();
            if (bytes <= layoutBudget() / 4) {
                _layouts.add(aid, std::move(asset), bytes);
                _layouts.trim(layoutBudget());
            }
            return;
        }
        const qsizetype bytes = asset.isPicture() ? asset.picture().pixelBytes() : asset.bytes().size();
        _assets.add(aid, std::move(asset), bytes);
        letGo(budget());
    }

    /// Keeps a layout read ahead of need, but only in the room left: it pushes out nothing, and a layout that a load
    /// has brought meanwhile stays. Whether it is kept.
    bool keepAhead(const QString& aid, const Asset& asset) {
        const qsizetype bytes = asset.isMovie() ? asset.movie().bytes() : layoutBudget();
        if (_layouts.contains(aid) || bytes > layoutBudget() / 4 || _layouts.bytes() + bytes > layoutBudget())
            return false;
        _layouts.add(aid, asset, bytes);
        return true;
    }
    bool hasLayout(const QString& aid) const { return _layouts.contains(aid); }

    /// Lets go of the pictures and files that do not fit in `budget`, as a full cache does.
    void letGo(qsizetype budget) { _assets.trim(budget); }
    void letGoOfLayouts(qsizetype budget) { _layouts.trim(budget); }
    void delAsset(const QString& aid) {
        _assets.remove(aid);
        _layouts.remove(aid);
    }
    int getCacheSize() const { return _assets.size(); }
    int layoutCount() const { return _layouts.size(); }

    /// The bytes of the files and of the pictures' pixels held.
    qsizetype heldBytes() const { return _assets.bytes(); }

    /// The bytes of the layouts held.
    qsizetype layoutBytes() const { return _layouts.bytes(); }
    void cleanup() {
        _assets.clear();
        _layouts.clear();
    }

private:
    friend Singleton;
    ZDAssetsCacheService() = default;

    BudgetCache<QString, Asset> _assets;
    BudgetCache<QString, Asset> _layouts;
};

} // namespace kestu
