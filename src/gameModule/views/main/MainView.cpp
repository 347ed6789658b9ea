/*
 * Builds the main screen from the bottom up, with the map first and the farm last, and relays its
 * fight signal to the heaven screen's doOpen once the mediator runs.
 */
#include "gameModule/views/main/MainView.h"

#include "gameModule/signals/ChallengeSignalBuses.h"
#include "gameModule/views/chat/ChatView.h"
#include "gameModule/views/farm/FarmView.h"
#include "gameModule/views/main/AvatarView.h"
#include "gameModule/views/main/MapView.h"
#include "gameModule/views/main/MenuView.h"

namespace kestu {

MainView::MainView() {
    setName("main");
    add<MapView>();
    add<AvatarView>();
    add<MenuView>();
    add<ChatView>(Point{10, 530});
    add<FarmView>();
}

void MainViewMediator::viewPerpared() {
    view().fight.add(inject<HeavenSignalBus>().doOpen.relay(this));
}

} // namespace kestu
