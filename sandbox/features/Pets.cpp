/*
 * Activates and rerolls a pet's attacks and raises its level by feeding it other pets. answer
 * resolves the pet, rejects empty or repeated arguments and calls one operation, which changes the
 * pet and, except for activation, returns a price. Only then does answer send the pet and charge
 * the player. A pet's level is not stored as a number but follows from the length of rein_att,
 * which gradeOf reads.
 */
#include "sandbox/game/Feature.h"
#include "utils/PetRules.h"

namespace kestu::sandbox {
namespace {

using namespace PetRules;

constexpr int Elixir = 105'002'045;

/// A pet's level is told by the length of a list, which the wire limits.
constexpr int TopLevel = 128;

// A set drops repeats, so the sizes agree only if there were none.
bool allDiffer(const std::vector<int>& numbers) {
    return std::set(numbers.begin(), numbers.end()).size() == numbers.size();
}

/// Activating and training a pet's attacks, and feeding it other pets.
class Pets : public Feature {
public:
    explicit Pets(World& world) : Feature(world) { on(&Pets::answer); }

private:
    void answer(Player& player, const SocketSend30& request) {
        SocketItemVO& pet = petOf(player, request.id);
        // The operations rely on this: activation reads the first argument, a repeated food would
        // be taken twice, and a repeated slot would distort the count of locked ones.
        require(!request.args.empty() && allDiffer(request.args), "请求不正确");
        std::vector<Goods> cost;
        switch (request.ope) {
        case SocketSend30::Upgrade: cost = upgrade(player, pet, request.args); break;
        // Uses only the first argument and leaves the cost empty.
        case SocketSend30::ActivateSlot: activate(pet, slotNumbered(request.args.front())); break;
        case SocketSend30::Train: cost = train(player, pet, request.args); break;
        default: refuse("请求不正确");
        }
        // The pet goes out before what it cost.
        player.update(pet);
        // A nonzero stat is the id of the partner the pet is with, who is sent again along with
        // it.
        if (pet.stat != 0)
            player.update(player.partner(pet.stat));
        player.pay(cost);
    }

    void activate(SocketItemVO& pet, int slot) {
        // An attack of zero means that the slot has not been activated.
        require(attackOf(pet.base_att, slot) == 0, "该属性已经激活");
        require(gradeOf(pet).level >= levelToActivate(slot), "宠物达到", levelToActivate(slot), "级可激活");
        roll(pet, slot);
    }

    std::vector<Goods> train(Player& player, SocketItemVO& pet, const std::vector<int>& numbers) {
        for (const int number : numbers) {
            require(attackOf(pet.base_att, slotNumbered(number)) > 0, "该属性尚未激活");
            roll(pet, slotNumbered(number));
        }
        const auto isActivated = [&](int slot) { return attackOf(pet.base_att, slot) > 0; };
        const int activated = static_cast<int>(std::ranges::count_if(std::views::iota(0, Slots), isActivated));
        // Activated slots that were not named keep their values and set the price: with four
        // activated and two rerolled, two are locked.
        const int locked = activated - sizeOf(numbers);
        player.did(Deed::TrainedPet, 1, pet.tpl);
        return {{Currency::Silver, trainingSilver(locked)}, {Elixir, trainingPills(locked)}};
    }

    /// The foods are spent whether it succeeds or not.
    std::vector<Goods> upgrade(Player& player, SocketItemVO& pet, const std::vector<int>& foodIds) {
        const Grade grade = gradeOf(pet);
        require(grade.level < TopLevel, "宠物已达到最高等级");
        require(sizeOf(foodIds) <= MostFoods, "数量不正确");
        std::vector<Grade> foods;
        for (const int id : foodIds) {
            require(id != pet.id, "宠物不能吞噬自己");
            // The grade is read before the food is taken, because the chance below needs it.
            foods.push_back(gradeOf(petOf(player, id)));
            player.take(id, 1);
        }
        const std::vector<Goods> cost{{Currency::Silver, upgradeSilver(grade.level, sizeOf(foods))}};
        // A failure returns the same cost as a success and leaves the pet as it was.
        if (!_chance.percent(upgradeChance(grade, foods))) {
            player.tell("升级失败，再多喂几只试试吧");
            return cost;
        }
        // The added entry is the new level: a pet of level 3 has two entries, and a third makes it
        // level 4.
        pet.rein_att.push_back(1);
        player.tell(concat("升级成功，宠物升到了", grade.level + 1, "级"));
        player.did(Deed::UpgradedPet, 1, pet.tpl);
        return cost;
    }

    void roll(SocketItemVO& pet, int slot) {
        const Cells range = _tables.getItem(pet.tpl)["sxgj"].list()[slot].fields();
        // Activating a later slot first lengthens the list and fills the skipped slots with zeros;
        // a longer list keeps its size.
        pet.base_att.resize(std::max(sizeOf(pet.base_att), slot + 1));
        // The slot's table entry gives the attribute's type, then the two bounds of the random
        // value.
        pet.base_att[slot] = Attribute{range[0].number(), _chance.between(range[1].number(), range[2].number())}.word();
    }

    // The client counts slots from 1 and the lists from 0, so number 1 becomes slot 0.
    static int slotNumbered(int number) {
        require(number >= 1 && number <= Slots, "请求不正确");
        return number - 1;
    }

    SocketItemVO& petOf(Player& player, int id) const {
        SocketItemVO& item = player.item(id);
        require(_tables.getItem(item.tpl)["djlx"].number() == ItemType::Pet, "宠物不存在");
        return item;
    }

    Grade gradeOf(const SocketItemVO& pet) const {
        // An empty list is level 1, hence the added one.
        return {sizeOf(pet.rein_att) + 1, _tables.getItem(pet.tpl)["pz"].number()};
    }
};

} // namespace

std::unique_ptr<Feature> makePets(World& world) {
    return std::make_unique<Pets>(world);
}

} // namespace kestu::sandbox
