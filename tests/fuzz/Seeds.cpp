// Writes the fuzz targets' first inputs from what the client really meets: the packets and portal replies of a
// login against the sandbox, and the pack's layouts, sheets, tables and texts; and for each target some inputs near
// the longest it takes, since libFuzzer grows inputs slowly and a cost that grows faster than an input shows only in
// a large one. A search starts from the seeds no longer than its target searches (`fuzz::Lengths`); the longer ones
// go to a folder of their own, to be run once each. Usage: kestu-fuzz-seeds SEEDS LONGER
//
// With --regressions FOLDER TARGETS, writes the kept regression inputs as the bytes that they stand for instead: a
// file ending in .hex holds its bytes as hexadecimal digits, blanks and lines that begin with # aside, and any other
// its bytes as they stand. With --hex FILE, prints a file in that form.

#include "commonModule/models/ConfigModel.h"
#include "commonModule/models/packets/CombatPackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/models/packets/SocialPackets.h"
#include "commonModule/services/IAppSocketParser.h"
#include "commonModule/services/PlatformService.h"
#include "fuzz/Fuzzing.h"
#include "gameModule/models/ItemIds.h"
#include "libs/helpers/ZDURLHelper.h"
#include "libs/services/SocketFrames.h"
#include "libs/services/ZDSocketService.h"
#include "platform/Log.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/mvc/Injector.h"
#include "sandbox/game/FightSides.h"
#include "support/Game.h"
#include "support/PacketSamples.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

using namespace kestu;

