/*
 * Keeps a player's ties to others: mails read, lists of friends and enemies, flowers, friendly
 * fights and revenge. `relate` serves the lists, where `strangersTo` supplies candidates to both
 * the recommendations and the search, and `offer` cuts them to a few. Flowers and sparring go
 * through `friendOf`, and revenge needs an entry among the enemies. What is limited to once a day
 * stands in the saved `Relations` and is cleared by `newDay`. News for the other player leaves
 * through `write`.
 */
#include "sandbox/game/Feature.h"
#include "sandbox/game/FightSides.h"

namespace kestu::sandbox {
namespace {

constexpr int RecommendedAtOnce = 4;
constexpr int MostEnemies = 30;
constexpr int RevengeSilverPerLevel = 200;

// `avengedToday` holds only enemies beaten since the last `newDay`; `enemies` itself outlasts the
// day.
struct Relations {
    std::set<int> enemies;
    std::set<int> avengedToday;
    bool gaveToday = false;
    SAVED_STATE("relations", enemies, avengedToday, gaveToday)
};

// The part that friends, enemies and candidates have in common in their lists, with the goodwill
// as the last value.
SocketRelationVO relationTo(const Player& other) {
    return {other.id, other.name, other.vip(), other.level(), static_cast<int>(other.count(Currency::Goodwill))};
}

/// Mails, friends and enemies, with a gift of flowers a day, sparring and revenge. A friendship may be one-sided.
class Social : public Feature {
public:
    explicit Social(World& world) : Feature(world) {
        on(&Social::markRead);
        on(&Social::relate);
        on(&Social::spar);
        on(&Social::avenge, [](const SocketSend28& request) { return request.lnum == SocketSend28::Revenge; });
        // Packet 7 also serves the plain use of items, so this claims it only for flowers meant
        // for somebody else. `request.tpl` is the id of a held stack, not a template, hence the
        // lookup in the bag; an unknown id is not claimed.
        on(&Social::giveFlowers, [](const Player& player, const SocketSend7& request) {
            const auto item = player.items.find(request.tpl);
            return request.target != SocketSend7::OwnTeam && item != player.items.end() &&
                   item->second.tpl == Item::Flower;
        });
    }

    void seed() override {
        for (Player* each : _world.players()) {
            // Players who have goodwill already keep it, so seeding again adds nothing to them.
            // The amount depends on level and id alone and not on chance: level 10 and id 6 give
            // 20 + 222 % 90 = 62.
            if (each->count(Currency::Goodwill) == 0)
                each->grant(Currency::Goodwill, each->level() * 2 + each->id * 37 % 90);
        }
        _world.demo().state<Relations>().enemies = {6, 18};
    }

    void newDay(Player& player) override {
        Relations& relations = player.state<Relations>();
        relations.avengedToday.clear();
        relations.gaveToday = false;
    }

private:
    void markRead(Player& player, const SocketSend24& request) {
        const auto mail = std::ranges::find(player.mails, request.mailId, &SocketMailVO::id);
        // `exchange` marks the mail and gives its old state, so an answer goes out only the first
        // time. An unknown mail is passed over without a refusal.
        if (mail != player.mails.end() && std::exchange(mail->state, SocketMailVO::Read) != SocketMailVO::Read)
            player.push(SocketRecive24{*mail});
    }

    void relate(Player& player, const SocketSend44& request) {
        // Adding sends the new list back, while removing changes the set and sends nothing. Other
        // players are named by name here, not by id, and a value without a case does nothing.
        switch (request.info) {
        case SocketSend44::Friends: listFriends(player); break;
        case SocketSend44::Recommended: offer(player, strangersTo(player)); break;
        case SocketSend44::Search: search(player, request.name); break;
        case SocketSend44::AddFriend: addFriend(player, _world.player(request.name)); break;
        case SocketSend44::RemoveFriend: player.friends.erase(_world.player(request.name).id); break;
        case SocketSend44::Enemies: listEnemies(player); break;
        case SocketSend44::AddEnemy: addEnemy(player, _world.player(request.name)); break;
        case SocketSend44::RemoveEnemy: player.state<Relations>().enemies.erase(_world.player(request.name).id); break;
        }
    }

    // Also tells whether today's flowers are given, which is why the relations are read here as
    // well.
    void listFriends(Player& player) {
        SocketRecive45 reply{.state = player.state<Relations>().gaveToday};
        for (const int id : player.friends) {
            const Player& other = _world.player(id);
            reply.srVO.relaVect.push_back({relationTo(other), other.combat(), other.ava});
        }
        player.push(reply);
    }

    void listEnemies(Player& player) {
        SocketRecive46 reply;
        for (const int id : player.state<Relations>().enemies)
            reply.srVO.relaVect.push_back(relationTo(_world.player(id)));
        player.push(reply);
    }

    // Leaves out the player and the player's friends, but not enemies. The shuffle makes the first
    // few, which are all that `offer` shows, a random choice.
    std::vector<Player*> strangersTo(const Player& player) {
        std::vector<Player*> strangers = _world.players();
        std::erase_if(strangers,
                      [&](const Player* each) { return each == &player || player.friends.contains(each->id); });
        _chance.shuffle(strangers);
        return strangers;
    }

