/*
 * Handles fighting through stages and hanging up at them, including the contest for the limited
 * seats of elite stages. The first entry into a stage is a fight; once it is cleared, `enter`
 * hangs the player up at a plain stage, while an elite one requires `grabSeat`. Who sits where is
 * shared by the whole world in `Seats`, whereas the cooldown belongs to the player. The two
 * records of a player's whereabouts, `farm` and the seat, are changed together when a player
 * moves, so a new way of moving must handle both.
 */
#include "sandbox/game/Feature.h"
#include "sandbox/game/FightSides.h"

namespace kestu::sandbox {
namespace {

constexpr int SeatCount = 18;
constexpr int SeatCooldown = 5 * 60;

/// The seats on which seeded players are found at first, the weakest on the first of them.
constexpr std::array SeededSeats{4, 1, 5, 9, 12};
// The highest id considered when an elite stage gets its first holders.
constexpr int LastSeededPlayer = 30;

struct Seats {
    std::map<int, std::array<int, SeatCount>> holders; ///< Player ids by stage; 0 is a free seat.
    SAVED_STATE("seats", holders)
};

struct SeatGrabbing {
    int readyAt = 0;
    SAVED_STATE("seatGrabbing", readyAt)
};

/// The stages: each is fought until it is cleared, and can then be hung up, an elite one only from one of its seats.
class Dungeon : public Feature {
public:
    explicit Dungeon(World& world) : Feature(world) {
        on(&Dungeon::enter);
        // One request type serves two actions: with a seat named it is a grab, without one an
        // entry.
        on(&Dungeon::grabSeat, [](const SocketSend3& request) { return request.place != SocketSend3::NoSeat; });
        on(&Dungeon::listSeats);
        onUse(Item::SeatToken, &Dungeon::endCooldown);
    }

private:
    static bool hasSeats(const Row& stage) { return stage["fbqf"].number() != 0; }

    Row stageOf(int id) const {
        const Row stage = _tables.table("instances").find(id);
        require(bool(stage), "关卡不存在");
        return stage;
    }

    void enter(Player& player, const SocketSend3& request) {
        const Row stage = stageOf(request.scene);
        if (!player.clearedStages.contains(stage.id()))
            return challenge(player, stage);
        require(!hasSeats(stage), "请先抢占一个挂机位");
        // Going to a plain stage gives up any seat held elsewhere.
        vacateSeat(player);
        hangUp(player, stage.id());
    }

    static void hangUp(Player& player, int stage) {
        // Entering the same stage again keeps the starting time, but the client still gets its
        // answer.
        if (player.farm.scene != stage)
            player.farm = {.scene = stage, .time = World::now()};
        player.push(SocketRecive26{player.farm});
    }

    // Stages

    bool followsACleared(const Player& player, const Row& stage) const {
        const Row area = _tables.getMap(stage["ssfb"]);
        for (const char* column : {"bhfb", "jyfb"}) {
            // Each column is a chain of its own. In a list 11, 12, 13 the first is always open and
            // 13 needs 12 cleared. A stage found in neither list stays closed.
            const std::vector<int> list = area[column].fields().numbers();
            if (const auto place = std::ranges::find(list, stage.id()); place != list.end())
                return place == list.begin() || player.clearedStages.contains(*std::prev(place));
        }
        return false;
    }

    void challenge(Player& player, const Row& stage) {
        require(followsACleared(player, stage), "请先通过前一关");
        require(player.level() >= stage["tjkffb"].number(), "队伍达到", stage["tjkffb"], "级才能挑战");
        const Match match = stageMatch(player, stage.id());
        const Fight fight(match, _chance);
        // A defeat changes nothing on the player, so the stage can be tried again.
        if (!fight.won())
            return player.push(fight.packet());

        std::vector<Goods> prizes = goodsIn(stage["firstWin"]);
        // The tutorial points at the first cells of the bags, so nothing unforeseen may drop into them.
        if (!match.mustWin)
            prizes.push_back({_chance.pick(stage["tsdl"].fields().numbers()), 1});
        // The packet and the grants below draw on the same gains, so that what is shown is what is
        // given.
        const SocketCombatResultVO gains = gainsOf(prizes);

        player.push(fight.packet(gains));
        player.grant({{Currency::Experience, gains.exp}, {Currency::Silver, gains.money}});
        for (const SocketItemVO& item : gains.items)
            player.store(item);
        // The client judges the next stage by the level it knows when this record arrives, so the rewards go first.
        player.clearStage(stage.id());
        player.did(hasSeats(stage) ? Deed::WonEliteStage : Deed::WonStage, 1, stage.id());
        // Scene 0 means hanging up nowhere yet, so the first plain victory starts it. An elite
        // stage cannot, as it needs a seat.
        if (player.farm.scene == 0 && !hasSeats(stage))
            hangUp(player, stage.id());
    }