namespace {

qsizetype longestFor(std::string_view target) {
    return static_cast<qsizetype>(fuzz::lengthsOf(target).longest);
}

// The longest input that each target takes.
const qsizetype LongestBody = longestFor("body");
const qsizetype LongestLayout = longestFor("layout");
const qsizetype LongestFrames = longestFor("frames");
const qsizetype LongestMarkup = longestFor("markup");
const qsizetype LongestTable = longestFor("tables");
const qsizetype LongestSheet = longestFor("sheet");
const qsizetype LongestReply = longestFor("portal");
const qsizetype LongestPath = longestFor("paths");

constexpr qsizetype LongestName = 64;
constexpr qsizetype ShortTable = 1024;
constexpr int SheetsTaken = 4;
constexpr int LargeSheetsTaken = 2;
constexpr int NamesTaken = 400;

// Large inputs: a line of chat as long as a careless server may pass on, a bag of 100,000 items, and the stage with
// the longest fight.
constexpr int LongLine = 60'000;
constexpr int ManyItems = 100'000;
constexpr int LongestStage = 701040500;

QDir seeds;
QDir longerSeeds;

void keepLargeReply(const QByteArray& reply);
void keepLargeTable(const QString& name, const QByteArray& table);

/// Under the name libFuzzer would give it, among the seeds if the target's search makes inputs as long.
void keep(const QString& target, const QByteArray& input) {
    const bool searched = std::size_t(input.size()) <= fuzz::lengthsOf(target.toStdString()).searched;
    const QDir& folder = searched ? seeds : longerSeeds;
    if (!folder.mkpath(target))
        fuzz::fail("cannot make " + folder.filePath(target));
    QFile file(folder.filePath(target + "/" + QCryptographicHash::hash(input, QCryptographicHash::Sha1).toHex()));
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

/// Each body whole; and for each kind of body, its type alone and with a small number and a short text after it (a
/// letter, and the placeholder that the client fills), so that the search reaches each kind's reader from a short
/// input.
void keepBodies(const QList<QByteArray>& bodies) {
    std::set<char> types;
    for (const QByteArray& body : bodies) {
        keep("body", body);
        if (!body.isEmpty())
            types.insert(body.front());
    }
    for (const char type : types) {
        keep("body", QByteArray(1, type));
        keep("body", type + QByteArray::fromHex("01 00 01") + "a");
        keep("body", type + QByteArray::fromHex("01 00 02") + "%s");
    }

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
    // And as short as a search makes them, of the bodies that fit.
    QByteArray shortStream;
    for (const QByteArray& body : bodies) {
        if (std::size_t(shortStream.size() + body.size() + 5) <= fuzz::lengthsOf("frames").searched)
            shortStream += frameBody(body);
    }
    keep("frames", '\0' + shortStream);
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
                                                 keepLargeReply(reply.toUtf8());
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
        if (movie.size() <= LongestLayout && !file.contains("/textures/")) {
            keep("layout", movie);
            keep("xml", movie);
        }
    }
}

/// A sheet whose list ends otherwise than the pack's do, in its root's end, so that a reader is tried at a list's last
/// byte: trailing bytes, a letter cut short, a root left open or misspelt, and no end at all.
void keepEndings(const QByteArray& whole, const QByteArray& picture) {
    const QByteArray list = whole.trimmed();
    const QByteArray open = list.left(list.lastIndexOf("</"));
    for (const QByteArray& ending : {list + " x", list + "\xe5\x8a", open, open + "<SubTexture x='1'", open + "</Textu",
                                     open + "</TextureAtlaz>", open.chopped(4)})
        keep("sheet", ending + "\n--\n" + picture);
}

/// The smallest sheets and the largest, their list of frames before their picture.
void keepSheets(const QString& pack) {
    std::vector<std::pair<qsizetype, QString>> sheets;
    for (const QString& list : filesIn(pack + "/content/assets/textures", "*.xml"))
        sheets.emplace_back(QFileInfo(concat(list.chopped(4), ".", PackedPixels::Suffix)).size(), list.chopped(4));
    std::ranges::sort(sheets);
    const auto keepSheet = [](const QString& sheet) {
        keep("sheet", contentOf(sheet + ".xml") + "\n--\n" + contentOf(concat(sheet, ".", PackedPixels::Suffix)));
    };
    for (const auto& [size, sheet] : sheets | std::views::take(SheetsTaken))
        keepSheet(sheet);
    if (sheets.empty())
        fuzz::fail("the pack has no sheets");
    keepEndings(contentOf(sheets.front().second + ".xml"),
                contentOf(concat(sheets.front().second, ".", PackedPixels::Suffix)));
    // And the largest that fit, whose pictures are the largest of the pack.
    std::erase_if(sheets, [](const auto& sheet) {
        return sheet.first + QFileInfo(sheet.second + ".xml").size() > LongestSheet - 8;
    });
    for (const auto& [size, sheet] : sheets | std::views::reverse | std::views::take(LargeSheetsTaken))
        keepSheet(sheet);
}

void collectTexts(const QJsonValue& value, QStringList& texts) {
    if (value.isString())
        texts << value.toString();
    for (const QJsonValue item : value.toArray())
        collectTexts(item, texts);
    for (const QJsonValue item : value.toObject())
        collectTexts(item, texts);
}

/// For the login target, each table that the login reads: whole, in its shortest forms, and cut to its columns' names
/// and the rows that the login reads, as many as a search makes, so that the search works from a short input on what
/// the player's own state derives from it. The log names a table that is read while it is missing, and each row read
/// while it holds its columns alone.
void keepTablesTheLoginReads(Game& game, const QList<QByteArray>& login, const QString& pack) {
    QStringList lines;
    Log::setConsole([&](const QString& line) { lines << line; });
    for (const QString& file : filesIn(pack + "/content/assets/configs", "*.json")) {
        const QString name = QFileInfo(file).baseName();
        const QByteArray whole = contentOf(file);
        const QJsonObject rows = QJsonDocument::fromJson(whole).object();
        QJsonObject cut;
        cut.insert(u"define", rows.value(u"define"));
        const auto logIn = [&](std::optional<Table> table) {
            std::optional<Table> real = config().exchange(name, std::move(table));
            lines.clear();
            for (const QByteArray& body : login)
                fuzz::handle([&] { inject<IAppSocketParser>().parser(body); });
            game.wait(50);
            config().exchange(name, std::move(real));
        };
        logIn(std::nullopt);
        if (std::ranges::none_of(lines, [&](const QString& line) { return line.endsWith("type:" + name); }))
            continue;
        const QByteArray head = name.toUtf8() + "\n";
        keep("login", head + whole);
        keep("login", head + "{}");
        keep("login", head + "{\"define\":[\"a\"]}");

        // The rows, in the order read, as many as a search makes.
        logIn(Table(name, cut));
        const QString missing = "key not found, type:" + name + " | key:";
        QByteArray fits;
        for (const QString& line : lines) {
            const qsizetype at = line.indexOf(missing);
            const QString key = line.mid(at + missing.size());
            if (at < 0 || cut.contains(key) || !rows.contains(key))
                continue;
            cut.insert(key, rows.value(key));
            const QByteArray input = head + QJsonDocument(cut).toJson(QJsonDocument::Compact);
            if (std::size_t(input.size()) > fuzz::lengthsOf("login").searched)
                break;
            fits = input;
        }
        if (!fits.isEmpty())
            keep("login", fits);
    }
    Log::setConsole([](const QString&) {});
    for (const QByteArray& body : login)
        fuzz::handle([&] { inject<IAppSocketParser>().parser(body); });
    game.wait(50);
}

/// The tables whole; their short texts as names; their texts and the language file's that hold markup.
/// A table cut to its columns' names and as many of its first rows as fit in `ShortTable`, so that the search works on
/// each table, the largest too, from a short input.
void keepShortTable(const QString& name, const QByteArray& table) {
    const QJsonObject rows = QJsonDocument::fromJson(table).object();
    const QByteArray head = name.toUtf8() + "\n";
    QJsonObject cut;
    if (rows.contains(u"define"))
        cut.insert(u"define", rows.value(u"define"));
    QByteArray fits;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (row.key() == u"define")
            continue;
        cut.insert(row.key(), row.value());
        const QByteArray input = head + QJsonDocument(cut).toJson(QJsonDocument::Compact);
        if (input.size() > ShortTable)
            break;
        fits = input;
    }
    if (!fits.isEmpty() && fits.size() < head.size() + table.size())
        keep("tables", fits);
}

