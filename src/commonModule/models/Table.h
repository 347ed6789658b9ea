#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

class QJsonObject;

namespace kestu {

class Cells;

/// One value of a configuration table: a number, a text, or missing, which reads as 0 and as the empty text.
class Cell {
public:
    Cell() = default;
    explicit Cell(double number) : _value(number) {}
    explicit Cell(QString text) : _value(std::move(text)) {}

    bool missing() const { return std::holds_alternative<std::monostate>(_value); }

    /// A number reads as its shortest decimal text.
    QString text() const;

    /// A text is parsed, and gives 0 if it is no number.
    double real() const;

    /// `real`, cut toward zero.
    int number() const;
    std::int64_t number64() const;

    /// Counts only a number without a fraction; a text gives 0, whatever it says.
    int wholeNumber() const;

    /// The pieces between separators, as texts. An empty or missing cell has none.
    Cells split(char separator) const;

    /// The items of "a,b,c".
    Cells list() const;

    /// The fields of "a=b=c".
    Cells fields() const;

    /// The fields of each item of "a=b,c=d".
    std::vector<Cells> entries() const;

private:
    std::variant<std::monostate, double, QString> _value;
};

inline QString toText(const Cell& cell) {
    return cell.text();
}

/// Cells by position; beyond either end they are missing.
class Cells {
public:
    Cells() = default;
    explicit Cells(std::vector<Cell> cells) : _cells(std::move(cells)) {}

    Cell operator[](int position) const;
    int size() const { return static_cast<int>(_cells.size()); }
    bool empty() const { return _cells.empty(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

    std::vector<int> numbers() const;

private:
    std::vector<Cell> _cells;
};

/// The key of a row: a text, a number, or a cell that names a row of another table.
struct RowKey {
    RowKey(QString key) : text(std::move(key)) {}
    RowKey(const char* key) : text(key) {}
    RowKey(std::int64_t key) : text(QString::number(key)) {}
    RowKey(int key) : text(QString::number(key)) {}
    RowKey(const Cell& key) : text(key.text()) {}

    QString text;
};

/// A row of a table, cheap to copy and safe to keep. The row of a miss is false, and all its cells are missing.
class Row {
public:
    Row() = default;

    explicit operator bool() const { return bool(_data); }

    Cell operator[](const QString& column) const;
    Cell operator[](int position) const { return cells()[position]; }

    QString key() const;

    /// The key as a number, 0 if it is none.
    int id() const { return key().toInt(); }

    const Cells& cells() const;
    int size() const { return cells().size(); }
    auto begin() const { return cells().begin(); }
    auto end() const { return cells().end(); }

private:
    friend class Table;
    struct Data;

    std::shared_ptr<const Data> _data;
};

/// A configuration table. A walk meets every row but `define`: first the numbered ones, ascending, then the named.
class Table {
public:
    Table() = default;

    /// `members` holds `define`, the list of column names, and under every other name a row.
    Table(QString name, const QJsonObject& members);

    /// Warns of a miss.
    Row operator[](const RowKey& key) const;

    /// For keys that may well be absent: no warning.
    Row find(const RowKey& key) const;

    int size() const { return static_cast<int>(_rows.size()); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    QString _name;
    std::vector<Row> _rows;
    std::unordered_map<QString, Row> _byKey;
};

} // namespace kestu
