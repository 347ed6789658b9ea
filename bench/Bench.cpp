#include "PeakHeap.h"
#include "commonModule/helpers/AssetPathHelper.h"
#include "commonModule/models/packets/DungeonPackets.h"
#include "commonModule/models/packets/ItemPackets.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/IAppSocketParser.h"
#include "gameModule/models/ChatModel.h"
#include "gameModule/models/FarmModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/signals/PlayerSignalBuses.h"
#include "gameModule/views/combat/CombatRecordView.h"
#include "libs/services/SocketFrames.h"
#include "libs/services/ZDSocketService.h"
#include "libs/services/ZDSpriteManager.h"
#include "platform/XmlElement.h"
#include "platform/display/painting/Window.h"
#include "platform/display/pictures/PackedPixels.h"
#include "platform/display/pictures/RasterFiles.h"
#include "platform/display/text/TextBlock.h"
#include "platform/files/FileTree.h"
#include "platform/layout/DrawingsAhead.h"
#include "sandbox/game/FightSides.h"
#include "support/Combat.h"
#include "support/Memory.h"
#include "support/Offscreen.h"
#include "support/Screens.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <numeric>
#include <thread>

// Drives the real client, offscreen at 1920 x 1080. The counter "copies" gives each time in the unit that does not
// depend on the machine: one full-screen image copy, measured in the same run. The content server answers on a thread
// of its own, as in play, where it stands apart from the client.
//
// Virtual time runs as fast as the client can go, so what a player would wait for is counted as each frame's work,
// or the thirtieth of a second at which a window paints, whichever is longer ("_ms"); "work_ms" is the work alone.

namespace kestu {
namespace {

constexpr Size Display{1920, 1080};
constexpr double FramePeriod = 1.0 / 30;

/// The longest record that the sandbox makes: a stage of two waves.
constexpr int LongestStage = 701040500;

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double copyScreen() {
    static QImage from(cut(Display.width), cut(Display.height), QImage::Format_RGB32);
    static QImage to = (from.fill(Qt::red), from.copy());
    return secondsOf([] { benchmark::DoNotOptimize(std::memcpy(to.bits(), from.constBits(), from.sizeInBytes())); });
}

double mean(std::span<const double> samples) {
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), 0.0) / sizeOf(samples);
}

/// The share `part` of the samples lies at or below it.
double percentile(std::vector<double> samples, double part) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(part * sizeOf(samples)))];
}

/// A stretch of frames as a player sits through it.
struct Wait {
    double felt = 0;
    double work = 0;
    int frames = 0;

    void add(double seconds, double period = FramePeriod) {
        felt += std::max(seconds, period);
        work += seconds;
        frames += period > 0 ? 1 : 0;
    }
};

CombatRecordView* playback(Node& node) {
    if (auto* view = dynamic_cast<CombatRecordView*>(&node))
        return view;
    if (auto* container = dynamic_cast<Container*>(&node)) {
        for (const Ref<Node>& child : container->children()) {
            if (CombatRecordView* view = playback(*child))
                return view;
        }
    }
    return nullptr;
}

enum class LargestPicture { FullColour, Palette, Refused, HalfPaletteMadeSmaller, PaletteMadeSmaller };
/// Letters of one kind, as a server that means harm would send them: `piece` over and over after `head` in each
/// paragraph. A piece may be markup.
struct HostileLetters {
    const char* name;
    QString piece;
    QString head = "";
};

/// Markup of at most `bytes` bytes of UTF-8 in paragraphs of `TextBlock::MostInAParagraph - 1` units each, each laid
/// out whole, of letters of one kind.
QString hostileText(const HostileLetters& letters, qsizetype bytes) {
    const qsizetype units = sizeOf(parseMarkup(letters.piece).front().text);
    const QString paragraph =
        letters.head + letters.piece.repeated((TextBlock::MostInAParagraph - 1 - sizeOf(letters.head)) / units);
    const QString breaking = "\n";
    const qsizetype paragraphBytes = paragraph.toUtf8().size() + breaking.size();
    QString text = QStringList(cut64(bytes / paragraphBytes), paragraph).join(breaking);
    const qsizetype pieceBytes = letters.piece.toUtf8().size();
    const qsizetype left = bytes - text.toUtf8().size() - breaking.size() - letters.head.toUtf8().size();
    if (left >= pieceBytes)
        text += breaking + letters.head + letters.piece.repeated(left / pieceBytes);
    return text;
}

/// Every kind of letter that costs Qt its own work: Latin with and without blanks, Chinese, Arabic (right to left,
/// joined), a direction that turns at every letter, a letter under a paragraph of combining marks, and links.
const HostileLetters HostileKinds[] = {
    {"latin", "a"},
    {"latin_spaced", "ab "},
    {"chinese", "字"},
    {"arabic", "ب"},
    {"turning", "aب"},
    {"marks", "\u0301", "a"},
    {"links", "<a href='event:x'><u>a</u></a>"},
};

class Bench {
public:
    void screenCopy(benchmark::State& state) { measure(state, copyScreen); }

