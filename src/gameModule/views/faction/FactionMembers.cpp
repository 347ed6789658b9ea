/*
 * Shows the guild's members as pages of rows and slides a strip of actions over the one tapped. A
 * record passes through show, which sorts the members before the rows are drawn, so that a row's
 * index is also the index into _members. A tap leads to openStrip, a button on the strip to act,
 * and from there a signal goes out at once or after a question. A press outside the strip's
 * buttons sends it away.
 */
#include "gameModule/views/faction/FactionMembers.h"

#include "commonModule/services/OperateSoundPlay.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/LayoutArt.h"
#include "gameModule/views/faction/FactionItems.h"
#include "platform/Numbers.h"

namespace kestu {
namespace {

using enum SocketFactionMemberVO::Position;

constexpr double RightEdge = 960;
constexpr Point FirstButton{200, 39};
constexpr double ButtonPitch = 80;

/// In the order of the actions.
constexpr std::array Labels = {"私聊",       "加为\n好友", "查看\n资料", "踢出\n宗派",
                               "转让\n宗主", "提拔\n副宗", "解除\n副宗"};

// Sorts by position first, a lower number giving a higher value, and by contribution within a
// position. Position 1 with 500 gives 90,000,500 and still beats position 2 with 9,999,999, which
// gives 89,999,999. This holds while contributions stay below ten million.
std::int64_t precedence(const SocketFactionMemberVO& member) {
    return (10LL - member.position) * 10'000'000 + member.contribution;
}

// These skins have two pictures, such as "frontBtn1" and "frontBtn2", where takeButtonSkin takes
// three.
BitmapButtonSkin takeSkin(const Container& layout, const char* name) {
    return {takePicture(layout, concat(name, 1)), takePicture(layout, concat(name, 2))};
}

} // namespace

FactionMembers::FactionMembers(Container& layout, FactionViewInfoSignalBus& signals)
    : _signals(signals), _stripBackground(takePicture(layout, "bg")), _frontSkin(takeSkin(layout, "frontBtn")),
      _middleSkin(takeSkin(layout, "middleBtn")), _finalSkin(takeSkin(layout, "finallyBtn")),
      _openLayer(addMaskedLayer(layout, "mask1")), _closingLayer(addMaskedLayer(layout, "mask2")) {
    // Looks the member up when a row is drawn, so _members must be replaced before the rows are
    // told to show.
    const auto fill = [this](Container* row, int index) { row->add<FactionItemType2>(_members[index]); };
    _rows = own<FactionRows>(layout, FactionRows::Options{.origin = {322, 145}, .pageSize = 5, .locksInput = false},
                             Callback<Container*, int>{this, fill});
    _rows->tapped.add({this, &FactionMembers::openStrip});
    // A strip on its way out must not take presses any more.
    _closingLayer->setInputEnabled(false);
    layout.pointerDown.add({this, &FactionMembers::pressScreen});
}

void FactionMembers::show(const FactionVO& record, const SocketFactionMemberVO* self) {
    _factionName = record.factionName;
    _ownPosition = self ? std::optional(self->position) : std::nullopt;
    _members = record.member;
    // Members of equal precedence keep the order of the record.
    std::ranges::stable_sort(_members, std::greater(), precedence);
    _rows->show(sizeOf(_members));
}

// The first button stands at 200 on the strip and the others 80 apart, so the stops bring the last
// button to 311 + 600 = 911, 480 + 440 = 920 or 550 + 360 = 910, short of the right edge at 960.
// Players of equal position get the short menu, and so does a tap on one's own entry.
FactionMembers::Menu FactionMembers::menuFor(int ownPosition, int position) {
    if (ownPosition == Leader && (position == Deputy || position == Member))
        return {{HandOver, position == Deputy ? Demote : Promote, Chat, Befriend, Inspect, Expel}, 311, 0.6};
    if (ownPosition == Deputy && position == Member)
        return {{Chat, Befriend, Inspect, Expel}, 480, 0.4};
    return {{Chat, Befriend, Inspect}, 550, 0.3};
}

void FactionMembers::openStrip(int index) {
    if (!_ownPosition)
        return;
    playSound(Sound::Click);
    const SocketFactionMemberVO& member = _members[index];
    const Menu menu = menuFor(*_ownPosition, member.position);

    _strip = _openLayer->add<Container>();
    _strip->setName("strip");
    // Starts beyond the right edge, level with the tapped row, and slides left from there.
    _strip->setPosition(RightEdge, _rows->topOf(index));
    _strip->add<Bitmap>(_stripBackground);
    for (int place = 0; const Action action : menu.actions) {
        // Finding the last button by its action works because no menu holds an action twice.
        const BitmapButtonSkin& skin = place == 0                      ? _frontSkin
                                       : action == menu.actions.back() ? _finalSkin
                                                                       : _middleSkin;
        // The callback keeps its own copy of the member, since a new record can replace _members
        // while the strip is open.
        _strip->add<BitmapButton>(FirstButton + Point{ButtonPitch * place++, 0}, skin,
                                  Callback<>{this, [this, action, member] { act(action, member); }},
                                  buttonLabel(Labels[action]));
    }

    _slideSeconds = menu.seconds;
    // Input stays locked until the strip has come to rest, when the tween's completion releases
    // it.
    _lock = stage().lockInput(this);
    tween(_strip, menu.seconds).x(menu.stop).onComplete({this, [this] { _lock.release(); }});
}

void FactionMembers::closeStrip() {
    // Clearing _strip first makes a second call do nothing and frees the field for the next strip
    // while this one still slides.
    const Ref<Container> strip = std::exchange(_strip, nullptr);
    if (!strip)
        return;
    _closingLayer->addChild(strip);
    tween(strip, _slideSeconds).x(RightEdge).onComplete({strip.get(), &Container::dispose});
}

void FactionMembers::pressScreen(const PointerEvent& event) {
    // The strip's own buttons are spared, so that the press can become a click; act then closes
    // the strip.
    if (_strip && event.target->parent() != _strip.get())
        closeStrip();
}

void FactionMembers::act(Action action, const SocketFactionMemberVO& member) {
    playSound(Sound::Click);
    closeStrip();
    const QString& name = member.playerName;
    switch (action) {
    // The name goes out before the screen is told to close.
    case Chat: _signals.doOpenChat.dispatch(name); return _signals.closeView.dispatch();
    case Befriend: return _signals.addFriend.dispatch(name);
    case Inspect: return _signals.checkFriend.dispatch(member.playerId);
    case Expel: return confirm(concat("是否将", name, "移除宗派"), SocketSend40::Expel, member.playerId);
    case HandOver: return confirm(concat("是否将宗派转让给", name), SocketSend40::HandOver, member.playerId);
    case Promote: return confirm(concat("是否将", name, "提升至副帮主职位"), SocketSend40::Promote, member.playerId);
    case Demote: return confirm(concat("是否将", name, "副帮主职位解除"), SocketSend40::Demote, member.playerId);
    }
}

void FactionMembers::confirm(const QString& question, SocketSend40::Act act, int playerId) {
    // Built before the question is put, so the answer applies to the guild and player it named,
    // even if another record arrives meanwhile.
    const SocketSend40 request{act, _factionName, {playerId}};
    popups().ask("宗派成员操作 ", question, {this, [this, request] { _signals.factionHandle.dispatch(request); }},
                 {"确定", "取消"});
}

} // namespace kestu
