/*
 * Lets the player send a friend one of three sizes of flower gift and buy more flowers. The
 * songhua signal opens the panel for a recipient, refresh renews the recipient and the means, and
 * both lead to draw, which decides what can still be given. A gift goes out as signals, after
 * which the panel adjusts its own display.
 */
#include "gameModule/views/socialize/GiftPanel.h"

#include "commonModule/models/ConfigModel.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/ItemIds.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr std::array OfferedFlowers{1, 10, 100};
constexpr int FlowerIcon = 801300047;

} // namespace

GiftPanel::GiftPanel(Ref<Clip> ui, SocializeViewSignalBus& signals) : _ui(std::move(ui)), _signals(signals) {
    for (const int count : OfferedFlowers) {
        // The number of buttons so far names the clip, so group_0 offers 1 flower, group_1 10 and
        // group_2 100. _offers thereby keeps the order of OfferedFlowers, on which draw relies.
        const Ref<Clip> offer = _ui->clip(concat("group_", _offers.size()));
        offer->text("txt_name")->setText("鲜花*", count);
        offer->text("txt_df")->setText("对方善缘+", count);
        offer->text("txt_zj")->setText("己方善缘+", count);
        offer->clip("item/con")->add<PictureSlot>()->loadIcon("item", FlowerIcon);
        _offers.push_back(addButton(this, offer->clip("btn_zs"), _presses.guard(this, [this, count] { give(count); })));
    }
    addButton(this, _ui->clip("btn_add"), _presses.guard(this, &GiftPanel::buyFlowers));
    addButton(this, _ui->clip("btn_close"), [this] { _ui->hide(); });
    signals.songhua.add({this, &GiftPanel::open});
    _ui->hide();
}

void GiftPanel::refresh(Ref<RelationVO> recipient, const GiftMeans& means) {
    _friend = std::move(recipient);
    _means = means;
    // Without a recipient draw would read through a null reference; the means are kept for a later
    // open.
    if (_friend)
        draw();
}

void GiftPanel::open(const Ref<RelationVO>& recipient) {
    _friend = recipient;
    draw();
    showGoodwill(_friend->shanyuan);
    _ui->show();
}

void GiftPanel::draw() {
    // With 37 flowers and no gift given yet, the offers of 1 and 10 can be used and that of 100
    // cannot.
    for (int offer = 0; offer < sizeOf(_offers); ++offer)
        _offers[offer]->setUseable(_means.giftState == 0 && !_sent && _means.flowers >= OfferedFlowers[offer]);
    _ui->text("txt_content")->setText("赠送对象：", _friend->name, "  等级：", _friend->level, "  vip", _friend->vip);
    _ui->text("txt_syz")->setText("我的善缘值：", _means.goodwill);
    _ui->text("txt_xh")->setText("我的鲜花：", _means.flowers);
}

void GiftPanel::showGoodwill(std::int64_t goodwill) {
    _ui->text("txt_hysy")->setText("  善缘值：", goodwill);
}

void GiftPanel::give(int count) {
    // Set ahead of draw, which then disables all the offers.
    _sent = true;
    _signals.useItem.dispatch(_friend->id, _means.flowerItemId, count);
    _signals.ref_friend.dispatch();
    draw();
    // The gain is added for display only and not written to the record: 50 and a gift of 10 show
    // 60.
    showGoodwill(std::int64_t{_friend->shanyuan} + count);
}

void GiftPanel::buyFlowers() {
    const Row flower = config().getItem(Item::Flower);
    popups().buy({.title = concat("购买", flower["djmc"]),
                  .id = Item::Flower,
                  .price = flower["dh"].list()[1].fields()[1].number()},
                 _signals.byItem.relay(this));
}

} // namespace kestu
