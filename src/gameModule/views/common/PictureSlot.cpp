/*
 * Shows one picture at a time, fetched by path. Each load first empties the slot, then hands the
 * arriving picture to the placing step, which fits it and signals that it is there.
 */
#include "gameModule/views/common/PictureSlot.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "libs/services/ZDAssetsLoadService.h"

namespace kestu {

void PictureSlot::load(const QString& path) {
    clear();
    _path = path;
    loadAsset(path, {&_request, [this](const QString&, const Asset& asset) { place(asset.picture()); }});
}

void PictureSlot::loadIcon(const QString& kind, int id) {
    if (id == 0)
        clear();
    else
        load(AssetPathHelper::iconPath(kind, id));
}

void PictureSlot::clear() {
    // Dropping the scope first keeps an earlier request from placing its picture later.
    _request.reset();
    _path.clear();
    setImage({});
}

void PictureSlot::place(const Image& picture) {
    if (disposed())
        return;
    setImage(picture);
    if (_area) {
        // The cap of 1.0 prevents enlarging: a 200x50 picture in a 100x100 area gets min(1, 0.5,
        // 2) = 0.5.
        setScale(std::min({1.0, _area->width / picture.width(), _area->height / picture.height()}));
        centerOn(_area->center());
    }
    loaded.dispatch();
}

} // namespace kestu
