/*
 * Wires the dungeon screen's signals to the models and to the server. Questions about a stage are
 * answered on the spot from the clear records, the hung-up stage and the team's level, while
 * fights, hang-ups and seats go out as packets. Changes come back to the view through the common
 * and scene buses.
 */
#include "gameModule/views/instancing/InstancingViewMediator.h"

#include "commonModule/models/packets/DungeonPackets.h"
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/views/common/KeyItem.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {
namespace {

constexpr KeyItem SeatToken{Item::SeatToken};

} // namespace

void InstancingViewMediator::viewPerpared() {
    InstancingViewSignalBus& signals = view().signals;
    signals.close.add({this, &InstancingViewMediator::closeView});
    signals.help.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("fb"); }});
    signals.query_instancing_state.add(
        {this, [this](int stage, const Callback<StageState>& answer) { answer(stateOf(stage)); }});
    signals.query_progress.add({this, &InstancingViewMediator::answerProgress});
    signals.instancing_enter.add({this, &InstancingViewMediator::enter});
    signals.query_farming.add({this, [this](int stage) { send(SocketSend27{stage}); }});
    signals.farming_enter.add({this, [this](int stage, int seat) { send(SocketSend3{stage, seat}); }});
    signals.clear.add({this, &InstancingViewMediator::offerToClearCooldown});

    CommonViewSignalBus& common = inject<CommonViewSignalBus>();
    common.farm_updata.add({this, [this] { view().recive_farm_updata(farmedStage()); }});
    common.instancing_farming_data.add({&view(), &InstancingView::recive_instancing_farming_data});
    inject<SceneSignalBus>().updata.add({&view(), &InstancingView::recive_scene_updata});

    // The signals tell only of later changes, so the present state is shown once by hand.
    view().recive_scene_updata();
    followGuide(&view(), &InstancingView::showGuide);
}

// The checks run from strongest to weakest. With the list 11, 12, 13 and only 11 cleared, 13 is
// Close whatever the level is, and 12 goes on to the level check. The first stage has none before
// it; testing for it first also keeps std::prev off the start of the list, and off an empty one.
StageState InstancingViewMediator::stateOf(int stage) const {
    if (isCleared(stage))
        return stage == farmedStage() ? StageState::Farming : StageState::Farm;
    const std::vector<int>& list = view().instancing_data();
    const auto place = std::ranges::find(list, stage);
    if (place != list.begin() && !isCleared(*std::prev(place)))
        return StageState::Close;
    return config().getInstances(stage)["tjkffb"].number() > _items.level() ? StageState::LowLevel : StageState::Fight;
}

// With 4, 5, 6 and only 4 cleared the answer is 5. An empty list gives 0, as does one that is all
// cleared.
void InstancingViewMediator::answerProgress(const std::vector<int>& list, const Callback<int>& answer) {
    const auto open = std::ranges::find_if_not(list, [this](int stage) { return isCleared(stage); });
    answer(open == list.end() ? 0 : *open);
}

// A cleared stage with seats only opens its seat panel, and nothing is sent. Every other case
// sends the packet without a seat; the loading view comes up first if the stage has no seats and
// is not cleared yet.
void InstancingViewMediator::enter(int stage, int kind) {
    const bool hasSeats = kind != 0;
    if (hasSeats && isCleared(stage))
        return view().open_boss_farming(stage);
    if (!hasSeats && !isCleared(stage))
        NormalLoadingView::open.dispatch();
    send(SocketSend3{stage, SocketSend3::NoSeat});
}

void InstancingViewMediator::offerToClearCooldown(int stage) {
    const QString effect = "使用抢位令可立即结束抢位冷却时间\n";
    const Callback<> clear{this, [this, stage] {
                               send(SeatToken.useOrBuy());
                               // Asked for after the token is spent, so that the seat data is
                               // requested anew for the same stage.
                               send(SocketSend27{stage});
                           }};
    if (SeatToken.count() > 0)
        popups().ask("系统提示", concat(effect, "当前拥有：", SeatToken.count(), "个"), clear);
    else
        SeatToken.offer("系统提示", effect, clear);
}

} // namespace kestu
