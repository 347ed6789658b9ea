/*
 * Draws the two pages of the VIP screen. On the privileges page three cards are reused for the
 * levels around the strip's page, so a turn changes which level each card shows. The bought counts
 * come separately, through inquire() and getInquireGift(), and a purchase asks for them again. The
 * gifts page has a fixed card for each gift, filled by openHandle(), while getGiftData() hides the
 * buttons of claimed gifts. Both pages start hidden and guard their buying and claiming buttons
 * with an AnswerHold.
 */
#include "gameModule/views/vip/VipPages.h"

#include "commonModule/models/packets/RewardPackets.h"
#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/common/KeyItem.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr int ContentLines = 7;
// The order matters: a level's index here is the number of its clip, so level 2 is gift0 and level
// 12 is gift5.
constexpr std::array GiftLevels = {2, 4, 9, 10, 11, 12};
constexpr Color StrikeColor = 0xB8F2FF;
constexpr Color Reached = 0x0DED22;
constexpr Color NotReached = 0xFF2020;

/// Lists what a pack holds in the numbered fields of a card.
void showContents(const Clip& card, const char* fieldName, const Row& pack) {
    const std::vector<Cells> contents = pack["lbsj"].entries();
    for (int line = 0; line < ContentLines; ++line) {
        TextField& field = *card.text(concat(fieldName, line));
        // Each line is emptied first, because the cards are reused and a shorter pack would
        // otherwise leave lines of the previous one. Entries past the seventh are not shown.
        field.setText("");
        if (line < sizeOf(contents)) {
            ItemTexts::showName(field, config().getItem(contents[line][0]));
            field.appendText(concat("*", contents[line][1]));
        }
    }
}

ItemCell cellOf(const Clip& card) {
    return {*card.clip("wpIcon"), card.clip("pzIcon")};
}

// The column `gmviplb` holds the id of the pack's item, which is also its key among the goods.
int packOf(int level) {
    return config().getVip(level)["gmviplb"].number();
}

} // namespace

VipViewVip::VipViewVip(Ref<Clip> panel, VipViewSignalBus& signals)
    : _panel(std::move(panel)), _signals(signals), _strip(own<PagedStrip>(_panel, _panel->node("VipMC"),
                                                                          PagedStrip::Options{.step = 900,
                                                                                              .threshold = 0,
                                                                                              .speed = 900,
                                                                                              .recycles = true,
                                                                                              .locksInput = true,
                                                                                              .pageSound = true,
                                                                                              .soundOnReturn = true})) {
    _strip->setPageCount(RewardRules::TopVipLevel);
    _strip->showArrows(_panel->node("btn_left"), _panel->node("btn_right"));
    _strip->turned.add({this, [this] { showPages(); }});
    for (const auto& [arrow, direction] : {std::pair("btn_left", -1), std::pair("btn_right", 1)}) {
        addButton(this, _panel->clip(arrow), [this, by = direction] {
            playSound(Sound::Click);
            refreshData(by);
        });
    }
    for (int index = 0; index < 3; ++index) {
        const Ref<Clip> view = _panel->clip(concat("VipMC/page", index));
        // The button works out its level when pressed, since the card at this index shows another
        // level after a turn.
        _pages.push_back(
            {view, cellOf(*view), FormerPrice(*view, "txt_yj", StrikeColor),
             addButton(this, view->clip("btn_buy"), _presses.guard(this, [this, index] { offer(levelOn(index)); }))});
    }
    _panel->hide();
}

void VipViewVip::inquire() {
    std::vector<int> packs;
    for (int level = 1; level <= RewardRules::TopVipLevel; ++level)
        packs.push_back(packOf(level));
    _signals.inquireGift.dispatch(packs);
}

void VipViewVip::openHandle(bool shown, int level) {
    _panel->setVisible(shown);
    _nowLevel = level;
    // Strip pages count from 0 and levels from 1, so level 5 is page 4.
    _strip->setPage(level - 1);
    showPages();
}

void VipViewVip::getInquireGift(const std::vector<SocketBoughtVO>& list) {
    _giftData = list;
    // This tests whether a level is set, not its value, so level 0 counts as opened. A turn by 0
    // stays on the page and redraws the cards with the new counts.
    if (_nowLevel)
        refreshData(0);
}

// The middle card, index 1, shows the current level: on strip page 4 the cards stand for levels 4,
// 5 and 6.
int VipViewVip::levelOn(int page) const {
    return _strip->page() + page;
}

void VipViewVip::refreshData(int direction) {
    playSound(Sound::SwitchPage);
    _strip->setPage(_strip->page() + direction);
    showPages();
}

void VipViewVip::showPages() {
    for (int index = 0; index < sizeOf(_pages); ++index) {
        const int level = levelOn(index);
        // At either end one neighbour falls outside the levels: on strip page 0 the first card
        // would be level 0, so it is hidden.
        const bool exists = level >= 1 && level <= RewardRules::TopVipLevel;
        _pages[index].view->setVisible(exists);
        if (exists)
            showContent(_pages[index], level);
    }
}

