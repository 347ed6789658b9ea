/*
 * Runs the guilds on the server: requests and used bowls change a guild, and members who are
 * online are then sent its new record. Guilds live in one saved register keyed by name, and a
 * player belongs to the guild whose name stands in `faction`, so member lists are worked out on
 * demand from the players. Rank and personal contribution sit in each player's `Membership`, while
 * beast levels are copied to the players from the guild's beast experience. Changes of faction go
 * through `setFaction`, after which beast levels must be shared again with those who joined.
 */
#include "sandbox/features/Guilds.h"

#include "sandbox/game/Feature.h"
#include "utils/GuildRules.h"

namespace kestu::sandbox {
namespace {

using enum SocketFactionMemberVO::Position;
using GuildRules::Offerings;

constexpr int OpeningLevel = 10;
constexpr int FoundingSilver = 10'000;
// `logEvent` drops the oldest entry once this many are held.
constexpr int EventsKept = 50;
constexpr int Hour = 3600;
// In the order of `beastExp` and `godUse`, since one index serves all three.
constexpr std::array BeastNames = {"青龙", "白虎", "朱雀", "玄武"};
constexpr std::array RenownTitles = {"名门望族", "一方霸主", "六界至尊"};

// The key equals the guild's `name` and its members' `faction`. Code here holds `Guild&` and
// `Guild*` into the map, which stay valid while other guilds are added or erased.
struct Register {
    std::map<QString, Guild> guilds;
    SAVED_STATE("guilds", guilds)
};

/// Today's, which joining another guild does not reset.
struct OfferingsMade {
    // One packed word for each beast, holding the silver and the soul offerings together;
    // `Offerings::of` unpacks it and `word` packs it again.
    std::array<int, 4> godUse{};
    SAVED_STATE("offerings", godUse)
};

Membership& membershipOf(Player& player) {
    return player.state<Membership>();
}

// 0 stands for a player who is online now.
int lastLoginOf(const Player& player) {
    return player.online() ? 0 : player.lastSeen;
}

// The record differs from reader to reader, because `godUse` holds the reader's own offerings of
// today.
void pushGuild(Player& reader, const Guild& guild) {
    World& world = reader.world();
    const std::vector<Guild*> ranked = rankedGuilds(world);
    // The place is found by address, so `guild` must be the one in the register; a copy would come
    // out one past the last.
    SocketFactionVO record{.ranking = static_cast<int>(std::ranges::find(ranked, &guild) - ranked.begin()) + 1,
                           .factionName = guild.name,
                           .factionRenown = guild.renown,
                           .notice = guild.notice,
                           .exp = guild.contribution,
                           .contribution = guild.contribution,
                           .check = guild.rule,
                           .checkzl = guild.leastPower,
                           .checkdj = guild.leastLevel,
                           // A war begins only for a guild that signs up, so until then it is always a day away.
                           .facCombat = guild.warStart != 0 ? guild.warStart : World::now() + 24 * Hour,
                           .apply = guild.warStart != 0,
                           .godExp = guild.beastExp,
                           .godUse = reader.state<OfferingsMade>().godUse,
                           .event = guild.log};
    for (Player* each : membersOf(world, guild)) {
        const Membership& standing = membershipOf(*each);
        record.member.push_back({each->id, each->name, each->exp(), standing.position, each->arenaRank,
                                 lastLoginOf(*each), standing.contribution});
    }
    for (const int id : guild.applicants) {
        const Player& each = world.player(id);
        record.request.push_back({id, each.name, each.exp(), each.arenaRank, lastLoginOf(each)});
    }
    reader.push(SocketRecive42{record});
}

/// Founding, joining and running guilds, their renown and their guardian beasts.
class Guilds : public Feature {
public:
    explicit Guilds(World& world) : Feature(world) {
        on(&Guilds::answer);
        for (const int bowl : GuildRules::Bowls)
            onUse(bowl, &Guilds::raiseRenown);
    }

