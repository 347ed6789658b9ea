/*
 * Maps the services, buses and commands that the rest of the client builds on: start-up, the
 * connection and the music. The singletons are mapped first, since the commands are then tied to
 * signals of buses taken from the injector.
 */
#include "app/AppSocketParser.h"
#include "app/Configs.h"
#include "app/DisconnectCommands.h"
#include "app/StartUpCommands.h"
#include "commonModule/controllers/MusicCommands.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/services/BGMusicService.h"
#include "commonModule/services/BackgroundService.h"
#include "commonModule/signals/BGMusicSignalBus.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "commonModule/views/MainLoadingView.h"
#include "enterModule/channel/QKPlatForm.h"
#include "libs/services/ZDHeartBeatService.h"
#include "platform/mvc/Context.h"

namespace kestu::CommonConfig {

void configure(Context& context) {
    heartBeat().setTime(0);
    context.injector.mapSingletons<BackgroundService, BGMusicService, CommonSignalBus, SocketSignalBus,
                                   BGMusicSignalBus, AppSocketService, MainLoadingSignalBus>();
    // Whoever asks for the interface gets `AppSocketParser`, so the socket service need not know
    // the game's models.
    context.injector.mapSingleton<IAppSocketParser, AppSocketParser>();

    context.mediatorMap.map<MainLoadingView, MainLoadingViewMediator>();

    SignalCommandMap& commands = context.signalCmdMap;
    commands.map<InitCommand>(inject<CommonSignalBus>().init);
    commands.map<LoadBaseAssetsCommand>(inject<CommonSignalBus>().needBaseAssets);
    commands.map<OnlineUpdataDoOpenCommand>(inject<CommonSignalBus>().check_for_updates);
    // This signal is a static member of the channel's class, so it needs no mapping in the
    // injector.
    commands.map<SocketDoDisconnectCommand>(QKPlatForm::socketDisconnect);
    // Runs for a lost connection as well as for one that `SocketDoDisconnectCommand` closed.
    commands.map<SocketWhenDisconnectCommand>(inject<SocketSignalBus>().whenDisconnected);
    commands.map<PlayBGMusicCommand>(inject<BGMusicSignalBus>().playBGMusic);
    commands.map<SetVolumeCommand>(inject<BGMusicSignalBus>().setVolume);
}

} // namespace kestu::CommonConfig
