/*
 * Makes up the players of a new world and gives newcomers their first partner. An Outfitter sorts
 * the item table by type once, and its methods then pick gear, pets, souls and materials from
 * those sorted lists with the world's own random source. seedPlayers depends on its order:
 * residents come first, then the veteran, who befriends some of them, then the arena ranks, and
 * last the mails, whose replays are fought between the finished teams.
 */
#include "sandbox/game/Seeding.h"

#include "sandbox/game/FightSides.h"
#include "sandbox/game/World.h"

namespace kestu::sandbox {
namespace {

// The starters' templates are consecutive, so a template minus this one serves as an index from 0
// to 4.
constexpr int FirstStarter = 405000001;
constexpr int Starters = 5;
constexpr int Elements = 5;
constexpr int Hour = 3600;
constexpr int VeteranLevel = 50;

// A resident's place in the list, counted from 1, becomes its player id, and seedMails refers to
// residents by these ids. Inserting or reordering entries therefore changes who attacked the
// veteran. An empty faction means that the resident has no guild.
struct Resident {
    const char* name;
    int level;
    const char* faction;
};

constexpr const char* HomeGuild = "水帘洞天";

/// Strongest first.
constexpr Resident Residents[] = {
    {"昆仑剑客", 72, "凌霄宝阁"},
    {"一苇渡江", 69, "凌霄宝阁"},
    {"九天揽月", 66, "碧波龙宫"},
    {"醉卧云端", 64, "凌霄宝阁"},
    {"东海小白龙", 62, "碧波龙宫"},
    {"斗战无双", 60, "火云洞府"},
    {"青灯古卷", 58, "凌霄宝阁"},
    {"蟠桃园丁", 56, HomeGuild},
    {"紫竹听雨", 54, "碧波龙宫"},
    {"三昧真火", 52, "火云洞府"},
    {"月下捣药", 51, HomeGuild},
    {"踏雪寻梅", 49, HomeGuild},
    {"流沙摆渡人", 47, "碧波龙宫"},
    {"芭蕉夜雨", 45, "火云洞府"},
    {"五庄观童子", 43, HomeGuild},
    {"逍遥散仙", 41, ""},
    {"高老庄女婿", 39, HomeGuild},
    {"长安故人", 37, "方寸学舍"},
    {"灵台扫地僧", 35, "方寸学舍"},
    {"半卷经书", 32, HomeGuild},
    {"南山樵夫", 29, "方寸学舍"},
    {"大王派我来", 26, HomeGuild},
    {"云中鹤", 24, ""},
    {"听风小筑", 21, "方寸学舍"},
    {"人参果果", 18, ""},
    {"竹杖芒鞋", 15, ""},
    {"小钻风", 12, ""},
    {"初出山门", 9, ""},
    {"放牛娃", 6, ""},
    {"一只小石猴", 3, ""},
};

/// The best quality that players of a level have come by.
int qualityAt(int level) {
    // Level 3 gives 2, level 50 gives 5, and from level 60 on it stays at 6.
    return std::min(2 + level / 15, 6);
}

/// Fits players out from what the tables offer.
class Outfitter {
public:
    explicit Outfitter(World& world) : _world(world), _tables(world.tables()), _chance(world.chance()) {
        for (const Row& item : _tables.table("items")) {
            const int type = item["djlx"].number();
            _byType[type].push_back({item, item["sydj"].number(), item["pz"].number()});
        }
        // With the highest level first and the best quality within it, the first match of a plain
        // search is also the best piece that meets the conditions. The last entry is the lowest of
        // its type.
        for (auto& [type, wares] : _byType)
            std::ranges::stable_sort(wares, std::greater(),
                                     [](const Ware& each) { return std::pair(each.level, each.quality); });
    }

