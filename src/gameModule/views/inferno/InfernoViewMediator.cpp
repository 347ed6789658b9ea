/*
 * Passes the dungeon screen's requests to the server and its answers to the view, the team panel
 * and the board. The player's own entry and the flower count come from local models, not from
 * those answers. A new set of candidates costs a flower, which `change` offers to buy when there
 * is none.
 */
#include "gameModule/views/inferno/InfernoViewMediator.h"

#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "gameModule/models/InfernoModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/signals/SocialSignalBuses.h"
#include "gameModule/views/common/KeyItem.h"

namespace kestu {
namespace {

constexpr KeyItem Flower{Item::Flower};

} // namespace

void InfernoViewMediator::viewPerpared() {
    const auto sending = [this](SocketSend59::Act act) {
        return Callback<>{this, [this, act] { send(SocketSend59{act}); }};
    };
    InfernoViewSignalBus& signals = view().signals;
    signals.close.add({this, &InfernoViewMediator::closeView});
    signals.leaderboard.add(sending(SocketSend59::Leaderboard));
    signals.reward.add(sending(SocketSend59::ClaimReward));
    signals.team.add(sending(SocketSend59::Candidates));
    signals.makeTeam.add({this, [this](const std::vector<int>& ids) {
                              send(SocketSend59{SocketSend59::FormParty, ids});
                          }});
    signals.battle.add({this, &InfernoViewMediator::battle});
    signals.change.add({this, &InfernoViewMediator::change});

    InfernoSignalBus& bus = inject<InfernoSignalBus>();
    bus.showButtons.add({this, [this](const SocketRecive59& status) { view().reciveShowButtons(status, self()); }});
    // Reaches into the view's board, so the view must have built its parts by now.
    bus.leaderboard_data.add({&view().board(), &DailyBoard::recive_leaderboard_data});
    bus.updateTeamList.add({this, [this] { view().team().updateTeamList(inject<InfernoModel>().list(), self()); }});
    inject<SocializeSignalBus>().upData.add({this, &InfernoViewMediator::showFlowers});

    // The query follows the listeners so that its answer finds them. The flower count needs no
    // answer and is shown at once.
    send(SocketSend59{SocketSend59::Query});
    showFlowers();
}

// Built anew for each reply, so the team panel gets the player's present values. The named fields
// must keep the order in which `Member` declares them.
InfernoViewTeam::Member InfernoViewMediator::self() const {
    const Ref<PlayerVO> player = inject<PlayerModel>().self();
    return {.id = player->id, .name = player->name, .bet = _items.shanYuan(), .icon = player->ava};
}

void InfernoViewMediator::showFlowers() {
    view().team().showXh(Flower.count());
}

void InfernoViewMediator::battle() {
    NormalLoadingView::open.dispatch();
    send(SocketSend59{SocketSend59::Fight});
}

// One flower is enough to refresh directly. The request does not mention the flower, so no item
// packet goes with it.
void InfernoViewMediator::change() {
    if (Flower.count() > 0)
        send(SocketSend59{SocketSend59::RefreshCandidates});
    else
        Flower.offer("系统提示", concat("需要购买", Flower.name(), "1个\n"), {this, &InfernoViewMediator::buyAndUse});
}

void InfernoViewMediator::buyAndUse() {
    // Exactly the price is enough: at a price of 5, 5 gold passes and 4 ends here with a notice,
    // before anything is sent.
    if (_items.spendableGold() < Flower.price())
        return popups().info("元宝不足");
    // The purchase goes out before the refresh that needs the flower; neither waits here for an
    // answer.
    send(SocketSend6{SocketSend6::Buy, Item::Flower, 1});
    send(SocketSend59{SocketSend59::RefreshCandidates});
}

} // namespace kestu
