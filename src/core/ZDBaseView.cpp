#include "core/ZDBaseView.h"

#include "libs/services/ZDAssetsLoadService.h"

namespace kestu {

void ZDBaseView::init() {
    if (_path.isEmpty())
        becomePrepared();
    else
        load(_path);
}

void ZDBaseView::load(const QString& path) {
    setName(path.section('/', -1).section('.', 0, 0));
    loadAsset(path, {this, [this](const QString&, const Asset& layout) {
                         _ui = layout.movie().instantiate();
                         addChild(_ui);
                         becomePrepared();
                     }});
}

void ZDBaseView::becomePrepared() {
    prepare();
    _prepared = true;
    view_prepared.dispatch();
}

} // namespace kestu
