/*
 * Runs a guild's war against the members of all other guilds, from the sign-up through timed
 * rounds to the rewards. The guild's warStart drives everything: it is 0 without a war, and each
 * tick compares the clock with it to fight the rounds that are due, pay once and finally clear it.
 * Scores, encouragements and reports live in a saved War under the guild's name. Queries only rank
 * and send what the rounds have left there.
 */
#include "sandbox/features/Guilds.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/FightSides.h"
#include "utils/GuildRules.h"

namespace kestu::sandbox {
namespace {

using GuildRules::WarRounds;

constexpr int SecondsToStart = 45;
/// Also the length of the muster before the first round.
constexpr int RoundSeconds = 30;
// How long the result stays open to queries after the last round has ended.
constexpr int SecondsOnShow = 15 * 60;

constexpr int MostEncouragements = 10;
// Ten encouragements at 10 percent each at most double a fighter's strength.
constexpr int PercentPerEncouragement = 10;
constexpr int RowsRanked = 10;
constexpr int ContributionPerPoint = 10;
constexpr int SilverPerPoint = 2000;

/// The frames of a report's mark.
enum Outcome { Won = 1, Lost, Bye };

// Even a loss earns a point, so a score of 0 means that the player took no part.
constexpr int pointsFor(Outcome outcome) {
    return outcome == Won ? 3 : outcome == Bye ? 2 : 1;
}

/// The war that one guild has signed up for; all the others are its rivals.
struct War {
    // Rounds begun so far; 0 during the muster.
    int round = 0;
    // Keeps later ticks from paying again while the result is on show.
    bool rewarded = false;
    std::map<int, int> scores;         ///< By player.
    std::map<int, int> encouragements; ///< By player.
    std::vector<SocketFactionCombatListVO> reports;

    SAVED_FIELDS(round, rewarded, scores, encouragements, reports)
};

// One war per guild, so scores that the same player earns in two guilds' wars stay apart.
struct Wars {
    std::map<QString, War> byGuild;
    SAVED_STATE("guildWars", byGuild)
};

using Ranking = std::vector<SocketFactionCombatRankinVO>;

/// Sorts and numbers the rows, keeps the best, and gives the one of that name.
SocketFactionCombatRankinVO rank(Ranking& rows, const QString& name) {
    // Best score first, then the greater strength; full ties keep their order.
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return std::pair(row.score, row.zl); });
    SocketFactionCombatRankinVO own;
    // Numbers all rows before the list is cut, so the caller learns its own place even beyond the
    // tenth, such as 14. If the name does not occur, the row returned is blank.
    for (int place = 1; SocketFactionCombatRankinVO & row : rows) {
        row.rankin = place++;
        if (row.name == name)
            own = row;
    }
    rows.resize(std::min(sizeOf(rows), RowsRanked));
    return own;
}

// The name is the player's own text, so it is escaped before it goes into markup.
QString markedUp(const Player& player, const char* colour) {
    return concat("<font color='", colour, "'>", escapeMarkup(player.name), "</font>");
}

/// A war starts soon after a sign-up. Each round is fought as it begins, and the last one's end brings the rewards.
class GuildWar : public Feature {
public:
    explicit GuildWar(World& world) : Feature(world) {
        // Builds a guard that accepts any of the given acts.
        const auto asks = [](auto... acts) {
            return [=](const SocketSend40& request) { return ((request.lx == acts) || ...); };
        };
        on(&GuildWar::signUp, asks(SocketSend40::SignUpForWar));
        on(&GuildWar::query, asks(SocketSend40::QueryWar));
        on(&GuildWar::encourage, asks(SocketSend40::EncourageWithSilver, SocketSend40::EncourageWithHorn));
    }

    void tick() override {
        for (Guild* guild : rankedGuilds(_world)) {
            if (guild->warStart != 0)
                advance(*guild);
        }
    }

private:
    // Creates an empty war on first use.
    War& warOf(const Guild& guild) { return _world.state<Wars>().byGuild[guild.name]; }

