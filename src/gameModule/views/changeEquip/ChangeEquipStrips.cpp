/*
 * Drives two strips that reuse a fixed set of cells: a column of partners that moves by rows and a
 * grid of stored items that turns by pages. In both, indexOf ties a cell to a place in the list,
 * so moving means changing the offset and filling the cells again. The choice is kept as a place
 * in the list and not as a cell, which is why the marks are set anew after each move. Taps are
 * matched against the middle page and reported through signals.
 */
#include "gameModule/views/changeEquip/ChangeEquipStrips.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "gameModule/views/common/CellDragging.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"
#include "utils/FormulaHelper.h"

namespace kestu {
namespace {

// Both strips hold the page that shows between its two neighbours, and number their cells through all three.
constexpr int Pages = 3;
constexpr int PageParNum = 4;
constexpr int PageEquipNum = 10;

constexpr double GridStep = 440;
constexpr CellTaps::Limits TapLimits{.reach = 15, .hold = 500, .patient = true};

} // namespace

// The lower limit is applied last, so an empty roster gives 0 and not -1.
PartnerColumn::PartnerColumn(Ref<Clip> partnerList, const PartnerMap& roster, int selected)
    : _view(std::move(partnerList)), _roster(roster), _parId(std::max(std::min(selected, roster.size() - 1), 0)) {
    const Ref<Clip> strip = _view->clip("partnerMC");
    for (int cell = 0; cell < Pages * PageParNum; ++cell) {
        const Ref<Clip> view = strip->clip(concat("page", cell / PageParNum, "/partner", cell % PageParNum));
        const Ref<Clip> holder = view->clip("portraitIcon");
        _cells.push_back({view, holder->add<PictureSlot>(holder->bounds())});
    }

    const auto rows = own<RowStrip>(strip, _cells.front().view->height());
    rows->dragged.add({this, [this](double distance) {
                           // The distance is in rows. Exactly half a row counts as no move, though
                           // rounding would make it 1; 0.6 moves one row and 1.5 moves two.
                           if (std::abs(distance) <= 0.5)
                               return;
                           playSound(Sound::SwitchPage);
                           moveBy(cut(std::round(distance)));
                       }});
    own<CellTaps>(*strip, rows->gesture(), TapLimits)->tapped.add({this, &PartnerColumn::tap});

    for (const auto& [button, step] : {std::pair("btn_up", -PageParNum), std::pair("btn_down", PageParNum)}) {
        addButton(this, _view->clip(button), [this, step = step] {
            playSound(Sound::Click);
            moveBy(step);
        });
    }
    // Puts the chosen partner in the top row unless the list ends too soon: with 10 partners and
    // number 8 chosen, the page starts at 6.
    showContent(_parId);
}

void PartnerColumn::moveBy(int rows) {
    showContent(_first + rows);
    // Covers all twelve cells and not just the four in sight. With _first at 8 they stand for 4 to
    // 15, so a chosen partner 3 sends nothing.
    if (_parId >= indexOf(0) && _parId < indexOf(sizeOf(_cells)))
        redrawn.dispatch();
}

void PartnerColumn::showContent(int first) {
    // The last page ends with the last partner, so a short roster fills the page from below.
    const int last = _roster.size() - PageParNum;
    // The limit of 0 must come first, because last is negative for a short roster. Three partners
    // give -1, which leaves the top row empty and puts partners 0 to 2 in the rows below.
    _first = std::min(std::max(first, 0), last);
    _view->node("btn_up")->setVisible(_first != 0);
    _view->node("btn_down")->setVisible(_first != last);

    for (int cell = 0; cell < sizeOf(_cells); ++cell) {
        const auto& [view, portrait] = _cells[cell];
        // The neighbouring pages reach past both ends of the roster, where a null partner hides
        // the cell.
        const Ref<PartnerVO> partner = _roster.at(indexOf(cell));
        view->setVisible(partner != nullptr);
        if (!partner)
            continue;
        view->text("txt_name")->setColor(FormulaHelper::calculatePzColor(partner->hbjgwpz()));
        view->text("txt_name")->setText(partner->hbmc());
        portrait->loadIcon("character", partner->skin());
    }
    showMarks();
}

void PartnerColumn::showMarks() {
    for (int cell = 0; cell < sizeOf(_cells); ++cell)
        _cells[cell].view->clip("partner")->gotoAndStop(indexOf(cell) == _parId ? 2 : 1);
}

void PartnerColumn::tap(const Ref<Node>& pressed) {
    for (int cell = PageParNum; cell < 2 * PageParNum; ++cell) {
        // The exchange runs only for the pressed cell. It stores the new choice and compares the
        // old one with it, so tapping the chosen partner again dispatches nothing.
        if (_cells[cell].view == pressed && std::exchange(_parId, indexOf(cell)) != indexOf(cell)) {
            showMarks();
            // Goes out after the choice and its mark are updated, so listeners find both in their
            // new state.
            switched.dispatch();
        }
    }
}

int PartnerColumn::indexOf(int cell) const {
    // Cell 4, the first of the middle page, stands for _first itself; with _first at 6, cell 0
    // stands for partner 2.
    return _first - PageParNum + cell;
}

StorageGrid::StorageGrid(const Clip& storageList, Ref<TextField> txt_page) : _pageText(std::move(txt_page)) {
    const Ref<Clip> strip = storageList.clip("storageMC");
    for (int cell = 0; cell < Pages * PageEquipNum; ++cell) {
        const Ref<Clip> view = strip->clip(concat("page", cell / PageEquipNum, "/storage", cell % PageEquipNum));
        _cells.push_back({view, ItemCell(*view->clip("storageIcon"), view->clip("pzIcon"))});
        view->doubleClick.add({this, [this, cell] {
                                   // Looked up at the time of the click, since the cell stands for
                                   // another item once the page has turned. An empty place does
                                   // nothing.
                                   if (elementAt(_correspond, indexOf(cell)))
                                       doubleClicked.dispatch();
                               }});
    }

    // The threshold is derived from the taps' reach and stays just below it, 14.99 against 15, so
    // a change to one carries over to the other.
    const PagedStrip::Options options{
        .step = GridStep, .threshold = TapLimits.reach - 0.01, .speed = GridStep, .recycles = true};
    _strip = own<PagedStrip>(strip, strip, options);
    _strip->turned.add({this, &StorageGrid::showEquip});

    const auto taps = own<CellTaps>(*strip, _strip->gesture(), TapLimits);
    taps->tapped.add({this, &StorageGrid::tap});
    // Whether or not there is a page to go to.
    taps->swiped.add({this, [] { playSound(Sound::SwitchPage); }});
    taps->turnOnHold(*_strip, strip);
}

void StorageGrid::setItems(Wardrobe::Items items) {
    _correspond = std::move(items);
    // The old choice was an index into the replaced list and means nothing in the new one.
    _checkId = -1;
    _strip->setPageCount((sizeOf(_correspond) + PageEquipNum - 1) / PageEquipNum);
    _strip->setPage(0);
    showEquip();
}

// An index without an item returns null and leaves the earlier choice and its mark as they were.
Ref<ItemVO> StorageGrid::check(int index) {
    const Ref<ItemVO> item = elementAt(_correspond, index);
    if (item) {
        _checkId = index;
        showMarks();
    }
    return item;
}

const Node& StorageGrid::firstCell() const {
    // The page before takes cells 0 to 9, so the page in sight starts at 10.
    return *_cells[PageEquipNum].view;
}

void StorageGrid::showEquip() {
    _pageText->setText(_strip->page() + 1, "/", _strip->pageCount());
    for (int cell = 0; cell < sizeOf(_cells); ++cell) {
        const int index = indexOf(cell);
        const Ref<ItemVO> item = elementAt(_correspond, index);
        // Pages are shown whole: 13 items make 2 pages, so places 13 to 19 stay visible as empty
        // cells, while those before the first page and after the last are hidden.
        _cells[cell].view->setVisible(index >= 0 && index < _strip->pageCount() * PageEquipNum);
        _cells[cell].item.show(item ? item->row() : Row());
    }
    showMarks();
}

// With nothing chosen, _checkId is -1, which matches only cell 9 while page 0 is in sight, and
// showEquip has hidden that cell.
void StorageGrid::showMarks() {
    for (int cell = 0; cell < sizeOf(_cells); ++cell)
        _cells[cell].view->clip("storage")->gotoAndStop(indexOf(cell) == _checkId ? 2 : 1);
}

// Reports the index without marking the cell; the mark moves when check is called with it.
void StorageGrid::tap(const Ref<Node>& pressed) {
    for (int cell = PageEquipNum; cell < 2 * PageEquipNum; ++cell) {
        if (_cells[cell].view == pressed && elementAt(_correspond, indexOf(cell)))
            tapped.dispatch(indexOf(cell));
    }
}

int StorageGrid::indexOf(int cell) const {
    // On page 2, cell 10 stands for item 20 and cell 0 for item 10.
    return (_strip->page() - 1) * PageEquipNum + cell;
}

} // namespace kestu
