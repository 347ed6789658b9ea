/*
 * Moves the player through the tutorial and provides what a coming step needs. `answer` advances
 * by a single step or reports the present one, and `reachedStep` picks the provision for the step
 * just reached. The provisions look at what the player has first and mostly fill only the gap, so
 * a player who already has enough gets little or nothing more. Several of them rest on
 * `firstSoul`, which has to agree with the order in which the screens list souls.
 */
#include "sandbox/features/Recruiting.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/Seeding.h"

namespace kestu::sandbox {
namespace {

/// The steps that cannot be finished without something in hand. Each comes shortly before the one that needs it.
enum Step {
    BeforeBoost = 4,
    BeforeHookBag = 16,
    BeforeEquipping = 24,
    BeforeFeeding = 34,
    BeforeReforging = 48,
    BeforeDeploying = 54,
    BeforeFirstDrag = 57,
    BeforeSecondDrag = 59,
    BeforeStudying = 62,
    BeforeStrengthening = 75,
    BeforeRecruiting = 84,
};

/// Holds the tutorial's step. The overlay blocks all but one control, so this sees to it that the control works,
/// whatever the fights have dropped.
class Tutorial : public Feature {
public:
    explicit Tutorial(World& world) : Feature(world) { on(&Tutorial::answer); }

