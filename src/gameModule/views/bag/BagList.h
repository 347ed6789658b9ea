#pragma once

#include "gameModule/models/ItemVO.h"

#include <optional>

namespace kestu {

using ItemList = std::vector<Ref<ItemVO>>;

/// The items that the bag lists, the page that shows, and which of them are chosen. The choice is kept by item id, so
/// it never slips onto another item when the list changes.
class BagList {
public:
    static constexpr int PageSize = 24;

    enum class Mode { Single, Multi, All };

    struct Filter {
        /// Empty passes all.
        std::vector<int> needType;
        std::optional<int> needQuality;

        bool applied() const { return !needType.empty() || needQuality; }
    };

    /// Lists what passes the filter, is not worn and not used up. The page stays within range.
    void saveNeedData(const ItemMap& store);

    const ItemList& items() const { return _needData; }
    int pageCount() const { return std::max((sizeOf(_needData) + PageSize - 1) / PageSize, 1); }
    int page() const { return _page; }

    /// None where the cell is empty.
    Ref<ItemVO> itemAt(int page, int cell) const { return elementAt(_needData, page * PageSize + cell); }

    /// Goes to a page and starts the choice afresh there: select-all chooses all again, and multi-select ends.
    void showPage(int page);

    Mode mode() const { return _mode; }
    void setMode(Mode mode);

    /// Selects the page's first item; in the other modes nothing is chosen afterwards.
    void clearChoice();

    /// A tap on a cell of the page.
    void tap(int cell);

    bool isChosen(const ItemVO& item) const;

    /// In the order in which they were chosen.
    ItemList chosen() const;

    /// The chosen item that an action on a single one concerns, or none.
    Ref<ItemVO> target() const;

    Filter filter;

private:
    Ref<ItemVO> find(int id) const;

    ItemList _needData;
    std::vector<int> _chosenIds;
    int _tappedId = 0;
    int _page = 0;
    Mode _mode = Mode::Single;
};

} // namespace kestu