void keepTables(const QString& pack) {
    QStringList texts;
    for (const QString& file : filesIn(pack + "/content/assets/configs", "*.json")) {
        const QByteArray table = contentOf(file);
        keep("tables", QFileInfo(file).baseName().toUtf8() + "\n" + table);
        // Its shortest forms: no rows, and one column of a one-letter name.
        keep("tables", QFileInfo(file).baseName().toUtf8() + "\n{}");
        keep("tables", QFileInfo(file).baseName().toUtf8() + "\n{\"define\":[\"a\"]}");
        keepShortTable(QFileInfo(file).baseName(), table);
        keepLargeTable(QFileInfo(file).baseName(), table);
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

QByteArray repeated(QByteArrayView piece, qsizetype length) {
    QByteArray text;
    while (text.size() + piece.size() <= length)
        text += piece;
    return text;
}

/// A fight of the longest stage with its blows repeated, and one of nothing but rounds, each of about `LongestBody`.
void keepLargeFights(Game& game) {
    sandbox::Chance chance(1);
    SocketRecive14 packet = sandbox::Fight(sandbox::stageMatch(game.player(), LongestStage), chance).packet();
    std::vector<SocketCombatStep>& steps = packet.record.record;
    if (steps.size() > 2) {
        // The set-up first and the result last; what lies between comes again and again.
        const std::vector<SocketCombatStep> blows(steps.begin() + 1, steps.end() - 1);
        const qsizetype whole = encode(packet).size();
        steps.erase(steps.begin() + 1, steps.end() - 1);
        const qsizetype bare = encode(packet).size();
        const qsizetype times = (LongestBody - bare) / std::max<qsizetype>(whole - bare, 1);
        for (qsizetype time = 0; time < times; ++time)
            steps.insert(steps.end() - 1, blows.begin(), blows.end());
        keep("body", encode(packet));
    }
    const QByteArray result = QByteArray::fromHex("0c 01 00000000 00000000 00000000 00000000 00");
    const QByteArray start = QByteArray::fromHex("0e 02 00000000");
    keep("body", start + QByteArray(LongestBody - start.size() - result.size(), SocketRecive13::TYPE) + result);
}

/// A login whose bag holds as many items as fit, up to `ManyItems`.
void keepLargeLogin() {
    std::vector<int> templates;
    for (const Row& row : config().table("items")) {
        if (row["djlx"].number() != ItemType::Currency)
            templates.push_back(row.id());
    }
    if (templates.empty())
        return;
    SocketRecive1 packet{.login_flag = SocketRecive1::LoggedIn};
    for (int id = 1; id <= ManyItems; ++id)
        packet.socketItems.push_back({.id = id, .tpl = templates[id * 7 % templates.size()], .count = 1});
    QByteArray body = encode(packet);
    if (body.size() > LongestBody) {
        packet.socketItems.resize(packet.socketItems.size() * LongestBody / body.size());
        body = encode(packet);
    }
    keep("body", body);
}

/// Lines of chat and mail whose text or sender's name is `LongLine` characters long, alone and in a stream.
void keepLongLines() {
    const QString letters(LongLine, u'a');
    const QString words = QString::fromLatin1(repeated("ab ", LongLine));
    // A text on the wire has at most 65,535 bytes, and these take three each.
    const QString chinese(LongLine / 3, u'好');
    keep("markup", QString(LongLine, u'好').toUtf8());
    QByteArray stream;
    for (const QString& line : {letters, words, chinese}) {
        const QByteArray chat =
            encode(SocketRecive15{{.act = SocketChatVO::World, .num = 7, .name = "齐天", .content = line}});
        keep("body", chat);
        keep("markup", line.toUtf8());
        if (stream.size() + chat.size() < LongestFrames - 64)
            stream += frameBody(chat);
    }
    keep("body", encode(SocketRecive15{{.act = SocketChatVO::Private, .num = 7, .name = letters, .content = "好"}}));
    keep("body", encode(SocketRecive24{{.id = 1, .type = SocketMailVO::System, .content = words, .name = letters}}));
    keep("frames", '\0' + stream);

    keep("markup", repeated("<font color='#ff0000' size='30'>ab <b>好</b></font>", LongestMarkup));
    keep("markup", repeated("<b><u>", LongestMarkup));
    keep("markup", repeated("&amp;&#x597d;<br>", LongestMarkup));
    keep("paths", repeated("a", LongestPath));
    keep("paths", repeated("../", LongestPath));
    keep("paths", repeated("好/", LongestPath));
}

/// Each list in a reply repeated up to the longest reply, and each of its texts made as long as fits.
void keepLargeReply(const QByteArray& reply) {
    QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return;
    const auto grown = [](QJsonObject fields, const auto& each) -> QJsonObject {
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            if (field->isArray() && !field->toArray().isEmpty()) {
                QJsonArray list = field->toArray();
                const qsizetype once = QJsonDocument(list).toJson(QJsonDocument::Compact).size();
                QJsonArray longer;
                for (qsizetype size = 0; size + once < LongestReply - 1024; size += once) {
                    for (const QJsonValue item : list)
                        longer.append(item);
                }
                *field = longer;
            } else if (field->isObject()) {
                *field = each(field->toObject(), each);
            }
        }
        return fields;
    };
    keep("portal", QJsonDocument(grown(document.object(), grown)).toJson(QJsonDocument::Compact));
    // And its longest text as long as a line of chat may be.
    QJsonObject fields = document.object();
    auto longest = fields.end();
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        if (field->isString() && (longest == fields.end() || field->toString().size() > longest->toString().size()))
            longest = field;
    }
    if (longest != fields.end()) {
        *longest = QString(LongLine, u'a');
        keep("portal", QJsonDocument(fields).toJson(QJsonDocument::Compact));
    }
}