    void mapFrame(benchmark::State& state) {
        _game.wait(1000);
        _display.refresh();
        measure(state, [this] { return frame(); });
    }

    /// The largest picture that a file may unpack to, decoded as a sheet's is on a worker: in full colour (the most
    /// bytes) or through a palette (the most pixels); the refusal of a blank 8192 x 8192, unpacked no further
    /// than its header and the heads of its blocks; and pictures through a palette at four times the device's
    /// density, made no denser than it as a loaded picture is. "peak_heap_MB" is the most that the heap held beyond
    /// what it held before; what the page reserve lends (`PixelMemory`) is apart from it.
    void largestPicture(benchmark::State& state, LargestPicture kind) {
        const auto atDensity = [](QByteArray bytes, quint32 hundredths) {
            const auto little = qToLittleEndian(hundredths);
            return bytes.replace(16, sizeof little, reinterpret_cast<const char*>(&little), sizeof little);
        };
        const QByteArray bytes = [&] {
            switch (kind) {
            case LargestPicture::FullColour: return blankPackedPixels(2048, 2048);
            case LargestPicture::Palette: return blankPackedPixels(4096, 4096, true);
            case LargestPicture::Refused: return blankPackedPixels(8192, 8192);
            case LargestPicture::HalfPaletteMadeSmaller: return atDensity(blankPackedPixels(4096, 2048, true), 400);
            case LargestPicture::PaletteMadeSmaller: return atDensity(blankPackedPixels(4096, 4096, true), 400);
            }
            return QByteArray();
        }();
        const bool smaller =
            kind == LargestPicture::HalfPaletteMadeSmaller || kind == LargestPicture::PaletteMadeSmaller;
        qsizetype pixels = 0;
        double peak = 0;
        measure(state, [&] {
            startCountingHeap();
            const double seconds = secondsOf([&] {
                const Image picture = smaller ? Image::decode(bytes).noDenserThan(1) : Image::decode(bytes);
                pixels = picture.pixelBytes();
                benchmark::DoNotOptimize(picture);
            });
            stopCountingHeap();
            peak = std::max(peak, static_cast<double>(peakHeapGrowth()));
            return seconds;
        });
        state.counters["unpacked_MiB"] = static_cast<double>(pixels) / (1 << 20);
        state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1e3;
        state.counters["peak_heap_MB"] = peak / 1e6;
    }

    /// The pack's largest sheet through a palette, padded to 4096 x 4096 as a packer that makes a power of two would
    /// pad it, taken from the mirror as a sheet downloaded before: from the request until its frames are cut.
    /// "unpack_ms" is its picture's unpacking alone, "peak_heap_MB" the most that the heap held beyond what it held
    /// before, "held_MiB" what its frames hold.
    void largestAtlas(benchmark::State& state) {
        const QString baked = buildRoot() + "/pack/content/assets/textures/1004/yanshi";
        QFile listFile(baked + ".xml");
        QFile pictureFile(concat(baked, ".", PackedPixels::Suffix));
        if (!listFile.open(QIODevice::ReadOnly) || !pictureFile.open(QIODevice::ReadOnly))
            throw Error("the pack has no sheet ", baked);
        const QByteArray list = listFile.readAll();
        const QImage sheet = PackedPixels::unpack(pictureFile.readAll());
        QImage atlas(4096, 4096, QImage::Format_Indexed8);
        atlas.setColorTable(sheet.colorTable());
        atlas.fill(std::max<int>(0, static_cast<int>(sheet.colorTable().indexOf(0))));
        for (int y = 0; y < sheet.height(); ++y)
            std::memcpy(atlas.scanLine(y), sheet.constScanLine(y), static_cast<std::size_t>(sheet.width()));
        atlas.setDevicePixelRatio(sheet.devicePixelRatio());
        const QByteArray picture = PackedPixels::pack(atlas);
        double unpack = 0;
        double peak = 0;
        qsizetype held = 0;
        int frames = 0;
        measure(state, [&] {
            unpack = secondsOf([&] { benchmark::DoNotOptimize(Image::decode(picture)); });
            const QString path = mirrorSheet("atlas", list, picture);
            startCountingHeap();
            const double seconds = secondsOf([&] { waitForSheet(path); });
            stopCountingHeap();
            peak = std::max(peak, static_cast<double>(peakHeapGrowth()));
            frames = sprites().getSpriteActionFrameNum(path);
            held = sprites().heldBytes();
            _game.wait(BudgetCache<QString, int>::ShownLately + 1);
            sprites().letGo(0);
            return seconds;
        });
        state.counters["unpack_ms"] = unpack * 1e3;
        state.counters["frames"] = frames;
        state.counters["held_MiB"] = static_cast<double>(held) / (1 << 20);
        state.counters["peak_heap_MB"] = peak / 1e6;
        state.counters["file_kB"] = static_cast<double>(picture.size()) / 1e3;
    }