    // The order matters: members create the guilds and fill their contribution, the ranking needs
    // that contribution, and the log needs the leaders appointed in the loop.
    void seed() override {
        for (Player* each : _world.players()) {
            if (!each->faction.isEmpty())
                seedMember(*each);
        }
        // Counts down from the greatest contribution. The demo player's guild takes no step of it
        // and stays at 0.
        int renown = sizeOf(GuildRules::Bowls);
        for (Guild* guild : rankedGuilds(_world)) {
            const std::vector<Player*> members = membersOf(_world, *guild);
            const bool isHome = guild->name == _world.demo().faction;
            // In other guilds the first two members take the two posts, so the seeded players must
            // include at least two for each.
            membershipOf(isHome ? _world.demo() : *members[0]).position = Leader;
            membershipOf(*members[isHome ? 0 : 1]).position = Deputy;
            guild->renown = isHome ? 0 : renown--;
            guild->rule = isHome || guild->renown > 1 ? Guild::ByApproval : Guild::Open;
            guild->notice = "同门齐心，其利断金。每日记得供奉神兽，宗派战得分越高，赏赐越多。";
            // A guild with a contribution of 1000 gets between 50 and 250 for each beast.
            for (int& exp : guild->beastExp)
                exp = _chance.between(guild->contribution / 20, guild->contribution / 4);
            shareBeasts(*guild);
            seedLog(*guild, members);
        }
        seedApplicants(guildOf(_world.demo()));
    }

    void newDay(Player& player) override { player.state<OfferingsMade>() = {}; }

private:
    std::map<QString, Guild>& guilds() { return _world.state<Register>().guilds; }

    void seedMember(Player& member) {
        // Grows with the square of the level: level 20 gives 20 * 23 = 460. The guild's total is
        // the sum over its members.
        membershipOf(member).contribution = member.level() * (member.level() + 3);
        guildOf(member).contribution += membershipOf(member).contribution;
    }

    // Needs the leader's position to be set already, or the founding line would lack a name.
    void seedLog(Guild& guild, const std::vector<Player*>& members) {
        const QString leader = leaderOf(_world, guild);
        logEvent(guild, concat(leader, "创建了宗派"));
        for (const Player* each : members) {
            if (each->name != leader)
                logEvent(guild, concat(each->name, "加入了宗派"));
        }
        for (const Player* each : members)
            logEvent(guild, concat(each->name, "以银两供奉了", _chance.pick(BeastNames)));
        // `logEvent` stamped every entry with the present, so they are moved back here by the cube
        // of their place from the end, in quarter hours: the newest by 15 minutes, the one before
        // by 2 hours, the third by 6 hours 45 minutes. Older entries thus stay earlier. With 50
        // entries the largest product is 450,000,000, which still fits an int.
        for (int age = 1; age <= sizeOf(guild.log); ++age)
            guild.log[sizeOf(guild.log) - age].timer -= age * age * age * Hour / 4;
    }

    // Takes the first two players without a guild, in the world's order.
    void seedApplicants(Guild& guild) {
        for (const Player* each : _world.players()) {
            if (each->faction.isEmpty() && sizeOf(guild.applicants) < 2)
                guild.applicants.push_back(each->id);
        }
    }

    // Cases that return send their own replies. Those that break have changed the sender's guild
    // and share the `publish` at the end, which must therefore find the sender still in a guild.
    // Rights are checked while the arguments are worked out, by `guildRunBy` or `subordinate`,
    // before anything changes.
    void answer(Player& player, const SocketSend40& request) {
        switch (request.lx) {
        case SocketSend40::List: return list(player);
        case SocketSend40::Create: return found(player, request.name);
        case SocketSend40::Query: return pushGuild(player, guildOf(player));
        case SocketSend40::Apply: return apply(player, request.name);
        case SocketSend40::Leave: return leave(player);
        case SocketSend40::Accept: accept(guildRunBy(player), request.list); break;
        case SocketSend40::Reject: reject(guildRunBy(player), request.list); break;
        case SocketSend40::SetNotice: setNotice(guildRunBy(player), request.name); break;
        case SocketSend40::SetJoinRule: setJoinRule(guildRunBy(player), request.list); break;
        case SocketSend40::Expel: expel(player, subordinate(player, request)); break;
        case SocketSend40::HandOver: appoint(player, subordinate(player, request), Leader); break;
        case SocketSend40::Promote: appoint(player, subordinate(player, request), Deputy); break;
        case SocketSend40::Demote: appoint(player, subordinate(player, request), Member); break;
        // Offerings have a range of codes instead of a case each; `offer` refuses a code outside
        // it.
        default: offer(player, request);
        }
        publish(_world, guildOf(player));
    }

