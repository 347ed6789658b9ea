/*
 * Serves the panels' signals: logins and registrations go to the portal and their replies return
 * over the bus, while the account cache is read and written here. A change to the cache ends in
 * listAccounts(), which sends out the whole list, so that the panels don't have to patch their own
 * copies. The handlers are added with or without panels.
 */
#include "enterModule/views/login/normal/NormalLoginView.h"

#include "ane/ClientInfoProxy.h"
#include "commonModule/services/PlatformService.h"
#include "commonModule/views/BusyVeils.h"
#include "enterModule/channel/QKPlatForm.h"
#include "enterModule/views/login/normal/ListPanels.h"
#include "enterModule/views/login/normal/LoginPanels.h"
#include "enterModule/views/login/normal/NormalLoginViewRegister.h"
#include "libs/services/database/DBProxy.h"
#include "platform/Log.h"

namespace kestu {
namespace {

/// What the home screen's shortcut starts: the package and its entry point.
constexpr const char* LaunchTarget = "com.zandor.kestu/.Main";

/// Hands a reply to the panel that waits for it. Without one, the wait ends with a warning.
RequestCallbacks forwardTo(Owner* owner, Signal<PortalReply>& answered, const char* failure) {
    // Only the pointer is captured, so the text has to outlive the request; the callers pass
    // literals. The signal, held by reference below, has to last as long.
    const auto fail = [failure] {
        NormalLoadingView::close.dispatch();
        warnPlayer(failure);
    };
    const auto complete = [&answered, fail](const QString& text) {
        // A refusal by the portal is a reply too: it goes to the panel, and closing the veil is
        // left to the receiver. Text that can't be parsed ends like a failed request.
        if (const std::optional<PortalReply> reply = PortalReply::parse(text))
            answered.dispatch(*reply);
        else
            fail();
    };
    return {.complete = {owner, complete}, .error = {owner, fail}};
}

} // namespace

NormalLoginView::NormalLoginView(const Clip& layout, bool show) {
    // The panels subscribe in their constructors, before the handlers below are added.
    if (show) {
        own<NormalLoginViewCelerity>(layout.clip("panel_celerity"));
        own<NormalLoginViewLogin>(layout.clip("panel_login"));
        own<NormalLoginViewRegister>(layout.clip("panel_register"));
        own<NormalLoginViewServer>(layout.clip("panel_server"));
        own<NormalLoginViewSwitch>(layout.clip("panel_switch"));
    }
    EnterViewSignalBus::needPassportLoginResult.add({this, &NormalLoginView::requestLogin});
    EnterViewSignalBus::needRegisterResult.add({this, &NormalLoginView::requestRegistration});
    EnterViewSignalBus::needCacheAccountList.add({this, &NormalLoginView::listAccounts});
    EnterViewSignalBus::deleteCacheAccount.add({this, &NormalLoginView::deleteAccount});
    EnterViewSignalBus::insertCacheAccount.add({this, &NormalLoginView::storeAccount});
}

void NormalLoginView::requestLogin(const DBAccount& account) {
    PlatformService::getInstance().getLoginResult(
        account.name, account.password, account.last_id,
        forwardTo(this, EnterViewSignalBus::recivePassportLoginResult, "平台登录错误,请重试"));
}

void NormalLoginView::requestRegistration(const QString& name, const QString& password, const QString& invite) {
    PlatformService::getInstance().getRegisterResult(
        name, password, invite, forwardTo(this, EnterViewSignalBus::reciveRegisterResult, "注册帐号失败,请重试"));
}

void NormalLoginView::listAccounts() {
    EnterViewSignalBus::reciveCacheAccountList.dispatch(DBProxy::getInstance().getAccounts());
}

void NormalLoginView::deleteAccount(int uid) {
    DBProxy::getInstance().delAccount({{"uid", uid}});
    listAccounts();
}

void NormalLoginView::storeAccount(const DBAccount& account) {
    // This has to be asked before updateAccount(), after which the cache would no longer be empty.
    // So the shortcut comes with the first account stored, and again with the next one after all
    // have been deleted.
    if (DBProxy::getInstance().getAccounts().empty()) {
        Log::info("创建快捷方式");
        ClientInfoProxy::getInstanse().build_shortcut(QKPlatForm::GameTitle, LaunchTarget);
    }
    DBProxy::getInstance().updateAccount(account);
    listAccounts();
}

} // namespace kestu
