/*
 * Opens the cache database, makes sure its table exists, and runs the statements it is given. Both
 * `query` and `batch` catch a database `Error` and log it, so their caller gets no rows or no
 * effect instead of an exception.
 */
#include "libs/services/database/DBService.h"

#include "libs/utils/ZDLogger.h"
#include "platform/files/FileTree.h"

namespace kestu {

DBService::DBService() : _database(storageFiles().locate(DB_NAME)) {
    // A table that already exists is left as it is, so a column added here does not appear in a
    // cache file already on disk.
    query({"CREATE TABLE IF NOT EXISTS accounts ("
           "id INTEGER PRIMARY KEY AUTOINCREMENT,"
           "uid INTEGER DEFAULT 0,"
           "name TEXT,"
           "password TEXT,"
           "last_id INTEGER,"
           "last_stat INTEGER,"
           "last_name TEXT,"
           "last_ip TEXT,"
           "last_port INTEGER,"
           "use_time INTEGER DEFAULT 0,"
           "volume INTEGER DEFAULT 100,"
           "avatar_show INTEGER DEFAULT 50);"});
}

std::vector<SqlRow> DBService::query(const SqlStatement& statement) const {
    try {
        return _database.run(statement);
    } catch (const Error& error) {
        ZDLogger::warn(error.what());
        return {};
    }
}

void DBService::batch(const std::vector<SqlStatement>& statements) const {
    try {
        _database.transact(statements);
    } catch (const Error& error) {
        ZDLogger::warn(error.what());
    }
}

} // namespace kestu
