/*
 * Builds a form for each portal request and posts it to a path under `PATH_PORTAL`. Requests with
 * a password go through `sendEncrypted`, which checks the scheme first, and the others go straight
 * to `send`. The methods keep no state: what varies comes from the arguments, `AppSettings` and
 * the device proxies, and the result reaches the caller through the callbacks.
 */
#include "commonModule/services/PlatformService.h"

#include "ane/ClientInfoProxy.h"
#include "ane/NotificationProxy.h"
#include "core/AppSettings.h"
#include "libs/utils/ZDLogger.h"

namespace kestu {
namespace {

void send(const char* path, const Form& form, RequestCallbacks callbacks) {
    // The two parts are joined as they are. The paths here have no leading slash, so `PATH_PORTAL`
    // has to end with one.
    ZDURLHelper::simplePOST(AppSettings::PATH_PORTAL + path, form, std::move(callbacks));
}

void sendEncrypted(const char* path, const Form& form, RequestCallbacks callbacks) {
    // The comparison is case-sensitive, so the setting has to spell the scheme in lower case.
    if (AppSettings::PATH_PORTAL.startsWith("https://")) {
        send(path, form, std::move(callbacks));
    } else {
        ZDLogger::warn(path, " is not sent to a portal without https");
        // Posted rather than called, so that the caller gets the error on a later turn, as with a
        // real request, and never from inside its own call. The other callbacks are dropped.
        EventLoop::getInstance().post(std::move(callbacks.error));
    }
}

Form::value_type clientTypeField() {
    return {"clientType", toText(AppSettings::CLIENT_TYPE)};
}

// The session check sends this in every client mode, login and registration only on Android.
Form::value_type pushField() {
    return {"push_cid", NotificationProxy::getInstance().get_cid()};
}

/// Adds those of the device's identifiers that it really has.
void addDeviceFields(Form& form) {
    using Device = ClientInfoProxy;
    // The device proxy reports a missing identifier by a marker text instead of an empty one. A
    // value equal to one of its markers is left out, so the portal does not take the marker for an
    // identifier shared by many devices.
    const auto add = [&form](const char* name, const QString& value, const QStringList& sentinels) {
        if (!value.isEmpty() && !sentinels.contains(value))
            form.emplace_back(name, value);
    };
    const Device& device = Device::getInstanse();
    add("device_mac", device.getMacAddress(), {Device::NoMacAddress, Device::NotSupportDevice});
    add("device_idfa", device.getIDFA(), {Device::NotSupportDevice});
    add("device_imei", device.getAndroidIMEI(), {Device::NoIMEI});
    add("device_android_id", device.getAndroidID(), {Device::NoAndroidID});
}

} // namespace

void PlatformService::get_latest_version(int clientType, RequestCallbacks callbacks) const {
    // `versionId` carries the client type here, not a version number.
    send("manager/findUpdateVersionUrl.action", {{"versionId", toText(clientType)}}, std::move(callbacks));
}

void PlatformService::get_configs_latest_version(int clientType, RequestCallbacks callbacks) const {
    send("manager/findConfigTableRecordByVersion.action", {{"versionId", toText(clientType)}}, std::move(callbacks));
}

void PlatformService::getServerList(RequestCallbacks callbacks) const {
    // Asks for a single page of up to 100 servers. Descending ids put the newest first, so with
    // more than 100 it is the oldest that are missing from the reply.
    const Form form{
        {"pageNum", "1"}, {"numPerPage", "100"}, {"orderField", "id"}, {"orderDirection", "desc"}, clientTypeField(),
    };
    send("server/findServers.action", form, std::move(callbacks));
}

void PlatformService::check_qk_session(const QString& sid, bool isDebug, const QString& serverId,
                                       RequestCallbacks callbacks) const {
    const Form form{
        {"serverId", serverId},
        {"sid", sid},
        clientTypeField(),
        {"isDebug", toText(isDebug)},
        {"cpId", toText(AppSettings::CHANNEL_CP_ID)},
        pushField(),
    };
    send("user/lumira_checkQkSid.action", form, std::move(callbacks));
}

void PlatformService::getLoginResult(const QString& name, const QString& password, int serverId,
                                     RequestCallbacks callbacks) const {
    Form form{{"userName", name}, {"password", password}, {"serverId", toText(serverId)}, clientTypeField()};
    // The PC client sends no device identifiers, and the push id below is added for Android alone.
    if (AppSettings::CLIENT_MODE != ClientMode::Pc)
        addDeviceFields(form);
    if (AppSettings::CLIENT_MODE == ClientMode::Android)
        form.push_back(pushField());
    sendEncrypted("user/login.action", form, std::move(callbacks));
}

void PlatformService::getRegisterResult(const QString& name, const QString& password, const QString& invite,
                                        RequestCallbacks callbacks) const {
    const ClientInfoProxy& device = ClientInfoProxy::getInstanse();
    // Unlike at login, the device values are sent in every mode and just as the proxy returns
    // them, markers included.
    Form form{
        {"userName", name},
        {"password", password},
        {"spreadStr", invite},
        clientTypeField(),
        {"udid", device.getUDID()},
        {"model", device.getMachineCode()},
        {"imei", device.getAndroidIMEI()},
        {"androidId", device.getAndroidID()},
    };
    if (AppSettings::CLIENT_MODE == ClientMode::Android)
        form.push_back(pushField());
    sendEncrypted("user/register.action", form, std::move(callbacks));
}

void PlatformService::getChangePasswordResult(const QString& name, const QString& oldPassword,
                                              const QString& newPassword, RequestCallbacks callbacks) const {
    const Form form{{"userName", name}, {"password", oldPassword}, {"newPassword", newPassword}, clientTypeField()};
    // Both the old and the new password are in the form, so it must not go through plain `send`.
    sendEncrypted("user/updatePassword.action", form, std::move(callbacks));
}

void PlatformService::getSiteUserEmailAndPhone(const QString& name, const QString& email, const QString& phoneNum,
                                               RequestCallbacks callbacks) const {
    const Form form{{"userName", name}, {"email", email}, {"phoneNum", phoneNum}};
    send("user/siteUserEmailAndPhone.action", form, std::move(callbacks));
}

void PlatformService::getNotice(int serverId, RequestCallbacks callbacks) const {
    send("notice/findNotices.action", {{"serverId", toText(serverId)}}, std::move(callbacks));
}

} // namespace kestu
