/*
 * Turns each loaded table into compact JSON, stores it on the content tree under a plain and a
 * versioned path, then converts the language sources for the package. `bakeTables` drives this:
 * `toJson` shapes a table, with a separate layout for the leaderboard, and the resulting bytes
 * give both the files and the version. `QJsonObject` keeps its keys sorted, so a version changes
 * only with its table's content.
 */
#include "bake/tables/TableFiles.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace kestu::bake {
namespace {

/// The client takes some cells only from JSON numbers, and reads a text from either.
QJsonValue toCell(const QString& text) {
    const qint64 number = text.toLongLong();
    // Only text that survives the round trip becomes a number: "12" does, while "007", "1.5" and
    // an empty cell stay text.
    return QString::number(number) == text ? QJsonValue(number) : QJsonValue(text);
}

void appendTo(QJsonObject& object, const QString& list, const QJsonValue& value) {
    QJsonArray values = object[list].toArray();
    values << value;
    // `toArray` gave a copy, so the longer list must be stored back. A missing key gave an empty
    // array, which starts a new list.
    object[list] = values;
}

/// The leaderboard has no columns: it lists its headlines, each headline's sections, and each board's form.
QJsonObject leaderboardJson(const Table& table) {
    QJsonObject json;
    for (const Row& board : table.rows) {
        const QString headline = toText(board.id.toInt() / 10);
        if (!json.contains(headline))
            appendTo(json, "headline", concat(board["headline"], "=", headline));
        appendTo(json, headline, concat(board["section"], "=", board.id));
        // Board 23 must be the third one listed under headline 2, so the ids of a headline run in
        // written order from 1 to at most 9, without gaps.
        if (json[headline].toArray().size() != board.id.toInt() % 10)
            throw Error(board.origin, " must end in its place under its headline");

        QJsonArray fields;
        for (const QString& kind : board["fields"].split(','))
            fields << kind.toInt();
        json["f_" + board.id] = QJsonArray{fields, toCell(board["strip"]), toCell(board["widget"])};
    }
    return json;
}

QByteArray toBytes(const QJsonObject& json) {
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

void bakeLanguage(Bakery& bakery, const QString& source) {
    QJsonObject texts;
    for (const Element& text : Element::parse(bakery.readSource(source), source).children)
        texts[text.attributes["key"]] = text.attributes["value"];
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    bakery.put(concat(Package, "/assets/i18n/", QFileInfo(source).baseName(), ".json"), byteOrderMark + toBytes(texts));
}

} // namespace

QJsonObject toJson(const Table& table) {
    if (table.name == "leaderboard")
        return leaderboardJson(table);

    QStringList columns;
    for (const Column& column : table.columns) {
        if (column.isPublished())
            columns << column.name;
    }
    // Cells carry no names, so the rows below must keep this column order.
    QJsonObject json{{"define", QJsonArray::fromStringList(columns)}};
    for (const Row& row : table.rows) {
        QJsonArray cells;
        for (const QString& column : columns)
            cells << toCell(row[column]);
        json[row.id] = cells;
        // Object keys come out sorted, so this list is what keeps the written order of the rows.
        if (!table.index.isEmpty())
            appendTo(json, "0", table.index == "texts" ? row.id : toCell(row.id));
    }
    return json;
}

void bakeTables(Bakery& bakery, const Tables& tables) {
    // Never in the package: the loader looks there first, so the online update could not replace a table.
    const QString folder = Content + "/assets/configs/";
    QStringList versions;
    for (const Table& table : tables.all()) {
        const QByteArray bytes = toBytes(toJson(table));
        const QString version = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(8);
        bakery.put(concat(folder, table.name, ".json"), bytes);
        bakery.put(concat(folder, version, "/", table.name, ".json"), bytes);
        versions << concat(table.name, "=", version);
    }
    // Each entry reads `name=version`, and the version also names the folder that holds that copy.
    bakery.put(folder + "version.txt", versions.join(',').toUtf8());

    for (const QString& source : bakery.listSources("assets/i18n", "*.xml"))
        bakeLanguage(bakery, source);
}

} // namespace kestu::bake
