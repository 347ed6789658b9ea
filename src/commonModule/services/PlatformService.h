#pragma once

#include "libs/helpers/ZDURLHelper.h"
#include "platform/Singleton.h"

namespace kestu {

/// The one gateway to the portal. Each request ends on a later turn, with the reply's text (see `PortalReply`) or as
/// an error. A request that carries a password fails unless the portal is reached over https.
class PlatformService : public Singleton<PlatformService> {
public:
    /// Replies with `versionCode` and `versionUrl`.
    void get_latest_version(int clientType, RequestCallbacks callbacks = {}) const;

    /// Replies with `info`, the version list of the tables.
    void get_configs_latest_version(int clientType, RequestCallbacks callbacks = {}) const;

    /// Replies with `result`, the servers, newest first.
    void getServerList(RequestCallbacks callbacks = {}) const;

    /// Trades the channel's session for `userId` and `token`.
    void check_qk_session(const QString& sid, bool isDebug, const QString& serverId,
                          RequestCallbacks callbacks = {}) const;

    /// Replies with `info.id` and `info.token`.
    void getLoginResult(const QString& name, const QString& password, int serverId,
                        RequestCallbacks callbacks = {}) const;

    /// Replies with `info.id`.
    void getRegisterResult(const QString& name, const QString& password, const QString& invite,
                           RequestCallbacks callbacks = {}) const;

    void getChangePasswordResult(const QString& name, const QString& oldPassword, const QString& newPassword,
                                 RequestCallbacks callbacks = {}) const;

    void getSiteUserEmailAndPhone(const QString& name, const QString& email, const QString& phoneNum,
                                  RequestCallbacks callbacks = {}) const;

    /// Replies with `info`, the notices, each with `title` and `content`.
    void getNotice(int serverId, RequestCallbacks callbacks = {}) const;

private:
    friend Singleton;
    PlatformService() = default;
};

} // namespace kestu