    // Sorts prizes into the packet's parts: experience and silver are summed, so 100 and 50 become
    // 150, and all else becomes items.
    SocketCombatResultVO gainsOf(const std::vector<Goods>& prizes) {
        SocketCombatResultVO gains;
        for (const auto& [tpl, amount] : prizes) {
            const int count = cut(static_cast<double>(amount));
            if (tpl == Currency::Experience)
                gains.exp += count;
            else if (tpl == Currency::Silver)
                gains.money += count;
            else
                std::ranges::move(_world.makeItems(tpl, count), std::back_inserter(gains.items));
        }
        return gains;
    }

    // Seats

    std::array<int, SeatCount>& holdersOf(const Row& stage) {
        require(hasSeats(stage), "该关卡没有挂机位");
        // A new entry starts with zeros, thus with all seats free. Seeding happens only this once,
        // when the stage is first asked for.
        const auto [entry, isNew] = _world.state<Seats>().holders.try_emplace(stage.id());
        if (isNew) {
            // Seeded players grow weaker as their ids rise.
            int id = LastSeededPlayer;
            // Walks down from the weakest until someone meets the stage's level, but stops at id 5
            // so that five ids above 0 remain. If it stops at 12, seats 4, 1, 5, 9 and 12 go to
            // players 12, 11, 10, 9 and 8.
            while (id > sizeOf(SeededSeats) && _world.player(id).level() < stage["tjkffb"].number())
                --id;
            for (const int seat : SeededSeats)
                entry->second.at(seat - 1) = id--;
        }
        return entry->second;
    }

    static int cooldownOf(Player& player) { return std::max(player.state<SeatGrabbing>().readyAt - World::now(), 0); }

    void listSeats(Player& player, const SocketSend27& request) {
        SocketRecive27 reply{.cd = cooldownOf(player)};
        for (const int id : holdersOf(stageOf(request.id))) {
            // A free seat adds an empty entry too, because the position in the list is the number
            // of the seat.
            SocketRecive27::Seat& seat = reply.data.emplace_back();
            if (const Player* holder = id == 0 ? nullptr : _world.find(id))
                seat = {holder->ava, holder->name, holder->combat(), holder->exp()};
        }
        player.push(reply);
    }

    void grabSeat(Player& player, const SocketSend3& request) {
        const Row stage = stageOf(request.scene);
        require(player.clearedStages.contains(stage.id()), "请先通过该关卡");
        require(request.place >= 1 && request.place <= SeatCount, "挂机位不存在");
        // Seats count from 1 in requests and from 0 in the array. The reference writes straight
        // into the world's state.
        int& holder = holdersOf(stage).at(request.place - 1);
        require(holder != player.id, "你已经在这个位置上了");
        require(cooldownOf(player) == 0, "抢位冷却中，请稍后再试");

        // Set before the fight, so a failed attempt costs the cooldown as well.
        player.state<SeatGrabbing>().readyAt = World::now() + SeatCooldown;
        if (holder == 0 || oust(player, _world.player(holder), stage)) {
            // Must come before the new seat is taken: it clears every seat with the player's id
            // and would free this one too.
            vacateSeat(player);
            holder = player.id;
            hangUp(player, stage.id());
            player.did(Deed::TookSeat, 1, stage.id());
        }
        // Sent after a defeat as well, so the client sees the current holders and the new
        // cooldown.
        listSeats(player, {stage.id()});
    }

    /// Fights the holder of a seat, who gets a report and, if beaten, goes on at the furthest plain stage.
    bool oust(Player& player, Player& holder, const Row& stage) {
        const Fight fight(duel(SocketCombatRecordVO::FarmSeat, stage.id(), player, holder), _chance);
        player.push(fight.packet());
        // The report is told from the holder's side, so the challenger's victory is marked as
        // lost.
        holder.mail({.type = SocketMailVO::DungeonReport,
                     .content = concat(escapeMarkup(player.name), "来抢你在", stage["fbmc"], "的挂机位，",
                                       fight.won() ? "你没能守住。" : "被你击退了。"),
                     .target = player.id,
                     .name = player.name,
                     .dynamic_value = _world.keepFight(fight.record()),
                     .result = fight.won() ? SocketMailVO::Lost : SocketMailVO::Won});
        // A holder who is hanging up somewhere else is left there. The seat itself is overwritten
        // by `grabSeat`.
        if (fight.won() && holder.farm.scene == stage.id())
            hangUp(holder, holder.reachedStage());
        return fight.won();
    }

    void vacateSeat(const Player& player) {
        for (auto& [stage, holders] : _world.state<Seats>().holders)
            std::ranges::replace(holders, player.id, 0);
    }

    // Refused when no cooldown is running. A time of 0 lies in the past, which `cooldownOf`
    // reports as no wait.
    void endCooldown(Player& player, int /*tpl*/) {
        require(cooldownOf(player) > 0, "当前没有抢位冷却");
        player.state<SeatGrabbing>().readyAt = 0;
    }
};

} // namespace

std::unique_ptr<Feature> makeDungeon(World& world) {
    return std::make_unique<Dungeon>(world);
}

} // namespace kestu::sandbox
