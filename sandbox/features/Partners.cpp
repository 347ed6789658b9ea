/*
 * Turns cards into partners and lets a player deploy, feed and ascend the ones he has. Every
 * request is checked against the tables and the player's own partners, then applied through
 * Player. Feeding gathers the experience of consumed partners and souls and writes it to the fed
 * partner only after the level limit is checked. Ascending keeps the partner and changes its
 * template.
 */
#include "sandbox/game/Feature.h"
#include "utils/PartnerGrowth.h"

namespace kestu::sandbox {
namespace {

/// Composing, deploying, feeding and ascending partners.
class Partners : public Feature {
public:
    explicit Partners(World& world) : Feature(world) {
        // SocketSend6 carries other exchanges as well, so the filter claims only the composing of
        // partner cards.
        on(&Partners::compose, [this](const SocketSend6& request) {
            return request.ex_type == SocketSend6::Compose &&
                   _tables.getItem(request.tpl)["djlx"].number() == ItemType::PartnerCard;
        });
        on(&Partners::deploy);
        on(&Partners::feed);
        on(&Partners::ascend);
    }

private:
    /// From this quality on, partners of one name count as the same whatever their quality.
    static constexpr int HighestGrade = 4;
    // Distance from a character's template id to that of its ascended form: 1,234 would become
    // 11,234.
    static constexpr int AscendedOffset = 10'000;

    void compose(Player& player, const SocketSend6& request) {
        require(request.count == 1, "数量不正确");
        const Row card = _tables.getItem(request.tpl);
        for (const auto& [id, member] : player.partners) {
            const Row character = _tables.getCharacter(member.tpl);
            // Refuses only when both name and capped quality match. Qualities 5 and 6 both count
            // as 4 and clash, while 3 and 4 do not.
            require(character["hbmc"].text() != card["djmc"].text() ||
                        std::min(character["hbjgwpz"].number(), HighestGrade) !=
                            std::min(card["pz"].number(), HighestGrade),
                    "已经拥有该伙伴");
        }
        player.pay(goodsIn(card["dh"].list()[2]));
        player.announce({{request.tpl, 1}});
        player.recruit(card["jnsxxID"].number());
    }

    void deploy(Player& player, const SocketSend16& request) { player.deploy(request.id, request.pos); }

    void feed(Player& player, const SocketSend19& request) {
        require(!request.itemArr.empty() || !request.parArr.empty(), "请先选择要吞噬的伙伴或魂魄");
        // The two lists are read in parallel, with itemNum[i] giving the amount of itemArr[i].
        require(request.itemArr.size() == request.itemNum.size(), "数量不正确");
        // Summed in 64 bits, since many foods could overflow an int. The cast back comes after the
        // limit below.
        std::int64_t exp = player.partner(request.id).exp;
        for (const int id : request.parArr) {
            // Otherwise the partner being fed would be dismissed along with its food.
            require(id != request.id, "伙伴不能吞噬自己");
            exp += fodderExp(qualityOf(player.partner(id)), player.partner(id).exp);
        }
        player.dismiss(request.parArr);
        for (int i = 0; i < sizeOf(request.itemArr); ++i) {
            // The row is read before take, so it does not depend on any of the item being left.
            const Row soul = _tables.getItem(player.item(request.itemArr[i]).tpl);
            require(soul["djlx"].number() == ItemType::Soul, "只能吞噬伙伴和魂魄");
            player.take(request.itemArr[i], request.itemNum[i]);
            exp += std::int64_t{request.itemNum[i]} * soulExp(soul);
        }

        // Looked up only now, after dismiss has changed the player's partners.
        SocketPartnerVO& fed = player.partner(request.id);
        // The total must stay below what the next level needs: under a level 30 player, a partner
        // has to remain short of level 31.
        require(exp < FormulaHelper::Partner_levelExp(qualityOf(fed), player.level() + 1), "伙伴等级不能超过队伍等级");
        fed.exp = static_cast<int>(exp);
        player.update(fed);
        player.did(Deed::FedPartner, 1, fed.tpl);
    }

    void ascend(Player& player, const SocketSend63& request) {
        SocketPartnerVO& member = player.partner(request.parId);
        const Cells ascension = _tables.getCharacter(member.tpl)["fs"].fields();
        // The first field tells whether the character can ascend at all; the next two are the
        // price's item and amount.
        require(ascension[0].number() != 0, "该伙伴无法飞升");
        player.pay(ascension[1].number(), ascension[2].number());
        member.tpl += AscendedOffset;
        player.update(member);
        player.tell("飞,升,成,功", SocketRecive250::Picture);
        // The event carries the new template, as member.tpl has already moved.
        player.did(Deed::AscendedPartner, 1, member.tpl);
    }

    int qualityOf(const SocketPartnerVO& member) const { return _tables.getCharacter(member.tpl)["hbjgwpz"].number(); }
};

} // namespace

std::unique_ptr<Feature> makePartners(World& world) {
    return std::make_unique<Partners>(world);
}

} // namespace kestu::sandbox
