#pragma once

#include "enterModule/signals/EnterViewSignalBus.h"
#include "libs/utils/MCButton.h"

namespace kestu {

/// What the quick login and the form have in common: a current account, whose server follows the server list and the
/// picker, and the ways to the other panels. Each has its own copy of the account.
class CurrentAccountPanel : public Object {
protected:
    CurrentAccountPanel(Ref<Clip> view, EnterViewSignalBus::Opener self);

    /// Makes a button hide the panel and open another.
    template <class... Args>
    void addExit(const char* button, Signal<Args...>& open, Args... args) {
        addButton(this, _view->clip(button), [this, &open, args...] {
            _view->hide();
            open.dispatch(args...);
        });
    }

    void takeRegistered(const QString& name, const QString& password, int uid);
    void refreshServerStatus();
    void showServer();

    const Ref<Clip> _view;
    std::optional<DBAccount> _account;

private:
    void setServers(const std::vector<ServerEntry>& servers);
    void changeServer(const ServerEntry& server);
    void takeNewestServer();

    std::vector<ServerEntry> _cache_servers;
};

/// The panel shown first. One tap logs in with the account used last, or registers a new one and logs in with that.
class NormalLoginViewCelerity : public CurrentAccountPanel {
public:
    explicit NormalLoginViewCelerity(Ref<Clip> view);

private:
    void setAccounts(const std::vector<DBAccount>& accounts);
    void onRegistered(const QString& name, const QString& password, int uid);
    void login();

    /// A registration is to be followed by a login.
    bool _ifLogin = false;
};

/// The form for a name and a password. It also takes the portal's answer to the quick login.
class NormalLoginViewLogin : public CurrentAccountPanel {
public:
    explicit NormalLoginViewLogin(Ref<Clip> view);

private:
    void open(EnterViewSignalBus::LoginForm form);
    void setAccounts(const std::vector<DBAccount>& accounts);
    void setAccount(const DBAccount& account);
    void onRegistered(const QString& name, const QString& password, int uid);
    void showAccount(const DBAccount& account);
    void login();
    void onLoginResult(const PortalReply& reply);

    /// The account that the portal is checking, whichever panel sent it. Only if it is accepted is it stored.
    DBAccount _sent;
};

} // namespace kestu
