/*
 * Wraps the JSON object of a portal reply and reads its fields leniently. Numbers also pass
 * through `text`, so 200 and "200" take the same way to `number`, and nested objects and lists
 * become replies of their own.
 */
#include "commonModule/services/PortalReply.h"

#include "platform/Budgets.h"
#include "platform/Strings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kestu {

std::optional<PortalReply> PortalReply::parse(const QString& text) {
    // Checked before the conversion and the parsing, so an oversized text costs neither.
    if (text.size() > ReplyBounds::MostPortalText)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? std::optional(PortalReply(document.object())) : std::nullopt;
}

QString PortalReply::text(const QString& field) const {
    const QJsonValue value = _fields[field];
    // Anything but a number or a text, such as a missing field or an object, reads as empty.
    return value.isDouble() ? toText(value.toDouble()) : value.toString();
}

std::vector<PortalReply> PortalReply::list(const QString& field) const {
    std::vector<PortalReply> entries;
    for (const QJsonValue entry : _fields[field].toArray()) {
        // Other entries are skipped, so the result can be shorter than the array and its indexes
        // can differ.
        if (entry.isObject())
            entries.push_back(PortalReply(entry.toObject()));
    }
    return entries;
}

std::vector<ServerEntry> PortalReply::servers() const {
    std::vector<ServerEntry> entries;
    for (const PortalReply& entry : list("result")) {
        entries.push_back({.id = entry.number("id"),
                           .name = entry.text("name"),
                           .address = entry.text("address"),
                           .port = entry.number("port"),
                           .status = entry.number("status")});
    }
    return entries;
}

} // namespace kestu
