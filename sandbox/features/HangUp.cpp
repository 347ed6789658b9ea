#include "sandbox/game/Feature.h"
#include "sandbox/game/FightSides.h"
#include "utils/GameUtils.h"

#include <QDateTime>

namespace kestu::sandbox {
namespace {

constexpr int Hour = 60 * 60;
constexpr int PlainInterval = 20;
constexpr int DropPercent = 15;
constexpr int SmartHookSeconds = 24 * Hour;

/// An absence pays for this long at most, and its fights repeat the outcomes of a few that are really fought.
constexpr int LongestAbsence = 12 * Hour;
constexpr int SampledFights = 10;

/// Until this step the tutorial points at the first cells of the bags, so nothing unforeseen may drop into them.
constexpr int FirstStepWithLoot = 80;

/// The slots of the timed bonuses, and the `kind` of the "guaji" table for each.
enum Slot { Interval, SilverBonus, ExpBonus, DropBonus };
constexpr std::array KindOfSlot{4, 2, 1, 3};

struct Pace {
    int lastFight = 0;
    SAVED_STATE("hangUp", lastFight)
};

/// What some fights have brought.
struct Haul {
    int wins = 0;
    std::int64_t exp = 0;
    std::int64_t silver = 0;
    int lastLoot = 0;
};

void raise(int& total, std::int64_t by) {
    total = cut(static_cast<double>(total + by));
}

/// Whether a mask of the automatic sale has a 1 at a place, counted from the right.
bool ticked(int mask, int place) {
    return place >= 0 && cut(mask / std::pow(10, place)) % 10 == 1;
}

/// The hang-up run: a fight every few seconds, online or not, its loot, and the items that improve it.
class HangUp : public Feature {
public:
    explicit HangUp(World& world) : Feature(world) {
        for (const Row& bonus : _tables.table("guaji"))
            onUse(bonus["djid"].number(), &HangUp::boost);
        onUse(Item::SmartHook, &HangUp::extendSmartHook);
    }

    void entering(Player& player) override {
        int& lastFight = player.state<Pace>().lastFight;
        lastFight = std::max(lastFight, World::now() - LongestAbsence);
        catchUp(player);
    }

    void tickOnline(Player& player) override {
        const std::optional<Haul> haul = catchUp(player);
        if (!haul)
            return;
        // The client shows a line of the log only with the record that follows it.
        player.push(SocketRecive15{{.act = SocketChatVO::HangUpLog, .content = report(player, *haul)}});
        player.push(SocketRecive26{player.farm});
    }

private:
    static int bonusAt(const Player& player, Slot slot, int time) {
        const SocketSetVO& bonus = player.settings.socketSetVO.at(slot);
        return time < bonus.lastTime ? bonus.temp : 0;
    }

    /// The times of the fights that are due, which from now on count as fought.
    static std::vector<int> takeDueFights(Player& player) {
        int& lastFight = player.state<Pace>().lastFight;
        lastFight = std::max(lastFight, player.farm.time);
        std::vector<int> times;
        while (true) {
            const int boosted = bonusAt(player, Interval, lastFight);
            const int next = lastFight + (boosted > 0 ? boosted : PlainInterval);
            if (next > World::now())
                return times;
            times.push_back(lastFight = next);
        }
    }

    std::optional<Haul> catchUp(Player& player) {
        if (player.farm.scene == 0)
            return std::nullopt;
        const std::vector<int> times = takeDueFights(player);
        if (times.empty() || std::ranges::none_of(player.team(), &SocketPartnerVO::id))
            return std::nullopt;

        const Row stage = _tables.getInstances(player.farm.scene);
        const Match match = stageMatch(player, stage.id());
        std::vector<bool> outcomes;
        Haul haul;
        for (int i = 0; i < sizeOf(times); ++i) {
            if (i < SampledFights)
                outcomes.push_back(Fight(match, _chance).won());
            if (outcomes[i % SampledFights])
                reap(player, stage, times[i], haul);
        }
        settle(player, haul, sizeOf(times));
        return haul;
    }

