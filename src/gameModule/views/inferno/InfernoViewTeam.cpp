/*
 * Runs the team panel of the guild dungeon, where three slots go with a scrolling list of
 * candidates. The selection is the one source for a team not yet sent: taps and drags change it,
 * and the slots and the rows' marks are redrawn from it. Once the server reports a standing team,
 * the slots show that team instead, and taps and drags no longer edit anything. Starting the fight
 * sends the ids in slot order only if no team stands yet.
 */
#include "gameModule/views/inferno/InfernoViewTeam.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/PictureSlot.h"
#include "gameModule/views/common/SteppedStrip.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/utils/MCButton.h"
#include "platform/Numbers.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

constexpr double PageLength = 480;
constexpr std::int64_t SilverPerTry = 10'000;

void showAvatar(PictureSlot& picture, int character) {
    // Every pick redraws all slots and rows, and they should not blink.
    if (const QString path = AssetPathHelper::teamAvatarPath(character); path != picture.path())
        picture.load(path);
}

} // namespace

/// A candidate's row.
class InfernoViewTeam::InfernoVIewTeamItem : public Object {
public:
    InfernoVIewTeamItem(Ref<Clip> row, Callback<Member> pick)
        : _row(std::move(row)), _picture(_row->clip("mc_tx")->add<PictureSlot>()) {
        // The record is copied before the call, because selectItem ends in a refill that runs
        // setData and overwrites _record while the argument may still be in use.
        addButton(this, _row, [this, pick] { pick(Member(_record)); });
    }

    void setData(const Member& record, bool picked) {
        _record = record;
        _row->text("txt_name")->setText(record.name);
        _row->text("txt_lvl")->setText(record.lvl);
        _row->text("txt_zl")->setText(record.zl);
        _row->text("txt_syz")->setText(record.bet);
        _row->text("txt_shjc")->setText(" 未知");
        // Frames count from 1, so a vip of 0 lands on the first frame.
        _row->clip("vip")->gotoAndStop(cut(record.vip + 1.0));
        _row->node("select")->setVisible(picked);
        showAvatar(*_picture, record.icon);
    }

private:
    Ref<Clip> _row;
    Ref<PictureSlot> _picture;
    Member _record;
};

InfernoViewTeam::InfernoViewTeam(Ref<Clip> panel, InfernoViewSignalBus& signals)
    : _panel(std::move(panel)), _signals(signals) {
    addButton(this, _panel->clip("btn_close"), signals.close.relay(this));
    addButton(this, _panel->clip("btn_back"), [this] { _panel->hide(); })->setVisible(false);
    addButton(this, _panel->clip("btn_combat"), &InfernoViewTeam::combat);
    addButton(this, _panel->clip("btn_jxzd"), &InfernoViewTeam::combat);
    addButton(this, _panel->clip("btn_huan"), _presses.guard(this, signals.change.relay(this)));
    addButton(this, _panel->clip("btn_pai"), signals.show_leaderboard.relay(this));
    signals.show_team.add({this, &InfernoViewTeam::show});
    buildSlots();
    buildCandidates();
    _panel->hide();
}

void InfernoViewTeam::buildSlots() {
    for (int index = 0; index < sizeOf(_slots); ++index) {
        Slot& slot = _slots[index];
        slot.clip = _panel->clip(concat("team", index));
        slot.picture = slot.clip->clip("mc_tx")->add<PictureSlot>();
        slot.picture->setScale(0.8);
        slot.clip->pointerDown.add({this, [this, index] { pickUp(index); }});
        slot.clip->pointerUp.add({this, [this, index] { dropOn(index); }});
    }
    // A release anywhere ends the drag. The first dropOn to run disposes the image and later ones
    // return at once, so a swap needs the slot's handler to run before this one.
    stage().pointerUp.add({this, [this] { dropOn({}); }});
    showSlots({});
}

void InfernoViewTeam::buildCandidates() {
    const auto fill = [this](int row, int index) { _rows[row]->setData(_list[index], isPicked(_list[index].id)); };
    _strip = own<SteppedStrip>(
        _panel->clip("friend/pages"),
        SteppedStrip::Options{Axis::Vertical, PageLength, "item", _panel->node("btn_up"), _panel->node("btn_down")},
        Callback<int, int>{this, fill});
    for (const Ref<Clip>& row : _strip->cells())
        _rows.push_back(own<InfernoVIewTeamItem>(row, Callback<Member>{this, &InfernoViewTeam::selectItem}));
    addButton(this, _panel->clip("btn_up"), [this] { _strip->step(-1); });
    addButton(this, _panel->clip("btn_down"), [this] { _strip->step(1); });
    // The candidates show once the server has offered some.
    _panel->node("friend")->hide();
}

