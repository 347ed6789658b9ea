/*
 * Answers questions about one team by filtering two maps, which it reaches through pointers that
 * begin at the object's own. showOwn points them at the caller's maps, and showOther fills the
 * object's own. Nothing is cached between calls, so an answer reflects the maps as they stand at
 * that moment. statsOf joins wornBy with the calculator, which takes the avatar and the beast
 * levels beforehand.
 */
#include "gameModule/views/partner/ShownTeam.h"

#include "commonModule/models/packets/PartnerPackets.h"
#include "utils/PartnerGrowth.h"

namespace kestu {
namespace {

template <class Record>
std::vector<Ref<Record>> those(const HashMap<int, Ref<Record>>& map, auto wanted) {
    // The erasing works on this local list, so the map keeps its records and the kept ones stay in
    // its order.
    std::vector<Ref<Record>> records = map.values();
    std::erase_if(records, [&](const Ref<Record>& record) { return !wanted(*record); });
    return records;
}

} // namespace

void ShownTeam::showOwn(const PartnerMap& partners, const ItemMap& items, int avatarId) {
    // Only the addresses are kept, so both maps must outlive their use here.
    _partners = &partners;
    _items = &items;
    _calculator.playerAva(avatarId);
}

void ShownTeam::showOther(const SocketRecive48& team) {
    _otherPartners.clear();
    _otherItems.clear();
    for (const SocketFriendVO& seat : team.list) {
        // A seat with partner id 0 adds no partner, but its items are still taken.
        if (seat.spVO.id != 0)
            _otherPartners.add(seat.spVO.id, make<PartnerVO>(seat.spVO));
        for (const SocketItemVO& item : seat.objItem)
            _otherItems.add(item.id, make<ItemVO>(item));
    }
    _calculator.playerAva(team.avaId);
}

void ShownTeam::factionInfo(const std::array<int, 4>& godExp) {
    PartnerCalculator::BeastLevels levels;
    std::ranges::transform(godExp, levels.begin(), guardianBeastLevel);
    _calculator.factionInfo(levels);
}

std::vector<Ref<PartnerVO>> ShownTeam::reserve() const {
    return those(*_partners, [](const PartnerVO& partner) { return partner.stat == 0; });
}

std::vector<Ref<ItemVO>> ShownTeam::souls() const {
    return those(*_items, [](const ItemVO& item) { return item.type() == ItemType::Soul; });
}

std::vector<Ref<ItemVO>> ShownTeam::wornBy(const PartnerVO& partner) const {
    return those(*_items, [&](const ItemVO& item) { return item.stat == partner.id; });
}

PartnerStats ShownTeam::statsOf(const PartnerVO& partner) const {
    // The list from wornBy ends with the loop; these plain pointers stay good because the map
    // still holds the items.
    std::vector<const SocketItemVO*> worn;
    for (const Ref<ItemVO>& item : wornBy(partner))
        worn.push_back(item.get());
    return _calculator.calculate(partner, worn);
}

} // namespace kestu
