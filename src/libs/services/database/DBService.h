#pragma once

#include "platform/Singleton.h"
#include "platform/sql/Database.h"

namespace kestu {

/// The database in the storage folder. A statement has run when the call returns. One that fails is logged and gives
/// no rows: the game can be played without its cache.
class DBService : public Singleton<DBService> {
public:
    static constexpr const char* DB_NAME = "cache.db";

    std::vector<SqlRow> query(const SqlStatement& statement) const;

    /// Runs the statements in one transaction.
    void batch(const std::vector<SqlStatement>& statements) const;

private:
    friend Singleton;
    DBService();

    Database _database;
};

} // namespace kestu
