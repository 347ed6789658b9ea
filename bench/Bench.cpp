#include "PeakHeap.h"
#include "commonModule/models/packets/SessionPackets.h"
#include "commonModule/services/IAppSocketParser.h"
#include "gameModule/models/ChatModel.h"
#include "gameModule/models/ItemModel.h"
#include "gameModule/models/LoginState.h"
#include "platform/Log.h"
#include "platform/display/Window.h"
#include "sandbox/game/FightSides.h"
#include "support/Combat.h"
#include "support/Offscreen.h"
#include "support/Screens.h"

#include <QImage>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstring>

// Drives the real client, offscreen at 1920 x 1080. The counter "copies" gives each time in the unit that does not
// depend on the machine: one full-screen image copy, measured in the same run.

namespace kestu {
namespace {

constexpr Size Display{1920, 1080};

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

double heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

class Bench {
public:
    void screenCopy(benchmark::State& state) { measure(state, copyScreen); }

    void mapFrame(benchmark::State& state) {
        _game.wait(1000);
        _display.refresh();
        measure(state, [this] { return frame(); });
    }

    /// One iteration is the average frame of one fight, from its first blow to its result.
    void battleFrame(benchmark::State& state) {
        double peak = 0;
        measure(state, [&] {
            startFight();
            double seconds = 0;
            int frames = 0;
            for (; !fightIsOver(); ++frames) {
                seconds += frame();
                peak = frames % 30 == 0 ? std::max(peak, heapInUse()) : peak;
            }
            state.counters["frames"] = frames;
            _game.act(closeScreens);
            return seconds / frames;
        });
        state.counters["peak_heap_MB"] = peak / 1e6;
    }

    void open(benchmark::State& state, const Screen& screen) {
        const auto openAndClose = [&] {
            const double seconds = secondsOf([&] {
                EventLoop::getInstance().turn(screen.open);
                EventLoop::getInstance().advance(0);
                _display.refresh();
            });
            _game.wait(200);
            _display.refresh();
            _game.act(closeScreens);
            _game.clearSent();
            _game.takeSounds();
            _display.refresh();
            return seconds;
        };
        fillChatTicker();
        state.counters["first_ms"] = openAndClose() * 1e3;
        for (int i = 0; i < 3; ++i)
            openAndClose();
        const double before = heapInUse();
        measure(state, openAndClose);
        state.counters["growth_kB"] = (heapInUse() - before) / 1e3;
    }

    void login(benchmark::State& state) {
        const QByteArray body = loginBody(cut(state.range()));
        measure(state, [&] {
            inject<ItemModel>().clear();
            return secondsOf([&] { fillModels(decode<SocketRecive1>(body)); });
        });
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

private:
    /// Hands a body to the client as its connection would, and lets it settle. "turn_ms" is the turn that reads the
    /// body and acts on it; "settled_ms" adds every later turn until the client is idle, so it bounds the longest of
    /// them. The heap counts everything that the body made the client hold at once.
    void measureBody(benchmark::State& state, const QByteArray& body) {
        double peak = 0;
        double turn = 0;
        double settled = 0;
        measure(state, [&] {
            const double before = static_cast<double>(heapNow());
            resetPeakHeap();
            const double seconds = secondsOf(
                [&] { _game.act([&] { turn = secondsOf([&] { inject<IAppSocketParser>().parser(body); }); }); });
            peak = std::max(peak, static_cast<double>(peakHeap()) - before);
            settled = seconds;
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

    /// A login with this many items, of every template that is not a currency in turn.
    static QByteArray loginBody(int items) {
        std::vector<int> templates;
        for (const Row& row : config().table("items")) {
            if (row["djlx"].number() != ItemType::Currency)
                templates.push_back(row.id());
        }
        SocketRecive1 packet{.login_flag = SocketRecive1::LoggedIn};
        for (int id = 1; id <= items; ++id)
            packet.socketItems.push_back({.id = id, .tpl = templates[id * 7 % templates.size()], .count = 1});
        return encode(packet);
    }

    /// The logic and the paint of the next thirtieth of a second.
    double frame() {
        const double seconds = secondsOf([this] {
            EventLoop::getInstance().advance(++_frames % 3 == 0 ? 34 : 33);
            _display.refresh();
        });
        _game.wait(0);
        return seconds;
    }

    void startFight() {
        sandbox::Chance chance(++_fights);
        sandbox::Player& rival = _game.world().player(10);
        const sandbox::Match match = duel(SocketCombatRecordVO::Arena, sandbox::Scene::Arena, _game.player(), rival);
        _game.push(sandbox::Fight(match, chance).packet());
        _game.waitUntil([this] { return !_game.has("loading_combat"); });
    }

    /// The main screen's chat ticker grows by a line with each of the chat's own tips, about one a minute, until it is
    /// full, and each new height is painted afresh. Filled beforehand, it leaves `growth_kB` to the screen.
    static void fillChatTicker() {
        ChatModel& chat = inject<ChatModel>();
        while (sizeOf(chat.synthesizeVec()) < ChatModel::MaxLines)
            chat.recive(make<ChatVO>(ChatVO{.act = ChatModel::Tip, .content = "分解装备可获得强化材料。"}));
    }

    bool fightIsOver() const { return _game.has("p_v_3") || _game.has("p_d_3"); }

    static double typicalScreenCopy() {
        std::array<double, 201> samples;
        std::ranges::generate(samples, copyScreen);
        std::ranges::sort(samples);
        return samples[samples.size() / 2];
    }

    Game _game = Game::loggedIn("demo", {.display = Display});
    OffscreenDisplay _display{Display};
    double _screenCopy = typicalScreenCopy();
    int _frames = 0;
    int _fights = 0;
};

int runBenchmarks() {
    Log::setConsole([](const QString&) {});
    Bench bench;
    const auto add = [&](const std::string& name, auto method, auto... args) {
        const auto run = [=, &bench](benchmark::State& state) { (bench.*method)(state, args...); };
        return benchmark::RegisterBenchmark(name.c_str(), run)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    add("screen_copy", &Bench::screenCopy);
    add("frame/battle", &Bench::battleFrame)->Iterations(3);
    add("frame/map", &Bench::mapFrame)->Iterations(900);
    for (const Screen& screen : gameScreens())
        add(std::string("open/") + screen.layout, &Bench::open, screen)->Iterations(200);
    add("hostile/fight_rounds", &Bench::hostileFight)->Arg(1 << 20)->Arg(16 << 20)->Iterations(1);
    // Last, since they replace the account's items.
    add("login", &Bench::login)->Arg(500)->Arg(5000);
    add("hostile/login_items", &Bench::hostileLogin)->Arg(100'000)->Iterations(1);
    add("hostile/item_deletion", &Bench::hostileDeletion)->Arg(100'000)->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace
} // namespace kestu

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return kestu::runOffscreen(argc, argv, kestu::runBenchmarks);
}