    /// A sheet whose list names `state.range()` frames of `side` x `side`, each at a place of its own in a blank
    /// picture of the most bytes, taken from the mirror. "peak_heap_MB" is the most that the heap held beyond what it
    /// held before, "peak_resident_MB" the same of the process's resident memory; "kept_resident_MB" and "kept_heap_MB"
    /// are what stays of either three seconds after the sheet has arrived or failed.
    void hostileSheetFrames(benchmark::State& state, int side) {
        const int frames = cut(state.range());
        const int places = 2048 - side;
        QByteArray list = "<TextureAtlas>";
        for (int frame = 0; frame < frames; ++frame) {
            list += concat("<SubTexture name='", frame, "' x='", frame % places, "' y='", frame / places * 8,
                           "' width='", side, "' height='", side, "'/>")
                        .toUtf8();
        }
        list += "</TextureAtlas>";
        const QByteArray picture = blankPackedPixels(2048, 2048);
        double peak = 0;
        double peakResident = 0;
        double keptResident = 0;
        double keptHeap = 0;
        int held = 0;
        measure(state, [&] {
            const QString path = mirrorSheet("frames", list, picture);
            _game.wait(0);
            const double resident = residentMemory();
            const double heap = heapInUse();
            resetPeakResidentMemory();
            startCountingHeap();
            const double seconds = secondsOf([&] { waitForSheet(path); });
            stopCountingHeap();
            peak = static_cast<double>(peakHeapGrowth());
            peakResident = peakResidentMemory() - resident;
            held = sprites().getSpriteActionFrameNum(path);
            // Such a sheet is meant to fail.
            forgetConsoleLines(path);
            _game.wait(3000);
            keptResident = residentMemory() - resident;
            keptHeap = heapInUse() - heap;
            sprites().letGo(0);
            return seconds;
        });
        state.counters["frames_held"] = held;
        state.counters["list_MB"] = static_cast<double>(list.size()) / 1e6;
        state.counters["peak_heap_MB"] = peak / 1e6;
        state.counters["peak_resident_MB"] = peakResident / 1e6;
        state.counters["kept_resident_MB"] = keptResident / 1e6;
        state.counters["kept_heap_MB"] = keptHeap / 1e6;
    }

    /// The rasters of the screens' drawings, made at the start on the main screen standing idle, before anything else
    /// is measured, so that the first openings below unpack them from disk. The time is the real time that it took,
    /// "cpu_ms" the processor's, "disk_MB" what they keep.
    void drawingsAhead(benchmark::State& state) {
        measure(state, [this] { return _drawingsMade; });
        state.counters["cpu_ms"] = DrawingsAhead::getInstance().seconds() * 1e3;
        state.counters["made"] = DrawingsAhead::getInstance().made();
        state.counters["disk_MB"] = static_cast<double>(RasterFiles::bytes()) / 1e6;
    }

    /// One iteration is the average frame of one fight, from the end of its loading screen to its result. The worst
    /// frame and the 95th percentile are of all frames of all its fights.
    void battleFrame(benchmark::State& state, bool longest) {
        double peak = 0;
        std::vector<double> all;
        measure(state, [&] {
            play(longest ? stagePacket(LongestStage) : duelPacket());
            _game.waitUntil([this] { return _game.has("loading_combat"); });
            _game.waitUntil([this] { return !_game.has("loading_combat"); });
            std::vector<double> frames;
            while (!fightIsOver()) {
                frames.push_back(fightFrame());
                peak = frames.size() % 30 == 0 ? std::max(peak, heapInUse()) : peak;
            }
            state.counters["frames"] = sizeOf(frames);
            all.insert(all.end(), frames.begin(), frames.end());
            _game.act(closeScreens);
            return mean(frames);
        });
        state.counters["worst_ms"] = std::ranges::max(all) * 1e3;
        state.counters["p95_ms"] = percentile(all, 0.95) * 1e3;
        state.counters["peak_heap_MB"] = peak / 1e6;
    }

    /// The pack's layouts, all of them, read into trees as a screen reads its own. "MB" is what they hold.
    void layoutsRead(benchmark::State& state) {
        std::vector<QByteArray> layouts;
        for (QDirIterator each(buildRoot() + "/pack", {"*.movie"}, QDir::Files, QDirIterator::Subdirectories);
             each.hasNext();) {
            QFile file(each.next());
            if (file.open(QIODevice::ReadOnly))
                layouts.push_back(file.readAll());
        }
        measure(state, [&] {
            return secondsOf([&] {
                for (const QByteArray& layout : layouts)
                    benchmark::DoNotOptimize(XmlElement::parse(layout));
            });
        });
        state.counters["layouts"] = sizeOf(layouts);
        state.counters["MB"] =
            std::accumulate(layouts.begin(), layouts.end(), 0.0,
                            [](double sum, const QByteArray& layout) { return sum + layout.size(); }) /
            1e6;
    }

    /// From the fight's packet to the first blow. The first fight of the session is apart from the later ones.
    void fightStart(benchmark::State& state) {
        std::vector<Wait> waits;
        measure(state, [&] {
            waits.push_back(untilFirstBlow(duelPacket()));
            finishFight(_game);
            _game.act(closeScreens);
            _display.refresh();
            return waits.back().felt;
        });
        const std::span<const Wait> later = std::span(waits).subspan(1);
        state.counters["first_ms"] = waits.front().felt * 1e3;
        state.counters["first_work_ms"] = waits.front().work * 1e3;
        state.counters["later_ms"] = mean(feltOf(later)) * 1e3;
        state.counters["later_work_ms"] = mean(workOf(later)) * 1e3;
    }