    void list(Player& player) {
        SocketRecive41 reply;
        for (const Guild* guild : rankedGuilds(_world)) {
            reply.faciton.push_back({guild->name, guild->renown, guild->contribution, leaderOf(_world, *guild),
                                     sizeOf(membersOf(_world, *guild)), guild->contribution,
                                     std::ranges::count(guild->applicants, player.id) > 0});
        }
        player.push(reply);
    }

    static void requireFree(const Player& player) {
        require(player.faction.isEmpty(), "你已经有宗派了");
        require(player.level() >= OpeningLevel, "队伍达到", OpeningLevel, "级才能加入宗派");
    }

    // The cap follows from the guild's contribution through its level. Newcomers are counted
    // together: with a cap of 20 and 18 members, two pass and three are refused.
    void requireRoom(const Guild& guild, int newcomers) {
        const int cap = GuildRules::memberCap(GuildRules::level(guild.contribution));
        require(sizeOf(membersOf(_world, guild)) + newcomers <= cap, "宗派人数已满");
    }

    void found(Player& player, const QString& name) {
        requireFree(player);
        // Trimming serves only to refuse a name made of blanks; the name is measured and stored
        // with its outer spaces.
        require(!name.trimmed().isEmpty() && name.size() <= GuildRules::LongestName, "宗派名称须为一至六个字");
        require(!guilds().contains(name), "该宗派名称已被使用");
        // Payment comes before the register is touched, so a refusal here leaves no guild without
        // members.
        player.pay(Currency::Silver, FoundingSilver);
        Guild& guild = guilds()[name] = {.name = name};
        admit(player, guild, Leader);
    }

    void apply(Player& player, const QString& name) {
        requireFree(player);
        // Must come before the lookup, as `[]` would create a guild under an unknown name.
        require(guilds().contains(name), "该宗派不存在");
        Guild& guild = guilds()[name];
        requireRoom(guild, 1);
        if (guild.rule == Guild::ByStrength) {
            require(player.combat() >= guild.leastPower && player.level() >= guild.leastLevel, "该宗派要求战力",
                    guild.leastPower, "、等级", guild.leastLevel);
        }
        player.push(SocketRecive65{name});
        // `ByStrength` has been checked above, so it admits at once, like `Open`. Under
        // `ByApproval` the player waits in the list, and applying twice leaves one entry.
        if (guild.rule != Guild::ByApproval)
            admit(player, guild, Member);
        else if (std::ranges::count(guild.applicants, player.id) == 0)
            guild.applicants.push_back(player.id);
        publish(_world, guild);
    }

    void accept(Guild& guild, const std::vector<int>& ids) {
        // A copy, because `admit` erases from `guild.applicants` while the loop runs. Starting
        // from the applicants rather than from `ids` ignores players who never applied and ids
        // sent twice. Room is checked for the whole batch, so either all are admitted or none.
        std::vector<int> accepted = guild.applicants;
        std::erase_if(accepted, [&](int id) { return std::ranges::count(ids, id) == 0; });
        requireRoom(guild, sizeOf(accepted));
        for (const int id : accepted)
            admit(_world.player(id), guild, Member);
    }

    static void reject(Guild& guild, const std::vector<int>& ids) {
        for (const int id : ids)
            std::erase(guild.applicants, id);
    }

    // Withdraws the player's applications everywhere, so that no other guild can accept them
    // later. `setFaction` must precede `shareBeasts`, which finds members by faction and refills
    // the levels just cleared.
    void admit(Player& player, Guild& guild, int position) {
        for (auto& [name, each] : guilds())
            std::erase(each.applicants, player.id);
        setFaction(player, guild.name, position);
        shareBeasts(guild);
        logEvent(guild, concat(player.name, position == Leader ? "创建了宗派" : "加入了宗派"));
    }

