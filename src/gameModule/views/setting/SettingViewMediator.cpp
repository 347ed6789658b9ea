/*
 * Answers the settings window's signals with packets, the help, a disconnect or the cached
 * account, and places the volume knob once at the start.
 */
#include "gameModule/views/setting/SettingViewMediator.h"

#include "gameModule/models/PlayerModel.h"
#include "gameModule/models/SetModel.h"
#include "gameModule/views/guide/GuideManage.h"
#include "libs/services/database/DBProxy.h"

namespace kestu {

void SettingViewMediator::viewPerpared() {
    SettingViewSignalBus& signals = view().signals;
    signals.closeView.add({this, &SettingViewMediator::closeView});
    signals.openHelp.add({this, &SettingViewMediator::openHelp});
    signals.closeSocket.add({this, &SettingViewMediator::closeSocket});
    signals.setVolume.add({this, &SettingViewMediator::setVolume});
    // Both requests share one handler, which answers before the dispatch returns.
    signals.showChangePassWord.add({this, &SettingViewMediator::viewShowChangePW});
    signals.showNotice.add({this, &SettingViewMediator::viewShowChangePW});
    view().setSoundXY(inject<SetModel>().num());
}

void SettingViewMediator::openHelp() {
    inject<HelpSignalBus>().doOpen.dispatch("wp");
}

void SettingViewMediator::closeSocket() {
    inject<AppSocketService>().doDisconnect();
    guide().clear();
}

void SettingViewMediator::setVolume(int volume) {
    // Shifted by one, since setSoundXY reads 0 as full volume; silence therefore goes out as 1.
    send(SocketSend50{SocketSend50::SetVolume, volume + 1});
}

void SettingViewMediator::viewShowChangePW() {
    const std::optional<DBAccount> cached = DBProxy::getInstance().getAccount(inject<PlayerModel>().self()->id);
    // A player without a cached account still gets the current server's id, which the notices are
    // fetched by.
    view().showChangePW(cached.value_or(DBAccount{.last_id = AppSettings::SERVER_ID}));
}

} // namespace kestu
