/*
 * Stores tables by name and language texts by key, and answers a miss with a warning and a
 * harmless value instead of an error.
 */
#include "commonModule/models/ConfigModel.h"

#include "libs/utils/ZDLogger.h"

#include <QJsonObject>
#include <QVariant>

#include <utility>

namespace kestu {

void ConfigTables::setData(const QString& type, const QJsonValue& data) {
    // Data that is not an object still gets an entry, without a table, so that table() can report
    // it as empty rather than as not set.
    _tables[type] = data.isObject() ? std::optional(Table(type, data.toObject())) : std::nullopt;
}

// A name not stored before gets an entry here and gives back none.
std::optional<Table> ConfigTables::exchange(const QString& type, std::optional<Table> table) {
    return std::exchange(_tables[type], std::move(table));
}

const Table& ConfigTables::table(const QString& type) const {
    const auto stored = _tables.find(type);
    if (_tables.empty())
        ZDLogger::warn("all config not set. !@!@!");
    else if (stored == _tables.end())
        ZDLogger::warn("config not set, type:", type);
    else if (!stored->second)
        ZDLogger::warn("config empty, type:", type);
    else
        return *stored->second;

    // Static, because a reference is returned; having no name, it keeps Table from warning a
    // second time about the same miss.
    static const Table none;
    return none;
}

void ConfigModel::setLang(const QJsonValue& data) {
    const QJsonObject texts = data.toObject();
    _lang.clear();
    for (auto text = texts.begin(); text != texts.end(); ++text)
        _lang[text.key()] = text.value().toVariant().toString();
}

QString ConfigModel::getLang(const QString& key) const {
    const auto text = _lang.find(key);
    if (text != _lang.end())
        return text->second;
    ZDLogger::warn("not support lang key");
    return key;
}

} // namespace kestu
