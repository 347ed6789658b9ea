/*
 * Offers six characters for essence and lists what can be given up for it, souls or idle partners.
 * Presses go out on the signal bus, and queryRefineResult, updateItems, partnerUpdata, updateJP
 * and prize bring in what the view then shows. The tab chosen in _kinds decides which of the two
 * list updates is taken. Choosing a candidate sets _chosen, from which refining works, and a timer
 * drives the ring of lights apart from the rest.
 */
#include "gameModule/views/shop/ShopViewLJ.h"

#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/ItemTexts.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/common/Profession.h"
#include "gameModule/views/common/SteppedStrip.h"
#include "gameModule/views/common/TabRow.h"
#include "gameModule/views/shop/PartnerCards.h"
#include "platform/display/TextField.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr int Candidates = 6;
constexpr int PageSize = 5;
constexpr double PageHeight = 425;
constexpr int ShatterQuality = 4;
constexpr int EssenceOfPartner = 60;
constexpr int Lights = 8;

// A character's card is an item template whose id lies CardToCharacter below the character's own.
Row cardOf(int character) {
    return config().getItem(character - CardToCharacter);
}

} // namespace

/// A stack of souls or an idle partner, with the button that shatters it.
class ShopViewLJItem : public Object {
public:
    ShopViewLJItem(Ref<Clip> row, ShopViewSignalBus& signals)
        : _row(std::move(row)), _signals(signals),
          _icon(_row->clip("icon")->add<PictureSlot>(_row->clip("icon")->bounds())) {
        addButton(this, _row->clip("btn_tb"),
                  _presses.guard(this, [this] { std::visit([this](const auto& shown) { shatter(*shown); }, _entry); }));
    }

    // The entry's type picks the overload of show here and of shatter on a press, so a further
    // kind of entry needs both. setData has to run before the button is of use, as the press works
    // on the stored entry.
    void setData(const ShopViewLJ::Entry& entry) {
        _entry = entry;
        std::visit([this](const auto& shown) { show(*shown); }, _entry);
    }

private:
    AnswerHold _presses;

    void show(const ItemVO& souls) {
        ItemTexts::showName(*_row->text("txt_name"), souls.row());
        _icon->loadIcon("item", souls.row()["iconid"].number());
        // A soul yields one essence, so the count serves as both figures: a stack of 12 reads 12
        // held and 12 to gain.
        showYield(souls.count, souls.count);
    }

    void show(const PartnerVO& partner) {
        showPartnerName(*_row->text("txt_name"), partner.row());
        _icon->loadIcon("character", partner.skin());
        showYield(1, EssenceOfPartner);
    }

    void showYield(int count, int essence) {
        _row->text("txt_num")->setText("数量:", count);
        _row->text("txt_get_num")->setText("碎魂可得", essence, "精魄");
    }

    // The popup gets 1 and the stack's present count as its bounds, and its answer leaves through
    // exchange, which carries an id and a count.
    void shatter(const ItemVO& souls) {
        popups().buy({.title = "碎魂",
                      .id = souls.id,
                      .limit = souls.count,
                      .lowLimit = 1,
                      .isSh = true,
                      .shName = souls.name()},
                     _signals.exchange.relay(this));
    }

    void shatter(const PartnerVO& partner) {
        popups().ask("碎魂", concat("将碎魂", partner.hbmc()),
                     {this, [this, id = partner.id] { _signals.exchangeHb.dispatch(id); }});
    }

    Ref<Clip> _row;
    ShopViewSignalBus& _signals;
    Ref<PictureSlot> _icon;
    ShopViewLJ::Entry _entry;
};

ShopViewLJ::ShopViewLJ(Ref<Clip> view, ShopViewSignalBus& signals)
    : _view(std::move(view)), _signals(signals), _chosenCell(*_view->clip("select_icon")) {
    for (int slot = 0; slot < Candidates; ++slot) {
        const Ref<Clip> clip = _view->clip(concat("i", slot));
        _slots.emplace_back(*clip->clip("icon"));
        addButton(this, clip->clip("icon"), [=, this] { selectCharacter(slot); });
    }
    addButton(this, _view->clip("btn_change"), signals.change.relay(this));
    addButton(this, _view->clip("btn_refine"), _presses.guard(this, &ShopViewLJ::confirmRefining));

    // A tab's position is cast straight to ShatterKind, so the order of the buttons has to match
    // the values of that enum.
    _kinds = own<TabRow>(*_view, std::initializer_list<const char*>{"btn_hp", "btn_hb"},
                         Callback<int>{this, [this](int kind) { _signals.inquireHpHb.dispatch(ShatterKind(kind)); }});
    _pages =
        own<SteppedStrip>(_view->clip("panel/pages"),
                          SteppedStrip::Options{.axis = Axis::Vertical,
                                                .pageLength = PageHeight,
                                                .cellName = "item",
                                                .previous = _view->node("up"),
                                                .next = _view->node("down"),
                                                .perPage = PageSize,
                                                .onLastPage = PageSize - 1},
                          Callback<int, int>{this, [this](int row, int entry) { _rows[row]->setData(_list[entry]); }});
    _pages->followDrags(_view->node("panel"));
    // The strip's callback indexes _rows by the row on the page, so the rows are made here in the
    // order of the strip's cells, before any list is set.
    for (const Ref<Clip>& row : _pages->cells())
        _rows.push_back(own<ShopViewLJItem>(row, signals));
    _view->hide();
}

