/*
 * Leads the player on according to the flag in the server's login answer: into the game, to the
 * name screen, or through the intro video to the choice of a starter. The first two finish at
 * once. The intro keeps the command alive until the video ends, the connection drops or
 * `close_partner_view` is dispatched, which the other two branches do as well.
 */
#include "enterModule/controllers/LoginResultParserCommand.h"

#include "commonModule/services/BackgroundService.h"
#include "commonModule/services/MediaPlayer.h"
#include "commonModule/signals/BGMusicSignalBus.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "commonModule/views/BusyVeils.h"
#include "core/IZDGameContainer.h"
#include "enterModule/channel/QKPlatForm.h"
#include "enterModule/views/choosePartner/ChoosePartnerView.h"
#include "enterModule/views/register/RegisterView.h"
#include "gameModule/models/LoginState.h"
#include "libs/services/database/DBProxy.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

/// Makes the player known to the rest of the client and to the channel.
void announce(const SocketPlayerVO& player) {
    // Without a stored account, `showOtherPlayer` keeps its value and the channel receives an
    // empty server name.
    const std::optional<DBAccount> account = DBProxy::getInstance().getAccount(player.id);
    if (account)
        AppSettings::showOtherPlayer = account->avatar_show > 0;
    AppSettings::playerId = player.id;
    AppSettings::playerName = player.name;
    AppSettings::playerLevel = GameUtils::getLevel(player.exp);
    QKPlatForm::getInstance().submitExtendDataFun(player.id, player.name, AppSettings::playerLevel,
                                                  AppSettings::SERVER_ID, account ? account->last_name : QString());
}

} // namespace

void LoginResultParserCommand::execute(const SocketRecive1& result) {
    switch (result.login_flag) {
    case SocketRecive1::LoggedIn: enterGame(result); break;
    case SocketRecive1::NeedsName: askForName(); break;
    case SocketRecive1::NeedsStarter: playIntro(); break;
    }
    // These two run after whichever branch was taken, and also for a flag that matches none, so
    // the login screen and the loading view don't stay behind.
    _bus.close_login_view.dispatch();
    NormalLoadingView::close.dispatch();
}

void LoginResultParserCommand::enterGame(const SocketRecive1& result) {
    inject<BackgroundService>().pingServer();
    // The models are filled and `AppSettings` is set before `enterGame` goes out, because its
    // listeners count on finding them ready.
    fillModels(result);
    announce(result.socketPlayerVO);
    _bus.enterGame.dispatch();
    _bus.close_register_view.dispatch();
    _bus.close_partner_view.dispatch();
}

void LoginResultParserCommand::askForName() {
    // The old register screen is told to close before the new one is added; afterwards, the signal
    // could close the new one too.
    _bus.close_register_view.dispatch();
    inject<IZDGameContainer>().getUILayer().add<RegisterView>();
    // Besides closing a starter screen, this ends an earlier command that is still waiting for its
    // video.
    _bus.close_partner_view.dispatch();
}

void LoginResultParserCommand::playIntro() {
    inject<BGMusicSignalBus>().playBGMusic.dispatch("");
    // The command waits for the video's end, but no longer than its connection lasts, nor past a later reply that
    // has no more need of the starter choice.
    detain();
    inject<SocketSignalBus>().whenDisconnected.add({this, &LoginResultParserCommand::dispose});
    _bus.close_partner_view.add({this, &LoginResultParserCommand::dispose});
    MediaPlayer::getInstance().play(MediaPlayer::IntroVideo, {this, &LoginResultParserCommand::askForStarter});
}

void LoginResultParserCommand::askForStarter() {
    // The command lets go first, because it listens to the very signal that it dispatches next.
    dispose();
    _bus.close_partner_view.dispatch();
    // The new screen is added after the signal, since its mediator disposes it on
    // `close_partner_view`.
    inject<IZDGameContainer>().getUILayer().add<ChoosePartnerView>();
}

} // namespace kestu
