/*
 * Turns a login at the channel's SDK into a login at the game server. The SDK's answers arrive in
 * `onAnswer`, which passes them on by kind. A successful login, or a change of server, submits the
 * SDK's session to the portal, and an accepted reply stores the account with its server and hands
 * the portal's token to `startGameLogin`. `server_obj` has to be set by the time the SDK reports
 * success, or the check is reported as failed without asking the portal.
 */
#include "enterModule/channel/QKPlatForm.h"

#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/services/PlatformService.h"
#include "commonModule/views/PopupCreater.h"
#include "enterModule/signals/EnterViewSignalBus.h"
#include "libs/services/database/DBProxy.h"
#include "platform/Log.h"
#include "platform/device/Application.h"

namespace kestu {
namespace {

void reportFailedCheck() {
    popups().info("平台验证Session失败");
}

/// A text of the role data, which no name can end early.
QString quoted(QString text) {
    // Backslashes are doubled before quotes are escaped. In the other order, the backslash just
    // put before a quote would be doubled as well and the quote would end the text. `O'Neil`
    // becomes `'O\'Neil'`.
    return concat("'", text.replace('\\', "\\\\").replace('\'', "\\'"), "'");
}

DBAccount recordAccount(int uid, const ServerEntry& server) {
    // A user id that the database doesn't know starts from a record with nothing but the id set,
    // so a first login takes the same path as a later one.
    DBAccount account = DBProxy::getInstance().getAccount(uid).value_or(DBAccount{.uid = uid});
    account.setLastServer(server);
    DBProxy::getInstance().updateAccount(account);
    return account;
}

} // namespace

QKPlatForm::QKPlatForm() {
    // The listener is added before `init`, so an answer given during initialisation already has
    // somewhere to go.
    _sdk.answered.add({this, &QKPlatForm::onAnswer});
    _sdk.setOrientation(ChannelSdk::Orientation::Landscape);
    _sdk.init({.debug = false,
               .logLevel = 2,
               .gameId = AppSettings::CHANNEL_GAME_ID,
               .cpId = AppSettings::CHANNEL_CP_ID,
               .serverId = AppSettings::CHANNEL_SERVER_ID,
               .title = GameTitle,
               .payHistory = true,
               .switchAccount = true},
              AssetPathHelper::uiPath("channel"));
    // Picking another server checks the current SDK session again for that server, without a new
    // login at the channel.
    EnterViewSignalBus::changeCurrentServer.add({this, &QKPlatForm::checkSession});
}

void QKPlatForm::submitExtendDataFun(int roleId, const QString& roleName, int roleLevel, int zoneId,
                                     const QString& zoneName) {
    _sdk.submitExtendData("loginGameRole",
                          concat("{'roleId':", roleId, ",'roleName':", quoted(roleName), ",'roleLevel':", roleLevel,
                                 ",'zoneId':", zoneId, ",'zoneName':", quoted(zoneName), "}"));
}

void QKPlatForm::onAnswer(const ChannelSdk::Event& event) {
    if (event.kind == ChannelSdk::Login)
        onLogin(event.code, event.data);
    else if (event.kind == ChannelSdk::Logout)
        socketDisconnect.dispatch();
    else if (event.kind == ChannelSdk::ExitSDK)
        onExit(event.code, event.data);
}

void QKPlatForm::onLogin(int code, const QString& data) {
    if (code == ChannelSdk::LoginClosed) {
        popups().info("退出登录界面，返回到游戏画面。。。");
    } else if (code != ChannelSdk::Success) {
        popups().info("登录失败：", escapeMarkup(data));
    } else {
        popups().info("登录成功");
        _sdk.showFloatButton({0, 1.0 * AppSettings::SCREEN_HEIGHT});
        // The login may succeed while no server is known. There is then nothing to check the
        // session against, so the player gets the failure toast.
        if (server_obj)
            checkSession(*server_obj);
        else
            reportFailedCheck();
    }
}

void QKPlatForm::onExit(int code, const QString& data) {
    if (code == ChannelSdk::Exit) {
        popups().info("退出游戏");
        _sdk.release();
        Application::getInstance().exit();
    } else if (code == ChannelSdk::Continue) {
        popups().info("继续游戏");
    } else {
        popups().info("未知错误：code=", code, ", msg=", escapeMarkup(data));
    }
}

void QKPlatForm::checkSession(const ServerEntry& server) {
    popups().info("向平台提交Session验证");
    // The server is captured by value: the reply comes later, when the caller's reference may be
    // gone or `server_obj` may name another server.
    const auto checked = [this, server](const QString& text) { onSessionChecked(server, text); };
    PlatformService::getInstance().check_qk_session(_sdk.sessionId(), false, toText(server.id),
                                                    {.complete = {this, checked}, .error = {this, reportFailedCheck}});
}

void QKPlatForm::onSessionChecked(const ServerEntry& server, const QString& text) {
    // A reply that can't be parsed gets the same toast as a failed request, while a refusal shows
    // the portal's own message.
    const std::optional<PortalReply> reply = PortalReply::parse(text);
    if (!reply) {
        reportFailedCheck();
    } else if (!reply->accepted()) {
        popups().info(reply->message());
    } else {
        const DBAccount account = recordAccount(reply->number("userId"), server);
        Log::info("game server ", account.last_ip, ":", account.last_port);
        popups().info("开启游戏登录");
        startGameLogin(account, reply->text("token"));
    }
}

} // namespace kestu
