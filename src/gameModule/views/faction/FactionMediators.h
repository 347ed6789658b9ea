#pragma once

#include "core/IZDGameContainer.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/views/common/ScreenMediator.h"
#include "gameModule/views/faction/FactionViewActivity.h"
#include "gameModule/views/faction/FactionViewCheck.h"
#include "gameModule/views/faction/FactionViewCombat.h"
#include "gameModule/views/faction/FactionViewContribution.h"
#include "gameModule/views/faction/FactionViewGod.h"
#include "gameModule/views/faction/FactionViewInfo.h"
#include "gameModule/views/faction/FactionViewLog.h"
#include "gameModule/views/faction/FactionViewRanking.h"

namespace kestu {

/// What the mediators of all guild screens do: they send the requests, and close or replace their screen.
template <class V>
class FactionMediator : public ScreenMediator<V> {
protected:
    /// Has a signal put a screen on top of the UI layer, built from the signal's values.
    template <class Screen, class... Args>
    void opens(Signal<Args...>& signal) {
        signal.add({this, [](const Args&... args) { inject<IZDGameContainer>().getUILayer().add<Screen>(args...); }});
    }

    PlayerModel& _player = inject<PlayerModel>();
    FactionSignalBus& _bus = inject<FactionSignalBus>();

private:
    void viewAdded() final {
        FactionViewSignalBus& signals = this->view().signals;
        signals.factionHandle.add({this, [this](const SocketSend40& request) {
                                       this->send(request);
                                       if (request.lx == SocketSend40::Leave)
                                           inject<FactionModel>().clear();
                                   }});
        signals.closeView.add({this, &FactionMediator::closeView});
        opens<FactionViewInfo>(signals.doOpenInfo);
    }
};

/// The same for a screen of the tab row, which is also given the guild's record.
template <class V>
class FactionTabMediator : public FactionMediator<V> {
protected:
    /// For what only one screen needs. It runs before the screen gets the record.
    virtual void connect() {}

private:
    void viewPerpared() final {
        FactionTabSignalBus& signals = this->view().signals;
        this->template opens<FactionViewGod>(signals.doOpenGod);
        this->template opens<FactionViewActivity>(signals.doOpenActivity);
        this->template opens<FactionViewCheck>(signals.doOpenCheck);
        this->template opens<FactionViewLog>(signals.doOpenLog);
        this->template opens<FactionViewContribution>(signals.doOpenContribution);
        connect();

        this->view().setData(this->_player.self()->faction, this->_player.self()->id, ownRecord());
        this->_bus.updata.add({this, [this] {
                                   if (const Ref<FactionVO> record = ownRecord())
                                       this->view().factionInfo(record);
                               }});
    }

    /// None while the model holds nothing, or still the guild from which the player was expelled.
    Ref<FactionVO> ownRecord() const {
        const Ref<FactionVO> held = inject<FactionModel>().self();
        return !held->factionName.isEmpty() && held->factionName == this->_player.self()->faction ? held : nullptr;
    }
};

/// Gives the guild list the guilds, and tells it when the player has joined one.
class FactionViewRankingMediator : public FactionMediator<FactionViewRanking> {
    void viewPerpared() override;
};

/// Sends the main screen's requests about renown and about other players.
class FactionViewInfoMediator : public FactionTabMediator<FactionViewInfo> {
    void connect() override;
};

using FactionViewCheckMediator = FactionTabMediator<FactionViewCheck>;
using FactionViewLogMediator = FactionTabMediator<FactionViewLog>;

/// Tells the beasts' screen what the player can spend, and buys souls.
class FactionViewGodMediator : public FactionTabMediator<FactionViewGod> {
    void connect() override;
};

/// Tells the shop the player's contribution, and buys its goods.
class FactionViewContributionMediator : public FactionTabMediator<FactionViewContribution> {
    void connect() override;
};

/// Opens the activities, over the screen that lists them.
class FactionViewActivityMediator : public FactionTabMediator<FactionViewActivity> {
    void connect() override;
};

/// Gives the war's screen its records, asks for replays and buys horns.
class FactionViewCombatMediator : public FactionMediator<FactionViewCombat> {
    void viewPerpared() override;
};

} // namespace kestu