    void seedTeam(Player& player, int level, int starter) {
        player.tutorialStep = TutorialOver;
        player.lastSeen = World::now();
        // The extra 10 puts the player just past the start of the level instead of exactly on it.
        player.grant({{Currency::Experience, expOfLevel(level) + 10},
                      {Currency::Silver, level * level * 400},
                      {Currency::Gold, level * 20},
                      {Currency::Reputation, level * 40}});
        player.ava = starter;
        // Level 50 gives 101 + 0 to 4 + 5, so one of the formations 106 to 110. From level 60 on
        // the range begins at 111.
        player.learnFormation(FirstFormation + _chance.below(Elements) + Elements * (level / 30));
        player.useFormation(*player.formations.begin());

        const int size = std::min(1 + level / 5, sizeOf(Player::Team()));
        // The avatar must be set before this call, because charactersFor leaves out partners of
        // that name. The starter then goes in front and takes seat 1 without appearing twice.
        std::vector<int> members = charactersFor(player, qualityAt(level));
        members.insert(members.begin(), starter);
        for (int seat = 0; seat < std::min(size, sizeOf(members)); ++seat) {
            // Members trail the team a little: at level 50 they get levels 45 to 48, and for very
            // low teams the level is held at 1.
            SocketPartnerVO& member = player.recruit(members[seat], std::max(level - 2 - _chance.below(4), 1));
            member.stat = seat + 1;
            teach(member, level);
            equip(player, member, level);
            // Comes after the seat, skills and gear are set, so that the update covers all of
            // them.
            player.update(member);
        }

        const std::vector<int>& road = _world.normalStages();
        // Level 50 has cleared the first 17 normal stages. The cap keeps the iterator below within
        // a shorter road.
        const int reached = std::min(level / 3 + 1, sizeOf(road));
        player.clearedStages.insert(road.begin(), road.begin() + reached);
    }

    void seedResident(Player& player, const Resident& resident) {
        player.name = resident.name;
        player.faction = resident.faction;
        // The VIP row is drawn from 0 up to a seventh of the level, so level 72 can reach row 10
        // while levels below 7 stay at row 0.
        player.recharge = _tables.getVip(_chance.below(resident.level / 7 + 1))["czyb"].number();
        player.plunderPoints = resident.level * 20 + _chance.below(200);
        seedTeam(player, resident.level, FirstStarter + _chance.below(Starters));
        // seedTeam sets lastSeen to the present, so moving it back by up to three days has to
        // follow that call.
        player.lastSeen -= _chance.below(72 * Hour);
    }

    // Builds on seedTeam: the later steps need the avatar, the deployed team and the partners that
    // it leaves behind. The farm seat set here is also the scene in which seedMails stages the
    // attack on that seat.
    void seedVeteran(Player& player) {
        player.name = "齐天小队";
        player.faction = HomeGuild;
        player.recharge = _tables.getVip(5)["czyb"].number();
        player.plunderPoints = 1080;
        seedTeam(player, VeteranLevel, FirstStarter);
        player.farm = {.scene = _world.normalStages().at(2), .time = World::now()};
        player.clearedStages.insert(_tables.getMap(1)["jyfb"].fields()[0].number());

        // Replaces the random formation from seedTeam with two fixed ones, 101 and 103, of which
        // the first is in use.
        player.formations = {FirstFormation, FirstFormation + 2};
        player.formation = FirstFormation;
        fillPurse(player);
        fillRoster(player);
        giveGearAndPets(player);
        giveMaterials(player);
        giveSupplies(player);
        fillHookBag(player);
        for (Player* other : _world.players()) {
            // Stops at four friends and enters each friendship on both sides. Only residents that
            // already exist and have their guild can be found here.
            if (other->faction == HomeGuild && other != &player && sizeOf(player.friends) < 4) {
                player.friends.insert(other->id);
                other->friends.insert(player.id);
            }
        }
    }

private:
    // Level and quality are read out of the row once, because sorting and searching compare them
    // again and again.
    struct Ware {
        Row row;
        int level = 0;
        int quality = 0;
    };

    /// Partners that the player has none of by name, of the best quality up to the given one first.
    std::vector<int> charactersFor(const Player& player, int quality) {
        // Works on a copy, since shuffling the member itself would destroy the order that other
        // searches rely on. The stable sort after the shuffle keeps the order random among souls
        // of equal quality.
        std::vector<Ware> souls = _byType[ItemType::Soul];
        _chance.shuffle(souls);
        std::ranges::stable_sort(souls, std::greater(), &Ware::quality);

        std::set<QString> names = {_tables.getCharacter(player.ava)["hbmc"].text()};
        for (const auto& [id, member] : player.partners)
            names.insert(_tables.getCharacter(member.tpl)["hbmc"].text());
        std::vector<int> characters;
        for (const Ware& soul : souls) {
            const Row character = _tables.getCharacter(characterOf(_tables, soul.row));
            // Quality is tested first so that a soul that is too good doesn't use up its name; a
            // lesser soul of the same name can still be taken. The insertion also drops later
            // characters with a name already chosen.
            if (soul.quality <= quality && names.insert(character["hbmc"].text()).second)
                characters.push_back(character.id());
        }
        return characters;
    }

