/*
 * Carries the chosen board's number to the server and the reply to the view.
 */
#include "gameModule/views/leaderboard/LeaderboardMediator.h"

#include "commonModule/models/packets/SocialPackets.h"

namespace kestu {

void LeaderboardMediator::viewPerpared() {
    view().signals.close.add({this, &LeaderboardMediator::closeView});
    view().signals.type_choose.add({this, &LeaderboardMediator::askForBoard});
    _common.leaderboard_data.add({&view(), &LeaderboardView::setData});
    _common.status_panel_temporary_open.dispatch();
    // Comes last, since it chooses a board at once and the request needs the connections above.
    view().start();
}

void LeaderboardMediator::destroy() {
    _common.status_panel_recover.dispatch();
}

void LeaderboardMediator::askForBoard(int headline, int section) {
    // The two numbers are joined as digits: headline 2 and section 3 ask for board 23.
    send(SocketSend53{concat(headline, section).toInt()});
}

} // namespace kestu
