#pragma once

#include "gameModule/views/bag/BagList.h"
#include "gameModule/views/common/ItemCell.h"

namespace kestu {

class PagedStrip;

/// The bag's cells: the page that shows between its two neighbours, turned by dragging.
class BagViewGrid : public Object {
public:
    BagViewGrid(const Clip& ui, const BagList& list);

    /// Fills the pages from the list, with the marks of its choice.
    void draw();
    void drawMarks();

    /// With the cell of the page that shows, which holds an item.
    Signal<int> tapped;
    Signal<int> turned;

private:
    struct Cell {
        Ref<Clip> view;
        ItemCell item;
    };
    using Page = std::vector<Cell>;

    void tap(const Ref<Node>& pressed);
    Ref<ItemVO> itemIn(int clip, int cell) const { return _list.itemAt(_list.page() + clip - 1, cell); }

    const BagList& _list;
    Ref<Clip> _itemList;
    Ref<TextField> _pageText;
    Ref<PagedStrip> _strip;
    std::array<Page, 3> _pages;
};

} // namespace kestu
