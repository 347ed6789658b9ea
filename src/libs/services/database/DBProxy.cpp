/*
 * Turns accounts into rows of the accounts table and back, and builds the SQL for reading and
 * changing them. Passwords are sealed on the way into a row and unsealed on the way out. Values
 * travel as bound parameters, while column names are written into the text after a check against
 * the fields of DBAccount.
 */
#include "libs/services/database/DBProxy.h"

#include "libs/helpers/ZDOtherHelper.h"
#include "platform/Strings.h"
#include "platform/device/Vault.h"

namespace kestu {
namespace {

/// Every field but the key.
SqlRow toRow(DBAccount account) {
    // The account is taken by value, so the caller's copy keeps its readable password.
    account.password = Vault::getInstance().seal(account.password);
    SqlRow row;
    DBAccount::forEachField(
        account, [&row](const char* column, const auto& value) { row[column] = QVariant::fromValue(value); });
    // Without the key an insert leaves its choice to the database, and an update cannot overwrite
    // it.
    row.erase("id");
    return row;
}

DBAccount toAccount(const SqlRow& row) {
    DBAccount account;
    DBAccount::forEachField(account,
                            [&row]<class T>(const char* column, T& value) { value = row.at(column).value<T>(); });
    account.password = Vault::getInstance().unseal(account.password);
    return account;
}

/// Appends "column = ?" for each of the pairs. Only the table's own column names get into the text.
void appendPairs(SqlStatement& statement, const SqlRow& pairs, const char* keyword, const char* separator) {
    static const QStringList columns = ZDOtherHelper::getClassPublicVariable(DBAccount());
    QStringList terms;
    for (const auto& [column, value] : pairs) {
        if (!columns.contains(column))
            throw Error("accounts have no column ", column);
        terms << column + " = ?";
        // Values are appended in the order of their marks, so clauses must be added in the order
        // they stand in the text.
        statement.values << value;
    }
    // No pairs means no clause: an empty filter selects, or deletes, every row.
    if (!terms.isEmpty())
        statement.text += keyword + terms.join(separator);
}

SqlStatement where(SqlStatement statement, const DBProxy::Filter& filter) {
    appendPairs(statement, filter, " WHERE ", " AND ");
    return statement;
}

} // namespace

std::optional<DBAccount> DBProxy::getAccount(int uid) const {
    // If several rows share the uid, the one with the lowest id wins.
    const std::vector<DBAccount> accounts = select({{"uid", uid}}, "id");
    return accounts.empty() ? std::nullopt : std::optional(accounts.front());
}

std::vector<DBAccount> DBProxy::getAccounts(const Filter& filter) const {
    return select(filter, "use_time DESC, id DESC");
}

void DBProxy::newAccount(const DBAccount& dba) const {
    QStringList columns;
    QVariantList values;
    for (const auto& [column, value] : toRow(dba)) {
        columns << column;
        values << value;
    }
    // Three values give "?, ?, ?".
    const QString marks = QStringList(values.size(), "?").join(", ");
    _service.query({concat("INSERT INTO accounts (", columns.join(", "), ") VALUES (", marks, ")"), values});
}

void DBProxy::updateAccount(const DBAccount& dba) const {
    // The name decides which row is meant, not the id or uid; every row with that name takes all
    // the new values.
    const Filter sameName{{"name", dba.name}};
    if (getAccounts(sameName).empty())
        newAccount(dba);
    else
        update(toRow(dba), sameName);
}

void DBProxy::delAccount(const Filter& filter) const {
    _service.query(where({"DELETE FROM accounts"}, filter));
}

void DBProxy::updatePassword(const QString& name, const QString& password) const {
    // Sealed here because this change does not pass through toRow.
    update({{"password", Vault::getInstance().seal(password)}}, {{"name", name}});
}

void DBProxy::setVolume(int uid, int volume) const {
    update({{"volume", volume}}, {{"uid", uid}});
}

void DBProxy::setAvatarCount(int uid, int count) const {
    update({{"avatar_show", count}}, {{"uid", uid}});
}

std::vector<DBAccount> DBProxy::select(const Filter& filter, const QString& order) const {
    SqlStatement statement = where({"SELECT * FROM accounts"}, filter);
    statement.text += " ORDER BY " + order;
    std::vector<DBAccount> accounts;
    for (const SqlRow& row : _service.query(statement))
        accounts.push_back(toAccount(row));
    return accounts;
}

void DBProxy::update(const SqlRow& changes, const Filter& filter) const {
    SqlStatement statement{"UPDATE accounts"};
    // Changes come before the filter: volume 50 for uid 7 gives "UPDATE accounts SET volume = ?
    // WHERE uid = ?" with the values 50, 7.
    appendPairs(statement, changes, " SET ", ", ");
    _service.query(where(statement, filter));
}

} // namespace kestu