    void welcome(Player& player) override {
        // The starting silver and gold, given together with a mail that greets the player by name.
        player.grant({{Currency::Silver, 20'000}, {Currency::Gold, 500}});
        player.mail(concat(player.name, "，欢迎踏上西行之路！一点盘缠已放进你的行囊，路上保重。"));
    }

    void reachedStep(Player& player, int step) override {
        // Steps without a case need nothing. The numbers are tied to the client's steps, so a step
        // added there would move them all.
        switch (step) {
        case BeforeBoost: return provideSpeedBoost(player);
        case BeforeHookBag: return provideLoot(player);
        case BeforeEquipping: return provideWeapon(player);
        case BeforeFeeding: return provideFodder(player);
        case BeforeReforging: return provideSouls(player);
        case BeforeDeploying: return provideReserve(player);
        case BeforeFirstDrag: return occupyOneOf(player, 1, 4);
        case BeforeSecondDrag: return occupyOneOf(player, 2, 5);
        case BeforeStudying:
            // Entry 2 of the book's price list is the one that `priceOf` charges for an exchange,
            // so this provides the price of the book and not the book itself.
            return topUp(player,
                         goodsIn(_tables.getItem(Item::FormationBookBase + FirstFormation + 1)["dh"].list()[2]));
        case BeforeStrengthening: return provideForStrengthening(player);
        case BeforeRecruiting: return player.topUp(Item::RecruitToken1, 1);
        default: return;
        }
    }

private:
    void answer(Player& player, const SocketSend47& request) {
        // The client can't name a step, only ask for the next one. Any other action just returns
        // the present step.
        if (request.action == SocketSend47::Advance)
            _world.setTutorialStep(player, player.tutorialStep + 1);
        else
            player.push(SocketRecive47{player.tutorialStep});
    }

    static void topUp(Player& player, const std::vector<Goods>& goods) {
        for (const auto& [tpl, count] : goods)
            player.topUp(tpl, count);
    }

    void provideSpeedBoost(Player& player) {
        constexpr int KindColumn = 4;
        constexpr int Speed = 4;
        // Gives the first matching row of the table and stops there. The column is read by its
        // index, as the test has no name to go by.
        for (const Row& boost : _tables.table("guaji")) {
            if (boost[KindColumn].number() == Speed)
                return player.topUp(boost["djid"].number(), 1);
        }
    }

    /// The first victory's line has promised the starter's kind of weapon.
    void provideLoot(Player& player) {
        constexpr int Staff = 204'000'102;
        // Tests the staff against the first partner at level 1. If it doesn't fit, the other
        // weapon is given.
        const bool casts = fits(_tables.getItem(Staff), _tables.getCharacter(player.partners.begin()->second.tpl), 1);
        const int weapon = casts ? Staff : Item::TutorialLoot;
        // A weapon already lying in the loot is enough, so reaching the step again doesn't add a
        // second one.
        if (std::ranges::count(std::views::values(player.loot), weapon, &SocketItemVO::tpl) == 0)
            player.grantLoot(weapon);
    }

    bool isWeapon(const Row& item) const { return item["djlx"].number() == ItemType::Weapon; }

    /// The plainest weapon of at least a quality that a partner can wear.
    int weaponFor(const Player& player, const SocketPartnerVO& member, int quality) const {
        // Takes the first match in table order, so it is the plainest only as long as the table
        // lists plainer weapons first. Gives 0 if none fits.
        const Row character = _tables.getCharacter(member.tpl);
        for (const Row& item : _tables.table("items")) {
            if (isWeapon(item) && item["pz"].number() >= quality && fits(item, character, player.levelOf(member)))
                return item.id();
        }
        return 0;
    }

    void provideWeapon(Player& player) {
        const SocketPartnerVO& starter = player.partners.begin()->second;
        // Only a weapon that isn't worn counts (`stat` is 0), because the step is about putting
        // one on. It must also fit the starter at the present level.
        const bool hasOne = std::ranges::any_of(std::views::values(player.items), [&](const SocketItemVO& item) {
            const Row row = _tables.getItem(item.tpl);
            return item.stat == 0 && isWeapon(row) &&
                   fits(row, _tables.getCharacter(starter.tpl), player.levelOf(starter));
        });
        if (!hasOne)
            player.grant(weaponFor(player, starter, 2));
    }

    /// The soul that the screens list first: the best one held whose partner the player lacks, or else the plainest.
    Row firstSoul(const Player& player) const {
        std::vector<Row> held;
        Row plainest;
        for (const Row& item : _tables.table("items")) {
            // Souls of partners whom the player has are left out of both results, so the row is
            // empty once no such soul remains.
            if (item["djlx"].number() != ItemType::Soul || ownsPartnerOf(player, item))
                continue;
            if (player.count(item.id()) > 0)
                held.push_back(item);
            // With `<`, the first of several equally plain souls in the table stays.
            if (!plainest || item["pz"].number() < plainest["pz"].number())
                plainest = item;
        }
        // Higher quality wins, then the higher id: of two held souls of quality 3 with ids 50 and
        // 70, 70 is chosen.
        const auto order = [](const Row& soul) { return std::pair(soul["pz"].number(), soul.id()); };
        return held.empty() ? plainest : std::ranges::max(held, {}, order);
    }

    bool ownsPartnerOf(const Player& player, const Row& soul) const {
        return hasRecruited(player, _tables.getCharacter(characterOf(_tables, soul)));
    }

    /// A partner may not be fed beyond the team's level, so the team rises as far as one soul would take the starter.
    void provideFodder(Player& player) {
        // The souls come first, so that they are included in the search for the richest item
        // below.
        player.topUp(firstSoul(player).id(), 3);
        int richest = 0;
        for (const auto& [id, item] : player.items)
            richest = std::max(richest, _tables.getItem(item.tpl)["hbjy"].number());
        // A copy, so that the starter isn't really fed. It gets the experience of the richest item
        // in the bag, and the level it would reach sets the experience that the team needs.
        SocketPartnerVO fed = player.partners.begin()->second;
        fed.exp += richest;
        player.topUp(Currency::Experience, expOfLevel(player.levelOf(fed)));
    }

    // Tops up the soul that the screen puts first, to the number that its partner costs.
    void provideSouls(Player& player) {
        const Row soul = firstSoul(player);
        player.topUp(soul.id(), soulsNeeded(soul));
    }

    void provideReserve(Player& player) {
        // A partner with `stat` 0 is not deployed. If all are, a new one is recruited, and
        // `firstSoul` makes sure it is one whom the player lacks.
        if (std::ranges::count(std::views::values(player.partners), 0, &SocketPartnerVO::stat) == 0)
            player.recruit(characterOf(_tables, firstSoul(player)));
    }

    static void occupyOneOf(Player& player, int front, int back) {
        // Seats are counted from 1 and the team from 0, so the pair 1 and 4 looks at `team[0]` and
        // `team[3]`. If either is taken, nothing changes; otherwise the partner with the highest
        // id goes to the back seat.
        const Player::Team team = player.team();
        if (team[front - 1].id == 0 && team[back - 1].id == 0)
            player.deploy(player.partners.rbegin()->first, back);
    }

    /// Any deployed partner may be the first on the screen, so each gets a weapon that can be strengthened.
    void provideForStrengthening(Player& player) {
        for (auto& [id, member] : player.partners) {
            if (member.stat != 0)
                armWithFineWeapon(player, member);
        }
        // Row 1 is the price of the first strengthening: goods in its first cell and silver in its
        // second.
        const Row cost = _tables.getReinforcement(1);
        topUp(player, goodsIn(cost[0]));
        player.topUp(Currency::Silver, cost[1].fields()[1].number());
    }

    void armWithFineWeapon(Player& player, SocketPartnerVO& member) {
        for (auto& [id, item] : player.items) {
            const Row row = _tables.getItem(item.tpl);
            // Skips whatever this partner doesn't wear and whatever is no weapon.
            if (item.stat != member.id || !isWeapon(row))
                continue;
            // A worn weapon with room for more strengthening is good enough, and the partner keeps
            // it.
            if (sizeOf(item.rein_att) < strengtheningLimit(row))
                return;
            // A weapon at its limit is taken off but stays in the bag, which frees the place for
            // the new one.
            item.stat = 0;
            player.update(item);
        }
        SocketItemVO weapon = _world.makeItems(weaponFor(player, member, 2)).front();
        // Set before `store`, so that the weapon arrives already worn and never shows as a loose
        // item.
        weapon.stat = member.id;
        player.store(std::move(weapon));
        player.update(member);
    }
};

} // namespace

std::unique_ptr<Feature> makeTutorial(World& world) {
    return std::make_unique<Tutorial>(world);
}

} // namespace kestu::sandbox
