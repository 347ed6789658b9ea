/*
 * Draws the list on three page clips, of which the middle one is the page that shows and the outer
 * two its neighbours. itemIn() maps a clip to its page by adding clip - 1. Turns and taps go out
 * as signals; the owner changes the list and calls draw() or drawMarks(), so the list's page
 * decides what is drawn.
 */
#include "gameModule/views/bag/BagViewGrid.h"

#include "gameModule/views/common/CellDragging.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr int ShownClip = 1;
constexpr double PagePitch = 532;
constexpr CellTaps::Limits TapLimits{.reach = 50, .hold = 990};

} // namespace

BagViewGrid::BagViewGrid(const Clip& ui, const BagList& list)
    : _list(list), _itemList(ui.clip("itemList")), _pageText(ui.text("txt_page")) {
    for (int clip = 0; clip < sizeOf(_pages); ++clip) {
        for (int cell = 0; cell < BagList::PageSize; ++cell) {
            const Ref<Clip> view = _itemList->clip(concat("page_", clip, "/item_", cell));
            _pages[clip].push_back({view, ItemCell(*view)});
        }
    }

    // The threshold comes to 49.99, just under the tap's reach of 50.
    const PagedStrip::Options options{
        .step = PagePitch, .threshold = TapLimits.reach - 0.01, .slop = 1, .speed = PagePitch, .recycles = true};
    _strip = own<PagedStrip>(_itemList, _itemList, options);
    _strip->showArrows(ui.node("btn_left"), ui.node("btn_right"));
    _strip->turned.add(turned.relay(this));

    const auto taps = own<CellTaps>(*_itemList, _strip->gesture(), TapLimits);
    taps->tapped.add({this, &BagViewGrid::tap});
    taps->turnOnHold(*_strip, _itemList);
}

void BagViewGrid::draw() {
    _strip->setPageCount(_list.pageCount());
    // The strip may already stand on the right page, so it is set only when the two differ.
    if (_strip->page() != _list.page())
        _strip->setPage(_list.page());
    _pageText->setText(_list.page() + 1, "/", _list.pageCount());

    for (int clip = 0; clip < sizeOf(_pages); ++clip) {
        // On page 0 with 30 items, the left clip asks for index -24 and hides, while the right one
        // finds item 24 and shows. The middle clip stays visible even when the list is empty.
        _itemList->node(concat("page_", clip))->setVisible(clip == ShownClip || itemIn(clip, 0));
        for (int cell = 0; cell < BagList::PageSize; ++cell) {
            const auto& [view, picture] = _pages[clip][cell];
            const Ref<ItemVO> item = itemIn(clip, cell);
            picture.show(item ? item->row() : Row());
            view->node("item_count")->setVisible(item && item->count > 1);
            if (item)
                view->text("item_count/txt_count")->setText(item->count);
        }
    }
    drawMarks();
}

void BagViewGrid::drawMarks() {
    for (int clip = 0; clip < sizeOf(_pages); ++clip) {
        for (int cell = 0; cell < BagList::PageSize; ++cell) {
            const Ref<ItemVO> item = itemIn(clip, cell);
            _pages[clip][cell].view->clip("item_frame")->gotoAndStop(item && _list.isChosen(*item) ? 2 : 1);
        }
    }
}

void BagViewGrid::tap(const Ref<Node>& pressed) {
    for (int cell = 0; cell < BagList::PageSize; ++cell) {
        // Only the middle clip is searched, so the cell number is relative to the page that shows.
        const auto& [view, picture] = _pages[ShownClip][cell];
        if (view == pressed && itemIn(ShownClip, cell) && picture.hasIcon())
            tapped.dispatch(cell);
    }
}

} // namespace kestu
