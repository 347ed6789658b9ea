#pragma once

#include "commonModule/helpers/AssetPathHelper.h"
#include "core/ZDBaseView.h"
#include "gameModule/models/FactionModel.h"
#include "gameModule/views/faction/FactionSignalBuses.h"

namespace kestu {

class TabRow;

/// From the left.
enum class FactionTab { Info, God, Activity, Check, Log, Contribution };

/// Closes a screen after a moment, in which the one that replaces it can appear on top.
void closeSoon(Owner* screen, FactionViewSignalBus& signals);

/// The tab row and the close button that six guild screens share.
class FactionTabs : public Object {
public:
    FactionTabs(const Clip& layout, FactionTab current, FactionTabSignalBus& signals);

    /// Offers the requests, with their number, to all but ordinary members.
    void show(const FactionVO& record, const SocketFactionMemberVO* self);

private:
    void open(int tab);
    void offerRequests(bool offered);
    Clip& requestsTab() const;

    FactionTab _current;
    FactionTabSignalBus& _signals;
    Ref<TabRow> _row;
    std::vector<double> _officersPlaces;
};

/// A screen of the tab row. It shows the guild's record: first the one held, then each that arrives.
template <std::derived_from<FactionTabSignalBus> Bus>
class FactionTabView : public ZDBaseView {
public:
    /// `held` is null until a record of the player's guild has arrived.
    void setData(const QString& factionName, int playerId, const Ref<FactionVO>& held) {
        _factionName = factionName;
        _playerId = playerId;
        if (held)
            factionInfo(held);
        opened();
    }

    void factionInfo(const Ref<FactionVO>& record) {
        _record = record;
        _tabs->show(*record, ownMember());
        showRecord();
    }

    Bus signals;

protected:
    explicit FactionTabView(const char* layout) : ZDBaseView(AssetPathHelper::uiPath(layout)) {}

    void addTabs(FactionTab current) { _tabs = own<FactionTabs>(*_ui, current, signals); }

    virtual void opened() { query(); }
    virtual void showRecord() {}

    void query() { signals.factionHandle.dispatch({SocketSend40::Query, _factionName}); }

    /// A request about the guild that is shown, if one is.
    void request(SocketSend40::Act act, const std::vector<int>& list = {}) {
        if (_record)
            signals.factionHandle.dispatch({act, _record->factionName, list});
    }

    /// Null if the record lacks the player.
    const SocketFactionMemberVO* ownMember() const {
        const auto found = std::ranges::find(_record->member, _playerId, &SocketFactionMemberVO::playerId);
        return found == _record->member.end() ? nullptr : &*found;
    }

    QString _factionName;
    int _playerId = 0;
    Ref<FactionVO> _record;

private:
    Ref<FactionTabs> _tabs;
};

} // namespace kestu
