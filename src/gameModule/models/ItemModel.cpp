/*
 * Files each arriving item record in the map where it belongs and tells the screens concerned.
 * Forms are split off first, currencies go to a table of amounts, and the rest lands in the
 * warehouse, with pets also in a map of their own. The login path of `setItem`, `setTemp` and
 * `sortData` is silent, whereas in the `recive` methods each signal follows the change that it
 * reports. Soul stacks are judged against the partners already held, so the partner model must be
 * filled before them.
 */
#include "gameModule/models/ItemModel.h"

#include "gameModule/models/GuideModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "utils/GameUtils.h"

#include <map>

namespace kestu {
namespace {

/// Until this step the tutorial points at the first cell of the hook bag, where its loot must be.
constexpr int TutorialLootBankedStep = 14;

/// From this quality on, a partner of any higher grade counts as the same partner.
constexpr int AscendingQuality = 4;

// Both the number and the length of the cell's text must fit, so a template that is not written in
// exactly nine characters never makes a form.
bool isFormItem(const ItemVO& item) {
    constexpr int TemplateDigits = 9;
    return std::ranges::any_of(config().table("huashen"), [&](const Row& form) {
        const Cell tpl = form["wpid"];
        return tpl.number() == item.tpl && tpl.text().size() == TemplateDigits;
    });
}

/// An unknown stack is added even if it is empty.
ItemAction apply(ItemMap& map, const Ref<ItemVO>& item) {
    // Asked before the map changes, since the answer decides between Refresh and Add.
    const bool held = map.containsKey(item->id);
    if (held && item->count <= 0) {
        map.remove(item->id);
        return ItemAction::Del;
    }
    map.add(item->id, item);
    return held ? ItemAction::Refresh : ItemAction::Add;
}

} // namespace

int ItemModel::level() const {
    return GameUtils::getLevel(exp());
}

std::int64_t ItemModel::spendableGold() const {
    // Widened before the sum, which might not fit an int.
    return std::int64_t{inject<PlayerModel>().self()->recharge} + gold();
}

std::int64_t ItemModel::get_count_by_tpl(int tpl) const {
    std::int64_t count = 0;
    for (const Ref<ItemVO>& item : _items.values()) {
        if (item->tpl == tpl)
            count += item->count;
    }
    return count;
}

int ItemModel::getId(int tpl) const {
    for (const Ref<ItemVO>& item : _items.values()) {
        if (item->tpl == tpl)
            return item->id;
    }
    return 0;
}

int ItemModel::firstStackCount(int tpl) const {
    const Ref<ItemVO> stack = _items.get(getId(tpl));
    return stack ? stack->count : 0;
}

bool ItemModel::calculatePar(const ItemVO& soul) const {
    // The price is ten souls per quality plus twenty: quality 4 needs (4 + 2) * 10 = 60.
    if (soul.count < (std::int64_t{soul.pz()} + 2) * 10)
        return false;
    const Row card = config().getItem(soul.row()["jnsxxID"].number());
    const int quality = card["pz"].number();
    const std::set<int>& held = inject<PartnerModel>().qualitiesOf(card["djmc"].text());
    // Below quality 4 only the very same quality counts as owned; from 4 on, any owned quality of
    // 4 or more does. With 3 and 5 owned, a card of quality 4 gives false and one of quality 2
    // gives true.
    return quality >= AscendingQuality ? held.lower_bound(AscendingQuality) == held.end() : !held.contains(quality);
}

void ItemModel::setItem(const Ref<ItemVO>& iVO) {
    if (isFormItem(*iVO)) {
        _hsItem.add(iVO->id, iVO);
        return;
    }
    // Only currencies return here; pets and souls go on into the warehouse map as well.
    switch (iVO->type()) {
    case ItemType::Currency: return setCurrency(iVO);
    case ItemType::Pet: _pets.add(iVO->id, iVO); break;
    case ItemType::Soul: iVO->compound = calculatePar(*iVO); break;
    }
    _items.add(iVO->id, iVO);
}

void ItemModel::sortData(BagTab bag) {
    ItemMap& map = bag == BagTab::HookBag ? _temps : _items;
    const bool lootFirst = bag == BagTab::HookBag && inject<GuideModel>().step() < TutorialLootBankedStep;

    // The key sorts ascending: a pinned stack has false and leads, then comes the smaller `px`,
    // then the higher quality, because it is negated (5 becomes -5 and precedes -3). Stacks with
    // equal keys keep their earlier order, which a set or a plain map would not allow.
    std::multimap<std::tuple<bool, int, std::int64_t>, Ref<ItemVO>> inOrder;
    for (const Ref<ItemVO>& item : map.values()) {
        const bool pinned = lootFirst && item->tpl == Item::TutorialLoot;
        if (item->count > 0)
            inOrder.emplace(std::tuple(!pinned, item->px(), -std::int64_t{item->pz()}), item);
    }
    // Refilled in place, so references to the map stay valid; `inOrder` holds the stacks
    // meanwhile.
    map.clear();
    for (const auto& [place, item] : inOrder)
        map.add(item->id, item);
}

void ItemModel::recive(const Ref<ItemVO>& iVO) {
    if (isFormItem(*iVO)) {
        _hsItem.add(iVO->id, iVO);
        return;
    }
    switch (iVO->type()) {
    case ItemType::Currency: setCurrency(iVO); return announceCurrency(*iVO);
    // `apply` runs once for each map, here for the pets and below for the warehouse, so a known
    // pet whose count reaches 0 leaves both.
    case ItemType::Pet: inject<PetSignalBus>().updata.dispatch(apply(_pets, iVO), iVO->id); break;
    case ItemType::Soul: iVO->compound = calculatePar(*iVO); break;
    }
    _bus.updata.dispatch(ItemPlace::Warehouse, apply(_items, iVO), iVO->id);

    if (iVO->tpl == Item::FormBead)
        inject<GameInfoSignalBus>().upData.dispatch();
    else if (iVO->tpl == Item::Flower)
        inject<SocializeSignalBus>().upData.dispatch();
}

void ItemModel::recive_temp(const Ref<ItemVO>& iVO) {
    _bus.updata.dispatch(ItemPlace::HookBag, apply(_temps, iVO), iVO->id);
}

void ItemModel::batch_delete(const std::vector<int>& list) {
    // A pet's id is in two maps, so the list is run against all three.
    for (ItemMap* map : {&_temps, &_items, &_pets})
        map->removeAll(list);
    _bus.batch_delete.dispatch(list);
}

void ItemModel::clear() {
    for (ItemMap* map : {&_items, &_temps, &_pets, &_prests, &_hsItem})
        map->clear();
    _swVO = nullptr;
    _currencies = {};
}

void ItemModel::setCurrency(const Ref<ItemVO>& iVO) {
    // Keeps the index inside the array, whose last element is 14.
    if (iVO->tpl >= Currency::Gold && iVO->tpl <= Currency::SoulEssence)
        _currencies[iVO->tpl] = iVO->count;
    if (iVO->tpl == Currency::Reputation)
        _swVO = iVO;
    else if (Currency::isRealmPrestige(iVO->tpl))
        _prests.add(iVO->id, iVO);
}

void ItemModel::announceCurrency(const ItemVO& iVO) {
    switch (iVO.tpl) {
    case Currency::Gold:
    case Currency::Silver: return inject<PlayerSignalBus>().currency_updata.dispatch();
    case Currency::Experience: return inject<PlayerSignalBus>().exp_updata.dispatch();
    case Currency::Reputation: return inject<PlayerSignalBus>().sw_updata.dispatch();
    case Currency::Contribution: return _bus.updata.dispatch(ItemPlace::Contribution, ItemAction::Fac, iVO.id);
    case Currency::Goodwill: return inject<SocializeSignalBus>().upData.dispatch();
    case Currency::SoulEssence: return inject<CampSignalBus>().upDateJp.dispatch();
    }
    // The realms, 5 to 10, have no case above and so reach this line.
    if (Currency::isRealmPrestige(iVO.tpl))
        inject<CampSignalBus>().refresh.dispatch(iVO.tpl);
}

} // namespace kestu
