// Writes the fuzz targets' first inputs from what the client really meets: the packets and portal replies of a
// login against the sandbox, and the pack's layouts, sheets, tables and texts. Usage: kestu-fuzz-seeds FOLDER

#include "commonModule/services/PlatformService.h"
#include "fuzz/Fuzzing.h"
#include "libs/helpers/ZDURLHelper.h"
#include "libs/services/SocketFrames.h"
#include "libs/services/ZDSocketService.h"
#include "platform/display/PackedPixels.h"
#include "support/Game.h"
#include "support/PacketSamples.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace kestu;

namespace {

constexpr qsizetype LongestLayout = 256 * 1024;
constexpr qsizetype LongestFrames = 64 * 1024;
constexpr qsizetype LongestName = 64;
constexpr int SheetsTaken = 4;
constexpr int NamesTaken = 400;

QDir seeds;

/// Under the name libFuzzer would give it.
void keep(const QString& target, const QByteArray& input) {
    if (!seeds.mkpath(target))
        fuzz::fail("cannot make " + seeds.filePath(target));
    QFile file(seeds.filePath(target + "/" + QCryptographicHash::hash(input, QCryptographicHash::Sha1).toHex()));
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        fuzz::fail("cannot write " + file.fileName());
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder, const QString& pattern) {
    QStringList files;
    for (QDirIterator found(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files << found.next();
    files.sort();
    return files;
}

void keepBodies(const QList<QByteArray>& bodies) {
    for (const QByteArray& body : bodies)
        keep("body", body);

    // Whole, and cut into pieces of one, two and five bytes and the rest.
    QByteArray stream;
    for (const QByteArray& body : bodies) {
        if (stream.size() + body.size() > LongestFrames) {
            keep("frames", '\0' + stream);
            stream.clear();
        }
        stream += frameBody(body);
    }
    keep("frames", '\0' + stream);
    keep("frames", QByteArray::fromHex("03 00 01 04") + frameBody(bodies.value(0)) + frameBody(bodies.value(1)));
}

/// The portal's answers to each of the client's requests, refusals among them.
void keepReplies(Game& game) {
    Scope scope;
    int pending = 0;
    const auto callbacks = [&] {
        ++pending;
        return RequestCallbacks{.complete = {&scope,
                                             [&](const QString& reply) {
                                                 keep("portal", reply.toUtf8());
                                                 --pending;
                                             }},
                                .error = {&scope, [&] { --pending; }}};
    };
    game.act([&] {
        const PlatformService& portal = PlatformService::getInstance();
        portal.get_latest_version(1, callbacks());
        portal.get_configs_latest_version(1, callbacks());
        portal.getServerList(callbacks());
        portal.check_qk_session("sid", false, "1", callbacks());
        portal.getLoginResult("demo", "wrong", 1, callbacks());
        portal.getRegisterResult("seed", "secret", "", callbacks());
        portal.getChangePasswordResult("seed", "secret", "other", callbacks());
        portal.getSiteUserEmailAndPhone("seed", "seed@example.org", "13800000000", callbacks());
        portal.getNotice(1, callbacks());
    });
    game.waitUntil([&] { return pending == 0; });
}

void keepLayouts(const QString& pack) {
    for (const QString& file : filesIn(pack, "*.movie")) {
        const QByteArray movie = contentOf(file);
        if (movie.size() <= LongestLayout && !file.contains("/textures/"))
            keep("layout", movie);
    }
}

/// The smallest sheets, their list of frames before their picture.
void keepSheets(const QString& pack) {
    std::vector<std::pair<qsizetype, QString>> sheets;
    for (const QString& list : filesIn(pack + "/content/assets/textures", "*.xml"))
        sheets.emplace_back(QFileInfo(concat(list.chopped(4), ".", PackedPixels::Suffix)).size(), list.chopped(4));
    std::ranges::sort(sheets);
    for (const auto& [size, sheet] : sheets | std::views::take(SheetsTaken))
        keep("sheet", contentOf(sheet + ".xml") + "\n--\n" + contentOf(concat(sheet, ".", PackedPixels::Suffix)));
}

void collectTexts(const QJsonValue& value, QStringList& texts) {
    if (value.isString())
        texts << value.toString();
    for (const QJsonValue item : value.toArray())
        collectTexts(item, texts);
    for (const QJsonValue item : value.toObject())
        collectTexts(item, texts);
}

/// The tables whole; their short texts as names; their texts and the language file's that hold markup.
void keepTables(const QString& pack) {
    QStringList texts;
    for (const QString& file : filesIn(pack + "/content/assets/configs", "*.json")) {
        const QByteArray table = contentOf(file);
        keep("tables", QFileInfo(file).baseName().toUtf8() + "\n" + table);
        collectTexts(QJsonDocument::fromJson('[' + table + ']').array(), texts);
    }
    for (const QString& file : filesIn(pack + "/package/assets/i18n", "*.json"))
        collectTexts(QJsonDocument::fromJson(contentOf(file)).object(), texts);
    texts.removeDuplicates();

    int names = 0;
    for (const QString& text : texts) {
        if (text.contains(u'<') || text.contains(u'&'))
            keep("markup", text.toUtf8());
        if (text.size() <= LongestName && names < NamesTaken && ++names)
            keep("paths", text.toUtf8());
    }
    for (const QString& file : filesIn(pack + "/content/assets/configs", "*"))
        keep("paths", file.mid(pack.size() + sizeof("/content") - 1).toUtf8());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestu-fuzz-seeds FOLDER\n");
        return 2;
    }
    fuzz::startOffscreen(&argc, &argv);
    seeds.setPath(QString::fromLocal8Bit(argv[1]));
    const QString pack = buildRoot() + "/pack";

    Scope recording;
    QList<QByteArray> bodies;
    ZDSocketService::getInstance().received.add({&recording, [&](const QByteArray& body) { bodies << body; }});
    for (const PacketSample& sample : replySamples())
        bodies << sample.bytes;
    Game game = Game::loggedIn("demo");
    keepBodies(bodies);

    keepLayouts(pack);
    keepSheets(pack);
    keepTables(pack);
    keepReplies(game);
    std::fflush(stdout);
    std::_Exit(0);
}
