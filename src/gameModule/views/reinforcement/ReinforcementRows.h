#pragma once

#include "gameModule/models/ItemVO.h"
#include "platform/display/Clip.h"

#include <set>

namespace kestu {

/// An item's strengthening rows, four at a time. A tap locks a row against a rollback, and a drag moves the list.
class ReinforcementRows : public Object {
public:
    /// `tx` is the flash that greets a new row.
    ReinforcementRows(Ref<Clip> reinView, Ref<Clip> tx);

    /// Shows the newest rows, all unlocked.
    void setItem(Ref<ItemVO> item);

    /// Numbered from 1, ascending.
    std::vector<int> locked() const { return {_locked.begin(), _locked.end()}; }

    /// The row with this index will slide in when it is next drawn.
    void expect(int row) { _pendingRow = row; }
    bool flashing() const;

    Signal<> lockChanged;

private:
    void showFrom(int first);
    void showRow(Clip& view, int row);
    void greet(Clip& view, int row);
    void toggleLock(const Ref<Node>& pressed);

    Ref<Clip> _view;
    Ref<Clip> _tx;
    std::vector<Ref<Clip>> _clips;
    Ref<ItemVO> _item;
    std::set<int> _locked;
    std::optional<int> _pendingRow;
    int _first = 0;
};

} // namespace kestu
