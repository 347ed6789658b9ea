#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace kestu {

/// Values by column name.
using SqlRow = std::map<QString, QVariant>;

/// A statement with a "?" for each of its values, which never become part of its text.
struct SqlStatement {
    QString text;
    QVariantList values;
};

/// An SQLite file, open for the rest of the process.
class Database {
public:
    /// Creates the file and its folders if they are missing.
    explicit Database(const QString& file);

    /// Throws if the statement fails or the file could not be opened.
    std::vector<SqlRow> run(const SqlStatement& statement) const;

    /// Runs all the statements, or throws and leaves the file as it was.
    void transact(const std::vector<SqlStatement>& statements) const;

private:
    QString _connection;
};

} // namespace kestu
