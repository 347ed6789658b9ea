#pragma once

#include "gameModule/models/ItemModel.h"
#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/shop/ShopView.h"

namespace kestu {

/// Turns the requests of the shop's panels into packets, and hands each reply to the panel that it concerns.
class ShopViewMediator : public ScreenMediator<ShopView> {
    void viewPerpared() override;
    void serveMall();
    void serveRecruiting();
    void serveRefinery();
    void serveWheel();

    void refreshMall();
    void showGold();
    void draw(RecruitPool pool, int count, bool free);
    void showBag();
    void showRoster();
    void showEssence();
    void showScales();

    ItemModel& _items = inject<ItemModel>();
    ShopSignalBus& _bus = inject<ShopSignalBus>();
};

} // namespace kestu
