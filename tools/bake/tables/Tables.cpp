/*
 * Loads the table sources into memory and looks rows up by table and id. The constructor expands
 * the sources into plain elements, sorts them into declarations, asset kinds and rows, then checks
 * each row against its table's declaration. `readRow` fills the declared columns or throws, and
 * `append` keeps `positions` in step with `rows`, which the lookups depend on.
 */
#include "bake/tables/Tables.h"

namespace kestu::bake {
namespace {

/// The files share one template, so a constant or a symbol of one serves them all.
std::vector<Element> expandSources(const Bakery& bakery) {
    Template language(bakery);
    std::vector<Element> files;
    for (const QString& source : bakery.listSources("assets/tables", "*.xml"))
        files.push_back(language.load(source));

    // Expansion starts only after all files are loaded, so a file may use a constant from one
    // listed later.
    std::vector<Element> elements;
    for (const Element& file : files)
        std::ranges::move(language.expand(file).children, std::back_inserter(elements));
    return elements;
}

QStringList wordsOf(const Element& element, const QString& attribute) {
    return element.attributes.value(attribute).split(' ', Qt::SkipEmptyParts);
}

Table declaredTable(const Element& declaration) {
    Table table{.name = declaration.attributes["name"], .index = declaration.attributes["index"]};
    for (const Element& column : declaration.children)
        table.columns.push_back({.name = column.attributes["name"], .refers = wordsOf(column, "refers")});
    return table;
}

/// The runs of text in a `cell` element, without the indentation of their lines.
QString textOf(const Element& cell) {
    QStringList runs;
    for (const Element& run : cell.children) {
        QStringList lines = run.text.trimmed().split('\n');
        for (QString& line : lines)
            line = line.trimmed();
        runs << lines.join('\n');
    }
    // With `join="|"`, the runs `a` and `b` give `a|b`; without the attribute nothing goes between
    // them.
    return runs.join(cell.attributes["join"]);
}

Row readRow(const Element& element, const Element& declaration) {
    QMap<QString, QString> given = element.attributes;
    // A `cell` child replaces an attribute of the same name.
    for (const Element& cell : element.children)
        given[cell.attributes["name"]] = textOf(cell);

    Row row{.id = given.take("id")};
    row.origin = concat(element.origin, ": ", declaration.attributes["name"], " ", row.id);
    if (row.id.isEmpty())
        throw Error(row.origin, "has no id");

    QString missing;
    // Each match is taken out of `given`, so whatever is left names no column. A given value wins
    // over `default`, and `default` over `like`. `like` reads the cells filled so far, so it must
    // name `id` or a column declared earlier.
    for (const Element& column : declaration.children) {
        const QString name = column.attributes["name"];
        if (given.contains(name))
            row.cells[name] = given.take(name);
        else if (column.attributes.contains("default"))
            row.cells[name] = column.attributes["default"];
        else if (const QString like = column.attributes["like"]; !like.isEmpty())
            row.cells[name] = like == "id" ? row.id : row.cells.value(like);
        else
            missing = name;
    }
    // Comes before the check for missing cells, so that a misspelt name is itself reported, not
    // the column it left unfilled.
    if (!given.isEmpty())
        throw Error(row.origin, " has no column '", given.firstKey(), "'");
    if (!missing.isEmpty())
        throw Error(row.origin, " needs '", missing, "'");
    return row;
}

void append(Table& table, Row row) {
    if (table.positions.contains(row.id))
        throw Error(row.origin, " is written twice");
    table.positions[row.id] = table.rows.size();
    table.rows.push_back(std::move(row));
}

} // namespace

QString Row::operator[](const QString& column) const {
    const auto cell = cells.constFind(column);
    if (cell == cells.constEnd())
        throw Error(origin, " has no column '", column, "'");
    return *cell;
}

Tables::Tables(const Bakery& bakery) : Tables(expandSources(bakery)) {}

Tables::Tables(const std::vector<Element>& elements) {
    // `rowTags`, `declarations` and `_tables` grow together, so one index serves all three. Rows
    // wait for a second pass because they may precede their declaration.
    QStringList rowTags;
    std::vector<const Element*> declarations;
    std::vector<const Element*> rows;
    for (const Element& element : elements) {
        if (element.tag == "table") {
            rowTags << element.attributes["row"];
            declarations.push_back(&element);
            _tables.push_back(declaredTable(element));
        } else if (element.tag == "asset") {
            _assetKinds[element.attributes["name"]] = {wordsOf(element, "paths"), element.attributes["sheet"]};
        } else {
            rows.push_back(&element);
        }
    }
    for (const Element* row : rows) {
        // An unknown tag gives -1, which the cast turns into the largest `size_t`, so the range
        // check catches it.
        const auto table = static_cast<std::size_t>(rowTags.indexOf(row->tag));
        if (table >= _tables.size())
            throw Error(row->origin, ": no table has rows called '", row->tag, "'");
        append(_tables[table], readRow(*row, *declarations[table]));
    }
}

const Row& Tables::row(const QString& table, const QString& id) const {
    // Must come before the lookup: `positions` yields 0 for an unknown id, which would select the
    // first row.
    if (!hasRow(table, id))
        throw Error(table, " has no row ", id);
    return rows(table)[named(table).positions[id]];
}

const Table& Tables::named(const QString& table) const {
    const auto found = std::ranges::find(_tables, table, &Table::name);
    if (found == _tables.end())
        throw Error("there is no table '", table, "'");
    return *found;
}

} // namespace kestu::bake
