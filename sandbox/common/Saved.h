/*
 * Turns structs into JSON and back by the list of fields that each declares, choosing the form of
 * a value from its type at compile time. `toJson` and `fromJson` mirror each other branch by
 * branch and call themselves for nested values, so a change to one needs the same change in the
 * other. `States` builds on them: it takes a loaded object, makes typed structs from it on demand,
 * and merges them back into it when saving.
 */
#pragma once

#include "core/Wire.h"
#include "platform/Numbers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <any>
#include <concepts>
#include <map>
#include <tuple>
#include <utility>

/// Lists, inside a struct, the fields that are saved. A field may be a number, an enumeration, a text, bytes, a wire
/// record, another such struct, or a vector, array, set or map of these.
#define SAVED_FIELDS(...)                                                                                              \
    static constexpr const char* SavedNames = #__VA_ARGS__;                                                            \
    auto savedFields() {                                                                                               \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto savedFields() const {                                                                                         \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

/// As `SAVED_FIELDS`, for a struct that is kept in `States` under a key of its own.
#define SAVED_STATE(key, ...)                                                                                          \
    static constexpr const char* SavedKey = key;                                                                       \
    SAVED_FIELDS(__VA_ARGS__)

namespace kestu::sandbox {

// One `parser` serves both directions: on a writing wire it puts the record's fields out, on a
// reading wire it fills them in.
template <class T>
concept WireRecord = requires(T record, Wire wire) {
    record.parser(wire);
};

template <class T>
concept SavedStruct = requires {
    T::SavedNames;
};

/// Calls `visit(name, field)` for each saved field.
template <SavedStruct T, class Fields>
void forEachSaved(Fields fields, auto visit) {
    // The macro's text is the source of the names: "challenges, prizeWaiting" becomes the keys
    // `challenges` and `prizeWaiting`, in the order of the tie. Renaming a field therefore renames
    // its key, and older saves no longer fill it.
    static const QStringList names = QString(T::SavedNames).remove(' ').split(',');
    std::apply(
        [&](auto&... field) {
            // The comma fold runs from left to right, which keeps the index in step with the
            // fields.
            int index = 0;
            (visit(names[index++], field), ...);
        },
        fields);
}

template <class T>
QJsonValue toJson(const T& value) {
    if constexpr (SavedStruct<T>) {
        QJsonObject object;
        forEachSaved<T>(value.savedFields(), [&](const QString& name, auto& field) { object[name] = toJson(field); });
        return object;
    } else if constexpr (WireRecord<T>) {
        Wire wire = Wire::writer();
        // Works on a copy, since `value` is const and `parser` is called on a record it may
        // change.
        T(value).parser(wire);
        return toJson(wire.bytes());
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, QString>) {
        return value;
    } else if constexpr (std::same_as<T, QByteArray>) {
        return QString::fromLatin1(value.toBase64());
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        // Enumerations are stored as their numbers, so giving an enumerator another number changes
        // the meaning of older saves.
        return static_cast<qint64>(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        // JSON objects take only text as keys, so a map is kept as a list of pairs: {4: 7} becomes
        // [[4, 7]].
        QJsonArray pairs;
        for (const auto& [key, element] : value)
            pairs.append(QJsonArray{toJson(key), toJson(element)});
        return pairs;
    } else {
        QJsonArray array;
        for (const auto& element : value)
            array.append(toJson(element));
        return array;
    }
}

/// A field that the JSON lacks keeps its value, so a struct may gain fields without losing older saves.
template <class T>
void fromJson(const QJsonValue& json, T& value) {
    if (json.isUndefined())
        return;
    if constexpr (SavedStruct<T>) {
        forEachSaved<T>(value.savedFields(), [&](const QString& name, auto& field) { fromJson(json[name], field); });
    } else if constexpr (WireRecord<T>) {
        Wire wire = Wire::reader(QByteArray::fromBase64(json.toString().toLatin1()));
        // Unlike a saved struct, a wire record is reset first and keeps nothing of its former
        // value.
        value = {};
        value.parser(wire);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.toBool();
    } else if constexpr (std::same_as<T, double>) {
        value = json.toDouble();
    } else if constexpr (std::same_as<T, QString>) {
        value = json.toString();
    } else if constexpr (std::same_as<T, QByteArray>) {
        value = QByteArray::fromBase64(json.toString().toLatin1());
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        // Anything but a whole number reads as 0.
        value = static_cast<T>(json.toInteger());
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        for (const QJsonValue pair : json.toArray()) {
            typename T::key_type key{};
            fromJson(pair[0], key);
            // A pair without a second half still creates its key, with a default element.
            fromJson(pair[1], value[key]);
        }
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const QJsonValue each : json.toArray()) {
            typename T::value_type element{};
            fromJson(each, element);
            // Inserting at the end serves vectors and sets alike: for a set the position is just a
            // hint.
            value.insert(value.end(), std::move(element));
        }
    } else {
        // Fixed arrays cannot be cleared. If the JSON is shorter, the remaining elements keep
        // their values; if it is longer, the surplus is ignored.
        for (int index = 0; index < sizeOf(value); ++index)
            fromJson(json[index], value[index]);
    }
}

/// The features' own structs, one of each `SAVED_STATE` type, made or loaded when first asked for.
class States {
public:
    // The reference stays valid while other states are added, because a map does not move its
    // entries. Two types must not share a key: the second would fail the cast with
    // `std::bad_any_cast`.
    template <class T>
    T& get() {
        Entry& entry = _live[T::SavedKey];
        if (!entry.save) {
            // The entry knows its value only as `std::any`, so this function pointer is what
            // remembers T for saving. While null, it marks an entry that has not been filled.
            entry.save = [](const std::any& value) { return toJson(std::any_cast<const T&>(value)); };
            // The const lookup yields undefined for a missing key, which leaves T's defaults
            // standing, and adds nothing to `_loaded`.
            fromJson(std::as_const(_loaded)[T::SavedKey], entry.value.emplace<T>());
        }
        return std::any_cast<T&>(entry.value);
    }

    // Has no effect on states already handed out by `get`, so it must come before their first use.
    void load(const QJsonObject& saved) { _loaded = saved; }

    QJsonObject save() const {
        // Starts from what was loaded, so that states nobody asked for in this run are written
        // back unchanged.
        QJsonObject saved = _loaded;
        for (const auto& [key, entry] : _live)
            saved[key] = entry.save(entry.value);
        return saved;
    }

private:
    struct Entry {
        std::any value;
        QJsonValue (*save)(const std::any&) = nullptr;
    };

    QJsonObject _loaded;
    std::map<QString, Entry> _live;
};

} // namespace kestu::sandbox
