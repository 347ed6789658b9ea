/*
 * Holds three panels that share one signal bus. The screen dispatches formations, partners and
 * items over it, and the panels that listen redraw themselves; a panel gives way to another by
 * hiding itself and dispatching the other's opening signal.
 */
#include "gameModule/views/zhenfa/ZhenfaView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/guide/GuideManage.h"
#include "gameModule/views/zhenfa/ZhenfaViewCompound.h"
#include "gameModule/views/zhenfa/ZhenfaViewDeployment.h"
#include "gameModule/views/zhenfa/ZhenfaViewExchange.h"
#include "utils/GameUtils.h"

namespace kestu {

using namespace GuideConst;

ZhenfaView::ZhenfaView(int parId) : ZDBaseView(AssetPathHelper::uiPath("ZhenFa")), _parId(parId) {}

void ZhenfaView::prepare() {
    GameUtils::centerIt(*this);
    _deployment = own<ZhenfaViewDeployment>(_ui->clip("panel_deployment"), signals, _parId);
    _exchange = own<ZhenfaViewExchange>(_ui->clip("panel_exchange"), signals);
    own<ZhenfaViewCompound>(_ui->clip("panel_compound"), signals);
}

void ZhenfaView::onDispose() {
    playSound(Sound::Close);
}

void ZhenfaView::setData(const FormationMap& formations, const PartnerMap& partners, const ItemMap& items) {
    _objZf = &formations;
    _objPar = &partners;
    _objItem = &items;
    // Items go first, so that the bead counts are in place when the formations arrive and the
    // exchange panel works out what can be afforded.
    refreshViewItem();
    refreshViewPar();
    refreshViewZf();
}

void ZhenfaView::showGuide(int step, int avatar) {
    switch (step) {
    case GUIDE_ZHENFA_1:
        // The step goes on in the partner screen that its button opens.
        if (isTopmost())
            _deployment->pointAtSecondPosition(avatar);
        return;
    case GUIDE_ZHENFA_ADD_1:
    case GUIDE_ZHENFA_2:
    case GUIDE_ZHENFA_9:
    case GUIDE_ZHENFA_10: return guide().showGuide2(step);
    case GUIDE_ZHENFA_4:
    case GUIDE_ZHENFA_5:
    // These steps belong to the exchange panel, so it is opened before it is asked to point.
    case GUIDE_ZHENFA_6:
    case GUIDE_ZHENFA_7: signals.doOpenExchange.dispatch(); return _exchange->showGuide(step);
    default: return _deployment->showGuide(step);
    }
}

bool ZhenfaView::isTopmost() const {
    // The last child counts as the topmost. Without a parent the test stops before children() is
    // reached.
    return parent() && parent()->children().back().get() == this;
}

} // namespace kestu