/// A table with its rows repeated under keys of their own, as long as fits.
void keepLargeTable(const QString& name, const QByteArray& table) {
    const QJsonDocument document = QJsonDocument::fromJson(table);
    const qsizetype times = LongestTable / std::max<qsizetype>(table.size(), 1);
    if (times < 2)
        return;
    QByteArray longer;
    if (document.isArray()) {
        QJsonArray rows;
        for (qsizetype time = 0; time < times; ++time) {
            for (const QJsonValue row : document.array())
                rows.append(row);
        }
        longer = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    } else if (document.isObject()) {
        const QJsonObject once = document.object();
        QJsonObject rows;
        for (qsizetype time = 0; time < times; ++time) {
            for (auto row = once.begin(); row != once.end(); ++row)
                rows.insert(time == 0 ? row.key() : concat(row.key(), time), row.value());
        }
        longer = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    }
    if (!longer.isEmpty() && longer.size() <= LongestTable)
        keep("tables", name.toUtf8() + "\n" + longer);
}

/// A sheet of `side` x `side` pixels of one colour in full colour, of which `shown` x `shown` are cut into square
/// frames of `frame`: its list, a line "--" and its picture.
QByteArray plainSheet(int side, int shown, int frame) {
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgba(200, 40, 40, 255));
    QByteArray list = "<TextureAtlas>";
    for (int y = 0, name = 0; y + frame <= shown; y += frame) {
        for (int x = 0; x + frame <= shown; x += frame, ++name)
            list += concat("<SubTexture name=\"", name, "\" x=\"", x, "\" y=\"", y, "\" width=\"", frame,
                           "\" height=\"", frame, "\"/>")
                        .toUtf8();
    }
    return list + "</TextureAtlas>\n--\n" + PackedPixels::pack(picture);
}

/// A layout that shows one drawing of `side` x `side`.
QByteArray drawing(int side) {
    const QString drawing = concat("<svg viewBox=\"0 0 ", side, " ", side, "\" xmlns=\"http://www.w3.org/2000/svg\">",
                                   "<rect fill=\"#a8c9a4\" width=\"", side, "\" height=\"", side, "\"/></svg>");
    return concat("<movie><picture id=\"0\" w=\"", side, "\" h=\"", side, "\">", drawing.toHtmlEscaped(),
                  "</picture><bitmap picture=\"0\"/></movie>")
        .toUtf8();
}

