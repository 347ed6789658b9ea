#include "gameModule/views/camp/OrderView.h"

#include "commonModule/models/ConfigModel.h"
#include "gameModule/views/common/Dragging.h"
#include "libs/utils/MCButton.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr int Pages = 3;
constexpr int RowsPerPage = 4;
constexpr double RestY = 55;
constexpr double RowHeight = 94;

/// How many rows the list goes back when it is let go at `y`; a negative number goes on.
int rowsBack(double y) {
    constexpr double LongPull = 100;
    if (y == 0)
        return 0;
    const double rows = y / RowHeight - std::copysign(0.5, y);
    return cut(rows < 0 ? rows - 1 : y > LongPull ? rows + 1 : rows);
}

QString rewardText(const Cell& tpl, const Cell& count) {
    return concat(config().getItem(tpl)["djmc"], " :", count);
}

} // namespace

OrderView::OrderView(Ref<Clip> view, CampViewSignalBus& signals)
    : _view(std::move(view)), _list(_view->clip("taskPanel")), _signals(signals),
      _drag(own<DragGesture>(_list, Axis::Vertical)) {
    for (int page = 0; page < Pages; ++page) {
        for (int slot = 0; slot < RowsPerPage; ++slot) {
            _rows.push_back(own<MCChoise>(_list->clip(concat("page_", page, "/item_", slot, "/btn_item")),
                                          Callback<>{this, [this, slot] { select(slot); }}));
        }
    }
    addButton(this, _view->clip("btn_go"), &OrderView::go);
    // The claim button looks greyed until the pointer has been over it, and takes a tap all the same.
    addButton(this, _view->clip("btn_award"), _presses.guard(this, &OrderView::claim))->view->gotoAndStop(3);
    _drag->moved.add({this, &OrderView::followDrag});
    _drag->released.add({this, [this](double distance) { restAt(_first - rowsBack(RestY + distance)); }});
}

void OrderView::setData(const Realm& realm, const CampData& data) {
    _data = &data;
    _tasks = data.tasksOf(realm);
    _slot = 0;
    for (const Ref<MCChoise>& row : _rows)
        row->setCheck(false);
    _view->clip("mc_realm")->gotoAndStop(realm.currency - Currency::Tianting + 1);
    restAt(0);
}

void OrderView::select(int slot) {
    _slot = slot;
    for (int i = 0; i < sizeOf(_rows); ++i)
        _rows[i]->setCheck(i % RowsPerPage == slot);
    showDetails();
}

void OrderView::followDrag(double distance) {
    const Ref<Node> window = _list->mask();
    if (window->bounds().contains(window->pointer()))
        return _list->setY(RestY + distance);

    // Leaving the list gives the drag up.
    _drag->setEnabled(false);
    _drag->setEnabled(true);
    _list->setY(RestY);
}

void OrderView::restAt(int first) {
    // The arrows answer where the list was asked to go: a list asked past its start shows only the way down, one
    // asked past its end (short lists too) only the way up.
    const int lastFirst = std::max(sizeOf(_tasks) - RowsPerPage, 0);
    _view->node("btn_up")->setVisible(first > 0);
    _view->node("btn_down")->setVisible(first <= 0 || first < lastFirst);
    _first = std::clamp(first, 0, lastFirst);
    _list->setY(RestY);

    for (int i = 0; i < sizeOf(_rows); ++i) {
        const CampTask task = elementAt(_tasks, _first - RowsPerPage + i);
        Container& row = *_rows[i]->view->parent();
        row.setVisible(task.id != 0);
        row.text("txt_taskName")->setText(task.row[OrderColumn::Name]);
    }
    showDetails();
}

void OrderView::showDetails() {
    const CampTask task = chosenTask();
    const CampTaskVO progress = _data->progressOf(task);
    _view->text("txt_progress")->setText(progress.complete, "/", needOf(task));
    _view->node("mc_finish")->setVisible(progress.state == CampTaskVO::Taken);
    _view->node("mc_hui")->setVisible(!task.row || progress.complete != needOf(task));

    const Ref<TextField> target = _view->text("txt_temp");
    const Ref<TextField> rewards = _view->text("txt_finish");
    if (!task.row) {
        target->setText();
        rewards->setText();
        return;
    }
    const Cells terms = task.row[OrderColumn::Terms].fields();
    target->setText("目标：\n\n  ", task.row[OrderColumn::Target]);
    rewards->setText("奖励：\n\n  ", rewardText(terms[1], terms[2]), "      ", rewardText(terms[3], terms[4]));
}

void OrderView::go() {
    const Cells link = chosenTask().row[OrderColumn::Stage].fields();
    _signals.goNow.dispatch(link[0].number(), link[1].number());
}

void OrderView::claim() {
    if (const CampTask task = chosenTask(); task.id != 0)
        _signals.selectTask.dispatch(task.id, task.currency);
}

} // namespace kestu