void InfernoViewTeam::show() {
    _panel->show();
    _signals.team.dispatch();
    if (guide().isInfer)
        guide().pointAt(GuideConst::GUIDE_INFER_2, GuideConst::UP, *_panel->node("btn_combat"));
}

void InfernoViewTeam::showXh(std::int64_t count) {
    _panel->text("txt_xh")->setText("消耗鲜花", count, "/1");
}

void InfernoViewTeam::setBattleNum(const SocketRecive59& status, const Member& self) {
    _isHasTeam = !status.list.empty();
    const Ref<TextField> cost = _panel->text("text_battle");
    // With num at 3 the price reads 30000. The free text needs num at 0 and count at 1 together,
    // so num 0 with another count reads 0.
    cost->setText(status.num == 0 && status.count == 1 ? "首次免费" : concat("消耗银两:", status.num * SilverPerTry));
    cost->setVisible(!_isHasTeam);
    _panel->node("btn_jxzd")->setVisible(status.battle == 1);
    // Returns before touching _selection or the rows, since a standing team comes from the server
    // and not from picks.
    if (_isHasTeam)
        return showSlots(status.list);
    _selection = {self};
    showSelection();
}

void InfernoViewTeam::updateTeamList(const std::vector<Member>& list, const Member& self) {
    _list = list;
    // The selection is reset before the strip, because the strip's fill asks isPicked and would
    // otherwise mark rows by the old picks.
    _selection = {self};
    _strip->reset(sizeOf(_list));
    _panel->node("friend")->show();
    if (!_isHasTeam)
        showSlots(_selection);
}

void InfernoViewTeam::showSlots(const std::vector<Member>& members) {
    for (int index = 0; index < sizeOf(_slots); ++index) {
        const Slot& slot = _slots[index];
        slot.clip->setVisible(index < sizeOf(members));
        if (!slot.clip->visible())
            continue;
        slot.clip->text("txt_name")->setText(members[index].name);
        slot.clip->text("txt_syz")->setText(members[index].bet);
        showAvatar(*slot.picture, members[index].icon);
    }
}

void InfernoViewTeam::showSelection() {
    showSlots(_selection);
    _strip->refill();
}

bool InfernoViewTeam::isPicked(int id) const {
    return std::ranges::find(_selection, id, &Member::id) != _selection.end();
}

void InfernoViewTeam::selectItem(const Member& candidate) {
    if (_isHasTeam)
        return popups().info("您还在队伍中");
    // A second tap takes the pick back and moves later members up, so removing the first of A, B,
    // C leaves B in slot 0. With three picked, a tap on another candidate changes nothing.
    if (isPicked(candidate.id))
        _selection.erase(std::ranges::find(_selection, candidate.id, &Member::id));
    else if (_selection.size() < _slots.size())
        _selection.push_back(candidate);
    showSelection();
}

void InfernoViewTeam::pickUp(int slot) {
    // Ends a drag still under way, such as one whose release was never reported, so that at most
    // one image is on the stage.
    dropOn({});
    if (_isHasTeam)
        return;
    _draggedSlot = slot;
    _dragImage = own<Container>();
    _dragImage->setName("drag_image");
    _dragImage->add<Bitmap>(_slots[slot].picture->image())->centerOn();
    // The image follows the pointer, so with input on it would take the release meant for the slot
    // beneath.
    _dragImage->setInputEnabled(false);
    _dragImage->setPosition(stage().pointerPosition());
    stage().addChild(_dragImage);
    _dragImage->startDrag();
}

void InfernoViewTeam::dropOn(std::optional<int> slot) {
    if (!_dragImage)
        return;
    std::exchange(_dragImage, nullptr)->dispose();

    // A reply may have changed the slots during the drag.
    if (slot && !_isHasTeam && std::max(*slot, _draggedSlot) < sizeOf(_selection)) {
        // With two members, dropping slot 0 on slot 2 fails the check, as 2 is not below the size,
        // so neither index can run past the selection.
        std::swap(_selection[*slot], _selection[_draggedSlot]);
        showSlots(_selection);
    }
}

void InfernoViewTeam::combat() {
    if (_isHasTeam)
        return _signals.battle.dispatch();
    guide().isInfer = false;
    guide().clear();
    std::vector<int> ids;
    for (const Member& member : _selection)
        ids.push_back(member.id);
    // makeTeam goes out before battle, since the fight needs the team, and close comes last.
    _signals.makeTeam.dispatch(ids);
    _signals.battle.dispatch();
    _signals.close.dispatch();
}

} // namespace kestu
