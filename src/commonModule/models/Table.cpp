/*
 * Turns the JSON object of a table file into rows and cells that can be read without checking each
 * step. The "define" member names the columns, and the one map built from it is shared by the
 * table's rows. A Row is a light handle on shared data; a missing row or column gives an empty
 * cell, so lookups can be chained. A cell keeps the number or text it was read with and converts
 * only when asked, also into lists packed in one text.
 */
#include "commonModule/models/Table.h"

#include "libs/utils/ZDLogger.h"
#include "platform/Numbers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace kestu {
namespace {

using Columns = std::unordered_map<QString, int>;

constexpr auto DefineRow = "define";

// Numbers and texts are kept as they are and an array becomes one text joined by commas, so [1, 2]
// reads as "1,2"; a bool, null or object gives an empty cell.
Cell cellOf(const QJsonValue& value) {
    if (value.isDouble())
        return Cell(value.toDouble());
    if (value.isString())
        return Cell(value.toString());
    if (!value.isArray())
        return {};

    // The leaderboards nest their lists of field kinds, which then read like any other list.
    QStringList items;
    for (const QJsonValue item : value.toArray())
        items << cellOf(item).text();
    return Cell(items.join(u','));
}

Cells cellsOf(const QJsonValue& row) {
    std::vector<Cell> cells;
    for (const QJsonValue value : row.toArray())
        cells.push_back(cellOf(value));
    return Cells(std::move(cells));
}

// The sort key for walking a table: numbered keys come first, by value, and the others after them.
// Keys "10", "2" and "a" are walked as 2, 10, a, where sorting them as text would put 10 before 2.
std::pair<bool, qlonglong> placeInWalk(const Row& row) {
    bool numbered = false;
    const qlonglong number = row.key().toLongLong(&numbered);
    return {!numbered, number};
}

} // namespace

QString Cell::text() const {
    if (const auto* number = std::get_if<double>(&_value))
        return toText(*number);
    // The missing case has to be tested first, since std::get throws when the cell holds no text.
    return missing() ? QString() : std::get<QString>(_value);
}

double Cell::real() const {
    const auto* number = std::get_if<double>(&_value);
    // A text is parsed, and one that is not a number gives 0.
    return number ? *number : text().toDouble();
}

int Cell::number() const {
    return cut(real());
}

std::int64_t Cell::number64() const {
    return cut64(real());
}

// Stricter than number(): only a cell stored as a number without a fraction counts. 3 gives 3, but
// 3.5 and the text "3" give 0.
int Cell::wholeNumber() const {
    const auto* number = std::get_if<double>(&_value);
    return number && *number == std::trunc(*number) ? cut(*number) : 0;
}

Cells Cell::split(char separator) const {
    const QString whole = text();
    // Without this test an empty text would split into one empty piece instead of none.
    if (whole.isEmpty())
        return {};
    std::vector<Cell> pieces;
    for (const QString& piece : whole.split(QChar::fromLatin1(separator)))
        pieces.emplace_back(piece);
    return Cells(std::move(pieces));
}

Cells Cell::list() const {
    return split(',');
}

Cells Cell::fields() const {
    return split('=');
}

// Splits on commas and then on equals signs: "1=5,2=8" gives the entries {1, 5} and {2, 8}.
std::vector<Cells> Cell::entries() const {
    std::vector<Cells> entries;
    for (const Cell& item : list())
        entries.push_back(item.fields());
    return entries;
}

Cell Cells::operator[](int position) const {
    return elementAt(_cells, position);
}

std::vector<int> Cells::numbers() const {
    std::vector<int> numbers;
    for (const Cell& cell : _cells)
        numbers.push_back(cell.number());
    return numbers;
}

struct Row::Data {
    QString key;
    Cells cells;
    std::shared_ptr<const Columns> columns;
};

Cell Row::operator[](const QString& column) const {
    if (!_data)
        return {};
    const auto place = _data->columns->find(column);
    return place == _data->columns->end() ? Cell() : _data->cells[place->second];
}

QString Row::key() const {
    return _data ? _data->key : QString();
}

const Cells& Row::cells() const {
    static const Cells none;
    return _data ? _data->cells : none;
}

// Keeps each member for lookup by key, while the walk leaves out the "define" row. If a column
// name occurs twice, try_emplace keeps the first position.
Table::Table(QString name, const QJsonObject& members) : _name(std::move(name)) {
    const auto columns = std::make_shared<Columns>();
    const Cells names = cellsOf(members[DefineRow]);
    for (int position = 0; position < names.size(); ++position)
        columns->try_emplace(names[position].text(), position);

    for (auto member = members.begin(); member != members.end(); ++member) {
        Row& row = _byKey[member.key()];
        // Filled before the row is copied into _rows, so that the lookup and the walk share the
        // same data.
        row._data = std::make_shared<Row::Data>(member.key(), cellsOf(member.value()), columns);
        if (member.key() != DefineRow)
            _rows.push_back(row);
    }
    // Keys that are not numbers compare equal, and the stable sort leaves them in the order of the
    // JSON object.
    std::ranges::stable_sort(_rows, {}, placeInWalk);
}

Row Table::operator[](const RowKey& key) const {
    Row row = find(key);
    // A table without a name stands in for one that was never stored, and that has been reported.
    if (!row && !_name.isEmpty())
        ZDLogger::warn("key not found, type:", _name, " | key:", key.text);
    return row;
}

// The quiet lookup, for callers to whom a missing key is no surprise; operator[] adds the warning.
Row Table::find(const RowKey& key) const {
    const auto place = _byKey.find(key.text);
    return place == _byKey.end() ? Row() : place->second;
}

} // namespace kestu
