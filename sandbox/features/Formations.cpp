/*
 * Serves three requests about formations: switching to one, learning one from its book, and
 * compounding beads with a chance of failure. Learning and compounding arrive as the same request
 * type, so the guards in the constructor tell them apart by trade type and item.
 */
#include "sandbox/features/Trade.h"
#include "sandbox/game/Feature.h"
#include "utils/FormationRules.h"

namespace kestu::sandbox {
namespace {

/// Learning and using formations, and compounding the beads that they take.
class Formations : public Feature {
public:
    explicit Formations(World& world) : Feature(world) {
        on(&Formations::use);
        on(&Formations::learn, [this](const SocketSend6& request) {
            return request.ex_type == SocketSend6::Compose &&
                   _tables.table("items").find(request.tpl)["djlx"].number() == ItemType::FormationBook;
        });
        on(&Formations::compound, [](const SocketSend6& request) {
            return request.ex_type == SocketSend6::Exchange && Bead::isBead(request.tpl);
        });
    }

private:
    void use(Player& player, const SocketSend23& request) { player.useFormation(request.zfId); }

    void learn(Player& player, const SocketSend6& request) {
        // A book's tpl is the formation's tpl plus a fixed base.
        const int tpl = request.tpl - Item::FormationBookBase;
        // The same formation one level lower. On the lowest level it does not exist, and the check
        // below then asks for no predecessor.
        const int below = tpl - Formation::Lines;
        require(request.count == 1, "数量不正确");
        require(!player.formations.contains(tpl), "已经学会该阵法");
        require(!Formation::exists(below) || player.formations.contains(below), "请先学会前一阶的阵法");
        player.pay(priceOf(_tables.getItem(request.tpl), SocketSend6::Compose));
        player.learnFormation(tpl);
        player.did(Deed::LearnedFormation, 1, tpl);
    }

    // Rolls the attempts first, because the material cost depends on how many succeed. The silver
    // is charged per attempt, whatever its outcome.
    void compound(Player& player, const SocketSend6& request) {
        const Bead bead = Bead::of(request.tpl);
        require(bead.canBeMade(), "该灵珠无法从合成获取");
        require(request.count > 0, "数量不正确");
        const int material = bead.material().tpl();
        const Cell materialName = _tables.getItem(material)["djmc"];
        // Demands full materials for every attempt, though failures may use another amount.
        // Dividing the stock avoids overflow from a huge count: with 17 in stock and 5 needed
        // each, up to 3 attempts pass.
        require(request.count <= player.count(material) / Bead::MaterialsEach, materialName, "不足");

        int made = 0;
        // A success adds 1 and a failure 0.
        for (int attempt = 0; attempt < request.count; ++attempt)
            made += _chance.percent(Bead::SuccessPercent);
        // For 5 attempts with 3 successes, 2 * LostOnFailure is lost, on top of the 3 *
        // MaterialsEach used up.
        const int lost = (request.count - made) * Bead::LostOnFailure;
        player.pay(material, made * Bead::MaterialsEach + lost);

        QStringList outcome;
        // Without a success there is nothing to grant, and no deed is counted.
        if (made > 0) {
            player.grant(request.tpl, made);
            player.did(Deed::CompoundedBead, made, request.tpl);
            outcome << concat("合成成功，获得", _tables.getItem(request.tpl)["djmc"], made, "个。");
        }
        // The items go out before the silver, as the game server sends them.
        player.pay(Currency::Silver, bead.silver() * request.count);
        if (lost > 0)
            outcome << concat("失败", request.count - made, "次，损失", materialName, lost, "个。");
        player.tell(outcome.join(u'\n'), SocketRecive250::FormationTip);
    }
};

} // namespace

std::unique_ptr<Feature> makeFormations(World& world) {
    return std::make_unique<Formations>(world);
}

} // namespace kestu::sandbox
