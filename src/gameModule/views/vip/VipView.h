#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/signals/ShopSignalBuses.h"
#include "gameModule/views/vip/VipViewSignalBus.h"

namespace kestu {

class TabRow;
class VipViewGift;
class VipViewVip;

/// The player's VIP level, each level's privileges and pack, and the gifts for cumulative recharge.
class VipView : public ZDBaseView {
public:
    explicit VipView(VipPage openType);

    /// Shows the level and asks for the state of packs and gifts. The first page shows when both have come.
    void setData(int recharge);
    void getInquireGift(const std::vector<SocketBoughtVO>& list);
    void payGiftData(const std::array<int, 12>& flags);

    VipViewSignalBus signals;

private:
    void prepare() override;
    void onDispose() override;
    void showLevel();
    void noteReply(bool& arrived);
    void showPage(VipPage page);

    VipPage _openType;
    Ref<TabRow> _tabs;
    Ref<VipViewVip> _privileges;
    Ref<VipViewGift> _gifts;
    int _recharge = 0;
    int _vipLevel = 0;

    /// Whether the purchase counts, and the claimed gifts, have arrived.
    bool _ifBuyGift = false;
    bool _ifGetGift = false;
};

} // namespace kestu