    /// Slot 1 is the active skill; the last passive slot stays empty, to be drawn for.
    void teach(SocketPartnerVO& member, int level) {
        const Row character = _tables.getCharacter(member.tpl);
        // Composes a skill id digit by digit. Kind 2, profession 3, a draw of 5 and level 50 give
        // 301230502, whose last digit is the skill level that powerOf reads.
        const auto skillOf = [&](int kind) {
            return 301'000'000 + kind * 100'000 + character["hbzylx"].number() * 10'000 + _chance.between(1, 8) * 100 +
                   1 + level / 40;
        };
        member.skills = {{skillOf(2), 1}};
        if (level >= 20)
            member.skills.push_back({skillOf(1), 2});
        if (character["hbjgwpz"].number() >= 4)
            member.awaken = _chance.pick(character["jxjn"].fields().numbers());
    }

    void equip(Player& player, const SocketPartnerVO& member, int level) {
        const Row character = _tables.getCharacter(member.tpl);
        const int memberLevel = player.levelOf(member);
        // Level 3 fills two types and each five levels add one. The cap ends the loop below before
        // it reaches Currency, and counting down from Weapon means that weak teams get a weapon
        // first.
        const int slots = std::min(2 + level / 5, ItemType::Weapon - ItemType::Currency);
        for (int type = ItemType::Weapon; type > ItemType::Weapon - slots; --type) {
            const int quality = qualityAt(level) - _chance.below(2);
            // Finds the best piece the member can wear whose quality is the usual one for the
            // level or one lower, as drawn above. When nothing qualifies, the type is left out.
            const auto ware = std::ranges::find_if(_byType[type], [&](const Ware& each) {
                return each.level <= memberLevel && each.quality <= quality && fits(each.row, character, memberLevel);
            });
            if (ware == _byType[type].end())
                continue;
            SocketItemVO piece = _world.makeItems(ware->row.id()).front();
            piece.stat = member.id;
            // Rolls between no rows and half of the limit: a piece that allows 6 rows gets 0 to 3
            // of them.
            for (int rows = _chance.below(strengtheningLimit(ware->row) / 2 + 1); rows > 0; --rows)
                piece.rein_att.push_back(_chance.between(5, 40));
            player.store(std::move(piece));
        }
    }

