/*
 * Answers a request for one board by collecting a Standing per entry, sorting them by score and
 * sending the top rows with the asker's own rank. rank first checks the board number, then takes
 * its standings from guildStandings or, player by player, from standingOf. Each source fills the
 * score, which decides the order, and the row fields, to which rank adds the place in front.
 * Nothing is kept between requests.
 */
#include "sandbox/features/Guilds.h"
#include "sandbox/game/Feature.h"
#include "utils/GuildRules.h"

namespace kestu::sandbox {
namespace {

constexpr int RowsSent = 30;

/// The keys of the "leaderboard" table, whose fields the rows follow.
enum Board { Power = 1, Level, Goodwill, Plunder, Arena, BestPartner = 11, BestEquipment, BestPet, Guilds = 21 };

// One entry before it has a rank. The score is used only for sorting; whatever the client should
// see must be in the fields too.
struct Standing {
    // Higher comes first, so a value where less is better has to be negated.
    std::int64_t score = 0;
    /// What follows the rank.
    LeaderboardRow fields;
    // Marks the asker, or his guild, so that rank can find the place after sorting.
    bool isAskers = false;
};

int amountOf(const Player& player, int currency) {
    return static_cast<int>(player.count(currency));
}

/// Ranks the world's players anew for each request.
class Leaderboards : public Feature {
public:
    explicit Leaderboards(World& world) : Feature(world) { on(&Leaderboards::rank); }

    /// The seeded veterans each keep a pet, so that its board is not empty.
    void seed() override {
        constexpr int VeteranLevel = 40;
        std::vector<int> pets;
        for (const Row& item : _tables.table("items")) {
            if (item["djlx"].number() == ItemType::Pet)
                pets.push_back(item.id());
        }
        // The demo player gets no pet here, nor does anyone below level 40.
        for (Player* each : _world.players()) {
            if (each->level() >= VeteranLevel && each != &_world.demo())
                each->grant(_chance.pick(pets));
        }
    }

private:
    void rank(Player& asker, const SocketSend53& request) {
        // The number comes from the client and is cast to Board below. One that the table knows
        // but standingOf has no case for gives an empty board.
        require(bool(_tables.table("leaderboard").find(concat("f_", request.lb_type))), "没有这个榜单");
        std::vector<Standing> standings =
            request.lb_type == Guilds ? guildStandings(asker) : playerStandings(Board(request.lb_type), asker);
        // Stable, so equal scores keep the order in which they were collected instead of changing
        // places between requests.
        std::ranges::stable_sort(standings, std::greater(), &Standing::score);

        SocketRecive53 reply{.lb_type = request.lb_type};
        int rank = 0;
        // Goes on past the rows sent, because the asker may stand lower: at place 45 he gets 30
        // rows and self = 45. If he has no entry, self keeps its default.
        for (Standing& standing : standings) {
            standing.fields.emplace(standing.fields.begin(), ++rank);
            if (standing.isAskers)
                reply.self = rank;
            if (rank <= RowsSent)
                reply.data.push_back(std::move(standing.fields));
        }
        asker.push(reply);
    }

    std::vector<Standing> playerStandings(Board board, const Player& asker) {
        std::vector<Standing> standings;
        for (const Player* each : _world.players()) {
            // Players with nothing to show, such as no pet or no arena rank, are left out and take
            // up no place.
            if (std::optional<Standing> standing = standingOf(*each, board)) {
                standing->isAskers = each == &asker;
                standings.push_back(std::move(*standing));
            }
        }
        return standings;
    }

    std::optional<Standing> standingOf(const Player& player, Board board) const {
        const QString& name = player.name;
        const int level = player.level();
        const int power = player.combat();
        const QString guild = player.faction.isEmpty() ? "无" : player.faction;
        switch (board) {
        case Power: return Standing{power, {name, level, power, guild}};
        // Sorted by experience, not by the level shown, so players of one level still differ.
        case Level: return Standing{player.exp(), {name, level, power, guild}};
        case Goodwill:
            return Standing{player.count(Currency::Goodwill), {name, level, amountOf(player, Currency::Goodwill)}};
        case Plunder: return Standing{player.plunderPoints, {name, level, player.plunderPoints, power}};
        case Arena:
            // Zero stands for no rank; negated, it would come out above the first place.
            if (player.arenaRank == 0)
                return {};
            // Rank 1 scores -1 and rank 2 scores -2, which puts the better rank first in the
            // descending sort.
            return Standing{-player.arenaRank, {name, level, amountOf(player, Currency::Reputation), power}};
        case BestPartner: return bestPartnerOf(player);
        case BestEquipment: return bestItemOf(player, ItemType::isEquipment);
        case BestPet: return bestItemOf(player, [](int type) { return type == ItemType::Pet; });
        default: return {};
        }
    }

    static std::optional<Standing> bestPartnerOf(const Player& player) {
        std::optional<Standing> best;
        for (const auto& [id, partner] : player.partners) {
            // Strictly greater, so of equally strong partners the first met stays.
            if (!best || partner.capacity > best->score)
                best = {partner.capacity, {player.name, partner.tpl, player.levelOf(partner), partner.capacity}};
        }
        return best;
    }

    // Takes a plain function pointer, so a lambda passed as counts must not capture anything.
    std::optional<Standing> bestItemOf(const Player& player, bool (*counts)(int type)) const {
        std::optional<Standing> best;
        for (const auto& [id, item] : player.items) {
            if (!counts(_tables.getItem(item.tpl)["djlx"].number()))
                continue;
            // The power is worked out once, then both compared and stored; on a tie the earlier
            // item stays.
            if (const int power = equipmentPower(item, _tables); !best || power > best->score)
                best = {power, {player.name, player.level(), item.tpl, power}};
        }
        return best;
    }

    std::vector<Standing> guildStandings(const Player& asker) {
        std::vector<Standing> standings;
        for (const Guild* guild : rankedGuilds(_world)) {
            // The contribution is both the sorting score and the source of the level shown. The
            // asker's guild is recognised by its name.
            standings.push_back({guild->contribution,
                                 {guild->name, GuildRules::level(guild->contribution), leaderOf(_world, *guild)},
                                 guild->name == asker.faction});
        }
        return standings;
    }
};

} // namespace

std::unique_ptr<Feature> makeLeaderboards(World& world) {
    return std::make_unique<Leaderboards>(world);
}

} // namespace kestu::sandbox
