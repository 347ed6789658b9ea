/*
 * Keeps the filtered items of one store, the page that shows and the ids chosen from them.
 * saveNeedData() rebuilds the list; chosen() and target() look the ids up in it, so an id whose
 * item has gone yields nothing. In Single mode a lost choice is replaced by a tap on the page's
 * first cell.
 */
#include "gameModule/views/bag/BagList.h"

namespace kestu {

void BagList::saveNeedData(const ItemMap& store) {
    constexpr int FirstListedTemplate = 10;
    _needData = store.values();
    std::erase_if(_needData, [this](const Ref<ItemVO>& item) {
        return item->tpl < FirstListedTemplate || item->stat != 0 || item->count <= 0 ||
               (!filter.needType.empty() && std::ranges::count(filter.needType, item->type()) == 0) ||
               item->pz() != filter.needQuality.value_or(item->pz());
    });
    // An empty list still counts one page, so the page never drops below 0.
    _page = std::min(_page, pageCount() - 1);

    // With no target the search runs to the end. At 24 cells a page, position 30 lies on page 1,
    // so that choice is given up when page 0 shows.
    const int position = static_cast<int>(std::ranges::find(_needData, target()) - _needData.begin());
    if (_mode == Mode::Single && (!target() || position / PageSize != _page))
        clearChoice();
}

void BagList::showPage(int page) {
    _page = std::clamp(page, 0, pageCount() - 1);
    clearChoice();
    setMode(_mode == Mode::All ? Mode::All : Mode::Single);
}

// Passing through Single lets clearChoice() pick the page's first item, so going from All to Multi
// starts with that one chosen.
void BagList::setMode(Mode mode) {
    // Only a single selection is carried into another mode.
    if (std::exchange(_mode, Mode::Single) != Mode::Single)
        clearChoice();
    _mode = mode;
    if (mode == Mode::All) {
        _chosenIds.clear();
        for (const Ref<ItemVO>& item : _needData)
            _chosenIds.push_back(item->id);
    }
}

void BagList::clearChoice() {
    _chosenIds.clear();
    if (_mode == Mode::Single)
        tap(0);
}

void BagList::tap(int cell) {
    const Ref<ItemVO> item = itemAt(_page, cell);
    if (!item)
        return;
    _tappedId = item->id;
    if (_mode == Mode::Single)
        _chosenIds = {item->id};
    else if (_mode == Mode::Multi && std::erase(_chosenIds, item->id) == 0)
        _chosenIds.push_back(item->id);
}

bool BagList::isChosen(const ItemVO& item) const {
    return std::ranges::count(_chosenIds, item.id) > 0;
}

ItemList BagList::chosen() const {
    ItemList items;
    for (const int id : _chosenIds) {
        if (const Ref<ItemVO> item = find(id))
            items.push_back(item);
    }
    return items;
}

Ref<ItemVO> BagList::target() const {
    if (_chosenIds.empty())
        return nullptr;
    // A tap that unchose an item still set _tappedId, so the last chosen id steps in.
    return find(std::ranges::count(_chosenIds, _tappedId) > 0 ? _tappedId : _chosenIds.back());
}

Ref<ItemVO> BagList::find(int id) const {
    const auto found = std::ranges::find(_needData, id, &ItemVO::id);
    return found == _needData.end() ? nullptr : *found;
}

} // namespace kestu