void VipViewVip::showContent(const Page& page, int level) {
    const Clip& view = *page.view;
    // The frame is one above the level, so level 3 is on frame 4.
    view.clip("vipLevel")->gotoAndStop(level + 1);
    const Ref<Node> number = view.node("vipLevel/mc_num");
    // The number jumps to double size and shrinks back, on every redraw and not only after a turn.
    number->setScale(2);
    tween(number, 0.3).scale(1);

    const Row vip = config().getVip(level);
    view.text("txt_tq")->setText("特权         需要累积充值", vip["czyb"], "元宝");
    view.text("txt_jl")->setText(vip["vipsm"]);
    view.clip("vipGift")->gotoAndStop(level + 1);

    const Row pack = config().getItem(vip["gmviplb"]);
    page.pack.show(pack);
    view.text("txt_xj")->setText(goldPrice(pack));
    page.listPrice.show(config().getGoods(vip["gmviplb"])["xsjg"].number());
    showStock(page, level, pack.id());
    showContents(view, "txt_lb", pack);
}

// A pack can be bought once: after one purchase the text reads 0 / 1 and the button is hidden.
// Once the count is known, the button is usable up to the player's level, so at level 4 the pack
// of level 5 is shown with its button disabled.
void VipViewVip::showStock(const Page& page, int level, int pack) {
    const auto bought = std::ranges::find(_giftData, pack, &SocketBoughtVO::id);
    const bool known = bought != _giftData.end();
    const bool soldOut = known && bought->count > 0;
    if (known)
        page.view->text("txt_xg")->setText("限购: ", soldOut ? 0 : 1, " / 1");
    page.buy->setUseable(!known || level <= _nowLevel).setVisible(!soldOut);
}

void VipViewVip::offer(int level) {
    // The level is copied here, so a turn of the page while the question is open does not change
    // which pack is bought.
    const auto buy = [this, level] {
        playSound(Sound::Click);
        _signals.buyGift.dispatch(packOf(level));
        // The counts are asked for right after the purchase is sent; their arrival in
        // getInquireGift() redraws the cards.
        inquire();
    };
    popups().ask("购买礼包", "是否需要购买礼包", {this, buy}, {"购买", "取消"});
}

VipViewGift::VipViewGift(Ref<Clip> panel, VipViewSignalBus& signals) : _panel(std::move(panel)) {
    _panel->pointerDown.add({this, [] { playSound(Sound::Click); }});
    const auto strip = own<PagedStrip>(
        _panel, _panel->node("giftMC"),
        PagedStrip::Options{
            .step = 920, .threshold = 0, .speed = 920, .locksInput = true, .pageSound = true, .soundOnReturn = true});
    strip->setPageCount(2);
    strip->showArrows(_panel->node("btn_left"), _panel->node("btn_right"));
    // These arrows go to a fixed page, not by a step as on the privileges page, so pressing the
    // same one again stays put.
    for (const auto& [arrow, page] : {std::pair("btn_left", 0), std::pair("btn_right", 1)}) {
        addButton(this, _panel->clip(arrow), [pages = strip.get(), to = page] {
            playSound(Sound::Click);
            pages->setPage(to);
        });
    }
    for (const int level : GiftLevels) {
        // The size before the push is the index of this gift, so the clip has to be looked up
        // first.
        const Ref<Clip> view = _panel->clip(concat("giftMC/page0/gift", _gifts.size()));
        _gifts.push_back({level, view, cellOf(*view)});
        addButton(this, view->clip("btn_get"), _presses.guard(this, [&signals, level] {
            // A claim and a query share one signal, told apart by the value. The query goes second
            // so that its answer can include the claim.
            signals.getGift.dispatch(level);
            signals.getGift.dispatch(SocketSend36::Query);
        }));
    }
    _panel->hide();
}

void VipViewGift::openHandle(bool shown, int recharge) {
    _panel->setVisible(shown);
    // The cards are filled whether the page is being shown or hidden.
    for (const auto& [level, view, cell] : _gifts) {
        const Row vip = config().getVip(level);
        const Row gift = config().getItem(vip["lclb"]);
        cell.show(gift);
        showContents(*view, "txt_dj", gift);
        view->text("txt_giftname")->setText(gift["djmc"]);
        view->text("txt_explain")->setText("累积充值", vip["czyb"], "元宝");
        // A recharge equal to the threshold already counts as reached.
        view->text("txt_explain")->setColor(recharge >= vip["czyb"].number() ? Reached : NotReached);
    }
}

void VipViewGift::getGiftData(const Flags& flags, int recharge) {
    // The gift of level 12 reads entry 11, so TopVipLevel must be at least 12 for the highest
    // gift.
    for (const Gift& gift : _gifts)
        gift.view->node("btn_get")->setVisible(flags[gift.level - 1] != 1);
    _panel->text("txt_money")->setText("您当前累积充值:", recharge, "元宝");
}

} // namespace kestu