    // An empty name takes the player out of a guild. The whole `Membership` is replaced, so
    // personal contribution starts again from 0 on joining or leaving.
    static void setFaction(Player& player, const QString& name, int position = Member) {
        player.faction = name;
        player.beastLevels = {};
        membershipOf(player) = {.position = position};
        player.push(SocketRecive40{name});
    }

    /// The one who leaves gets no record, for the client has just forgotten the guild.
    void leave(Player& player) {
        // The guild and the member count must be taken before `setFaction`, since both depend on
        // the player's faction.
        Guild& guild = guildOf(player);
        const bool isLast = sizeOf(membersOf(_world, guild)) == 1;
        require(isLast || membershipOf(player).position != Leader, "请先转让宗主之位");
        setFaction(player, {});
        logEvent(guild, concat(player.name, "退出了宗派"));
        publish(_world, guild);
        // The key is copied because `guild.name` is destroyed together with the entry being
        // erased.
        if (isLast)
            guilds().erase(QString(guild.name));
    }

    static void setNotice(Guild& guild, const QString& notice) {
        require(notice.size() <= GuildRules::LongestNotice, "公告太长了");
        guild.notice = notice;
    }

    static void setJoinRule(Guild& guild, const std::vector<int>& terms) {
        // The size is tested first, so the indexing after it stays in bounds. The terms are rule,
        // least power and least level; `apply` looks at the last two only under `ByStrength`.
        require(sizeOf(terms) == 3 && terms[0] >= Guild::Open && terms[0] <= Guild::ByStrength, "入宗条件不正确");
        guild.rule = terms[0];
        guild.leastPower = terms[1];
        guild.leastLevel = terms[2];
    }

    /// The member that a request names, who must rank below its sender.
    Player& subordinate(Player& officer, const SocketSend40& request) {
        Player& member = _world.player(elementAt(request.list, 0));
        require(member.faction == guildOf(officer).name, "对方不在本宗派");
        // A smaller position ranks higher. Equal ranks are refused, so officers cannot name
        // themselves and a deputy cannot act on another deputy.
        require(membershipOf(officer).position < membershipOf(member).position, "你没有这个权限");
        return member;
    }

    static void expel(Player& officer, Player& member) {
        member.mail("你被移出了宗派。");
        setFaction(member, {});
        // The guild is reached through the officer, for the member no longer has one.
        logEvent(guildOf(officer), concat(member.name, "被", officer.name, "移出了宗派"));
    }

    static void appoint(Player& leader, Player& member, int position) {
        // `subordinate` also lets a deputy act on plain members, so appointments need this
        // stricter check.
        require(membershipOf(leader).position == Leader, "只有宗主才能任免");
        membershipOf(member).position = position;
        // Keeps the guild at one leader: whoever hands over becomes a plain member, not a deputy.
        if (position == Leader)
            membershipOf(leader).position = Member;
        logEvent(guildOf(leader), concat(member.name, position == Leader   ? "接任了宗主"
                                                      : position == Deputy ? "被提拔为副宗主"
                                                                           : "被解除了副宗主之位"));
    }

