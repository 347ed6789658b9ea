/*
 * Shows the login screen and carries the player from the server list to the login packet. The
 * first server of the list becomes `QKPlatForm::server_obj`, which the channel login needs. Once
 * the portal has accepted the session, `startGameLogin` sets the address in `AppSettings` and
 * dispatches the token; the mediator keeps the token, opens the socket and sends the login when
 * the connection stands. The view goes on `close_login_view` or when the connection is lost.
 */
#include "enterModule/views/login/LoginView.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/AppSocketService.h"
#include "commonModule/services/BackgroundService.h"
#include "commonModule/services/PlatformService.h"
#include "commonModule/signals/BGMusicSignalBus.h"
#include "commonModule/signals/SocketSignalBus.h"
#include "commonModule/views/BusyVeils.h"
#include "enterModule/channel/QKPlatForm.h"
#include "enterModule/signals/EnterSignalBus.h"
#include "enterModule/signals/EnterViewSignalBus.h"
#include "enterModule/views/login/effect/Backdrops.h"
#include "libs/helpers/ZDStringHelper.h"
#include "libs/utils/MCButton.h"
#include "platform/Log.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"
#include "utils/GameUtils.h"

namespace kestu {
namespace {

constexpr double WarningStart = 240;
constexpr double WarningEnd = 230;

/// The channel's panel: one button, which logs in to the newest server.
class LoginViewQK : public Object {
public:
    explicit LoginViewQK(const Ref<Clip>& panel) {
        panel->show();
        addButton(this, panel->clip("btn_login"), &LoginViewQK::login);
        EnterViewSignalBus::reciveServerList.add({this, &LoginViewQK::setServers});
    }

private:
    /// Without a server the tap asks for the list again, and the login follows that.
    void login() {
        // The flag is set anew on each call. When `setServers` calls again with a server in place,
        // it drops to false and the channel's login opens, so a later list doesn't start another
        // login.
        _loginWaits = !QKPlatForm::server_obj;
        if (_loginWaits)
            EnterViewSignalBus::needServerList.dispatch();
        else
            _platform.login();
    }

    void setServers(const std::vector<ServerEntry>& servers) {
        if (servers.empty())
            return;
        AppSettings::CACHE_SERVER_LIST = servers;
        Log::debug("newest server: ", servers.front().id);
        // The server has to be stored before `login` is called below, which would otherwise ask
        // for the list once more.
        QKPlatForm::server_obj = servers.front();
        if (_loginWaits)
            login();
    }

    QKPlatForm& _platform = QKPlatForm::getInstance();
    bool _loginWaits = false;
};

} // namespace

LoginView::LoginView() : ZDBaseView(AssetPathHelper::uiPath("login")) {}

void LoginView::prepare() {
    for (const char* child :
         {"panel_celerity", "panel_login", "panel_register", "panel_server", "panel_switch", "infoMC"})
        _ui->node(child)->hide();
    GameUtils::centerIt(*this);
    own<LoginViewBg>(*_ui->clip("bg"));
    _ui->text("t_versions")->setText("当前游戏的版本号：", AppSettings::VERSION);
    // The panel is created before the list is requested, so it is already listening when the list
    // arrives.
    own<LoginViewQK>(_ui->clip("panel_dj"));

    // The view answers this signal itself, so the listener has to be in place before the dispatch
    // on the next line. Later requests, such as a tap without a server, take the same way.
    EnterViewSignalBus::needServerList.add({this, &LoginView::requestServerList});
    EnterViewSignalBus::needServerList.dispatch();
}

void LoginView::showWarn(const QString& text) {
    // A warning that arrives while the view has no `_ui` is dropped.
    if (!_ui)
        return;
    const Ref<Clip> warning = _ui->clip("infoMC");
    warning->text("t_info")->setText(text);
    warning->show();
    // The lambda holds its own reference to the clip, as it runs after this method has returned.
    // It puts the clip back to 240, so the next warning can rise to 230 again.
    const auto putBack = [warning] {
        warning->hide();
        warning->setY(WarningStart);
    };
    tween(warning, 0.8).y(WarningEnd).onComplete({this, putBack});
}

void LoginView::requestServerList() {
    NormalLoadingView::open.dispatch();
    PlatformService::getInstance().getServerList(
        {.complete = {this, &LoginView::onServerList}, .error = {this, &LoginView::onNoServerList}});
}

void LoginView::onServerList(const QString& text) {
    Log::info("recive server list");
    const std::optional<PortalReply> reply = PortalReply::parse(text);
    // A reply that can't be parsed and an empty list both count as a failure, so the listeners of
    // `reciveServerList` get at least one server from here.
    const std::vector<ServerEntry> servers = reply ? reply->servers() : std::vector<ServerEntry>();
    if (servers.empty()) {
        onNoServerList();
        return;
    }
    NormalLoadingView::close.dispatch();
    EnterViewSignalBus::reciveServerList.dispatch(servers);
}

void LoginView::onNoServerList() {
    // Both a failed request and an unusable reply end here, so the loading view opened by
    // `requestServerList` is closed on these paths too.
    NormalLoadingView::close.dispatch();
    warnPlayer("服务器列表无法获取,请重试");
}

void LoginViewMediator::initialize() {
    EnterSignalBus& bus = inject<EnterSignalBus>();
    SocketSignalBus& socket = inject<SocketSignalBus>();
    EnterViewSignalBus::showWarn.add({&view(), &LoginView::showWarn});
    EnterViewSignalBus::needGameLoginResult.add({this, &LoginViewMediator::connect});
    socket.whenConnected.add({this, &LoginViewMediator::logIn});
    socket.whenDisconnected.add({&view(), &LoginView::dispose});
    bus.close_login_view.add({&view(), &LoginView::dispose});

    inject<BGMusicSignalBus>().playBGMusic.dispatch(AssetPathHelper::bgMusicPath("loginBGM"));
    bus.openNoitc.dispatch();
}

void LoginViewMediator::connect(const QString& token) {
    // The token is stored before connecting, because `logIn` reads it when `whenConnected` fires.
    _token = token;
    inject<AppSocketService>().doConnect(AppSettings::SOCKET_ADD, AppSettings::SOCKET_PORT);
}

void LoginViewMediator::logIn() {
    inject<BackgroundService>().pingServer();
    // The dots are taken out so that `toInt` can read the version as one number: `1.2.3` is sent
    // as 123. Text that is still not a number would give 0.
    inject<AppSocketService>().doSend(SocketSend1{_token, ZDStringHelper::replace(AppSettings::VERSION, ".").toInt()});
}

} // namespace kestu
