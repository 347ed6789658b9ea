#pragma once

#include "gameModule/models/ItemVO.h"
#include "gameModule/models/PartnerVO.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/shop/ShopViewSignalBus.h"
#include "platform/EventLoop.h"

namespace kestu {

class ShopViewLJItem;
class SteppedStrip;
class TabRow;

/// The refinery: six partners on offer for spirit essence, and the souls and idle partners that shatter into it.
class ShopViewLJ : public Object {
public:
    using Entry = std::variant<Ref<ItemVO>, Ref<PartnerVO>>;

    ShopViewLJ(Ref<Clip> view, ShopViewSignalBus& signals);

    void setVisible(bool shown);

    /// The candidates' character templates.
    void queryRefineResult(const std::array<int, 6>& list);

    /// Each does nothing unless its list is the one showing.
    void updateItems(const ItemMap& bag);
    void partnerUpdata(const PartnerMap& roster);

    void updateJP(int essence);

    /// Sends a light around the furnace's ring until it rests on this one, 0 to 7.
    void prize(int light);

private:
    AnswerHold _presses;

    bool lists(ShatterKind kind) const;
    void selectCharacter(int slot);
    void confirmRefining();
    void updateTeamList(std::vector<Entry> list);
    void playEffect();

    Ref<Clip> _view;
    ShopViewSignalBus& _signals;

    std::vector<ItemCell> _slots;
    ItemCell _chosenCell;
    std::vector<int> _characterlist;
    Row _chosen;

    Ref<TabRow> _kinds;
    Ref<SteppedStrip> _pages;
    std::vector<Ref<ShopViewLJItem>> _rows;
    std::vector<Entry> _list;

    struct Ring {
        Timer timer;
        int light = 0;
        int target = 0;
        int ticks = 0;
    } _ring;
};

} // namespace kestu
