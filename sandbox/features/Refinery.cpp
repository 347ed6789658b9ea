/*
 * Turns souls and partners of one quality into essence, and takes essence for a partner from a
 * list of six. `answer` sends each kind of request to its own method; the two ways of shattering
 * meet in `yieldEssence`. `showOffer` fills the player's saved `RefineryOffer`, and `refine` sells
 * only what stands there, so an offer has to be shown before anything can be bought. The offer
 * stays the same until the player asks for a new one.
 */
#include "sandbox/game/Feature.h"

namespace kestu::sandbox {
namespace {

/// What shatters has exactly this quality, and what is on offer at least.
constexpr int FineQuality = 4;
constexpr int EssenceOfPartner = 60;

// Holds character ids, not card ids. A 0 in the first place means that no offer has been drawn
// yet.
struct RefineryOffer {
    std::array<int, 6> candidates{};
    SAVED_STATE("refinery", candidates)
};

/// Shatters souls and partners into essence, and sells partners for it.
class Refinery : public Feature {
public:
    explicit Refinery(World& world) : Feature(world) { on(&Refinery::answer); }

private:
    void answer(Player& player, const SocketSend64& request) {
        switch (request.stype) {
        case SocketSend64::Query: return showOffer(player, false);
        case SocketSend64::NewOffer: return showOffer(player, true);
        case SocketSend64::ShatterSoul: return shatterSouls(player, request.value, request.num);
        case SocketSend64::ShatterPartner: return shatterPartner(player, request.value);
        case SocketSend64::Refine: return refine(player, request.value);
        }
        refuse("无法这样炼仙");
    }

    void showOffer(Player& player, bool anew) {
        std::array<int, 6>& candidates = player.state<RefineryOffer>().candidates;
        // A plain query draws only when there is no offer yet, so reopening the screen doesn't
        // change the candidates.
        if (anew || candidates[0] == 0) {
            std::vector<int> fine;
            for (const Row& item : _tables.table("items")) {
                if (item["djlx"].number() == ItemType::PartnerCard && item["pz"].number() >= FineQuality)
                    fine.push_back(item["jnsxxID"].number());
            }
            _chance.shuffle(fine);
            // Cuts the shuffled list to the six places. If there were fewer cards, `resize` would
            // fill the rest with zeros, which `refine` turns down.
            fine.resize(candidates.size());
            std::ranges::copy(fine, candidates.begin());
        }
        player.push(SocketRecive64{candidates});
    }

    void shatterSouls(Player& player, int itemId, int count) {
        // `itemId` names a stack that the player holds; its template tells whether it is a soul of
        // the right quality. Each soul yields 1 essence.
        const Row soul = _tables.getItem(player.item(itemId).tpl);
        require(soul["djlx"].number() == ItemType::Soul && soul["pz"].number() == FineQuality, "该道具不能碎魂");
        player.take(itemId, count);
        yieldEssence(player, count);
    }

    void shatterPartner(Player& player, int partnerId) {
        // The partner's character is looked up before `dismiss`, since the quality has to be
        // checked while the partner is still there.
        const Row character = _tables.getCharacter(player.partner(partnerId).tpl);
        require(character["hbjgwpz"].number() == FineQuality, "该伙伴不能碎魂");
        player.dismiss({partnerId});
        yieldEssence(player, EssenceOfPartner);
    }

    static void yieldEssence(Player& player, int amount) {
        player.grant(Currency::SoulEssence, amount);
        player.announce({{Currency::SoulEssence, amount}});
    }

    void refine(Player& player, int tpl) {
        // The test for 0 matters because an offer that was never drawn is all zeros and would
        // otherwise contain it.
        require(tpl != 0 && std::ranges::count(player.state<RefineryOffer>().candidates, tpl) > 0, "该伙伴不在炉中");
        const Row character = _tables.getCharacter(tpl);
        player.pay(Currency::SoulEssence, character["jpdh"].number());
        player.recruit(tpl);
        player.tell(concat("炼仙成功，", character["hbmc"], "加入了队伍"));
        player.did(Deed::Refined, 1, tpl);
    }
};

} // namespace

std::unique_ptr<Feature> makeRefinery(World& world) {
    return std::make_unique<Refinery>(world);
}

} // namespace kestu::sandbox
