/*
 * Finds preloaded assets under the same AssetPathHelper paths by which the preload stored them, so
 * callers need only the short name.
 */
#include "commonModule/models/AssetsCacheModel.h"

#include "commonModule/helpers/AssetPathHelper.h"

namespace kestu {

Image cachedPicture(const QString& name) {
    return AssetsCacheModel::getInstance().getAsset(AssetPathHelper::commonPath(name)).picture();
}

Ref<Clip> cachedLayout(const QString& name) {
    Ref<Clip> layout = AssetsCacheModel::getInstance().getAsset(AssetPathHelper::uiPath(name)).movie().instantiate();
    layout->setName(name);
    return layout;
}

} // namespace kestu
