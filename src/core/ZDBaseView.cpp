#include "core/ZDBaseView.h"

#include "libs/services/ZDAssetsLoadService.h"
#include "libs/utils/ZDLogger.h"

namespace kestu {

void ZDBaseView::init() {
    if (_path.isEmpty())
        becomePrepared();
    else
        load(_path);
}

void ZDBaseView::load(const QString& path) {
    setName(path.section('/', -1).section('.', 0, 0));
    const auto arrived = [this](const QString& from, const Asset& layout) {
        try {
            _ui = layout.movie().instantiate();
            addChild(_ui);
            becomePrepared();
            // Its first paint makes what it shows of the drawings not unpacked ahead by now; the rest need not be.
            layout.movie().stopUnpackingDrawings();
        } catch (const Error& fault) {
            fail(from, fault.what());
        }
    };
    loadAsset(path, {this, arrived}, {this, &ZDBaseView::fail});
}

void ZDBaseView::becomePrepared() {
    prepare();
    _prepared = true;
    view_prepared.dispatch();
}

void ZDBaseView::fail(const QString& path, const QString& reason) {
    ZDLogger::warn("load err:", path, reason);
    view_failed.dispatch();
    dispose();
}

} // namespace kestu