    /// From the request to the paint of the frame in which the screen's layout shows.
    void open(benchmark::State& state, const Screen& screen) {
        const auto openAndClose = [&] {
            Wait wait;
            wait.add(secondsOf([&] {
                         EventLoop::getInstance().turn(screen.open);
                         EventLoop::getInstance().advance(0);
                         _display.refresh();
                     }),
                     0);
            for (Millis end = getTimer() + 10'000; !showsLayout(screen.layout); wait.add(frame())) {
                if (getTimer() >= end)
                    throw Error("the screen ", screen.layout, " did not show");
            }
            // A frame ends in the wait for what has arrived, after its paint: the layout may have come there.
            wait.add(secondsOf([this] { _display.refresh(); }), 0);
            _game.wait(200);
            _display.refresh();
            _game.act(closeScreens);
            _game.clearSent();
            _game.takeSounds();
            _display.refresh();
            return wait;
        };
        fillChatTicker();
        const Wait first = openAndClose();
        state.counters["first_ms"] = first.felt * 1e3;
        state.counters["first_work_ms"] = first.work * 1e3;
        state.counters["first_copies"] = first.felt / _screenCopy;
        for (int i = 0; i < 3; ++i)
            openAndClose();
        const double before = heapInUse();
        measure(state, [&] { return openAndClose().felt; });
        state.counters["growth_kB"] = (heapInUse() - before) / 1e3;
    }

    /// From the login screen, over the socket, to the main screen's first paint, for an account with this many items
    /// and a tenth as many partners.
    void login(benchmark::State& state) {
        const int items = static_cast<int>(state.range());
        const QString account = concat("hoarder", items);
        stockUp(_game.sandbox().addPlayer(account, concat("藏", items), 60), items);
        std::vector<Wait> waits;
        measure(state, [&] {
            _game.cutConnection();
            _game.confirm();
            _game.wait(500);
            if (_game.has("main"))
                throw Error("the main screen stays after the connection is cut");
            _display.refresh();
            Wait wait;
            wait.add(secondsOf([&] { _game.startLogIn(account); }), 0);
            for (Millis end = getTimer() + 30'000; !showsLayout("main"); wait.add(frame())) {
                if (getTimer() >= end)
                    throw Error("the main screen did not show");
            }
            wait.add(secondsOf([this] { _display.refresh(); }), 0);
            _game.wait(500);
            _display.refresh();
            waits.push_back(wait);
            return wait.felt;
        });
        state.counters["work_ms"] = mean(workOf(waits)) * 1e3;
        state.counters["frames"] = waits.back().frames;
    }

    /// A fight of nothing but round steps, each one byte, up to a result, in a body of `state.range()` bytes.
    void hostileFight(benchmark::State& state) {
        const QByteArray result = QByteArray::fromHex("0c 01 00000000 00000000 00000000 00000000 00");
        QByteArray body = QByteArray::fromHex("0e 02 00000000");
        body += QByteArray(cut64(state.range()) - body.size() - result.size(), SocketRecive13::TYPE) + result;
        measureBody(state, body);
    }

    /// A login whose body holds `state.range()` items, while the main screen stands.
    void hostileLogin(benchmark::State& state) { measureBody(state, loginBody(cut(state.range()))); }

    /// A deletion of `state.range()` items from a bag that holds them all, after a login that brought them.
    void hostileDeletion(benchmark::State& state) {
        const int count = cut(state.range());
        inject<IAppSocketParser>().parser(loginBody(count));
        SocketRecive200 deletion{.del_type = SocketRecive200::Items};
        for (int id = count; id >= 1; --id)
            deletion.list.push_back(id);
        measureBody(state, encode(deletion));
    }

    /// A world line of `state.range()` characters, all `a` or `ab ` over and over, in its text or as its sender's
    /// name (cut to what a text on the wire holds), while the main screen's ticker shows. Each iteration is one more
    /// such line, so a cost that grew with the lines held would show in the later ones; "paint_ms" is the frame after.
    void hostileChatLine(benchmark::State& state, bool spaced, bool asName) {
        const int length = cut(state.range());
        const QString text = QString(spaced ? "ab " : "a").repeated(length).left(length);
        SocketRecive15 line{{.act = SocketChatVO::World, .num = 9, .name = "阿宝", .content = "嗨"}};
        (asName ? line.scVO.name : line.scVO.content) = text;
        double paint = 0;
        measureBody(state, encode(line), [&] { paint = std::max(paint, secondsOf([this] { _display.refresh(); })); });
        state.counters["paint_ms"] = paint * 1e3;
    }

