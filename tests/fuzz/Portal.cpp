// A portal reply read by its parser, and every field of it as the client reads fields: as texts, numbers, objects,
// lists and a server list.

#include "commonModule/services/PortalReply.h"
#include "fuzz/Fuzzing.h"

#include <QJsonDocument>

using namespace kestu;

namespace {

constexpr int DeepestRead = 8;

void readAll(const PortalReply& reply, const QJsonObject& fields, int depth) {
    static_cast<void>(reply.accepted());
    static_cast<void>(reply.message());
    for (const ServerEntry& server : reply.servers())
        static_cast<void>(server.name.size() + server.address.size());
    if (depth == DeepestRead)
        return;
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        static_cast<void>(reply.text(field.key()).size() + reply.number(field.key()));
        if (field.value().isObject())
            readAll(reply.object(field.key()), field.value().toObject(), depth + 1);
        if (field.value().isArray()) {
            const QJsonArray entries = field.value().toArray();
            const std::vector<PortalReply> list = reply.list(field.key());
            for (std::size_t index = 0, object = 0; index < static_cast<std::size_t>(entries.size()); ++index) {
                if (entries[static_cast<qsizetype>(index)].isObject())
                    readAll(list.at(object++), entries[static_cast<qsizetype>(index)].toObject(), depth + 1);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    fuzz::limit(argc, argv, {.longest = 64 * 1024});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    if (const std::optional<PortalReply> reply = PortalReply::parse(text))
        readAll(*reply, QJsonDocument::fromJson(text.toUtf8()).object(), 0);
    return 0;
}