    // Round 0 is the muster. With a start at 1000 it ends at 1030, when round 1 is fought, and
    // round 1 ends at 1060.
    static int endOfRound(const Guild& guild, int round) { return guild.warStart + (round + 1) * RoundSeconds; }

    static Guild& guildAtWar(Player& player) {
        Guild& guild = guildOf(player);
        require(guild.warStart != 0, "宗派还没有报名");
        return guild;
    }

    void signUp(Player& player, const SocketSend40&) {
        Guild& guild = guildRunBy(player);
        require(guild.warStart == 0, "宗派已经报名了");
        guild.warStart = World::now() + SecondsToStart;
        // Clears what an earlier war left, including its scores and its rewarded mark.
        warOf(guild) = {};
        logEvent(guild, concat(player.name, "为宗派报名了宗派战"));
        publish(_world, guild);
        player.tell("报名成功，宗派战一分钟内开战");
    }

    void query(Player& player, const SocketSend40&) { report(player, guildAtWar(player)); }

    void encourage(Player& player, const SocketSend40& request) {
        const Guild& guild = guildAtWar(player);
        War& war = warOf(guild);
        // A reference into the war, so the increment below is saved with it.
        int& used = war.encouragements[player.id];
        // Encouragement takes effect when a round is fought, and the last one is fought as it
        // begins.
        require(war.round < WarRounds, "最后一轮已经开战，无需再鼓舞");
        require(used < MostEncouragements, "士气已经最高了");
        // Both ways of paying raise the same tally. The silver price depends on the tally before
        // this encouragement, so it is raised only after payment.
        if (request.lx == SocketSend40::EncourageWithHorn)
            player.pay(Item::WarHorn);
        else
            player.pay(Currency::Silver, GuildRules::encouragementPrice(used));
        ++used;
        report(player, guild);
    }

    // Sends one player the state of the guild's war. Rivals appear with the points they won in
    // this war, not in one of their own.
    void report(Player& player, const Guild& guild) {
        War& war = warOf(guild);
        SocketFactionCombatVO record{.facName = guild.name,
                                     .facExp = guild.contribution,
                                     .master = leaderOf(_world, guild),
                                     .facMember = sizeOf(membersOf(_world, guild)),
                                     .facLs = war.round,
                                     .facTime = endOfRound(guild, war.round),
                                     .myPowerUp = war.encouragements[player.id] * PercentPerEncouragement,
                                     .myPowerUpNum = war.encouragements[player.id],
                                     .event = war.reports};
        // One pass fills both lists: a row per member, and a total per guild summed from those
        // rows.
        for (const Guild* each : rankedGuilds(_world)) {
            SocketFactionCombatRankinVO total{.name = each->name};
            for (const Player* member : membersOf(_world, *each)) {
                record.person.push_back(
                    {.name = member->name, .zl = member->combat(), .score = war.scores[member->id]});
                total.zl += record.person.back().zl;
                total.score += record.person.back().score;
            }
            record.fac.push_back(total);
        }
        // Ranking shortens the lists, so the totals above must be complete before it.
        const SocketFactionCombatRankinVO ours = rank(record.fac, guild.name);
        const SocketFactionCombatRankinVO mine = rank(record.person, player.name);
        std::tie(record.facRankin, record.facZl, record.facScore) = std::tie(ours.rankin, ours.zl, ours.score);
        std::tie(record.myRankin, record.myZl, record.myScore) = std::tie(mine.rankin, mine.zl, mine.score);
        player.push(SocketRecive49{record});
    }

    void advance(Guild& guild) {
        War& war = warOf(guild);
        // Catches up on rounds that no tick has fought yet. With a start at 1000 and the clock at
        // 1065, rounds 1 and 2 are both fought in this call.
        while (war.round < WarRounds && World::now() >= endOfRound(guild, war.round))
            fightRound(guild, war);

        // Negative until the last round has had its full time.
        const int sinceEnd = World::now() - endOfRound(guild, WarRounds);
        // The exchange pays and marks in one step; the test before it keeps the mark unset while
        // the war still runs.
        if (sinceEnd >= 0 && !std::exchange(war.rewarded, true))
            reward(guild, war);
        if (sinceEnd >= SecondsOnShow) {
            // Opens the way for a new sign-up. The old war's data stays until then.
            guild.warStart = 0;
            publish(_world, guild);
        }
    }