    /// Markup of `state.range()` characters as a careless or hostile server might send it, `head`, then `piece` over
    /// and over, then `tail`, as a message that the info toast shows or as a line of the hang-up log that the status
    /// strip shows. "paint_ms" is the frame after.
    void hostileMarkup(benchmark::State& state, const QString& head, const QString& piece, const QString& tail,
                       bool asLog) {
        const int length = cut(state.range()) - sizeOf(head) - sizeOf(tail);
        const QString markup = head + piece.repeated(length / sizeOf(piece) + 1).left(length) + tail;
        const QByteArray body = asLog ? encode(SocketRecive15{{.act = SocketChatVO::HangUpLog, .content = markup}})
                                      : encode(SocketRecive250{.code = SocketRecive250::Info, .msg = markup});
        double paint = 0;
        measureBody(state, body, [&] { paint = std::max(paint, secondsOf([this] { _display.refresh(); })); });
        state.counters["paint_ms"] = paint * 1e3;
    }

    /// From the request to the paint of the hang-up screen, whose log shows every line that the farm keeps, each of
    /// `state.range()` letters and no blank.
    void hostileHangUpLog(benchmark::State& state) {
        const QString line = QString("a").repeated(cut(state.range()));
        for (int count = 0; count < FarmModel::MaxDetails; ++count)
            inject<IAppSocketParser>().parser(
                encode(SocketRecive15{{.act = SocketChatVO::HangUpLog, .content = line}}));
        open(state, *std::ranges::find(gameScreens(), QString("gameInfo"), &Screen::layout));
    }

    /// One text of letters of one kind (`hostileText`) of `state.range()` bytes of markup, read and laid out in a
    /// wrapping field as wide as the notice's, as the most that a field lays out. "heap_MB" is what the block holds on
    /// the heap, "counted_MB" what it counts of that for the kept texts.
    void hostileLayout(benchmark::State& state, const HostileLetters& letters) {
        const QString markup = hostileText(letters, state.range());
        const TextStyle style{.size = 21, .wrap = true, .leading = 8};
        double heap = 0;
        double counted = 0;
        measure(state, [&] {
            const double before = heapInUse();
            std::optional<TextBlock> block;
            const double seconds = secondsOf([&] { block.emplace(parseMarkup(markup), style, 552, true); });
            heap = heapInUse() - before;
            counted = static_cast<double>(block->bytes());
            return seconds;
        });
        state.counters["heap_MB"] = heap / 1e6;
        state.counters["counted_MB"] = counted / 1e6;
    }

    /// From the request to the paint of the hang-up screen, whose log shows every line that the farm keeps, each as
    /// long as a text on the wire may be, of letters of one kind (`hostileText`). "line_ms" is the longest of three
    /// more lines, each with the farm's record that comes with it, with the screen open, up to the paint.
    void hostileHangUpLogOf(benchmark::State& state, const HostileLetters& letters) {
        // Each line begins with its number, so that each changes the log.
        const QString text = hostileText(letters, std::numeric_limits<std::uint16_t>::max());
        int lines = 0;
        const auto nextLine = [&] {
            const QString number = QString::number(++lines);
            return encode(
                SocketRecive15{{.act = SocketChatVO::HangUpLog, .content = number + text.mid(number.size())}});
        };
        for (int count = 0; count < FarmModel::MaxDetails; ++count)
            inject<IAppSocketParser>().parser(nextLine());
        const Screen& screen = *std::ranges::find(gameScreens(), QString("gameInfo"), &Screen::layout);
        open(state, screen);
        _game.act(screen.open);
        _game.waitUntil([&] { return showsLayout(screen.layout); });
        _display.refresh();
        const QByteArray farmBody = encode(SocketRecive26{_game.player().farm});
        double longest = 0;
        for (int i = 0; i < 3; ++i) {
            const QByteArray lineBody = nextLine();
            longest = std::max(longest, secondsOf([&] {
                                   _game.act([&] {
                                       inject<IAppSocketParser>().parser(lineBody);
                                       inject<IAppSocketParser>().parser(farmBody);
                                   });
                                   _display.refresh();
                               }));
        }
        _game.act(closeScreens);
        _display.refresh();
        state.counters["line_ms"] = longest * 1e3;
    }

    /// From a tap on 公告 in the settings to the paint of the frame that shows the one notice that the portal lists,
    /// of `state.range()` bytes of letters of one kind (`hostileText`); the portal answers in this process, so its
    /// answer is counted too. "held_MB" is what the heap holds beyond what it held before, once the settings have
    /// closed. A reply past the portal's bound shows no notice.
    void hostileNotice(benchmark::State& state, const HostileLetters& letters) {
        sandbox::Portal& portal = _game.sandbox().portal();
        const std::vector<sandbox::Portal::Notice> standing = portal.notices;
        portal.notices = {{"公告", hostileText(letters, state.range())}};
        // With room for the JSON around it.
        const bool shows = sizeOf(portal.notices.front().content) <= ReplyBounds::MostPortalText - (64 << 10);
        const double before = heapInUse();
        measure(state, [&] {
            _game.open(inject<SettingSignalBus>().doOpen);
            _display.refresh();
            const double seconds = secondsOf([&] {
                _game.tap("set/btn_notice");
                _display.refresh();
            });
            if ((_game.text("notice/txt_title") == "公告") != shows)
                throw Error(shows ? "the notice did not show" : "a notice past the portal's bound showed");
            _game.act(closeScreens);
            _display.refresh();
            return seconds;
        });
        _game.wait(3000);
        _display.refresh();
        state.counters["held_MB"] = (heapInUse() - before) / 1e6;
        portal.notices = standing;
    }