    void search(Player& player, const QString& name) {
        std::vector<Player*> found = strangersTo(player);
        std::erase_if(found, [&](const Player* each) { return !each->name.contains(name); });
        // Only the first four are shown, so an exact match is moved to the front. Otherwise it
        // could be cut off behind longer names that merely contain the text.
        std::ranges::stable_partition(found, [&](const Player* each) { return each->name == name; });
        // An empty result is sent too, so that the list on the screen is replaced before the
        // message comes.
        offer(player, found);
        if (found.empty())
            player.tell("没有找到可以结交的玩家");
    }

    static void offer(Player& player, const std::vector<Player*>& candidates) {
        SocketRecive44 reply;
        for (int index = 0; index < std::min(sizeOf(candidates), RecommendedAtOnce); ++index)
            reply.srVO.relaVect.push_back(relationTo(*candidates[index]));
        player.push(reply);
    }

    void addFriend(Player& player, Player& other) {
        require(&other != &player, "不能添加自己为好友");
        // The insertion doubles as the check for a friend added twice. The size below therefore
        // includes the new friend, which is why it is compared with `<=`: with a limit of 20, the
        // twentieth still passes.
        require(player.friends.insert(other.id).second, "对方已经是你的好友了");
        require(sizeOf(player.friends) <= _tables.getVip(player.vip())["hysx"].number(), "好友数量已达上限");
        listFriends(player);
        player.tell(concat("已将", escapeMarkup(other.name), "加为好友"));
        player.did(Deed::AddedFriend, 1, other.id);
        // Only the player's own list has changed. The other is told by mail unless the friendship
        // already exists from that side.
        if (!other.friends.contains(player.id))
            write(player, other, {.type = SocketMailVO::System, .content = player.name + "把你加为好友了。"});
    }

    void addEnemy(Player& player, const Player& other) {
        std::set<int>& enemies = player.state<Relations>().enemies;
        require(&other != &player, "不能添加自己为仇敌");
        require(enemies.insert(other.id).second, "对方已经是你的仇敌了");
        // The new enemy is counted already, so the thirtieth is accepted and the next one refused.
        require(sizeOf(enemies) <= MostEnemies, "仇敌数量已达上限");
        listEnemies(player);
        player.tell(concat("已将", escapeMarkup(other.name), "加为仇敌"));
    }

    // Looks only at the player's own list; the other need not have the player as a friend.
    Player& friendOf(const Player& player, int id) {
        require(player.friends.contains(id), "对方不是你的好友");
        return _world.player(id);
    }

    void giveFlowers(Player& player, const SocketSend7& request) {
        // The friend is looked up first, so a wrong target doesn't use up the day's gift.
        Player& other = friendOf(player, request.target);
        require(!std::exchange(player.state<Relations>().gaveToday, true), "今天已经送过花了");
        player.take(request.tpl, request.count);
        // Both sides gain goodwill, one for each flower: a gift of 5 raises giver and receiver by
        // 5.
        player.grant(Currency::Goodwill, request.count);
        player.did(Deed::GaveFlowers, request.count, other.id);
        other.grant(Currency::Goodwill, request.count);
        write(player, other,
              {.type = SocketMailVO::System, .content = concat(player.name, "送给你", request.count, "朵鲜花。")});
    }

    // Nothing is at stake: the fight is sent and counted as a deed, but neither side gains or
    // loses anything here.
    void spar(Player& player, const SocketSend52& request) {
        const Fight fight(duel(SocketCombatRecordVO::Other, Scene::Arena, player, friendOf(player, request.id)),
                          _chance);
        player.push(fight.packet());
        player.did(Deed::Sparred, 1, request.id);
    }

    /// It can be won once a day against each enemy.
    void avenge(Player& player, const SocketSend28& request) {
        Relations& relations = player.state<Relations>();
        require(relations.enemies.contains(request.id), "对方不是你的仇敌");
        // Only victories are entered in this set, so after a defeat the player may try again on
        // the same day.
        require(!relations.avengedToday.contains(request.id), "今天已经报过仇了");
        Player& enemy = _world.player(request.id);

        const Fight fight(duel(SocketCombatRecordVO::Plunder, Scene::Plunder, player, enemy), _chance);
        // The gains are worked out before the packet is sent, since both the packet and the kept
        // record show them. A victory over an enemy of level 30 brings 30 * 200 = 6000 silver, a
        // defeat 0. The silver is not taken from the enemy.
        const SocketCombatResultVO gains{.money = fight.won() ? enemy.level() * RevengeSilverPerLevel : 0};
        player.push(fight.packet(gains));
        if (fight.won()) {
            relations.avengedToday.insert(enemy.id);
            player.grant(Currency::Silver, gains.money);
        }
        // The enemy hears of it either way. The result is told from the enemy's side, so a victory
        // of the player reads as `Lost`. The fight is kept so that the mail can refer to it.
        write(player, enemy,
              {.type = SocketMailVO::PlunderReport,
               .content = player.name + (fight.won() ? "前来复仇，你不敌落败。" : "前来复仇，被你击退了。"),
               .dynamic_value = _world.keepFight(fight.record(gains)),
               .result = fight.won() ? SocketMailVO::Lost : SocketMailVO::Won});
    }

    // Takes the letter by value to fill in the sender, so callers give only the type and contents.
    // `target` is the sender's id, not the receiver's.
    static void write(const Player& from, Player& to, SocketMailVO letter) {
        letter.target = from.id;
        letter.name = from.name;
        to.mail(std::move(letter));
    }
};

} // namespace

std::unique_ptr<Feature> makeSocial(World& world) {
    return std::make_unique<Social>(world);
}

} // namespace kestu::sandbox
