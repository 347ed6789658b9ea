#pragma once

#include "core/AppSettings.h"
#include "platform/EventLoop.h"

#include <QString>

namespace kestu {

/// An account that has logged in on this device, and the server it used last.
struct DBAccount {
    /// The row's key, which the database assigns.
    int id = 0;
    /// The portal's user id.
    int uid = 0;
    /// Both are empty for an account of the channel. The password is also empty if it could not be kept.
    QString name;
    QString password;
    int last_id = 1;
    int last_stat = 1;
    QString last_name = "内部测试服";
    QString last_ip = AppSettings::TEST_SERVER;
    int last_port = 10000;
    Millis use_time = EventLoop::getInstance().wallClock();
    int volume = 80;
    /// How many other players' figures to show.
    int avatar_show = 50;

    /// Records the server as the one used last.
    void setLastServer(const ServerEntry& server);

    /// For debugging; it leaves out the password.
    QString toString() const;

    /// Visits each field with the name of its column.
    static void forEachField(auto& account, auto visit) {
        visit("id", account.id);
        visit("uid", account.uid);
        visit("name", account.name);
        visit("password", account.password);
        visit("last_id", account.last_id);
        visit("last_stat", account.last_stat);
        visit("last_name", account.last_name);
        visit("last_ip", account.last_ip);
        visit("last_port", account.last_port);
        visit("use_time", account.use_time);
        visit("volume", account.volume);
        visit("avatar_show", account.avatar_show);
    }
};

} // namespace kestu
