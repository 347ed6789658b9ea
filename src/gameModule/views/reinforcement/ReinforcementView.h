#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/signals/ReinforcementViewSignalBus.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/common/KeyItem.h"

namespace kestu {

class MCButton;
class ReinforcementRows;

/// Adds strengthening rows to one piece of equipment, and rolls back those that are not locked.
class ReinforcementView : public ZDBaseView {
public:
    static constexpr KeyItem Blessing{Item::Blessing, KeyItem::Last};

    explicit ReinforcementView(Ref<ItemVO> item);

    /// The model holds the materials and the silver.
    void setData(const ItemModel& items, int luck);

    /// An item of the warehouse has a new record.
    void refresh(const Ref<ItemVO>& item);
    void refreshLuck(int luck);
    void currency_updata();
    void showGuide(int step);

    ReinforcementViewSignalBus signals;

private:
    struct MaterialSlot {
        Ref<Clip> view;
        ItemCell item;
    };

    void prepare() override;

    void showItem();
    void showCosts();
    void showCost(int panel, const Cell& materials, const Cell& price, const QString& obstacle);

    void strengthen();
    void strengthenAll();
    void requestRows(int count);
    void rollBack();
    void bless();

    int rows() const { return sizeOf(_item->rein_att); }
    int maxRows() const;

    Ref<ItemVO> _item;
    const ItemModel* _items = nullptr;
    Ref<Clip> _reinView;
    Ref<ReinforcementRows> _list;
    std::vector<MaterialSlot> _materials;
    Ref<MCButton> _rein, _allRein, _return;

    /// Each row costs, and a rollback undoes the rows.
    AnswerHold _presses;
};

} // namespace kestu
