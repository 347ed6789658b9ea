#pragma once

#include "gameModule/models/ItemVO.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "platform/Object.h"
#include "platform/mvc/Injector.h"

namespace kestu {

/// Everything the player owns: the two bags, pets, currencies and avatar forms. Each map is the same object for life.
class ItemModel {
public:
    /// The warehouse: every item that is neither a currency nor a form, pets and worn equipment included.
    ItemMap& items() { return _items; }
    const ItemMap& items() const { return _items; }

    /// The hook bag: loot of the hang-up run that waits to be banked.
    ItemMap& temps() { return _temps; }
    const ItemMap& temps() const { return _temps; }

    const ItemMap& pets() const { return _pets; }

    /// The records of the six realms' prestige.
    const ItemMap& prests() const { return _prests; }

    /// The avatar forms; one stays when its count has fallen to 0.
    const ItemMap& hsItem() const { return _hsItem; }

    /// The record of the reputation, null until the server has sent it.
    Ref<ItemVO> swVO() const { return _swVO; }

    /// The amount of a `Currency`.
    int currency(int tpl) const { return elementAt(_currencies, tpl); }
    int gold() const { return currency(Currency::Gold); }
    int money() const { return currency(Currency::Silver); }
    int exp() const { return currency(Currency::Experience); }
    int facCom() const { return currency(Currency::Contribution); }
    int shanYuan() const { return currency(Currency::Goodwill); }
    int jingPo() const { return currency(Currency::SoulEssence); }
    int level() const;

    /// The 元宝 that screens show and check: the cumulative recharge plus `gold`, which spending may take below 0.
    std::int64_t spendableGold() const;

    /// How many of a template the warehouse holds, and the id of its first stack there, or 0.
    std::int64_t get_count_by_tpl(int tpl) const;
    int getId(int tpl) const;

    /// What the first stack of a template holds, or 0: what a screen shows as held when it reads one stack.
    int firstStackCount(int tpl) const;

    /// Whether a stack of souls suffices for a partner who is not yet owned.
    bool calculatePar(const ItemVO& soul) const;

    /// These two add without a signal; the login sorts each bag once, after its last item.
    void setItem(const Ref<ItemVO>& iVO);
    void setTemp(const Ref<ItemVO>& iVO) { _temps.add(iVO->id, iVO); }

    /// Puts a bag in bag order and drops its empty stacks. Between sorts, new stacks go to the end.
    void sortData(BagTab bag);

    void recive(const Ref<ItemVO>& iVO);
    void recive_temp(const Ref<ItemVO>& iVO);
    void batch_delete(const std::vector<int>& list);
    void clear();

private:
    void setCurrency(const Ref<ItemVO>& iVO);
    void announceCurrency(const ItemVO& iVO);

    ItemSignalBus& _bus = inject<ItemSignalBus>();
    ItemMap _items;
    ItemMap _temps;
    ItemMap _pets;
    ItemMap _prests;
    ItemMap _hsItem;
    Ref<ItemVO> _swVO;
    std::array<int, Currency::SoulEssence + 1> _currencies{};
};

} // namespace kestu
