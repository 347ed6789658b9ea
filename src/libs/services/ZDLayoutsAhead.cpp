/*
 * Walks a list of layout paths with `_next` and reads one at a time. `readNext` picks a path,
 * `read` tries the package and then the mirror, and `arrived` records the outcome and calls
 * `readNext` again. `_reading` holds the walk while a load is pending, so a new list or a rewind
 * takes effect once that load ends.
 */
#include "libs/services/ZDLayoutsAhead.h"

#include "libs/helpers/ZDURLHelper.h"
#include "libs/services/ZDAssetsCacheService.h"
#include "libs/services/ZDAssetsLoadService.h"

namespace kestu {

void ZDLayoutsAhead::start(QStringList paths) {
    _paths = std::move(paths);
    _next = 0;
    if (_idle)
        readNext();
}

void ZDLayoutsAhead::setIdle(bool idle) {
    // Only a change counts. Turning busy does not cancel the read under way; its result is still
    // handled, and then the walk pauses.
    if (std::exchange(_idle, idle) == idle)
        return;
    if (idle) {
        _next = 0;
        readNext();
    }
}

void ZDLayoutsAhead::makeRoom() {
    ZDAssetsCacheService::getInstance().letGoOfLayouts(0);
    _next = 0;
}

void ZDLayoutsAhead::readNext() {
    const ZDAssetsCacheService& cache = ZDAssetsCacheService::getInstance();
    while (!_reading && _idle && _next < _paths.size()) {
        const QString& path = _paths[_next++];
        const auto left = _leftOut.find(path);
        // A path left out earlier is tried again only if its recorded size, added to what the
        // cache holds now, stays within the budget.
        const bool fits =
            left == _leftOut.end() || cache.layoutBytes() + left->second <= ZDAssetsCacheService::layoutBudget();
        if (!cache.hasLayout(path) && fits)
            read(path, false);
    }
}

// The callbacks carry the plain path even when the mirror is read, because the cache and
// `_leftOut` are keyed by it.
void ZDLayoutsAhead::read(const QString& path, bool fromMirror) {
    _reading = true;
    ZDAssetsLoadService::getInstance()
        .getLoader(ZDAssetsLoadService::TYPE_URL)
        ->loadFrom(fromMirror ? ZDURLHelper::toCacheURL(path) : path)
        .withComplete({this, [this, path](const QString&, const Asset& asset) { arrived(path, asset); }})
        .withError({this,
                    [this, path, fromMirror](const QString&, const QString&) {
                        // One that cannot be had is left to the screen that asks for it, which says why.
                        if (fromMirror)
                            arrived(path, {});
                        else
                            read(path, true);
                    }})
        .start();
}

void ZDLayoutsAhead::arrived(const QString& path, const Asset& asset) {
    _reading = false;
    ZDAssetsCacheService& cache = ZDAssetsCacheService::getInstance();
    if (!asset.isMovie()) {
        // Half the largest value exceeds the budget, yet leaves room to add the cache's bytes in
        // `readNext` without overflow.
        _leftOut[path] = Unreadable;
    } else if (asset.movie().prepareFonts(); cache.keepAhead(path, asset)) {
        _leftOut.erase(path);
        ++_kept;
    } else if (!cache.hasLayout(path)) {
        _leftOut[path] = asset.movie().bytes();
    }
    readNext();
}

} // namespace kestu
