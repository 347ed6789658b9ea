/*
 * Maps the five main-screen views to their mediators. No signal is mapped to a command here;
 * EnterGameCommand adds MainView and StatusPanelView to their layers.
 */
#include "gameModule/controllers/Wiring.h"
#include "gameModule/views/main/AvatarView.h"
#include "gameModule/views/main/MainView.h"
#include "gameModule/views/main/MapView.h"
#include "gameModule/views/main/MenuView.h"
#include "gameModule/views/main/StatusPanelView.h"
#include "platform/mvc/Context.h"

namespace kestu {

void wireMain(Context& context) {
    context.mediatorMap.map<MainView, MainViewMediator>();
    context.mediatorMap.map<MapView, MapViewMediator>();
    context.mediatorMap.map<AvatarView, AvatarViewMediator>();
    context.mediatorMap.map<MenuView, MenuViewMediator>();
    context.mediatorMap.map<StatusPanelView, StatusPanelViewMediator>();
}

} // namespace kestu