    void fillPurse(Player& player) {
        player.topUp(Currency::Gold, 30'000);
        player.topUp(Currency::Silver, 8'000'000);
        player.topUp(Currency::Reputation, 20'000);
        // Each further realm gets 900 less than the one before: 6000, 5100, 4200 and so on.
        for (int realm = Currency::Tianting; realm <= Currency::Longgong; ++realm)
            player.grant(realm, 6000 - (realm - Currency::Tianting) * 900);
        player.grant({{Currency::Contribution, 5000}, {Currency::Goodwill, 120}, {Currency::SoulEssence, 3000}});
    }

    /// Reserves, and souls: enough to compose every other partner, and to let the team ascend.
    void fillRoster(Player& player) {
        // The candidates are gathered anew in each round, so a partner recruited in one round is
        // excluded by name from the next. The reserves join at levels 16, 9, 9, 4 and 4.
        for (const int quality : {4, 3, 3, 2, 2}) {
            if (const int tpl = elementAt(charactersFor(player, quality), 0))
                player.recruit(tpl, quality * quality);
        }
        int position = 0;
        for (const Ware& soul : _byType[ItemType::Soul]) {
            // Of every four souls the first and third are left out, the second comes in 12 and the
            // fourth in the full number plus 5. A fourth soul of quality 3 thus comes to 55.
            if (++position % 2 == 0)
                player.grant(soul.row.id(), position % 4 == 0 ? soulsNeeded(soul.row) + 5 : 12);
        }
        const Cells ascension = _tables.getCharacter(player.ava)["fs"].fields();
        if (ascension[0].number() != 0)
            player.topUp(ascension[1].number(), ascension[2].number());
    }

    void giveGearAndPets(Player& player) {
        for (int type = ItemType::Hat; type <= ItemType::Weapon; ++type) {
            // Gives two pieces of each type, up to quality 6 and up to quality 3, which the team
            // doesn't wear yet.
            for (const int quality : {qualityAt(VeteranLevel) + 1, 3})
                player.grant(wareOf(type, quality));
        }
        const std::vector<Ware>& pets = _byType[ItemType::Pet];
        // Starts at 1 because the best pet, at 0, goes to the leader below; after that every
        // second pet is given.
        for (int index = 1; index < sizeOf(pets); index += 2)
            player.store(trained(pets[index].row));
        // Needs a team that is already deployed. The pet gets its wearer once it is stored, and
        // the update follows so that it takes the pet into account.
        SocketPartnerVO& leader = player.partner(player.team().front().id);
        player.store(trained(pets.at(0).row)).stat = leader.id;
        player.update(leader);
    }

    void giveMaterials(Player& player) {
        for (const Row& step : _tables.table("reinforcement")) {
            for (const Goods& material : goodsIn(step[0]))
                player.topUp(material.tpl, 60);
        }
        for (const Ware& page : _byType[ItemType::SkillPage])
            player.grant(page.row.id(), 200);
        for (const Ware& bead : _byType[ItemType::Bead]) {
            // The last bead is the lowest, so this keeps beads up to one quality above it.
            if (bead.quality <= _byType[ItemType::Bead].back().quality + 1)
                player.grant(bead.row.id(), 24);
        }
    }

    /// Some of all that the mall sells cheaply, and of what only the screens that need it sell.
    void giveSupplies(Player& player) {
        constexpr int Cheap = 100;
        for (const Row& goods : _tables.table("shop")) {
            const Row item = _tables.getItem(goods["djID"]);
            // stacks leaves out equipment and pets, so that only goods held as a stack are handed
            // out here.
            if (goods["sshd"].number() == 0 && stacks(item) && item["dh"].entries().at(1)[1].number() <= Cheap)
                player.topUp(item.id(), 5);
        }
        player.grant({{Item::BeastSoul, 3}, {Item::WarHorn, 3}, {Item::SmartHook, 1}, {Item::Flower, 15}});
        player.topUp(itemNamed(_tables, "金丹"), 200);
        player.grant(_tables.table("guaji").begin()->id(), 2);
    }

    void fillHookBag(Player& player) {
        // The remainder varies the quality limit from 1 to 4 across the types.
        for (int type = ItemType::Weapon; type > ItemType::Currency; --type)
            player.grantLoot(wareOf(type, 1 + type % 4));
        for (const Goods& material : goodsIn(_tables.getReinforcement(1)[0]))
            player.grantLoot(material.tpl, 5);
        player.grantLoot(_byType[ItemType::Bead].back().row.id(), 3);
    }

    /// The highest piece of a type, up to a quality, that the veteran's team is old enough for.
    int wareOf(int type, int quality) {
        // The limit comes to 45, which is the lowest level that seedTeam gives a member of the
        // veteran's team. If no piece qualifies, the lowest of the type is returned instead, so
        // the type must have at least one.
        const auto ware = std::ranges::find_if(_byType[type], [quality](const Ware& each) {
            return each.level <= VeteranLevel - 5 && each.quality <= quality;
        });
        return (ware == _byType[type].end() ? _byType[type].back() : *ware).row.id();
    }

    /// A pet with its first attack activated.
    SocketItemVO trained(const Row& pet) {
        SocketItemVO piece = _world.makeItems(pet.id()).front();
        const Cells attack = pet["sxgj"].entries().at(0);
        // Replaces whatever makeItems rolled with a single word, taken from the first entry as
        // attribute, least and most.
        piece.base_att = {
            Attribute{attack[0].number(), _chance.between(attack[1].number(), attack[2].number())}.word()};
        return piece;
    }

    // The references are borrowed, so an Outfitter must not outlive its world. Its draws also
    // advance the random source that the world goes on using.
    World& _world;
    const ConfigTables& _tables;
    Chance& _chance;

    /// The highest level first, and within it the best quality.
    std::map<int, std::vector<Ware>> _byType;
};

Match reportedMatch(SocketMailVO::Type type, const Player& attacker, const Player& defender) {
    switch (type) {
    case SocketMailVO::ArenaReport: return duel(SocketCombatRecordVO::Arena, Scene::Arena, attacker, defender);
    case SocketMailVO::PlunderReport: return duel(SocketCombatRecordVO::Plunder, Scene::Plunder, attacker, defender);
    // Any other report is fought over the defender's present farm seat.
    default: return duel(SocketCombatRecordVO::FarmSeat, defender.farm.scene, attacker, defender);
    }
}

/// Makes up a past attack that ended as a report says, and returns the id of its replay.
int seedAttack(SocketMailVO::Type type, const Player& attacker, Player& defender, bool repelled) {
    Match match = reportedMatch(type, attacker, defender);
    match.mustWin = !repelled;
    if (!repelled)
        std::swap(match.challenger.header.rank, match.waves.front().header.rank);

    // Seeding with the attacker's id gives each attacker a fixed sequence and leaves the world's
    // own random source untouched.
    Chance chance(attacker.id);
    Fight fight(match, chance);
    // A repelled attacker must lose, so it is weakened and the fight repeated until it does. After
    // three repeats it is down to 0.512 of its strength.
    while (repelled && fight.won()) {
        match.challenger.scale(0.8);
        fight = Fight(match, chance);
    }
    return defender.world().keepFight(fight.record({.plunder = type == SocketMailVO::PlunderReport ? 20 : 0}));
}

void seedMails(Player& player) {
    // Won is seen from the player's side, so it is passed on to seedAttack as repelled. The
    // attackers fit the outcomes: ids 3 and 4 are above the veteran's level 50, while 16, 17 and
    // 19 are below it.
    const auto report = [&](SocketMailVO::Type type, int otherId, bool won, int hoursAgo, const QString& text) {
        const Player& other = player.world().player(otherId);
        player.mail({.type = type,
                     .content = text.arg(other.name),
                     .target = other.id,
                     .name = other.name,
                     .dynamic_value = seedAttack(type, other, player, won),
                     .time = World::now() - hoursAgo * Hour,
                     .result = won ? SocketMailVO::Won : SocketMailVO::Lost});
    };
    report(SocketMailVO::ArenaReport, 4, false, 30, "%1在竞技场挑战你，你不敌落败。");
    report(SocketMailVO::PlunderReport, 3, false, 20, "%1掠夺了你，抢走了一批银两。");
    report(SocketMailVO::DungeonReport, 17, true, 9, "%1想抢走你的挂机位，被你击退了。");
    report(SocketMailVO::ArenaReport, 16, true, 5, "%1在竞技场挑战你，你守住了排名。");
    report(SocketMailVO::PlunderReport, 19, true, 2, "%1前来掠夺，被你打得落荒而逃。");
    player.mail("欢迎回来！你的队伍已整装待发，西行路上还有许多关卡等你去闯。");
    player.mail("每日签到和每日目标都有奖励，别忘了领取。");
}

} // namespace

void giveStarter(Player& player, int tpl) {
    // Refuses before anything is changed, and also guarantees that the index into Positions below
    // is in range.
    require(tpl >= FirstStarter && tpl < FirstStarter + Starters, "请选择一位伙伴");
    player.ava = tpl;
    player.learnFormation(FirstFormation);
    player.useFormation(FirstFormation);

    // The tutorial puts the second partner on a position that depends on the starter, and then drags between 1 and 4
    // and between 2 and 5. The starter waits at the back of the pair that the second leaves empty.
    constexpr std::array<int, Starters> Positions = {4, 4, 5, 4, 5};
    player.deploy(player.recruit(tpl).id, Positions[tpl - FirstStarter]);
}

void seedTeam(Player& player, int level) {
    // Each call builds its own Outfitter and so sorts the whole item table again; seedPlayers
    // shares one among all its players.
    Outfitter(player.world()).seedTeam(player, level, FirstStarter + player.world().chance().below(Starters));
}

void seedPlayers(World& world) {
    Outfitter outfitter(world);
    int id = 0;
    for (const Resident& resident : Residents)
        outfitter.seedResident(world.account(++id), resident);
    outfitter.seedVeteran(world.demo());

    // Ranks start at 1 with the strongest, and equal powers keep their order. This waits until
    // everyone is equipped, and precedes the mails because seedAttack works with ranks in its
    // fights.
    std::vector<Player*> ladder = world.players();
    std::ranges::stable_sort(ladder, std::greater(), &Player::combat);
    int rank = 0;
    for (Player* each : ladder)
        each->arenaRank = ++rank;
    seedMails(world.demo());
}

} // namespace kestu::sandbox
