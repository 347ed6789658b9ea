/*
 * Shows a window of four rows onto the item's rein_att, with the locks the player has set. _first
 * is the index of the top row in view; drags, taps and new items all end in showFrom, which limits
 * it and redraws every clip. Rows count from 0 inside, while lock numbers count from 1.
 */
#include "gameModule/views/reinforcement/ReinforcementRows.h"

#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/CellDragging.h"
#include "gameModule/views/common/ItemTexts.h"
#include "platform/display/TextField.h"
#include "utils/EquipmentRules.h"

namespace kestu {
namespace {

// The clips are those of the page that shows and of its two neighbours, numbered through.
constexpr int Pages = 3;
constexpr int PageRows = 4;

constexpr int Flashing = 1;
constexpr int Idle = 2;

} // namespace

ReinforcementRows::ReinforcementRows(Ref<Clip> reinView, Ref<Clip> tx)
    : _view(std::move(reinView)), _tx(std::move(tx)) {
    const Ref<Clip> list = _view->clip("reinList");
    for (int clip = 0; clip < Pages * PageRows; ++clip)
        _clips.push_back(list->clip(concat("page_", clip / PageRows, "/info_", clip % PageRows)));
    _tx->gotoAndStop(Idle);

    const auto strip = own<RowStrip>(list, _clips.front()->height());
    // A drag is rounded to whole rows, so the list comes to rest on a row's edge.
    strip->dragged.add({this, [this](double rows) { showFrom(_first + cut(std::round(rows))); }});
    own<CellTaps>(*list, strip->gesture(), CellTaps::Limits{.reach = 30, .hold = 990})
        ->tapped.add({this, &ReinforcementRows::toggleLock});
}

void ReinforcementRows::setItem(Ref<ItemVO> item) {
    _item = std::move(item);
    // Locks belong to the old rows. No lockChanged is sent here, so the caller has to renew
    // whatever depends on them.
    _locked.clear();
    // One past the last index, which showFrom pulls back to the last full page.
    showFrom(sizeOf(_item->rein_att));
}

bool ReinforcementRows::flashing() const {
    return _tx->currentFrame() == Flashing;
}

void ReinforcementRows::showFrom(int first) {
    const int rows = sizeOf(_item->rein_att);
    // With 7 rows, a `first` of 7 becomes 3; with 2 rows the upper limit is -2, and the outer max
    // gives 0.
    _first = std::max(std::min(first, rows - PageRows), 0);
    _view->node("btn_up")->setVisible(_first > 0);
    _view->node("btn_down")->setVisible(_first + PageRows < rows);
    for (int clip = 0; clip < sizeOf(_clips); ++clip) {
        // Clips 0 to 3 lie above the window, 4 to 7 in it and 8 to 11 below: with _first at 3,
        // clip 4 shows row 3 and clip 0 would be row -1, so it is hidden.
        const int row = _first - PageRows + clip;
        _clips[clip]->setVisible(row >= 0 && row < rows);
        if (_clips[clip]->visible())
            showRow(*_clips[clip], row);
    }
}

void ReinforcementRows::showRow(Clip& view, int row) {
    const int percent = _item->rein_att[row];
    QStringList lines;
    // Every base attribute gets a line with the same percentage; only the name and sign differ.
    for (const int word : _item->base_att) {
        const Row attribute = config().getspecifications(Attribute::of(word).id);
        lines << concat(attribute["sxms"], attribute["ts"].number() == 1 ? "+" : "-", percent, "%");
    }
    view.text("txt_info")->setText(lines.join(u'\n'));
    view.clip("info_level")->gotoAndStop(ItemTexts::starFrame(percent));
    view.clip("lock")->gotoAndStop(_locked.contains(row + 1) ? 2 : 1);
    if (row == _pendingRow)
        greet(view, row);
}

void ReinforcementRows::greet(Clip& view, int row) {
    // Cleared first, so that later redraws of the row do not slide it in again.
    _pendingRow.reset();
    // The newest row stands at the bottom of a full page: row 1 gives 147, and row 3 or later
    // gives 347.
    _tx->setY(47 + 100 * std::min(row, PageRows - 1));
    _tx->gotoAndStop(Flashing);
    callLater(600, {this, [this] { _tx->gotoAndStop(Idle); }});
    view.setX(400);
    tween(view, 0.3).delay(0.3).x(0);
}

void ReinforcementRows::toggleLock(const Ref<Node>& pressed) {
    const auto clip = std::ranges::find(_clips, pressed);
    if (clip == _clips.end())
        return;
    // The row index of showFrom plus 1: with _first at 2, clip 5 is row 3 and lock number 4.
    const int number = _first - PageRows + static_cast<int>(clip - _clips.begin()) + 1;
    if (_locked.erase(number) == 0) {
        if (sizeOf(_locked) >= EquipmentRules::MaxLocks)
            return popups().info("只能锁住你需要的", EquipmentRules::MaxLocks, "条属性");
        _locked.insert(number);
    }
    showFrom(_first);
    lockChanged.dispatch();
}

} // namespace kestu
