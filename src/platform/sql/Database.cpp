/*
 * Runs SQLite statements over a named Qt connection. The constructor registers it and each call
 * looks it up by that name, so the object holds no handle of its own. `transact` sends BEGIN and
 * COMMIT through `run` too and relies on its exceptions.
 */
#include "platform/sql/Database.h"

#include "platform/Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kestu {
namespace {

/// Qt would bind a text that was never assigned as NULL, which equals nothing.
QVariant bindable(const QVariant& value) {
    return value.typeId() == QMetaType::QString && value.toString().isEmpty() ? QString("") : value;
}

} // namespace

Database::Database(const QString& file) : _connection("sqlite:" + file) {
    QFileInfo(file).dir().mkpath(".");
    // This only registers the file. The lookup in `run` opens it, so a bad path first shows as an
    // error there.
    QSqlDatabase::addDatabase("QSQLITE", _connection).setDatabaseName(file);
}

std::vector<SqlRow> Database::run(const SqlStatement& statement) const {
    QSqlQuery query(QSqlDatabase::database(_connection));
    const bool prepared = query.prepare(statement.text);
    for (const QVariant& value : statement.values)
        query.addBindValue(bindable(value));
    if (!prepared || !query.exec())
        throw Error("statement failed: ", statement.text, ": ", query.lastError().text());

    std::vector<SqlRow> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        SqlRow& row = rows.emplace_back();
        // Columns are keyed by name, so of two with the same name the later one stays.
        for (int column = 0; column < record.count(); ++column)
            row[record.fieldName(column)] = record.value(column);
    }
    return rows;
}

void Database::transact(const std::vector<SqlStatement>& statements) const {
    run({"BEGIN"});
    try {
        for (const SqlStatement& statement : statements)
            run(statement);
        // COMMIT stands inside the `try` because it can fail as well, and must then be rolled
        // back.
        run({"COMMIT"});
    } catch (const Error&) {
        QSqlDatabase::database(_connection).rollback();
        throw;
    }
}

} // namespace kestu
