/*
 * Builds rows only for a window of the list: the page in view and up to one page on either side,
 * so that a drag has something to reveal. Each scroll ends in `scrollTo`, which clamps the first
 * row and rebuilds the window from `_source`. A press is tracked by two scopes: `_press` lasts
 * until the pointer is released, `_holding` covers the long-press delay and the repetition.
 */
#include "gameModule/views/partner/FeedingList.h"

#include "gameModule/views/common/Dragging.h"
#include "gameModule/views/common/PictureSlot.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"

namespace kestu {
namespace {

constexpr int RowsPerPage = 4;
constexpr double TopMargin = 4;
constexpr Millis LongPress = 500;
constexpr Millis RepeatPeriod = 100;

} // namespace

FeedingRow::FeedingRow(const Content& content) : _ground(add<Bitmap>()), _texts(add<PartnerItemType2>()) {
    const Ref<PictureSlot> icon = add<PictureSlot>(Rect{8, 10, 80, 80});
    icon->loadIcon(content.iconKind, content.iconId);
    setHandCursor(true);
    update(content);
}

void FeedingRow::update(const Content& content) {
    _ground->setImage(content.ground);
    _texts->set_data(content.quality, content.texts);
}

FeedingList::FeedingList(const Container& panel, Parts parts, double rowHeight, Source source)
    : _container(panel.clip(parts.rows)), _up(panel.node(parts.up)), _down(panel.node(parts.down)),
      _emptyMark(panel.node(parts.emptyMark)), _gesture(own<DragGesture>(_container, Axis::Vertical)),
      _source(std::move(source)), _rowHeight(rowHeight), _restY(_container->y()) {
    addButton(this, panel.clip(parts.up), [this] { scrollTo(_first - RowsPerPage); });
    addButton(this, panel.clip(parts.down), [this] { scrollTo(_first + RowsPerPage); });
    _gesture->began.add({this, &FeedingList::endPress});
    _gesture->moved.add({this, [this](double distance) { _container->setY(_restY + distance); }});
    // Dragging down leads to earlier rows, hence the minus. With rows 100 high, a drag of 160
    // rounds to two rows.
    _gesture->released.add(
        {this, [this](double distance) { scrollTo(_first - cut(std::round(distance / _rowHeight))); }});
}

void FeedingList::reset(int count) {
    // A held row's index belongs to the old list, so the hold ends before the count changes.
    endPress();
    _count = count;
    scrollTo(0);
}

void FeedingList::updateRows() {
    // Only built rows need new content, since the others ask `_source` when they are scrolled in.
    for (const auto& [index, row] : _rows)
        row->update(_source(index));
}

void FeedingList::scrollTo(int first) {
    // The lower bound is applied last: two rows give an upper limit of -2, which must still become
    // 0.
    _first = std::max(std::min(first, _count - RowsPerPage), 0);
    _up->setVisible(_first > 0);
    _down->setVisible(_first < _count - RowsPerPage);
    _emptyMark->setVisible(_count == 0);

    // Undoes the shift of a drag, because the new rows are placed relative to `_first`.
    _container->setY(_restY);
    _container->disposeChildren();
    _rows.clear();
    // With `_first` at 6 and 20 entries this builds rows 2 to 13.
    for (int index = std::max(_first - RowsPerPage, 0); index < std::min(_first + 2 * RowsPerPage, _count); ++index)
        addRow(index);
}

void FeedingList::addRow(int index) {
    const Ref<FeedingRow> row = _container->add<FeedingRow>(_source(index));
    row->setName(concat("row_", index));
    row->setY((index - _first) * _rowHeight + TopMargin);
    row->click.add({this, [this, index] { tapped.dispatch(index); }});
    // Checked while the row is built, so a listener must be on `held` before `reset` for the rows
    // to react to holding.
    if (held.hasListeners()) {
        row->pointerDown.add({this, [this, index] { press(index); }});
        // Leaving the row stops the repetition, but `_press` stays, so dragging returns only on
        // release.
        row->pointerOut.add({this, [this] { _holding.reset(); }});
    }
    _rows[index] = row;
}

void FeedingList::press(int index) {
    endPress();
    // Listens on the stage, as the pointer may be released outside the row.
    stage().pointerUp.add({&_press, [this] { endPress(); }});
    const auto startRepeating = [this, index] {
        // Once the hold counts, a moving pointer must not scroll the list and replace the row.
        _gesture->setEnabled(false);
        _repeat.start(RepeatPeriod, {&_holding, [this, index] { held.dispatch(index); }});
    };
    callLater(LongPress, {&_holding, startRepeating});
}

void FeedingList::endPress() {
    _press.reset();
    _holding.reset();
    _gesture->setEnabled(true);
}

} // namespace kestu
