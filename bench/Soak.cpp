#include "commonModule/models/packets/SocialPackets.h"
#include "gameModule/views/guide/GuideConst.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/FightSides.h"
#include "sandbox/game/Seeding.h"
#include "support/Combat.h"
#include "support/Memory.h"
#include "support/Offscreen.h"
#include "support/RawClient.h"
#include "support/Screens.h"
#include "support/Tutorial.h"

#include <iostream>

// An hour's play, offscreen on the virtual clock, with the client's memory every five minutes of it: a newcomer's
// first fights with the tutorial, then a veteran who opens every screen, fights every kind of fight, chats and reads
// mail. The sandbox shares the process; what it holds once it has started is taken out of every figure.
//
// With KESTU_SOAK=large-sheets, two fights instead, from a content server that sends every sheet but the glyph sheets
// as the largest picture that a file may unpack to, with one frame over the whole of it, and what stays resident once
// each has been closed.

namespace kestu {
namespace {

constexpr Millis Sample = 5 * 60'000;
constexpr Millis ReadingPeriod = 5000;
constexpr int ScreenRounds = 20;
constexpr int FightRounds = 30;
constexpr double MapStep = 1e6;

/// How long a player looks at a screen before closing it.
constexpr Millis Dwell = 2500;

/// The first of the five partners that a newcomer chooses from.
constexpr int FirstStarter = 405'000'001;

struct Reading {
    double resident = 0;
    double heap = 0;
};

Reading reading() {
    return {residentMemory(), heapInUse()};
}

/// A reading taken at a moment of play.
struct Moment {
    Millis time = 0;
    Reading memory;
};

/// The rise of one figure over the later half of the readings, from the straight line that fits them best, so that a
/// cache let go or filled just before the end does not decide it.
double secondHalfGrowth(const std::vector<Moment>& readings, double Reading::*figure) {
    const std::span later = std::span(readings).subspan(readings.size() / 2);
    if (later.size() < 2)
        return 0;
    double meanTime = 0, meanBytes = 0;
    for (const Moment& each : later) {
        meanTime += static_cast<double>(each.time) / sizeOf(later);
        meanBytes += each.memory.*figure / sizeOf(later);
    }
    double covariance = 0, variance = 0;
    for (const Moment& each : later) {
        const double time = static_cast<double>(each.time) - meanTime;
        covariance += time * (each.memory.*figure - meanBytes);
        variance += time * time;
    }
    return covariance / variance * static_cast<double>(later.back().time - later.front().time);
}

QString megabytes(double bytes) {
    return QString::number(bytes / 1e6, 'f', 0);
}

QString signedMegabytes(double bytes) {
    return concat(bytes < 0 ? "" : "+", megabytes(bytes));
}

void print(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

/// The kinds of fight that the server sends, each with a place to fight in.
struct Contest {
    SocketCombatRecordVO::Kind kind;
    int scene;
};

constexpr Contest Duels[] = {
    {SocketCombatRecordVO::Arena, sandbox::Scene::Arena},
    {SocketCombatRecordVO::Plunder, sandbox::Scene::Plunder},
    {SocketCombatRecordVO::GuildWar, sandbox::Scene::GuildWar},
    {SocketCombatRecordVO::Heaven, sandbox::Scene::Heaven},
    {SocketCombatRecordVO::Inferno, sandbox::Scene::Inferno},
    {SocketCombatRecordVO::FarmSeat, SocketCombatRecordVO::DefaultScene},
    {SocketCombatRecordVO::Other, sandbox::Scene::Arena},
};

class Soak {
public:
    explicit Soak(Size display) : _display(display) {}

    int run() {
        _start = reading();
        _origin = _nextSample = getTimer();
        Game game = newcomer();
        _game = &game;
        print(concat("the sandbox holds ", megabytes(_sandbox.resident), " MB resident and ", megabytes(_sandbox.heap),
                     " MB of heap, left out below"));
        firstFights();
        game.cutConnection();
        game.confirm();
        game.logIn("demo");
        _other = std::make_unique<RawClient>(game.sandbox());
        _other->logIn("other");
        for (int round = 0; round < FightRounds; ++round) {
            if (round < ScreenRounds)
                openEveryScreen();
            fightEveryKind(round);
            chatAndMail(round);
        }
        check();
        print(concat("at the start: ", _startMap));
        print(concat("at the peak: ", _peakMap));
        print(concat("played ", (getTimer() - _origin) / 60'000, " min; at the peak: ", _peakCaches));
        print(concat("heap: peak ", megabytes(_peakHeap), " MB, second half ",
                     signedMegabytes(secondHalfGrowth(_readings, &Reading::heap)), " MB"));
        // The readings come between screens and between a fight's frames; the high-water mark also holds what
        // came and went in between.
        const double highest = std::max(_peak, peakResidentMemory() - _sandbox.resident);
        print(concat("highest reading ", megabytes(_peak), " MB, high-water mark ", megabytes(highest), " MB"));
        print(concat("peak ", megabytes(highest), " MB, second half ",
                     signedMegabytes(secondHalfGrowth(_readings, &Reading::resident)), " MB"));
        _game = nullptr;
        for (const QString& fault : consoleLines())
            std::cerr << fault.toStdString() << std::endl;
        return consoleLines().isEmpty() ? 0 : 1;
    }

private:
    /// A player who has just chosen a starter and a name. The sandbox has started by then, and the client not yet.
    Game newcomer() {
        const auto arrange = [this](sandbox::Sandbox& box) {
            sandbox::Player& player = box.player("newcomer");
            sandbox::giveStarter(player, FirstStarter);
            box.world().rename(player, "初出茅庐");
            box.world().tellFeatures(&sandbox::Feature::welcome, player);
            box.addPlayer("other", "白龙马", 20);
            // The client's offscreen screen is made with the sandbox, and its pixels are taken at once from the heap,
            // though not yet touched.
            const double screen = _display.width * _display.height * 4;
            const Reading now = reading();
            _sandbox = {now.resident - _start.resident, now.heap - _start.heap - screen};
        };
        return Game::loggedIn(
            "newcomer", Game::Options{.display = _display, .arrange = arrange, .paints = true, .drawingsAhead = true});
    }

    void firstFights() {
        Tutorial tutorial(*_game);
        while (tutorial.step() < GuideConst::GUIDE_PARTNER_0) {
            tutorial.follow();
            check();
        }
    }

    void openEveryScreen() {
        for (const Screen& screen : gameScreens()) {
            _game->act(screen.open);
            _game->waitFor(screen.layout);
            _game->wait(Dwell);
            check();
            _game->act(closeScreens);
        }
    }

    void fightEveryKind(int round) {
        sandbox::Player& player = _game->player();
        sandbox::Player& rival = _game->world().player(10);
        for (const Contest& contest : Duels)
            fight(sandbox::duel(contest.kind, contest.scene, player, rival));
        fight(sandbox::stageMatch(player, stages().at(round % sizeOf(stages()))));
    }

    /// Watched to the end now and then, as a player who lets them play, and skipped otherwise.
    void fight(const sandbox::Match& match) {
        sandbox::Chance chance(++_fights);
        _game->push(sandbox::Fight(match, chance).packet());
        const auto eachFrame = [this] { check(); };
        const QString panel = _fights % 4 == 0 ? watchFight(*_game, eachFrame) : finishFight(*_game);
        check();
        _game->tap(concat("combat/", panel, "/b_close"));
        _game->wait(500);
    }

    void chatAndMail(int round) {
        for (int line = 0; line < 5; ++line)
            _other->ask(SocketSend15{SocketChatVO::World, concat("第", round, "轮，有人一起去东海吗？", line)});
        _game->tap("chat/small0");
        _game->type("txt_send", concat("算我一个", round));
        _game->tap("btn_send");
        _game->wait(Dwell);
        _game->tap("big/btn_close");
        _game->player().mail(concat("第", round, "封信：今日活动奖励已发放。"));
        _game->wait();
        _other->listen();
        check();
    }

    /// Every stage of the tables, the longest record among them.
    static const std::vector<int>& stages() {
        static const std::vector<int> ids = [] {
            std::vector<int> found;
            for (const Row& row : config().table("instances")) {
                if (!row["waves"].entries().empty())
                    found.push_back(row.id());
            }
            return found;
        }();
        return ids;
    }

    /// The client's share, with what the sandbox held at its start taken out.
    Reading client() const {
        const Reading now = reading();
        return {now.resident - _sandbox.resident, now.heap - _sandbox.heap};
    }

    /// Keeps the peak, and prints a reading at every five minutes of play.
    void check() {
        const Reading now = client();
        if (_startMap.isEmpty())
            _startMap = memoryMap();
        if (now.resident > _peak) {
            _peak = now.resident;
            _peakCaches = concat(cacheReport(), " at ", (getTimer() - _origin) / 60'000, " min");
            // Reading the whole map takes a while, so it is read again only once the peak has risen a little.
            if (now.resident > _peakMapped + MapStep) {
                _peakMapped = now.resident;
                _peakMap = memoryMap();
            }
        }
        _peakHeap = std::max(_peakHeap, now.heap);
        if (_readings.empty() || getTimer() - _readings.back().time >= ReadingPeriod)
            _readings.push_back({getTimer(), now});
        while (getTimer() >= _nextSample) {
            print(concat((_nextSample - _origin) / 60'000, " min: resident ", megabytes(now.resident), " MB, heap ",
                         megabytes(now.heap), " MB; ", cacheReport()));
            _nextSample += Sample;
        }
    }

    Size _display;
    Game* _game = nullptr;
    std::unique_ptr<RawClient> _other;
    Reading _start;
    Reading _sandbox;
    /// The resident memory every few seconds of play, from the first.
    std::vector<Moment> _readings;
    double _peak = 0;
    double _peakHeap = 0;
    QString _peakCaches;
    QString _startMap;
    QString _peakMap;
    double _peakMapped = 0;
    Millis _origin = 0;
    Millis _nextSample = 0;
    int _fights = 0;
};

/// Two fights of sheets as large as a file may unpack to, each read after 8 s and after a minute on the main screen.
int largeSheets(Size display) {
    const double start = residentMemory();
    double sandbox = 0;
    const auto arrange = [&](sandbox::Sandbox& box) {
        serveLargeSheets(box);
        sandbox = residentMemory() - start;
    };
    Game game = Game::loggedIn("demo", {.display = display, .arrange = arrange, .paints = true, .drawingsAhead = true});
    const auto client = [&] { return residentMemory() - sandbox; };
    print(concat("the sandbox holds ", megabytes(sandbox),
                 " MB resident, left out below; logged in: ", megabytes(client()), " MB; ", cacheReport()));
    double highest = 0;
    for (int round = 1; round <= 2; ++round) {
        sandbox::Chance chance(round);
        const auto match =
            sandbox::duel(SocketCombatRecordVO::Arena, sandbox::Scene::Arena, game.player(), game.world().player(10));
        game.push(sandbox::Fight(match, chance).packet());
        double peak = 0;
        const QString panel = watchFight(game, [&] { peak = std::max(peak, client()); });
        highest = std::max(highest, peakResidentMemory() - sandbox);
        print(concat("fight ", round, ": highest reading ", megabytes(peak), " MB, high-water mark ",
                     megabytes(highest), " MB; ", cacheReport()));
        game.tap(concat("combat/", panel, "/b_close"));
        game.wait(8000);
        print(concat("  8 s after it: ", megabytes(client()), " MB; ", cacheReport()));
        game.wait(52'000);
        print(concat("  a minute after it: ", megabytes(client()), " MB; ", cacheReport()));
        print(concat("  ", memoryMap()));
    }
    return 0;
}

int runSoak() {
    keepOnlyFaultsInConsole();
    // A device that plays to nothing, so that the sounds are decoded and held as a player's are.
    qputenv("SDL_AUDIODRIVER", "dummy");
    try {
        if (qgetenv("KESTU_SOAK") == "large-sheets")
            return largeSheets(Game::defaultDisplay());
        return Soak(Game::defaultDisplay()).run();
    } catch (const std::exception& error) {
        std::cerr << "the soak stopped: " << error.what() << std::endl;
        return 1;
    }
}

} // namespace
} // namespace kestu

int main(int argc, char** argv) {
    return kestu::runOffscreen(argc, argv, kestu::runSoak);
}
