#pragma once

#include "bake/Template.h"

namespace kestu::bake {

/// One row of a table, with a cell for every column.
struct Row {
    QString id;
    QHash<QString, QString> cells;

    /// The table, the id, and the file and line it was written at, for messages.
    QString origin;

    /// Throws for a column that the table does not have.
    QString operator[](const QString& column) const;
};

/// A column as assets/tables/schema.xml declares it.
struct Column {
    QString name;

    /// What each "=" field of an entry names: a table, a kind of asset, or "-". The list repeats over further fields.
    QStringList refers;

    /// A column whose name starts with "_" is for the other generators and stays out of the pack.
    bool isPublished() const { return !name.startsWith('_'); }
};

/// A configuration table, its rows in the order they were written.
struct Table {
    QString name;

    /// "numbers" or "texts" if row "0" lists the ids of the other rows.
    QString index;

    std::vector<Column> columns;
    std::vector<Row> rows;
    QHash<QString, std::size_t> positions;
};

/// Files or sheet frames that cells can name. A "*" in a path stands for the cell's value.
struct AssetKind {
    QStringList paths;

    /// The sheet that must have a frame of that name, if any.
    QString sheet;
};

/// The game's data, read from assets/tables (docs/assets.md). It is only read once made, so jobs may share it.
class Tables {
public:
    explicit Tables(const Bakery& bakery);

    /// From the plain elements of the sources: declarations and rows, in any order.
    explicit Tables(const std::vector<Element>& elements);

    const std::vector<Table>& all() const { return _tables; }
    const QHash<QString, AssetKind>& assetKinds() const { return _assetKinds; }

    /// These throw for a table or a row that does not exist.
    const std::vector<Row>& rows(const QString& table) const { return named(table).rows; }
    const Row& row(const QString& table, const QString& id) const;
    bool hasRow(const QString& table, const QString& id) const { return named(table).positions.contains(id); }

private:
    const Table& named(const QString& table) const;

    std::vector<Table> _tables;
    QHash<QString, AssetKind> _assetKinds;
};

} // namespace kestu::bake
