#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/zhenfa/ZhenfaViewSignalBus.h"

namespace kestu {

class ZhenfaViewDeployment;
class ZhenfaViewExchange;

/// The formation screen, whose three panels deploy partners, learn formations and compound beads.
class ZhenfaView : public ZDBaseView {
public:
    /// With a partner's id the screen serves to choose that partner's position; with 0, to arrange them all.
    explicit ZhenfaView(int parId);

    /// The maps are the models' own, and are read for as long as the screen is open.
    void setData(const FormationMap& formations, const PartnerMap& partners, const ItemMap& items);
    void refreshViewZf() { signals.sentZfViewData.dispatch(*_objZf); }
    void refreshViewPar() { signals.sentParViewData.dispatch(*_objPar); }
    void refreshViewItem() { signals.sentItemViewData.dispatch(*_objItem); }
    void tips(const QString& text) { signals.plTips.dispatch(text); }

    /// `avatar` decides which position the second partner is led to.
    void showGuide(int step, int avatar);

    ZhenfaViewSignalBus signals;

private:
    void prepare() override;
    void onDispose() override;
    bool isTopmost() const;

    const int _parId;
    const FormationMap* _objZf = nullptr;
    const PartnerMap* _objPar = nullptr;
    const ItemMap* _objItem = nullptr;
    Ref<ZhenfaViewDeployment> _deployment;
    Ref<ZhenfaViewExchange> _exchange;
};

} // namespace kestu
