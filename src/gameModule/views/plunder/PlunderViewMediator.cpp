/*
 * Connects the plunder screen to the server and sorts the replies. Requests go out as SocketSend28
 * or as the item request the view supplies; the answers reach the model, whose upData signal leads
 * to deliver.
 */
#include "gameModule/views/plunder/PlunderViewMediator.h"

#include "gameModule/models/ItemModel.h"
#include "gameModule/signals/PlayerSignalBuses.h"

namespace kestu {

void PlunderViewMediator::viewPerpared() {
    PlunderViewSignalBus& signals = view().signals;
    // Attacking or using an item alters the timers, so a status query follows directly.
    const auto sendAndAsk = [this](const ZDSocketSendBase& request) {
        send(request);
        askForStatus();
    };
    signals.viewPrepare.add({this, &PlunderViewMediator::askForStatus});
    signals.findEnery.add({this, [this] { send(SocketSend28{SocketSend28::Search}); }});
    signals.startPlunder.add({this, [sendAndAsk] { sendAndAsk(SocketSend28{SocketSend28::Plunder}); }});
    signals.useItem.add({this, sendAndAsk});
    signals.openHelp.add({this, [] { inject<HelpSignalBus>().doOpen.dispatch("ld"); }});
    signals.openRank.add({this, [this] { _common.leaderboard_open.dispatch(LeaderboardStart::Plunder); }});
    signals.doClose.add({this, &PlunderViewMediator::closeView});

    // Taken before listening, so that a target left in the model from earlier is not mistaken for
    // a new reply.
    _lastTarget = _plunder.pldCheckVO();
    inject<PlunderSignalBus>().upData.add({this, &PlunderViewMediator::deliver});
    askForStatus();
}

void PlunderViewMediator::askForStatus() {
    send(SocketSend28{SocketSend28::Query});
}

void PlunderViewMediator::deliver() {
    const Ref<PlunderCheckVO> target = _plunder.pldCheckVO();
    // Compares records, not contents: the same record as last time means that the announcement was
    // about the status. The exchange also remembers the new one.
    if (target && std::exchange(_lastTarget, target) != target) {
        _plunder.setRoleid(target->tpl);
        view().setTarget(*target);
    } else if (const Ref<PlunderShowVO> status = _plunder.pldShowVO()) {
        view().setStatus(*status, inject<ItemModel>());
    }
}

} // namespace kestu