/// What a search grows from where the client's own inputs are large or few: the smallest forms of what each reader
/// takes.
void keepSmallInputs() {
    for (const char* document :
         {"<a/>", "<a b=\"c\" d='e'>f<g/>h</a>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\r\n</a>",
          "<!-- c --><a><![CDATA[<b>]]><?i j?></a>", "<a b=\"&lt;&#65;&#x597d;\">&amp;&gt;&quot;&apos;</a>",
          "\xef\xbb\xbf<a:b c:d=\"\xe5\xa5\xbd\">\xe5\xa5\xbd</a:b>"})
        keep("xml", document);
    for (const char* markup : {"<font color='#ff0000' size='30'>ab <b>好</b></font>", "<b><u>a</u></b>c",
                               "&amp;&#x597d;<br>&lt;", "<a href='event:x'>y</a>", "< / b >\na\r\nb"})
        keep("markup", markup);
    keep("layout", drawing(16));
    keep("layout", "<movie><clip name=\"a\" frames=\"2\"><frame n=\"1\"><rect w=\"4\" h=\"4\" fill=\"#ff0000\"/>"
                   "</frame><text size=\"12\" wrap=\"true\" w=\"40\">a\\nb</text></clip></movie>");
    const QByteArray sheet = plainSheet(16, 16, 8);
    const qsizetype separator = sheet.indexOf("\n--\n");
    keep("sheet", sheet);
    keepEndings(sheet.left(separator), sheet.mid(separator + 4));
    for (const char* name : {"a", "a/b.png", "../a", "a/../../b", "/a", "storage:/a", "a\\b", "好"})
        keep("paths", name);
}

void keepLargePictures() {
    keep("layout", drawing(2048));
    keep("layout", drawing(16000));
    keep("sheet", plainSheet(2048, 2048, 256));
    keep("sheet", plainSheet(8192, 64, 64));
}

QByteArray decoded(const QString& path) {
    const QByteArray content = contentOf(path);
    if (!path.endsWith(".hex"))
        return content;
    QByteArray digits;
    for (const QByteArray& line : content.split('\n')) {
        if (!line.trimmed().startsWith('#'))
            digits += line;
    }
    return QByteArray::fromHex(digits);
}

/// Each target's kept inputs, as bytes.
int writeRegressions(const QString& from, const QString& to) {
    for (const QString& file : filesIn(from, "*")) {
        const QString target = QFileInfo(file).dir().dirName();
        const QString written = concat(to, "/", target, "/", QFileInfo(file).completeBaseName());
        QFile out(written);
        if (!QDir().mkpath(QFileInfo(written).path()) || !out.open(QIODevice::WriteOnly) ||
            out.write(decoded(file)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(written));
            return 1;
        }
    }
    return 0;
}

int printHex(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    for (qsizetype at = 0; at < bytes.size(); at += 32)
        std::printf("%s\n", bytes.mid(at, 32).toHex(' ').constData());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && argv[1] == std::string_view("--regressions"))
        return writeRegressions(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && argv[1] == std::string_view("--hex"))
        return printHex(QString::fromLocal8Bit(argv[2]));
    if (argc != 3) {
        std::fprintf(stderr, "usage: kestu-fuzz-seeds SEEDS LONGER | --regressions FOLDER TARGETS | --hex FILE\n");
        return 2;
    }
    fuzz::startOffscreen(&argc, &argv);
    seeds.setPath(QString::fromLocal8Bit(argv[1]));
    longerSeeds.setPath(QString::fromLocal8Bit(argv[2]));
    const QString pack = buildRoot() + "/pack";

    Scope recording;
    QList<QByteArray> login;
    ZDSocketService::getInstance().received.add({&recording, [&](const QByteArray& body) { login << body; }});
    Game game = Game::loggedIn("demo", fuzz::keepFewItems);
    recording.reset();
    QList<QByteArray> bodies;
    for (const PacketSample& sample : replySamples())
        bodies << sample.bytes;
    keepBodies(bodies + login);
    keepTablesTheLoginReads(game, login, pack);
    keepLargeFights(game);
    keepLargeLogin();
    keepLongLines();

    keepLayouts(pack);
    keepSheets(pack);
    keepTables(pack);
    keepLargePictures();
    keepSmallInputs();
    keepReplies(game);
    std::fflush(stdout);
    std::_Exit(0);
}
