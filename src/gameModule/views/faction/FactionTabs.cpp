/*
 * Runs the row of six tabs and the close button for a guild screen. A chosen tab first has its
 * screen opened through a signal, and the current one closes shortly after. The requests tab
 * depends on the player's position, so it stays hidden until show learns that from a record,
 * except on its own screen.
 */
#include "gameModule/views/faction/FactionTabs.h"

#include "gameModule/views/common/TabRow.h"
#include "platform/EventLoop.h"

namespace kestu {

void closeSoon(Owner* screen, FactionViewSignalBus& signals) {
    constexpr Millis Overlap = 100;
    callLater(Overlap, signals.closeView.relay(screen));
}

FactionTabs::FactionTabs(const Clip& layout, FactionTab current, FactionTabSignalBus& signals)
    : _current(current), _signals(signals) {
    // Must keep the order of FactionTab, as tabs are cast to and from their index.
    const auto names = {"btn_info", "btn_god", "btn_activity", "btn_check", "btn_log", "btn_contribution"};
    _row = own<TabRow>(layout, names, Callback<int>{this, &FactionTabs::open});
    _row->select(static_cast<int>(current));
    // Noted before offerRequests moves anything, so that the six places can be restored.
    for (int tab = 0; tab < _row->count(); ++tab)
        _officersPlaces.push_back(_row->tab(tab).x());
    requestsTab().setVisible(current == FactionTab::Check);
    requestsTab().node("infoMC")->hide();
    addButton(this, layout.clip("btn_close"), [this] { closeSoon(this, _signals); });
}

void FactionTabs::show(const FactionVO& record, const SocketFactionMemberVO* self) {
    if (_current == FactionTab::Check)
        return;
    // Without the player's own entry the row stays as it was.
    if (self)
        offerRequests(self->position != SocketFactionMemberVO::Member);
    requestsTab().node("infoMC")->setVisible(!record.request.empty());
    requestsTab().text("infoMC/t_num")->setText(record.request.size());
}

void FactionTabs::open(int tab) {
    switch (static_cast<FactionTab>(tab)) {
    case FactionTab::Info: _signals.doOpenInfo.dispatch(FactionArrival::Normal); break;
    case FactionTab::God: _signals.doOpenGod.dispatch(); break;
    case FactionTab::Activity: _signals.doOpenActivity.dispatch(); break;
    case FactionTab::Check: _signals.doOpenCheck.dispatch(FactionArrival::Normal); break;
    case FactionTab::Log: _signals.doOpenLog.dispatch(); break;
    case FactionTab::Contribution: _signals.doOpenContribution.dispatch(); break;
    }
    closeSoon(this, _signals);
}

void FactionTabs::offerRequests(bool offered) {
    constexpr double FirstOfFive = 100;
    constexpr double Pitch = 146;
    // Has to precede the loop, which skips hidden tabs. With the requests hidden, the other five
    // stand at 100, 246, 392, 538 and 684; Log, at index 4, takes place 3 and so 538.
    requestsTab().setVisible(offered);
    for (int tab = 0, place = 0; tab < _row->count(); ++tab) {
        if (Clip& clip = _row->tab(tab); clip.visible())
            clip.setX(offered ? _officersPlaces[tab] : FirstOfFive + Pitch * place++);
    }
}

Clip& FactionTabs::requestsTab() const {
    return _row->tab(static_cast<int>(FactionTab::Check));
}

} // namespace kestu
