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
    for (const QString& key : fields.keys()) {
        // Looked up as the reply looks it up, which differs from walking the fields where a key comes twice.
        const QJsonValue value = fields.value(key);
        static_cast<void>(reply.text(key).size() + reply.number(key));
        if (value.isObject())
            readAll(reply.object(key), value.toObject(), depth + 1);
        const std::vector<PortalReply> list = reply.list(key);
        auto entry = list.begin();
        for (const QJsonValue item : value.toArray()) {
            if (item.isObject() && entry != list.end())
                readAll(*entry++, item.toObject(), depth + 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startOffscreen(argc, argv);
    fuzz::limit(argc, argv, {.lengths = fuzz::lengthsOf("portal")});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input(size);
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    fuzz::handle([&] {
        if (const std::optional<PortalReply> reply = PortalReply::parse(text))
            readAll(*reply, QJsonDocument::fromJson(text.toUtf8()).object(), 0);
    });
    return 0;
}
