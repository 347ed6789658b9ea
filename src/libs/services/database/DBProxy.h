#pragma once

#include "libs/services/database/DBAccount.h"
#include "libs/services/database/DBService.h"

#include <optional>

namespace kestu {

/// The accounts cached on this device. Every operation is done when it returns. Passwords are stored sealed.
class DBProxy : public Singleton<DBProxy> {
public:
    /// Columns and the values they must all have, as `{{"uid", 7}}`. An empty filter matches every row.
    using Filter = SqlRow;

    std::optional<DBAccount> getAccount(int uid) const;

    /// The account used last comes first.
    std::vector<DBAccount> getAccounts(const Filter& filter = {}) const;

    void newAccount(const DBAccount& dba) const;

    /// Inserts or updates by name. The channel's accounts have none, so they all share one row.
    void updateAccount(const DBAccount& dba) const;

    void delAccount(const Filter& filter) const;
    void updatePassword(const QString& name, const QString& password) const;
    void setVolume(int uid, int volume) const;
    void setAvatarCount(int uid, int count) const;

private:
    friend Singleton;
    DBProxy() = default;

    std::vector<DBAccount> select(const Filter& filter, const QString& order) const;
    void update(const SqlRow& changes, const Filter& filter) const;

    DBService& _service = DBService::getInstance();
};

} // namespace kestu
