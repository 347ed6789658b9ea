#pragma once

#include "core/ZDBaseView.h"
#include "platform/mvc/Mediator.h"

namespace kestu {

/// The title screen. It fetches the server list and offers the channel's login; the panels of the account path are
/// in its layout too, and stay hidden.
class LoginView : public ZDBaseView {
public:
    LoginView();

    /// A warning floats up and is gone. Before the layout has arrived it is dropped.
    void showWarn(const QString& text);

private:
    void prepare() override;
    void requestServerList();
    void onServerList(const QString& text);
    void onNoServerList();
};

/// Takes a game token to the game server, and closes the screen when that has answered or is lost.
class LoginViewMediator : public Mediator<LoginView> {
    void initialize() override;
    void connect(const QString& token);
    void logIn();

    QString _token;
};

} // namespace kestu
