#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "gameModule/views/changeEquip/ChangeEquipViewSignalBus.h"
#include "gameModule/views/changeEquip/Wardrobe.h"
#include "gameModule/views/common/AnswerHold.h"
#include "gameModule/views/common/ItemCell.h"
#include "gameModule/views/common/ObjectPool.h"
#include "platform/display/Stage.h"

#include <deque>

namespace kestu {

class AttributeListPanel;
class MCButton;
class PartnerColumn;
class StorageGrid;

/// One partner's ten slots, and the spare items that could go into the selected one.
class ChangeEquipView : public ZDBaseView {
public:
    /// The slot is given by the last digit of its item type.
    explicit ChangeEquipView(PartnerSlot opening);

    /// Both maps are the models' own.
    void setData(PartnerMap& partners, const ItemMap& warehouse);

    /// After any change of the warehouse.
    void refreshEquip();
    void showGuide(int step);

    ChangeEquipViewSignalBus signals;

private:
    struct Slot {
        int type;
        const char* name;
        Ref<Clip> view;
        ItemCell item;
    };

    struct OneKeyRun {
        std::deque<const Slot*> pending;
        bool changedAny = false;
        InputLock lock;
    };

    void prepare() override;
    void addSlots();

    void showOpeningSlot();
    void loadOneselfEquip();
    void showExplain(int type);
    void showStorage(int index);
    void pickStorage(int index);
    void select(Ref<ItemVO> item);

    void equip();
    void toggleSelected();
    void quickEquip();
    void strengthen();
    void resolve();
    void back();
    void close();

    void allEquip();
    void startEquip();
    void hideItemButtons();

    PartnerSlot _opening;
    const PartnerMap* _partners = nullptr;
    const ItemMap* _warehouse = nullptr;
    Wardrobe _wardrobe;

    /// Putting on and taking off stand on one spot, and each undoes the other.
    AnswerHold _wearing{Stage::DoubleClickInterval};
    AnswerHold _resolving;

    /// In the order in which a one-key run visits them.
    std::vector<Slot> _slots;
    int _slotType = ItemType::Weapon;
    Ref<ItemVO> _selected;
    std::unique_ptr<OneKeyRun> _run;
    Timer _pace;

    Ref<PartnerColumn> _column;
    Ref<StorageGrid> _grid;
    Ref<AttributeListPanel> _details;
    Ref<MCButton> _strengthen, _discharge, _equip, _resolve;
    Lease<UIRole> _figure;
};

} // namespace kestu