    /// From a tap on the shop's button, while this many updates of an item wait in the connection, to the paint of the
    /// frame in which the shop shows. "bodies_left" is how many the client had still to handle then.
    void floodTap(benchmark::State& state) {
        const int bodies = cut(state.range());
        SocketItemVO silver = *_game.player().stackOf(Currency::Silver);
        QByteArray flood;
        for (int count = 1; count <= bodies; ++count) {
            silver.count = count;
            flood += frameBody(encode(SocketRecive8{silver}));
        }
        int handled = 0;
        Scope counting;
        ZDSocketService::getInstance().received.add({&counting, [&] { ++handled; }});
        int left = 0;
        measure(state, [&] {
            handled = 0;
            const Point spot = _game.spotOn(*_game.node("menu/b_shop"));
            _game.sandbox().game().pushBytes(flood);
            Wait wait;
            wait.add(secondsOf([&] { stage().pressPointer(spot); }), 0);
            wait.add(frame());
            wait.add(secondsOf([&] { stage().releasePointer(spot); }), 0);
            for (Millis end = getTimer() + 30'000; !showsLayout("shop"); wait.add(frame())) {
                if (getTimer() >= end)
                    throw Error("the shop did not show");
            }
            wait.add(secondsOf([this] { _display.refresh(); }), 0);
            left = bodies - handled;
            _game.waitUntil([] { return !ZDSocketService::getInstance().behind(); });
            _game.act(closeScreens);
            _display.refresh();
            return wait.felt;
        });
        state.counters["bodies_left"] = left;
    }

private:
    /// Puts a sheet of a name not used before in the mirror, as if it had been downloaded, and gives its path.
    QString mirrorSheet(const QString& name, const QByteArray& list, const QByteArray& picture) {
        const QString path = AssetPathHelper::spritePath(concat("bench_", name, ++_sheets), "stand");
        if (!storageFiles().write(path + ".xml", list) ||
            !storageFiles().write(concat(path, ".", PackedPixels::Suffix), picture))
            throw Error("the mirror cannot be written");
        return path;
    }

