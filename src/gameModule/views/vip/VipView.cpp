/*
 * Shows the player's VIP level and two pages, privileges and gifts. setData works out the level
 * and sends two queries; the replies come back through getInquireGift and payGiftData, which fill
 * the pages and report to noteReply. The opening page shows once both have arrived, and after that
 * the tabs switch pages through showPage.
 */
#include "gameModule/views/vip/VipView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/RewardPackets.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/vip/VipPages.h"
#include "utils/GameUtils.h"

namespace kestu {

VipView::VipView(VipPage openType) : ZDBaseView(AssetPathHelper::uiPath("vip")), _openType(openType) {}

void VipView::prepare() {
    GameUtils::centerIt(*this);
    _privileges = own<VipViewVip>(_ui->clip("panel_vip"), signals);
    _gifts = own<VipViewGift>(_ui->clip("panel_gift"), signals);
    _tabs = own<TabRow>(*_ui, std::initializer_list<const char*>{"btn_vip", "btn_gift"},
                        Callback<int>{this, [this](int index) { showPage(static_cast<VipPage>(index)); }});
    addButton(this, _ui->clip("btn_close"), signals.closeView.relay(this));
}

void VipView::onDispose() {
    playSound(Sound::Close);
}

void VipView::setData(int recharge) {
    _recharge = recharge;
    _vipLevel = GameUtils::getVIPLevel(recharge);
    showLevel();
    _privileges->inquire();
    signals.getGift.dispatch(SocketSend36::Query);
}

void VipView::showLevel() {
    const Ref<Clip> strip = _ui->clip("exp_mc");
    // Frames count from 1, so level 0 stands on frame 1 and the next level, set further down, on
    // _vipLevel + 2.
    strip->clip("nowLevel")->gotoAndStop(_vipLevel + 1);
    // The top level has no next one to measure against, so the method ends before _vipLevel + 1 is
    // looked up.
    if (_vipLevel == RewardRules::TopVipLevel)
        return strip->node("lastPay")->hide();

    const double from = config().getVip(_vipLevel)["czyb"].real();
    const double to = config().getVip(_vipLevel + 1)["czyb"].real();
    strip->clip("lastPay/lastLevel")->gotoAndStop(_vipLevel + 2);
    strip->text("lastPay/txt_rmb")->setText(to - _recharge);
    // With from 100, to 500 and 200 recharged, the text reads 300 and the bar is scaled to 0.25.
    strip->node("mc_exp/current_exp")->setScaleX((_recharge - from) / (to - from));
}

void VipView::getInquireGift(const std::vector<SocketBoughtVO>& list) {
    _privileges->getInquireGift(list);
    noteReply(_ifBuyGift);
}

void VipView::payGiftData(const std::array<int, 12>& flags) {
    _gifts->getGiftData(flags, _recharge);
    noteReply(_ifGetGift);
}

void VipView::noteReply(bool& arrived) {
    // exchange returns the old flag, so a repeated reply doesn't throw the player back to
    // _openType.
    if (!std::exchange(arrived, true) && _ifBuyGift && _ifGetGift)
        showPage(_openType);
}

void VipView::showPage(VipPage page) {
    playSound(Sound::Click);
    _ui->node("exp_mc")->setVisible(page == VipPage::Vip);
    _tabs->select(static_cast<int>(page));
    _privileges->openHandle(page == VipPage::Vip, _vipLevel);
    _gifts->openHandle(page == VipPage::Gift, _recharge);
}

} // namespace kestu
