/*
 * Shows four timed bonuses and up to three items that grant the selected one. Selecting a slot
 * rebuilds the offers from the table "guaji", and pressing an offer uses the item or proposes to
 * buy it, with a question first if a different bonus is running. The countdown has no clock of its
 * own: each heartbeat tick dispatches getJC, and the mediator answers by calling refresh with the
 * settings. The offers, their cells and their icons share one index.
 */
#include "gameModule/views/gameInfo/Hook_JC.h"

#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/SetModel.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/services/ZDHeartBeatService.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

struct Slot {
    const char* name;
    const char* blank;
    const char* unit;

    /// What the table "guaji" calls it.
    const char* kind;
};

// The position in this array is the slot number used throughout: it picks the clip, the entry in
// the settings and the running bonus. The kinds follow the table's numbering instead, so slot 0
// looks for kind 4.
constexpr std::array<Slot, 4> Slots{{{"挂机速度", "0/次", "秒", "4"},
                                     {"银两加成", "0%", "%", "2"},
                                     {"经验加成", "0%", "%", "1"},
                                     {"掉宝率加成", "0%", "%", "3"}}};
constexpr int KindColumn = 4;

constexpr int OfferCells = 3;

/// Where the cells stand for two and three offers; a single one takes the second cell's place.
constexpr double OfferX[OfferCells][OfferCells] = {{}, {280, 528}, {170, 410, 648}};

} // namespace

Hook_JC::Hook_JC(Ref<Clip> clip, GameInfoViewSignalbus& signals) : GameInfoPanel(std::move(clip), signals) {
    for (int slot = 0; slot < sizeOf(Slots); ++slot) {
        addButton(this, slotCell(slot), [this, slot] { select(slot); });
        // Frames count from 1 and slots from 0.
        slotCell(slot)->clip("mc_icon/mc_img")->gotoAndStop(slot + 1);
    }
    for (int index = 0; index < OfferCells; ++index) {
        addButton(this, offerCell(index)->clip("btn_open"), _presses.guard(this, [this, index] { takeOffer(index); }));
        _icons.push_back(offerCell(index)->clip("img")->add<PictureSlot>());
    }
}

void Hook_JC::setData(const ItemMap& bag) {
    _bag = &bag;
    for (int slot = 0; slot < sizeOf(Slots); ++slot) {
        const Ref<Clip> cell = slotCell(slot);
        cell->text("txt_gj")->setText(Slots[slot].name);
        cell->text("txt_dt")->setText(Slots[slot].blank);
        cell->text("txt_time")->setText("");
    }
    // Comes after the bag is stored, because showing an offer counts the items in it.
    select(SetModel::FightInterval);
}

void Hook_JC::refresh(std::span<const SocketSetVO> bonuses) {
    // Clearing first makes slots that the settings do not cover count as not running. At most four
    // entries are copied, so a longer list cannot write past the array.
    _bonuses = {};
    std::ranges::copy(bonuses.first(std::min(bonuses.size(), _bonuses.size())), _bonuses.begin());
    const double now = cut(heartBeat().getTime());
    for (int slot = 0; slot < std::min(sizeOf(Slots), sizeOf(bonuses)); ++slot) {
        const auto [value, end] = bonuses[slot];
        slotCell(slot)->text("txt_dt")->setText(bonusText(slot, value));
        // The end is an absolute time on the heartbeat's clock. With an end of 1000, a time of 970
        // leaves 30 seconds, and 1010 is held at 0 instead of going negative.
        slotCell(slot)->text("txt_time")->setText(GameUtils::formToTimeString(std::max(end - now, 0.0)));
        if (end > 0)
            heartBeat().add({this, &Hook_JC::tick});
    }
}

void Hook_JC::showGuide(int step) {
    // The guide's tap runs takeOffer directly for the first cell, not through the guarded button
    // handler.
    guide().pointAt(step, GuideConst::DOWN, *offerCell(0)->node("btn_open"), {this, [this] { takeOffer(0); }});
}

std::vector<Hook_JC::Offer> Hook_JC::offersFor(int slot) {
    // Keyed by the item's template, so an item listed twice for this kind still fills only one
    // cell.
    HashMap<int, Offer> byItem;
    for (const Row& row : config().table("guaji")) {
        if (row[KindColumn].text() == Slots[slot].kind)
            byItem.add(row["djid"].number(), {row["djid"].number(), row["djmc"].text(), row["djjcsz"]});
    }
    std::vector<Offer> offers = byItem.values();
    // The interval's values are compared as text, in descending order, and the other bonuses' as
    // numbers, ascending. Being stable, the sort leaves equal values in the order the map gave
    // them.
    if (slot == SetModel::FightInterval)
        std::ranges::stable_sort(offers, std::greater(), [](const Offer& offer) { return offer.value.text(); });
    else
        std::ranges::stable_sort(offers, {}, [](const Offer& offer) { return offer.value.real(); });
    // The minimum means this can only shorten the list: five offers become three, while two stay
    // two.
    offers.resize(std::min(sizeOf(offers), OfferCells));
    return offers;
}

void Hook_JC::select(int slot) {
    _slot = slot;
    for (int each = 0; each < sizeOf(Slots); ++each) {
        for (const char* part : {"mc_k", "mc_icon"})
            slotCell(each)->clip(part)->gotoAndStop(each == slot ? 2 : 1);
    }
    _offers = offersFor(slot);
    for (int index = 0; index < OfferCells; ++index) {
        offerCell(index)->setVisible(index < sizeOf(_offers));
        if (index < sizeOf(_offers))
            showOffer(index);
    }
}

void Hook_JC::showOffer(int index) {
    const Offer& offer = _offers[index];
    const Row item = config().getItem(offer.tpl);
    const Ref<Clip> cell = offerCell(index);
    // The row is the number of offers less one, so the second of two offers reads OfferX[1][1] and
    // stands at 528.
    cell->setX(_offers.size() == 1 ? offerCell(1)->x() : OfferX[_offers.size() - 1][index]);
    cell->text("txt_jc")->setText(Slots[_slot].name, ": ", offer.value, Slots[_slot].unit);
    cell->text("txt_itemName")->setText(offer.name);
    cell->text("txt_count")->setText("当前拥有：", Holding::of(_bag, offer.tpl).count);
    cell->clip("pz")->gotoAndStop(item["pz"].number());
    _icons[index]->loadIcon("item", item["iconid"].number());
}

void Hook_JC::takeOffer(int index) {
    guide().removeGuide2();
    offerCell(index)->clip("btn_open")->gotoAndStop(3);
    // The guide can call this for cell 0 even when the slot has no offers, so the index is checked
    // before it is used.
    if (index >= sizeOf(_offers))
        return;
    // The template is copied into the callback, since the offers may have been rebuilt by the time
    // the question is answered.
    const Callback<> take{this, [this, tpl = _offers[index].tpl] { useOrBuy(_bag, tpl); }};
    const int running = _bonuses[_slot].temp;
    // An equal value needs no question. With 50 running, an offer of 50 is taken at once, while
    // one of 100 asks before replacing it.
    if (running == 0 || running == _offers[index].value.real())
        take();
    else
        popups().ask("系统提示", "你确定要使用道具覆盖当前挂机加成效果吗？", take);
}

Ref<Clip> Hook_JC::slotCell(int slot) const {
    return _ui->clip(concat("item_group_", slot));
}

Ref<Clip> Hook_JC::offerCell(int index) const {
    return _ui->clip(concat("item_", index));
}

} // namespace kestu