    void reap(Player& player, const Row& stage, int time, Haul& haul) {
        const auto boosted = [&](double amount, Slot slot) {
            return amount * (100 + bonusAt(player, slot, time)) / 100;
        };
        ++haul.wins;
        haul.exp += cut64(boosted(stage["exp"].real(), ExpBonus));
        haul.silver += cut64(boosted(stage["silver"].real(), SilverBonus));
        if (player.tutorialStep < FirstStepWithLoot || !_chance.percent(boosted(DropPercent, DropBonus)))
            return;

        const Row item = _tables.getItem(_chance.pick(stage["tsdl"].fields().numbers()));
        if (sellsAutomatically(player, item, time)) {
            haul.silver += item["csjg"].number();
        } else if (hasRoomFor(player, item)) {
            player.grantLoot(haul.lastLoot = item.id());
            raise(player.farm.items.at(std::clamp(item["pz"].number(), 1, sizeOf(player.farm.items)) - 1), 1);
        }
    }

    static void settle(Player& player, const Haul& haul, int fights) {
        raise(player.farm.victory, haul.wins);
        raise(player.farm.defeat, fights - haul.wins);
        raise(player.farm.exp, haul.exp);
        raise(player.farm.money, haul.silver);
        player.grant({{Currency::Experience, haul.exp}, {Currency::Silver, haul.silver}});
        if (haul.wins > 0)
            player.did(Deed::WonHangUpFight, haul.wins, player.farm.scene);
    }

    bool hasRoomFor(const Player& player, const Row& item) const {
        constexpr int PlainCapacity = 500;
        std::int64_t weight = item["zl"].number();
        for (const auto& [id, held] : player.loot)
            weight += _tables.getItem(held.tpl)["zl"].number64() * held.count;
        return weight <= PlainCapacity + 10 * player.level() + player.tempLimit;
    }

    static bool sellsAutomatically(const Player& player, const Row& item, int time) {
        constexpr std::array Kinds{ItemType::Weapon, ItemType::Sundry,    ItemType::Bead,
                                   ItemType::Soul,   ItemType::SkillPage, ItemType::Pet};
        const int type = item["djlx"].number();
        const auto kind = std::ranges::find(Kinds, ItemType::isEquipment(type) ? ItemType::Weapon : type);
        return time < player.settings.time && kind != Kinds.end() &&
               ticked(player.settings.lx, int(kind - Kinds.begin())) &&
               ticked(player.settings.pz, item["pz"].number() - 1);
    }

    QString report(const Player& player, const Haul& haul) const {
        const QString opening =
            concat("【战果】", QDateTime::fromSecsSinceEpoch(World::now()).toString("HH:mm:ss"), "，你挑战",
                   _tables.getInstances(player.farm.scene)["bossmc"].text().remove(','));
        if (haul.wins == 0)
            return concat(opening, "，<font color='#FF7A66'>铩羽而归。</font>");
        QString line =
            concat(opening, "，<font color='#00DB00'>大获全胜！</font>获得队伍经验", haul.exp, "，银两", haul.silver);
        if (const Row item = _tables.table("items").find(haul.lastLoot)) {
            const QString color = GameUtils::markupColor(GameUtils::getNameColor(item["pz"].number()));
            line += concat("，<font color='", color, "'>", item["djmc"], "</font>");
        }
        return line + "。";
    }

    /// The same bonus again lasts longer; another replaces the one that is running.
    void boost(Player& player, int tpl) {
        const Row offer = _tables.getGuaji(tpl);
        const auto slot = std::ranges::find(KindOfSlot, offer["kind"].number()) - KindOfSlot.begin();
        SocketSetVO& bonus = player.settings.socketSetVO.at(slot);
        const int value = offer["djjcsz"].number();
        bonus = {value, bonus.temp == value ? std::max(bonus.lastTime, World::now()) : World::now()};
        raise(bonus.lastTime, offer["seconds"].number());
    }

    void extendSmartHook(Player& player, int /*tpl*/) {
        player.settings.time = std::max(player.settings.time, World::now());
        raise(player.settings.time, SmartHookSeconds);
    }
};

} // namespace

std::unique_ptr<Feature> makeHangUp(World& world) {
    return std::make_unique<HangUp>(world);
}

} // namespace kestu::sandbox
