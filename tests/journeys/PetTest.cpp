/*
 * Plays the pet screen from its list through training to upgrading, on an account stripped of its
 * own pets, so that rows, costs and slots depend on just the pets given here. The tests give pets,
 * open the screen, press nodes by name and compare texts, frames, sent packets and the player's
 * items. Pets are addressed by the id that givePet returns. openScreen empties the record of sent
 * packets, so a later look at that record covers the presses made after it.
 */
#include "commonModule/models/packets/Packets.h"
#include "gameModule/signals/TeamSignalBuses.h"
#include "support/Game.h"

namespace kestu {
namespace {

using sandbox::Player;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Its slots are earth, metal, wood, water and fire, and its earth defence is 6 a level.
constexpr int Kirin = 102'000'013;
constexpr int FinestKirin = 102'000'015;
constexpr int Phoenix = 102'000'023;
constexpr int Elixir = 105'002'045;
constexpr int Disabled = 3;

// Pets are told from other items by the djlx column of their template, so no list of the account's
// pets is needed.
Game withoutPets() {
    return Game::loggedIn("demo", [](Player& player) {
        std::erase_if(player.items, [&](const auto& entry) {
            return player.world().tables().getItem(entry.second.tpl)["djlx"].number() == ItemType::Pet;
        });
    });
}

// A pet's level is one more than the entries in rein_att: level 3 stores two entries of 1, level 1
// none. The level must therefore be at least 1.
int givePet(Game& game, int tpl, int level = 1) {
    SocketItemVO pet = game.world().makeItems(tpl).front();
    pet.rein_att.assign(level - 1, 1);
    const int id = game.player().store(pet).id;
    game.wait();
    return id;
}

void openScreen(Game& game) {
    game.open(inject<PetSignalBus>().doOpen);
    game.wait(500);
    game.clearSent();
}

QString listed(int id) {
    return concat("p_info/pet_", id);
}

QString food(int id) {
    return concat("p_upgrade/pet_", id);
}

TEST(Pets, TheListFollowsThePetsAndScrollsWithoutChoosing) {
    Game game = withoutPets();
    openScreen(game);
    game.tap("b_train");
    EXPECT_FALSE(game.has("p_train"));
    EXPECT_FALSE(game.has("m_naSign"));

    const int first = givePet(game, Kirin, 3);
    EXPECT_EQ(game.text("t_name"), "小麒麟");
    // Level 3 at 6 a level makes 18.
    EXPECT_EQ(game.text("t_deft"), "18");
    EXPECT_EQ(game.text("t_master"), "未装备");
    EXPECT_FALSE(game.has("m_bot"));

    std::vector<int> others;
    for (const int tpl : {Phoenix, 102'000'034, 102'000'045, 102'000'054})
        others.push_back(givePet(game, tpl));
    EXPECT_TRUE(game.has("m_bot"));
    game.screenshot("pet");

    // The pull starts on another pet's row, so it would choose that pet if a drag counted as a
    // press.
    game.drag(listed(others[1]), {0, -300});
    EXPECT_EQ(game.text("t_name"), "小麒麟");
    EXPECT_TRUE(game.has("m_top"));
    EXPECT_FALSE(game.has("m_bot"));
    game.tap(listed(others[0]));
    EXPECT_EQ(game.text("t_name"), "小朱雀");

    game.player().take(first, 1);
    game.player().discard({others[3]});
    game.wait();
    EXPECT_FALSE(game.has(listed(first)));
    EXPECT_FALSE(game.has(listed(others[3])));
    EXPECT_FALSE(game.has("m_top"));
}

TEST(Pets, SlotsAreActivatedLockedAndTrained) {
    Game game = withoutPets();
    const int id = givePet(game, Kirin, 20);
    const int other = givePet(game, Phoenix);
    openScreen(game);
    game.tap("b_train");
    game.tap("b_confirm");
    EXPECT_THAT(game.sent(), IsEmpty());
    EXPECT_EQ(game.node("i_atkt")->y(), game.node("acc1")->y());
    // The pet is level 20, so the slot for level 40 stays shut.
    EXPECT_EQ(game.frame("acc3/b_act"), Disabled);
    EXPECT_EQ(game.text("acc3/t_tip"), "宠物达到40级可激活");

    game.tap("acc1/b_act");
    EXPECT_EQ(game.lastSent(), encode(SocketSend30{SocketSend30::ActivateSlot, id, {1}}));
    const QString earth = game.text("p_train/t_atkt");
    EXPECT_THAT(earth.toStdString(), MatchesRegex("[0-9]+\\(10-40\\)"));
    game.tap("acc1/m_lock");
    EXPECT_EQ(game.text("acc1/t_tip"), "未锁定") << "the only slot cannot be locked";

    // With a second slot open the first may be locked, and training then rolls slot 2 alone, as
    // the packet's {2} says.
    game.tap("acc2/b_act");
    game.tap("acc1/m_lock");
    EXPECT_EQ(game.text("p_train/t_tip"), "本次训练消耗：银两  3000， 金丹  3");
    game.screenshot("pet-train");
    const auto pills = game.player().count(Elixir);
    // The second press must not train again: the pills fall by 3, not 6.
    game.doubleTap("b_confirm");
    EXPECT_EQ(game.lastSent(), encode(SocketSend30{SocketSend30::Train, id, {2}}));
    EXPECT_EQ(game.player().count(Elixir), pills - 3);
    EXPECT_EQ(game.text("p_train/t_atkt"), earth);

    game.tap("b_back");
    EXPECT_EQ(game.text("t_atkt"), earth.section(u'(', 0, 0));
    game.tap("b_train");
    EXPECT_EQ(game.text("acc1/t_tip"), "已锁定");
    // Going to another pet and back drops the lock, while merely leaving the training panel kept
    // it.
    for (const int next : {other, id}) {
        game.tap("b_back");
        game.tap(listed(next));
        game.tap("b_train");
    }
    EXPECT_EQ(game.text("acc1/t_tip"), "未锁定");
}

TEST(Pets, OneIsUpgradedByEatingOthers) {
    Game game = withoutPets();
    const int id = givePet(game, Kirin);
    const std::vector foods{givePet(game, Phoenix), givePet(game, FinestKirin, 4), givePet(game, Kirin)};
    openScreen(game);
    game.tap("b_upgrade");
    game.tap("b_confirm");
    EXPECT_FALSE(game.has(food(id)));
    EXPECT_EQ(game.text("t_deft_a"), "12");

    // Pressed as 2, 1, 0 at 100 silver apiece; pressing foods[2] again takes it out, which leaves
    // 53% and 200 silver. The packet names the rest in the order pressed: foods[1], then foods[0].
    for (const int index : {2, 1, 0})
        game.tap(food(foods[index]));
    EXPECT_EQ(game.text("p_upgrade/t_tip"), "成功概率：60%    消耗：300银两");
    game.tap(food(foods[2]));
    EXPECT_EQ(game.text("p_upgrade/t_tip"), "成功概率：53%    消耗：200银两");
    EXPECT_EQ(game.node(toText(foods[1]))->x(), 118);
    game.screenshot("pet-upgrade");

    game.tap("b_confirm");
    // One packet in all also shows that the confirm without food sent nothing.
    EXPECT_THAT(game.sent(), ElementsAre(encode(SocketSend30{SocketSend30::Upgrade, id, {foods[1], foods[0]}})));
    EXPECT_FALSE(game.has(food(foods[0])));
    EXPECT_FALSE(game.has(listed(foods[1])));
    EXPECT_EQ(game.text("p_upgrade/t_tip"), "请在右侧选择需要吞噬的宠物");

    // The first try may fail, though its food is gone either way. An empty rein_att means the pet
    // is still level 1, so more food is given until a try succeeds, 20 times at most.
    for (int tries = 0; tries < 20 && game.player().item(id).rein_att.empty(); ++tries) {
        game.tap(food(givePet(game, FinestKirin, 40)));
        game.tap("b_confirm");
    }
    EXPECT_EQ(game.text("p_upgrade/t_level"), "LV：2");
    game.tap("b_back");
    EXPECT_EQ(game.text("t_deft"), "12");
}

} // namespace
} // namespace kestu