void ShopViewLJ::setVisible(bool shown) {
    _view->setVisible(shown);
    // With -1 neither kind counts as listed, so bag and roster updates pass a hidden panel by. On
    // showing, the souls' tab is pressed anew, which asks for its list through inquireHpHb.
    _kinds->select(-1);
    if (shown) {
        _kinds->press(static_cast<int>(ShatterKind::Souls));
        _signals.inquirePartner.dispatch();
    }
}

void ShopViewLJ::queryRefineResult(const std::array<int, 6>& list) {
    // Stored before selectCharacter, which reads the list and does nothing while it is empty. A
    // new offer opens on its first candidate, whichever was chosen before.
    _characterlist.assign(list.begin(), list.end());
    for (int slot = 0; slot < Candidates; ++slot) {
        showPartnerName(*_view->text(concat("i", slot, "/txt_name")), config().getCharacter(list[slot]));
        _slots[slot].show(cardOf(list[slot]));
    }
    selectCharacter(0);
}

void ShopViewLJ::updateItems(const ItemMap& bag) {
    if (!lists(ShatterKind::Souls))
        return;
    std::vector<Entry> souls;
    for (const Ref<ItemVO>& item : bag.values()) {
        // Leaving out a count of 0 also keeps the popup's upper bound from falling below its lower
        // one.
        if (item->type() == ItemType::Soul && item->pz() == ShatterQuality && item->count > 0)
            souls.emplace_back(item);
    }
    updateTeamList(std::move(souls));
}

void ShopViewLJ::partnerUpdata(const PartnerMap& roster) {
    if (!lists(ShatterKind::Partners))
        return;
    std::vector<Entry> idle;
    for (const Ref<PartnerVO>& partner : roster.values()) {
        if (partner->stat == 0 && partner->hbjgwpz() == ShatterQuality)
            idle.emplace_back(partner);
    }
    updateTeamList(std::move(idle));
}

void ShopViewLJ::updateJP(int essence) {
    _view->text("txt_num")->setText("我的精魄:", essence);
}

void ShopViewLJ::prize(int light) {
    constexpr Millis MoveTime = 150;
    if (light < 0 || light >= Lights)
        return;
    // A ring already running just gets the new target and keeps its tick count; a resting one
    // starts from the light where it stopped.
    _ring.target = light;
    if (!_ring.timer.running()) {
        _ring.ticks = 0;
        _ring.timer.start(MoveTime, {this, &ShopViewLJ::playEffect});
    }
}

bool ShopViewLJ::lists(ShatterKind kind) const {
    return _kinds->selected() == static_cast<int>(kind);
}

void ShopViewLJ::selectCharacter(int slot) {
    constexpr Color SkillColor = 0xFF53E5;
    if (_characterlist.empty())
        return;
    for (int i = 0; i < Candidates; ++i)
        _view->clip(concat("i", i))->gotoAndStop(i == slot ? 2 : 1);

    // Kept as a member because confirmRefining takes the price, the name and the template from it.
    _chosen = config().getCharacter(_characterlist[slot]);
    _chosenCell.show(cardOf(_characterlist[slot]));
    showPartnerName(*_view->text("txt_name"), _chosen);
    _view->text("txt_job")->setText("职业:", professionName(_chosen["hbzylx"].number()));
    _view->text("txt_zl")->setText("战力:", _chosen["zl"]);
    _view->text("txt_need")->setText("精魄需求:", _chosen["jpdh"]);

    // Stays empty when the character has no such skill (id 0), so that setHtml below wipes the
    // text of the candidate shown before.
    QString signature;
    if (const int id = _chosen["zsjxjnxsid"].number(); id != 0) {
        const Row skill = config().getSkill(id);
        signature = concat(GameUtils::addHtmlfont(skill["jnmc"].text(), SkillColor), ":", skill["jnsm"]);
    }
    _view->text("txt_jx")->setHtml(signature);
}

void ShopViewLJ::confirmRefining() {
    if (!_chosen)
        return;
    popups().ask("炼仙", concat("你确定消耗", _chosen["jpdh"], "个精魄进行炼仙，获得", _chosen["hbmc"]),
                 {this, [this, tpl = _chosen.id()] { _signals.refine.dispatch(tpl); }});
}

void ShopViewLJ::updateTeamList(std::vector<Entry> list) {
    // The list is replaced before the strip is reset, since the strip's callback reads its entries
    // from _list.
    _list = std::move(list);
    _pages->reset(sizeOf(_list));
    _view->node("panel")->show();
    _view->node("nothing")->setVisible(_list.empty());
}

void ShopViewLJ::playEffect() {
    constexpr int LeastTicks = 50;
    for (int light = 0; light < Lights; ++light)
        _view->clip(concat("item", light))->gotoAndStop(light == _ring.light ? 2 : 1);
    // From light 0 to target 3, tick 51 lights 50 % 8 = 2 and moves on, and tick 52 lights 3 and
    // stops. Starting from rest with an unchanged target, the ring stops between ticks 51 and 58,
    // so it runs for at least about 7.5 s.
    if (++_ring.ticks > LeastTicks && _ring.light == _ring.target)
        _ring.timer.stop();
    else
        _ring.light = (_ring.light + 1) % Lights;
}

} // namespace kestu
