#pragma once

#include "gameModule/models/ItemVO.h"
#include "utils/PartnerStats.h"

namespace kestu {

struct SocketRecive48;

/// The team that the partner screen's panels show: the player's own, read live from the models, or another player's.
class ShownTeam {
public:
    ShownTeam() = default;
    ShownTeam(const ShownTeam&) = delete;
    ShownTeam& operator=(const ShownTeam&) = delete;

    void showOwn(const PartnerMap& partners, const ItemMap& items, int avatarId);
    void showOther(const SocketRecive48& team);

    /// Takes the experience of the guild's guardian beasts.
    void factionInfo(const std::array<int, 4>& godExp);

    const PartnerMap& partners() const { return *_partners; }

    /// The partners on no formation position, in roster order.
    std::vector<Ref<PartnerVO>> reserve() const;

    /// In bag order.
    std::vector<Ref<ItemVO>> souls() const;
    std::vector<Ref<ItemVO>> wornBy(const PartnerVO& partner) const;
    PartnerStats statsOf(const PartnerVO& partner) const;

private:
    PartnerMap _otherPartners;
    ItemMap _otherItems;
    const PartnerMap* _partners = &_otherPartners;
    const ItemMap* _items = &_otherItems;
    PartnerCalculator _calculator;
};

} // namespace kestu
