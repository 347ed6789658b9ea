/*
 * Runs a daily ladder of fights against guardians. A draw, free or paid for with a token, sets the
 * card in the player's saved state; the card decides who leads the opposing side, and wins raise
 * the stage count until a loss takes the card away. `DailyRace` supplies the stages, the board and
 * the rewards, working on the `Standing` kept in that same state.
 */
#include "sandbox/features/DailyRace.h"
#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

constexpr int OpeningLevel = 21;
constexpr int FreeDraws = 1;
constexpr int SilverPerStage = 500;

/// Whom the five cards show.
constexpr std::array Guardians = {405000002, 405000011, 405000013, 405000008, 405000010};

struct HeavenState {
    int freeDraws = FreeDraws;
    int card = 0; ///< From 1; a lost fight takes it away.
    Standing standing;
    SAVED_STATE("heaven", freeDraws, card, standing)
};

// `standingOf` returns a reference, so what the race changes lands in the saved `HeavenState`.
constexpr DailyRace::Rules Race{
    .rewardTable = "heaven_reward",
    .firstStagePower = 2000,
    .teams = 1,
    .admits = [](const Player& player) { return player.level() >= OpeningLevel; },
    .standingOf = [](Player& player) -> Standing& { return player.state<HeavenState>().standing; }};

/// The heaven ladder: a draw names the guardian, whom the player fights stage after stage until beaten.
class Heaven : public Feature {
public:
    explicit Heaven(World& world) : Feature(world) {
        on(&Heaven::answer);
        onUse(Item::HeavenToken, &Heaven::useToken);
    }

    void seed() override { _race.seed(_world.demo()); }

    void newDay(Player& player) override {
        _race.closeDay(player);
        HeavenState& state = player.state<HeavenState>();
        // Closing the day comes first, so the standing carried over is the one it leaves.
        // Everything else returns to its default: one free draw and no card.
        state = {.standing = state.standing};
    }

private:
    // The leaderboard is answered by the board alone; every other request ends with the state, and
    // a claimed reward sends both.
    void answer(Player& player, const SocketSend55& request) {
        switch (request.ope) {
        case SocketSend55::Leaderboard: return pushBoard(player);
        case SocketSend55::Draw:
            // Tests the count before lowering it, so the last free draw passes and leaves 0.
            require(player.state<HeavenState>().freeDraws-- > 0, "今日的免费抽签已用完");
            draw(player);
            break;
        case SocketSend55::Fight: fight(player); break;
        case SocketSend55::ClaimReward:
            _race.claimReward(player);
            pushBoard(player);
            break;
        case SocketSend55::Query: break;
        }
        pushState(player, request.ope);
    }

    // Leaves the free draws alone, but the level check in `draw` still applies. The reply is the
    // same as for a free draw.
    void useToken(Player& player, int /*tpl*/) {
        draw(player);
        pushState(player, SocketSend55::Draw);
    }

    void draw(Player& player) {
        require(Race.admits(player), "大闹天宫需要", OpeningLevel, "级才能开启");
        player.state<HeavenState>().card = _chance.between(1, sizeOf(Guardians));
    }

    void fight(Player& player) {
        HeavenState& state = player.state<HeavenState>();
        require(state.card != 0, "请重新抽签");
        std::vector<int> host(Guardians.begin(), Guardians.end());
        // Brings the drawn guardian to the front and keeps the cyclic order: card 3 gives
        // 405000013, 405000008, 405000010, 405000002, 405000011.
        std::ranges::rotate(host, host.begin() + state.card - 1);

        const Fight fight(
            {SocketCombatRecordVO::Heaven, Scene::Heaven, sideOf(player), {_race.nextStage(player, host)}}, _chance);
        // The stage count rises first, then sets the pay: a win after four stages makes it 5 and
        // earns 2500. A loss leaves the count alone.
        const int silver = fight.won() ? ++state.standing.stages * SilverPerStage : 0;
        player.push(fight.packet({.money = silver}));
        player.did(Deed::FoughtInHeaven);
        if (fight.won()) {
            player.grant(Currency::Silver, silver);
            player.did(Deed::WonInHeaven);
        } else {
            // Blocks further fights until a new draw; after a win the card stays for the next
            // stage.
            state.card = 0;
        }
    }

    static void pushState(Player& player, SocketSend55::Ope answered) {
        const HeavenState& state = player.state<HeavenState>();
        player.push(SocketRecive55{answered, state.card, state.freeDraws, state.standing.rewardWaiting});
    }

    void pushBoard(Player& player) { player.push(SocketRecive56{_race.boardFor(player)}); }

    DailyRace _race{_world, Race};
};

} // namespace

std::unique_ptr<Feature> makeHeaven(World& world) {
    return std::make_unique<Heaven>(world);
}

} // namespace kestu::sandbox
