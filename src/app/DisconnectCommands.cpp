/*
 * Ends the game connection and puts the client back to the login screen. The first command only
 * asks the socket service to disconnect; the clearing up is left to the second, which
 * `CommonConfig` ties to the `whenDisconnected` signal.
 */
#include "app/DisconnectCommands.h"

#include "commonModule/services/AppSocketService.h"
#include "commonModule/services/BGMusicService.h"
#include "commonModule/services/BackgroundService.h"
#include "commonModule/views/BusyVeils.h"
#include "commonModule/views/PopupCreater.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "gameModule/models/ArenaModel.h"
#include "gameModule/models/CampModel.h"
#include "gameModule/models/ChatModel.h"
#include "gameModule/models/FactionModel.h"
#include "gameModule/models/FormationModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/MailModel.h"
#include "gameModule/models/PartnerModel.h"
#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/PlunderModel.h"
#include "gameModule/models/SceneModel.h"
#include "gameModule/models/ShopModel.h"
#include "gameModule/models/TaskModel.h"
#include "gameModule/models/TreasuryModel.h"
#include "gameModule/views/guide/GuideManage.h"

namespace kestu {
namespace {

// Clears the models one after another in the order listed, as a fold over the comma operator runs
// from left to right.
template <class... Models>
void clearModels() {
    (inject<Models>().clear(), ...);
}

} // namespace

void SocketDoDisconnectCommand::execute() {
    inject<AppSocketService>().doDisconnect();
}

void SocketWhenDisconnectCommand::execute() {
    // The other models keep their state until the server sends it again.
    clearModels<ArenaModel, MailModel, CampModel, ChatModel, FormationModel, ItemModel, PartnerModel, PlayerModel,
                PlunderModel, SceneModel, ShopModel, TaskModel, TreasuryModel, FactionModel>();
    // There is no server left to ping until the next login.
    inject<BackgroundService>().stopPingServer();
    inject<BGMusicService>().stop();
    // A fight still loading would get no more data to finish with.
    CombatLoadingView::close.dispatch();
    popups().alert("系统提示", "与服务器连接中断...");
    guide().clear();
    // Comes last, so that the login screen opens on cleared models and without the old guide.
    inject<EnterSignalBus>().open_login_view.dispatch();
}

} // namespace kestu
