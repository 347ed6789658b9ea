#pragma once

#include "core/ZDBaseView.h"
#include "gameModule/views/bag/BagStock.h"
#include "gameModule/views/bag/BagViewSignalBus.h"
#include "gameModule/views/common/AnswerHold.h"

namespace kestu {

class BagViewActions;
class BagViewFilters;
class BagViewGrid;
class ItemInfoPanel;

/// The inventory: the hook bag, where the hang-up's loot waits, and the warehouse.
class BagView : public ZDBaseView {
public:
    explicit BagView(BagTab type);

    /// Shows the tab that the screen was opened on.
    void setData(BagStock stock);

    /// An item of a store is new or changed. The list stands still while several items are being chosen.
    void refresh(ItemPlace place);

    /// Items have left either store, which ends the choice and any action that waits for its confirmation.
    void deleteItem();

    /// Writes the weight line.
    void fuzhong();
    void showGuide(int step);

    BagViewSignalBus signals;

private:
    /// The weight extension is bought or used from a question.
    AnswerHold _presses;

    void prepare() override;

    void showTab(BagTab type);
    void applyFilters();
    void changePage(int page);
    void setMode(BagList::Mode mode);
    void tapCell(int cell);
    void redraw();
    void showChoice();
    void setItemInfo();
    void offerExtension();
    void close();

    BagTab _type;
    std::optional<BagStock> _stock;
    BagList _list;
    Ref<BagViewGrid> _grid;
    Ref<BagViewFilters> _filters;
    Ref<BagViewActions> _actions;
    Ref<ItemInfoPanel> _details;
    Ref<ItemVO> _described;
};

} // namespace kestu
