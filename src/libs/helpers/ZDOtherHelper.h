#pragma once

#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/device/Application.h"

#include <QJsonObject>
#include <QStringList>

#include <utility>

namespace kestu {

/// Odds and ends about memory, records and lists.
struct ZDOtherHelper {
    ZDOtherHelper() = delete;

    static void GCNow() { Application::trimMemory(); }

    /// The names of a record's fields, which it lists in a static `forEachField(record, visit(name, field))`.
    template <class Record>
    static QStringList getClassPublicVariable(const Record& record) {
        QStringList names;
        Record::forEachField(record, [&names](const char* name, const auto&) { names << name; });
        return names;
    }

    /// Copies every key of `b` into `a`, replacing equal ones.
    static QJsonObject& combineObject(QJsonObject& a, const QJsonObject& b) {
        for (auto entry = b.begin(); entry != b.end(); ++entry)
            a.insert(entry.key(), entry.value());
        return a;
    }

    /// A shuffled copy.
    template <class List>
    static List randomArray(List list) {
        for (int i = sizeOf(list) - 1; i >= 0; --i)
            std::swap(list[i], list[Random::below(i + 1)]);
        return list;
    }
};

} // namespace kestu