    void offer(Player& player, const SocketSend40& request) {
        require(request.lx >= SocketSend40::FirstOffering && request.lx <= SocketSend40::LastOffering, "没有这个操作");
        Guild& guild = guildOf(player);
        const int beast = request.lx - SocketSend40::FirstOffering;
        const bool withSilver = elementAt(request.list, 0) == SocketSend40::PayWithSilver;

        // A reference into the saved state, so the assignment below records the offering.
        int& godUse = player.state<OfferingsMade>().godUse[beast];
        Offerings made = Offerings::of(godUse);
        const auto kind = withSilver ? &Offerings::silver : &Offerings::souls;
        // The count is raised in the unpacked copy, so a refusal here leaves the saved word as it
        // was. If three are allowed, the third passes and the fourth does not.
        require(++(made.*kind) <= Offerings::allowedAt(guild.renown).*kind, "今日的供奉次数已经用完");
        godUse = made.word();
        player.pay(withSilver ? Currency::Silver : Item::BeastSoul, withSilver ? GuildRules::OfferingSilver : 1);

        // Each step of renown adds half to the contribution.
        const int worth = withSilver ? 100 : 200;
        // Multiplying before halving keeps odd steps exact: silver at renown 1 gives 100 * 3 / 2 =
        // 150, souls at renown 3 give 200 * 5 / 2 = 500. The beast gets the plain worth, without
        // this bonus.
        contribute(player, worth * (2 + guild.renown) / 2);
        guild.beastExp[beast] += worth;
        shareBeasts(guild);
        logEvent(guild, concat(player.name, withSilver ? "以银两供奉了" : "以兽魂供奉了", BeastNames[beast]));
        player.did(Deed::FedBeast);
    }

    // Players hold a derived copy of the levels, so this must run whenever `beastExp` or the
    // membership changes. Members who are offline are updated too.
    void shareBeasts(const Guild& guild) {
        for (Player* each : membersOf(_world, guild))
            std::ranges::transform(guild.beastExp, each->beastLevels.begin(), GuildRules::beastLevel);
    }

    void raiseRenown(Player& player, int bowl) {
        Guild& guild = guildRunBy(player);
        // Renown is the index of the next bowl, so bowls work only in their order.
        require(elementAt(GuildRules::Bowls, guild.renown) == bowl, "宗派现在用不上这个钵");
        // The title is read at the old renown, which then rises: going from 0 to 1 logs the first
        // title.
        logEvent(guild, concat(player.name, "将宗派提升为", RenownTitles[guild.renown++]));
        publish(_world, guild);
    }
};

} // namespace

std::vector<Guild*> rankedGuilds(World& world) {
    std::vector<Guild*> ranked;
    for (auto& [name, guild] : world.state<Register>().guilds)
        ranked.push_back(&guild);
    // Being stable, the sort leaves guilds of equal contribution in the map's order, by name.
    std::ranges::stable_sort(ranked, std::greater(), &Guild::contribution);
    return ranked;
}

Guild& guildOf(Player& player) {
    require(!player.faction.isEmpty(), "你还没有加入宗派");
    std::map<QString, Guild>& guilds = player.world().state<Register>().guilds;
    // Creates the guild when its first member is looked up, which is how seeding fills the
    // register; an existing guild is left untouched.
    return guilds.try_emplace(player.faction, Guild{.name = player.faction}).first->second;
}

Guild& guildRunBy(Player& player) {
    Guild& guild = guildOf(player);
    require(membershipOf(player).position != Member, "只有宗主和副宗主才能这样做");
    return guild;
}

std::vector<Player*> membersOf(World& world, const Guild& guild) {
    std::vector<Player*> members = world.players();
    std::erase_if(members, [&](const Player* each) { return each->faction != guild.name; });
    return members;
}

QString leaderOf(World& world, const Guild& guild) {
    for (Player* each : membersOf(world, guild)) {
        if (membershipOf(*each).position == Leader)
            return each->name;
    }
    // Empty while nobody holds the post.
    return {};
}

// The guild's total drives its level and ranking. The member's total is lost on leaving, whereas
// `setFaction` does not touch the currency granted here.
void contribute(Player& member, int points) {
    guildOf(member).contribution += points;
    membershipOf(member).contribution += points;
    member.grant(Currency::Contribution, points);
    member.announce({{Currency::Contribution, points}});
}

void logEvent(Guild& guild, const QString& text) {
    // Entries run from oldest to newest, so the first one makes room.
    if (sizeOf(guild.log) >= EventsKept)
        guild.log.erase(guild.log.begin());
    guild.log.push_back({text, World::now()});
}

void publish(World& world, const Guild& guild) {
    for (Player* each : membersOf(world, guild)) {
        if (each->online())
            pushGuild(*each, guild);
    }
}

std::unique_ptr<Feature> makeGuilds(World& world) {
    return std::make_unique<Guilds>(world);
}

} // namespace kestu::sandbox