    void fightRound(const Guild& guild, War& war) {
        // Raised before the fights, so that the reports carry the number of the round they belong
        // to.
        ++war.round;
        std::vector<Player*> waiting = _world.players();
        // Players without a guild or without any strength are not drawn.
        std::erase_if(waiting, [](const Player* each) { return each->faction.isEmpty() || each->combat() == 0; });
        _chance.shuffle(waiting);

        // The guild's own members draw first, so that each stands on the left of its fight.
        std::ranges::stable_partition(waiting, [&](const Player* each) { return each->faction == guild.name; });
        // Pairs the front player with the first one from another guild. When a single guild
        // remains, its players get byes: three of ours against one rival make one fight and two
        // byes.
        while (!waiting.empty()) {
            // Refers to the player, not to the list's slot, so it stays valid when the entry is
            // erased below.
            const Player& player = *waiting.front();
            const auto drawn =
                std::ranges::find_if(waiting, [&](const Player* each) { return each->faction != player.faction; });
            const Player* rival = drawn == waiting.end() ? nullptr : *drawn;
            std::erase_if(waiting, [&](const Player* each) { return each == &player || each == rival; });
            meet(war, player, rival, player.faction == guild.name);
        }
    }

    // The line starts as a bye and is overwritten if there is a rival. Points count for both sides
    // in any case, but only fights of the guild's own members are reported.
    void meet(War& war, const Player& player, const Player* rival, bool reported) {
        SocketFactionCombatListVO line{Bye, 0, concat(markedUp(player, "#8fe08a"), "本轮轮空，以逸待劳"), war.round};
        if (rival) {
            Match match = duel(SocketCombatRecordVO::GuildWar, Scene::GuildWar, player, *rival);
            // Three encouragements give a factor of 1.3. Only the left side is scaled, which is
            // where the guild's members stand.
            match.challenger.scale(1 + war.encouragements[player.id] * PercentPerEncouragement / 100.0);
            const Fight fight(match, _chance);
            war.scores[rival->id] += pointsFor(fight.won() ? Lost : Won);
            line.result = fight.won() ? Won : Lost;
            // Fights that are not reported keep no record, and 0 stands for none.
            line.combatId = reported ? _world.keepFight(fight.record()) : 0;
            line.explain = concat(markedUp(player, "#8fe08a"), fight.won() ? " 击败了 " : " 不敌 ",
                                  escapeMarkup(rival->faction), "的", markedUp(*rival, "#ff9a86"));
        }
        // Covers the bye as well, since the result then still has its first value.
        war.scores[player.id] += pointsFor(Outcome(line.result));
        if (reported)
            war.reports.push_back(std::move(line));
    }

    // Pays those who are members now and have points. A win, a bye and a loss make 6 points, worth
    // 60 contribution and 12000 silver.
    void reward(Guild& guild, War& war) {
        int total = 0;
        for (Player* member : membersOf(_world, guild)) {
            const int score = war.scores[member->id];
            if (score == 0)
                continue;
            total += score;
            contribute(*member, score * ContributionPerPoint);
            member->grant(Currency::Silver, score * SilverPerPoint);
            member->mail(concat("宗派战结束，你得了", score, "分，获得贡献", score * ContributionPerPoint, "、银两",
                                score * SilverPerPoint, "。"));
        }
        logEvent(guild, concat("宗派战结束，本宗共得", total, "分"));
        publish(_world, guild);
    }
};

} // namespace

std::unique_ptr<Feature> makeGuildWar(World& world) {
    return std::make_unique<GuildWar>(world);
}

} // namespace kestu::sandbox
