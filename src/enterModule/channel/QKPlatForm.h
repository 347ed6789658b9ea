#pragma once

#include "core/ServerEntry.h"
#include "platform/channel/ChannelSdk.h"

namespace kestu {

/// The one class that talks to the channel's SDK. It turns the SDK's session into a game token, and its first use
/// initialises the SDK. Every failure is a toast, after which the player can try again.
class QKPlatForm : public Singleton<QKPlatForm>, public Owner {
public:
    static constexpr const char* GameTitle = "Lumira";

    /// The server that a login enters; none until the portal has listed one.
    static inline std::optional<ServerEntry> server_obj;

    /// The player has logged out of the channel.
    static inline Signal<> socketDisconnect;

    void login() { _sdk.login(); }
    void loginOut() { _sdk.logout(); }
    void exitSdkFun() { _sdk.exitSdk(); }

    /// Tells the channel who has entered the game.
    void submitExtendDataFun(int roleId, const QString& roleName, int roleLevel, int zoneId, const QString& zoneName);

private:
    friend Singleton;
    QKPlatForm();

    void onAnswer(const ChannelSdk::Event& event);
    void onLogin(int code, const QString& data);
    void onExit(int code, const QString& data);

    void checkSession(const ServerEntry& server);
    void onSessionChecked(const ServerEntry& server, const QString& text);

    ChannelSdk& _sdk = ChannelSdk::getInstance();
};

} // namespace kestu
