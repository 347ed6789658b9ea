#pragma once

#include "gameModule/models/ItemVO.h"

namespace kestu {

/// The warehouse's equipment and pets as one partner can use them, the best first. Slots are named by item type.
class Wardrobe {
public:
    using Items = std::vector<Ref<ItemVO>>;

    void stock(const ItemMap& warehouse);
    void remove(int itemId);
    void setPartner(Ref<PartnerVO> partner) { _partner = std::move(partner); }
    int partnerId() const { return _partner ? _partner->id : 0; }

    /// None if the slot is empty.
    Ref<ItemVO> worn(int type) const;
    std::vector<int> wornTemplates() const;

    /// What nobody wears and the partner could.
    Items spare(int type) const;

    /// The spare item that would fill or improve a slot the most, or none.
    Ref<ItemVO> improvement(int type) const;

private:
    bool wears(const ItemVO& item) const { return _partner && item.stat == _partner->id; }

    Items _objEquip;
    Ref<PartnerVO> _partner;
};

} // namespace kestu
