/*
 * Copies a chosen server into the account's last-used fields and describes an account as text.
 * That text is built from forEachField, so a column added there appears in it unless its name is
 * excluded here.
 */
#include "libs/services/database/DBAccount.h"

#include "platform/Strings.h"

#include <QStringList>

namespace kestu {

void DBAccount::setLastServer(const ServerEntry& server) {
    last_id = server.id;
    last_stat = server.status;
    last_name = server.name;
    last_ip = server.address;
    last_port = server.port;
}

QString DBAccount::toString() const {
    QStringList fields;
    forEachField(*this, [&fields](const QString& column, const auto& value) {
        if (column != "id" && column != "password")
            fields << concat(column, ":", value);
    });
    return concat("DBAccount[", fields.join(u','), "]");
}

} // namespace kestu
