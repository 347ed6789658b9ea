#pragma once

#include "commonModule/models/packets/ShopPackets.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/FormerPrice.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/vip/VipViewSignalBus.h"
#include "utils/RewardRules.h"

#include <optional>

namespace kestu {

class MCButton;
class PagedStrip;

/// The privileges page: a level's privileges and its pack, with the two neighbouring levels ready beside it.
class VipViewVip : public Object {
public:
    VipViewVip(Ref<Clip> panel, VipViewSignalBus& signals);

    /// Asks how many of each level's pack are bought.
    void inquire();

    /// Turns to the player's level.
    void openHandle(bool shown, int level);
    void getInquireGift(const std::vector<SocketBoughtVO>& list);

private:
    AnswerHold _presses;

    struct Page {
        Ref<Clip> view;
        ItemCell pack;
        FormerPrice listPrice;
        Ref<MCButton> buy;
    };

    /// The level on one of the three pages.
    int levelOn(int page) const;
    void refreshData(int direction);
    void showPages();
    void showContent(const Page& page, int level);
    void showStock(const Page& page, int level, int pack);
    void offer(int level);

    Ref<Clip> _panel;
    VipViewSignalBus& _signals;
    Ref<PagedStrip> _strip;
    std::vector<Page> _pages;
    std::vector<SocketBoughtVO> _giftData;

    /// The player's level; none until the page is first opened.
    std::optional<int> _nowLevel;
};

/// The gifts page: the six gifts for cumulative recharge, three at a time.
class VipViewGift : public Object {
public:
    /// Entry k is 1 when the gift of level k + 1 is claimed.
    using Flags = std::array<int, RewardRules::TopVipLevel>;

    VipViewGift(Ref<Clip> panel, VipViewSignalBus& signals);

    void openHandle(bool shown, int recharge);
    void getGiftData(const Flags& flags, int recharge);

private:
    AnswerHold _presses;

    struct Gift {
        int level;
        Ref<Clip> view;
        ItemCell cell;
    };

    Ref<Clip> _panel;
    std::vector<Gift> _gifts;
};

} // namespace kestu
