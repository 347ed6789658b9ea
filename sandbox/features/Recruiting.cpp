/*
 * Draws partners from two pools, for tokens or, once a timer has run out, for free. `answer`
 * passes a request to `drawForTokens` or `drawForFree`, and both end in `draw`, which rolls a
 * quality, picks a card of it and turns that into a partner or, for a double, into souls. The
 * player's `Draws` state holds the counts behind the guarantee and the times of the next free
 * draws. The client gets the drawn cards first and the pools' new state after them.
 */
#include "sandbox/features/Recruiting.h"

#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

constexpr int MostDraws = 10;
constexpr int TutorialDrawStep = 85;

/// A partner whom the player has already comes as this many souls.
constexpr int SoulsForDouble = 10;

struct Pool {
    int token;
    int secondsToFreeDraw;

    /// Every so many draws, one has at least this quality.
    int guaranteeEvery;
    int guaranteedQuality;

    /// In percent, from quality 1.
    std::array<int, 5> odds;
};

// Both rows of odds add up to 100, which `rollQuality` relies on: with less, a high roll would run
// past the fifth entry and `at` would throw.
constexpr std::array Pools{Pool{Item::RecruitToken1, 10 * 60, 5, 3, {20, 55, 22, 3, 0}},
                           Pool{Item::RecruitToken2, 24 * 3600, 9, 4, {0, 22, 55, 20, 3}}};

// `made` counts paid and free draws alike. `freeAt` is a time on the clock of `World::now()`, so
// its initial 0 lets the first free draw through at once.
struct Draws {
    std::array<int, 2> made{};
    std::array<int, 2> freeAt{};
    SAVED_STATE("recruiting", made, freeAt)
};

/// The two pools that partners are drawn from, for tokens and now and then for nothing.
class Recruiting : public Feature {
public:
    explicit Recruiting(World& world) : Feature(world) { on(&Recruiting::answer); }

private:
    void answer(Player& player, const SocketSend61& request) {
        switch (request.act) {
        case SocketSend61::Query: break;
        case SocketSend61::DrawPool1: drawForTokens(player, 0, request.count); break;
        case SocketSend61::DrawPool2: drawForTokens(player, 1, request.count); break;
        case SocketSend61::FreeDrawPool1: drawForFree(player, 0); break;
        case SocketSend61::FreeDrawPool2: drawForFree(player, 1); break;
        default: refuse("无法这样招募");
        }
        const Draws& draws = player.state<Draws>();
        player.push(
            SocketRecive61{untilGuarantee(draws, 0), untilGuarantee(draws, 1), draws.freeAt[0], draws.freeAt[1]});
    }

    // Gives 1 to `guaranteeEvery`, never 0. In the first pool, 4 draws made give 5 - 4 = 1, so the
    // next draw is the guaranteed one; 5 draws made give 5 again.
    static int untilGuarantee(const Draws& draws, int pool) {
        return Pools[pool].guaranteeEvery - draws.made[pool] % Pools[pool].guaranteeEvery;
    }

    void drawForTokens(Player& player, int pool, int count) {
        require(count > 0 && count <= MostDraws, "数量不正确");
        player.pay(Pools[pool].token, count);
        draw(player, pool, count);
    }

    void drawForFree(Player& player, int pool) {
        int& freeAt = player.state<Draws>().freeAt[pool];
        require(World::now() >= freeAt, "免费招募的时间还没到");
        freeAt = World::now() + Pools[pool].secondsToFreeDraw;
        draw(player, pool, 1);

        // The client finishes this step only in the confirmation of a paid draw.
        if (player.tutorialStep == TutorialDrawStep)
            _world.setTutorialStep(player, TutorialDrawStep + 1);
    }

    void draw(Player& player, int pool, int count) {
        SocketRecive58 result{SocketRecive58::Recruit};
        for (int drawn = 0; drawn < count; ++drawn) {
            Draws& draws = player.state<Draws>();
            // This has to be read before `made` goes up, or the guarantee would fall one draw
            // early.
            const int least = untilGuarantee(draws, pool) == 1 ? Pools[pool].guaranteedQuality : 1;
            ++draws.made[pool];
            const Row card = cardOf(std::max(rollQuality(Pools[pool]), least));
            welcomeOrConvert(player, card);
            result.list.push_back(card.id());
        }
        player.push(result);
        player.did(Deed::Recruited, count);
    }

    // Takes the odds off the roll until it drops below zero. In the first pool, a roll of 80 goes
    // to 60, 5 and -17, which is quality 3. A quality with odds of 0 can't come up.
    int rollQuality(const Pool& pool) {
        int quality = 0;
        for (int roll = _chance.below(100); roll >= 0; ++quality)
            roll -= pool.odds.at(quality);
        return quality;
    }

    Row cardOf(int quality) {
        std::vector<Row> cards;
        std::ranges::copy_if(_tables.table("items"), std::back_inserter(cards), [=](const Row& item) {
            return item["djlx"].number() == ItemType::PartnerCard && item["pz"].number() == quality;
        });
        return _chance.pick(cards);
    }

    // This runs once per card, so a partner who comes twice in one request is a double the second
    // time.
    void welcomeOrConvert(Player& player, const Row& card) {
        const Row character = _tables.getCharacter(card["jnsxxID"]);
        if (hasRecruited(player, character))
            player.grant(character["fs"].fields()[1].number(), SoulsForDouble);
        else
            player.recruit(character.id());
    }
};

} // namespace

bool hasRecruited(const Player& player, const Row& character) {
    // Names are compared, not ids, because the grades of one character are separate rows that
    // share `hbmc`.
    return std::ranges::any_of(std::views::values(player.partners), [&](const SocketPartnerVO& member) {
        return player.world().tables().getCharacter(member.tpl)["hbmc"].text() == character["hbmc"].text();
    });
}

std::unique_ptr<Feature> makeRecruiting(World& world) {
    return std::make_unique<Recruiting>(world);
}

} // namespace kestu::sandbox