    /// Asks for the sheet until it has arrived or failed.
    void waitForSheet(const QString& path) {
        _game.waitUntil([&] { return sprites().getSpriteActionFrameNum(path) > 0 || sprites().hasFailed(path); },
                        120'000);
    }

    /// Hands a body to the client as its connection would, and lets it settle. "turn_ms" is the turn that reads the
    /// body and acts on it; "settled_ms" adds every later turn until the client is idle, so it bounds the longest of
    /// them. The heap counts everything that the body made the client hold at once.
    void measureBody(benchmark::State& state, const QByteArray& body, const std::function<void()>& after = {}) {
        double peak = 0;
        double turn = 0;
        double settled = 0;
        measure(state, [&] {
            startCountingHeap();
            const double seconds = secondsOf(
                [&] { _game.act([&] { turn = secondsOf([&] { inject<IAppSocketParser>().parser(body); }); }); });
            stopCountingHeap();
            peak = std::max(peak, static_cast<double>(peakHeapGrowth()));
            settled = seconds;
            if (after)
                after();
            _game.act(closeScreens);
            return seconds;
        });
        state.counters["turn_ms"] = turn * 1e3;
        state.counters["settled_ms"] = settled * 1e3;
        state.counters["peak_heap_per_byte"] = peak / static_cast<double>(body.size());
        state.counters["body_MiB"] = static_cast<double>(body.size()) / (1 << 20);
    }

    template <class Iteration>
    void measure(benchmark::State& state, Iteration iteration) {
        double total = 0;
        for ([[maybe_unused]] const auto each : state) {
            const double seconds = iteration();
            state.SetIterationTime(seconds);
            total += seconds;
        }
        state.counters["copies"] = total / static_cast<double>(state.iterations()) / _screenCopy;
    }

    /// The template of the `id`th item of a large bag: every template that is not a currency, in turn.
    static int itemTemplate(int id) {
        static const std::vector<int> templates = [] {
            std::vector<int> found;
            for (const Row& row : config().table("items")) {
                if (row["djlx"].number() != ItemType::Currency)
                    found.push_back(row.id());
            }
            return found;
        }();
        return templates[id * 7 % templates.size()];
    }

    /// A login with this many items.
    static QByteArray loginBody(int items) {
        SocketRecive1 packet{.login_flag = SocketRecive1::LoggedIn};
        for (int id = 1; id <= items; ++id)
            packet.socketItems.push_back({.id = id, .tpl = itemTemplate(id), .count = 1});
        return encode(packet);
    }

    /// The logic and the paint of the next thirtieth of a second, and the gap before the next, in which whatever
    /// has arrived is handled.
    double frame() {
        return secondsOf([this] {
            EventLoop::getInstance().advance(++_frames % 3 == 0 ? 34 : 33);
            _display.refresh();
            _game.wait(0);
        });
    }

    /// A frame of a fight as a window would show it. On virtual time the loop stands still until the workers hand
    /// over what they were given, where a window would go on painting and take the results in later frames; that
    /// wait is the workers' time, not the frame's.
    double fightFrame() {
        const EventLoop& loop = EventLoop::getInstance();
        const double waited = loop.secondsWaitedForWork();
        const double seconds = frame();
        return seconds - (loop.secondsWaitedForWork() - waited);
    }

    SocketRecive14 duelPacket() {
        sandbox::Chance chance(++_fights);
        sandbox::Player& rival = _game.world().player(10);
        const sandbox::Match match = duel(SocketCombatRecordVO::Arena, sandbox::Scene::Arena, _game.player(), rival);
        return sandbox::Fight(match, chance).packet();
    }

    SocketRecive14 stagePacket(int stage) {
        sandbox::Chance chance(++_fights);
        return sandbox::Fight(sandbox::stageMatch(_game.player(), stage), chance).packet();
    }

    void play(const SocketRecive14& packet) { _game.sandbox().game().push(packet); }

    Wait untilFirstBlow(const SocketRecive14& packet) {
        Wait wait;
        bool struck = false;
        bool listened = false;
        Scope listening;
        wait.add(secondsOf([&] {
                     play(packet);
                     _game.wait(0);
                 }),
                 0);
        for (Millis end = getTimer() + 30'000; !struck; wait.add(frame())) {
            if (getTimer() >= end)
                throw Error("the fight did not start");
            if (CombatRecordView* view = listened ? nullptr : playback(stage())) {
                view->signals.attack.add({&listening, [&](const CombatAttackVO&) { struck = true; }});
                listened = true;
            }
        }
        return wait;
    }

    static std::vector<double> feltOf(std::span<const Wait> waits) {
        std::vector<double> seconds;
        std::ranges::transform(waits, std::back_inserter(seconds), &Wait::felt);
        return seconds;
    }

    static std::vector<double> workOf(std::span<const Wait> waits) {
        std::vector<double> seconds;
        std::ranges::transform(waits, std::back_inserter(seconds), &Wait::work);
        return seconds;
    }

    /// Items of every kind but currencies, and partners of every character.
    void stockUp(sandbox::Player& player, int items) {
        for (int id = 1; id <= items; ++id)
            player.items[1'000'000 + id] = {.id = 1'000'000 + id, .tpl = itemTemplate(id), .count = 1};
        std::vector<int> characters;
        for (const Row& row : config().table("characters"))
            characters.push_back(row.id());
        for (int i = 0; i < items / 10; ++i)
            player.recruit(characters[i % characters.size()]);
    }

    /// The main screen's chat ticker grows by a line with each of the chat's own tips, about one a minute, until it is
    /// full, and each new height is painted afresh. Filled beforehand, it leaves `growth_kB` to the screen.
    static void fillChatTicker() {
        ChatModel& chat = inject<ChatModel>();
        while (sizeOf(chat.synthesizeVec()) < ChatModel::MaxLines)
            chat.recive(make<ChatVO>(ChatVO{.act = ChatModel::Tip, .content = "分解装备可获得强化材料。"}));
    }

    /// A screen takes its layout's name at once, and shows once the layout has arrived and it has built itself.
    bool showsLayout(const QString& name) const {
        const Ref<Node> screen = _game.find(name);
        const auto* view = dynamic_cast<const ZDBaseView*>(screen.get());
        return view ? view->isPrepared() : screen != nullptr;
    }

    bool fightIsOver() const { return _game.has("m_result"); }

    static double typicalScreenCopy() {
        std::array<double, 201> samples;
        std::ranges::generate(samples, copyScreen);
        std::ranges::sort(samples);
        return samples[samples.size() / 2];
    }

    /// Unless KESTU_DRAWINGS_AHEAD=0, until the rasters of the drawings are made; they would slow the copies.
    double makeDrawingsAhead() {
        return !_drawingsAhead ? 0 : secondsOf([this] {
            while (!DrawingsAhead::getInstance().finished()) {
                _game.wait(100);
                _display.refresh();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }

    const bool _drawingsAhead = qEnvironmentVariable("KESTU_DRAWINGS_AHEAD") != "0";
    Game _game = Game::loggedIn(
        "demo", Game::Options{.display = Display, .drawingsAhead = _drawingsAhead, .contentApart = true});
    OffscreenDisplay _display{Display};
    double _drawingsMade = makeDrawingsAhead();
    double _screenCopy = typicalScreenCopy();
    int _frames = 0;
    int _fights = 0;
    int _sheets = 0;
};

int runBenchmarks() {
    keepOnlyFaultsInConsole();
    Bench bench;
    const auto add = [&](const std::string& name, auto method, auto... args) {
        const auto run = [=, &bench](benchmark::State& state) { (bench.*method)(state, args...); };
        return benchmark::RegisterBenchmark(name.c_str(), run)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    add("screen_copy", &Bench::screenCopy);
    add("drawings/ahead", &Bench::drawingsAhead)->Iterations(1);
    // First, so that its first fight is the session's.
    add("fight/start", &Bench::fightStart)->Iterations(4);
    add("frame/battle/duel", &Bench::battleFrame, false)->Iterations(3);
    add("frame/battle/longest", &Bench::battleFrame, true)->Iterations(3);
    add("frame/map", &Bench::mapFrame)->Iterations(900);
    add("layouts/read", &Bench::layoutsRead)->Iterations(20);
    for (const Screen& screen : gameScreens())
        add(std::string("open/") + screen.layout, &Bench::open, screen)->Iterations(200);
    add("hostile/largest_picture/full_colour", &Bench::largestPicture, LargestPicture::FullColour)->Iterations(20);
    add("hostile/largest_picture/palette", &Bench::largestPicture, LargestPicture::Palette)->Iterations(20);
    add("hostile/largest_picture/refused_8192", &Bench::largestPicture, LargestPicture::Refused)->Iterations(20);
    add("hostile/largest_picture/palette_4096x2048_made_smaller", &Bench::largestPicture,
        LargestPicture::HalfPaletteMadeSmaller)
        ->Iterations(20);
    add("hostile/largest_picture/palette_made_smaller", &Bench::largestPicture, LargestPicture::PaletteMadeSmaller)
        ->Iterations(20);
    add("sheets/largest_atlas", &Bench::largestAtlas)->Iterations(5);
    add("hostile/sheet_frames", &Bench::hostileSheetFrames, 32)->Arg(4096)->Arg(100'000)->Iterations(1);
    add("hostile/sheet_overlapping_frames", &Bench::hostileSheetFrames, 1984)->Arg(64)->Iterations(1);
    add("hostile/fight_rounds", &Bench::hostileFight)->Arg(1 << 20)->Arg(16 << 20)->Iterations(1);
    for (const bool asName : {false, true}) {
        for (const bool spaced : {false, true}) {
            const std::string name =
                concat("hostile/chat_", asName ? "name" : "text", spaced ? "_spaced" : "").toStdString();
            add(name, &Bench::hostileChatLine, spaced, asName)->Arg(60'000)->Iterations(3);
        }
    }
    struct Markup {
        const char* name;
        QString piece;
        QString tail = ">";
        QString head = "";
    };
    const Markup markups[] = {
        {"quote_open", "<a=\""},
        {"font_open", "<font color='"},
        {"lt", "<"},
        {"entity_open", "&#", ""},
        {"blanks_after_lt", " ", ">", "<"},
        {"long_attribute", "a", ">", "<font "},
        {"unclosed_tags", "<font size='20'><u>x", ""},
        {"colour_runs", "<font color='#ff0000'>a</font><font color='#00ff00'>b</font>", ""},
        {"colour_runs_unclosed", "<font color=#f00>a<font color=#0f0>b", ""},
        {"nested_b", "<b>", "x"},
        {"nested_closed_by_others", "<b>x</i>", ""},
        {"longest_paragraphs", QString("a").repeated(TextBlock::MostInAParagraph) + "<br>", ""},
    };
    for (const bool asLog : {false, true}) {
        for (const Markup& markup : markups) {
            add(concat("hostile/markup_", asLog ? "log_" : "toast_", markup.name).toStdString(), &Bench::hostileMarkup,
                markup.head, markup.piece, markup.tail, asLog)
                ->Arg(60'000)
                ->Iterations(3);
        }
    }
    add("hostile/hang_up_log", &Bench::hostileHangUpLog)->Arg(60'000)->Iterations(3);
    for (const HostileLetters& letters : HostileKinds) {
        add(concat("hostile/text/layout_", letters.name).toStdString(), &Bench::hostileLayout, letters)
            ->Arg(8 << 20)
            ->Arg(32 << 20)
            ->Iterations(3);
        add(concat("hostile/text/hang_up_log_", letters.name).toStdString(), &Bench::hostileHangUpLogOf, letters)
            ->Iterations(3);
        add(concat("hostile/text/notice_", letters.name).toStdString(), &Bench::hostileNotice, letters)
            ->Arg(8 << 20)
            // As long as the portal's bound lets through, and as any reply may be, with room for the JSON around.
            ->Arg(ReplyBounds::MostPortalText - (64 << 10))
            ->Arg(ReplyBounds::MostBytes - (64 << 10))
            ->Iterations(3);
    }
    // Before the logins, which leave another account logged in.
    add("hostile/flood_tap", &Bench::floodTap)->Arg(200'000)->Iterations(3);
    add("login", &Bench::login)->Arg(500)->Arg(5000)->Iterations(20);
    // Last, since they replace the account's items.
    add("hostile/login_items", &Bench::hostileLogin)->Arg(100'000)->Iterations(1);
    add("hostile/item_deletion", &Bench::hostileDeletion)->Arg(100'000)->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    for (const QString& fault : consoleLines())
        std::cerr << fault.toStdString() << std::endl;
    return consoleLines().isEmpty() ? 0 : 1;
}

} // namespace
} // namespace kestu

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return kestu::runOffscreen(argc, argv, kestu::runBenchmarks);
}
