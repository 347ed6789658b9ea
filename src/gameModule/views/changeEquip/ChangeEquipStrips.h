#pragma once

#include "gameModule/views/changeEquip/Wardrobe.h"
#include "gameModule/views/common/ItemCell.h"

namespace kestu {

class PagedStrip;

/// The column of the player's partners, four at a time, moved by dragging or by its two buttons.
class PartnerColumn : public Object {
public:
    /// It starts at the selected partner. Partners are named by their place in the roster.
    PartnerColumn(Ref<Clip> partnerList, const PartnerMap& roster, int selected);

    int selected() const { return _parId; }

    /// Another partner was tapped.
    Signal<> switched;

    /// The column has moved, and drawn the selected partner anew.
    Signal<> redrawn;

private:
    struct Cell {
        Ref<Clip> view;
        Ref<PictureSlot> portrait;
    };

    void moveBy(int rows);
    void showContent(int first);
    void showMarks();
    void tap(const Ref<Node>& pressed);
    int indexOf(int cell) const;

    Ref<Clip> _view;
    const PartnerMap& _roster;
    std::vector<Cell> _cells;
    int _parId;
    int _first = 0;
};

/// The spare items for the selected slot, ten to a page, turned by dragging.
class StorageGrid : public Object {
public:
    StorageGrid(const Clip& storageList, Ref<TextField> txt_page);

    /// Shows the first page, with nothing checked.
    void setItems(Wardrobe::Items items);

    /// Checks the item at a place in the list and gives it; where there is none, nothing changes.
    Ref<ItemVO> check(int index);

    const Node& firstCell() const;

    /// With the item's place in the list.
    Signal<int> tapped;
    Signal<> doubleClicked;

private:
    struct Cell {
        Ref<Clip> view;
        ItemCell item;
    };

    void showEquip();
    void showMarks();
    void tap(const Ref<Node>& pressed);
    int indexOf(int cell) const;

    Ref<TextField> _pageText;
    Ref<PagedStrip> _strip;
    std::vector<Cell> _cells;
    Wardrobe::Items _correspond;
    int _checkId = -1;
};

} // namespace kestu
