/*
 * Keeps a current account in two panels, a quick login and a form, and sends it to the portal.
 * Both listen to the same signals, so each updates its own copy when a server list, a picked
 * server or a registration arrives. Either login goes through askPortal(); the form panel notes
 * what was sent and handles the reply for both. An accepted account is stored, which brings the
 * cached list back to the panels, and then the game login starts with the portal's token.
 */
#include "enterModule/views/login/normal/LoginPanels.h"

#include "commonModule/models/ConfigModel.h"
#include "commonModule/views/BusyVeils.h"
#include "enterModule/views/login/normal/Credentials.h"
#include "platform/display/TextField.h"

namespace kestu {
namespace {

using Bus = EnterViewSignalBus;

constexpr double LogoFromRightEdge = 800;

// The veil opened here stays until the reply or a failure closes it. Sending the account as a
// signal also lets the form panel note it in _sent, whichever panel called.
void askPortal(const DBAccount& account) {
    NormalLoadingView::open.dispatch();
    Bus::needPassportLoginResult.dispatch(account);
    warnPlayer("正在验证帐号...");
}

} // namespace

CurrentAccountPanel::CurrentAccountPanel(Ref<Clip> view, Bus::Opener self) : _view(std::move(view)) {
    _view->node("logo_mc")->setX(AppSettings::MAIN->width() - LogoFromRightEdge);
    addExit("btn_register", Bus::doOpenRegister, Bus::Registration::ByHand);
    addExit("btn_switch", Bus::doOpenSwitch);
    addExit("btn_server", Bus::doOpenServer, self);
    Bus::reciveServerList.add({this, &CurrentAccountPanel::setServers});
    Bus::changeCurrentServer.add({this, &CurrentAccountPanel::changeServer});
}

void CurrentAccountPanel::setServers(const std::vector<ServerEntry>& servers) {
    AppSettings::CACHE_SERVER_LIST = _cache_servers = servers;
    // Without a cached account an empty one is made, so that there is a place to keep the server
    // before the player has a name.
    if (!_account)
        _account = DBAccount();
    // An account from the cache keeps its server, even one that is no longer listed.
    if (_account->id > 0)
        refreshServerStatus();
    else
        takeNewestServer();
    showServer();
}

void CurrentAccountPanel::changeServer(const ServerEntry& server) {
    if (_account && _account->last_id != server.id)
        _account->setLastServer(server);
    showServer();
}

void CurrentAccountPanel::takeRegistered(const QString& name, const QString& password, int uid) {
    // The account is taken over with any uid; only the message depends on it.
    if (uid > 0)
        warnPlayer("注册成功,请登录游戏");
    _account = DBAccount{.uid = uid, .name = name, .password = password};
    takeNewestServer();
    showServer();
}

void CurrentAccountPanel::takeNewestServer() {
    if (!_cache_servers.empty())
        _account->setLastServer(_cache_servers.front());
}

// There must be an account when this is called. Only the status is updated, and a server that is
// not in the list leaves the old status in place.
void CurrentAccountPanel::refreshServerStatus() {
    const auto server = std::ranges::find(_cache_servers, _account->last_id, &ServerEntry::id);
    if (server != _cache_servers.end())
        _account->last_stat = server->status;
}

void CurrentAccountPanel::showServer() {
    if (_account)
        _view->text("btn_server/txt_sever_name")->setText(_account->last_name);
}

NormalLoginViewCelerity::NormalLoginViewCelerity(Ref<Clip> view)
    : CurrentAccountPanel(std::move(view), Bus::Opener::Celerity) {
    _view->show();
    addButton(this, _view->clip("btn_login_big"), &NormalLoginViewCelerity::login);
    addExit("btn_normal", Bus::doOpenLogin, Bus::LoginForm::Clear);
    Bus::doOpenCelerity.add({this, [this] { _view->show(); }});
    Bus::reciveCacheAccountList.add({this, &NormalLoginViewCelerity::setAccounts});
    Bus::reciveServerList.add({this, [] { NormalLoadingView::close.dispatch(); }});
    Bus::changeLoginForm.add({this, &NormalLoginViewCelerity::onRegistered});
}

void NormalLoginViewCelerity::setAccounts(const std::vector<DBAccount>& accounts) {
    // An empty cache clears the account, and login() takes that as the sign to register a new one.
    _account = accounts.empty() ? std::nullopt : std::optional(accounts.front());
    _view->node("logMC")->setVisible(_account.has_value());
    _view->node("btn_switch")->setVisible(_account.has_value());
    if (_account)
        _view->text("logMC/t_name")->setText(_account->name);
    showServer();
}

void NormalLoginViewCelerity::onRegistered(const QString& name, const QString& password, int uid) {
    takeRegistered(name, password, uid);
    // A copy, since the list that comes back at once replaces the current account.
    Bus::insertCacheAccount.dispatch(DBAccount(*_account));
    // By now setAccounts() has set the current account from the stored list. If login() asked for
    // this registration, it runs again, finds a name and goes on to the portal.
    if (_ifLogin)
        login();
}

void NormalLoginViewCelerity::login() {
    // Remembered across the registration, so that onRegistered() can continue the login. With a
    // named account it becomes false, and a later registration by hand doesn't log in by itself.
    _ifLogin = !_account || _account->name.isEmpty();
    if (_ifLogin) {
        _view->hide();
        Bus::doOpenRegister.dispatch(Bus::Registration::Automatic);
    } else {
        askPortal(*_account);
    }
}

NormalLoginViewLogin::NormalLoginViewLogin(Ref<Clip> view) : CurrentAccountPanel(std::move(view), Bus::Opener::Login) {
    _view->hide();
    _view->text("txt_password")->inputRules().password = true;
    addButton(this, _view->clip("btn_login"), &NormalLoginViewLogin::login);
    Bus::doOpenLogin.add({this, &NormalLoginViewLogin::open});
    Bus::reciveCacheAccountList.add({this, &NormalLoginViewLogin::setAccounts});
    Bus::changeCurrentAccount.add({this, &NormalLoginViewLogin::setAccount});
    Bus::changeLoginForm.add({this, &NormalLoginViewLogin::onRegistered});
    // This catches the quick login's account as well as the form's own, since the reply doesn't
    // come with the account it was for.
    Bus::needPassportLoginResult.add({this, [this](const DBAccount& account) { _sent = account; }});
    Bus::recivePassportLoginResult.add({this, &NormalLoginViewLogin::onLoginResult});
}

void NormalLoginViewLogin::open(Bus::LoginForm form) {
    _view->show();
    // Only the fields are emptied. The current account stays, so its server is used for whatever
    // name is typed next.
    if (form == Bus::LoginForm::Clear)
        showAccount({});
}

void NormalLoginViewLogin::setAccounts(const std::vector<DBAccount>& accounts) {
    // An empty list keeps the current account, so deleting the last cached one doesn't drop it
    // here.
    setAccount(accounts.empty() ? _account.value_or(DBAccount()) : accounts.front());
}

void NormalLoginViewLogin::setAccount(const DBAccount& account) {
    _account = account;
    refreshServerStatus();
    showAccount(account);
    showServer();
}

void NormalLoginViewLogin::onRegistered(const QString& name, const QString& password, int uid) {
    takeRegistered(name, password, uid);
    showAccount(*_account);
}

void NormalLoginViewLogin::showAccount(const DBAccount& account) {
    _view->text("txt_username")->setText(account.name);
    _view->text("txt_password")->setText(account.password);
}

void NormalLoginViewLogin::login() {
    const Credentials typed{typedInto(*_view->text("txt_username")), typedInto(*_view->text("txt_password"))};
    // Empty fields are caught first, since fault() would report them as too short.
    if (const char* fault = typed.name.isEmpty() || typed.password.isEmpty() ? "LOGIN_NULL" : typed.fault()) {
        warnPlayer(config().getLang(fault));
        return;
    }
    DBAccount account = _account.value_or(DBAccount());
    // Another name means another account, which must not pass for the cached one, so its id goes
    // back to 0. A new password for the same name keeps the id.
    if (account.name != typed.name)
        account.id = 0;
    account.name = typed.name;
    account.password = typed.password;
    account.use_time = EventLoop::getInstance().wallClock();
    askPortal(account);
}

void NormalLoginViewLogin::onLoginResult(const PortalReply& reply) {
    if (reply.accepted()) {
        // The uid sent may still be that of the account that was current before another name was
        // typed, so the portal's replaces it before the account is stored.
        _sent.uid = reply.object("info").number("id");
        warnPlayer("正在登录游戏服务器...");
        Bus::insertCacheAccount.dispatch(_sent);
        startGameLogin(_sent, reply.object("info").text("token"));
    } else {
        warnPlayer(reply.message());
    }
    NormalLoadingView::close.dispatch();
}

} // namespace kestu
