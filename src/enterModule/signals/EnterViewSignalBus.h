#pragma once

#include "commonModule/services/PortalReply.h"
#include "libs/services/database/DBAccount.h"
#include "platform/Signal.h"

namespace kestu {

/// What the screens of the way in, their panels and the channel bridge say to each other.
struct EnterViewSignalBus {
    EnterViewSignalBus() = delete;

    enum class LoginForm { Keep, Clear };
    enum class Registration { ByHand, Automatic };
    enum class Opener { Celerity, Login };

    // Between the panels of the account path. Each hides itself before it opens another.
    static inline Signal<LoginForm> doOpenLogin;
    static inline Signal<Registration> doOpenRegister;
    static inline Signal<Opener> doOpenServer;
    static inline Signal<> doOpenSwitch;
    static inline Signal<> doOpenCelerity;
    static inline Signal<DBAccount> changeCurrentAccount;
    static inline Signal<ServerEntry> changeCurrentServer;
    /// An account has been registered: its name, password and user id.
    static inline Signal<QString, QString, int> changeLoginForm;

    static inline Signal<QString> showWarn;
    static inline Signal<QString> send_name;
    /// With the starter's template.
    static inline Signal<int> choose_partner;

    // The account cache. Every change is answered with the whole list, the account used last first.
    static inline Signal<> needCacheAccountList;
    static inline Signal<DBAccount> insertCacheAccount;
    /// With the user id.
    static inline Signal<int> deleteCacheAccount;
    static inline Signal<std::vector<DBAccount>> reciveCacheAccountList;

    // The portal.
    static inline Signal<> needServerList;
    /// The newest server comes first.
    static inline Signal<std::vector<ServerEntry>> reciveServerList;
    static inline Signal<DBAccount> needPassportLoginResult;
    static inline Signal<PortalReply> recivePassportLoginResult;
    /// With the name, the password and the invitation.
    static inline Signal<QString, QString, QString> needRegisterResult;
    static inline Signal<PortalReply> reciveRegisterResult;

    /// With the game token, once `AppSettings` names the game server.
    static inline Signal<QString> needGameLoginResult;

    // Nothing sends or hears these.
    static inline Signal<QString, int> doConnectSocket;
    static inline Signal<QString> doLogin;
    static inline Signal<std::vector<DBAccount>> addUsersToAccountsSignal;
    static inline Signal<QString, QString, QString> needChangePasswordResult;
    static inline Signal<PortalReply> reciveChangePasswordResult;
    static inline Signal<PortalReply> reciveGameLoginResult;
    static inline Signal<> doOpenQK;
};

/// Has the login screen take a game token to the account's last server.
inline void startGameLogin(const DBAccount& account, const QString& token) {
    AppSettings::SERVER_ID = account.last_id;
    AppSettings::SOCKET_ADD = account.last_ip;
    AppSettings::SOCKET_PORT = account.last_port;
    EnterViewSignalBus::needGameLoginResult.dispatch(token);
}

/// Shows a text on whichever screen of the way in is open.
inline void warnPlayer(const QString& text) {
    EnterViewSignalBus::showWarn.dispatch(text);
}

} // namespace kestu
