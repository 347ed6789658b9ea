#pragma once

#include "core/ServerEntry.h"

#include <QJsonObject>

#include <optional>
#include <vector>

namespace kestu {

/// A reply of the portal, which writes its numbers now as numbers and now as texts.
class PortalReply {
public:
    /// Nothing if the text is not a JSON object or is longer than `ReplyBounds::MostPortalText`; callers treat that
    /// as a failed request.
    static std::optional<PortalReply> parse(const QString& text);

    /// Otherwise it is a refusal, and `message` says why.
    bool accepted() const { return number("statusCode") == 200; }
    QString message() const { return text("message"); }

    /// A field that is absent reads as empty, or as 0.
    QString text(const QString& field) const;
    int number(const QString& field) const { return text(field).toInt(); }
    PortalReply object(const QString& field) const { return PortalReply(_fields[field].toObject()); }
    std::vector<PortalReply> list(const QString& field) const;

    /// The entries of a server list.
    std::vector<ServerEntry> servers() const;

private:
    explicit PortalReply(QJsonObject fields) : _fields(std::move(fields)) {}

    QJsonObject _fields;
};

} // namespace kestu
